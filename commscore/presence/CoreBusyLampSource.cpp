/*
 * Tracks which contacts are monitored lines, what the provider reports for each, what each contact
 * shows, and the texts of ringing lines. addLine has to come first, because ring, setLineState and
 * showOwnCallState refuse a contact that line() does not find among the stored pairs. The
 * provider's state is kept apart from the contact's own, so an own call can cover a line for a
 * while and the reported state can return after it. Both setLineState and showOwnCallState change
 * the contact through applyState, which ends a ring on the way.
 */
#include "commscore/presence/CoreBusyLampSource.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/CoreItem.h"
#include "platform/Log.h"

#include <QTimer>

CoreBusyLampSource::CoreBusyLampSource(QObject *parent)
    : QObject(parent)
    , m_lines(new CoreContactsModel(this))
{
}

CoreBusyLampSource::~CoreBusyLampSource() = default;

bool CoreBusyLampSource::isAvailable() const
{
    return m_lines->contactCount() > 0;
}

QString CoreBusyLampSource::combinePickupTarget(const QString &pickupText, const QString &target)
{
    return pickupText + target;
}

QString CoreBusyLampSource::alertedContactText(const QString &contactId) const
{
    bool ok = false;
    const int key = contactId.toInt(&ok);
    // Text that is not a whole decimal number, such as "12a" or an empty id, matches no line.
    if (!ok)
        return QString();
    for (const AlertedEntry &entry : m_alerted) {
        if (entry.contactKey == key)
            return entry.text;
    }
    return QString();
}

void CoreBusyLampSource::addLine(Contact *contact, CoreItem *lineItem)
{
    // Lines are unique by contact key, so a second Contact object with the same key is refused as
    // well.
    if (!contact || line(contact->contactKey()))
        return;
    // An unknown state becomes idle first, because the next step takes the contact's state as the
    // provider's starting report.
    if (contact->lineState() == Contact::LineUnknown)
        contact->setLineState(Contact::LineIdle);
    m_providerStates.insert(contact->contactKey(), contact->lineState());
    m_items.append({contact, lineItem});
    m_lines->addContact(contact);
    emit listNotification();
}

void CoreBusyLampSource::removeLine(Contact *contact)
{
    // Comparing the pointer, not just the key, keeps another Contact object with the same key from
    // removing the line.
    if (!contact || line(contact->contactKey()) != contact)
        return;
    // The contact keeps its last line state: the line is only no longer
    // monitored.
    for (int i = m_alerted.size() - 1; i >= 0; --i) {
        // The loop runs from the end so that a removal does not shift the entries still to be
        // checked.
        if (m_alerted.at(i).contactKey == contact->contactKey())
            m_alerted.removeAt(i);
    }
    m_lines->removeContact(contact);
    for (int i = m_items.size() - 1; i >= 0; --i) {
        if (m_items.at(i).first == contact)
            m_items.removeAt(i);
    }
    emit listNotification();
}

bool CoreBusyLampSource::ring(Contact *contact, const QString &text)
{
    if (!contact || line(contact->contactKey()) != contact)
        return false;
    bool listed = false;
    // A line that rings again gets the new text but keeps its place, which leaves the list ordered
    // by when each ring began.
    for (AlertedEntry &entry : m_alerted) {
        if (entry.contactKey == contact->contactKey()) {
            entry.text = text;
            listed = true;
        }
    }
    if (!listed)
        m_alerted.append({contact->contactKey(), text});
    LOG_CAT(1, "core") << "Busy-lamp line" << contact->contactKey() << "rings";
    // The ring counts as a provider report, which showOwnCallState needs later. It is stored
    // before the contact changes, so code that reacts to the contact already finds the text and
    // the report.
    m_providerStates.insert(contact->contactKey(), Contact::LineRinging);
    contact->setLineState(Contact::LineRinging);
    // The item is held by a QPointer: once it is destroyed, or if none was given, the line still
    // rings but no lineEvent goes out.
    for (const auto &pair : qAsConst(m_items)) {
        if (pair.first == contact && pair.second)
            emit lineEvent(pair.second);
    }
    return true;
}

bool CoreBusyLampSource::stop(Contact *contact)
{
    return setLineState(contact, Contact::LineIdle);
}

bool CoreBusyLampSource::setLineState(Contact *contact, int state)
{
    if (!contact || line(contact->contactKey()) != contact)
        return false;
    // LineRinging is refused because only ring() records a text and emits lineEvent.
    if (state != Contact::LineIdle && state != Contact::LineOutgoing && state != Contact::LineBusy)
        return false;
    m_providerStates.insert(contact->contactKey(), state);
    applyState(contact, state);
    return true;
}

int CoreBusyLampSource::providerState(const Contact *contact) const
{
    return contact ? m_providerStates.value(contact->contactKey(), Contact::LineIdle) : int(Contact::LineIdle);
}

bool CoreBusyLampSource::showOwnCallState(Contact *contact, int state)
{
    if (!contact || line(contact->contactKey()) != contact)
        return false;
    if (state != Contact::LineIdle && state != Contact::LineOutgoing && state != Contact::LineBusy)
        return false;
    // An own call covers the shown state only; m_providerStates is left alone so that the report
    // can be restored later.
    if (state != Contact::LineIdle) {
        if (contact->lineState() != state)
            applyState(contact, state);
        return true;
    }
    // No own call any more: the line shows what the provider reports. A
    // ring that still rings stands; one that an own call took over is over.
    int reported = providerState(contact);
    // Example: the provider reports LineRinging and an own call sets the contact to LineBusy. When
    // LineIdle arrives, the contact no longer rings, so the old report is read as idle and the
    // line does not start ringing again without a text.
    if (reported == Contact::LineRinging) {
        if (contact->lineState() == Contact::LineRinging)
            return true;
        reported = Contact::LineIdle;
    }
    if (contact->lineState() != reported)
        applyState(contact, reported);
    return true;
}

void CoreBusyLampSource::applyState(Contact *contact, int state)
{
    for (int i = m_alerted.size() - 1; i >= 0; --i) {
        if (m_alerted.at(i).contactKey == contact->contactKey())
            m_alerted.removeAt(i);
    }
    LOG_CAT(1, "core") << "Busy-lamp line" << contact->contactKey() << "is in state" << state;
    contact->setLineState(state);
}

Contact *CoreBusyLampSource::line(int contactKey) const
{
    for (const auto &pair : m_items) {
        // A contact destroyed elsewhere leaves a null QPointer in its pair, which is skipped here.
        if (pair.first && pair.first->contactKey() == contactKey)
            return pair.first.data();
    }
    return nullptr;
}

void CoreBusyLampSource::announce()
{
    // Availability is tested when the timer fires, so lines added later in the same turn still
    // count. With the source as context object, the call is dropped if the source is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        if (isAvailable())
            emit windowRequested(true);
    });
}

void CoreBusyLampSource::setReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    emit readyChanged(ready);
}
