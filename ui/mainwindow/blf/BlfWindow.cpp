/*
 * Runs the busy-lamp-field window: it shows the watched lines in a QML page, comes forward when
 * one rings and picks up calls. The constructor stacks the models, hands them to the page and
 * connects the account, the ring helper and the settings. Whether the window is shown is decided
 * by a stored setting; hiding writes that setting first and then applies it, and a normal close
 * request is turned into hiding. Ringing arrives in onAlertWindow, menu choices in
 * onBlfBindingNotified, and line events in onLineEvent, whose details follow later in
 * onCallDetailsReady.
 */
#include "ui/mainwindow/blf/BlfWindow.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/CoreItem.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/presence/CoreBlfListModel.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/services/CoreDialService.h"
#include "commscore/session/calls/Call.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/CoreSettingValue.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/context/ContextMenuHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/BlfHideConfirmDialog.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/mainwindow/blf/BlfWindowHelper.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/selection/BlfDragDropHandler.h"
#include "ui/mainwindow/selection/BlfSelectionHandler.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QScreen>

#include <algorithm>

namespace {

// Marks the window for the client's window lists and tests.
constexpr const char *blfWindowMarker = "isBlfWindow";

// Opens the account's settings on each call and keeps nothing, so that callers such as
// onAlertWindow see a setting that changed since the last ring.
bool readBlfSetting(const CoreAccount *context, int key, bool defaultValue)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, context);
    return scope.read(scope.makeKey(key), defaultValue).toBool();
}

} // namespace

