#pragma once

#include <QMenu>

// The client's native popup menu. Every native menu that the registry, the
// call-mode menu, the menu builder and the context menus make is one, so
// that a window receiving a menu can tell the client's own menus apart.
class NativeQMenu : public QMenu
{
    Q_OBJECT

public:
    explicit NativeQMenu(QWidget *parent = nullptr);
    explicit NativeQMenu(const QString &title, QWidget *parent = nullptr);
    ~NativeQMenu() override;
};
