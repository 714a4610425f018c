#pragma once

// The one tooltip window of the process: a frameless window of the tool-tip
// kind that never takes the focus and shows one plain text in the style's
// tooltip colours, sized to the text. The ToolTip items of the pages decide
// what it shows, when, where and for how long.
//
// Made on first use (instance) and kept until destroyToolTipWindow, which the
// application calls while it goes down.

#include "ui/framework/window/QmlWindow.h"

#include <QString>

class ToolTipWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    ~ToolTipWindow() override;

    // The shared window, made and loaded on first use; not shown.
    static ToolTipWindow *instance();
    // The shared window while it exists, without making one.
    static ToolTipWindow *existingInstance();
    static QString pageUrl();

    QString text() const { return m_text; }
    // Stores the text and emits textChanged when it differs.
    void setText(const QString &text);

    // The size of the page's root item (the text with its padding).
    QSize pageSize() const;

signals:
    void textChanged();

private:
    ToolTipWindow();

    QString m_text;
};

// Deletes the shared tooltip window when it still exists.
void destroyToolTipWindow();
