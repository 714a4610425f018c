/*
 * Builds the items of the page's two sections and answers for their texts, values and choices.
 * Filling a section first runs prepare, which binds the call service manager, the availability
 * vote and the default-application watcher that the builders and the activation code rely on.
 * Items carry text ids; the wording is chosen when description or errorText is asked for it. User
 * changes travel from an item's signal to a service, a stored setting or the hot-key object, while
 * changes from below go through the showCore helpers, and the isShowingCoreValue checks keep those
 * from being sent back.
 */
#include "settings/content/OutgoingCallsSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/CoreDefaultCallApp.h"
#include "commscore/services/CoreHotKey.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingText.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/StoredSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QKeySequence>

namespace {

// The vote that follows the account's telephony service.
constexpr int outgoingVoteKind = 2;
// Client configuration that offers the hot key (either of the two).
constexpr int hotKeyOfferConfigurations[] = {124, 412};
// The product name the default-application texts carry.
const char defaultAppProductName[] = "Lumeris";

} // namespace

OutgoingCallsSettingsContent::OutgoingCallsSettingsContent(QObject *parent)
    : SettingsPageContent(parent)
{
}

OutgoingCallsSettingsContent::~OutgoingCallsSettingsContent() = default;

// Passing the literals through QKeySequence yields Qt's portable form, which does not vary with
// language or platform. The stored choice is found in this list by exact text, so a key written in
// another form would have no position in the drop-down.
QStringList OutgoingCallsSettingsContent::offeredHotKeys()
{
    QStringList keys;
    for (const char *key : {"Ctrl+Shift+C", "Ctrl+Shift+P", "Ctrl+Shift+R", "Ctrl+Shift+M", "Ctrl+Shift+D"})
        keys << QKeySequence(QString::fromLatin1(key)).toString(QKeySequence::PortableText);
    return keys;
}

// The base class learns of the change first. Leaving the page needs nothing more; entering it
// brings the services and the default-application column up to date, as both can change while the
// page is hidden.
void OutgoingCallsSettingsContent::setActive(bool active)
{
    SettingsPageContent::setActive(active);
    if (!active)
        return;
    // The vote and the manager are set by prepare when the outgoing calls section is filled, so
    // either may still be null here. The services are asked only while the vote's result is true.
    if (m_availabilityVote && m_manager && m_availabilityVote->result())
        m_manager->refreshAll();
    refreshDefaultAppState();
    rebuildDefaultAppColumn();
}

void OutgoingCallsSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context,
                                               QObject *parent)
{
    // Must come before the builders: addServiceSwitch reads the manager and the vote that are set
    // here, and without a manager it adds no switch.
    prepare(section, context);
    using namespace SettingsItemTextId;
    switch (section->type()) {
    case SettingsSectionType::OutgoingCalls:
        addServiceSwitch(CallService::AutomaticCallback, CallServiceKind12, CallServiceKind12Failed, section, parent);
        addServiceSwitch(CallService::HideNumber, CallServiceKind9, CallServiceKind9Failed, section, parent);
        addHotKeyOption(section, context, parent);
        addStoredOption(section, context, parent);
        break;
    case SettingsSectionType::DefaultCallApplication:
        buildDefaultAppColumn(section, context, parent);
        break;
    default:
        LOG(4) << "The Outgoing Calls page has no section of kind" << section->type();
        break;
    }
}

