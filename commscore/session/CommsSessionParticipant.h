#pragma once

// One participant of a communication session, as the participant lists of
// the session pages show it. The stand-in core's sessions list no
// participants yet.

#include <QObject>
#include <QPointer>

class CommsSessionParticipant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *contact READ contact CONSTANT)

public:
    explicit CommsSessionParticipant(QObject *parent = nullptr);
    ~CommsSessionParticipant() override;

    // The contact the participant is (not owned); null when unknown or gone.
    QObject *contact() const { return m_contact.data(); }
    // Control API.
    void setContact(QObject *contact) { m_contact = contact; }

private:
    QPointer<QObject> m_contact;
};
