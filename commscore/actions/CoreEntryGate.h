#pragma once

// The companion of the account's first call feature: whether its pending
// entries may be taken up the second way at all. Owned by the feature.

#include <QObject>

class CoreEntryGate : public QObject
{
    Q_OBJECT

public:
    explicit CoreEntryGate(QObject *parent = nullptr);
    ~CoreEntryGate() override;

    bool isOpen() const { return m_open; }
    // Control API.
    void setOpen(bool open);

signals:
    void openChanged(bool open);

private:
    bool m_open = false;
};
