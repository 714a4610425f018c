/*
 * Builds an account's call-settings menu and keeps it in step with the provider's call services.
 * The constructor makes the entries the configuration asks for, most of them hidden and all
 * without text; connectServices, run when the service manager is ready, ties them to their
 * services, fills the submenus and votes on which entries show. From then on a click goes out to a
 * service, and the service's signals come back to set ticks, votes and texts, so that the menu
 * shows what the provider holds. retranslate gives the entries their texts and finds some children
 * by position: a toggle stands first in its submenu and the settings link last. Connections to the
 * services are collected in m_serviceConnections, so that a second ready signal can replace them.
 */
#include "menus/handler/MenuNodeController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/RemoteLocation.h"
#include "commscore/services/callservices/RemoteLocationModel.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/callservices/SimultaneousRingEntry.h"
#include "commscore/services/callservices/SimultaneousRingService.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/actions/TwoChoiceMenu.h"
#include "menus/handler/ElideMenuText.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSectionType.h"

namespace {

constexpr int DoNotDisturbShortcut = 31;
// The property of a call-forwarding entry that names its service kind.
constexpr char ForwardingKindProperty[] = "forwardingKind";
// Menu entries show no more of a provider's text than this.
constexpr int EntryTextLimit = 80;

// Remote office holds its number in a field of its own; other kinds are read through
// forwardNumber. A null service gives an empty text, so callers may pass the result of a failed
// lookup straight in.
QString serviceNumber(const CallService *service)
{
    if (!service)
        return QString();
    return service->kind() == CallService::RemoteOffice ? service->remoteOfficeNumber() : service->forwardNumber();
}

// Blanks do not count as a number: a stored "  " is trimmed to nothing and gives false, the same
// answer as a null service.
bool hasNumber(const CallService *service)
{
    return !serviceNumber(service).trimmed().isEmpty();
}

// One plain line of a text from the provider, short enough for a menu.
QString menuLine(const QString &text)
{
    // simplified also turns line breaks and runs of blanks inside the text into one blank, so
    // "Main\n  desk" becomes "Main desk". It comes before the shortening so that the limit is
    // spent on characters that show.
    QString line = text.simplified();
    return elideMenuText(line, EntryTextLimit, 0);
}

} // namespace

// The part both ways of making a controller share: a menu model and the audio helper, but neither
// an account nor a state binder. Whatever may run on such a controller has to cope with
// m_coreContext being null.
MenuNodeController::MenuNodeController(Bare, QObject *mediaAudioHelper, QObject *parent)
    : QObject(parent)
    , m_menuModel(new MenuModel(this, -1))
    , m_mediaAudioHelper(mediaAudioHelper)
{
}

