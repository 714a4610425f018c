/*
 * Builds the settings items through which a user changes how incoming calls are handled, and keeps
 * them in step with the account's call services. Filling a section binds the account and its
 * service manager first and then creates and connects the items; simultaneous ring and remote
 * locations are bound once the manager is ready. Service signals update the items, while the
 * user's changes travel back through onChanged for switches and valueEdited for text fields. Text
 * that fails its check is kept here, because value() is asked for it afterwards. Accounts,
 * services and items sit behind guarded pointers, as they may go away while the page lives.
 */
#include "settings/content/IncomingCallsSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/RemoteLocation.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/callservices/SimultaneousRingService.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/CallForwardingItem.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QUrl>

namespace {

// The vote that follows the account's telephony service.
constexpr int telephonyVoteKind = 2;
// Client configuration: the forwarding group (any of three), the address
// switch and whether its field takes an address.
constexpr int forwardingConfigurations[] = {240, 243, 242};
constexpr int addressSwitchConfiguration = 489;
constexpr int addressFieldConfiguration = 490;
// What opening the forwarding group asks the provider for again.
constexpr int forwardingKinds[] = {CallService::ForwardAlways, CallService::ForwardBusy,
                                   CallService::ForwardNoAnswer, CallService::ForwardNotReachable};

// A missing configuration counts as off, so the items that depend on it are left out.
bool configurationOn(const SettingsContext &context, int id)
{
    const CoreConfiguration *configuration = context.configuration();
    return configuration && configuration->boolValue(id);
}

} // namespace

IncomingCallsSettingsContent::IncomingCallsSettingsContent(QObject *parent)
    : SettingsPageContent(parent)
{
}

IncomingCallsSettingsContent::~IncomingCallsSettingsContent()
{
    // This location is owned by the page while it waits for its counterpart from the provider, so
    // it has to go with the page. The guarded pointer is null if the object was never made or is
    // already gone, and deleting null does nothing.
    delete m_pendingLocation.data();
    delete m_messageBox.data();
}

MessageBoxDialog *IncomingCallsSettingsContent::failureBox() const
{
    return m_messageBox.data();
}

// The base class learns of the change in every case, because failures are handled according to
// isActive(). The refresh comes after that and only when the page is being shown and the
// availability vote is positive, so leaving the page asks the provider for nothing.
void IncomingCallsSettingsContent::setActive(bool active)
{
    SettingsPageContent::setActive(active);
    if (!active || !m_availabilityVote || !m_availabilityVote->result())
        return;
    // The three sources are bound at different times, so any of them may still be null when the
    // page is first shown.
    if (m_manager)
        m_manager->refreshAll();
    if (m_simultaneousRing)
        m_simultaneousRing->refresh();
    if (m_remoteLocations)
        m_remoteLocations->refresh();
}

void IncomingCallsSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context,
                                               QObject *parent)
{
    Q_UNUSED(parent)
    m_section = section;
    // The order matters: prepare() looks at the type of m_section before it takes the manager, and
    // buildSection() makes no item without that manager.
    prepare(context);
    buildSection(context);
}

void IncomingCallsSettingsContent::prepare(const SettingsContext &context)
{
    CoreAccount *account = context.account();
    // fillSection() calls buildSection() even after this early return. On a first fill m_manager
    // is still null there, so the section stays empty and m_filled stays false, which leaves a
    // later fill possible.
    if (!account || !account->callServiceManager()) {
        LOG(4) << "The Incoming Calls page needs a signed-in account with call services";
        return;
    }
    m_configuration = context.configuration();
    // The vote belongs to one account. Filling again with the same account keeps the existing
    // vote, and with it the items that were added to it as voters; an account that has been
    // destroyed reads as null here and so counts as a different one.
    if (account != m_account) {
        m_account = account;
        if (m_availabilityVote)
            LOG(4) << "The Incoming Calls page was bound to another account before";
        m_availabilityVote = new VoteAggregator(account, telephonyVoteKind, this);
    }
    // The manager is taken for a section of this one type only. For another section the account
    // and the vote are bound, but no service is.
    if (m_section && m_section->type() == SettingsSectionType::IncomingCalls)
        m_manager = account->callServiceManager();
}

