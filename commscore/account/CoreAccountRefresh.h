#pragma once

// The account's refresh operation: the account reads its provider-side
// state again after a switch that changes what the account offers.
// Attached to its account (of); counts its calls for the control API.

#include <QObject>

class CoreAccountRefresh : public QObject
{
    Q_OBJECT

public:
    static CoreAccountRefresh *of(QObject *account);
    ~CoreAccountRefresh() override;

    void refresh();
    int refreshCount() const { return m_count; }

private:
    explicit CoreAccountRefresh(QObject *parent);

    int m_count = 0;
};
