#pragma once

// An account as the provider's presence status service knows it: its
// identity, the status text of its latest report (a two-character source
// code, empty before any), and the status service that reports on it. The
// signed-in account hands out its own (CoreAccount::presenceAccount).

#include <QObject>
#include <QPointer>
#include <QString>

class CorePresenceStatus;

class CorePresenceAccount : public QObject
{
    Q_OBJECT

public:
    explicit CorePresenceAccount(const QString &identity, QObject *parent = nullptr);
    ~CorePresenceAccount() override;

    QString identity() const { return m_identity; }
    QString statusText() const { return m_statusText; }
    bool hasStatusText() const { return !m_statusText.isNull(); }
    // The status service reporting on the account; null while it has none.
    CorePresenceStatus *status() const;

    // The core's side: the status text of the next report (null: none).
    void setStatusText(const QString &text) { m_statusText = text; }
    void setStatus(CorePresenceStatus *status);

private:
    QString m_identity;
    QString m_statusText;
    QPointer<CorePresenceStatus> m_status;
};