// Sets up what outlives a single fill, so it may run again for a refill without building the
// watcher or the vote twice. Without an account or its call service manager it leaves the members
// as they are.
void OutgoingCallsSettingsContent::prepare(SettingsSection *section, const SettingsContext &context)
{
    CoreAccount *account = context.account();
    if (!account || !account->callServiceManager()) {
        LOG(4) << "The Outgoing Calls page needs a signed-in account with call services";
        return;
    }
    if (section->type() == SettingsSectionType::DefaultCallApplication && !m_defaultAppWatcher) {
        // One watcher for the life of the content: a refill finds it.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        // A setting that was never stored reads as false, and the watcher starts from that value.
        const bool stored = scope.read(GlobalSettingKey(DefaultAppSetting), false).toBool();
        m_defaultAppWatcher = ConfigValueEntry::ConfigValueEntryFromSetting(DefaultAppSetting, stored, account, this);
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(m_defaultAppWatcher.data(), &ConfigValueEntry::changed,
                                                              this,
                                                              &OutgoingCallsSettingsContent::refreshDefaultAppState)),
                            QStringLiteral("Following the default application for calls:"),
                            SettingsItemTextId::DefaultAppDesc);
    }
    // Comparing managers tells a refill from a change of account: the same manager keeps the
    // present vote, another one gets a new vote made for its account.
    if (section->type() == SettingsSectionType::OutgoingCalls && account->callServiceManager() != m_manager) {
        if (m_availabilityVote)
            LOG(4) << "The Outgoing Calls page was bound to another account before";
        m_availabilityVote = new VoteAggregator(account, outgoingVoteKind, this);
        m_manager = account->callServiceManager();
    }
}

// Ties one call service to one switch in both directions: the user's change goes to the service,
// and the service's active state, idle state, result and end come back to the switch. A service
// the manager does not have adds nothing to the section.
void OutgoingCallsSettingsContent::addServiceSwitch(int kind, int textId, int errorTextId, SettingsSection *section,
                                                    QObject *parent)
{
    if (!m_manager)
        return;
    CallService *service = m_manager->service(kind);
    if (!service)
        return;
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, parent);
    // The switch shows what the provider holds from the start; what the
    // service announces is shown without going back to it.
    showCoreOn(item, service->isActive());
    // The lambdas hold guarded pointers because the item and the service have separate lifetimes;
    // either may be gone when the other signals.
    const QPointer<SettingsItem> guardedItem(item);
    const QPointer<CallService> guardedService(service);
    // A value that is just being shown from the service also changes the switch. Without the
    // isShowingCoreValue check, that change would go back to the provider as a new request.
    bool ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, service, [guardedItem, guardedService](bool on) {
        if (guardedItem && guardedService && !guardedItem->isShowingCoreValue())
            guardedService->setActive(on);
    });
    // The connection stands before "&& ok" on purpose: with the operands swapped, one failed
    // connection would short-circuit the following ones and leave them unmade.
    ok = CHECKED_CONNECT(service, &CallService::activeChanged, item,
                         [guardedItem](bool active) { showCoreOn(guardedItem, active); })
         && ok;
    ok = CHECKED_CONNECT(service, &CallService::idleChanged, item,
                         [guardedItem](bool idle) {
                             if (guardedItem)
                                 guardedItem->setWaiting(!idle);
                         })
         && ok;
    // The signal above reports later changes, so a request already running when the page is filled
    // has to be read here once.
    item->setWaiting(!service->isIdle());
    // Only an id is kept on the item. The wording is made in errorText, which asks the service for
    // its last error; a request that succeeds clears the failure of an earlier one.
    ok = CHECKED_CONNECT(service, &CallService::requestFinished, item,
                         [guardedItem, errorTextId](int error) {
                             if (guardedItem)
                                 guardedItem->setErrorTextId(error != CallService::NoError
                                                                 ? errorTextId
                                                                 : int(SettingsItemTextId::NoError));
                         })
         && ok;
    // A switch without its service could change nothing, so it goes too. The item is the
    // connection's context, so an item that dies first takes the connection with it.
    ok = CHECKED_CONNECT(service, &QObject::destroyed, item, [guardedItem] {
             if (guardedItem)
                 guardedItem->deleteLater();
         }) && ok;
    checkItemConnection(ok, QStringLiteral("Binding an outgoing call service switch:"), textId);
    // From here on the switch takes part in the availability vote, next to the other service
    // switches of this section.
    if (m_availabilityVote)
        m_availabilityVote->addVoter(item);
    section->addItem(item);
}

