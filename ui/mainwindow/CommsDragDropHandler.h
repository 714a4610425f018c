#pragma once

// The drag-and-drop decisions of a window's communications: whether a drag
// of contacts (their keys, as the selection handlers write them: decimal
// numbers joined with ",") may be dropped, and the drop itself, which is
// handed on as contactsDropped. Client configuration 112 allows drops; the
// window passes it in.

#include <QObject>
#include <QPointer>
#include <QStringList>

class CoreAccount;

class CommsDragDropHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool allowed READ isAllowed CONSTANT)

public:
    // sessionUiHelper (a CommsSessionUiHelper) may be null.
    CommsDragDropHandler(CoreAccount *context, bool allowed, QObject *sessionUiHelper,
                         QObject *parent = nullptr);
    ~CommsDragDropHandler() override;

    bool isAllowed() const { return m_allowed; }

    // The contact keys a drag text carries; empty when any part of it is not
    // a positive number.
    static QStringList contactKeys(const QString &dragText);

    Q_INVOKABLE bool checkDropAllowed(const QString &dragText) const;
    // Hands an allowed drop on (target: the session or list it landed on,
    // may be null); false, and nothing handed on, otherwise.
    Q_INVOKABLE bool handleDrop(const QString &dragText, QObject *target);

signals:
    void contactsDropped(const QStringList &contactKeys, QObject *target);

private:
    QPointer<CoreAccount> m_context;
    QPointer<QObject> m_sessionUiHelper;
    const bool m_allowed;
};
