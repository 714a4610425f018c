/*
 * Ties a menu item to live properties through watchers. For an object item, one watcher tracks the
 * property named after the item, and followSource passes on each new object. The state comes from
 * a separate, replaceable condition through followCondition, which reports only real changes.
 */
#include "commscore/actions/CoreMenuItem.h"

#include "commscore/CorePropertyWatcher.h"

CoreMenuItem::CoreMenuItem(QObject *contextObject, const QString &name, int kind)
    : CoreMenuItem(contextObject, name, kind, nullptr)
{
}

CoreMenuItem::CoreMenuItem(QObject *contextObject, const QString &name, int kind, CoreMenuItem *parentItem)
    : QObject(parentItem)
    , m_contextObject(contextObject)
    , m_name(name)
    , m_kind(kind)
    , m_parentItem(parentItem)
{
    // Other kinds get no watcher. followSource may still use m_sourceWatcher unchecked, since only
    // that watcher's signal calls it.
    if (kind != ObjectKind || !contextObject)
        return;
    m_sourceWatcher = new CorePropertyWatcher(contextObject, name.toUtf8(), QMetaType::QObjectStar, this);
    m_source = m_sourceWatcher->value().value<QObject *>();
    connect(m_sourceWatcher, &CorePropertyWatcher::valueChanged, this, &CoreMenuItem::followSource);
}

CoreMenuItem::~CoreMenuItem() = default;

void CoreMenuItem::modelRefresh()
{
    ++m_modelRefreshCount;
    emit modelRefreshed();
}

void CoreMenuItem::itemRefresh()
{
    ++m_itemRefreshCount;
    emit itemRefreshed();
}

QObject *CoreMenuItem::actionsSource() const
{
    // The source can outlive the context object, so the context is checked first.
    return m_contextObject ? m_source.data() : nullptr;
}

void CoreMenuItem::followSource()
{
    QObject *source = m_sourceWatcher->value().value<QObject *>();
    if (source == m_source)
        return;
    m_source = source;
    emit actionsSourceChanged(source);
}

void CoreMenuItem::setCondition(CorePropertyWatcher *condition)
{
    // Drops both connections to the former condition, which may live on and would otherwise keep
    // driving this item.
    if (m_condition)
        disconnect(m_condition, nullptr, this, nullptr);
    m_condition = condition;
    // Remembered apart from the pointer, because a deleted condition and no condition both leave
    // m_condition null.
    m_conditionGiven = condition != nullptr;
    if (condition) {
        connect(condition, &CorePropertyWatcher::valueChanged, this, &CoreMenuItem::followCondition);
        // A condition that goes leaves the item off: nothing says it may be on.
        connect(condition, &QObject::destroyed, this, &CoreMenuItem::followCondition);
    }
    followCondition();
}

bool CoreMenuItem::state() const
{
    return m_state;
}

void CoreMenuItem::followCondition()
{
    // QPointer is already null when destroyed() is emitted, so a lost condition gives !true, which
    // is off, while an item never given one gets !false, which is on.
    const bool state = m_condition ? m_condition->boolValue() : !m_conditionGiven;
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
