#pragma once

// A core menu item whose two refresh operations can be taken over by
// callbacks: the menu wiring makes one per menu item and lets it vote on
// the item's state. An operation without a callback is the core item's own.

#include "commscore/actions/CoreMenuItem.h"

#include <functional>

class CoreCallbackAdapter : public CoreMenuItem
{
    Q_OBJECT

public:
    CoreCallbackAdapter(QObject *contextObject, const QString &name, int kind);
    CoreCallbackAdapter(QObject *contextObject, const QString &name, int kind, CoreMenuItem *parentItem);
    // An adapter owned by `parent` (a menu model, say) rather than by a core
    // item.
    CoreCallbackAdapter(QObject *contextObject, const QString &name, int kind, QObject *parent);
    ~CoreCallbackAdapter() override;

    void assignModelCallback(std::function<void()> callback);
    void assignItemCallback(std::function<void()> callback);

    void modelRefresh() override;
    void itemRefresh() override;

private:
    std::function<void()> m_modelCallback;
    std::function<void()> m_itemCallback;
};
