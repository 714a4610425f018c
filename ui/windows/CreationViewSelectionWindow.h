#pragma once

// The small popup under the main window's "new" button: it lists the kinds
// of creation tab the user may open (CreationUiModes) and reports the choice
// through the model's modeSelected. Made once by the main window and
// reused: shown under the button by moveToAnchor, hidden by a choice, by
// Escape or when it loses the focus.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>

class ConfigValueEntry;
class CoreAccount;
class CreationUiModes;

class CreationViewSelectionWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(bool conferaConnected READ isConferaConnected NOTIFY conferaConnectedChanged)
    Q_PROPERTY(bool xmppConnected READ isXmppConnected NOTIFY xmppConnectedChanged)
    Q_PROPERTY(bool xmppEnabled READ isXmppEnabled CONSTANT)
    Q_PROPERTY(bool isDarkModeEnabled READ isDarkModeEnabled NOTIFY isDarkModeEnabledChanged)

public:
    static QString pageUrl();

    // The modes follow the account's client configuration; without an
    // account only the modes that need no switch are offered.
    CreationViewSelectionWindow(CoreAccount *coreContext, bool xmppEnabled, QWindow *parent = nullptr);
    ~CreationViewSelectionWindow() override;

    CreationUiModes *modesModel() const { return m_modes; }
    // Publishes the model (creationUiModes) and loads the page; false, logged,
    // when the page cannot be made.
    bool loadPage();
    // Shows the popup with its top edge 6 pixels below y, centred on x.
    void moveToAnchor(int x, int y);

    bool isConferaConnected() const;
    bool isXmppConnected() const;
    bool isXmppEnabled() const { return m_xmppEnabled; }
    bool isDarkModeEnabled() const { return m_darkMode; }

signals:
    void conferaConnectedChanged();
    void xmppConnectedChanged();
    void isDarkModeEnabledChanged(bool enabled);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setDarkModeEnabled(bool enabled);

    QPointer<CoreAccount> m_coreContext;
    CreationUiModes *m_modes = nullptr;
    bool m_xmppEnabled = false;
    bool m_darkMode = false;
    ConfigValueEntry *m_darkModeSetting = nullptr;
};
