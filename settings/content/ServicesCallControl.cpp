// The call-control section of the Services page: the account's call-control
// mode (calls controlled from this computer, or from the phone at a number
// the user gives). Where the provider offers both modes they are a pair of
// radio buttons with the number under the second, not to be changed while a
// call is in progress; otherwise the number alone switches between the
// number's mode and none.

#include "settings/content/ServicesSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/CallControlService.h"
#include "commscore/session/calls/CoreCallList.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

#include <QUrl>

// Asked for anew on each use instead of being kept, so that no caller holds on to the object of an
// account that has gone. The result is null without an account.
CallControlService *ServicesSettingsContent::callControlService() const
{
    return m_account ? m_account->callControlService() : nullptr;
}

// Without an account no call counts as being in progress.
bool ServicesSettingsContent::callInProgress() const
{
    return m_account && m_account->callList()->hasCallInProgress();
}

// Builds one of two layouts. Changes then run in a circle: a button asks the service for a mode,
// the service reports modeChanged, and showCallControlMode sets both buttons from what the service
// holds.
void ServicesSettingsContent::fillCallControlMode(SettingsSection *section)
{
    using namespace SettingsItemTextId;
    CoreAccount *account = m_account.data();
    if (!account) {
        LOG(4) << "The call-control section has no account";
        return;
    }
    const CoreConfiguration *configuration = account->configuration();
    // A missing configuration is treated like one that offers no choice. This layout has no column
    // and no radio buttons, only a label and the number field.
    if (!configuration || !configuration->boolValue(CallControlChoiceConfiguration)) {
        section->addItem(new SettingsItem(SettingsItemType::Label, this, CallControlMode2, section));
        section->addItem(createCallControlNumberField(section));
        return;
    }

    CallControlService *service = callControlService();
    auto *column = new SettingsItem(SettingsItemType::Column, this, NoText, section);
    m_callControlColumn = column;
    auto *group = new SettingsItem(SettingsItemType::RadioButtonGroup, this, NoText, section);
    auto *computer = new SettingsItem(SettingsItemType::RadioButton, this, CallControlMode1, group);
    m_callControlMode1 = computer;
    showCoreOn(computer, service->mode() == CallControlService::ComputerMode);
    const QPointer<SettingsItem> guardedComputer(computer);
    // This button alone passes the user's choice on, in both directions: on asks for the
    // computer's mode, off for the phone's. Changes made while the button shows the service's own
    // value are skipped, since otherwise they would be sent back as a choice.
    bool ok = CHECKED_CONNECT(computer, &SettingsItem::onChanged, this, [this, guardedComputer](bool on) {
        if (guardedComputer && !guardedComputer->isShowingCoreValue())
            setCallControlMode(on);
    });
    group->addChild(computer);

    auto *phone =
        new SettingsItem(SettingsItemType::RadioButtonWithEditOnSeparateLine, this, CallControlMode2, group);
    m_callControlMode2 = phone;
    showCoreOn(phone, service->mode() != CallControlService::ComputerMode);
    // Choosing the phone takes the computer's button off, which asks for
    // the phone's mode when there is a number to use.
    const QPointer<SettingsItem> guardedPhone(phone);
    // Example: with a number set, choosing the phone switches the computer's button off, whose
    // handler calls setCallControlMode(false), and the service gets NumberMode. With no number the
    // service keeps its mode until one is typed.
    ok = CHECKED_CONNECT(phone, &SettingsItem::onChanged, this,
                         [guardedComputer, guardedPhone](bool on) {
                             if (on && guardedPhone && guardedComputer && !guardedPhone->isShowingCoreValue())
                                 guardedComputer->setOn(false);
                         })
         && ok;
    phone->addChild(createCallControlNumberField(phone));
    // One connection to each core object, however often the section is filled.
    disconnect(service, &CallControlService::modeChanged, this, &ServicesSettingsContent::showCallControlMode);
    ok = CHECKED_CONNECT(service, &CallControlService::modeChanged, this, &ServicesSettingsContent::showCallControlMode)
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the call-control mode:"), CallControlMode1);
    group->addChild(phone);
    column->addChild(group);
    section->addItem(column);

    disconnect(account->callList(), &CoreCallList::changed, this,
               &ServicesSettingsContent::updateCallControlAvailability);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(account->callList(), &CoreCallList::changed, this,
                                                          &ServicesSettingsContent::updateCallControlAvailability)),
                        QStringLiteral("Following the calls:"), NoText);
    // The call list reports later changes only, so a call already in progress has to be looked for
    // here.
    updateCallControlAvailability();
}