// The order of the first steps matters: createEntry uses m_stateBinder without testing it, and
// configuration and callServices read m_coreContext, so both are set before anything else. Without
// an account, a configuration or a service manager no entries are made at all, the audio-device
// menu included.
MenuNodeController::MenuNodeController(CoreAccount *context, QObject *mediaAudioHelper, QObject *parent)
    : MenuNodeController(Bare(), mediaAudioHelper, parent)
{
    m_stateBinder = new ActionStateBinder(this, true);
    m_coreContext = context;

    CoreConfiguration *values = configuration();
    // These three connections are made once and do not pass through keep, so
    // dropServiceConnections leaves them alone and connectServices need not make them again.
    if (context && values && context->voiceMailService() && values->boolValue(VoiceMessaging)) {
        VoiceMailService *voiceMail = context->voiceMailService();
        CHECKED_CONNECT(voiceMail, &VoiceMailService::enabledChanged, this,
                        &MenuNodeController::voiceMessagingActiveChanged);
        CHECKED_CONNECT(voiceMail, &VoiceMailService::ringsChanged, this,
                        &MenuNodeController::noAnswerNumberOfRingsAreInvalidChanged);
        CHECKED_CONNECT(voiceMail, &VoiceMailService::enabledChanged, this,
                        &MenuNodeController::callSettingsTooltipChanged);
    }

    CallServiceManager *manager = callServices();
    if (values && manager) {
        m_settingsLinksEnabled = values->boolValue(SettingsLinks);
        const bool locations = values->boolValue(RemoteLocations);
        const bool remoteOffice = values->boolValue(RemoteOffice);
        const bool simultaneousRing = values->boolValue(SimultaneousRing);
        const bool forwarding = values->boolValue(CallForwarding);
        const bool doNotDisturb = values->boolValue(DoNotDisturb);
        const bool outgoing = values->boolValue(OutgoingService);
        // Entries are appended as they are made, so the order of the blocks from here on is the
        // order of the menu. getCallSettingsTooltip lists its lines in the same order.
        appendAudioDeviceMenu();

        if (doNotDisturb) {
            m_dndItem = createEntry(true, true);
            m_dndItem->setKeySequence(KeyboardShortcuts::keySequenceFor(DoNotDisturbShortcut));
        }
        if (forwarding) {
            // The menu's order, not the kinds' order.
            const std::pair<int, int> offered[] = {{ForwardAlways, CallService::ForwardAlways},
                                                   {ForwardBusy, CallService::ForwardBusy},
                                                   {ForwardNoAnswer, CallService::ForwardNoAnswer},
                                                   {ForwardNotReachable, CallService::ForwardNotReachable}};
            // Each pair joins a configuration flag to the service kind it allows. With only the
            // busy and not-reachable flags set, m_forwardingKinds becomes ForwardBusy,
            // ForwardNotReachable, and fillCallForwarding lists them in that order. With none of
            // the four set the forwarding entry is not made, although CallForwarding itself is on.
            for (const auto &[id, kind] : offered) {
                if (values->boolValue(id))
                    m_forwardingKinds.append(kind);
            }
            if (!m_forwardingKinds.isEmpty())
                m_callForwardingItem = createEntry(true, true);
        }
        if (remoteOffice)
            m_remoteOfficeItem = createEntry(true, true);
        if (locations)
            m_locationsItem = createEntry(true, true);
        if (simultaneousRing)
            m_simultaneousRingItem = createEntry(true, true);
        if (outgoing)
            m_outgoingServiceItem = createEntry(true, true);

        // The links are made without createEntry because the separator has to go in before them,
        // and createEntry inserts at once. They get no hiding vote here; connectServices votes on
        // them once it knows which services exist.
        if (m_settingsLinksEnabled) {
            m_incomingSettingsItem = m_menuModel->createItem(QString());
            m_stateBinder->followBinder(m_incomingSettingsItem->stateBinder());
            // The links name a page and a section but pass -1 where the submenus' own settings
            // entries pass the id of a single item.
            CHECKED_CONNECT(m_incomingSettingsItem.data(), &MenuBarItem::triggered, this, [this] {
                emit openSettingsRequested(int(SettingsPageType::IncomingCalls), int(SettingsSectionType::IncomingCalls),
                                           -1);
            });
            m_outgoingSettingsItem = m_menuModel->createItem(QString());
            m_stateBinder->followBinder(m_outgoingSettingsItem->stateBinder());
            CHECKED_CONNECT(m_outgoingSettingsItem.data(), &MenuBarItem::triggered, this, [this] {
                emit openSettingsRequested(int(SettingsPageType::OutgoingCalls), int(SettingsSectionType::OutgoingCalls),
                                           -1);
            });
            m_menuModel->insertSeparator(-1);
            m_menuModel->insertItem(m_incomingSettingsItem, -1);
            m_menuModel->insertItem(m_outgoingSettingsItem, -1);
        }

        // The CallSettingsMenu flag is required, and beside it one feature is enough. Forwarding
        // counts by its entry and not by its flag: with the flag on but no kind offered there is
        // no entry, and forwarding adds nothing here.
        m_hasCallSettings = values->boolValue(CallSettingsMenu)
                            && (m_settingsLinksEnabled || locations || remoteOffice || simultaneousRing
                                || m_callForwardingItem || doNotDisturb || outgoing);

        CHECKED_CONNECT(manager, &CallServiceManager::ready, this, &MenuNodeController::connectServices);
        CHECKED_CONNECT(manager, &CallServiceManager::callSettingsLockedChanged, this,
                        &MenuNodeController::setDisabledByCore);
        // The first value goes straight into the field, without a signal, so the vote is cast by
        // hand on the next line. Later changes pass through setDisabledByCore, whose signal
        // carries the vote with this controller as sender, the same object the first vote names.
        m_disabledByCore = manager->isCallSettingsLocked();
        m_stateBinder->setFirstKindVote(!m_disabledByCore, this);
        CHECKED_CONNECT(this, &MenuNodeController::disabledByCoreChanged, m_stateBinder,
                        &ActionStateBinder::voteAgainstFromSender);
        // A manager that became ready before this controller existed has already sent its signal,
        // so waiting for ready alone could leave the entries unconnected and hidden.
        if (manager->isReady())
            connectServices();
    }
    // Needed even where connectServices has not run: the entries were created with empty texts and
    // would stay so until the manager is ready.
    retranslate();
}

MenuNodeController::~MenuNodeController() = default;

// Makes a controller with no account, whose menu holds at most the audio-device choice; the
// account's queries answer false on it. The result belongs to the given parent, and with a null
// parent the caller has to delete it.
MenuNodeController *MenuNodeController::MenuNodeControllerForSession(QObject *mediaAudioHelper, QObject *parent)
{
    auto *controller = new MenuNodeController(Bare(), mediaAudioHelper, parent);
    controller->m_settingsLinksEnabled = true;
    controller->appendAudioDeviceMenu();
    return controller;
}

// Does nothing without a helper, which may also have been deleted since the constructor, or when
// the menu is already there, so a second call adds neither a second entry nor a second separator.
void MenuNodeController::appendAudioDeviceMenu()
{
    if (!m_mediaAudioHelper || m_audioDeviceMenu)
        return;
    m_audioDeviceMenu = new TwoChoiceMenu(0, m_mediaAudioHelper.data(), this);
    m_menuModel->insertItem(m_audioDeviceMenu->menuItem(), -1);
    m_menuModel->insertSeparator(-1);
}

CoreConfiguration *MenuNodeController::configuration() const
{
    return m_coreContext ? m_coreContext->configuration() : nullptr;
}

// A missing account or configuration reads as a flag that is off. A true answer therefore also
// proves that m_coreContext is set, which connectServices relies on.
bool MenuNodeController::configurationFlag(int id) const
{
    CoreConfiguration *values = configuration();
    return values && values->boolValue(id);
}

CallServiceManager *MenuNodeController::callServices() const
{
    return m_coreContext ? m_coreContext->callServiceManager() : nullptr;
}

// Null means either that there is no manager or that the manager has no service of this kind;
// callers cannot tell the two apart and have to test the result.
CallService *MenuNodeController::service(int kind) const
{
    CallServiceManager *manager = callServices();
    return manager ? manager->service(kind) : nullptr;
}

