// The Services page's forwarding by presence: one radio group per rule of
// the account (no forwarding, to a number with its field, to voice mail when
// offered), kept in step with the core's rules through the page's rule
// watcher. A choice goes to the core at once; the column waits until the
// core reports the rules again.

#include "commscore/account/CoreAccount.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/content/PresenceRuleWatcher.h"
#include "settings/content/ServicesSettingsContent.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

#include <QCoreApplication>

namespace {

// Each group's ids follow its title: off, to number, number field, to voice
// mail.
enum ForwardingOffset { OffsetOff = 1, OffsetToNumber = 2, OffsetNumber = 3, OffsetToVoiceMail = 4 };

struct ForwardingKindGroup
{
    int kind;
    int group;
};

// Each group takes five ids: with first ids 113 and 118, the first group covers 113 to 117 and the
// next starts right after it. If ranges overlapped, the lookup by id would return whichever row
// comes first.
constexpr ForwardingKindGroup forwardingKindGroups[] = {{12, SettingsItemTextId::PresenceForwardingKind12},
                                    {7, SettingsItemTextId::PresenceForwardingKind7},
                                    {19, SettingsItemTextId::PresenceForwardingKind19},
                                    {2, SettingsItemTextId::PresenceForwardingKind2}};

// The group id of a rule's kind; 0 for a kind the page has no group for.
int forwardingGroupOfKind(int kind)
{
    for (const ForwardingKindGroup &entry : forwardingKindGroups) {
        if (entry.kind == kind)
            return entry.group;
    }
    return 0;
}

// The group an option or field id belongs to, with its offset; 0 for none.
int forwardingGroupOfId(int id, int *offset)
{
    for (const ForwardingKindGroup &entry : forwardingKindGroups) {
        // Both ends count, so the title itself matches with offset 0. For id 121 and a group
        // starting at 118 the offset is 3, the number field.
        if (id >= entry.group && id <= entry.group + OffsetToVoiceMail) {
            *offset = id - entry.group;
            return entry.group;
        }
    }
    *offset = -1;
    return 0;
}

// The forwarding mode an option or field id stands for; -1 for none.
int forwardingModeOfId(int id)
{
    int offset = -1;
    forwardingGroupOfId(id, &offset);
    // The number field gives the same mode as its option, so editing the number is handled like
    // choosing to forward to it. The title's offset 0 and the -1 of a foreign id both end in the
    // default.
    switch (offset) {
    case OffsetOff:
        return 0;
    case OffsetToNumber:
    case OffsetNumber:
        return 1;
    case OffsetToVoiceMail:
        return 2;
    default:
        return -1;
    }
}

// Modes 0 and 3 both show as no forwarding, while forwardingModeOfId() gives back only 0 for that
// option, so the two mappings are not inverses. A mode outside 0 to 3 selects nothing.
bool isForwardingOptionSelected(int optionId, int mode)
{
    int offset = -1;
    forwardingGroupOfId(optionId, &offset);
    return (offset == OffsetOff && (mode == 0 || mode == 3)) || (offset == OffsetToNumber && mode == 1)
           || (offset == OffsetToVoiceMail && mode == 2);
}

} // namespace

QString ServicesSettingsContent::forwardingGroupName(int groupId)
{
    // The names the presence menu gives these states, so the page and the
    // menu never disagree.
    switch (groupId) {
    case SettingsItemTextId::PresenceForwardingKind12:
        return QCoreApplication::translate("PresenceHelper", "Available");
    case SettingsItemTextId::PresenceForwardingKind7:
        return QCoreApplication::translate("PresenceHelper", "Away");
    case SettingsItemTextId::PresenceForwardingKind19:
        return QCoreApplication::translate("PresenceHelper", "Busy");
    case SettingsItemTextId::PresenceForwardingKind2:
        return QCoreApplication::translate("PresenceHelper", "Inactive");
    default:
        return QString();
    }
}

