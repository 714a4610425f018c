#pragma once

// The core's dial data: what is being dialled (the number, an address, the
// item it belongs to), by integer key, in a mode. The main window keeps one
// as the dial target while the user types a number. Made by
// CoreService::createDialData; the caller owns it.

#include "commscore/selection/CoreTrackable.h"

#include <QHash>
#include <QObject>
#include <QVariant>

class CoreDialData : public CoreTrackable
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    // Keys of the values the client sets.
    enum Key { NumberKey = 0, AddressKey = 1, ItemKey = 2, EmailAddressKey = 3 };

    explicit CoreDialData(int kind, QObject *parent = nullptr);
    ~CoreDialData() override;

    int kind() const { return m_kind; }
    int mode() const { return m_mode; }
    void setMode(int mode);

    // An invalid value removes the key; itemChanged follows a change.
    Q_INVOKABLE void setItem(int key, const QVariant &value);
    Q_INVOKABLE QVariant item(int key) const { return m_items.value(key); }

signals:
    void modeChanged();
    void itemChanged(int key);

private:
    const int m_kind;
    int m_mode = 0;
    QHash<int, QVariant> m_items;
};
