#pragma once

#include "ui/framework/images/HelpTopicProvider.h"

#include <QWidget>

// The base of the client's widget windows, the counterpart of
// QuickWindowBase: a widget that can answer the context-help action.
class WidgetWindowBase : public QWidget, public HelpTopicProvider
{
    Q_OBJECT

public:
    explicit WidgetWindowBase(QWidget *parent);
    ~WidgetWindowBase() override;

    // Widget windows without a help page of their own answer the empty
    // topic, which opens the help at its start page.
    QString helpTopic() const override;
};
