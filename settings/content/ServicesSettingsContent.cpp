/*
 * Binds the Services page to an account, hands each section to the method that fills it, and
 * answers for the texts and values of the page's items. A fill first takes the context's account,
 * if there is one, and makes its two votes. Labels, values and choices are then looked up by text
 * id, and edits come back by the same id through valueEdited(). Forwarding groups are addressed by
 * offset from their first id, and their numbers live in m_editedNumbers, which the sending code
 * reads.
 */
#include "settings/content/ServicesSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/CallControlService.h"
#include "menus/model/VoteAggregator.h"
#include "platform/Log.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsLanguageFollower.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QEvent>

namespace {

// The first id of each presence group of the forwarding section (kinds 12,
// 7, 19, 2), each followed by off, to number, number field, to voice mail.
constexpr int forwardingGroups[] = {SettingsItemTextId::PresenceForwardingKind12,
                                    SettingsItemTextId::PresenceForwardingKind7,
                                    SettingsItemTextId::PresenceForwardingKind19,
                                    SettingsItemTextId::PresenceForwardingKind2};
enum GroupOffset { GroupTitle = 0, GroupOff = 1, GroupToNumber = 2, GroupNumber = 3, GroupToVoiceMail = 4 };

// Gives the place of an id within its group, so one switch serves all the groups: 126 with a group
// starting at 123 is 3, the number field. Outside the groups it is -1. A new group needs a row
// here as well as in the table of ServicesPresenceForwarding.cpp, or its items get no texts.
int groupOffset(int textId)
{
    for (const int first : forwardingGroups) {
        if (textId >= first && textId <= first + GroupToVoiceMail)
            return textId - first;
    }
    return -1;
}

} // namespace

ServicesSettingsContent::ServicesSettingsContent(QObject *parent)
    : SettingsPageContent(parent)
{
    SettingsLanguageFollower::addObject(this);
}

ServicesSettingsContent::~ServicesSettingsContent() = default;

CoreAccount *ServicesSettingsContent::account() const
{
    return m_account.data();
}

VoteAggregator *ServicesSettingsContent::forwardingVote() const
{
    return m_forwardingVote.data();
}

VoteAggregator *ServicesSettingsContent::agentVote() const
{
    return m_agentVote.data();
}

void ServicesSettingsContent::bindAccount(const SettingsContext &context)
{
    CoreAccount *account = context.account();
    if (!account) {
        LOG(4) << "The Services page was given no account; it keeps the one it has";
        return;
    }
    // Every section's fill comes through here; keeping the votes for the same account keeps the
    // columns that were already added to them.
    if (account == m_account)
        return;
    if (m_forwardingVote || m_agentVote)
        LOG(4) << "The Services page is bound to a second account";
    // Earlier votes stay children of the content until it goes.
    m_account = account;
    // The forwarding column joins its vote when its section is filled, so one built before a
    // change of account stays with the old vote until the next fill.
    m_forwardingVote = new VoteAggregator(account, ForwardingVoteKind, this);
    m_agentVote = new VoteAggregator(account, AgentVoteKind, this);
}

void ServicesSettingsContent::setActive(bool active)
{
    // The base class goes first because refreshForwardingRules() asks isActive(). When the page is
    // hidden, that refresh does nothing.
    SettingsPageContent::setActive(active);
    refreshForwardingRules();
    refreshAgentState();
}

bool ServicesSettingsContent::event(QEvent *event)
{
    // These two lists hold finished strings, unlike the texts description() makes on each call, so
    // they are rebuilt before the event goes on to the base class.
    if (event->type() == QEvent::LanguageChange) {
        rebuildAlertTones();
        rebuildAgentStates();
    }
    return SettingsPageContent::event(event);
}

void ServicesSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent)
{
    Q_UNUSED(parent)
    bindAccount(context);
    // The account is bound before this point because the fill methods read m_account and the
    // votes. An unknown type leaves the section empty.
    switch (section->type()) {
    case SettingsSectionType::HubAccess:
        fillHubAccess(section);
        break;
    case SettingsSectionType::BusyLampField:
        fillBusyLampField(section);
        break;
    case SettingsSectionType::PresenceForwarding:
        fillPresenceForwarding(section);
        break;
    case SettingsSectionType::AgentState:
        fillAgentState(section);
        break;
    case SettingsSectionType::CallControlMode:
        fillCallControlMode(section);
        break;
    default:
        LOG(4) << "The Services page has no section of kind" << section->type();
        break;
    }
}