// Adds the items once. m_filled is set at the very end, so an attempt that stops at a wrong
// section or a missing manager can be repeated, while a call after a complete one returns at the
// top instead of adding each item a second time.
void IncomingCallsSettingsContent::buildSection(const SettingsContext &context)
{
    if (m_filled) {
        LOG(4) << "The Incoming Calls section is filled already";
        return;
    }
    if (!m_section || m_section->type() != SettingsSectionType::IncomingCalls) {
        LOG(4) << "The Incoming Calls page has no section of kind" << (m_section ? m_section->type() : -1);
        return;
    }
    if (!m_manager)
        return;
    using namespace SettingsItemTextId;
    addServiceSwitch(CallService::DoNotDisturb, DoNotDisturb, DoNotDisturbFailed);
    addServiceSwitch(CallService::AnonymousCallRejection, CallServiceKind11, CallServiceKind11Failed);
    addServiceSwitch(CallService::CallWaiting, CallServiceKind10, CallServiceKind10Failed);
    addRemoteOffice();
    addForwardingGroup(context);
    addSimultaneousRingColumn();
    addLocationsColumn();
    addAddressSwitch(context);
    // The columns for simultaneous ring and locations have to exist before this point, since
    // onServicesReady() binds what belongs in them. A manager that is ready already is handled
    // directly, because waiting for its signal could mean waiting for one that has passed.
    if (m_manager->isReady())
        onServicesReady();
    else
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(m_manager.data(), &CallServiceManager::ready, this,
                                                              &IncomingCallsSettingsContent::onServicesReady)),
                            QStringLiteral("Waiting for the call services:"), NoText);
    m_filled = true;
}

// Holds what the service items have in common. The item is the context object of the connections,
// so they end when it is destroyed; the guarded pointer in the handlers covers the same case.
void IncomingCallsSettingsContent::bindServiceItem(SettingsItem *item, CallService *service, int errorTextId,
                                                   bool showsFailure)
{
    const QPointer<SettingsItem> guardedItem(item);
    bool ok = CHECKED_CONNECT(service, &CallService::idleChanged, item, [guardedItem](bool idle) {
        if (guardedItem)
            guardedItem->setWaiting(!idle);
    });
    // idleChanged reports later changes only, so a request already under way has to be shown from
    // here.
    item->setWaiting(!service->isIdle());
    // The connect stands to the left of the && so that it is made even when an earlier one failed;
    // the result still records that failure. The same pattern is used for the other chains in
    // these files.
    ok = CHECKED_CONNECT(service, &CallService::requestFinished, item,
                         [this, guardedItem, errorTextId, showsFailure](int error) {
                             if (!guardedItem)
                                 return;
                             // The id has to be set before the message box is considered, because
                             // errorText() works out its text from it. A request that ends without
                             // an error resets the id, which removes the message of an earlier
                             // failure.
                             guardedItem->setErrorTextId(error != CallService::NoError
                                                             ? errorTextId
                                                             : int(SettingsItemTextId::NoError));
                             // While the page is active the error under the item is enough.
                             // Passing true for retranslate keeps description() from reporting an
                             // item that has no title; showFailure() drops such a failure itself.
                             if (error != CallService::NoError && showsFailure && !isActive())
                                 showFailure(description(guardedItem, true), guardedItem->errorText());
                         })
         && ok;
    // Deletion is deferred so that the item is not destroyed inside a handler that runs with it as
    // context. A forwarding item that goes this way can leave its group empty, which
    // dropEmptyForwardingGroup() deals with.
    ok = CHECKED_CONNECT(service, &QObject::destroyed, item, [guardedItem] {
        if (guardedItem)
            guardedItem->deleteLater();
    }) && ok;
    checkItemConnection(ok, QStringLiteral("Binding an item to its call service:"), item->textId());
}

