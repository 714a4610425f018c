/*
 * Mirrors the rows of a participant model as submenu entries at the end of a menu. The model's
 * signals lead to insertRows(), removeRows() or resetRows(), which do their work through
 * addParticipant(), removeParticipant() and sortEntries(). m_entries (by id) and m_order (menu
 * order) describe the same participants and have to change together, since removal and sorting
 * compare the two. An entry's handler goes with its participant and its item with the menu, so
 * either can end first; that is why both are held through QPointer.
 */
#include "menus/providers/ParticipantListProvider.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/handler/CorePropertyCondition.h"
#include "menus/handler/ElideMenuText.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/SetProviderFactory.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/EscapeMenuText.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QSet>

#include <utility>

namespace {

// Names longer than this end in an ellipsis.
constexpr int ParticipantNameLimit = 60;

} // namespace

ParticipantListProvider::ParticipantListProvider(MenuModel *menuModel, QAbstractItemModel *participantModel,
                                                 MenuBarHandler *handler, CoreAccount *account,
                                                 QObject *ownerObject, CommunicationSession *commsSession,
                                                 QObject *parent)
    : QObject(parent)
    , m_menuModel(menuModel)
    , m_participantModel(participantModel)
    , m_handler(handler)
    , m_account(account)
    , m_ownerObject(ownerObject)
    , m_commsSession(commsSession)
    , m_definitions(MenuDefinitions::MenuDefinitionsForSubmenu(MenuBarWindowType::ECommunicationsWindow,
                                                               MenuBarMenuId::EParticipant))
{
    // The definition must be a single node whose children are the participant actions. With
    // anything else, or without one of the two models, nothing is connected and no row is read.
    if (m_definitions.nodes().size() != 1 || !menuModel || !participantModel) {
        LOG(4) << "The participant list has no"
               << (!menuModel ? "menu" : !participantModel ? "participants" : "participant actions");
        return;
    }
    if (!commsSession)
        LOG(4) << "The participant list has no session: its entries show whether or not it is a meeting";
    // Filtered before the children are taken out below, so that each participant's handler is
    // built from the filtered set.
    if (account && account->configuration())
        MenuDefinitionFilter(account->configuration(), &m_definitions, 0).filterAll();
    m_entryDefinitions = m_definitions;
    // The outer node is dropped: its children are built directly under each participant's entry,
    // without a level in between.
    m_entryDefinitions.nodes() = m_definitions.nodes().constFirst().children;
    if (!CHECKED_CONNECT(participantModel, &QAbstractItemModel::rowsInserted, this,
                         &ParticipantListProvider::insertRows))
        LOG(4) << "The participant list misses new participants";
    // Connected to the signal before the removal because removeRows() reads the ids from the rows
    // themselves; afterwards those row numbers would name other participants or none.
    if (!CHECKED_CONNECT(participantModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                         &ParticipantListProvider::removeRows))
        LOG(4) << "The participant list misses participants who leave";
    if (!CHECKED_CONNECT(participantModel, &QAbstractItemModel::modelReset, this, &ParticipantListProvider::resetRows))
        LOG(4) << "The participant list misses resets";
    // A move changes no membership, so resetRows() then only has the order to correct.
    if (!CHECKED_CONNECT(participantModel, &QAbstractItemModel::layoutChanged, this, [this] { resetRows(); }))
        LOG(4) << "The participant list misses moves";
    // Rows that were in the model before the connections were made raise no signal here, so they
    // are read once now.
    resetRows();
    LanguageChangeNotifier::addObject(this);
}

// Both records are emptied before the handlers are deleted. Each handler's destroyed signal still
// reaches removeParticipant(), which then finds no such id and leaves the menu alone. Looping over
// the local hash also keeps the iteration apart from m_entries.
ParticipantListProvider::~ParticipantListProvider()
{
    // The participants' menus go with their entries; the entries stay with
    // the menu, which owns them.
    const QHash<QString, Entry> entries = std::exchange(m_entries, {});
    m_order.clear();
    for (const Entry &entry : entries)
        delete entry.wiring.data();
}

QString ParticipantListProvider::unnamedText()
{
    return tr("Unnamed participant");
}

MenuBarItem *ParticipantListProvider::itemFor(const QString &participantId) const
{
    // An unknown id yields a default Entry, whose item is null.
    return m_entries.value(participantId).item;
}

