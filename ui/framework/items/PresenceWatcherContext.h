#pragma once

// Tells the core library which contacts a list currently shows, so that
// presence is watched for the visible contacts only. It draws nothing and
// takes no input.

#include <QList>
#include <QQuickItem>
#include <QVariantList>

class PresenceWatcherContext : public QQuickItem
{
    Q_OBJECT

public:
    explicit PresenceWatcherContext(QQuickItem *parent = nullptr);
    ~PresenceWatcherContext() override;

    // Hands the core contacts of the list to the core as the visible set:
    // one reference per distinct contact, released when the call ends.
    // Anything that is not a core contact is skipped.
    Q_INVOKABLE void updateVisibleContacts(const QList<QObject *> &contacts);
    // The same for the contacts (role "contact") of these rows of a list
    // model, read here: the rows' delegates hold no contact objects.
    Q_INVOKABLE void updateVisibleRows(QObject *model, const QVariantList &rows);
};
