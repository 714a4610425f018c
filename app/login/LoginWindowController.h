#pragma once

// The login window of the standard client. It shows the login page while
// nobody is signed in and also serves as a small settings window before
// sign-in (and, in settings-only mode, for a signed-in account whose main
// window is not up yet).
//
// The page sees, besides what every QML window publishes:
//   loginHandler     the core's login object (LoginHandler)
//   menuBarHandler   the window's menu bar (window type ELoginWindow)
// and the window's own properties and invokables below. The application
// creates the window, loads its page (loadLoginPage), restores its
// placement, sets its preferences action and wires its signals; it deletes
// the window when the main window takes over, and makes a new one after
// sign-out. The window saves its position when it goes.

#include "ui/framework/text/FontFacePreparer.h"
#include "ui/framework/window/QmlWindow.h"

#include <QPointer>
#include <QSize>
#include <QString>

class CorePromptAdapter;
class LoginHandler;
class MenuBarHandler;
class QAction;
class SettingsModel;

class LoginWindowController : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(bool showHelpLink READ showHelpLink CONSTANT)
    Q_PROPERTY(bool showPreferencesLink READ showPreferencesLink NOTIFY showPreferencesLinkChanged)
    Q_PROPERTY(bool showPwHelpLink READ showPwHelpLink CONSTANT)
    Q_PROPERTY(bool settingsVisible READ settingsVisible WRITE setSettingsVisible NOTIFY settingsVisibleChanged)
    Q_PROPERTY(bool settingsOnlyMode READ settingsOnlyMode NOTIFY settingsOnlyModeChanged)
    Q_PROPERTY(QObject *settingsModel READ settingsModelObject NOTIFY settingsModelChanged)

public:
    // The window sizes of the sign-in form: its width is fixed; the smart
    // card form is taller. Minimum and maximum heights are bounded by the
    // screen as well (minimumSize, maximumSize).
    static constexpr int WindowWidth = 280;
    static constexpr int FormHeight = 598;
    static constexpr int SmartCardFormHeight = 688;
    static constexpr int MinimumHeight = 618;
    static constexpr int MaximumHeight = 688;

    // loginObject and promptAdapter are not owned; settingsModel may go first.
    LoginWindowController(LoginHandler *loginObject, SettingsModel *settingsModel,
                          CorePromptAdapter *promptAdapter, QWindow *parent);
    ~LoginWindowController() override;

    // Loads the login page, the window sized from it, and tells the login
    // object that its page is ready. False when the page could not be made.
    // The page's font faces are readied first (FontFacePreparer).
    bool loadLoginPage();
    // The faces the sign-in form lays out its texts in (in the style's font
    // family): the title, body text, the button's medium weight and the
    // captions. Its test holds it to the page's texts.
    static QVector<FontFace> pageFontFaces();
    // Puts the window where it was last saved, on the screen of the window
    // that saved last when that differs; centred on its screen when nothing
    // is saved.
    void restorePlacement();
    // The application's preferences action: the page offers a settings link
    // while it lives.
    void setPreferencesAction(QAction *action);
    // The core's login object (the menu bar's Sign In and Cancel Sign-In
    // go to it).
    Q_INVOKABLE LoginHandler *loginHandler() const;
    // The window becomes the settings window of the signed-in account:
    // pages 2 and 4 are built for the account, the preferences action runs.
    // Entered at most once.
    void enterSettingsOnlyMode();

    bool showHelpLink() const;
    bool showPreferencesLink() const;
    // Logs the page's path (level 0) on every read.
    bool showPwHelpLink() const;
    bool settingsVisible() const { return m_settingsVisible; }
    void setSettingsVisible(bool visible);
    bool settingsOnlyMode() const { return m_settingsOnlyMode; }
    SettingsModel *settingsModel() const;
    MenuBarHandler *menuBarHandler() const { return m_menuBarHandler; }
    // Shown by showWindow and not yet handed over to the main window
    // (rememberLoginOption clears it).
    bool isShownForLogin() const { return m_shown; }

    QSize minimumSize() const override;
    QSize maximumSize() const override;
    // The login window's help topic; the shown settings page's own topic
    // while the settings view is up.
    QString helpTopic() const override;

    // The fixed help topic of the login window.
    static QString loginHelpTopic();
    // The login window's page.
    static QString pageUrl();

signals:
    void loginWindowClosed();
    void reshown();
    // The notify signal of settingsModel; the model lives as long as the
    // application, so nothing emits it.
    void settingsModelChanged();
    void showPreferencesLinkChanged();
    // The page's help entry was chosen.
    void showHelpClicked();
    void settingsVisibleChanged(bool visible);
    void settingsOnlyModeChanged();
    // The page opens its access-code editor.
    void editAccessCode();

public slots:
    // Opens the password-help page with the system's URL opener.
    void showPwHelp();
    void showWindow(bool noActivate);
    // The application returns from the main window to this new login window.
    void resetForReturn();
    // The stored choice of the login option, once the core has started up.
    void applyStoredLoginOption();
    void showSettings();
    void hideSettings();
    void onEditAccessCodeTriggered();
    void onLoginStateChanged(int state);
    // The core accepted a sign-in: keeps the login option for the next start.
    void rememberLoginOption();
    bool reshowWindow(bool ask);
    QString getTranslatedNameFor(int loginMode) const;
    void triggerPreferencesAction();
    QString getTranslatedStringForIntendedPurpose(const QString &purpose) const;
    void resizeLoginWindow(bool smartCardForm);

protected:
    bool canClose() override;
    void showEvent(QShowEvent *event) override;

private:
    // The login object's remember-password option starts from the stored
    // choice (setting 28, also the General page's switch), so that a
    // sign-in commits back what the user chose, not the unticked box of a
    // page that may not even offer it.
    void takeCommittedLoginOption();
    QObject *settingsModelObject() const;
    int availableScreenHeight() const;

    bool m_shown = true;
    bool m_settingsVisible = false;
    QPointer<QAction> m_preferencesAction;
    QPointer<SettingsModel> m_settingsModel;
    QPointer<LoginHandler> m_loginObject;
    QPointer<CorePromptAdapter> m_promptAdapter;
    bool m_settingsOnlyMode = false;
    MenuBarHandler *m_menuBarHandler = nullptr;
    // A window that was never on screen keeps the saved position as it is.
    bool m_wasShown = false;
};