// Gives null when the model is gone or the row carries no participant under ParticipantRole, so
// callers test the result and pass over such rows.
CommsSessionParticipant *ParticipantListProvider::participantAt(int row) const
{
    if (!m_participantModel)
        return nullptr;
    return qobject_cast<CommsSessionParticipant *>(
        m_participantModel->index(row, 0).data(CoreParticipantsSource::ParticipantRole).value<QObject *>());
}

// New entries are appended first and then sorted into place: with A listed and B and C inserted at
// rows 0 and 1, the menu goes from A, B, C to B, C, A. Ids already listed are skipped, which lets
// resetRows() pass the whole model through here.
void ParticipantListProvider::insertRows(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int row = first; row <= last; ++row) {
        CommsSessionParticipant *participant = participantAt(row);
        if (participant && !m_entries.contains(participant->participantId()))
            addParticipant(participant);
    }
    sortEntries();
}

void ParticipantListProvider::removeRows(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int row = last; row >= first; --row) {
        // The rows are still there: each names the entry that goes.
        if (CommsSessionParticipant *participant = participantAt(row))
            removeParticipant(participant->participantId());
    }
}

// Reconciles instead of rebuilding, so participants who stay keep their item and handler. With A
// and B listed and B and C in the model, A goes, B stays and C is added. A model that is gone
// counts as zero rows and empties the list.
void ParticipantListProvider::resetRows()
{
    QSet<QString> present;
    const int rows = m_participantModel ? m_participantModel->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        if (CommsSessionParticipant *participant = participantAt(row))
            present.insert(participant->participantId());
    }
    // Iterates over a copy, because removeParticipant() shortens m_order.
    const QStringList listed = m_order;
    for (const QString &id : listed) {
        if (!present.contains(id))
            removeParticipant(id);
    }
    if (rows > 0)
        insertRows(QModelIndex(), 0, rows - 1);
}

// A participant skipped for want of a contact is not recorded, so a later insertRows() over its
// row tries again.
void ParticipantListProvider::addParticipant(CommsSessionParticipant *participant)
{
    auto *contact = qobject_cast<Contact *>(participant->contact());
    if (!contact) {
        // Its actions work on a contact: a party known only by its address
        // has none to offer.
        LOG(1) << "A participant without a contact gets no entry";
        return;
    }
    if (!m_menuModel)
        return;
    const QString id = participant->participantId();
    // The participant's own menu handler binds its entries to it; it goes
    // with the participant.
    MenuBarHandler *wiring = MenuBarHandler::MenuBarHandlerForSession(
        m_entryDefinitions, m_account, m_handler ? m_handler->actionRegistry() : nullptr,
        m_handler ? m_handler->textFieldActionsHandler() : nullptr, participant);
    wiring->setOwnerObject(m_ownerObject);
    // The row's commands act on the session's participant actions.
    if (m_handler)
        wiring->setSession(m_handler->coreSession(), m_handler->sessionContext(), m_handler->participantActions());
    MenuBarItem *item = m_menuModel->createItem(QString());
    if (contact->contactKey() != 0) {
        // Built as entries that the set provider brings to life, bound to
        // the participant's contact (not as entries that wait for the
        // window's selection).
        wiring->initialiseUnder(item->ensureMenuModel(false));
        createIncludedSetProviderFor(wiring, m_entryDefinitions, m_account, m_ownerObject, contact, wiring);
        setupText(item, participant);
        followTheLanguage(item, wiring);
        followMeeting(item);
    } else {
        // Its actions work on a contact of the user's list; the entry keeps
        // the participant's place but never shows.
        item->stateBinder()->setSecondKindVote(false, this);
    }
    // The id is captured by value because the participant may itself be in the middle of its
    // destruction when this runs: its end takes the handler along, and that leads here.
    if (!CHECKED_CONNECT(wiring, &QObject::destroyed, this, [this, id] { removeParticipant(id); }))
        LOG(4) << "A participant's entry would outlive the participant";
    // Hidden entries are recorded too; otherwise every reset would add the same participant once
    // more.
    m_entries.insert(id, Entry{wiring, item});
    m_order.append(id);
    m_menuModel->insertItem(item, -1);
    LOG(2) << "Participant entry added; the list holds" << m_order.size();
}

