/*
 * Stands between a number field and the entry that holds the number. While m_number is not empty
 * it hides the entry's number, so phoneNumber() goes on showing a text that failed the check until
 * an acceptable edit or a change from the entry clears it. setPhoneNumber() decides whether a text
 * stays here or goes to the entry, and the entry's numberChanged signal comes back through
 * onEntryNumberChanged().
 */
#include "settings/content/SimultaneousRingDetailItem.h"

#include "commscore/services/callservices/SimultaneousRingEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsPageContent.h"

SimultaneousRingDetailItem::SimultaneousRingDetailItem(SimultaneousRingEntry *entry, bool showAnswerConfirmation,
                                                       SettingsPageContent *owner, int textId, QObject *parent)
    : SettingsItem(SettingsItemType::SimultaneousRingDetail, owner, textId, parent)
    , m_entry(entry)
    , m_showAnswerConfirmation(showAnswerConfirmation)
{
    // Set before the test for an entry, so that the free row limits typing too.
    setValidatorRegExp(PhoneNumberInput::typingPattern());
    if (!entry)
        return;
    bool ok = CHECKED_CONNECT(entry, &SimultaneousRingEntry::answerConfirmationChanged, this,
                              &SimultaneousRingDetailItem::answerConfirmationChanged);
    // The connection stands before "&& ok" so that it is made even when the first one failed.
    ok = CHECKED_CONNECT(entry, &SimultaneousRingEntry::numberChanged, this,
                         &SimultaneousRingDetailItem::onEntryNumberChanged)
         && ok;
    SettingsPageContent::checkItemConnection(ok, QStringLiteral("Following a simultaneous-ring number:"), textId);
}

SimultaneousRingDetailItem::~SimultaneousRingDetailItem() = default;

bool SimultaneousRingDetailItem::showAnswerConfirmation() const
{
    return m_showAnswerConfirmation && m_entry;
}

bool SimultaneousRingDetailItem::answerConfirmation() const
{
    return m_entry && m_entry->answerConfirmation();
}

void SimultaneousRingDetailItem::setAnswerConfirmation(bool confirmation)
{
    if (m_entry)
        m_entry->setAnswerConfirmation(confirmation);
}

QString SimultaneousRingDetailItem::phoneNumber() const
{
    if (m_entry && m_number.isEmpty())
        return m_entry->number();
    return m_number;
}

void SimultaneousRingDetailItem::setPhoneNumber(const QString &number)
{
    const QString trimmed = number.trimmed();
    const bool acceptable = PhoneNumberInput::isAcceptable(trimmed);
    // m_entry is a guarded pointer, so a row whose entry has been destroyed also takes this path.
    if (!m_entry) {
        // The free row: the page adds what passes; what does not stays with
        // its error. An empty row is no number at all.
        m_number = number;
        setErrorTextId(trimmed.isEmpty() || acceptable ? SettingsItemTextId::NoError
                                                       : SettingsItemTextId::InvalidPhoneNumber);
        emit phoneNumberChanged(m_number);
        return;
    }
    if (!trimmed.isEmpty() && !acceptable) {
        // Only the length is logged, not the number.
        LOG(2) << "A simultaneous-ring number of" << trimmed.size() << "characters does not pass the check";
        m_number = number;
        setErrorTextId(SettingsItemTextId::InvalidPhoneNumber);
        emit phoneNumberChanged(m_number);
        return;
    }
    if (!m_number.isEmpty()) {
        // Cleared before the signal, because a receiver that reads phoneNumber() would otherwise
        // still get the rejected text.
        m_number.clear();
        setErrorTextId(SettingsItemTextId::NoError);
        emit phoneNumberChanged(m_entry->number());
    }
    // An unchanged number causes no request. An empty text gets this far too and is handed on as
    // an empty number.
    if (trimmed != m_entry->number())
        m_entry->setNumber(trimmed);
}

void SimultaneousRingDetailItem::onEntryNumberChanged(const QString &number)
{
    // What the provider holds replaces what the user typed.
    if (!m_number.isEmpty()) {
        // The error belongs to the typed text, so both go together.
        m_number.clear();
        setErrorTextId(SettingsItemTextId::NoError);
    }
    emit phoneNumberChanged(number);
}