// Returns null, and adds nothing, when the manager has no service of this kind. The error id given
// here must also be known to serviceForText() and errorText(), or a failure of the service has no
// text.
SettingsItem *IncomingCallsSettingsContent::addServiceSwitch(int kind, int textId, int errorTextId)
{
    CallService *service = m_manager->service(kind);
    if (!service)
        return nullptr;
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, m_section);
    // The switch shows what the provider holds from the start; what the
    // service announces is shown without going back to it.
    showCoreOn(item, service->isActive());
    const QPointer<SettingsItem> guardedItem(item);
    const QPointer<CallService> guardedService(service);
    bool ok = CHECKED_CONNECT(service, &CallService::activeChanged, item, [guardedItem](bool active) {
        showCoreOn(guardedItem, active);
    });
    // Tells the user's changes from the service's. If the service announces true, showCoreOn()
    // changes the switch while isShowingCoreValue() holds, and nothing is sent; a click by the
    // user finds it false and reaches setActive(). Without the check an announcement would return
    // to the service as a new request.
    ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, service, [guardedItem, guardedService](bool on) {
             if (guardedItem && guardedService && !guardedItem->isShowingCoreValue())
                 guardedService->setActive(on);
         }) && ok;
    checkItemConnection(ok, QStringLiteral("Binding a call service switch:"), textId);
    bindServiceItem(item, service, errorTextId, true);
    if (m_availabilityVote)
        m_availabilityVote->addVoter(item);
    m_section->addItem(item);
    return item;
}

// One service stands behind two controls here: the switch carries the active state and the request
// failures, and the field carries the number and its format error.
void IncomingCallsSettingsContent::addRemoteOffice()
{
    using namespace SettingsItemTextId;
    CallService *service = m_manager->service(CallService::RemoteOffice);
    if (!service)
        return;
    auto *remoteOffice = new SettingsItem(SettingsItemType::SwitchWithColumn, this, RemoteOffice, m_section);
    // The number is there to be given before the service is switched on.
    remoteOffice->setShowColumnContentAlways(true);
    showCoreOn(remoteOffice, service->isActive());
    auto *label = new SettingsItem(SettingsItemType::Label, this, RemoteOfficeDesc, remoteOffice);
    auto *field = new SettingsItem(SettingsItemType::PhoneNumberInputField, this, RemoteOfficeNumber, remoteOffice);
    field->setValidatorRegExp(PhoneNumberInput::typingPattern());
    showCoreValue(field, service->remoteOfficeNumber());
    m_remoteOfficeField = field;
    remoteOffice->addChild(label);
    remoteOffice->addChild(field);

    const QPointer<SettingsItem> guardedSwitch(remoteOffice);
    const QPointer<SettingsItem> guardedField(field);
    const QPointer<CallService> guardedService(service);
    bool ok = CHECKED_CONNECT(service, &CallService::activeChanged, remoteOffice, [guardedSwitch](bool active) {
        showCoreOn(guardedSwitch, active);
    });
    // Switching on is refused in two cases: the field shows rejected text, so that the service's
    // number is not the one on screen, or the requested number is not acceptable. For example,
    // with a good number at the service but rejected text in m_typedRemoteOffice, switching on
    // would use a number the user does not see. Switching off is not held back by either.
    ok = CHECKED_CONNECT(remoteOffice, &SettingsItem::onChanged, service,
                         [this, guardedSwitch, guardedField, guardedService](bool on) {
                             if (!guardedSwitch || !guardedService || guardedSwitch->isShowingCoreValue())
                                 return;
                             // Switching on needs a number the user can see.
                             if (on && (!m_typedRemoteOffice.isEmpty()
                                        || !PhoneNumberInput::isAcceptable(guardedService->requestedState().remoteOfficeNumber))) {
                                 if (guardedField)
                                     guardedField->setErrorTextId(SettingsItemTextId::InvalidPhoneNumber);
                                 // The switch goes back to off as a core value, so the change this
                                 // causes is stopped by the isShowingCoreValue() check above and
                                 // is not sent as a request to switch off.
                                 showCoreOn(guardedSwitch, false);
                                 return;
                             }
                             guardedService->setActive(on);
                         })
         && ok;
    // The number goes to the service through valueEdited alone: once per
    // change, and never when the service announced it.
    ok = CHECKED_CONNECT(service, &CallService::remoteOfficeNumberChanged, field,
                         [this, guardedField](const QString &number) {
                             if (!guardedField)
                                 return;
                             // A number announced by the service replaces rejected text. That text
                             // must be cleared before valueChanged is emitted, because value()
                             // prefers it as long as it is not empty and would return it in place
                             // of the new number.
                             if (!m_typedRemoteOffice.isEmpty()) {
                                 m_typedRemoteOffice.clear();
                                 guardedField->setErrorTextId(SettingsItemTextId::NoError);
                             }
                             showCoreValue(guardedField, number);
                             emit guardedField->valueChanged(number);
                         })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the remote office:"), RemoteOffice);
    // The remote office's failures show under its switch alone.
    bindServiceItem(remoteOffice, service, RemoteOfficeFailed, false);
    if (m_availabilityVote)
        m_availabilityVote->addVoter(remoteOffice);
    m_section->addItem(remoteOffice);
}

