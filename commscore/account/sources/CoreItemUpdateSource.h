#pragma once

// The account's notices about its items: items were added or removed (the
// lists built over them need a refresh), or one item changed.

#include <QObject>

class CoreItemUpdateSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreItemUpdateSource(QObject *parent = nullptr);
    ~CoreItemUpdateSource() override;

    // Control API.
    void announceAdded() { emit itemsAdded(); }
    void announceRemoved() { emit itemsRemoved(); }
    void announceChanged(QObject *item) { emit itemChanged(item); }

signals:
    void itemsAdded();
    void itemsRemoved();
    void itemChanged(QObject *item);
};