PresenceRuleWatcher *ServicesSettingsContent::ruleWatcher() const
{
    return m_ruleWatcher.data();
}

// Adds the offsets to the group's first id: 113 gives 114 and 115, plus 117 when voice mail is
// offered. The number field, 116, is not an option and is left out; callers reach it through the
// to-number option.
QList<int> ServicesSettingsContent::optionsForRuleKind(int kind) const
{
    const int group = forwardingGroupOfKind(kind);
    if (group == 0) {
        LOG(4) << "No forwarding options for presence kind" << kind;
        return {};
    }
    QList<int> options{group + OffsetOff, group + OffsetToNumber};
    const CoreConfiguration *configuration = m_account ? m_account->configuration() : nullptr;
    if (configuration && configuration->boolValue(ForwardingToVoiceMailConfiguration))
        options << group + OffsetToVoiceMail;
    return options;
}

void ServicesSettingsContent::fillPresenceForwarding(SettingsSection *section)
{
    // A refill makes a new request; the one of the last fill goes.
    if (m_ruleWatcher)
        m_ruleWatcher->deleteLater();
    // Items of the last fill must not be found under the same ids again, and m_itemRules is keyed
    // by plain pointers, which do not tell whether an item still exists.
    m_forwardingItems.clear();
    m_itemRules.clear();
    auto *watcher = new PresenceRuleWatcher(m_account, this);
    m_ruleWatcher = watcher;
    bool ok = CHECKED_CONNECT(watcher, &PresenceRuleWatcher::changed, this,
                              &ServicesSettingsContent::onForwardingRulesChanged);
    // Queued: a fetch asked for while the watcher reports starts after the
    // report was handled.
    ok = CHECKED_CONNECT(this, &ServicesSettingsContent::forwardingRulesRequested, watcher,
                         &PresenceRuleRequest::fetch, Qt::QueuedConnection)
         && ok;
    checkItemConnection(ok, QStringLiteral("Connecting the forwarding rules:"), SettingsItemTextId::PresenceForwardingTitle);
    // Started after the connections so that no report goes unheard. The rules read next decide
    // which groups are built; later reports only update items already in m_forwardingItems and add
    // none.
    watcher->start();
    const QList<PresenceRule *> rules = watcher->rules();

    auto *column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::PresenceForwardingTitle, section);
    m_forwardingColumn = column;
    // The enabled state is set before enabledChanged is connected, so building the column starts
    // no refresh. Without a vote the column starts disabled, and refreshForwardingRules() fetches
    // nothing for a disabled column.
    if (m_forwardingVote) {
        column->setEnabled(m_forwardingVote->result());
        m_forwardingVote->addVoter(column);
    } else {
        column->setEnabled(false);
    }
    checkItemConnection(CHECKED_CONNECT(column, &SettingsItem::enabledChanged, this,
                                        &ServicesSettingsContent::refreshForwardingRules),
                        QStringLiteral("Refreshing the forwarding rules:"), SettingsItemTextId::PresenceForwardingTitle);
    section->addItem(column);
    column->addChild(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::PresenceForwardingTitle, section));

    for (PresenceRule *rule : rules) {
        const int group = forwardingGroupOfKind(rule->kind());
        const QList<int> options = optionsForRuleKind(rule->kind());
        auto *groupItem = new SettingsItem(SettingsItemType::RadioButtonGroup, this, group, section);
        column->addChild(groupItem);
        for (const int id : options) {
            const bool selected = isForwardingOptionSelected(id, rule->mode());
            const bool toNumber = id == group + OffsetToNumber;
            auto *option = new SettingsItem(toNumber ? SettingsItemType::RadioButtonWithPhoneNumberEdit
                                                     : SettingsItemType::RadioButton,
                                            this, id, groupItem);
            m_forwardingItems.insert(id, option);
            if (toNumber) {
                const int numberId = group + OffsetNumber;
                auto *field = new SettingsItem(SettingsItemType::PhoneNumberInputField, this, numberId, option);
                field->setEnabled(selected);
                // onForwardingChoiceChanged() sends nothing for an item that is off, so the field
                // has to be on for an edited number to get through.
                field->setOn(true);
                // value() answers for this field from m_editedNumbers, so the map gets the rule's
                // number along with the field. The change signal is connected further down, which
                // keeps this first value from counting as a choice.
                m_editedNumbers.insert(numberId, rule->number());
                showCoreValue(field, rule->number());
                field->setValidatorRegExp(PhoneNumberInput::typingPattern());
                checkItemConnection(CHECKED_CONNECT(field, &SettingsItem::valueChanged, this,
                                                    &ServicesSettingsContent::onForwardingChoiceChanged),
                                    QStringLiteral("Connecting a forwarding number:"), numberId);
                option->addChild(field);
                // The field shows under its option whether it is chosen or not.
                option->setShowColumnContentAlways(true);
                m_forwardingItems.insert(numberId, field);
                // Connected before the option gets its state below, while the choice slot is
                // connected after it: the field can follow the first state, but nothing is sent
                // for it.
                checkItemConnection(CHECKED_CONNECT(option, &SettingsItem::onChanged, field, &SettingsItem::setEnabled),
                                    QStringLiteral("Enabling a forwarding number:"), id);
            }
            showCoreOn(option, selected);
            checkItemConnection(CHECKED_CONNECT(option, &SettingsItem::onChanged, this,
                                                &ServicesSettingsContent::onForwardingChoiceChanged),
                                QStringLiteral("Connecting a forwarding choice:"), id);
            groupItem->addChild(option);
        }
    }
}