void IncomingCallsSettingsContent::addForwardingGroup(const SettingsContext &context)
{
    bool offered = false;
    // One configuration that is on is enough to offer the group; which forwardings it contains
    // depends on the services the manager has.
    for (const int id : forwardingConfigurations) {
        if (configurationOn(context, id)) {
            offered = true;
            break;
        }
    }
    if (!offered)
        return;
    using namespace SettingsItemTextId;
    auto *group = new SettingsItem(SettingsItemType::DropDownWithColumn, this, CallForwardingGroup, m_section);
    // Set before the items are added, since addForwardingItem() takes the group from this member
    // and returns without it.
    m_forwardingGroup = group;
    bool ok = CHECKED_CONNECT(group, &SettingsItem::onChanged, this,
                              &IncomingCallsSettingsContent::onForwardingGroupOpened);
    addForwardingItem(CallService::ForwardAlways, CallForwardingAlways, CallForwardingAlwaysFailed);
    addForwardingItem(CallService::ForwardBusy, CallForwardingKind3, CallForwardingKind3Failed);
    addForwardingItem(CallService::ForwardNoAnswer, CallForwardingNoAnswer, CallForwardingNoAnswerFailed);
    addForwardingItem(CallService::ForwardNotReachable, CallForwardingKind4, CallForwardingKind4Failed);
    // Kinds without a service are skipped, so all four can be missing. Deleting the group also
    // clears the guarded m_forwardingGroup, and the methods that use it then find nothing to do.
    if (group->childCount() == 0) {
        // No forwarding offered: the group is not shown at all.
        delete group;
        return;
    }
    // Connected after the children are in, so that only later changes are followed. When services
    // are destroyed their items go too, and the group follows the last of them.
    ok = CHECKED_CONNECT(group, &SettingsItem::childItemsChanged, this,
                         &IncomingCallsSettingsContent::dropEmptyForwardingGroup)
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the forwarding group:"), CallForwardingGroup);
    // The active state of the group is a summary of the forwardings inside it. It is worked out
    // once here, as the signals that update it report later changes only.
    group->setActive(anyForwardingActive());
    if (m_availabilityVote)
        m_availabilityVote->addVoter(group);
    m_section->addItem(group);
}

void IncomingCallsSettingsContent::addForwardingItem(int kind, int textId, int errorTextId)
{
    CallService *service = m_manager->service(kind);
    if (!service || !m_forwardingGroup)
        return;
    auto *item = new CallForwardingItem(service, this, textId, m_forwardingGroup);
    item->setUseErrorResetLink(true);
    // The summary follows on a later turn, once every forwarding has
    // announced what it holds.
    bool ok = static_cast<bool>(connect(service, &CallService::activeChanged, this,
                                        &IncomingCallsSettingsContent::updateForwardingSummary, Qt::QueuedConnection));
    ok = static_cast<bool>(connect(service, &CallService::forwardNumberChanged, this,
                                   &IncomingCallsSettingsContent::updateForwardingSummary, Qt::QueuedConnection))
         && ok;
    // Queuing matters here for the error id as well: bindServiceItem() connects its own handler
    // for this signal after this one, so a direct call would work out the summary from the id of
    // the previous request.
    ok = static_cast<bool>(connect(service, &CallService::requestFinished, this,
                                   &IncomingCallsSettingsContent::updateForwardingSummary, Qt::QueuedConnection))
         && ok;
    // Has to lead straight from the item to the slot, because refreshSenderService() finds the
    // service through sender().
    ok = CHECKED_CONNECT(item, &SettingsItem::errorResetLinkClicked, this,
                         &IncomingCallsSettingsContent::refreshSenderService)
         && ok;
    // The item's own number check shows at once in the summary.
    ok = CHECKED_CONNECT(item, &SettingsItem::errorTextChanged, this,
                         &IncomingCallsSettingsContent::updateForwardingSummary)
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding a call forwarding:"), textId);
    bindServiceItem(item, service, errorTextId, true);
    m_forwardingGroup->addChild(item);
}