// The order matters: the models and handlers must exist before they are published to the page, and
// the page must be loaded before the window can take its size from it. uiController, windowManager
// and menuHandler may be null; what depends on them is then left unconnected.
BlfWindow::BlfWindow(QAbstractItemModel *sourceContacts, CoreAccount *coreContext, ContextMenuHandler *menuHandler,
                     UiController *uiController, CommunicationsWindowManager *windowManager, bool alwaysOnTop,
                     bool dragDropAllowed, QWindow *parent)
    : QmlWindow(alwaysOnTop, true, true, parent)
    , m_coreContext(coreContext)
    , m_menuHandler(menuHandler)
{
    if (uiController)
        m_actionsProvider = uiController->createActionsProvider(this, true, QVariant());
    CoreConfiguration *configuration = coreContext ? coreContext->configuration() : nullptr;
    // Read once, so a later change of the configuration does not reach a window that is already
    // open. Without a configuration the menu's pick-up stays off.
    m_allowPickup = configuration && configuration->boolValue(PickupConfiguration);

    retranslate();
    setProperty(blfWindowMarker, true);

    if (CoreBusyLampSource *lines = coreContext ? coreContext->busyLampSource() : nullptr) {
        CHECKED_CONNECT(lines, &CoreBusyLampSource::listNotification, this, &BlfWindow::blfListNotification);
        CHECKED_CONNECT(lines, &CoreBusyLampSource::lineEvent, this, &BlfWindow::onLineEvent);
    } else {
        LOG(4) << "The account has no busy-lamp source: the window hears of no line events";
    }

    m_blfListModel = new CoreBlfListModel(coreContext, configuration ? configuration->intValue(ListOptionConfiguration) : 0,
                                          this);
    m_blfListModel->setSourceModel(sourceContacts);
    m_blfListModel->sort(0, Qt::AscendingOrder);
    // The selection works on the wrapper's indexes, not on those of the list model below, since a
    // QItemSelectionModel accepts only indexes of its own model. Wrapper and selection need each
    // other, which is why the wrapper gets its selection only after both are made.
    m_selectionModel = new CoreWrapperModel(m_blfListModel, this);
    auto *itemSelection = new QItemSelectionModel(m_selectionModel, this);
    m_selectionHandler = new BlfSelectionHandler(m_selectionModel, itemSelection, this);
    m_selectionModel->setSelectionModel(itemSelection);

    m_dragDropHandler = new BlfDragDropHandler(coreContext, dragDropAllowed,
                                               uiController ? uiController->commsSessionUiHelper() : nullptr, this);

    m_ringAlert = new BlfWindowHelper(coreContext, sourceContacts, this);
    m_ringAlert->refresh();

    CommsSessionController *sessions = windowManager ? windowManager->sessionController() : nullptr;
    if (sessions) {
        CHECKED_CONNECT(sessions, &CommsSessionController::ringingStarted, m_ringAlert,
                        &BlfWindowHelper::start);
        CHECKED_CONNECT(sessions, &CommsSessionController::ringingStopped, m_ringAlert,
                        &BlfWindowHelper::stop);
    } else {
        LOG(4) << "No session controller: communications do not silence the busy-lamp ring";
    }
    CHECKED_CONNECT(m_ringAlert, &BlfWindowHelper::ringingChanged, this, &BlfWindow::onAlertWindow);
    // Together these three signals cover rows that come, rows that go and a model that is rebuilt
    // as a whole.
    if (sourceContacts) {
        CHECKED_CONNECT(sourceContacts, &QAbstractItemModel::rowsInserted, this, &BlfWindow::notifyItemCountChanged);
        CHECKED_CONNECT(sourceContacts, &QAbstractItemModel::rowsRemoved, this, &BlfWindow::notifyItemCountChanged);
        CHECKED_CONNECT(sourceContacts, &QAbstractItemModel::modelReset, this, &BlfWindow::notifyItemCountChanged);
    }
    CHECKED_CONNECT(this, &BlfWindow::shownSettingApplied, m_ringAlert, &BlfWindowHelper::applySoundSetting);
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (application) {
        CHECKED_CONNECT(application, &QGuiApplication::screenAdded, this, &BlfWindow::keepOnScreen);
        CHECKED_CONNECT(application, &QGuiApplication::screenRemoved, this, &BlfWindow::keepOnScreen);
    }
    if (menuHandler)
        CHECKED_CONNECT(menuHandler, &ContextMenuHandler::blfBindingNotified, this, &BlfWindow::onBlfBindingNotified);

    // Published before loadPage, so that the page's bindings find the names when they are first
    // evaluated.
    setContextProperty(QStringLiteral("blfSelectionModel"), m_selectionModel);
    setContextProperty(QStringLiteral("blfSelectionHandler"), m_selectionHandler);
    setContextProperty(QStringLiteral("blfContactsDragDropHandler"), m_dragDropHandler);
    // The window is sized only after a successful load, because resizeWindow takes the height from
    // the page's root item.
    if (!loadPage(pageUrl()) || !rootObject())
        LOG(4) << "The busy-lamp-field page did not load";
    else
        resizeWindow();

    const bool shown = readBlfSetting(coreContext, ShownSetting, true);
    const bool onTop = readBlfSetting(coreContext, AlwaysOnTopSetting, false);
    // The stored value only seeds the object; setShown runs when valueChanged reports. The object
    // is a child of the window and the window is the connection's context, so the pointer captured
    // by the lambda stays valid for as long as the lambda can be called. The on-top setting below
    // works the same way.
    auto *shownValue = new CoreSettingValue(UserSettingKey(ShownSetting), shown,
                                            coreContext, this);
    CHECKED_CONNECT(shownValue, &CoreSettingValue::valueChanged, this,
                    [this, shownValue] { setShown(shownValue->value().toBool()); });
    auto *onTopValue = new CoreSettingValue(UserSettingKey(AlwaysOnTopSetting),
                                            onTop, coreContext, this);
    CHECKED_CONNECT(onTopValue, &CoreSettingValue::valueChanged, this,
                    [this, onTopValue] { setAlwaysOnTop(onTopValue->value().toBool()); });
    // The ring follows its settings while a line rings.
    for (const int ringSetting : {int(BlfWindowHelper::SoundEnabledSetting), int(BlfWindowHelper::ShownSetting),
                                  int(BlfWindowHelper::AlertWhenHiddenSetting)}) {
        auto *ringValue = new CoreSettingValue(UserSettingKey(ringSetting), true,
                                               coreContext, this);
        CHECKED_CONNECT(ringValue, &CoreSettingValue::valueChanged, m_ringAlert,
                        &BlfWindowHelper::applySoundSetting);
    }

    // Direct: the window must be gone before the account is.
    if (coreContext)
        CHECKED_CONNECT(coreContext, &CoreAccount::closing, this, &QWindow::close, Qt::DirectConnection);
}

BlfWindow::~BlfWindow()
{
    m_coreContext.clear();
    m_menuHandler.clear();
}

QString BlfWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/MainWindow/Blf/BlfContainer.qml");
}

void BlfWindow::retranslate()
{
    setTitle(tr("Busy Lamp Field"));
}

// tr() translates at the moment of the call, so the title has to be set again after a change of
// language. The base class still gets the event.
bool BlfWindow::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QmlWindow::event(event);
}

