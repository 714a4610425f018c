#pragma once

// Whether the account's messaging connection failed with an error, as the
// contact list's error state asks it.

#include <QObject>
#include <QPointer>

class CoreMessagingConnection;

class CoreMessagingError : public QObject
{
    Q_OBJECT

public:
    explicit CoreMessagingError(CoreMessagingConnection *connection, QObject *parent = nullptr);
    ~CoreMessagingError() override;

    bool hasError() const;

private:
    QPointer<CoreMessagingConnection> m_connection;
};
