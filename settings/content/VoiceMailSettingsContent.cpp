/*
 * Builds the Voice mail page as a tree of items bound to the account's VoiceMailService and
 * carries values both ways. fillSection() picks the root, buildVoiceMailItems() hangs the fields
 * below it, and addFlag() and addText() bind each of their items to one service setting. Edited
 * texts and ring counts arrive in valueEdited() and wait in m_kept, keyed by text id, until the
 * service announces the same value or falls idle; a text that fails the check waits for the user
 * instead. value() looks in m_kept before it asks the service, so that map decides what a field
 * shows.
 */
#include "settings/content/VoiceMailSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/NumberOfRingsItem.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QRegularExpression>


namespace {

// The vote that follows the account's telephony service.
constexpr int voiceMailVoteKind = 2;

// The service setting behind a text field; -1 for other items.
int textSetting(int textId)
{
    using namespace SettingsItemTextId;
    // addText(), value() and valueEdited() all find the service setting through this mapping. A
    // new text field needs a case here: without one addText() binds it to -1, value() has no text
    // for it and valueEdited() turns its edits down.
    switch (textId) {
    case VoiceMailChoiceBText:
        return VoiceMailService::ForwardAddress;
    case VoiceMailSwitch1Text:
        return VoiceMailService::NotifyAddress;
    case VoiceMailSwitch2Text:
        return VoiceMailService::CopyAddress;
    case VoiceMailSwitch3Number:
        return VoiceMailService::NotifyNumber;
    case VoiceMailSwitch4Number:
        return VoiceMailService::TransferNumber;
    default:
        return -1;
    }
}

// Reads a whole number from the configuration and gives 0 when there is none: " 9 " is trimmed and
// gives 9, "nine" gives 0, and so does a null configuration. A caller cannot tell a configured 0
// from a missing one.
int configuredCount(const CoreConfiguration *configuration, int id)
{
    if (!configuration)
        return 0;
    bool ok = false;
    const int count = configuration->stringValue(id).trimmed().toInt(&ok, 10);
    return ok ? count : 0;
}

} // namespace

VoiceMailSettingsContent::VoiceMailSettingsContent(QObject *parent)
    : SettingsPageContent(parent)
{
}

VoiceMailSettingsContent::~VoiceMailSettingsContent()
{
    // The page owns the failure box it opened. Without one the pointer is null and the delete does
    // nothing.
    delete m_messageBox.data();
}

MessageBoxDialog *VoiceMailSettingsContent::failureBox() const
{
    return m_messageBox.data();
}

void VoiceMailSettingsContent::setActive(bool active)
{
    SettingsPageContent::setActive(active);
    // The service is asked for fresh values each time the page becomes active, not when it is
    // left.
    if (active && m_service)
        m_service->refresh();
}