// Null until canClose has had to explain the hiding for the first time.
BlfHideConfirmDialog *BlfWindow::hideConfirmDialog() const
{
    return m_hideConfirmDialog.data();
}

QObject *BlfWindow::menuHandlerObject() const
{
    return m_menuHandler.data();
}

QAbstractItemModel *BlfWindow::selectionModel() const
{
    return m_selectionModel;
}

bool BlfWindow::bringToFrontWhenLineRings() const
{
    return readBlfSetting(m_coreContext.data(), BringToFrontSetting, true);
}

// Joins one text for each alerted line, such as "Desk 1 is ringing, Desk 2 is ringing". It is
// empty when no line rings or when the configuration turns these texts off. onAlertWindow emits
// the change signal that makes the page read it again.
QString BlfWindow::ringingAccessibleText() const
{
    CoreBusyLampSource *lines = m_coreContext ? m_coreContext->busyLampSource() : nullptr;
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    if (!lines || !configuration || !configuration->boolValue(AlertedTextsConfiguration))
        return QString();
    QStringList texts;
    const QList<CoreBusyLampSource::AlertedEntry> entries = lines->alertedEntries();
    for (const CoreBusyLampSource::AlertedEntry &entry : entries) {
        const Contact *contact = lines->line(entry.contactKey);
        texts.append(tr("%1 is ringing").arg(contact ? contact->displayName() : QString()));
    }
    return texts.join(QStringLiteral(", "));
}

QString BlfWindow::getBlfAlertedContactTooltip(const QString &contactId) const
{
    CoreBusyLampSource *lines = m_coreContext ? m_coreContext->busyLampSource() : nullptr;
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    // The same configuration switch governs this tooltip and the accessible text, so both appear
    // or stay away together.
    if (!lines || !configuration || !configuration->boolValue(AlertedTextsConfiguration))
        return QString();
    return lines->alertedContactText(contactId);
}

// The width is fixed and the height comes from the page's minimumHeight property; without a page,
// or without that property, the height is 0.
QSize BlfWindow::minimumSize() const
{
    const QQuickItem *root = rootObject();
    return QSize(WindowWidth, root ? root->property("minimumHeight").toInt() : 0);
}

// Equal to the minimum, which keeps the user from resizing the window. Both limits take effect
// only in resizeWindow, so it has to run again when the page's height changes.
QSize BlfWindow::maximumSize() const
{
    return minimumSize();
}

QRect BlfWindow::availableArea() const
{
    return activeScreenGeometry();
}

void BlfWindow::setShown(bool shown)
{
    if (shown) {
        QWindow::show();
        return;
    }
    // Hiding does not reset the window state, so a window hidden while minimized would still be
    // minimized at the next show().
    if (windowState() == Qt::WindowMinimized)
        setWindowState(Qt::WindowNoState);
    hide();
}

void BlfWindow::hideWindow()
{
    // The setting is written first because applyShownSetting reads it back to decide whether the
    // window shows.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    if (!scope.write(scope.makeKey(ShownSetting), false))
        LOG(3) << "Could not store that the busy-lamp field is hidden";
    applyShownSetting();
}

void BlfWindow::applyShownSetting()
{
    // Emitted before the window changes, so the ring helper applies its sound settings first; by
    // then the stored choice is already the new one when the call comes from hideWindow.
    emit shownSettingApplied();
    setShown(readBlfSetting(m_coreContext.data(), ShownSetting, true));
}

// Returns true only when the window may really close. In the other cases it returns false and the
// window hides instead, either at once or after the user confirms the explanation.
bool BlfWindow::canClose()
{
    LOG(0) << "Close of the busy-lamp field requested";
    // The constructor ties the account's closing signal to close(), and that close has to get
    // through here: a window that only hid would still be there after the account.
    if (!m_coreContext || m_coreContext->isClosing())
        return true;
    LOG(1) << "The busy-lamp field hides instead of closing";
    if (!readBlfSetting(m_coreContext.data(), ExplainHideSetting, true)) {
        hideWindow();
        return false;
    }
    // A dialog from an earlier request is shown again, so repeated close requests do not stack up
    // dialogs.
    if (m_hideConfirmDialog) {
        m_hideConfirmDialog->showDeferred();
        return false;
    }
    m_hideConfirmDialog =
        new BlfHideConfirmDialog(m_coreContext.data(), readBlfSetting(m_coreContext.data(), AlwaysOnTopSetting, false));
    // The hiding happens only on confirmation; until then the window stays as it is, since this
    // request has already been answered with false.
    CHECKED_CONNECT(m_hideConfirmDialog.data(), &BlfHideConfirmDialog::confirmed, this, &BlfWindow::hideWindow);
    m_hideConfirmDialog->show();
    return false;
}

