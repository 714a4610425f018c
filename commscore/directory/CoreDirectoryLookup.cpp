/*
 * Answers lookups of directory entries by identifier and searches the entries by text. The entries
 * and the lookup counter sit in a process-wide table that the static functions use directly, so
 * they work even while no service object exists. The service itself is a single object made by
 * start and removed by stop; lookup reads the table at once but emits its answer from a zero
 * timer.
 */
#include "commscore/directory/CoreDirectoryLookup.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

struct DirectoryEntries
{
    QHash<QString, CoreDirectoryRecord> entries;
    int lookups = 0;
};

DirectoryEntries &directory()
{
    static DirectoryEntries instance;
    return instance;
}

// A QPointer, because the application may delete the service as its child; instance then returns
// null and not a dangling pointer.
QPointer<CoreDirectoryLookup> &service()
{
    static QPointer<CoreDirectoryLookup> instance;
    return instance;
}

} // namespace

CoreDirectoryLookup::CoreDirectoryLookup()
{
    // Registered by name so that queued connections made with the string syntax can copy the
    // record.
    qRegisterMetaType<CoreDirectoryRecord>("CoreDirectoryRecord");
}

CoreDirectoryLookup::~CoreDirectoryLookup() = default;

CoreDirectoryLookup *CoreDirectoryLookup::instance()
{
    return service();
}

void CoreDirectoryLookup::start()
{
    if (service())
        return;
    service() = new CoreDirectoryLookup;
    // The application ends the service with itself.
    service()->setParent(QCoreApplication::instance());
    LOG_CAT(1, "core") << "Directory lookup started";
}

void CoreDirectoryLookup::stop()
{
    // Deleting null is harmless, so stop may be called without a running service. Answers still
    // waiting on their timer are dropped with the object.
    delete service().data();
    service() = nullptr;
}

void CoreDirectoryLookup::addEntry(const QString &id, const QString &address,
                                   const QString &displayName)
{
    // An entry with the same identifier is replaced. The address is stored encoded, for example
    // "ab" as "YWI=".
    directory().entries.insert(
        id, CoreDirectoryRecord{id, QString::fromLatin1(address.toUtf8().toBase64()), displayName});
}

void CoreDirectoryLookup::clearEntries()
{
    // Replacing the whole table also sets the lookup counter back to 0.
    directory() = DirectoryEntries();
}

QList<CoreDirectoryRecord> CoreDirectoryLookup::findEntries(const QString &text)
{
    QList<CoreDirectoryRecord> found;
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return found;
    for (const CoreDirectoryRecord &record : qAsConst(directory().entries)) {
        // The address has to be decoded before comparing, since a typed text would not be found in
        // its Base64 form.
        const QString address = QString::fromUtf8(QByteArray::fromBase64(record.encodedAddress.toLatin1()));
        if (record.displayName.contains(wanted, Qt::CaseInsensitive)
            || address.contains(wanted, Qt::CaseInsensitive))
            found.append(record);
    }
    // A QHash has no dependable order; sorting keeps the rows the same between searches.
    // Identifiers compare as text, so "10" comes before "9".
    std::sort(found.begin(), found.end(),
              [](const CoreDirectoryRecord &a, const CoreDirectoryRecord &b) { return a.id < b.id; });
    return found;
}

int CoreDirectoryLookup::lookupCount()
{
    return directory().lookups;
}

void CoreDirectoryLookup::lookup(const QString &id, int flags)
{
    Q_UNUSED(flags)
    ++directory().lookups;
    // The request has been counted by now, so lookupCount includes unknown identifiers.
    const auto found = directory().entries.constFind(id);
    if (found == directory().entries.constEnd()) {
        LOG_CAT(1, "core") << "Directory lookup: no entry";
        return;
    }
    // Copied because the entry may be replaced or cleared before the timer fires.
    const CoreDirectoryRecord record = found.value();
    QTimer::singleShot(0, this, [this, record, id] { emit lookupFinished(record, id); });
}