// A forwarding counts only if it is active, has a number that is not blank and shows no error. An
// active item whose number is just spaces, or whose last request failed, therefore leaves the
// summary off unless another forwarding counts. One match is enough, so the direction of the
// search does not affect the result.
bool IncomingCallsSettingsContent::anyForwardingActive() const
{
    if (!m_forwardingGroup)
        return false;
    const QList<SettingsItem *> children = m_forwardingGroup->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const auto *item = qobject_cast<const CallForwardingItem *>(*it);
        if (item && item->isActive() && !item->forwardToPhoneNumber().trimmed().isEmpty()
            && item->errorTextId() == SettingsItemTextId::NoError)
            return true;
    }
    return false;
}

void IncomingCallsSettingsContent::updateForwardingSummary()
{
    // Queued calls can arrive after the group has been dropped, hence the check.
    if (m_forwardingGroup)
        m_forwardingGroup->setActive(anyForwardingActive());
}

void IncomingCallsSettingsContent::onForwardingGroupOpened(bool open)
{
    // Closing the group asks for nothing. Opening it requests the four kinds afresh, and what the
    // services then announce reaches the items through the connections made earlier.
    if (!open || !m_manager)
        return;
    for (const int kind : forwardingKinds)
        m_manager->refreshService(kind);
}

void IncomingCallsSettingsContent::refreshSenderService()
{
    // Works only as a slot of a forwarding item's signal. Called directly, or from another sender,
    // the cast gives null and nothing is refreshed.
    const auto *item = qobject_cast<const CallForwardingItem *>(sender());
    if (item && item->service() && m_manager)
        m_manager->refreshService(item->service()->kind());
}

// Runs within the group's own childItemsChanged signal, so the group is deleted later; deleting it
// at once would destroy the sender while it is still emitting.
void IncomingCallsSettingsContent::dropEmptyForwardingGroup()
{
    if (m_forwardingGroup && m_forwardingGroup->childCount() == 0)
        m_forwardingGroup->deleteLater();
}

void IncomingCallsSettingsContent::onServicesReady()
{
    // The call may come from the manager's signal long after the page was filled, and the account
    // can have been destroyed in between.
    if (!m_account) {
        LOG(4) << "The call services are ready, but the account is gone";
        return;
    }
    bindSimultaneousRing();
    bindLocations();
}

void IncomingCallsSettingsContent::addAddressSwitch(const SettingsContext &context)
{
    using namespace SettingsItemTextId;
    if (!configurationOn(context, addressSwitchConfiguration))
        return;
    // Must be set before storedAddress() is called below, which returns an empty string while this
    // is false. The first configuration decides whether the item exists, this one whether its
    // field can be used.
    m_addressEnabled = configurationOn(context, addressFieldConfiguration);
    auto *addressSwitch = new SettingsItem(SettingsItemType::SwitchWithColumn, this, IncomingCallUrl, m_section);
    addressSwitch->setShowColumnContentAlways(true);
    auto *field = new SettingsItem(SettingsItemType::InputField, this, IncomingCallUrlAddress, addressSwitch);
    field->setEnabled(m_addressEnabled);
    addressSwitch->addChild(field);
    // Kept for onAddressEdited(), which shows the error on the switch and not on the field.
    m_addressSwitch = addressSwitch;
    m_addressField = field;
    const QString stored = storedAddress();
    showCoreValue(field, stored);
    // A stored address is checked before the page offers it as the one in
    // use: one that does not pass (written elsewhere) shows the error.
    if (!stored.isEmpty() && !isAcceptableAddress(stored))
        addressSwitch->setErrorTextId(IncomingCallUrlInvalid);
    m_section->addItem(addressSwitch);
}

