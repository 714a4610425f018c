#pragma once

// The audio-device submenu of calls: two checkable entries, Headset and
// Speakers, of which exactly one is checked. The check follows the audio
// helper (a headset plugged in or removed moves it), and picking an entry
// tells the helper which device to use. Made of menu-bar items so that it
// can stand in a menu-bar model or, mirrored, in a native popup.
//
// The audio helper is the UI controller's MediaAudioHelper, known here only
// as an object: it answers isHeadsetConnected(), takes
// setIsUsingHeadset(bool) and reports usingHeadsetChanged(bool).

#include <QObject>
#include <QPointer>

class ActionStateBinder;
class MenuBarItem;

class TwoChoiceMenu : public QObject
{
    Q_OBJECT

public:
    // titleVariant: 0 for a menu of a window's menus, 1 for a popup; it
    // only picks the submenu's title.
    TwoChoiceMenu(int titleVariant, QObject *audioHelper, QObject *parent);
    ~TwoChoiceMenu() override;

    // The submenu, built on the first call; the same item afterwards.
    MenuBarItem *menuItem();
    // The two entries (null before menuItem).
    MenuBarItem *firstChoice() const { return m_firstChoice; }
    MenuBarItem *secondChoice() const { return m_secondChoice; }
    // The root item and both entries follow this binder's state.
    ActionStateBinder *stateBinder() const { return m_stateBinder; }

public slots:
    void onChoiceTriggered(bool checked);
    void setHeadsetChoice(bool headset);
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool headsetConnected() const;
    MenuBarItem *addChoice();

    const int m_titleVariant;
    QPointer<QObject> m_audioHelper;
    MenuBarItem *m_rootItem = nullptr;
    MenuBarItem *m_firstChoice = nullptr;
    MenuBarItem *m_secondChoice = nullptr;
    ActionStateBinder *m_stateBinder;
};
