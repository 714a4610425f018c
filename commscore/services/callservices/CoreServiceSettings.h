#pragma once

// The account's service settings (which call services the provider lets the
// user change); `changed` follows every new set the provider sends.

#include <QObject>

class CoreServiceSettings : public QObject
{
    Q_OBJECT

public:
    explicit CoreServiceSettings(QObject *parent = nullptr);
    ~CoreServiceSettings() override;

    // Control API: the provider sent new service settings.
    void reportChange();

signals:
    void changed();
};
