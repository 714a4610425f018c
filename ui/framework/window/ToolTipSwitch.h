#pragma once

#include <QObject>

// Keeps the widgets' tooltips (dialogs, check boxes) away while the signed-in
// account's "Show tooltips" setting is off, as the pages' tooltips are: it
// filters the application's tooltip events and lets them through only when
// ToolTip::tooltipsShownFor allows.
class ToolTipSwitch : public QObject
{
    Q_OBJECT

public:
    // Filters the events of `application` (its parent) from now on.
    explicit ToolTipSwitch(QObject *application);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
