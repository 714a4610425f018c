#pragma once

#include "ui/framework/images/HelpTopicProvider.h"

#include <QQuickView>

// A Qt Quick view on the process's shared QML engine that can answer the
// context-help action. Every QML window of the client derives from it.
class QuickWindowBase : public QQuickView, public HelpTopicProvider
{
    Q_OBJECT

public:
    explicit QuickWindowBase(QWindow *parent = nullptr);

    // Windows without a help page of their own answer the empty topic, which
    // opens the help at its start page.
    QString helpTopic() const override;
};