// Brings the window forward when a line starts to ring and puts it away again when the ringing
// ends. A window that is already active is left alone, as the user is working in it.
void BlfWindow::onAlertWindow(bool ringing)
{
    emit ringingAccessibleTextChanged();
    if (!ringing) {
        // Undoes a showing that was only for the ring: a window the user keeps hidden goes away
        // again, while one that is normally shown stays.
        if (!readBlfSetting(m_coreContext.data(), ShownSetting, true))
            hide();
        return;
    }
    if (!readBlfSetting(m_coreContext.data(), AlertWhenHiddenSetting, true) || isActive())
        return;
    if (readBlfSetting(m_coreContext.data(), ForceForegroundSetting, true)) {
        showAndActivate(true);
        return;
    }
    // Being on top for a moment lifts the window above the others without the activation used in
    // the branch above. The flag is taken back only if it was off before, so the user's own on-top
    // choice survives the ring.
    const bool wasOnTop = isAlwaysOnTop();
    if (!wasOnTop)
        setAlwaysOnTop(true);
    const Qt::WindowState state = windowState();
    // A maximized or full-screen window keeps its state, as showNormal() would shrink it. A hidden
    // window in the normal state is made visible here.
    if (state == Qt::WindowNoState || state == Qt::WindowMinimized)
        showNormal();
    raise();
    if (!wasOnTop)
        setAlwaysOnTop(false);
}

void BlfWindow::onBlfBindingNotified(int value, QObject *contact)
{
    if (!m_allowPickup) {
        LOG(1) << "Pick-ups are not allowed: the menu's pick-up does nothing";
        return;
    }
    // Only the two pick-up kinds are acted on; other values from the menu pass without effect.
    const int kind = value;
    if (kind == CoreAction::BlfPickup)
        pickupBlfCall(contact, true);
    else if (kind == CoreAction::BlfBargeIn)
        pickupBlfCall(contact, false);
}

void BlfWindow::pickupBlfCall(QObject *contact)
{
    pickupBlfCall(contact, true);
}

// Makes a new call to the contact's pickup target, fills it in and starts it through the actions
// provider. An object that is not a Contact, or an account that is gone, ends it silently before a
// call is created.
void BlfWindow::pickupBlfCall(QObject *contactObject, bool withVideo)
{
    auto *contact = qobject_cast<Contact *>(contactObject);
    if (!contact || !m_coreContext)
        return;
    QString target = contact->value(Contact::PickupTargetValue).toString();
    const QString pickupText = m_coreContext->pickupText();
    // With a pickup text from the account, the target is built from that text and the contact's
    // value; without one, the contact's value is used unchanged.
    if (!pickupText.isEmpty())
        target = CoreBusyLampSource::combinePickupTarget(pickupText, target);
    CoreCallControl *calls = m_coreContext->callControl();
    Call *call = calls ? calls->createCall(target, 1, 0) : nullptr;
    if (!call) {
        LOG(3) << "No call for the busy-lamp pickup";
        return;
    }
    call->setPickupLine(target);
    call->setRemoteParty(target);
    if (!m_actionsProvider)
        return;
    // Bound before the questions and the trigger below, so that they concern this call and not one
    // bound by an earlier pickup.
    m_actionsProvider->bindItem(call);
    int kind = CoreAction::VideoCall;
    if (withVideo && m_actionsProvider->hasAction(CoreAction::Call))
        kind = CoreAction::Call;
    if (kind != CoreAction::VideoCall && !m_actionsProvider->isActionEnabled(kind))
        kind = CoreAction::VideoCall;
    // Asked last because the fallback kind has not been looked up in the provider until now.
    if (!m_actionsProvider->hasAction(kind)) {
        LOG(3) << "The busy-lamp pickup has no action of kind" << kind;
        return;
    }
    LOG(1) << "Busy-lamp pickup with action kind" << kind;
    m_actionsProvider->triggerAction(kind);
}

// Only asks for the details of the event; the result arrives through ready in onCallDetailsReady.
// The connection is made after the details object is created, so ready must not be emitted before
// createCallDetails returns.
void BlfWindow::onLineEvent(CoreItem *item)
{
    CoreDialService *dial = m_coreContext ? m_coreContext->dialService() : nullptr;
    if (!dial) {
        LOG(4) << "No dial service for the busy-lamp line event";
        return;
    }
    CoreCallDetails *details = dial->createCallDetails(item, QString(), nullptr);
    if (!details)
        return;
    CHECKED_CONNECT(details, &CoreCallDetails::ready, this, &BlfWindow::onCallDetailsReady);
    LOG(2) << "Busy-lamp line event for" << (item ? item->logText() : QString());
}

