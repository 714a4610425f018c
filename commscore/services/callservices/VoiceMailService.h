#pragma once

// The account's voice mail as the provider keeps it: whether it is on and
// its settings (which calls go to voice mail, what happens to a new voice
// mail, the e-mail notifications, the number of rings before a call goes to
// voice mail, and where a caller who presses 0 is sent). The service shows
// what the provider holds; every change goes to the provider as a request.
// A request makes the service busy (idle false); the provider's answer comes
// on a later event-loop turn: the new value (or, after a refusal or a
// time-out, the value as it was) is announced, the service is idle again,
// and requestFinished tells the error (NoError on success).
// Made by the account on first use (CoreAccount::voiceMailService); GUI thread.

#include "commscore/services/ErrorDetail.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

class CoreAccount;

class VoiceMailService : public QObject
{
    Q_OBJECT

public:
    enum Setting {
        BusyToVoiceMail,        // bool
        NoAnswerToVoiceMail,    // bool
        AllToVoiceMail,         // bool
        KeepInMailbox,          // bool; off: forward to the e-mail address
        MessageIndicator,       // bool
        ForwardAddress,         // text
        NotifyByEmail,          // bool
        NotifyAddress,          // text
        CopyByEmail,            // bool
        CopyAddress,            // text
        NotifyByText,           // bool
        NotifyNumber,           // text
        Rings,                  // int
        TransferOnZero,         // bool
        TransferToOperator,     // bool; off: to the transfer number
        TransferNumber          // text
    };
    Q_ENUM(Setting)

    enum Error { NoError = 0, ErrorTimedOut = 4, ErrorRefused = 7 };
    Q_ENUM(Error)

    static constexpr int DefaultAnswerDelayMs = 600;
    static constexpr int DefaultRequestTimeoutMs = 8000;

    ~VoiceMailService() override;

    bool isEnabled() const { return m_enabled; }
    bool isIdle() const { return m_pending == 0; }
    QVariant value(Setting setting) const { return m_values.value(setting); }
    bool flag(Setting setting) const { return value(setting).toBool(); }
    QString text(Setting setting) const { return value(setting).toString(); }
    int rings() const { return value(Rings).toInt(); }
    // The error of the last finished request, with the provider's detail
    // for ErrorRefused.
    int lastError(ErrorDetail *detail = nullptr) const;

public slots:
    void setEnabled(bool enabled);
    void setValue(VoiceMailService::Setting setting, const QVariant &value);
    // Asks the provider for every setting again; the answer announces all.
    void refresh();

signals:
    void enabledChanged(bool enabled);
    void valueChanged(VoiceMailService::Setting setting, const QVariant &value);
    // The number of rings was announced (with valueChanged).
    void ringsChanged(int rings);
    void idleChanged(bool idle);
    void requestFinished(int error);

public:
    // The simulated provider (control API and tests).
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }
    // false: the provider leaves requests unanswered (they time out).
    void setAnswering(bool answering) { m_answering = answering; }
    bool isAnswering() const { return m_answering; }
    // Refuses every change from now on with this detail (an empty text
    // grants them again).
    void setRefusal(const ErrorDetail &detail) { m_refusal = detail; }
    // The other side changes voice mail or one of its settings: announced at once.
    void setProviderEnabled(bool enabled);
    void setProviderValue(Setting setting, const QVariant &value);
    // The provider's state as the demo account starts with it; the counts
    // of requests and refreshes start again.
    void resetProvider();
    int requestCount() const { return m_requests; }
    int refreshCount() const { return m_refreshes; }

private:
    // Made by the account (CoreAccount::voiceMailService).
    friend class CoreAccount;
    explicit VoiceMailService(CoreAccount *account);
    // setting -1 stands for the enabled state.
    void send(int setting, const QVariant &wanted);
    void finish(int setting, const QVariant &wanted, int error, const ErrorDetail &detail);
    void announce(int setting);
    void announceAll();

    bool m_enabled = true;
    QHash<int, QVariant> m_values;
    int m_pending = 0;
    int m_lastError = NoError;
    ErrorDetail m_lastDetail;
    int m_answerDelayMs = DefaultAnswerDelayMs;
    int m_requestTimeoutMs = DefaultRequestTimeoutMs;
    bool m_answering = true;
    ErrorDetail m_refusal;
    int m_requests = 0;
    int m_refreshes = 0;
};
