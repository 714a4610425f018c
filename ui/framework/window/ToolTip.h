#pragma once

// An invisible item through which a page shows a tooltip:
//
//   ToolTip { id: toolTip }
//   MouseArea { hoverEnabled: true
//               onEntered: toolTip.showToolTip(qsTr("Call"))
//               onExited: toolTip.hideToolTip() }
//
// All items share the one ToolTipWindow. A text appears after its delay
// (500 ms unless given; at once when a tooltip is already shown), 2 pixels
// right of and 21 pixels below the cursor (flipped left of or above it near
// the edges of the screen), and stays for its duration: given, or 10 s for up
// to 100 characters and 40 ms more for each further one. The signed-in
// account's stored setting 40 ("Show tooltips") can switch tooltips off:
// these items, the pages' controls tooltip (through QmlWindow) and the
// widgets' (through ToolTipSwitch) all ask tooltipsShownFor.

#include <QPointer>
#include <QPoint>
#include <QQuickItem>
#include <QRect>
#include <QSize>
#include <QTimer>

class ToolTipWindow;

class ToolTip : public QQuickItem
{
    Q_OBJECT

public:
    explicit ToolTip(QQuickItem *parent = nullptr);
    ~ToolTip() override;

    // The signed-in account whose stored setting 40 items made from now on
    // follow (null: none; tooltips are always shown). The application hands
    // it over when the account is wired and takes it back when it goes.
    static void setSignedInAccount(QObject *account);
    static QObject *signedInAccount();
    // Whether tooltips show for the account (its stored setting 40, read
    // now); true without an account.
    static bool tooltipsShownFor(QObject *account);

    // How long a text of `textLength` UTF-16 units stays: `duration` when
    // above 0, otherwise (250 + max(0, textLength - 100)) * 40 ms.
    static int displayTime(int textLength, int duration);
    // Where a window of `size` goes for the cursor at `cursor` on a screen
    // whose available area is `area`: 2 pixels right of and 21 pixels below
    // the cursor, left of it when it would leave the area's width, above it
    // when it would leave the area's height.
    static QPoint placement(const QPoint &cursor, const QRect &area, const QSize &size);

    // Whether this item shows tooltips (stored setting 40 of the account it
    // was made under; true without one).
    bool tooltipsEnabled() const;
    bool followsAccountSetting() const { return !m_account.isNull(); }

    int duration() const { return m_duration; }
    bool isWaitingToShow() const { return m_showTimer.isActive(); }
    bool isShowing() const { return m_hideTimer.isActive(); }
    int showDelay() const { return m_showTimer.interval(); }
    int remainingDisplayTime() const { return m_hideTimer.remainingTime(); }
    int displayInterval() const { return m_hideTimer.interval(); }

    // The text is shown after `delay` ms for `duration` ms (0: computed from
    // the text). An empty text hides the tooltip at once.
    Q_INVOKABLE void showToolTip(const QString &text, int delay = 500, int duration = 0);

public slots:
    // Places, shows and sizes the window and starts the display time.
    void showNow();
    // Empties and hides the window and stops both timers.
    void hideToolTip();

private:
    ToolTipWindow *window();

    QPointer<ToolTipWindow> m_window;
    int m_duration = 0;
    QTimer m_showTimer;
    QTimer m_hideTimer;
    // The account whose setting 40 this item follows; set at construction.
    QPointer<QObject> m_account;
};
