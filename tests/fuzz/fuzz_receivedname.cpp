// Fuzz harness of the rule that makes a received file's name out of the name
// its sender gave (FileTransfer::localFileName), over any bytes read as
// UTF-8 and as UTF-16: the name is never empty, has no folder part, no colon
// (a first one makes a resource path), no dot or blank at either end, no
// "~" first, no control, format or line-breaking character, no device name
// of other systems, at most its length in bytes, stays inside any folder it
// is put in, and comes out of the rule again unchanged.

#include "commscore/chat/FileTransfer.h"
#include "platform/LogSystem.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QVector>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_receivedname: %s\n", what);
        std::abort();
    }
}

bool isHidden(uint code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

void checkName(const QString &name)
{
    const QString local = FileTransfer::localFileName(name);
    require(!local.isEmpty(), "an empty name");
    require(FileTransfer::localFileName(local) == local, "the rule changes its own name");
    require(!local.contains(QLatin1Char('/')) && !local.contains(QLatin1Char('\\')), "a folder part is left");
    require(!local.contains(QLatin1Char(':')), "a colon is left");
    require(!local.startsWith(QLatin1Char('.')) && !local.endsWith(QLatin1Char('.')), "a dot at an end");
    require(!local.startsWith(QLatin1Char(' ')) && !local.endsWith(QLatin1Char(' ')), "a blank at an end");
    require(!local.startsWith(QLatin1Char('~')), "a tilde first");
    require(local.toUtf8().size() <= FileTransfer::MaximumLocalNameBytes, "the name is too long");
    for (int i = 0; i < local.size(); ++i) {
        uint code = local.at(i).unicode();
        if (local.at(i).isHighSurrogate() && i + 1 < local.size() && local.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(local.at(i), local.at(i + 1));
            ++i;
        }
        require(!isHidden(code), "a hidden character is left");
    }
    const QString stem = local.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    for (const char *device : {"CON", "PRN", "AUX", "NUL", "COM1", "COM9", "LPT1", "LPT9", "CONIN$", "CONOUT$"})
        require(stem != QLatin1String(device), "a device name is left");

    // Put into a folder, it is a file of that folder and nothing else.
    const QString folder = QStringLiteral("/home/user/Downloads");
    const QString path = folder + QLatin1Char('/') + local;
    require(QDir::cleanPath(path) == path, "the path leads elsewhere");
    const QFileInfo info(path);
    require(info.absolutePath() == folder && info.fileName() == local, "the file is outside its folder");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool quiet = [] {
        LogSystem::setMinimumLevel(5);
        return true;
    }();
    Q_UNUSED(quiet)
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    checkName(QString::fromUtf8(input));
    // The same bytes as UTF-16, lone surrogates and all.
    QVector<ushort> units(input.size() / 2);
    for (int i = 0; i < units.size(); ++i)
        units[i] = ushort(std::uint8_t(input.at(2 * i)) | (std::uint8_t(input.at(2 * i + 1)) << 8));
    checkName(QString::fromUtf16(units.constData(), units.size()));
    return 0;
}