void ServicesSettingsContent::onForwardingRulesChanged()
{
    // A watcher replaced by a refill lives on until its deleteLater() takes effect; its late
    // reports are dropped here. The slot therefore works only when the current watcher's signal
    // calls it.
    if (!m_forwardingColumn || !m_ruleWatcher || sender() != m_ruleWatcher)
        return;
    switch (m_ruleWatcher->state()) {
    case PresenceRuleRequest::Outdated:
        emit forwardingRulesRequested();
        return;
    case PresenceRuleRequest::Delivered: {
        const QList<PresenceRule *> rules = m_ruleWatcher->rules();
        for (PresenceRule *rule : rules)
            showRuleOnItems(rule);
        m_forwardingColumn->setWaiting(false);
        return;
    }
    default:
        return;
    }
}

// Puts a rule's mode and number on its items and records in m_itemRules which rule each item
// changes. Until this has run after a fill, a choice finds no rule and is not sent. A number typed
// but not yet sent is replaced by the rule's.
void ServicesSettingsContent::showRuleOnItems(PresenceRule *rule)
{
    const int group = forwardingGroupOfKind(rule->kind());
    for (const int id : optionsForRuleKind(rule->kind())) {
        if (id == group + OffsetToNumber) {
            const int numberId = group + OffsetNumber;
            if (SettingsItem *field = m_forwardingItems.value(numberId)) {
                m_editedNumbers.insert(numberId, rule->number());
                showCoreValue(field, rule->number());
                field->setErrorTextId(SettingsItemTextId::NoError);
                m_itemRules.insert(field, rule);
            }
        }
        if (SettingsItem *option = m_forwardingItems.value(id)) {
            showCoreOn(option, isForwardingOptionSelected(id, rule->mode()));
            m_itemRules.insert(option, rule);
        }
    }
}