// Needs m_stateBinder, so it may run only after the account constructor has made it. The text
// stays empty until retranslate. The hiding vote is cast in the name of this controller, and the
// later votes that show the entry have to name the same voter to take its place.
MenuBarItem *MenuNodeController::createEntry(bool checkable, bool hidden)
{
    MenuBarItem *item = m_menuModel->createItem(QString());
    item->setCheckable(checkable);
    m_stateBinder->followBinder(item->stateBinder());
    if (hidden)
        item->stateBinder()->setSecondKindVote(false, this);
    m_menuModel->insertItem(item, -1);
    return item;
}

// Adds an entry to a submenu, with no text and no hiding vote. Unlike createEntry it copes with a
// controller that has no state binder.
MenuBarItem *MenuNodeController::appendChild(MenuModel *model, bool checkable)
{
    MenuBarItem *item = model->createItem(QString());
    item->setCheckable(checkable);
    if (m_stateBinder)
        m_stateBinder->followBinder(item->stateBinder());
    model->insertItem(item, -1);
    return item;
}

// Has to be the last step of filling a submenu: retranslate finds the settings entry as the last
// child, so anything appended after it would get the settings text instead.
void MenuNodeController::appendSettingsEntry(MenuModel *model, void (MenuNodeController::*slot)())
{
    model->insertSeparator(-1);
    MenuBarItem *settings = appendChild(model, false);
    CHECKED_CONNECT(settings, &MenuBarItem::triggered, this, slot);
}

// Votes once, on the submenu as it is now, and does not follow later changes. It therefore runs
// after the filling, and again after every refill.
void MenuNodeController::showWhenFilled(MenuBarItem *item)
{
    MenuModel *children = item->menuModel();
    item->stateBinder()->setSecondKindVote(children && !children->summaryTest(false), this);
}

// Connections made in connectServices and the two fill methods go through here, so that
// dropServiceConnections can end them. A failed connect gives a connection that tests false; it is
// logged and not stored.
void MenuNodeController::keep(const QMetaObject::Connection &connection)
{
    if (!connection)
        LOG(4) << "A call-settings entry could not be connected to its service";
    else
        m_serviceConnections.append(connection);
}

// Some stored connections may have ended already because their sender or receiver was deleted;
// disconnect then just returns false. Clearing the list keeps it from growing with each ready
// signal.
void MenuNodeController::dropServiceConnections()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_serviceConnections))
        disconnect(connection);
    m_serviceConnections.clear();
}

bool MenuNodeController::remoteOfficeActive() const
{
    if (!m_coreContext) {
        LOG(4) << "The call-settings menu has no account to read remote office from";
        return false;
    }
    CallService *remoteOffice = service(CallService::RemoteOffice);
    return remoteOffice && remoteOffice->isActive();
}

// The two ways of having nothing differ: without an account the answer is false, but with an
// account whose provider has no remote office it is true, because the missing service yields an
// empty number.
bool MenuNodeController::remoteOfficeNumberEmpty() const
{
    if (!m_coreContext) {
        LOG(4) << "The call-settings menu has no account to read remote office from";
        return false;
    }
    return !hasNumber(service(CallService::RemoteOffice));
}

// Being switched on is not enough: always-forwarding without a number to forward to counts as off.
// The answer thus depends on two values, which is why fillCallForwarding announces a change for
// both.
bool MenuNodeController::callForwardAlwaysActive() const
{
    if (!m_coreContext) {
        LOG(4) << "The call-settings menu has no account to read call forwarding from";
        return false;
    }
    CallService *always = service(CallService::ForwardAlways);
    return always && always->isActive() && hasNumber(always);
}

bool MenuNodeController::doNotDisturbActive() const
{
    if (!m_coreContext) {
        LOG(4) << "The call-settings menu has no account to read do not disturb from";
        return false;
    }
    CallService *dnd = service(CallService::DoNotDisturb);
    return dnd && dnd->isActive();
}

bool MenuNodeController::outgoingCallServiceActive() const
{
    if (!m_coreContext) {
        LOG(4) << "The call-settings menu has no account to read the outgoing-call service from";
        return false;
    }
    CallService *outgoing = service(CallService::HideNumber);
    return outgoing && outgoing->isActive();
}

bool MenuNodeController::voiceMessagingActive() const
{
    if (!m_coreContext) {
        LOG(4) << "The call-settings menu has no account to read voice mail from";
        return false;
    }
    VoiceMailService *voiceMail = m_coreContext->voiceMailService();
    return voiceMail && voiceMail->isEnabled();
}

// One bad count is enough, and a missing service is not a bad count. Forwarding after 3 rings with
// voice mail at 0 gives true through the second test; forwarding at 0 gives true whatever voice
// mail holds.
bool MenuNodeController::noAnswerNumberOfRingsAreInvalid() const
{
    if (!m_coreContext)
        return false;
    CallService *noAnswer = service(CallService::ForwardNoAnswer);
    if (noAnswer && noAnswer->numberOfRings() < 1)
        return true;
    VoiceMailService *voiceMail = m_coreContext->voiceMailService();
    return voiceMail && voiceMail->rings() < 1;
}

QObject *MenuNodeController::menuModel() const
{
    return m_menuModel;
}

