#pragma once

// The stand-in core with a provider account of the test's own, signed in,
// and the shared QML engine set up as the client sets it up: what a test of
// the main window controller builds the controller over.
//
//   SignedInCore m_core;
//   initTestCase: QVERIFY(m_core.start());
//   a case:       MainWindowController controller(m_core.session(), ...);

#include "commscore/CoreProcessGuard.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/TestProvider.h"

#include <QCoreApplication>

#include <memory>

class SignedInCore
{
public:
    bool start()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
        m_core = std::make_unique<CoreProcessGuard>();
        m_provider = std::make_unique<TestProvider>(QStringLiteral("main@lumeris.test"),
                                                    QStringLiteral("Morgan Lind"));
        if (!m_provider->install() || !setUpPageEngine(&m_owner))
            return false;
        m_session = m_provider->signIn(&m_owner);
        return m_session && m_session->account();
    }

    CoreSession *session() const { return m_session; }
    QObject *owner() { return &m_owner; }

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
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    QObject m_owner;
    CoreSession *m_session = nullptr;
};
