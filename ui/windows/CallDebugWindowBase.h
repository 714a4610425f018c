#pragma once

// The frame of the call debug window: a QML window that is not always on
// top, answers the application's window shortcuts and carries a fixed,
// untranslated title (a diagnostic window for support staff).

#include "ui/framework/window/QmlWindow.h"

class CallDebugWindowBase : public QmlWindow
{
    Q_OBJECT

public:
    explicit CallDebugWindowBase(QWindow *parent = nullptr);
    ~CallDebugWindowBase() override;
};