// Hands over the entries themselves and not copies, so a later change of text, tick or vote made
// here applies to the entry in the target menu as well.
void MenuNodeController::appendItemsTo(MenuModel *target) const
{
    if (!target) {
        LOG(4) << "No menu to append the call-settings entries to";
        return;
    }
    const QList<MenuBarItem *> items = m_menuModel->itemList();
    for (MenuBarItem *item : items)
        target->insertItem(item, -1);
}

// Runs for each ready signal, or straight from the constructor. It makes no top-level entries: a
// block works only when the constructor made its entry and the configuration flag is still set
// now. New children get their texts from the retranslate at the end.
void MenuNodeController::connectServices()
{
    // A second ready signal brings the services anew: what the first one
    // connected goes, so that one click never reaches a service twice.
    dropServiceConnections();
    // A service the provider no longer offers takes its entry away.
    for (MenuBarItem *entry : {m_dndItem.data(), m_outgoingServiceItem.data()}) {
        // Just these two need hiding up front, since they have no submenu. The entries with one
        // are voted on by showWhenFilled whenever they are refilled.
        if (entry)
            entry->stateBinder()->setSecondKindVote(false, this);
    }

    if (m_dndItem && configurationFlag(DoNotDisturb)) {
        if (CallService *dnd = service(CallService::DoNotDisturb)) {
            keep(connect(dnd, &CallService::activeChanged, this, &MenuNodeController::doNotDisturbActiveChanged));
            keep(connect(dnd, &CallService::activeChanged, m_dndItem.data(), &MenuBarItem::setChecked));
            keep(connect(dnd, &CallService::activeChanged, this, &MenuNodeController::callSettingsTooltipChanged));
            // A refused request may leave the service's state as it was, with no activeChanged to
            // follow, while the click has already moved the tick. The end of the request therefore
            // also leads to onServiceChanged, which sets the tick from the service.
            keep(connect(dnd, &CallService::requestFinished, this, &MenuNodeController::onServiceChanged));
            keep(connect(m_dndItem.data(), &MenuBarItem::triggered, dnd, &CallService::setActive));
            m_dndItem->setChecked(dnd->isActive());
            m_dndItem->stateBinder()->setSecondKindVote(true, this);
        }
    }

    if (m_locationsItem && configurationFlag(RemoteLocations)) {
        // m_coreContext needs no test here or in the ring block below: configurationFlag has just
        // answered true, which it cannot do without an account.
        if (RemoteLocationService *locations = m_coreContext->remoteLocationService())
            keep(connect(locations, &RemoteLocationService::listChanged, this,
                         &MenuNodeController::scheduleLocationsRebuild));
        rebuildLocationsMenu();
    }

    // A missing entry skips only its own block.
    if (configurationFlag(RemoteOffice)) {
        // The entry is missing here when the flag was still off while the constructor ran, since
        // entries are made only there.
        if (!m_remoteOfficeItem)
            LOG(4) << "The call-settings menu has no remote-office entry to fill";
        else
            fillRemoteOffice();
    }

    if (m_simultaneousRingItem && configurationFlag(SimultaneousRing)) {
        if (SimultaneousRingService *ring = m_coreContext->simultaneousRingService()) {
            // Both a changed list and a switch on or off rebuild the whole submenu, because the
            // toggle's text and enabling and the parent's tick are all worked out there.
            keep(connect(ring, &SimultaneousRingService::updated, this,
                         &MenuNodeController::rebuildSimultaneousRingMenu));
            keep(connect(ring, &SimultaneousRingService::activeChanged, this,
                         &MenuNodeController::rebuildSimultaneousRingMenu));
        }
        rebuildSimultaneousRingMenu();
    }

    if (configurationFlag(CallForwarding)) {
        // Besides a flag that came on late, the entry is missing when forwarding is on but none of
        // its four kinds was offered to the constructor.
        if (!m_callForwardingItem)
            LOG(4) << "The call-settings menu has no call-forwarding entry to fill";
        else
            fillCallForwarding();
    }

    if (m_outgoingServiceItem && configurationFlag(OutgoingService)) {
        if (CallService *outgoing = service(CallService::HideNumber)) {
            keep(connect(outgoing, &CallService::activeChanged, this,
                         &MenuNodeController::outgoingCallServiceActiveChanged));
            keep(connect(outgoing, &CallService::activeChanged, m_outgoingServiceItem.data(),
                         &MenuBarItem::setChecked));
            keep(connect(outgoing, &CallService::activeChanged, this,
                         &MenuNodeController::callSettingsTooltipChanged));
            keep(connect(outgoing, &CallService::requestFinished, this, &MenuNodeController::onServiceChanged));
            keep(connect(m_outgoingServiceItem.data(), &MenuBarItem::triggered, outgoing, &CallService::setActive));
            m_outgoingServiceItem->setChecked(outgoing->isActive());
            m_outgoingServiceItem->stateBinder()->setSecondKindVote(true, this);
        }
    }

    if (m_settingsLinksEnabled) {
        bool incoming = false;
        // The numbers are service kinds as service takes them. One kind the provider offers is
        // enough to show the incoming link, and after the first hit the remaining kinds are no
        // longer looked up.
        for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
            incoming = incoming || service(kind);
        // Any one of the four is enough for the outgoing link: two configuration flags and two
        // services.
        const bool outgoing = configurationFlag(124) || configurationFlag(412) || service(CallService::HideNumber)
                              || service(CallService::AutomaticCallback);
        if (m_incomingSettingsItem)
            m_incomingSettingsItem->stateBinder()->setSecondKindVote(incoming, this);
        if (m_outgoingSettingsItem)
            m_outgoingSettingsItem->stateBinder()->setSecondKindVote(outgoing, this);
    }

    // Has to follow the fills: the remote-office and forwarding children were created without
    // texts, and their fill methods leave that to this call.
    retranslate();
    emit callSettingsTooltipChanged();
}