QString ServicesSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    const int id = item->textId();
    switch (id) {
    // These items have no label; naming them here keeps them from being reported below as missing
    // a text.
    case NoText:
    case BusyLampFieldTone:
    case AgentStateChoice:
    case AgentMembershipJoined:
        return QString();
    case HubSwitch:
        return tr("Show %1 in the main window").arg(trChoice(true));
    case LinkHubDesc:
        return tr("%1 gathers your calls, messages and meetings in one view.").arg(trChoice(true));
    case LinkHub:
        return tr("Open %1").arg(trChoice(true));
    case BusyLampFieldWindow:
        return tr("Show the busy lamp field window");
    case BusyLampFieldAlert:
        return tr("Alert me when a monitored line rings");
    case BusyLampFieldAlertModeA:
        return tr("Alert with a tone");
    case BusyLampFieldAlertModeB:
        return tr("Alert with a notification");
    case BusyLampFieldAlertOption:
        return tr("Only while I am available");
    case BusyLampFieldOption31:
        return tr("Pick up monitored calls with one click");
    case BusyLampFieldToneRow:
        return tr("Alert tone");
    case BusyLampFieldTonePlay:
        return QString(QChar(0x25BA));
    case PresenceForwardingTitle:
        return tr("Forward my calls by availability");
    case AgentStateTitle:
        return tr("Agent state");
    case AgentNoMemberships:
        return tr("You are not a member of any call queue.");
    case CallControlMode1:
        return tr("Control calls with this computer");
    case CallControlMode2:
        return tr("Control calls with my desk phone");
    case CallControlNumber:
        return tr("Desk phone number");
    case AgentStateMessage:
    case AgentMembershipName:
        return agentStateDescription(item);
    default:
        break;
    }
    // What is left can only be a forwarding id: 120 with a group starting at 118 is offset 2 and
    // reads as the option to forward to a number.
    switch (groupOffset(id)) {
    case GroupTitle:
        return forwardingGroupName(id);
    case GroupOff:
        return tr("Do not forward");
    case GroupToNumber:
        return tr("Forward to");
    case GroupNumber:
        return tr("Phone number");
    case GroupToVoiceMail:
        return tr("Forward to voice mail");
    default:
        // The retranslate flag is passed as the success flag: an unknown id is reported when its
        // text is first asked for and not again when the texts are retranslated.
        checkItemConnection(retranslate, QStringLiteral("No text on the Services page:"), id);
        return QString();
    }
}

QString ServicesSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    // The choice goes by the error set on the item, not by the item's own id. The second argument
    // of tr() is part of the translation key, so changing it loses the existing translations.
    switch (item->errorTextId()) {
    case NoError:
        return QString();
    case InvalidPhoneNumber:
        return PhoneNumberInput::invalidNumberText();
    case AgentStateApplyFailed:
        return tr("The agent state could not be changed. Try again later.", "services page error");
    case CallControlBusy:
        return tr("The call-control mode cannot be changed during a call.", "services page error");
    default:
        checkItemConnection(retranslate, QStringLiteral("No error text on the Services page:"), item->errorTextId());
        return QString();
    }
}

QString ServicesSettingsContent::value(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    const int id = item->textId();
    switch (id) {
    case BusyLampFieldTone:
        return m_alertTone;
    case AgentStateChoice:
    case AgentMembershipJoined:
        return agentStateValue(item);
    case CallControlNumber: {
        const CallControlService *service = callControlService();
        return service ? service->number() : QString();
    }
    default:
        // Typed text is returned even when it was not sent, until the next report of the rule
        // replaces it.
        if (groupOffset(id) == GroupNumber)
            return m_editedNumbers.value(id);
        checkItemConnection(retranslate, QStringLiteral("No value on the Services page:"), id);
        return QString();
    }
}

QStringList ServicesSettingsContent::values(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case BusyLampFieldTone:
        return namesOfPairs(m_alertTones);
    case AgentStateChoice:
    case AgentMembershipJoined:
        return agentStateValues(item);
    default:
        checkItemConnection(retranslate, QStringLiteral("No choices on the Services page:"), item->textId());
        return QStringList();
    }
}

bool ServicesSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    using namespace SettingsItemTextId;
    const int id = item->textId();
    // The text is kept as typed, blanks included; onForwardingChoiceChanged() trims and checks it.
    // It must be in the map before that slot runs, because the slot reads the map and not the
    // field.
    if (groupOffset(id) == GroupNumber) {
        // What is sent follows from the field's valueChanged.
        m_editedNumbers.insert(id, text);
        return true;
    }
    switch (id) {
    case AgentStateChoice:
    case AgentMembershipJoined:
        return agentStateEdited(item, text);
    case BusyLampFieldTone:
        onAlertToneEdited(text);
        return true;
    case CallControlNumber:
        onCallControlNumberEdited(text);
        return true;
    default:
        // There is no retranslate case for an edit, so an unknown id is reported each time, and
        // false tells the caller that nothing was taken.
        checkItemConnection(false, QStringLiteral("No editable value on the Services page:"), id);
        return false;
    }
}