// Returns an empty string when the field is disabled, even if an address is stored, so a disabled
// field does not show an address.
QString IncomingCallsSettingsContent::storedAddress() const
{
    if (!m_account || !m_addressEnabled)
        return QString();
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account->userSettings());
    return scope.read(UserSettingKey(IncomingCallAddressKey), QString()).toString();
}

// An address without a scheme fails, as does one with ftp or one that has a scheme but no host;
// HTTP in capitals passes because the scheme is compared in lower case. Empty text fails too, so
// callers for whom no address is fine must test for that first.
bool IncomingCallsSettingsContent::isAcceptableAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void IncomingCallsSettingsContent::onAddressEdited(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Empty text is valid here: it is the way to remove the address, and it is written to the
    // settings as an empty string.
    const bool valid = trimmed.isEmpty() || isAcceptableAddress(trimmed);
    if (m_addressSwitch)
        m_addressSwitch->setErrorTextId(valid ? SettingsItemTextId::NoError
                                              : SettingsItemTextId::IncomingCallUrlInvalid);
    // The log gets the length alone, so what the user typed does not end up in it.
    if (!valid) {
        // Kept in the field for the user to correct; what is stored stays.
        LOG(2) << "An incoming-call address of" << trimmed.size() << "characters does not pass the check";
        // The text is kept untrimmed, so that value() gives back exactly what was typed.
        m_typedAddress = text;
        return;
    }
    // From here on value() falls back to the stored address. Without an account, or with the field
    // disabled, the edit ends after the check and nothing is written.
    m_typedAddress.clear();
    if (!m_account || !m_addressEnabled)
        return;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account->userSettings());
    if (!scope.write(UserSettingKey(IncomingCallAddressKey), trimmed))
        LOG(4) << "The incoming-call address could not be stored";
}

// Accepts item ids and error ids alike, so that value() and serviceErrorText() share one table.
// The pairs must match those used when the items were added; an id missing here gives null, and
// the failure of its service then has no text. The ids of the groups, simultaneous ring and the
// locations are not served by this table.
CallService *IncomingCallsSettingsContent::serviceForText(int id) const
{
    if (!m_manager)
        return nullptr;
    using namespace SettingsItemTextId;
    switch (id) {
    case DoNotDisturb:
    case DoNotDisturbFailed:
        return m_manager->service(CallService::DoNotDisturb);
    case CallServiceKind11:
    case CallServiceKind11Failed:
        return m_manager->service(CallService::AnonymousCallRejection);
    case CallServiceKind10:
    case CallServiceKind10Failed:
        return m_manager->service(CallService::CallWaiting);
    case CallForwardingAlways:
    case CallForwardingAlwaysFailed:
        return m_manager->service(CallService::ForwardAlways);
    case CallForwardingKind3:
    case CallForwardingKind3Failed:
        return m_manager->service(CallService::ForwardBusy);
    case CallForwardingNoAnswer:
    case CallForwardingNoAnswerFailed:
        return m_manager->service(CallService::ForwardNoAnswer);
    case CallForwardingKind4:
    case CallForwardingKind4Failed:
        return m_manager->service(CallService::ForwardNotReachable);
    case RemoteOffice:
    case RemoteOfficeNumber:
    case RemoteOfficeFailed:
        return m_manager->service(CallService::RemoteOffice);
    default:
        return nullptr;
    }
}