// Called from connectServices after the old connections were dropped, so the ones kept here are
// not doubled. The submenu becomes the toggle, a separator and the settings entry, and other
// methods count on the toggle being at index 0. Without the service it stays empty.
void MenuNodeController::fillRemoteOffice()
{
    MenuModel *children = m_remoteOfficeItem->ensureMenuModel(false);
    children->clear();
    if (CallService *remoteOffice = service(CallService::RemoteOffice)) {
        // The toggle is not checkable: its text says which way it will switch, and the parent
        // entry carries the tick.
        MenuBarItem *toggle = appendChild(children, false);
        // Qt calls slots in the order they were connected, so onServiceChanged updates the menu
        // before remoteOfficeActiveChanged tells others about the same change.
        keep(connect(remoteOffice, &CallService::activeChanged, this, &MenuNodeController::onServiceChanged));
        keep(connect(remoteOffice, &CallService::remoteOfficeNumberChanged, this,
                     &MenuNodeController::onServiceChanged));
        keep(connect(remoteOffice, &CallService::requestFinished, this, &MenuNodeController::onServiceChanged));
        keep(connect(remoteOffice, &CallService::activeChanged, this,
                     &MenuNodeController::remoteOfficeActiveChanged));
        keep(connect(remoteOffice, &CallService::remoteOfficeNumberChanged, this,
                     &MenuNodeController::remoteOfficeNumberChanged));
        keep(connect(toggle, &MenuBarItem::triggered, this, &MenuNodeController::toggleRemoteOffice));
        appendSettingsEntry(children, &MenuNodeController::openRemoteOfficeSettings);
        m_remoteOfficeItem->setChecked(remoteOffice->isActive());
        // The toggle needs a number to reach.
        toggle->stateBinder()->setFirstKindVote(hasNumber(remoteOffice), this);
    }
    showWhenFilled(m_remoteOfficeItem);
}

// Offers one checkable entry for each allowed kind the provider really has. The ticks are set
// before the parent's, because someForwardingChecked reads them from the entries.
void MenuNodeController::fillCallForwarding()
{
    MenuModel *children = m_callForwardingItem->ensureMenuModel(false);
    children->clear();
    bool made = false;
    for (int kind : qAsConst(m_forwardingKinds)) {
        CallService *forwarding = service(kind);
        if (!forwarding)
            continue;
        MenuBarItem *entry = appendChild(children, true);
        entry->stateBinder()->setFirstKindVote(false, this);
        // Ties the entry to its kind: onServiceChanged finds the entry to update by this property,
        // and retranslate picks the title by it.
        entry->setProperty(ForwardingKindProperty, kind);
        keep(connect(forwarding, &CallService::activeChanged, this, &MenuNodeController::onServiceChanged));
        keep(connect(forwarding, &CallService::forwardNumberChanged, this, &MenuNodeController::onServiceChanged));
        keep(connect(forwarding, &CallService::requestFinished, this, &MenuNodeController::onServiceChanged));
        keep(connect(entry, &MenuBarItem::triggered, forwarding, &CallService::setActive));
        entry->setChecked(forwarding->isActive());
        // Forwarding needs a target, so a kind without a number stays disabled and can be given
        // one only through the settings entry.
        entry->stateBinder()->setFirstKindVote(hasNumber(forwarding), this);
        if (kind == CallService::ForwardAlways) {
            keep(connect(forwarding, &CallService::forwardNumberChanged, this,
                         &MenuNodeController::callForwardAlwaysActiveChanged));
            keep(connect(forwarding, &CallService::activeChanged, this,
                         &MenuNodeController::callForwardAlwaysActiveChanged));
        } else if (kind == CallService::ForwardNoAnswer) {
            keep(connect(forwarding, &CallService::numberOfRingsChanged, this,
                         &MenuNodeController::noAnswerNumberOfRingsAreInvalidChanged));
        }
        made = true;
    }
    // With no kind offered the settings entry is left out too, so that the submenu is truly empty
    // when showWhenFilled judges it.
    if (made)
        appendSettingsEntry(children, &MenuNodeController::openCallForwardingSettings);
    m_callForwardingItem->setChecked(someForwardingChecked());
    showWhenFilled(m_callForwardingItem);
}