// The order matters: m_service and the empty m_kept come first because the item builders and their
// handlers use both, then the root with its children, and last the hand-over to the vote and the
// section. Another section type or a missing account changes nothing. With an account but no
// voice-mail service the section gets no item.
void VoiceMailSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent)
{
    using namespace SettingsItemTextId;
    CoreAccount *account = context.account();
    if (!account || section->type() != SettingsSectionType::VoiceMail) {
        LOG(4) << "The Voice mail page fills only its own section for a signed-in account; section"
               << section->type();
        return;
    }
    m_service = account->voiceMailService();
    m_kept.clear();
    if (m_availabilityVote)
        LOG(4) << "The Voice mail page was filled before";
    m_availabilityVote = new VoteAggregator(account, voiceMailVoteKind, this);
    if (!m_service)
        return;

    // Only the change to idle settles the sent values; while requests are under way they stay in
    // m_kept and in their fields.
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(m_service.data(), &VoiceMailService::idleChanged, this,
                                                          [this](bool idle) {
                                                              if (idle)
                                                                  settleSentValues();
                                                          })),
                        QStringLiteral("Following the voice-mail answers:"), NoText);

    const CoreConfiguration *configuration = context.configuration();
    // Without a configuration, or with any other value, the page takes the form with a switch. In
    // the column form the user gets no switch for voice mail as a whole.
    const bool columnForm = configuration && configuration->stringValue(155) == QLatin1String(ColumnFormValue);
    SettingsItem *root = nullptr;
    // The handlers hold guarded pointers, which turn null when the service or the item is
    // destroyed, so each one tests them before use.
    const QPointer<VoiceMailService> service(m_service);
    if (columnForm) {
        root = new SettingsItem(SettingsItemType::Column, this, NoText, parent);
        if (m_service->isEnabled()) {
            buildVoiceMailItems(root, context);
        } else {
            buildVoiceMailOffItems(root);
            // The label stays until the service reports a change, and rebuildColumn() then swaps
            // the children under the same root. The context is captured by value because the
            // handler runs after this method has returned, when the reference may no longer be
            // valid.
            const QPointer<SettingsItem> guardedRoot(root);
            checkItemConnection(
                static_cast<bool>(CHECKED_CONNECT(m_service.data(), &VoiceMailService::enabledChanged, root,
                                                  [this, guardedRoot, context](bool enabled) {
                                                      if (guardedRoot)
                                                          rebuildColumn(guardedRoot, context, enabled);
                                                  })),
                QStringLiteral("Following voice mail on or off:"), VoiceMailOff);
        }
    } else {
        root = new SettingsItem(SettingsItemType::SwitchWithColumn, this, VoiceMailSwitch, parent);
        // Shown before onChanged is connected, so the first state cannot go to the service as if
        // the user had chosen it.
        showCoreOn(root, m_service->isEnabled());
        const QPointer<SettingsItem> guardedRoot(root);
        bool ok = CHECKED_CONNECT(m_service.data(), &VoiceMailService::enabledChanged, root,
                                  [guardedRoot](bool enabled) { showCoreOn(guardedRoot, enabled); });
        // A state that is only being shown on behalf of the service is not sent. Without this test
        // each announcement from the service would go straight back to it as a new request.
        ok = CHECKED_CONNECT(root, &SettingsItem::onChanged, m_service.data(), [guardedRoot, service](bool on) {
                 if (guardedRoot && service && !guardedRoot->isShowingCoreValue())
                     service->setEnabled(on);
             }) && ok;
        ok = CHECKED_CONNECT(m_service.data(), &VoiceMailService::idleChanged, root,
                             [guardedRoot](bool idle) {
                                 if (guardedRoot)
                                     guardedRoot->setWaiting(!idle);
                             })
             && ok;
        // idleChanged reports later changes only, so the present state is set by hand: a page
        // built while a request is under way starts out waiting.
        root->setWaiting(!m_service->isIdle());
        ok = CHECKED_CONNECT(m_service.data(), &VoiceMailService::requestFinished, root,
                             [this, guardedRoot](int error) {
                                 if (guardedRoot)
                                     onRequestFinished(guardedRoot, error);
                             })
             && ok;
        checkItemConnection(ok, QStringLiteral("Binding the voice-mail switch:"), VoiceMailSwitch);
        buildVoiceMailItems(root, context);
    }
    m_availabilityVote->addVoter(root);
    section->addItem(root);
}

void VoiceMailSettingsContent::rebuildColumn(SettingsItem *root, const SettingsContext &context, bool enabled)
{
    // The kept texts belong to the children removed next. Left behind, they would appear in the
    // new fields, because value() finds them by text id and the new fields have the same ids.
    m_kept.clear();
    root->clearChildren();
    if (enabled)
        buildVoiceMailItems(root, context);
    else
        buildVoiceMailOffItems(root);
}

void VoiceMailSettingsContent::onRequestFinished(SettingsItem *root, int error)
{
    using namespace SettingsItemTextId;
    // Set on success as well, which clears the error of an earlier request. It has to come before
    // the box is opened, as the box takes its words from the root's error text.
    root->setErrorTextId(error != VoiceMailService::NoError ? int(VoiceMailFailed) : int(NoError));
    // On the active page the error at the switch is enough; the box is for a failure that arrives
    // when the user has left the page.
    if (error == VoiceMailService::NoError || isActive())
        return;
    // A box that still exists is used again, so failures in a row do not pile up boxes.
    if (m_messageBox) {
        m_messageBox->showDeferred();
        return;
    }
    m_messageBox = openMessageBox(description(root, true), root->errorText(), false, QDialogButtonBox::Ok);
}

