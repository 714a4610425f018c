#pragma once

#include "QuickWindowBase.h"

#include <QPointer>

class QQmlContext;

// The base of every top-level QML window of the client. The window owns a QML
// context of its own, a child of the engine's root context, and is that
// context's object: the page sees every property, invokable and signal of the
// window (and of its subclass) unqualified, and the window itself as
// `rootWindow` and `rootView`. A window that is closed deletes itself.
class QmlWindow : public QuickWindowBase
{
    Q_OBJECT
    Q_PROPERTY(QObject *rootWindow READ rootWindow CONSTANT)
    Q_PROPERTY(QObject *rootView READ rootView CONSTANT)

public:
    // `reserved` has no effect. `withShortcutTable` asks for the application's
    // keyboard shortcuts.
    QmlWindow(bool alwaysOnTop, bool reserved, bool withShortcutTable, QWindow *parent);
    // The form QML creates: no always-on-top request, with the shortcut table.
    explicit QmlWindow(QWindow *parent = nullptr);
    ~QmlWindow() override;

    // The window's own context (null once it is gone).
    QQmlContext *windowContext() const;

    QObject *rootWindow();
    QObject *rootView();

protected:
    // Asked on every close request: true lets the window close and delete
    // itself, false keeps it open.
    virtual bool canClose();

    bool event(QEvent *event) override;

private:
    QPointer<QQmlContext> m_context;
};