// Serves the services of several kinds and learns which one spoke from sender, so it works only as
// a slot of a CallService signal; called directly it finds no sender and returns. It reads the
// service's present state and not the signal's argument, which lets activeChanged, number changes
// and requestFinished share it.
void MenuNodeController::onServiceChanged()
{
    auto *changed = qobject_cast<CallService *>(sender());
    if (!changed)
        return;
    const int kind = changed->kind();
    if (kind == CallService::DoNotDisturb && m_dndItem) {
        // After a refusal the entry goes back to what the provider holds.
        m_dndItem->setChecked(changed->isActive());
    } else if (kind == CallService::HideNumber && m_outgoingServiceItem) {
        m_outgoingServiceItem->setChecked(changed->isActive());
    } else if (CallService::isForwarding(kind) && m_callForwardingItem) {
        if (MenuModel *children = m_callForwardingItem->menuModel()) {
            for (MenuBarItem *entry : children->itemList()) {
                if (entry->property(ForwardingKindProperty).toInt() != kind)
                    continue;
                entry->setChecked(changed->isActive());
                entry->stateBinder()->setFirstKindVote(hasNumber(changed), this);
            }
        }
        // Comes after the loop, because the parent's tick is worked out from the children's ticks
        // just set.
        m_callForwardingItem->setChecked(someForwardingChecked());
    } else if (kind == CallService::RemoteOffice && m_remoteOfficeItem) {
        MenuModel *children = m_remoteOfficeItem->menuModel();
        if (!children || children->count() == 0) {
            LOG(4) << "The remote-office submenu is empty";
        } else {
            // Relies on fillRemoteOffice putting the toggle first.
            MenuBarItem *toggle = children->itemAt(0);
            toggle->setText(changed->isActive() ? tr("Switch remote office off") : tr("Switch remote office on"));
            toggle->stateBinder()->setFirstKindVote(hasNumber(changed), this);
        }
        m_remoteOfficeItem->setChecked(remoteOfficeActive());
    }
    emit callSettingsTooltipChanged();
}

// An unchanged value sends nothing. A changed one reaches the state binder through the signal
// connected in the constructor, so setting the field alone would not lock the menu.
void MenuNodeController::setDisabledByCore(bool value)
{
    if (value == m_disabledByCore)
        return;
    m_disabledByCore = value;
    emit disabledByCoreChanged(value);
}

// Gathers a burst of changes into one rebuild: if the model adds five rows one by one, the first
// call queues the rebuild and the other four return. The queued call runs from the event loop,
// after the model has finished its change.
void MenuNodeController::scheduleLocationsRebuild()
{
    if (m_locationsRebuildPending)
        return;
    m_locationsRebuildPending = true;
    QMetaObject::invokeMethod(this, &MenuNodeController::rebuildLocationsMenu, Qt::QueuedConnection);
}

void MenuNodeController::rebuildLocationsMenu()
{
    // Cleared before any early return; left set, it would make scheduleLocationsRebuild turn away
    // every later change.
    m_locationsRebuildPending = false;
    if (!m_locationsItem) {
        LOG(4) << "The call-settings menu has no remote-locations entry to fill";
        return;
    }
    RemoteLocationService *locations = m_coreContext ? m_coreContext->remoteLocationService() : nullptr;
    MenuModel *children = m_locationsItem->ensureMenuModel(false);
    children->clear();
    if (RemoteLocationModel *rows = locations ? locations->locationModel() : nullptr) {
        // Rebuilt as a whole once per change of the list, however many rows
        // the change brings.
        disconnect(rows, &QAbstractItemModel::rowsInserted, this, &MenuNodeController::scheduleLocationsRebuild);
        // Qt adds a second connection when the same pair is connected again, and these are not in
        // m_serviceConnections. Cutting the old ones first leaves one of each after any number of
        // rebuilds.
        disconnect(rows, &QAbstractItemModel::rowsRemoved, this, &MenuNodeController::scheduleLocationsRebuild);
        CHECKED_CONNECT(rows, &QAbstractItemModel::rowsInserted, this, &MenuNodeController::scheduleLocationsRebuild);
        CHECKED_CONNECT(rows, &QAbstractItemModel::rowsRemoved, this, &MenuNodeController::scheduleLocationsRebuild);
        for (int row = 0; row < rows->rowCount(); ++row) {
            RemoteLocation *location = rows->locationAt(row);
            if (!location)
                continue;
            MenuBarItem *entry = appendChild(children, true);
            const QString name = menuLine(location->description());
            const QString number = menuLine(location->number());
            // A name "Home" with the number 12 gives "Home (12)", and a name alone stands by
            // itself. Both parts go into one arg call, so a "%2" inside the provider's name is not
            // taken for a placeholder.
            if (!number.isEmpty() && !name.isEmpty())
                entry->setText(tr("%1 (%2)").arg(name, number));
            else if (number.isEmpty())
                entry->setText(name);
            entry->setChecked(location->isActive());
            // The entry carries its location, which is how toggleLocationOfSender knows what to
            // switch and updateLocationChecks which entry to tick.
            entry->setUserData(QVariant::fromValue<QObject *>(location));
            CHECKED_CONNECT(entry, &MenuBarItem::triggered, this, &MenuNodeController::toggleLocationOfSender);
            // Once per location however often the menu is rebuilt.
            disconnect(location, &RemoteLocation::changed, this, &MenuNodeController::updateLocationChecks);
            CHECKED_CONNECT(location, &RemoteLocation::changed, this, &MenuNodeController::updateLocationChecks);
        }
        // Added even when the list has no rows, so the user can still reach the settings to enter
        // a first location.
        appendSettingsEntry(children, &MenuNodeController::openLocationsSettings);
    }
    // The settings entry is new after each rebuild and has no text yet.
    retranslate();
    showWhenFilled(m_locationsItem);
    m_locationsItem->setChecked(someLocationActive());
    emit callSettingsTooltipChanged();
}

// Valid only as a slot of a location's changed signal: the location is the sender, and its entry
// is found by comparing that pointer with the one stored in the entry. This refreshes ticks
// without rebuilding the submenu; texts stay as they were.
void MenuNodeController::updateLocationChecks()
{
    if (!m_locationsItem) {
        LOG(4) << "The call-settings menu has no remote-locations entry to update";
        return;
    }
    QObject *location = sender();
    if (MenuModel *children = m_locationsItem->menuModel()) {
        for (MenuBarItem *entry : children->itemList()) {
            if (entry->userData().value<QObject *>() == location)
                entry->setChecked(location->property("active").toBool());
        }
    }
    m_locationsItem->setChecked(someLocationActive());
    emit callSettingsTooltipChanged();
}