// Binds an on/off item to one flag in both directions; m_service must not be null. With inverted
// the item shows the opposite of the flag: comparing by != flips a value when inverted is true and
// leaves it alone when it is false. For a stored true an inverted item shows true != true, so off;
// when the user turns it on, true != true sends false.
SettingsItem *VoiceMailSettingsContent::addFlag(int type, int textId, int setting, SettingsItem *parent,
                                                bool inverted)
{
    auto *item = new SettingsItem(type, this, textId, parent);
    const auto key = VoiceMailService::Setting(setting);
    showCoreOn(item, m_service->flag(key) != inverted);
    const QPointer<SettingsItem> guardedItem(item);
    const QPointer<VoiceMailService> service(m_service);
    // The service has one signal for all its settings, so each item picks out its own key.
    bool ok = CHECKED_CONNECT(m_service.data(), &VoiceMailService::valueChanged, item,
                              [guardedItem, key, inverted](VoiceMailService::Setting changed, const QVariant &value) {
                                  if (guardedItem && changed == key)
                                      showCoreOn(guardedItem, value.toBool() != inverted);
                              });
    ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, m_service.data(),
                         [guardedItem, service, key, inverted](bool on) {
                             if (guardedItem && service && !guardedItem->isShowingCoreValue())
                                 service->setValue(key, on != inverted);
                         })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding a voice-mail setting:"), textId);
    parent->addChild(item);
    return item;
}

// Binds only the way from the service to the field: value() supplies the text and edits come in
// through valueEdited(). The text id must be one that textSetting() knows, since its result is
// used here without a test.
SettingsItem *VoiceMailSettingsContent::addText(int type, int textId, SettingsItem *parent)
{
    auto *item = new SettingsItem(type, this, textId, parent);
    // Only number fields limit what can be typed. An e-mail address is checked as a whole in
    // editText(), as a half-typed one could not pass.
    if (type == SettingsItemType::PhoneNumberInputField)
        item->setValidatorRegExp(PhoneNumberInput::typingPattern());
    const auto key = VoiceMailService::Setting(textSetting(textId));
    const QPointer<SettingsItem> guardedItem(item);
    const QPointer<VoiceMailSettingsContent> self(this);
    checkItemConnection(
        static_cast<bool>(CHECKED_CONNECT(m_service.data(), &VoiceMailService::valueChanged, item,
                                          [self, guardedItem, key](VoiceMailService::Setting changed,
                                                                   const QVariant &value) {
                                              // Goes through showAnnounced() and not straight to
                                              // the field, which may hold a text that the user
                                              // still has to correct or whose answer is still to
                                              // come.
                                              if (self && guardedItem && changed == key)
                                                  self->showAnnounced(guardedItem, value.toString());
                                          })),
        QStringLiteral("Binding a voice-mail text:"), textId);
    parent->addChild(item);
    return item;
}

