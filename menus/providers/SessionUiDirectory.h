#pragma once

// What the session menus need of the communications window manager, which
// lives in a layer above them: the UI data object of each communication
// session (with its `title`, its `menuBarHandler` and its participants),
// word of UI data made for a new session, and the manager's core actions.
// The manager implements it; the UI controller hands it out
// (ContextMenuServices::sessionUiDirectory).

#include <QList>
#include <QObject>

class SessionUiDirectory : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SessionUiDirectory() override;

    // The UI data of every session, in the order the sessions came.
    virtual QList<QObject *> sessionUiDataObjects() const = 0;
    // The UI data of a core communication session, or null.
    virtual QObject *sessionUiDataObject(QObject *coreSession) const = 0;
    // The core actions the session menus of the main window offer (a
    // CoreActionsProvider the manager keeps), or null while it has none.
    virtual QObject *actionsSource() const = 0;

signals:
    // UI data was made for a session (after it joined the list).
    void sessionUiDataAdded(QObject *uiData);
    // actionsSource now gives another object.
    void actionsSourceChanged();
};