void MenuNodeController::toggleLocationOfSender()
{
    auto *entry = qobject_cast<MenuBarItem *>(sender());
    auto *location = entry ? qobject_cast<RemoteLocation *>(entry->userData().value<QObject *>()) : nullptr;
    if (!location) {
        LOG(4) << "A remote-locations entry without its location was chosen";
        return;
    }
    // Switches from the service's state and not from the entry's tick, which the click itself may
    // already have changed.
    location->setActive(!location->isActive());
    // The entry shows what the provider holds until it answers.
    entry->setChecked(location->isActive());
}

void MenuNodeController::openLocationsSettings()
{
    emit openSettingsRequested(int(SettingsPageType::IncomingCalls), int(SettingsSectionType::IncomingCalls),
                               int(SettingsItemTextId::AnywhereLocations));
}

// Only sends the request. The toggle's text and the parent's tick follow when the service answers
// through onServiceChanged.
void MenuNodeController::toggleRemoteOffice()
{
    if (!m_coreContext) {
        LOG(4) << "The call-settings menu has no account to switch remote office";
        return;
    }
    if (CallService *remoteOffice = service(CallService::RemoteOffice))
        remoteOffice->setActive(!remoteOffice->isActive());
}

void MenuNodeController::openRemoteOfficeSettings()
{
    emit openSettingsRequested(int(SettingsPageType::IncomingCalls), int(SettingsSectionType::IncomingCalls),
                               int(SettingsItemTextId::RemoteOffice));
}

void MenuNodeController::openCallForwardingSettings()
{
    emit openSettingsRequested(int(SettingsPageType::IncomingCalls), int(SettingsSectionType::IncomingCalls),
                               int(SettingsItemTextId::CallForwardingGroup));
}

// Refills the submenu with the toggle, one line per number and the settings entry. Without the
// service it is left empty. Runs from connectServices and on each signal of the service, so it
// calls retranslate itself.
void MenuNodeController::rebuildSimultaneousRingMenu()
{
    if (!m_simultaneousRingItem) {
        LOG(4) << "The call-settings menu has no simultaneous-ring entry to fill";
        return;
    }
    SimultaneousRingService *ring = m_coreContext ? m_coreContext->simultaneousRingService() : nullptr;
    MenuModel *children = m_simultaneousRingItem->ensureMenuModel(false);
    children->clear();
    if (ring) {
        MenuBarItem *toggle = appendChild(children, false);
        CHECKED_CONNECT(toggle, &MenuBarItem::triggered, this, &MenuNodeController::toggleSimultaneousRing);
        bool someNumber = false;
        for (SimultaneousRingEntry *number : ring->entryList()) {
            const QString text = menuLine(number->number());
            if (text.isEmpty())
                continue;
            // Set only by a number that survives menuLine: with the entries " " and "100" one line
            // is listed and the toggle is enabled; with " " alone there is no line and the toggle
            // stays disabled.
            someNumber = true;
            MenuBarItem *entry = appendChild(children, false);
            entry->setText(text);
            // The numbers are there to be read, not chosen, so each is voted disabled for good.
            entry->stateBinder()->setFirstKindVote(false, this);
        }
        toggle->stateBinder()->setFirstKindVote(someNumber, this);
        appendSettingsEntry(children, &MenuNodeController::openSimultaneousRingSettings);
    }
    retranslate();
    showWhenFilled(m_simultaneousRingItem);
    m_simultaneousRingItem->setChecked(simultaneousRingOnWithNumber());
    emit callSettingsTooltipChanged();
}

void MenuNodeController::openSimultaneousRingSettings()
{
    emit openSettingsRequested(int(SettingsPageType::IncomingCalls), int(SettingsSectionType::IncomingCalls),
                               int(SettingsItemTextId::SimultaneousRing));
}

void MenuNodeController::toggleSimultaneousRing()
{
    SimultaneousRingService *ring = m_coreContext ? m_coreContext->simultaneousRingService() : nullptr;
    if (!ring) {
        LOG(4) << "The call-settings menu has no simultaneous ring to switch";
        return;
    }
    ring->setActive(!ring->isActive());
}

// Goes by the ticks in the submenu and not by the services, so callers have to update the children
// first. The settings entry is not checkable and never counts.
bool MenuNodeController::someForwardingChecked() const
{
    MenuModel *children = m_callForwardingItem ? m_callForwardingItem->menuModel() : nullptr;
    if (!children)
        return false;
    for (MenuBarItem *entry : children->itemList()) {
        if (entry->isCheckable() && entry->isChecked())
            return true;
    }
    return false;
}

// Asks the locations themselves and not the ticks, so the answer does not depend on whether the
// submenu has been rebuilt yet. Rows without a location are passed over.
bool MenuNodeController::someLocationActive() const
{
    RemoteLocationService *locations = m_coreContext ? m_coreContext->remoteLocationService() : nullptr;
    RemoteLocationModel *rows = locations ? locations->locationModel() : nullptr;
    if (!rows)
        return false;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (RemoteLocation *location = rows->locationAt(row); location && location->isActive())
            return true;
    }
    return false;
}