// Adds the fields in page order under either kind of root. A field that belongs to a choice or
// switch is added to the item that addFlag() returns, so the e-mail address for notices hangs
// below the switch that turns them on.
void VoiceMailSettingsContent::buildVoiceMailItems(SettingsItem *root, const SettingsContext &context)
{
    using namespace SettingsItemTextId;
    using Type = SettingsItemType::ItemType;
    if (!m_service)
        return;
    addFlag(Type::Checkbox, VoiceMailCheck1, VoiceMailService::BusyToVoiceMail, root);
    addFlag(Type::Checkbox, VoiceMailCheck2, VoiceMailService::NoAnswerToVoiceMail, root);
    addFlag(Type::Checkbox, VoiceMailCheck3, VoiceMailService::AllToVoiceMail, root);

    // Both radio buttons follow KeepInMailbox, the second one inverted, so one shows on and the
    // other off whatever the flag holds. When the user moves from the first to the second, the
    // first going off sends false and the second coming on sends true != true, also false: the
    // order of the two signals does not matter.
    auto *choice = new SettingsItem(Type::RadioButtonGroup, this, VoiceMailChoice, root);
    SettingsItem *keep = addFlag(Type::RadioButtonWithCheckBox, VoiceMailChoiceA, VoiceMailService::KeepInMailbox,
                                 choice);
    addFlag(Type::Checkbox, VoiceMailChoiceACheck, VoiceMailService::MessageIndicator, keep);
    SettingsItem *forward = addFlag(Type::RadioButtonWithEditOnSeparateLine, VoiceMailChoiceB,
                                    VoiceMailService::KeepInMailbox, choice, true);
    addText(Type::InputField, VoiceMailChoiceBText, forward);
    root->addChild(choice);

    SettingsItem *notify = addFlag(Type::SwitchWithColumn, VoiceMailSwitch1, VoiceMailService::NotifyByEmail, root);
    addText(Type::InputField, VoiceMailSwitch1Text, notify);
    SettingsItem *copy = addFlag(Type::SwitchWithColumn, VoiceMailSwitch2, VoiceMailService::CopyByEmail, root);
    addText(Type::InputField, VoiceMailSwitch2Text, copy);
    SettingsItem *text = addFlag(Type::SwitchWithColumn, VoiceMailSwitch3, VoiceMailService::NotifyByText, root);
    addText(Type::PhoneNumberInputField, VoiceMailSwitch3Number, text);

    const CoreConfiguration *configuration = context.configuration();
    // The limits come from the configuration; one that is missing or no number reaches the item as
    // 0.
    auto *rings = new NumberOfRingsItem(Type::NumberOfRingsDropDown, this, VoiceMailRings,
                                        configuredCount(configuration, RingsMinimumConfiguration),
                                        configuredCount(configuration, RingsMaximumConfiguration), root);
    const QPointer<SettingsItem> guardedRings(rings);
    const QPointer<VoiceMailSettingsContent> self(this);
    checkItemConnection(
        static_cast<bool>(CHECKED_CONNECT(m_service.data(), &VoiceMailService::valueChanged, rings,
                                          [self, guardedRings](VoiceMailService::Setting changed,
                                                               const QVariant &value) {
                                              // The ring count is a number and has no entry in
                                              // textSetting(), so it is bound here. It is turned
                                              // into the same decimal text that valueEdited()
                                              // keeps, 4 into "4", because showAnnounced()
                                              // compares the two as text.
                                              if (self && guardedRings && changed == VoiceMailService::Rings)
                                                  self->showAnnounced(guardedRings,
                                                                      QString::number(value.toInt(), 10));
                                          })),
        QStringLiteral("Binding the number of rings:"), VoiceMailRings);
    root->addChild(rings);

    SettingsItem *transfer = addFlag(Type::SwitchWithColumn, VoiceMailSwitch4, VoiceMailService::TransferOnZero, root);
    // The group has no caption: description() answers NoText with an empty string and reports
    // nothing.
    auto *target = new SettingsItem(Type::RadioButtonGroup, this, NoText, transfer);
    transfer->addChild(target);
    addFlag(Type::RadioButton, VoiceMailSwitch4ChoiceA, VoiceMailService::TransferToOperator, target);
    // Paired with the operator button as above: both follow TransferToOperator, this one inverted,
    // and the number field hangs below it.
    SettingsItem *other = addFlag(Type::RadioButtonWithPhoneNumberEditOnSeparateLine, VoiceMailSwitch4ChoiceB,
                                  VoiceMailService::TransferToOperator, target, true);
    addText(Type::PhoneNumberInputField, VoiceMailSwitch4Number, other);
}

void VoiceMailSettingsContent::buildVoiceMailOffItems(SettingsItem *root)
{
    root->addChild(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::VoiceMailOff, root));
}

