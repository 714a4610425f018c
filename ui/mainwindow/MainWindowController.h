#pragma once

#include "QmlWindow.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

class ActionRegistry;
class CommunicationsWindowManager;
class CoreAccount;
class CoreSession;
class FocusHelper;
class SettingsModel;
class UiController;

// The main window of the signed-in client. The application creates it after
// sign-in, connects its signals, calls publishContextProperties (which
// restores the stored geometry and loads the page) and shows it; it deletes
// it on sign-out or quit, and the login window takes its place again. It
// receives, and does not own, the core session, the UI controller, the
// action registry, the communications window manager and the settings model.
//
// The page "qrc:/windows/MainWindow/MainWindow.qml" shows the signed-in
// user (name and own presence), the presence menu of the UI controller's
// presence helper and the account menu with Sign Out and Exit (registry
// actions 10014 and 10015). The page sees the UI controller's helpers as
// configXml, presenceHelper, profilePictureHelper and mediaAudioHelper
// (null where the controller has none), and the window's own focusHelper.
//
// The window never closes through its close button: it is hidden, or
// minimised when the desktop has no system tray to bring it back from. It
// stores its place and height when it goes.
class MainWindowController : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(int callMode READ callMode NOTIFY callModeChanged)
    Q_PROPERTY(bool closeRequested READ closeRequested NOTIFY closeRequestedChanged)
    Q_PROPERTY(int maxWidthExcludingTabs READ maxWidthExcludingTabs CONSTANT)
    Q_PROPERTY(int leftAreaWidth READ leftAreaWidth WRITE setLeftAreaWidth NOTIFY leftAreaWidthChanged)
    Q_PROPERTY(int communicationAreaWidth READ communicationAreaWidth WRITE setCommunicationAreaWidth
                   NOTIFY communicationAreaWidthChanged)
    Q_PROPERTY(bool singleClickMode READ singleClickMode NOTIFY singleClickModeChanged)
    Q_PROPERTY(SettingsModel *settingsModel READ settingsModel CONSTANT)
    // The signed-in user as the page shows it; empty once the account is gone.
    Q_PROPERTY(QString ownDisplayName READ ownDisplayName CONSTANT)
    Q_PROPERTY(QString ownUserName READ ownUserName CONSTANT)
    Q_PROPERTY(QString ownInitials READ ownInitials CONSTANT)
    // The own presence: a PresenceState::State, its text and the style
    // colour name of its mark.
    Q_PROPERTY(int ownPresenceState READ ownPresenceState NOTIFY ownPresenceChanged)
    Q_PROPERTY(QString ownPresenceText READ ownPresenceText NOTIFY ownPresenceChanged)
    Q_PROPERTY(QString ownPresenceColorName READ ownPresenceColorName NOTIFY ownPresenceChanged)

public:
    static constexpr int MaxWidthExcludingTabs = 404;
    static constexpr int DefaultCommunicationAreaWidth = 672;

    // communicationsWindowManager may be null. alwaysOnTop is the
    // application's always-on-top choice for the main window.
    MainWindowController(CoreSession *coreSession, UiController *uiController,
                         ActionRegistry *actionRegistry,
                         CommunicationsWindowManager *communicationsWindowManager,
                         SettingsModel *settingsModel, bool alwaysOnTop, QWindow *parent = nullptr);
    ~MainWindowController() override;

    static QString pageUrl();

    // Restores the stored geometry and loads the page; false when the page
    // could not be loaded (the window then stays empty).
    bool publishContextProperties();

    int callMode() const { return m_callMode; }
    bool closeRequested() const { return m_closeRequested; }
    int maxWidthExcludingTabs() const { return MaxWidthExcludingTabs; }
    int leftAreaWidth() const { return m_leftAreaWidth; }
    void setLeftAreaWidth(int width);
    int communicationAreaWidth() const { return m_communicationAreaWidth; }
    void setCommunicationAreaWidth(int width);
    bool singleClickMode() const { return false; }
    SettingsModel *settingsModel() const;

    QString ownDisplayName() const;
    QString ownUserName() const;
    QString ownInitials() const;
    int ownPresenceState() const;
    QString ownPresenceText() const;
    QString ownPresenceColorName() const;

    // Up to two letters for a picture of the named person: the first letters
    // of the first and of the last word, in upper case.
    static QString initialsOf(const QString &name);
    // The text and the style colour name of a presence state.
    static QString presenceText(int state);
    static QString presenceColorName(int state);
    // presenceColorName for the page.
    Q_INVOKABLE QString stateColorName(int state) const { return presenceColorName(state); }

    // The smallest height the page needs, from the header height the
    // provider configures and the platform's menu bar.
    Q_INVOKABLE int getMinimumHeight() const;

    QSize minimumSize() const override;
    QSize maximumSize() const override;

signals:
    void webButtonCommandRequested(const QString &command);
    void closeRequestedChanged();
    void callModeChanged();
    void coreListsChanged();
    void openSettingsRequested(int page, int section = -1, int item = -1);
    void leftAreaWidthChanged(int width);
    void communicationAreaWidthChanged(int width);
    void mainWindowFocusedChanged(bool focused);
    void singleClickModeChanged(bool singleClickMode);
    void ownPresenceChanged();

public slots:
    void setCallMode(int mode);
    void markCloseRequested();
    void destroyWindow();
    void applyStoredSettingToWebButtons();
    void refreshFilterModels();
    // Triggers registry action 10014 (sign out); nothing without a registry.
    void triggerSignOut();
    // Triggers registry action 10015 (exit); nothing without a registry.
    void triggerExit();
    // Shows the account menu (Sign Out, Exit) at a point of the window.
    void openAccountMenu(const QPoint &position);
    // The presence helper's settings entry: the presence page of the settings.
    void openPresenceSettings();

protected:
    bool canClose() override;

private:
    void triggerRegistryAction(int id);
    QSize maximumWindowSize() const;
    void restoreGeometry();
    // Whether the placement can put the rectangle on a screen without
    // showing the window first (with several screens it always can).
    static bool fitsAScreen(const QRect &rectangle);

    UiController *m_uiController = nullptr;
    CommunicationsWindowManager *m_communicationsWindowManager = nullptr;
    CoreSession *m_coreSession = nullptr;
    QPointer<CoreAccount> m_coreContext;
    QPointer<ActionRegistry> m_actionRegistry;
    QPointer<SettingsModel> m_settingsModel;
    // A child of the window, made when the page's objects are published.
    FocusHelper *m_focusHelper = nullptr;
    int m_callMode = 0;
    bool m_closeRequested = false;
    int m_leftAreaWidth = MaxWidthExcludingTabs;
    int m_communicationAreaWidth = DefaultCommunicationAreaWidth;
    // Read before the page loads, applied after it.
    QPoint m_storedPosition;
    QSize m_storedSize;
};
