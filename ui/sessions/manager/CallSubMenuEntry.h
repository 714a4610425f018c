#pragma once

// One entry of a session's transfer or conference sub-menu: another of the
// user's current sessions. The session control describes to itself what the
// entry stands for (the menu's session, the target and the icon kind) and
// runs it when the entry is triggered; the entry only keeps both sessions
// for the pages that show it, guarded, since either may end first.

#include "menus/model/RegistryAction.h"

#include <QPointer>

class CommunicationSession;

class CallSubMenuEntry : public RegistryAction
{
    Q_OBJECT
    Q_PROPERTY(int iconKind READ iconKind CONSTANT)

public:
    // Icon kinds: a member of the session manager's pending operation, a
    // conference entry, and a transfer entry (and an entry of the list of
    // all sessions).
    enum IconKind { PendingMemberIcon = 42, ConferenceIcon = 33, TransferIcon = 34 };

    CallSubMenuEntry(const QString &text, int iconKind, CommunicationSession *session, CommunicationSession *target,
                     QObject *parent);
    ~CallSubMenuEntry() override;

    int iconKind() const { return m_iconKind; }
    // Each null once that session is gone.
    CommunicationSession *session() const { return m_session.data(); }
    CommunicationSession *targetSession() const { return m_target.data(); }

private:
    const int m_iconKind;
    QPointer<CommunicationSession> m_session;
    QPointer<CommunicationSession> m_target;
};
