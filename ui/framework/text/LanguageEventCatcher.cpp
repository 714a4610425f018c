/*
 * Forwards each language-change event that reaches this never-shown widget to the notifier, then
 * lets QWidget handle it as usual; with a null notifier the forwarding is skipped.
 */
#include "ui/framework/text/LanguageEventCatcher.h"

#include "ui/framework/text/LanguageChangeNotifier.h"

#include <QEvent>

LanguageEventCatcher::LanguageEventCatcher(LanguageChangeNotifier *notifier)
    : QWidget(nullptr)
    , m_notifier(notifier)
{
    setObjectName(QStringLiteral("languageEventCatcher"));
    setAttribute(Qt::WA_DontShowOnScreen);
}

LanguageEventCatcher::~LanguageEventCatcher() = default;

bool LanguageEventCatcher::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_notifier)
        m_notifier->deliver(event);
    return QWidget::event(event);
}
