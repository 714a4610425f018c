#pragma once

// The call-settings toolbar helper of the main window: the states the
// toolbar shows (call forwarding always, do not disturb) and the model of
// its menu. Its sixth signal asks to open the settings at a place.
//
// The simulated provider offers no call services yet, so both states read
// false; the menu holds the audio-device submenu (Headset, Speakers) and a
// separator when the account has an audio helper. A meeting window has a
// reduced one of its own that holds only that submenu.

#include <QObject>
#include <QPointer>

class CoreAccount;
class MenuModel;
class TwoChoiceMenu;

class MenuNodeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool callForwardAlwaysActive READ callForwardAlwaysActive NOTIFY callForwardAlwaysActiveChanged)
    Q_PROPERTY(bool doNotDisturbActive READ doNotDisturbActive NOTIFY doNotDisturbActiveChanged)
    Q_PROPERTY(QObject *menuModel READ menuModel CONSTANT)

public:
    // mediaAudioHelper (a MediaAudioHelper) may be null.
    MenuNodeController(CoreAccount *context, QObject *mediaAudioHelper, QObject *parent = nullptr);
    ~MenuNodeController() override;
    // The reduced controller of a session's window: no account, only the
    // audio-device submenu and its separator (nothing without a helper).
    static MenuNodeController *MenuNodeControllerForSession(QObject *mediaAudioHelper, QObject *parent);

    bool callForwardAlwaysActive() const { return false; }
    bool doNotDisturbActive() const { return false; }
    QObject *menuModel() const;
    // The audio-device submenu, or null without an audio helper.
    TwoChoiceMenu *audioDeviceMenu() const { return m_audioDeviceMenu; }
    // Appends every entry of the menu, in order, to the target (the same
    // items: a menu bar's call-devices list shows them).
    void appendItemsTo(MenuModel *target) const;

public slots:
    // Sets the translated texts of the menu items again.
    void retranslate();

signals:
    // Declaration order matters: the window forwards the sixth (index 5).
    void callForwardAlwaysActiveChanged();
    void doNotDisturbActiveChanged();
    void menuTextsChanged();
    void itemTriggered(int id);
    void audioDeviceMenuChanged();
    void openSettingsRequested(int page, int section, int item);

private:
    void appendAudioDeviceMenu();

    QPointer<CoreAccount> m_context;
    QPointer<QObject> m_mediaAudioHelper;
    MenuModel *m_menuModel;
    TwoChoiceMenu *m_audioDeviceMenu = nullptr;
};
