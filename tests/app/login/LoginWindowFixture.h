#pragma once

// What a login window needs around it in a test, without the application
// object: the shared QML engine with the style, the themed icons and the
// client's QML types; the application's action registry and recording
// desktop functions handed to the windows; a settings model; and a started
// core session (instant login steps) whose login object the window shows.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ActionRegistry;
class CoreSession;
class LoginHandler;
class LoginWindowController;
class QmlEngineHolder;
class RecordingDesktopFunctions;
class SettingsModel;
class UiStyle;

class LoginWindowFixture
{
public:
    LoginWindowFixture();
    ~LoginWindowFixture();

    // Starts the core session; false when it did not start.
    bool startSession();
    // Ends the session (and with it the login object).
    void endSession();
    // Loads a provider that offers the remember-password option (or not)
    // and starts a new session with it; false when that failed.
    bool restartOfferingRememberPassword(bool offered);

    CoreSession *session() const { return m_session.get(); }
    LoginHandler *login() const;
    ActionRegistry *registry() const { return m_registry; }
    SettingsModel *settingsModel() const { return m_settingsModel; }
    RecordingDesktopFunctions *desktop() const { return m_desktop.get(); }
    UiStyle *style() const { return m_style; }

    // A new login window over the session's login object (not loaded).
    LoginWindowController *createWindow();

    static QString demoUser();
    // Read from the simulated provider's file, so that no test repeats it.
    static QString demoPassword();

private:
    QObject m_owner;
    QmlEngineHolder *m_holder = nullptr;
    UiStyle *m_style = nullptr;
    ActionRegistry *m_registry = nullptr;
    SettingsModel *m_settingsModel = nullptr;
    std::shared_ptr<RecordingDesktopFunctions> m_desktop;
    QTemporaryDir m_folder;
    std::unique_ptr<CoreSession> m_session;
};
