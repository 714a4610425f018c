#pragma once

// The stand-in core with a provider account of the test's own, signed in
// through a core session, and helpers that make a call, a chat and a share
// through the control API. What tests of a part that works over a signed-in
// account (no application object) build on.
//
//   SignedInCore m_core{QStringLiteral("me@lumeris.test"), QStringLiteral("Me")};
//   initTestCase: QVERIFY(m_core.start(setUpPageEngine));   // pages: PageEngine.h
//                 QVERIFY(m_core.start());                   // the core alone
//   a case:       CommunicationSession *call = m_core.startCall(QStringLiteral("+1 555 0100"));
//
// start() takes a step that runs after the provider is installed and before
// the sign-in (the shared QML engine, changed account fields, ...): it gets the
// owner of everything the test sets up, and false from it fails the start.
// The owner goes first, then the provider, then the core.
//
// For the whole client over the core, signed out at its login window until a
// case signs in, SignedOutClient.h.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreMediaControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/TestProvider.h"

#include <QCoreApplication>
#include <QVariant>

#include <functional>
#include <memory>

class ShareBase;

class SignedInCore
{
public:
    explicit SignedInCore(const QString &userName = QStringLiteral("main@lumeris.test"),
                          const QString &displayName = QStringLiteral("Morgan Lind"))
        : m_userName(userName), m_displayName(displayName)
    {
    }

    SignedInCore(const SignedInCore &) = delete;
    SignedInCore &operator=(const SignedInCore &) = delete;

    // Names the application as the client does, makes the core, installs
    // the provider, runs beforeSignIn and signs in; true when the account
    // came.
    bool start(const std::function<bool(QObject *owner)> &beforeSignIn = {})
    {
        QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
        m_core = std::make_unique<CoreProcessGuard>();
        m_provider = std::make_unique<TestProvider>(m_userName, m_displayName);
        if (!m_provider->install())
            return false;
        if (beforeSignIn && !beforeSignIn(&m_owner))
            return false;
        m_session = m_provider->signIn(&m_owner);
        return m_session && m_session->account();
    }

    CoreSession *session() const { return m_session; }
    CoreAccount *account() const { return m_session ? m_session->account() : nullptr; }
    TestProvider *provider() const { return m_provider.get(); }
    QObject *owner() { return &m_owner; }

    // The account's session with that id; null for an unknown one.
    CommunicationSession *session(int sessionId) const
    {
        CoreAccount *coreAccount = account();
        return coreAccount && coreAccount->sessionControl()
            ? coreAccount->sessionControl()->session(sessionId)
            : nullptr;
    }
    // A call with remoteParty that rings (incoming) or dials out; null when
    // the core made none.
    CommunicationSession *startCall(const QString &remoteParty, bool incoming = false,
                                    bool video = false) const
    {
        return session(CoreControl::startCall(remoteParty, incoming, video));
    }
    // A session without a call, as a chat is, in that state.
    CommunicationSession *startChat(CommunicationSession::State state = CommunicationSession::Connected) const
    {
        return session(CoreControl::startCommunicationSession(state));
    }
    // A remote participant starts sharing a screen in the session.
    static ShareBase *startShare(const CommunicationSession *target)
    {
        return target ? CoreMediaControl::startShare(target->sessionId()) : nullptr;
    }

    static QVariant globalSetting(int id)
    {
        const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        return scope.read(scope.makeKey(id), QVariant());
    }
    static void setGlobalSetting(int id, const QVariant &value)
    {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        scope.write(scope.makeKey(id), value);
    }

private:
    QString m_userName;
    QString m_displayName;
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    QObject m_owner;
    CoreSession *m_session = nullptr;
};
