#pragma once

// The session helper that the UI controller makes once per sign-in and
// every communications window, card and drag-and-drop handler shares: it
// works for the signed-in account, with the communications window manager
// while there is one.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CommunicationSession;
class CommunicationsWindowManager;
class CommunicationsWindowMenuActions;
class CoreAccount;
class QQuickItem;

class CommsSessionUiHelper : public QObject
{
    Q_OBJECT

public:
    // `manager` is null in the alternate client; `accountObject` is the
    // account object of the core's UI-controller base.
    CommsSessionUiHelper(CoreAccount *coreContext, CommunicationsWindowManager *manager,
                         QObject *accountObject, QObject *parent = nullptr);
    ~CommsSessionUiHelper() override;

    // Each null once it is gone.
    CoreAccount *coreContext() const;
    CommunicationsWindowManager *communicationsWindowManager() const;
    QObject *accountObject() const { return m_accountObject.data(); }
    // Whether a new group session opens on its room information (the
    // account's kept choice; yes when nothing is kept or without account).
    bool roomInfoShown() const;

    // The call-menu lookups of the pages (CommunicationsWindowMenuActions
    // ids): the action object, its icon source and the entries of its
    // submenu. Null, empty or an empty list without actions or for an id the
    // session has no action for.
    Q_INVOKABLE QObject *callMenuAction(CommunicationsWindowMenuActions *actions, int id) const;
    Q_INVOKABLE QString callActionIcon(CommunicationsWindowMenuActions *actions, int id) const;
    Q_INVOKABLE QList<QObject *> callSubMenu(CommunicationsWindowMenuActions *actions, int id) const;

    // The title of a session in words: the other party's name for a
    // one-to-one session (the number or address called when no contact
    // belongs to it), a fixed text for a conference or group; a fixed text
    // when nothing else names it. Empty for a null session or without an
    // account.
    QString sessionTitle(CommunicationSession *session) const;

    // Media: attaches the renderer of a page's Video item to the session's
    // own (local) or remote video. False, logged, without a Video item or a
    // session. Pages call it again after the item made a new renderer.
    Q_INVOKABLE bool setVideoRenderer(bool local, QQuickItem *videoItem, QObject *session);

private:
    QPointer<CoreAccount> m_coreContext;
    QPointer<CommunicationsWindowManager> m_manager;
    QPointer<QObject> m_accountObject;
};