QString IncomingCallsSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case DoNotDisturb:
        return tr("Do not disturb");
    case CallServiceKind11:
        return tr("Reject calls from hidden numbers");
    case CallServiceKind10:
        return tr("Call waiting");
    case CallForwardingGroup:
        return tr("Call forwarding");
    case CallForwardingAlways:
        return tr("Forward all calls");
    case CallForwardingKind3:
        return tr("Forward calls when I am busy");
    case CallForwardingNoAnswer:
        return tr("Forward calls I do not answer");
    case CallForwardingKind4:
        return tr("Forward calls when I cannot be reached");
    case SimultaneousRing:
        return tr("Simultaneous ring");
    case SimultaneousRingActive:
        return tr("Ring these numbers with my calls");
    case SimultaneousRingDesc:
        return tr("Your calls also ring at up to ten further phones at the same time. The first phone to "
                  "answer takes the call.");
    case SimultaneousRingOption:
        return tr("Do not ring these numbers while I am in a call");
    case AnywhereLocations:
        return tr("Remote locations");
    case AnywhereLocationsDesc:
        return tr("Further phones, such as a mobile or a home phone, that your calls may reach. Calls reach the "
                  "locations that are on.");
    case AnywhereLocationsOption:
        return tr("Let my calls reach my remote locations");
    // These ids have no description on purpose. They are listed so that they do not reach the
    // default branch, which would report them as forgotten.
    case NoText:
    case SimultaneousRingNumber:
    case AnywhereLocation:
        return QString();
    case RemoteOffice:
        return tr("Remote office");
    case RemoteOfficeDesc:
        return tr("Your calls ring at another phone, such as a home or hotel phone, as if you were at your desk.");
    case RemoteOfficeNumber:
        return tr("Remote-office number");
    case IncomingCallUrl:
        return tr("Web page for incoming calls");
    case IncomingCallUrlAddress:
        return tr("Address");
    default:
        // An unknown id is reported on a normal request only; a retranslation asks for the same
        // texts again and would repeat the report.
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No description on the Incoming Calls page:"), item->textId());
        return QString();
    }
}

// Unlike description(), an id without a text here is normal and is not reported.
QString IncomingCallsSettingsContent::inactiveText(SettingsItem *item)
{
    switch (item->textId()) {
    case SettingsItemTextId::CallForwardingGroup:
        return tr("Calls are not forwarded");
    case SettingsItemTextId::SimultaneousRing:
        return tr("No further phone rings");
    case SettingsItemTextId::AnywhereLocations:
        return tr("No remote location is on");
    default:
        return QString();
    }
}

// The item's error id only tells which service failed. The code and the details are read from the
// service when the text is asked for, so the text follows the service's latest error.
QString IncomingCallsSettingsContent::serviceErrorText(int errorTextId) const
{
    const CallService *service = serviceForText(errorTextId);
    if (!service)
        return QString();
    ErrorDetail detail;
    const int code = service->lastError(&detail);
    return failureText(code, detail);
}

QString IncomingCallsSettingsContent::failureText(int code, const ErrorDetail &detail) const
{
    switch (code) {
    case CallService::NoError:
        return QString();
    // With the provider's text "Limit %2 reached" and number 17 the result begins "Limit %2
    // reached" and ends "(error 17)". Two chained arg() calls would put 17 into the provider's
    // words as well.
    case CallService::ErrorRefused:
        // The provider's own words first, then ours with its number (in one
        // pass, so that a marker in the provider's words stays as it is).
        return tr("%1 – The provider refused the change (error %2).")
            .arg(detail.text, QString::number(detail.number, 10));
    case CallService::ErrorTimedOut:
        return tr("The provider did not answer in time. Try again later.");
    default:
        return trErrorMessage(code);
    }
}

QString IncomingCallsSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->errorTextId()) {
    case NoError:
        return QString();
    case DoNotDisturbFailed:
    case CallServiceKind11Failed:
    case CallServiceKind10Failed:
    case CallForwardingAlwaysFailed:
    case CallForwardingKind3Failed:
    case CallForwardingNoAnswerFailed:
    case CallForwardingKind4Failed:
    case RemoteOfficeFailed:
        return serviceErrorText(item->errorTextId());
    // For simultaneous ring and the locations the code and details come from members of the page,
    // not from a service found by id, so these must be set before the item's error id is shown.
    case SimultaneousRingFailed:
        return failureText(m_simultaneousRingErrorCode, m_simultaneousRingErrorDetail);
    case AnywhereLocationFailed:
        return failureText(m_locationErrorCode, m_locationErrorDetail);
    case SimultaneousRingIncomplete:
        return tr("%1 is on, but no further number rings. Add a number.").arg(tr("Simultaneous ring"));
    case AnywhereLocationsNoneActive:
        return tr("%1: none is on, so your calls reach no further phone.").arg(tr("Remote locations"));
    case IncomingCallUrlInvalid:
        return tr("Enter a web address that starts with http:// or https://.");
    case InvalidPhoneNumber:
        return tr("Enter a phone number of digits and spaces, with + only at the start: at least %1 digits, "
                  "at most %2 characters.")
            .arg(PhoneNumberInput::MinimumDigits)
            .arg(PhoneNumberInput::MaximumLength);
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No error text on the Incoming Calls page:"),
                                item->errorTextId());
        return QString();
    }
}

