#pragma once

// What the call-page tests share: a signed-in stand-in core whose provider
// offers calls (configuration 124) and their transfer (112), the shared page
// engine with a collector of its QML warnings, a UI controller over the
// account, answered incoming calls and the communications window of one
// session.
//
//   initTestCase:     QVERIFY(m_calls.start());
//   cleanup:          m_calls.closeWindow(); <drop the UI data>;
//                     QVERIFY(m_calls.endAllCalls());
//                     QVERIFY2(m_calls.warnings()->isEmpty(), qPrintable(m_calls.warnings()->text()));
//   cleanupTestCase:  m_calls.finish();

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

class CallPageFixture
{
public:
    // The signed-in user's address and name.
    CallPageFixture(const QString &address, const QString &name)
        : m_core(address, name)
    {
    }

    // Signs in (running `beforeSignIn` as SignedInCore::start does), sets up
    // the page engine and the UI controller, and turns calls and their
    // transfer on.
    bool start(const std::function<bool(QObject *owner)> &beforeSignIn = {})
    {
        if (!m_core.start(beforeSignIn) || !setUpPageEngine(m_core.owner()))
            return false;
        m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
        CoreAccount *account = m_core.account();
        m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
        CoreControl::setConfigurationValue(124, true);
        CoreControl::setConfigurationValue(112, true);
        return true;
    }

    // Takes back what start set up.
    void finish()
    {
        m_uiController.reset();
        m_warnings.reset();
        CoreControl::setConfigurationValue(112, QVariant());
        CoreControl::setConfigurationValue(124, QVariant());
    }

    // An incoming call from the party, answered; null when that failed.
    CommunicationSession *connectedCall(const QString &party)
    {
        CommunicationSession *session = m_core.startCall(party, true);
        if (!session || !CoreSessionControl::signedIn()->answerCall(session->sessionId()))
            return nullptr;
        return session;
    }

    // The UI data of a session, as the window manager makes it.
    std::unique_ptr<CommsSessionUiData> uiDataFor(CommunicationSession *session)
    {
        return std::make_unique<CommsSessionUiData>(session, m_uiController.get(), m_core.account(), nullptr);
    }

    // The communications window of `uiData`, loaded and shown; with
    // `activate` also made the active window. Null when that failed.
    CommunicationsWindow *showWindow(CommsSessionUiData *uiData, bool activate)
    {
        m_window = new CommunicationsWindow(m_core.account(), uiData, nullptr, m_uiController.get(), false,
                                            m_uiController->commsSessionUiHelper(), nullptr);
        if (!m_window->loadPage())
            return nullptr;
        m_window->showWindow();
        if (activate) {
            m_window->requestActivate();
            if (!QTest::qWaitForWindowActive(m_window))
                return nullptr;
        } else if (!QTest::qWaitForWindowExposed(m_window)) {
            return nullptr;
        }
        return m_window;
    }

    // The window goes before the UI data it shows.
    void closeWindow() { delete m_window.data(); }

    // Ends every call and waits until the core has none left.
    bool endAllCalls()
    {
        const QList<int> ids = CoreControl::communicationSessionIds();
        for (int id : ids)
            CoreControl::endCall(id);
        return QTest::qWaitFor([] { return CoreControl::communicationSessionIds().isEmpty(); });
    }

    SignedInCore &core() { return m_core; }
    UiController *uiController() const { return m_uiController.get(); }
    QmlWarningCollector *warnings() const { return m_warnings.get(); }
    CommunicationsWindow *window() const { return m_window.data(); }

private:
    SignedInCore m_core;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<UiController> m_uiController;
    QPointer<CommunicationsWindow> m_window;
};