// Adds the hot-key switch with two children, an explanation and the drop-down of keys. The switch
// and the key are stored as separate account settings, and a change of either makes the hot-key
// object update itself.
void OutgoingCallsSettingsContent::addHotKeyOption(SettingsSection *section, const SettingsContext &context,
                                                   QObject *parent)
{
    const CoreConfiguration *configuration = context.configuration();
    bool offered = false;
    // One configuration value that is true is enough; without a configuration object the option is
    // not offered.
    for (const int id : hotKeyOfferConfigurations)
        offered = offered || (configuration && configuration->boolValue(id));
    CoreAccount *account = context.account();
    if (!offered || !account)
        return;
    using namespace SettingsItemTextId;
    auto *hotKey = new SettingsItem(SettingsItemType::SwitchWithColumn, this, HotKey, parent);
    bool ok = bindOn(hotKey, new ConfigValueEntry(HotKeySetting, false, account, this));
    // Without this object the switch and the choice are still built and stored; there is just
    // nothing to tell of a change.
    CoreHotKey *hotKeyObject = account->hotKey();
    if (!hotKeyObject)
        LOG(4) << "The account has no hot-key object";
    else
        ok = CHECKED_CONNECT(hotKey, &SettingsItem::onChanged, hotKeyObject, &CoreHotKey::update) && ok;
    checkItemConnection(ok, QStringLiteral("Binding the hot-key switch:"), HotKey);
    hotKey->addChild(new SettingsItem(SettingsItemType::Label, this, HotKeyDesc, hotKey));

    // Kept as a member because values and currentIndexEdited must work on the same list: the index
    // that the drop-down reports is a position in it.
    m_hotKeyTexts = offeredHotKeys();
    auto *choice = new SettingsItem(SettingsItemType::DropDown, this, HotKeyChoice, hotKey);
    m_hotKeyChoice = choice;
    auto *stored = new CoreSettingText(UserSettingKey(HotKeyChoiceSetting), QString(), account, this);
    const QPointer<SettingsItem> guardedChoice(choice);
    const QPointer<CoreSettingText> guardedStored(stored);
    // The text is kept before it is shown, since value answers from m_hotKeyText and would
    // otherwise still give the previous key.
    ok = CHECKED_CONNECT(stored, &CoreSettingText::textChanged, choice, [this, guardedChoice](const QString &text) {
        if (!guardedChoice)
            return;
        m_hotKeyText = text;
        showCoreValue(guardedChoice, text);
        showCoreCurrentIndex(guardedChoice, m_hotKeyTexts.indexOf(m_hotKeyText));
    });
    // Only the user's choice is written. A text that came from the store is being shown at that
    // moment, and writing it again would echo it.
    ok = CHECKED_CONNECT(choice, &SettingsItem::valueChanged, stored,
                         [guardedChoice, guardedStored](const QString &text) {
                             if (guardedChoice && guardedStored && !guardedChoice->isShowingCoreValue())
                                 guardedStored->setText(text);
                         })
         && ok;
    if (hotKeyObject) {
        const QPointer<CoreHotKey> guardedHotKey(hotKeyObject);
        // Connected after the store on purpose: Qt calls direct connections in the order they were
        // made, so the new key has been handed to the store by the time the hot key updates.
        ok = CHECKED_CONNECT(choice, &SettingsItem::valueChanged, hotKeyObject, [guardedChoice, guardedHotKey] {
                 if (guardedChoice && guardedHotKey && !guardedChoice->isShowingCoreValue())
                     guardedHotKey->update();
             }) && ok;
    }
    checkItemConnection(ok, QStringLiteral("Binding the hot-key choice:"), HotKeyChoice);
    // Read after the connections are made, because the first-time choice below depends on them to
    // carry the key to the store. A key stored earlier is only shown and causes no write.
    const QString current = stored->text();
    if (current.isEmpty()) {
        // Nothing chosen yet: the first key is chosen and stored at once.
        choice->setValue(m_hotKeyTexts.value(0));
    } else {
        m_hotKeyText = current;
        showCoreValue(choice, current);
    }
    // A stored "Ctrl+Shift+R" gives position 2. A stored key that is not among those offered gives
    // -1, so its text is shown with no entry selected.
    showCoreCurrentIndex(choice, m_hotKeyTexts.indexOf(m_hotKeyText));
    hotKey->addChild(choice);
    section->addItem(hotKey);
}