// Settles the radio group first, then sends the rule if the choice is complete and differs from
// what the rule holds. It depends on sender(), so it has to be reached through a signal of the
// item.
void ServicesSettingsContent::onForwardingChoiceChanged()
{
    auto *item = qobject_cast<SettingsItem *>(sender());
    if (!item) {
        LOG(4) << "A forwarding choice came from no settings item";
        return;
    }
    // What the core reported is the core's already.
    if (item->isShowingCoreValue())
        return;
    int offset = -1;
    const int group = forwardingGroupOfId(item->textId(), &offset);
    // A radio group: the option chosen turns the others of its group off.
    if (item->isOn() && offset != OffsetNumber && offset > 0) {
        // Choosing 115 turns off 114 and 117. The number field, 116, is passed over because it
        // must stay on to send later edits. A sibling turned off may enter this slot again and
        // then ends at the isOn() check below.
        for (int other = group + OffsetOff; other <= group + OffsetToVoiceMail; ++other) {
            SettingsItem *sibling = m_forwardingItems.value(other);
            if (other != item->textId() && other != group + OffsetNumber && sibling)
                sibling->setOn(false);
        }
    }
    // Only the sending is held back: the group above is already settled, and the next Delivered
    // report puts the rule's own mode back on the options.
    if (m_forwardingColumn && m_forwardingColumn->isWaiting()) {
        LOG(2) << "A forwarding choice while the rules are on their way is not sent";
        return;
    }
    if (!item->isOn()) {
        LOG(2) << "A forwarding choice was turned off; nothing is sent";
        return;
    }
    // An item missing from the map gives 0, which belongs to no group, so its mode would be -1 and
    // the choice would stop further down.
    const int id = m_forwardingItems.key(item, 0);
    PresenceRule *rule = m_itemRules.value(item);
    if (!rule)
        return;
    const int ruleGroup = forwardingGroupOfKind(rule->kind());
    if (ruleGroup == 0) {
        LOG(4) << "A forwarding choice for presence kind" << rule->kind() << "has no number field";
        return;
    }
    const int numberId = ruleGroup + OffsetNumber;
    // The number comes from the map whichever item sent the signal, so choosing the option picks
    // up a number typed earlier. Blanks around it are dropped before it is checked, compared or
    // sent.
    const QString number = m_editedNumbers.value(numberId).trimmed();
    const int mode = forwardingModeOfId(id);
    if (mode < 0) {
        LOG(4) << "Forwarding item" << SettingsItem::textIdName(id) << "is no choice";
        return;
    }
    if (mode == 1) {
        if (number.isEmpty()) {
            LOG(2) << "Forwarding to a number without a number is not sent";
            return;
        }
        // A typed number goes to the core only when it is one.
        SettingsItem *field = m_forwardingItems.value(numberId);
        const bool acceptable = PhoneNumberInput::isAcceptable(number);
        if (field)
            field->setErrorTextId(acceptable ? int(SettingsItemTextId::NoError) : int(SettingsItemTextId::InvalidPhoneNumber));
        if (!acceptable) {
            LOG(2) << "A forwarding number that is none was not sent; length" << number.size();
            return;
        }
    }
    // Mode and number must both match. With a rule at mode 1 and number 100, an edit that only
    // adds a blank after 100 is trimmed to the same number and sends nothing.
    if (rule->mode() == mode && rule->number() == number) {
        LOG(2) << "The forwarding choice is the rule's already";
        return;
    }
    if (m_forwardingColumn)
        m_forwardingColumn->setWaiting(true);
    // The mode goes first so that numberApplies() is asked about the rule as it will be sent.
    rule->setMode(mode);
    if (rule->numberApplies())
        rule->setNumber(number);
    if (m_ruleWatcher)
        m_ruleWatcher->send();
}

// Fetches only while the page is active and the column enabled. It is called when either of these
// changes, so whichever comes last starts the fetch.
void ServicesSettingsContent::refreshForwardingRules()
{
    if (!isActive() || !m_forwardingColumn || !m_forwardingColumn->isEnabled() || !m_ruleWatcher)
        return;
    // Set before the fetch, so a report that comes straight back can end the waiting.
    m_forwardingColumn->setWaiting(true);
    m_ruleWatcher->fetch();
}
