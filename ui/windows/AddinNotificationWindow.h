#pragma once

// Lists the add-ins (connectors) that reported themselves to the client and
// lets the user enable or disable each. The window shows itself, and comes to
// the front, while the model has rows, and hides when it has none. Made once
// at start-up; the model must outlive the window.
//
// The page reads these roles of the model: "name", "description" and
// "enabled" (writable: the page writes the user's choice through setData).

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>

class QAbstractItemModel;

class AddinNotificationWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *addinsModel READ addinsModel CONSTANT)

public:
    // Shows the window (with its page) when the model already has rows.
    explicit AddinNotificationWindow(QAbstractItemModel *model, QWindow *parent = nullptr);
    ~AddinNotificationWindow() override;

    static QString pageUrl();
    QObject *addinsModel() const;

    QSize minimumSize() const override;
    QSize maximumSize() const override;

    // Made at start, the window outlives a change of the language: its
    // title follows it.
    bool event(QEvent *event) override;

public slots:
    // Visible (shown and activated) while the model has rows, hidden otherwise.
    void updateVisibility();

private:
    // Makes the page once; false when it cannot be made.
    bool ensurePage();

    QPointer<QAbstractItemModel> m_addinsModel;
    bool m_pageTried = false;
    bool m_pageLoaded = false;
};
