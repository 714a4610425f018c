/*
 * Sets up a QML window that is not kept always on top and remembers its notification type.
 */
#include "CommsNotification.h"

CommsNotification::CommsNotification(int type, QWindow *parent)
    : QmlWindow(false, false, true, parent)
    , m_type(type)
{
}

CommsNotification::~CommsNotification() = default;
