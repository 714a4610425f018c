/*
 * Keeps the display state of one message row. The constructor copies the text and hit position,
 * connects to the participants' contacts and builds the participants text; later contact changes,
 * and the model's language callback, run updateParticipantsText again. Names are resolved through
 * the model each time, not stored.
 */
#include "models/search/SearchGroupWatcher.h"

#include "commscore/contacts/Contact.h"
#include "commscore/search/CoreMessageResult.h"
#include "models/search/SearchGroupItemsModel.h"
#include "models/search/SearchHitMarker.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QFontMetricsF>

namespace {

// A contact counts as usable when it has a display name or an address; an identifier alone is not
// enough.
bool isValidContact(const Contact *contact)
{
    return contact && (!contact->displayName().isEmpty() || !contact->address().isEmpty());
}

// The first of the contact's names that is not empty.
QString nameOf(const Contact *contact)
{
    // Tried in this order, so a contact without a display name is shown by its address. Empty when
    // all three are.
    for (const QString &name : {contact->displayName(), contact->address(),
                                contact->value(Contact::IdentifierValue).toString()}) {
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

} // namespace

SearchGroupWatcher::SearchGroupWatcher(const CoreSearchResultRef &result, SearchGroupItemsModel *model)
    : m_result(result)
    , m_model(model)
{
    const auto *message = qobject_cast<const CoreMessageResult *>(result.get());
    if (message) {
        m_text = message->text();
        m_hitStart = message->hitStart();
        m_hitLength = message->hitLength();
        // A SharedFile result follows no contacts, but still gets its text from the call at the
        // end.
        if (message->type() != CoreMessageResult::SharedFile && model) {
            for (const QString &id : message->participantIds()) {
                Contact *contact = model->resolveParticipant(id);
                if (isValidContact(contact))
                    CHECKED_CONNECT(contact, &Contact::valueChanged, this,
                                    &SearchGroupWatcher::updateParticipantsText);
            }
        }
    }
    updateParticipantsText();
}

SearchGroupWatcher::~SearchGroupWatcher() = default;

QString SearchGroupWatcher::markedLine(const QFont &font, qreal width) const
{
    // For a result that is no message the text is empty and the hit start is -1, the members'
    // initial values.
    return SearchHitMarker::markedLine(m_text, m_hitStart, m_hitLength, QFontMetricsF(font), width);
}

void SearchGroupWatcher::updateParticipantsText()
{
    // The QPointer turns null once the model is destroyed, so a watcher that outlives it keeps its
    // last text.
    if (!m_model) {
        LOG(4) << "A search row without its model keeps its participants";
        return;
    }
    const auto *message = qobject_cast<const CoreMessageResult *>(m_result.get());
    if (!message) {
        LOG(4) << "A search row whose result is no message keeps its participants";
        return;
    }
    const QStringList ids = message->participantIds();
    QStringList names;
    bool skipped = false;
    for (const QString &id : ids) {
        // Counts names, not ids, so a contact passed over below leaves its place to the next
        // participant.
        if (names.size() == 3)
            break;
        const Contact *contact = m_model->resolveParticipant(id);
        if (!contact) {
            // An id without a contact stands for itself, whereas a contact that is known but has
            // neither name nor address is left out.
            names.append(id);
        } else if (!isValidContact(contact)) {
            skipped = true;
        } else {
            names.append(nameOf(contact));
        }
    }
    //: Joins the names of a conversation's participants, as in "Ann, Bob".
    QString text = names.join(SearchGroupItemsModel::tr(", "));
    // Two ids with one passed over give 1 here, equal to the one name, so no number is added. Five
    // ids that all have names stop at three, and 5 - 3 adds +2.
    const int shown = ids.size() - (skipped ? 1 : 0);
    if (names.size() < shown)
        //: More participants than the names shown, as in "Ann, Bob, Carl +2".
        text.append(SearchGroupItemsModel::tr(" +%1").arg(ids.size() - names.size()));
    // An unchanged text sends no signal, which spares the model a dataChanged for the row.
    if (text != m_participantsText) {
        m_participantsText = text;
        emit participantsTextChanged(text);
    }
    // Logs how many names there are, not the names.
    LOG(2) << "Participants text of" << names.size() << "names";
}