QString IncomingCallsSettingsContent::value(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case RemoteOfficeNumber: {
        // Rejected text comes first, so the field keeps what the user has to correct. An empty
        // member means that nothing was rejected.
        if (!m_typedRemoteOffice.isEmpty())
            return m_typedRemoteOffice;
        const CallService *service = serviceForText(RemoteOfficeNumber);
        // Read from the requested state, which is also what valueEdited() compares with, so both
        // work from the same number.
        return service ? service->requestedState().remoteOfficeNumber : QString();
    }
    case IncomingCallUrlAddress:
        return m_typedAddress.isEmpty() ? storedAddress() : m_typedAddress;
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No value on the Incoming Calls page:"), item->textId());
        return QString();
    }
}

// The result tells whether the edit was dealt with, not whether the text was accepted: rejected
// text also returns true. False means that the item takes no edits here or that its service is
// missing.
bool IncomingCallsSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case RemoteOfficeNumber: {
        CallService *service = serviceForText(RemoteOfficeNumber);
        if (!service)
            return false;
        const QString trimmed = text.trimmed();
        // A remote office that is on needs its number.
        const bool acceptable =
            trimmed.isEmpty() ? !service->requestedState().active : PhoneNumberInput::isAcceptable(trimmed);
        // Clearing the field shows both sides of the rule: while the requested state is on, empty
        // text is rejected and the service keeps its number; while it is off, empty text is
        // accepted and sent.
        if (!acceptable) {
            LOG(2) << "A remote-office number of" << trimmed.size() << "characters does not pass the check";
            // An empty member stands for "nothing rejected", so a cleared field that is refused is
            // kept as a single space. Otherwise value() would bring the old number back, and the
            // switch handler would not know that the field shows something else.
            m_typedRemoteOffice = text.isEmpty() ? QStringLiteral(" ") : text;
            item->setErrorTextId(InvalidPhoneNumber);
            return true;
        }
        // The error can be there without any rejected text, since a refused attempt to switch on
        // sets it too; both cases are reset here. Other error ids on the field are left alone.
        if (!m_typedRemoteOffice.isEmpty() || item->errorTextId() == InvalidPhoneNumber) {
            m_typedRemoteOffice.clear();
            item->setErrorTextId(NoError);
        }
        // Compared after trimming, so adding spaces around the requested number, or entering it
        // again, sends no request.
        if (trimmed != service->requestedState().remoteOfficeNumber)
            service->setRemoteOfficeNumber(trimmed);
        return true;
    }
    case IncomingCallUrlAddress:
        onAddressEdited(text);
        return true;
    default:
        checkItemConnection(false, QStringLiteral("No edit on the Incoming Calls page:"), item->textId());
        return false;
    }
}

// No item of this page offers a list of choices, so a request for one outside a retranslation is
// reported.
QStringList IncomingCallsSettingsContent::values(SettingsItem *item, bool retranslate)
{
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No choices on the Incoming Calls page:"), item->textId());
    return QStringList();
}

void IncomingCallsSettingsContent::showFailure(const QString &title, const QString &text)
{
    // An empty text is possible, for instance when no service is found for the error id, and a box
    // without words would not help the user.
    if (title.isEmpty() || text.isEmpty()) {
        LOG(4) << "A call service failure without a title or text is not shown";
        return;
    }
    // While a box exists it is brought up again and no second one is opened, so several failures
    // in a row do not pile up on the screen.
    if (m_messageBox) {
        m_messageBox->showDeferred();
        return;
    }
    // Held by a guarded pointer: once the box has been deleted the member is null, and the next
    // failure opens a new one.
    m_messageBox = openMessageBox(title, text, false, QDialogButtonBox::Ok);
}
