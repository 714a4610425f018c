#pragma once

// The account's clock for the client: the core's current time, and a
// request for the client's time that the core sends when it compares the
// two. Owned by the account (CoreAccount::timestampSource).

#include <QDateTime>
#include <QObject>

class CoreTimestampSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreTimestampSource(QObject *parent = nullptr);
    ~CoreTimestampSource() override;

    // The core's time, in milliseconds since the epoch.
    static qint64 currentTimestamp();

    // Control API: sends timestampRequested and answers what its receiver
    // gave back (a null date and time when none answered).
    QDateTime requestTimestamp();

signals:
    QDateTime timestampRequested();
};
