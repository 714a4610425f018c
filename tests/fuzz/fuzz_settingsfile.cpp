// Fuzz harness of the stored settings file reader: any bytes at the file's
// place load without a crash, are never lost (kept as they are, or moved
// aside whole), and leave a store that takes and keeps a new value.

#include "commscore/settings/CoreSettingsFile.h"
#include "platform/LogSystem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_settingsfile: %s\n", what);
        std::abort();
    }
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir *folder = [] {
        // Damaged input is the normal case here: no record for each one.
        LogSystem::setMinimumLevel(5);
        return new QTemporaryDir;
    }();
    QDir directory(folder->path());
    for (const QString &name : directory.entryList(QDir::Files | QDir::Hidden))
        directory.remove(name);

    const QString path = directory.filePath(QStringLiteral("global.json"));
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly) && file.write(input) == input.size(), "cannot write the input");
    }

    CoreSettingsFile settings(path);
    settings.load();

    // The input is either still in place or kept aside, byte for byte.
    const QStringList copies = directory.entryList({QStringLiteral("global.json.damaged*")}, QDir::Files);
    require(copies.size() <= 1, "more than one copy of one input");
    require(contentOf(copies.isEmpty() ? path : directory.filePath(copies.first())) == input,
            "the input was not kept");

    require(settings.write(7, QStringLiteral("written")), "a value could not be written");
    CoreSettingsFile reread(path);
    reread.load();
    require(reread.value(7).toString() == QStringLiteral("written"), "the written value was not read back");
    if (copies.isEmpty()) {
        // What loaded survives the write.
        for (int id = 0; id < 100; ++id) {
            if (id != 7 && settings.contains(id))
                require(reread.value(id) == settings.value(id), "a loaded value was lost");
        }
    }
    return 0;
}
