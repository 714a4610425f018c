/*
 * Reduces a watched property's value to one bool and reports when that bool flips. The base
 * class's valueChanged leads to onValueChanged, which compares the new truth with m_state.
 */
#include "menus/handler/CorePropertyCondition.h"

#include "platform/CheckedConnect.h"

namespace {

bool truthOf(const QVariant &value)
{
    if (!value.isValid())
        return false;
    if (value.userType() == QMetaType::QObjectStar)
        return value.value<QObject *>() != nullptr;
    // toBool() would take the texts "0" and "false" as false; here a text counts as soon as it is
    // not empty.
    if (value.userType() == QMetaType::QString)
        return !value.toString().isEmpty();
    return value.toBool();
}

} // namespace

CorePropertyCondition::CorePropertyCondition(QObject *subject, const QByteArray &propertyName, int kindCode,
                                             QObject *parent)
    : CorePropertyWatcher(subject, propertyName, kindCode, parent)
    , m_state(truthOf(value()))
{
    CHECKED_CONNECT(this, &CorePropertyWatcher::valueChanged, this, &CorePropertyCondition::onValueChanged);
}

CorePropertyCondition::~CorePropertyCondition() = default;

bool CorePropertyCondition::state() const
{
    return m_state;
}

void CorePropertyCondition::onValueChanged()
{
    const bool now = truthOf(value());
    if (now == m_state)
        return;
    // Stored before the signal, so a slot that calls state() already reads the new truth.
    m_state = now;
    emit stateChanged(now);
}
