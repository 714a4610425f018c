/*
 * Joins what the conference said about a participant with an optional contact, which then supplies
 * the name and the presence. The contact is kept as a plain QObject and cast at each use, so an
 * object of another type counts as no contact there. The setters here ignore an equal value and
 * otherwise emit changed, and the contact's own signals are passed on as changed too.
 */
#include "commscore/session/CommsSessionParticipant.h"

#include "commscore/contacts/Contact.h"

CommsSessionParticipant::CommsSessionParticipant(QObject *parent)
    : QObject(parent)
{
}

CommsSessionParticipant::CommsSessionParticipant(const QString &id, const QString &name, const QString &address,
                                                 int role, bool own, const QString &conferenceId, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_name(name)
    , m_address(address)
    , m_conferenceId(conferenceId)
    , m_role(role)
    , m_own(own)
{
}

CommsSessionParticipant::~CommsSessionParticipant() = default;

QString CommsSessionParticipant::name() const
{
    const auto *contact = qobject_cast<const Contact *>(m_contact.data());
    if (contact && !contact->displayName().isEmpty())
        return contact->displayName();
    // Reached without a contact or when the contact has no display name; the address is the last
    // resort.
    return m_name.isEmpty() ? m_address : m_name;
}

int CommsSessionParticipant::presenceState() const
{
    const auto *contact = qobject_cast<const Contact *>(m_contact.data());
    return contact ? contact->presenceState() : 0;
}

void CommsSessionParticipant::setContact(QObject *contact)
{
    if (m_contact == contact)
        return;
    // Without this the former contact would go on triggering changed for a participant it no
    // longer describes.
    if (m_contact)
        disconnect(m_contact, nullptr, this, nullptr);
    m_contact = contact;
    if (auto *known = qobject_cast<Contact *>(contact)) {
        connect(known, &Contact::valueChanged, this, &CommsSessionParticipant::changed);
        connect(known, &Contact::stateChanged, this, &CommsSessionParticipant::changed);
    }
    emit changed();
}

int CommsSessionParticipant::level() const
{
    // The kind outranks the role: an organiser waiting in the lobby has level 2. In person, the
    // roles 3, 4 and 5 become the levels 5, 6 and 7.
    if (m_kind == InLobby)
        return 2;
    if (m_kind == DialIn)
        return 4;
    return m_role == Organiser ? 7 : m_role == Presenter ? 6 : 5;
}

void CommsSessionParticipant::setKind(int kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit changed();
}

void CommsSessionParticipant::setMutesOnlyItself(bool on)
{
    if (m_mutesOnlyItself == on)
        return;
    m_mutesOnlyItself = on;
    emit changed();
}

void CommsSessionParticipant::setRole(int role)
{
    if (m_role == role)
        return;
    m_role = role;
    emit changed();
}

void CommsSessionParticipant::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    emit changed();
}