// Finds its details object through sender(), so it works only as a slot of the ready signal;
// called directly it finds no target and stops.
void BlfWindow::onCallDetailsReady()
{
    auto *details = qobject_cast<CoreCallDetails *>(sender());
    CoreCallDetailsTarget *target = details ? details->detailsTarget() : nullptr;
    if (!target) {
        LOG(4) << "Busy-lamp call details without a target";
        return;
    }
    LOG(2) << "Busy-lamp call details arrived";
    const QVariantMap values = details->values();
    // The map is keyed by the decimal text of the constants: a constant of 5 would be looked up as
    // "5". A missing entry hands on an invalid QVariant instead of stopping.
    target->setFirstField(values.value(QString::number(CoreCallDetails::CallerNameKey)));
    target->setSecondField(values.value(QString::number(CoreCallDetails::CallerNumberKey)));
    LOG(2) << "Busy-lamp call details handed on";
}

// Calls the page's itemCountChanged function by name and without arguments. Renaming it in the QML
// still compiles and shows up only as this log line when the count changes.
void BlfWindow::notifyItemCountChanged()
{
    QQuickItem *root = rootObject();
    if (!root || !QMetaObject::invokeMethod(root, "itemCountChanged"))
        LOG(4) << "The busy-lamp page did not take the new line count";
}

// Applies the page's size as both limits and as the actual size, then lifts a window that reaches
// below the screen. With an area from 0 to 1040 and a height of 400, a window at y 800 would end
// at 1200 and moves to 640.
void BlfWindow::resizeWindow()
{
    const QSize size = minimumSize();
    QWindow::setMinimumSize(size);
    QWindow::setMaximumSize(maximumSize());
    resize(size);
    const QRect area = screen() ? screen()->availableGeometry() : availableArea();
    int y = position().y();
    if (area.isValid() && y + height() > area.y() + area.height())
        y = area.y() + area.height() - height();
    setPosition(position().x(), y);
}

// Shifts x so that the width fits into the area; an invalid area changes nothing. In an area from
// 0 to 1920, a window 300 wide at 1800 moves to 1620. One 2000 wide would get -80 and is set to 0,
// so the left edge wins when both cannot fit. The edge is x plus width because QRect::right() is
// one less.
int BlfWindow::keptInsideX(int x, int width, const QRect &area)
{
    if (!area.isValid())
        return x;
    if (x + width > area.x() + area.width())
        x = area.x() + area.width() - width;
    return std::max(x, area.x());
}

// Runs whenever a screen is added or removed. A window that lies fully inside its area keeps its
// position.
void BlfWindow::keepOnScreen()
{
    // The screen the window is on, wherever it lies; a window that is on
    // no screen any more comes back onto the active one.
    const QScreen *own = QGuiApplication::screenAt(geometry().center());
    const QRect area = own ? own->availableGeometry() : availableArea();
    const int x = keptInsideX(position().x(), width(), area);
    const QRect screenArea = screen() ? screen()->availableGeometry() : area;
    int y = position().y();
    if (screenArea.isValid() && y + height() > screenArea.y() + screenArea.height())
        y = screenArea.y() + screenArea.height() - height();
    setPosition(x, y);
}

// Puts the window to the right of the anchor, or to its left if the right side has no room, and
// returns whether the two still overlap. With an area 1920 wide and a window 200 wide, an anchor
// at 1500 that is 300 wide gives 1800, which is too far right, so x becomes 1300. An anchor at 100
// that is 1800 wide leaves room on neither side: x goes from -100 to 0 and the result is true.
bool BlfWindow::placeBeside(const QRect &anchor)
{
    const QRect area = availableArea();
    int x = anchor.x() + anchor.width();
    if (area.isValid() && x + width() > area.x() + area.width())
        x = anchor.x() - width();
    if (area.isValid() && x < area.x())
        x = area.x();
    setPosition(x, anchor.y());
    return QRect(QPoint(x, anchor.y()), size()).intersects(anchor);
}

void BlfWindow::forwardToListModel(int change)
{
    if (m_blfListModel)
        m_blfListModel->forwardChange(change);
}
