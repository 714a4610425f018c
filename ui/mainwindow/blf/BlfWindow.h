#pragma once

// The busy-lamp-field window: a small, narrow window listing the monitored
// lines (contacts whose line state the core reports), where the user picks
// up a call that rings on a line, drags contacts onto lines and opens a
// line's context menu. The main window controller makes it on demand and
// keeps it; a close request of the user only hides it (after an
// explanation, while stored setting 31 asks for one), and it closes for
// good when its account goes or closes.
//
// Its companions: the ring alert (BlfWindowHelper), the list's selection
// (BlfSelectionHandler) and the drag-and-drop handler of its rows.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>
#include <QRect>
#include <QString>

class BlfDragDropHandler;
class BlfHideConfirmDialog;
class BlfSelectionHandler;
class BlfWindowHelper;
class CommunicationsWindowManager;
class ContextMenuHandler;
class CoreAccount;
class CoreActionsProvider;
class CoreBlfListModel;
class CoreItem;
class CoreWrapperModel;
class QAbstractItemModel;
class QAction;
class UiController;

class BlfWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *menuHandler READ menuHandlerObject CONSTANT)
    Q_PROPERTY(bool allowPickup READ allowPickup CONSTANT)
    Q_PROPERTY(bool bringToFrontWhenLineRings READ bringToFrontWhenLineRings NOTIFY shownSettingApplied)
    Q_PROPERTY(QString ringingAccessibleText READ ringingAccessibleText NOTIFY ringingAccessibleTextChanged)

public:
    // The window's fixed width.
    static constexpr int WindowWidth = 320;
    // The account's stored settings the window follows.
    enum Setting {
        ShownSetting = 21,
        AlertWhenHiddenSetting = 24,
        AlwaysOnTopSetting = 25,
        BringToFrontSetting = 26,
        ForceForegroundSetting = 27,
        ExplainHideSetting = 31
    };
    // Client configuration: alerted-contact texts, pickup, the list option.
    enum Configuration { AlertedTextsConfiguration = 190, PickupConfiguration = 191, ListOptionConfiguration = 192 };

    // sourceContacts lists the monitored contacts (not owned).
    BlfWindow(QAbstractItemModel *sourceContacts, CoreAccount *coreContext, ContextMenuHandler *menuHandler,
              UiController *uiController, CommunicationsWindowManager *windowManager, bool alwaysOnTop,
              bool dragDropAllowed, QWindow *parent = nullptr);
    ~BlfWindow() override;

    static QString pageUrl();

    QObject *menuHandlerObject() const;
    bool allowPickup() const { return m_allowPickup; }
    bool bringToFrontWhenLineRings() const;
    QString ringingAccessibleText() const;

    CoreActionsProvider *actionsProvider() const { return m_actionsProvider; }
    QAbstractItemModel *selectionModel() const;
    BlfSelectionHandler *selectionHandler() const { return m_selectionHandler; }
    BlfWindowHelper *ringAlert() const { return m_ringAlert; }
    CoreBlfListModel *blfListModel() const { return m_blfListModel; }
    BlfHideConfirmDialog *hideConfirmDialog() const;
    BlfDragDropHandler *dragDropHandler() const { return m_dragDropHandler; }

    // Width 320; the page's minimumHeight (320 x 0 without a page).
    QSize minimumSize() const override;
    QSize maximumSize() const override;

    // Emits shownSettingApplied and shows or hides the window as stored
    // setting 21 (default true) says.
    void applyShownSetting();
    // Puts the window at the anchor's top, right of it, or left of it when
    // it would pass the screen's right edge; never left of the screen.
    // True when it then lies over the anchor (a screen too narrow for both,
    // as at a scale factor of 2): the anchor must not come up over it.
    bool placeBeside(const QRect &anchor);
    // The x of a window `width` wide at `x` kept inside `area` horizontally,
    // which may lie left of the primary screen; an invalid area keeps x.
    static int keptInsideX(int x, int width, const QRect &area);
    // Hands a change of the account's contacts to the list.
    void forwardToListModel(int change);

signals:
    void shownSettingApplied();
    void blfListNotification();
    void ringingAccessibleTextChanged();

public slots:
    void onAlertWindow(bool ringing);
    // The context menus' command binding reports a pick-up chosen in a
    // line's menu: value is the core action kind (1: pick up with video,
    // 2: without). Nothing while the provider allows no pick-ups.
    void onBlfBindingNotified(int value, QObject *contact);
    // Stores false under setting 21 and applies it.
    void hideWindow();
    void keepOnScreen();
    void notifyItemCountChanged();
    void setShown(bool shown);
    void onCallDetailsReady();
    void resizeWindow();
    void pickupBlfCall(QObject *contact, bool withVideo);
    void pickupBlfCall(QObject *contact);
    QString getBlfAlertedContactTooltip(const QString &contactId) const;

protected:
    bool canClose() override;
    bool event(QEvent *event) override;

private slots:
    void onLineEvent(CoreItem *item);

private:
    void retranslate();
    QRect availableArea() const;

    QPointer<CoreAccount> m_coreContext;
    QPointer<ContextMenuHandler> m_menuHandler;
    CoreActionsProvider *m_actionsProvider = nullptr;
    CoreWrapperModel *m_selectionModel = nullptr;
    BlfSelectionHandler *m_selectionHandler = nullptr;
    BlfWindowHelper *m_ringAlert = nullptr;
    CoreBlfListModel *m_blfListModel = nullptr;
    bool m_allowPickup = false;
    QPointer<BlfHideConfirmDialog> m_hideConfirmDialog;
    BlfDragDropHandler *m_dragDropHandler = nullptr;
};
