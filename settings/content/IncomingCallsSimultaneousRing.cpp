// The simultaneous-ring group of the Incoming Calls page: an explanation,
// the service's option, its switch and a row per number, with a free row for
// adding one while fewer than ten numbers ring and no addition is on its way.

#include "settings/content/IncomingCallsSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/SimultaneousRingEntry.h"
#include "commscore/services/callservices/SimultaneousRingService.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/content/SimultaneousRingDetailItem.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

namespace {

// Client configuration: each number offers its answer confirmation.
constexpr int answerConfirmationConfiguration = 247;

} // namespace

// Builds the group in stages and then lets the service drive it. An empty column goes into the
// section first; bindSimultaneousRing needs that column, follows the account's
// SimultaneousRingService and has buildSimultaneousRing fill the column. From then on an update or
// a failure from the service ends a pending addition and makes the number rows again, while the
// option and the switch follow their own change signals. Edits travel the other way, to the
// service, and a change made by merely showing a service value is held back from that path.
void IncomingCallsSettingsContent::addSimultaneousRingColumn()
{
    CallService *service = m_manager->service(CallService::SimultaneousRing);
    if (!service)
        return;
    auto *column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::NoText, m_section);
    m_simultaneousRingColumn = column;
    const QPointer<SettingsItem> guardedColumn(column);
    // The removal is put off to the event loop with deleteLater, so the column is not destroyed
    // from inside the service's own destructor, where destroyed is emitted.
    const bool ok = CHECKED_CONNECT(service, &QObject::destroyed, column, [guardedColumn] {
        if (guardedColumn)
            guardedColumn->deleteLater();
    });
    checkItemConnection(ok, QStringLiteral("Binding the simultaneous-ring column:"), SettingsItemTextId::SimultaneousRing);
    if (m_availabilityVote)
        m_availabilityVote->addVoter(column);
    m_section->addItem(column);
}

// May be called again: while a group exists, or while the service or the column is still lacking,
// it stops after taking over the service pointer, so the connections below are not made twice for
// one group.
void IncomingCallsSettingsContent::bindSimultaneousRing()
{
    m_simultaneousRing = m_account->simultaneousRingService();
    if (!m_simultaneousRing || !m_simultaneousRingColumn || m_simultaneousRingGroup)
        return;
    SimultaneousRingService *ring = m_simultaneousRing;
    const QPointer<SettingsItem> guardedColumn(m_simultaneousRingColumn);
    // The column is the receiver, so the connection ends with it. Idle and waiting are opposites,
    // hence the negation.
    bool ok = CHECKED_CONNECT(ring, &SimultaneousRingService::idleChanged, guardedColumn.data(),
                              [guardedColumn](bool idle) {
                                  if (guardedColumn)
                                      guardedColumn->setWaiting(!idle);
                              });
    // The signal reports changes alone. A service already busy at this moment would show no
    // waiting state without this first reading.
    guardedColumn->setWaiting(!ring->isIdle());
    // The connect stands to the left of "&& ok" so that it is made even after an earlier one
    // failed; the other way round, the short circuit would skip it.
    ok = CHECKED_CONNECT(ring, &SimultaneousRingService::updated, this,
                         &IncomingCallsSettingsContent::onSimultaneousRingUpdated)
         && ok;
    ok = CHECKED_CONNECT(ring, &SimultaneousRingService::failed, this,
                         &IncomingCallsSettingsContent::onSimultaneousRingFailed)
         && ok;
    checkItemConnection(ok, QStringLiteral("Following simultaneous ring:"), SettingsItemTextId::SimultaneousRing);
    buildSimultaneousRing();
}