// Unlike the hot key, this switch depends on no configuration. Its value is read from the global
// scope and counts as off until it has been stored.
void OutgoingCallsSettingsContent::addStoredOption(SettingsSection *section, const SettingsContext &context,
                                                   QObject *parent)
{
    using namespace SettingsItemTextId;
    auto *option = new SettingsItem(SettingsItemType::SwitchWithColumn, this, OutgoingCallsOption, parent);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const bool stored = scope.read(GlobalSettingKey(CallOptionSetting), false).toBool();
    bindOn(option, ConfigValueEntry::ConfigValueEntryFromSetting(CallOptionSetting, stored, context.account(), this));
    option->addChild(new SettingsItem(SettingsItemType::Label, this, OutgoingCallsOptionDesc, option));
    section->addItem(option);
}

// Takes the default-application object from the account and builds the column around it. The
// column is remembered so that later rebuilds can replace its children while it keeps its place in
// the section.
void OutgoingCallsSettingsContent::buildDefaultAppColumn(SettingsSection *section, const SettingsContext &context,
                                                         QObject *parent)
{
    CoreAccount *account = context.account();
    m_defaultAppObject = account ? account->defaultCallApp() : nullptr;
    auto *column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::NoText, parent);
    m_defaultAppColumn = column;
    fillDefaultAppColumn();
    section->addItem(column);
}

// Puts the explanation and the button into the column. It only adds, so a column that already has
// children must be cleared first, as rebuildDefaultAppColumn does.
void OutgoingCallsSettingsContent::fillDefaultAppColumn()
{
    SettingsItem *column = m_defaultAppColumn;
    if (!column)
        return;
    // Refreshed before the items are made, as the wording of both the label and the button depends
    // on this flag.
    refreshDefaultAppState();
    using namespace SettingsItemTextId;
    column->addChild(new SettingsItem(SettingsItemType::Label, this, DefaultAppDesc, column));
    auto *button = new SettingsItem(SettingsItemType::Button, this, DefaultAppButton, column);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(button, &SettingsItem::clicked, this,
                                                          &OutgoingCallsSettingsContent::onDefaultAppButtonClicked)),
                        QStringLiteral("Following the default-application button:"), DefaultAppButton);
    column->addChild(button);
}

// Replaces the children so that their texts are chosen anew. Before the section is filled, or once
// the column is gone, there is nothing to do.
void OutgoingCallsSettingsContent::rebuildDefaultAppColumn()
{
    if (!m_defaultAppColumn)
        return;
    m_defaultAppColumn->clearChildren();
    fillDefaultAppColumn();
}

// Without the object the last known answer stays, which is "not the default" at the start.
void OutgoingCallsSettingsContent::refreshDefaultAppState()
{
    if (m_defaultAppObject)
        m_isDefaultApp = m_defaultAppObject->isDefault();
}

// The flag decides the direction: a client that is the default gives the role up, any other asks
// for it. The flag is not flipped here; the rebuild asks the object again, so the page shows the
// actual outcome even if the change did not happen.
void OutgoingCallsSettingsContent::onDefaultAppButtonClicked()
{
    if (m_defaultAppObject) {
        if (m_isDefaultApp)
            m_defaultAppObject->clearDefault();
        else
            m_defaultAppObject->makeDefault();
    }
    // The button's own signal is on the stack: the column is rebuilt once
    // it has returned.
    QMetaObject::invokeMethod(this, [this] { rebuildDefaultAppColumn(); }, Qt::QueuedConnection);
}

// An item's text id and its failure id lead to the same service, so errorText can find the service
// from the error id alone. A caller must expect null.
CallService *OutgoingCallsSettingsContent::serviceForText(int id) const
{
    if (!m_manager) {
        LOG(4) << "The Outgoing Calls page has no call services to look up" << settingsTextIdName(id);
        return nullptr;
    }
    using namespace SettingsItemTextId;
    switch (id) {
    case CallServiceKind12:
    case CallServiceKind12Failed:
        return m_manager->service(CallService::AutomaticCallback);
    case CallServiceKind9:
    case CallServiceKind9Failed:
        return m_manager->service(CallService::HideNumber);
    default:
        return nullptr;
    }
}