// Serves both layouts, under the phone's button or directly in the section. Without a service the
// field is still returned, but it starts with no number and follows none.
SettingsItem *ServicesSettingsContent::createCallControlNumberField(QObject *parent)
{
    auto *field =
        new SettingsItem(SettingsItemType::InputField, this, SettingsItemTextId::CallControlNumber, parent);
    if (CallControlService *service = callControlService()) {
        // The field starts from the object's number, so that clearing it is
        // an edit.
        showCoreValue(field, service->number());
        const QPointer<SettingsItem> guardedField(field);
        // The field is the context of this connection, so the connection ends with the field. That
        // is why no disconnect is needed here, unlike the connections that have the page as their
        // receiver.
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(service, &CallControlService::numberChanged, field,
                                                              [guardedField](const QString &number) {
                                                                  showCoreValue(guardedField, number);
                                                              })),
                            QStringLiteral("Binding the call-control number:"), SettingsItemTextId::CallControlNumber);
    }
    return field;
}

// Carries the service's mode to the buttons. It uses showCoreOn, not setOn, because the buttons'
// handlers ignore a change while isShowingCoreValue() holds; a plain setOn would count as the
// user's choice.
void ServicesSettingsContent::showCallControlMode()
{
    const CallControlService *service = callControlService();
    if (!service)
        return;
    showCoreOn(m_callControlMode1, service->mode() == CallControlService::ComputerMode);
    showCoreOn(m_callControlMode2, service->mode() == CallControlService::NumberMode);
}

// Only asks the service for the mode and touches no button; those follow through modeChanged.
void ServicesSettingsContent::setCallControlMode(bool mode1Chosen)
{
    CallControlService *service = callControlService();
    if (!service) {
        LOG(4) << "A call-control mode was chosen without a call-control object";
        return;
    }
    // Without a number the phone's mode has nothing to call with.
    if (!mode1Chosen && service->number().isEmpty())
        return;
    const int mode = mode1Chosen ? CallControlService::ComputerMode : CallControlService::NumberMode;
    LOG(2) << "Call-control mode chosen:" << mode;
    service->setMode(mode);
}

// The number also decides the mode: typing one selects the phone's mode, and clearing it gives
// that mode up. Text that fails the check leaves both the number and the mode as they were.
void ServicesSettingsContent::onCallControlNumberEdited(const QString &text)
{
    CallControlService *service = callControlService();
    if (!service) {
        LOG(4) << "A call-control number was typed without a call-control object";
        return;
    }
    // Empty text skips the check, because clearing the field is a proper edit and is handled
    // below.
    if (!text.isEmpty() && !QUrl(text, QUrl::TolerantMode).isValid()) {
        LOG(3) << "A call-control number of length" << text.size() << "is no valid address";
        return;
    }
    // The number is set before the mode, so that the phone's mode is not asked for while the
    // service still has the old number or none.
    service->setNumber(text);
    if (!text.isEmpty()) {
        service->setMode(CallControlService::NumberMode);
        return;
    }
    // Reached only when the field was cleared. The test matches the one in fillCallControlMode:
    // where both modes are offered the computer's takes over, otherwise no mode is left. Clearing
    // 4711 without the choice thus gives an empty number and NoMode.
    const CoreConfiguration *configuration = m_account ? m_account->configuration() : nullptr;
    const bool choice = configuration && configuration->boolValue(CallControlChoiceConfiguration);
    service->setMode(choice ? CallControlService::ComputerMode : CallControlService::NoMode);
}

// Disables the whole column, the number field under the phone's button included, while a call is
// in progress, and shows the reason as its error text. Both are set on each run, so the end of the
// call lifts them again.
void ServicesSettingsContent::updateCallControlAvailability()
{
    // The connection to the call list belongs to the page and can outlast the column, so a change
    // may arrive when the column no longer exists.
    SettingsItem *column = m_callControlColumn.data();
    if (!column) {
        LOG(4) << "The call-control column is gone";
        return;
    }
    const bool busy = callInProgress();
    column->setEnabled(!busy);
    column->setErrorTextId(busy ? SettingsItemTextId::CallControlBusy : SettingsItemTextId::NoError);
}
