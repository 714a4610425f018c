#pragma once

// The core's directory lookup service: finds the entry of an identifier and
// answers with lookupFinished on a later event-loop turn (the service works
// on its own schedule, so receivers connect queued). An identifier the
// directory does not know gets no answer.
//
// The service exists only while a directory is ready: instance() is null
// until start() (a ready CoreDirectoryState starts it) and again after
// stop(). The entries belong to the simulated provider and outlive the
// service; the control API adds them.

#include "commscore/directory/CoreDirectoryRecord.h"

#include <QList>
#include <QObject>

class CoreDirectoryLookup : public QObject
{
    Q_OBJECT

public:
    ~CoreDirectoryLookup() override;

    static CoreDirectoryLookup *instance();
    static void start();
    static void stop();

    // Control API: the directory's entries, by identifier.
    static void addEntry(const QString &id, const QString &address, const QString &displayName);
    static void clearEntries();
    // The entries whose display name or address contains the text (ignoring
    // letter case), sorted by identifier; none for an empty text.
    static QList<CoreDirectoryRecord> findEntries(const QString &text);
    // How many lookups were asked for since the last clearEntries.
    static int lookupCount();

public slots:
    void lookup(const QString &id, int flags);

signals:
    void lookupFinished(const CoreDirectoryRecord &record, const QString &id);

private:
    CoreDirectoryLookup();
};