// The text is looked up anew on each call and not stored, so another call after a change of
// language gives the new one. An id without a text is reported only when retranslate is false,
// which keeps repeated look-ups from repeating the report.
QString VoiceMailSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case NoText:
    case NoError:
        return QString();
    case VoiceMailSwitch:
        return tr("Voice mail");
    case VoiceMailCheck1:
        return tr("Send calls to voice mail when I am busy");
    case VoiceMailCheck2:
        return tr("Send unanswered calls to voice mail");
    case VoiceMailCheck3:
        return tr("Send all calls to voice mail");
    case VoiceMailChoice:
        return tr("When a voice mail arrives");
    case VoiceMailChoiceA:
        return tr("Keep it in my voice mailbox");
    case VoiceMailChoiceACheck:
        return tr("Show the message light on my phone");
    case VoiceMailChoiceB:
        return tr("Forward it by e-mail");
    case VoiceMailChoiceBText:
    case VoiceMailSwitch1Text:
    case VoiceMailSwitch2Text:
        return tr("E-mail address");
    case VoiceMailSwitch1:
        return tr("Notify me of new voice mail by e-mail");
    case VoiceMailSwitch2:
        return tr("Send me a copy of each voice mail by e-mail");
    case VoiceMailSwitch3:
        return tr("Notify me of new voice mail by text message");
    case VoiceMailSwitch3Number:
    case VoiceMailSwitch4Number:
        return tr("Phone number");
    case VoiceMailRings:
        return tr("Rings before an unanswered call goes to voice mail");
    case VoiceMailSwitch4:
        return tr("Callers who press 0 are transferred");
    case VoiceMailSwitch4ChoiceA:
        return tr("To the operator");
    case VoiceMailSwitch4ChoiceB:
        return tr("To another number");
    case VoiceMailOff:
        return tr("Voice mail is turned off for your account.");
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No text on the Voice mail page:"), item->textId());
        return QString();
    }
}

// Works from the error id that the item holds at the moment. For VoiceMailFailed the words come
// from the service's last error, so they describe the latest failure and not necessarily the one
// that set the id.
QString VoiceMailSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->errorTextId()) {
    case NoError:
        return QString();
    case VoiceMailFailed: {
        if (!m_service)
            return QString();
        ErrorDetail detail;
        const int code = m_service->lastError(&detail);
        // The provider's own words come first: the text "Denied" with number 42 gives "Denied –
        // The provider refused the change (error 42)." Other codes have a fixed message.
        if (code == VoiceMailService::ErrorRefused)
            return detail.text + QStringLiteral(" – ")
                   + tr("The provider refused the change (error %1).").arg(detail.number, 0, 10);
        return trErrorMessage(code);
    }
    case InvalidPhoneNumber:
        return PhoneNumberInput::invalidNumberText();
    case InvalidEmailAddress:
        return tr("Enter an e-mail address such as name@example.com.");
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No error text on the Voice mail page:"), item->errorTextId());
        return QString();
    }
}

QString VoiceMailSettingsContent::value(SettingsItem *item, bool retranslate)
{
    // What the user typed or sent goes before the service's value; otherwise a field would jump
    // back to the old value when it is read before the answer arrives.
    const auto kept = m_kept.constFind(item->textId());
    if (kept != m_kept.constEnd())
        return kept->text;
    if (item->textId() == SettingsItemTextId::VoiceMailRings)
        return m_service ? QString::number(m_service->rings(), 10) : QString();
    const int setting = textSetting(item->textId());
    if (setting >= 0)
        return m_service ? m_service->text(VoiceMailService::Setting(setting)) : QString();
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No value on the Voice mail page:"), item->textId());
    return QString();
}

// True means that the edit was dealt with, which includes a text that failed the check and is kept
// with its error. False means that it was not taken up: there is no service, the ring count is no
// number, or the item has no editable value.
bool VoiceMailSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    if (!m_service)
        return false;
    if (item->textId() == SettingsItemTextId::VoiceMailRings) {
        bool ok = false;
        const int rings = text.trimmed().toInt(&ok, 10);
        if (!ok) {
            LOG(4) << "A ring count that is no number was not stored; length" << text.size();
            return false;
        }
        // A count that the service already holds needs no request.
        if (rings == m_service->rings()) {
            m_kept.remove(item->textId());
            return true;
        }
        // Kept before setValue(), so that an announcement made during that call already finds the
        // entry. The number is written out again and not copied from the input, so " 04 " is kept
        // as "4" and can match the announced text.
        m_kept.insert(item->textId(), {item, QString::number(rings, 10), false});
        m_service->setValue(VoiceMailService::Rings, rings);
        return true;
    }
    const int setting = textSetting(item->textId());
    if (setting < 0) {
        checkItemConnection(false, QStringLiteral("No editable value on the Voice mail page:"), item->textId());
        return false;
    }
    return editText(item, setting, text);
}

