#pragma once

// Fills the main window's Communications menu: one submenu entry per open
// communication session, titled with the session's tab title and holding
// the entries of that session's own Session menu, and gives the menu's
// header a text that says whether any session is open.
//
// Entries follow the sessions' UI data (made and destroyed by the window
// manager); the header follows the account's communications. A child of
// the list's model.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CommunicationSession;
class CoreCommunicationsManager;
class MenuBarHandler;
class MenuBarItem;
class MenuModel;
class SessionUiDirectory;

class SessionListProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)

public:
    SessionListProvider(MenuModel *target, MenuBarHandler *handler, SessionUiDirectory *windowManager,
                        CoreCommunicationsManager *sessionManager, QObject *parent);
    ~SessionListProvider() override;

    QString headerText() const;
    // Adds the entry of one session's UI data; UI data that has one already
    // keeps it.
    void addSession(QObject *data);

signals:
    void headerTextChanged();

public slots:
    void onSessionAdded(CommunicationSession *session);
    void onSessionEnded(CommunicationSession *session);
    void onSessionDataDestroyed(QObject *data);
    // The sending session UI data built its menus: its entry comes now.
    void onSessionMenusBuilt();

protected:
    bool event(QEvent *event) override;

private:
    QPointer<MenuModel> m_targetModel;
    QPointer<SessionUiDirectory> m_windowManager;
    QList<CommunicationSession *> m_sessions;
    QHash<QObject *, QPointer<MenuBarItem>> m_entries;
};