// An id that is no longer listed is ignored, so the end of a row and the end of a handler may both
// ask for the same removal.
void ParticipantListProvider::removeParticipant(const QString &id)
{
    const Entry entry = m_entries.take(id);
    if (!m_order.removeOne(id))
        return;
    if (entry.item && m_menuModel)
        m_menuModel->removeItem(entry.item);
    if (entry.wiring) {
        // The handler lives on until the event loop deletes it. If its destroyed signal were still
        // connected, a participant who had come back under the same id by then would lose the new
        // entry.
        disconnect(entry.wiring, nullptr, this, nullptr);
        entry.wiring->deleteLater();
    }
    LOG(2) << "Participant entry removed; the list holds" << m_order.size();
}

void ParticipantListProvider::sortEntries()
{
    if (!m_menuModel || !m_participantModel)
        return;
    QStringList wanted;
    for (int row = 0; row < m_participantModel->rowCount(); ++row) {
        CommsSessionParticipant *participant = participantAt(row);
        if (participant && m_entries.contains(participant->participantId()))
            wanted << participant->participantId();
    }
    if (wanted == m_order)
        return;
    // The list is the last part of its menu: its entries stand in a block.
    int firstRow = m_menuModel->count();
    // The block starts at the smallest row found; an entry without a row in the menu gives a
    // negative index and is passed over.
    for (const Entry &entry : qAsConst(m_entries)) {
        const int row = m_menuModel->indexOf(entry.item);
        if (row >= 0)
            firstRow = qMin(firstRow, row);
    }
    // Filled from the top, so each move leaves the rows above it settled. With firstRow 3, A, B, C
    // in the menu and C, A, B wanted, C moves to row 3, and A and B then already stand at 4 and 5.
    for (int position = 0; position < wanted.size(); ++position)
        m_menuModel->moveItem(m_entries.value(wanted.at(position)).item, firstRow + position);
    m_order = wanted;
}

// One lambda computes the text, now and at each change of participant, contact or language. The
// item is the connections' context, so they end with it; the participant may go earlier, hence the
// guarded pointer.
void ParticipantListProvider::setupText(MenuBarItem *item, CommsSessionParticipant *participant)
{
    QPointer<CommsSessionParticipant> watched = participant;
    auto apply = [item, watched] {
        if (!watched)
            return;
        const QString name = watched->name();
        // A name of blanks alone counts as no name. Eliding comes before escaping, so that the
        // limit counts the name's own characters and the cut cannot split an escape.
        item->setText(name.trimmed().isEmpty() ? unnamedText() : escapeMenuText(elideMenuText(name, ParticipantNameLimit, 0)));
    };
    if (!CHECKED_CONNECT(participant, &CommsSessionParticipant::changed, item, apply))
        LOG(4) << "A participant's entry does not follow the participant";
    if (auto *contact = qobject_cast<Contact *>(participant->contact()))
        CHECKED_CONNECT(contact, &Contact::valueChanged, item, apply);
    CHECKED_CONNECT(this, &ParticipantListProvider::languageChanged, item, apply);
    apply();
}

void ParticipantListProvider::followTheLanguage(MenuBarItem *item, MenuBarHandler *wiring)
{
    // The row's own entries take their texts from its handler, which is no
    // window's and hears of no language change by itself.
    const QPointer<MenuBarHandler> guardedWiring(wiring);
    CHECKED_CONNECT(this, &ParticipantListProvider::languageChanged, item, [item, guardedWiring] {
        // The handler can be gone before the item, because it ends with the participant.
        if (!guardedWiring || !item->menuModel())
            return;
        for (MenuBarItem *entry : item->menuModel()->itemList()) {
            if (!entry->isSeparator())
                guardedWiring->setItemText(entry);
        }
    });
}

void ParticipantListProvider::followMeeting(MenuBarItem *item)
{
    if (!m_commsSession)
        return;
    auto *meeting = new CorePropertyCondition(m_commsSession, "liveMeeting", QMetaType::Bool, item);
    ActionStateBinder *binder = item->stateBinder();
    if (!CHECKED_CONNECT(meeting, &CorePropertyCondition::stateChanged, binder,
                         &ActionStateBinder::voteSecondFromSender))
        LOG(4) << "A participant's entry does not follow whether the session is a meeting";
    // The signal tells only of later changes, so the present state is voted here. The voter is the
    // condition, which also sends the later votes, so they replace this one instead of standing
    // beside it.
    binder->setSecondKindVote(meeting->state(), meeting);
}

bool ParticipantListProvider::event(QEvent *event)
{
    // The constructor's registration with LanguageChangeNotifier brings this event here; the
    // signal passes it on to the entries, and the base class still gets the event.
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    return QObject::event(event);
}