// Fills the group completely before the column receives it in the last step. The service and the
// column must both be there; otherwise nothing is made.
void IncomingCallsSettingsContent::buildSimultaneousRing()
{
    using namespace SettingsItemTextId;
    SimultaneousRingService *ring = m_simultaneousRing;
    if (!ring || !m_simultaneousRingColumn)
        return;
    auto *group = new SettingsItem(SettingsItemType::DropDownWithColumn, this, SimultaneousRing,
                                   m_simultaneousRingColumn);
    // Set before the number rows are made, because rebuildSimultaneousRingNumbers goes through
    // updateSimultaneousRingError, which puts its mark on this member.
    m_simultaneousRingGroup = group;
    bool ok = CHECKED_CONNECT(ring, &SimultaneousRingService::activeChanged, this,
                              &IncomingCallsSettingsContent::onSimultaneousRingActiveChanged);

    group->addChild(new SettingsItem(SettingsItemType::Label, this, SimultaneousRingDesc, group));

    // The option and the switch show what the provider holds; only the
    // user's changes go to it.
    const QPointer<SimultaneousRingService> guardedRing(ring);
    auto *option = new SettingsItem(SettingsItemType::Checkbox, this, SimultaneousRingOption, group);
    // Shown before the change handler is connected, so the first value cannot travel back to the
    // service.
    showCoreOn(option, ring->option());
    const QPointer<SettingsItem> guardedOption(option);
    // The service is the receiver here, so the connection ends with it. Without the
    // isShowingCoreValue test, a value arriving from the service would be sent straight back to
    // it.
    ok = CHECKED_CONNECT(option, &SettingsItem::onChanged, ring, [guardedOption, guardedRing](bool on) {
             if (guardedOption && guardedRing && !guardedOption->isShowingCoreValue())
                 guardedRing->setOption(on);
         }) && ok;
    ok = CHECKED_CONNECT(ring, &SimultaneousRingService::optionChanged, option,
                         [guardedOption](bool on) { showCoreOn(guardedOption, on); })
         && ok;
    group->addChild(option);

    auto *activeSwitch = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SimultaneousRingActive, group);
    showCoreOn(activeSwitch, ring->isActive());
    const QPointer<SettingsItem> guardedSwitch(activeSwitch);
    ok = CHECKED_CONNECT(activeSwitch, &SettingsItem::onChanged, ring, [guardedSwitch, guardedRing](bool on) {
             if (guardedSwitch && guardedRing && !guardedSwitch->isShowingCoreValue())
                 guardedRing->setActive(on);
         }) && ok;
    // This is the second listener to activeChanged: the page's slot above looks after the group,
    // this one after the switch itself.
    ok = CHECKED_CONNECT(ring, &SimultaneousRingService::activeChanged, activeSwitch,
                         [guardedSwitch](bool active) { showCoreOn(guardedSwitch, active); })
         && ok;
    group->addChild(activeSwitch);
    checkItemConnection(ok, QStringLiteral("Binding the simultaneous-ring group:"), SimultaneousRing);

    auto *numbers = new SettingsItem(SettingsItemType::Column, this, NoText, group);
    // rebuildSimultaneousRingNumbers works on this member and returns at once without it, so it is
    // set before that call.
    m_simultaneousRingNumbers = numbers;
    group->addChild(numbers);
    rebuildSimultaneousRingNumbers();
    // Both conditions count: a service that is switched on but incomplete gives true && false, and
    // the group stays inactive.
    group->setActive(ring->isActive() && ring->isComplete());
    m_simultaneousRingColumn->addChild(group);
}

// Makes the rows anew from the service's entries instead of matching them with the old ones.
// Callers settle m_addingNumber first, since it decides whether a free row follows.
void IncomingCallsSettingsContent::rebuildSimultaneousRingNumbers()
{
    using namespace SettingsItemTextId;
    SettingsItem *numbers = m_simultaneousRingNumbers;
    if (!m_simultaneousRing || !numbers)
        return;
    numbers->clearChildren();
    // Without a configuration the answer confirmation is not offered.
    const bool showAnswerConfirmation =
        m_configuration && m_configuration->boolValue(answerConfirmationConfiguration);
    const QList<SimultaneousRingEntry *> entries = m_simultaneousRing->entryList();
    for (SimultaneousRingEntry *entry : entries) {
        // More numbers than the service takes are not offered for editing.
        if (numbers->childCount() >= SimultaneousRingService::MaximumNumbers)
            break;
        // Blank entries get no row and do not use up the limit, which counts rows: with a limit of
        // ten, twelve entries of which two are blank still give ten rows.
        if (entry->number().trimmed().isEmpty())
            continue;
        numbers->addChild(
            new SimultaneousRingDetailItem(entry, showAnswerConfirmation, this, SimultaneousRingNumber, numbers));
    }
    updateSimultaneousRingError();
    // With a limit of ten, nine numbers leave place for a free row as the tenth; ten numbers leave
    // none.
    if (m_addingNumber || numbers->childCount() >= SimultaneousRingService::MaximumNumbers)
        return;
    // The null entry is what sets the free row apart: there is no number of the service behind it
    // yet.
    auto *freeRow = new SimultaneousRingDetailItem(nullptr, showAnswerConfirmation, this, SimultaneousRingNumber,
                                                   numbers);
    const bool ok = CHECKED_CONNECT(freeRow, &SimultaneousRingDetailItem::phoneNumberChanged, this,
                                    &IncomingCallsSettingsContent::onNewSimultaneousRingNumber);
    checkItemConnection(ok, QStringLiteral("Binding the free simultaneous-ring row:"), SimultaneousRingNumber);
    numbers->addChild(freeRow);
}