// Ringing that is on but has only blank numbers counts as off, since no other phone would ring.
bool MenuNodeController::simultaneousRingOnWithNumber() const
{
    SimultaneousRingService *ring = m_coreContext ? m_coreContext->simultaneousRingService() : nullptr;
    if (!ring || !ring->isActive())
        return false;
    for (SimultaneousRingEntry *number : ring->entryList()) {
        if (!number->number().trimmed().isEmpty())
            return true;
    }
    return false;
}

// Gives one line for each feature that has an effect, such as "Do not disturb is on", and an empty
// text when there is none. The names come from the entries, so the entries need their texts from
// retranslate first.
QString MenuNodeController::getCallSettingsTooltip() const
{
    QStringList lines;
    const auto add = [&lines](const MenuBarItem *item) {
        if (item)
            lines.append(tr("%1 is on").arg(item->text()));
    };
    if (m_dndItem && doNotDisturbActive())
        add(m_dndItem);
    if (m_callForwardingItem && someForwardingChecked())
        add(m_callForwardingItem);
    // Remote office that is on but has no number is not listed, although its entry is ticked.
    if (m_remoteOfficeItem && remoteOfficeActive() && !remoteOfficeNumberEmpty())
        add(m_remoteOfficeItem);
    if (m_locationsItem && someLocationActive())
        add(m_locationsItem);
    if (m_simultaneousRingItem && simultaneousRingOnWithNumber())
        add(m_simultaneousRingItem);
    if (m_outgoingServiceItem && outgoingCallServiceActive())
        add(m_outgoingServiceItem);
    // Voice mail has no entry in this menu; it appears here only to warn that it is on while a
    // ring count is below one.
    if (m_coreContext && voiceMessagingActive() && noAnswerNumberOfRingsAreInvalid())
        lines.append(tr("Voice mail needs a number of rings of one or more"));
    return lines.join(QLatin1Char('\n'));
}

// Sets the texts from the present state, so it serves after a rebuild as well as after a change of
// language. Children are reached by position or by their forwarding kind, which ties this method
// to the order in which the submenus are filled.
void MenuNodeController::retranslate()
{
    if (m_dndItem)
        m_dndItem->setText(tr("Do not disturb"));
    if (m_callForwardingItem) {
        m_callForwardingItem->setText(tr("Call forwarding"));
        if (MenuModel *children = m_callForwardingItem->menuModel()) {
            for (MenuBarItem *entry : children->itemList()) {
                const CallService *forwarding = service(entry->property(ForwardingKindProperty).toInt());
                const QString number = forwarding ? menuLine(forwarding->forwardNumber()) : QString();
                QString title;
                switch (entry->property(ForwardingKindProperty).toInt()) {
                case CallService::ForwardAlways:
                    title = tr("Always");
                    break;
                case CallService::ForwardBusy:
                    title = tr("When busy");
                    break;
                case CallService::ForwardNoAnswer:
                    title = tr("When not answered");
                    break;
                case CallService::ForwardNotReachable:
                    title = tr("When not reachable");
                    break;
                default:
                    // Entries without the kind property, such as the settings entry, read as 0 and
                    // end up here. The continue belongs to the loop and skips setText, so their
                    // text is not overwritten.
                    continue;
                }
                // Busy forwarding to 100 shows as "When busy: 100"; without a number the title
                // stands alone.
                entry->setText(number.isEmpty() ? title
                                                : tr("%1: %2").arg(title, number));
            }
            if (children->count() > 0)
                children->itemAt(children->count() - 1)->setText(tr("Settings…"));
        }
    }
    if (m_remoteOfficeItem) {
        m_remoteOfficeItem->setText(tr("Remote office"));
        MenuModel *children = m_remoteOfficeItem->menuModel();
        // A filled submenu has its toggle first and its settings entry last; the test for children
        // keeps itemAt from being asked for index 0 or -1 of an empty one.
        if (children && children->count() > 0) {
            children->itemAt(0)->setText(remoteOfficeActive() ? tr("Switch remote office off")
                                                              : tr("Switch remote office on"));
            children->itemAt(children->count() - 1)->setText(tr("Settings…"));
        }
    }
    if (m_locationsItem) {
        m_locationsItem->setText(tr("Remote locations"));
        MenuModel *children = m_locationsItem->menuModel();
        // Only the last child is set here: there is no toggle, and the locations' texts come from
        // the provider and need no translation.
        if (children && children->count() > 0)
            children->itemAt(children->count() - 1)->setText(tr("Settings…"));
    }
    if (m_simultaneousRingItem) {
        m_simultaneousRingItem->setText(tr("Simultaneous ring"));
        MenuModel *children = m_simultaneousRingItem->menuModel();
        SimultaneousRingService *ring = m_coreContext ? m_coreContext->simultaneousRingService() : nullptr;
        if (children && children->count() > 0) {
            children->itemAt(0)->setText(ring && ring->isActive() ? tr("Switch simultaneous ring off")
                                                                  : tr("Switch simultaneous ring on"));
            children->itemAt(children->count() - 1)->setText(tr("Settings…"));
        }
    }
    if (m_outgoingServiceItem)
        m_outgoingServiceItem->setText(tr("Hide my number"));
    if (m_incomingSettingsItem)
        m_incomingSettingsItem->setText(tr("Incoming call settings…"));
    if (m_outgoingSettingsItem)
        m_outgoingSettingsItem->setText(tr("Outgoing call settings…"));
    emit menuTextsChanged();
    // The tooltip is made from the entries' texts, so whoever shows it has to read it again once
    // they have changed.
    emit callSettingsTooltipChanged();
}
