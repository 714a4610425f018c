/*
 * Plays the provider's side of voice mail: it keeps the values, takes change requests and answers
 * them after a delay. A change or a refresh goes through send, which settles the outcome at once,
 * and a single-shot timer hands that outcome to finish, which applies the value, records the error
 * and emits the signals. The enabled state shares this path under a key of its own, and an invalid
 * QVariant as the wanted value marks a refresh. The setProvider methods skip the path and announce
 * at once. Several requests may be under way together; m_pending counts them.
 */
#include "commscore/services/callservices/VoiceMailService.h"

#include "commscore/account/CoreAccount.h"
#include "platform/Log.h"

#include <QTimer>

namespace {

// Must stay outside the Setting values, which start at 0, so that send, finish and announce can
// tell it from a table entry.
constexpr int enabledSetting = -1;

} // namespace

VoiceMailService::VoiceMailService(CoreAccount *account)
    : QObject(account)
{
    resetProvider();
}

VoiceMailService::~VoiceMailService() = default;

void VoiceMailService::resetProvider()
{
    const bool wasEnabled = m_enabled;
    const QHash<int, QVariant> before = m_values;
    m_enabled = true;
    // The types given here matter: setValue converts an incoming value to the type stored under
    // its key, and rejects a setting that has no entry.
    m_values = {{BusyToVoiceMail, true},     {NoAnswerToVoiceMail, true}, {AllToVoiceMail, false},
                {KeepInMailbox, true},       {MessageIndicator, true},    {ForwardAddress, QString()},
                {NotifyByEmail, false},      {NotifyAddress, QString()},  {CopyByEmail, false},
                {CopyAddress, QString()},    {NotifyByText, false},       {NotifyNumber, QString()},
                {Rings, 4},                  {TransferOnZero, false},     {TransferToOperator, true},
                {TransferNumber, QString()}};
    m_refusal = ErrorDetail();
    m_answering = true;
    m_requests = 0;
    m_refreshes = 0;
    // What a view shows goes back with it (nothing is announced while the
    // service is made).
    if (before.isEmpty())
        return;
    // The signals start only after the whole state is back, so a slot that reads the service sees
    // no mixture of old and new values.
    if (wasEnabled != m_enabled)
        announce(enabledSetting);
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            announce(it.key());
    }
}

int VoiceMailService::lastError(ErrorDetail *detail) const
{
    if (detail)
        *detail = m_lastDetail;
    return m_lastError;
}

void VoiceMailService::setEnabled(bool enabled)
{
    send(enabledSetting, enabled);
}

void VoiceMailService::setValue(Setting setting, const QVariant &value)
{
    if (!m_values.contains(setting)) {
        LOG_CAT(4, "core") << "Voice mail has no setting" << int(setting);
        return;
    }
    QVariant wanted = value;
    // convert works in place: the text "5" for Rings becomes the int 5, while "abc" fails and is
    // dropped here, without a request and so without requestFinished.
    if (!wanted.convert(m_values.value(setting).userType())) {
        LOG_CAT(4, "core") << "Voice mail setting" << int(setting) << "takes no value of that kind";
        return;
    }
    if (wanted.type() == QVariant::String)
        wanted = wanted.toString().trimmed();
    send(setting, wanted);
}

void VoiceMailService::refresh()
{
    ++m_refreshes;
    send(enabledSetting, QVariant());
}

void VoiceMailService::send(int setting, const QVariant &wanted)
{
    const bool refreshing = !wanted.isValid();
    if (!refreshing)
        ++m_requests;
    ErrorDetail detail;
    int error = NoError;
    // The outcome is fixed when the request is sent, so a later setAnswering or setRefusal touches
    // only later requests. A time-out goes before a refusal, and a refresh is never refused.
    if (!m_answering)
        error = ErrorTimedOut;
    else if (!refreshing && !m_refusal.text.isEmpty()) {
        error = ErrorRefused;
        detail = m_refusal;
    }
    LOG_CAT(1, "core") << "Voice mail" << (refreshing ? "refreshes" : "sends a request for setting") << setting;
    // Only the step from 0 to 1 is announced; a second request sent meanwhile stays silent.
    if (m_pending++ == 0)
        emit idleChanged(false);
    const int delay = error == ErrorTimedOut ? m_requestTimeoutMs : m_answerDelayMs;
    // The service is the timer's context: its answers go with it.
    QTimer::singleShot(delay, this,
                       [this, setting, wanted, error, detail] { finish(setting, wanted, error, detail); });
}

void VoiceMailService::finish(int setting, const QVariant &wanted, int error, const ErrorDetail &detail)
{
    const bool refreshing = !wanted.isValid();
    bool changed = false;
    if (error == NoError && !refreshing) {
        if (setting == enabledSetting) {
            changed = m_enabled != wanted.toBool();
            m_enabled = wanted.toBool();
        } else {
            changed = m_values.value(setting) != wanted;
            m_values.insert(setting, wanted);
        }
    }
    // Stored before the signals below, so their slots can already ask lastError.
    m_lastError = error;
    m_lastDetail = error == ErrorRefused ? detail : ErrorDetail();
    if (error != NoError)
        LOG_CAT(3, "core") << "Voice mail request failed with error" << error;
    // After a refusal or a time-out the value as it was is announced again,
    // so that what a view changed on its own goes back.
    if (refreshing)
        announceAll();
    else if (changed || error != NoError)
        announce(setting);
    if (--m_pending == 0)
        emit idleChanged(true);
    emit requestFinished(error);
}

void VoiceMailService::announce(int setting)
{
    if (setting == enabledSetting)
        emit enabledChanged(m_enabled);
    else
        emit valueChanged(Setting(setting), m_values.value(setting));
    if (setting == Rings)
        emit ringsChanged(rings());
}

void VoiceMailService::announceAll()
{
    announce(enabledSetting);
    // Relies on the enum having no gaps, with BusyToVoiceMail first and TransferNumber last; a
    // setting added after TransferNumber would be left out.
    for (int setting = BusyToVoiceMail; setting <= TransferNumber; ++setting)
        announce(setting);
}

void VoiceMailService::setProviderEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    announce(enabledSetting);
}

void VoiceMailService::setProviderValue(Setting setting, const QVariant &value)
{
    if (!m_values.contains(setting) || m_values.value(setting) == value)
        return;
    m_values.insert(setting, value);
    announce(setting);
}
