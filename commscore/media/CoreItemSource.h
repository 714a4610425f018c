#pragma once

// The account's source of selectable items (the cameras the core can send
// video from): a list in the core's order, one current item, a default level
// (video quality code). The client keeps the user's choice in stored
// settings and selects it again whenever the list changes. It is the video
// device interface of the account's media devices (CoreMediaDevices).

#include <QList>
#include <QObject>
#include <QPointer>

class CoreSourceItem;

class CoreItemSource : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultLevel = 20;

    ~CoreItemSource() override;

    // The account's item source, made as a child of the account on first use;
    // null for a null account.
    static CoreItemSource *forAccount(QObject *account);

    QList<CoreSourceItem *> items() const;
    // The selected item, or null.
    CoreSourceItem *currentItem() const { return m_current.data(); }
    int defaultLevel() const { return m_defaultLevel; }

    // Makes the item current; false when it is not an item of this source or
    // the source refuses the selection. A null item selects the first item
    // that is not excluded (false when there is none).
    bool selectItem(CoreSourceItem *item);
    // The item with that identity, or null.
    CoreSourceItem *itemForIdentity(const QByteArray &identity) const;
    // Takes up the levels given to the items (the video quality); counted.
    void applyLevels() { ++m_applyCount; }
    int applyCount() const { return m_applyCount; }

    // The core's side (and the control API's): the list changes. addItem
    // takes ownership; the first item added becomes current.
    void addItem(CoreSourceItem *item);
    void removeItem(CoreSourceItem *item);
    void setDefaultLevel(int level);
    void setSelectionRefused(bool refused) { m_selectionRefused = refused; }
    bool isStartupReady() const { return m_startupReady; }

public slots:
    // The client's start-up state changed: the source may look for items now.
    void onStartupStateChanged(bool ready);

signals:
    void changed();
    void itemAdded(CoreSourceItem *item);
    void itemRemoved(CoreSourceItem *item);
    void currentItemChanged();
    // An item came or went (after itemAdded or itemRemoved).
    void devicesChanged();

private:
    explicit CoreItemSource(QObject *parent);

    QList<QPointer<CoreSourceItem>> m_items;
    QPointer<CoreSourceItem> m_current;
    int m_defaultLevel = DefaultLevel;
    bool m_selectionRefused = false;
    bool m_startupReady = false;
    int m_applyCount = 0;
};
