/*
 * Hands its stored value back through valueChanged once for each continueAction call; the adapter
 * is the timer's context, so nothing is emitted after it is destroyed.
 */
#include "commscore/services/web/CoreWebPageAdapter.h"

#include "commscore/services/web/CoreWebPageService.h"

#include <QTimer>

CoreWebPageAdapter::CoreWebPageAdapter(CoreWebPageService *source, const QString &value, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_value(value)
{
}

CoreWebPageAdapter::~CoreWebPageAdapter() = default;

void CoreWebPageAdapter::continueAction()
{
    ++m_continueCount;
    QTimer::singleShot(0, this, [this] { emit valueChanged(m_value, false); });
}