bool VoiceMailSettingsContent::editText(SettingsItem *item, int setting, const QString &text)
{
    using namespace SettingsItemTextId;
    // An empty field clears the value; anything else goes to the provider
    // only when it passes the check.
    const QString trimmed = text.trimmed();
    // The item's type decides which check applies, the one for phone numbers or the one for e-mail
    // addresses.
    const bool number = item->type() == SettingsItemType::PhoneNumberInputField;
    int error = NoError;
    if (!trimmed.isEmpty() && number && !PhoneNumberInput::isAcceptable(trimmed))
        error = InvalidPhoneNumber;
    else if (!trimmed.isEmpty() && !number && !isAcceptableAddress(trimmed))
        error = InvalidEmailAddress;
    // Set whatever the result, so that a corrected or emptied field loses its earlier error.
    item->setErrorTextId(error);
    if (error != NoError) {
        LOG(2) << "A voice-mail" << (number ? "number" : "e-mail address") << "of" << trimmed.size()
               << "characters does not pass the check; it is not sent";
        // Keeps the text exactly as typed, blanks included, so the user finds it unchanged. The
        // true marks it as refused, which protects it from announcements and from
        // settleSentValues().
        m_kept.insert(item->textId(), {item, text, true});
        return true;
    }
    const auto key = VoiceMailService::Setting(setting);
    if (trimmed == m_service->text(key)) {
        m_kept.remove(item->textId());
        return true;
    }
    // Here the trimmed text is kept, because it is the one sent. With its outer blanks it would
    // not equal the announced value, and the field would wait until the service falls idle.
    m_kept.insert(item->textId(), {item, trimmed, false});
    m_service->setValue(key, trimmed);
    return true;
}

void VoiceMailSettingsContent::showAnnounced(SettingsItem *item, const QString &text)
{
    // If the user sends "a" and then "b", only "b" is kept, as the map holds one text for each
    // field. An announced "a" is passed over; an announced "b" removes the entry and is shown.
    const auto kept = m_kept.find(item->textId());
    if (kept != m_kept.end()) {
        // A refused text stays for the user to correct; a sent one until
        // its answer (another answer may come first while several are
        // under way: settleSentValues shows the last).
        if (kept->refused || kept->text != text)
            return;
        m_kept.erase(kept);
    }
    showCoreValue(item, text);
}

// Ends the waiting for texts that were sent but whose value was not announced, for example because
// the provider refused the change: the field returns to what the service holds. Refused texts
// stay, as they were not sent and still need the user.
void VoiceMailSettingsContent::settleSentValues()
{
    QList<QPointer<SettingsItem>> settled;
    for (auto kept = m_kept.begin(); kept != m_kept.end();) {
        if (kept->refused) {
            ++kept;
            continue;
        }
        settled << kept->item;
        // Entries are removed before any field is updated, since value() would otherwise return
        // the kept text again. Showing values in a second loop also keeps the iterator valid
        // should an update change m_kept.
        kept = m_kept.erase(kept);
    }
    for (const QPointer<SettingsItem> &item : qAsConst(settled)) {
        // An item may be destroyed while the others are updated; its guarded pointer is then null
        // and it is left out.
        if (item)
            showCoreValue(item, value(item, true));
    }
}

bool VoiceMailSettingsContent::isAcceptableAddress(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
        "@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    constexpr int maximumLength = 254;
    return text.size() <= maximumLength && form.match(text).hasMatch();
}

QStringList VoiceMailSettingsContent::values(SettingsItem *item, bool retranslate)
{
    // No item of this page takes its choices from here, so a call is reported, except when it only
    // repeats an earlier one for a new language.
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No choices on the Voice mail page:"), item->textId());
    return QStringList();
}
