#pragma once

// Keeps a menu entry's text equal to the title of a session's UI data (its
// `title` property and titleChanged(QString) signal), shortened for menus
// and with its "&" shown as itself: titles are outside texts. A child of the
// entry; either may go first.

#include <QObject>
#include <QPointer>

class MenuBarItem;

class SessionTitleFollower : public QObject
{
    Q_OBJECT

public:
    // Sets the text now; false, logged, when the title cannot be followed.
    static bool follow(MenuBarItem *item, QObject *uiData);

private slots:
    void refresh();

private:
    SessionTitleFollower(MenuBarItem *item, QObject *uiData);

    QPointer<MenuBarItem> m_item;
    QPointer<QObject> m_uiData;
};