// Chooses the wording by text id, at the time it is asked for. A new item needs its case here; an
// unknown id gives an empty text and is reported, except during a retranslation.
QString OutgoingCallsSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case NoText:
        return QString();
    case DefaultAppButton:
        return m_isDefaultApp ? tr("Stop using it for calls") : tr("Use it for calls");
    case CallServiceKind12:
        return tr("Call me back when a busy number is free");
    case HotKey:
        return tr("Call a selected number with a hot key");
    case HotKeyDesc:
        return tr("Select a phone number in any application and press the hot key to call it.");
    case HotKeyChoice:
        return tr("Hot key");
    case OutgoingCallsSpare:
        return tr("Another application uses this hot key.");
    case CallServiceKind9:
        return tr("Hide my number");
    case DefaultAppDesc:
        return m_isDefaultApp ? tr("%1 is the default application for calls on this computer.").arg(QLatin1String(defaultAppProductName))
                              : tr("%1 is not the default application for calls on this computer.")
                                    .arg(QLatin1String(defaultAppProductName));
    case OutgoingCallsOption:
        return tr("Confirm numbers from other applications");
    case OutgoingCallsOptionDesc:
        return tr("A call started from a link or another application waits until you confirm its number.");
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No description on the Outgoing Calls page:"), item->textId());
        return QString();
    }
}

// Turns the error id on an item into a sentence. For the two service switches the id only says
// that something failed; the reason comes from the service at the time of asking.
QString OutgoingCallsSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->errorTextId()) {
    case NoError:
        return QString();
    case CallServiceKind12Failed:
    case CallServiceKind9Failed: {
        const CallService *service = serviceForText(item->errorTextId());
        if (!service)
            return QString();
        // Filled by lastError; its text and number are used only when the provider refused the
        // change. A timeout has a sentence of its own, and other codes get the general message.
        ErrorDetail detail;
        const int code = service->lastError(&detail);
        if (code == CallService::ErrorRefused)
            // The provider's own words first, then ours with its number.
            return tr("%1 – The provider refused the change (error %2).").arg(detail.text).arg(detail.number, 0, 10);
        if (code == CallService::ErrorTimedOut)
            return tr("The provider did not answer in time. Try again later.");
        return trErrorMessage(code);
    }
    case OutgoingCallsError:
        return tr("The outgoing call settings could not be changed.");
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No error text on the Outgoing Calls page:"),
                                item->errorTextId());
        return QString();
    }
}

// The hot-key choice is the one item with a text value here. The switches are read by their on
// state and do not come this way.
QString OutgoingCallsSettingsContent::value(SettingsItem *item, bool retranslate)
{
    if (item->textId() == SettingsItemTextId::HotKeyChoice)
        return m_hotKeyText;
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No value on the Outgoing Calls page:"), item->textId());
    return QString();
}

// Takes over the text for the hot-key choice without checking it against the offered keys. Storing
// it is left to the valueChanged connections made in addHotKeyOption.
bool OutgoingCallsSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    if (item->textId() == SettingsItemTextId::HotKeyChoice) {
        m_hotKeyText = text;
        return true;
    }
    checkItemConnection(false, QStringLiteral("No edit on the Outgoing Calls page:"), item->textId());
    return false;
}

// Turns a position into its key text and sets that as the item's value, so that a pick from the
// list takes the same way as a text.
bool OutgoingCallsSettingsContent::currentIndexEdited(SettingsItem *item, int index)
{
    if (item->textId() != SettingsItemTextId::HotKeyChoice)
        return SettingsPageContent::currentIndexEdited(item, index);
    // With the five keys offered, index 1 stands for "Ctrl+Shift+P", while -1 and 5 are refused.
    // Before the hot-key option is built the list is empty and no index is accepted.
    if (index < 0 || index >= m_hotKeyTexts.size())
        return false;
    item->setValue(m_hotKeyTexts.at(index));
    return true;
}

// The order of this list gives the indexes their meaning, so it has to be the list that
// currentIndexEdited reads.
QStringList OutgoingCallsSettingsContent::values(SettingsItem *item, bool retranslate)
{
    if (item->textId() == SettingsItemTextId::HotKeyChoice)
        return m_hotKeyTexts;
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No choices on the Outgoing Calls page:"), item->textId());
    return QStringList();
}