// The group's mark tells whether the service is complete. A failed request is shown on the column
// instead, so neither message overwrites the other.
void IncomingCallsSettingsContent::updateSimultaneousRingError()
{
    if (m_simultaneousRingGroup && m_simultaneousRing)
        m_simultaneousRingGroup->setErrorTextId(m_simultaneousRing->isComplete()
                                                    ? int(SettingsItemTextId::NoError)
                                                    : int(SettingsItemTextId::SimultaneousRingIncomplete));
}

void IncomingCallsSettingsContent::onNewSimultaneousRingNumber(const QString &number)
{
    const QString trimmed = number.trimmed();
    // An empty row, or a number that does not pass (the row shows why),
    // sends nothing.
    if (trimmed.isEmpty() || !PhoneNumberInput::isAcceptable(trimmed) || !m_simultaneousRing)
        return;
    // Set before the request goes out. Should the service answer within the call, the answer
    // clears the flag; set afterwards, it would stay true and keep the free row away.
    m_addingNumber = true;
    m_simultaneousRing->addNumber(trimmed, true);
    // The row keeps the number until the rows are made again.
    if (auto *row = qobject_cast<SimultaneousRingDetailItem *>(sender()))
        disconnect(row, &SimultaneousRingDetailItem::phoneNumberChanged, this,
                   &IncomingCallsSettingsContent::onNewSimultaneousRingNumber);
}

void IncomingCallsSettingsContent::onSimultaneousRingUpdated()
{
    // The answer ends the pending addition. The flag is cleared before the rebuild, which would
    // otherwise leave out the free row.
    m_addingNumber = false;
    rebuildSimultaneousRingNumbers();
    // Takes away the text an earlier failure left on the column.
    if (m_simultaneousRingColumn)
        m_simultaneousRingColumn->setErrorTextId(SettingsItemTextId::NoError);
    if (m_simultaneousRingGroup && m_simultaneousRing)
        m_simultaneousRingGroup->setActive(m_simultaneousRing->isActive() && m_simultaneousRing->isComplete());
}

void IncomingCallsSettingsContent::onSimultaneousRingFailed(int code, const ErrorDetail &detail)
{
    // Code and detail are kept before the column's error text is set below, so whoever reads them
    // on that change finds this failure and not the last one.
    m_simultaneousRingErrorCode = code;
    m_simultaneousRingErrorDetail = detail;
    // The free row comes back, so that the user can try again at once.
    m_addingNumber = false;
    rebuildSimultaneousRingNumbers();
    if (m_simultaneousRingColumn)
        m_simultaneousRingColumn->setErrorTextId(SettingsItemTextId::SimultaneousRingFailed);
    // After a failure the group is inactive whatever the service reports; the next update sets it
    // from the service again.
    if (m_simultaneousRingGroup)
        m_simultaneousRingGroup->setActive(false);
}

// The error mark is refreshed for both directions of the switch, whereas the group's active state
// is touched only on switching on.
void IncomingCallsSettingsContent::onSimultaneousRingActiveChanged(bool active)
{
    updateSimultaneousRingError();
    // Switched off, the group keeps its mark until the next answer.
    if (active && m_simultaneousRingGroup && m_simultaneousRing)
        m_simultaneousRingGroup->setActive(m_simultaneousRing->isComplete());
}
