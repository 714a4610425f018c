#include "commscore/chat/FileTransfer.h"

#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The longest extension kept whole when a long name is cut.
constexpr int maximumExtensionLength = 16;
// How many numbered names are tried for a file whose name is taken.
constexpr int maximumNameNumber = 999;

// A colon: first in a name it makes a resource path of Qt's, on other
// systems it names a drive or a stream.
bool isRefusedElsewhere(uint code)
{
    return code == ':';
}

// Characters that are no part of a name as a person reads it: controls,
// format characters (bidi marks and overrides, zero widths), line and
// paragraph separators, lone surrogates, unassigned code points.
bool isHidden(uint code)
{
    if (QChar::isNonCharacter(code))
        return true;
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// The device names of other systems, with or without an extension.
bool isDeviceName(const QString &name)
{
    QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (devices.contains(stem))
        return true;
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))
           && stem.at(3).isDigit();
}

// The extension kept when a name is cut or numbered ("" for none).
QString extensionOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || name.size() - dot > maximumExtensionLength + 1)
        return QString();
    return name.mid(dot);
}

// The name cut so that it fits into bytes UTF-8 bytes with its extension.
QString cut(const QString &name, int bytes)
{
    if (name.toUtf8().size() <= bytes)
        return name;
    const QString extension = extensionOf(name);
    QString stem = name.left(name.size() - extension.size());
    const int room = bytes - extension.toUtf8().size();
    int used = 0;
    int end = 0;
    while (end < stem.size()) {
        const int width = stem.at(end).isHighSurrogate() && end + 1 < stem.size() ? 2 : 1;
        const int size = stem.mid(end, width).toUtf8().size();
        if (used + size > room)
            break;
        used += size;
        end += width;
    }
    stem.truncate(end);
    return stem + extension;
}

// Dots and blanks at either end go; they hide a name or are dropped by other
// systems.
QString trimmed(QString name)
{
    int start = 0;
    while (start < name.size() && (name.at(start) == QLatin1Char('.') || name.at(start) == QLatin1Char(' ')))
        ++start;
    int end = name.size();
    while (end > start && (name.at(end - 1) == QLatin1Char('.') || name.at(end - 1) == QLatin1Char(' ')))
        --end;
    return name.mid(start, end - start);
}

// Whether something (a file, a folder, a link, also a broken one) has the
// path already.
bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

FileTransfer::FileTransfer(const QString &id, const QString &participantId, const QString &fileName, qint64 size,
                           Direction direction, const QDateTime &time, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_participantId(participantId)
    , m_fileName(localFileName(fileName))
    , m_size(qBound<qint64>(0, size, MaximumFileSize))
    , m_direction(direction)
    , m_time(time.toUTC())
{
}

// The nameless file goes with the transfer (sign-out, a cleared chat).
FileTransfer::~FileTransfer() = default;

QString FileTransfer::localFileName(const QString &name)
{
    QString base = name;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);

    QString plain;
    plain.reserve(base.size());
    for (int i = 0; i < base.size(); ++i) {
        uint code = base.at(i).unicode();
        if (base.at(i).isHighSurrogate() && i + 1 < base.size() && base.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(base.at(i), base.at(i + 1));
            ++i;
        }
        if (isHidden(code))
            continue;
        if (isRefusedElsewhere(code))
            plain += QLatin1Char('_');
        else if (QChar::category(code) == QChar::Separator_Space)
            plain += QLatin1Char(' ');
        else if (QChar::requiresSurrogates(code))
            plain += QString::fromUcs4(&code, 1);
        else
            plain += QChar(code);
    }
    plain = trimmed(plain);
    if (plain.startsWith(QLatin1Char('~')))
        plain[0] = QLatin1Char('_');
    if (isDeviceName(plain))
        plain.prepend(QLatin1Char('_'));
    plain = trimmed(cut(plain, MaximumLocalNameBytes));
    return plain.isEmpty() ? QStringLiteral("file") : plain;
}

bool FileTransfer::fileExists() const
{
    return !m_localPath.isEmpty() && QFileInfo(m_localPath).isFile();
}

bool FileTransfer::isFileSizeTooLarge(qint64 size, bool outgoing) const
{
    Q_UNUSED(outgoing)
    return size > MaximumFileSize;
}

bool FileTransfer::accept(const QString &folder)
{
    if (m_state != Offered || m_direction != Incoming || folder.isEmpty())
        return false;
    m_folder = QDir::cleanPath(QDir(folder).absolutePath());
    m_part = std::make_unique<QTemporaryFile>(m_folder + QStringLiteral("/.lumeris-XXXXXX.part"));
    if (!QDir().mkpath(m_folder) || !m_part->open()) {
        LOG_CAT(3, "core") << "File transfer" << m_id << "cannot save into its folder:" << m_part->errorString();
        m_part.reset();
        setState(Accepted);
        failWith(FolderNotWritable);
        return true;
    }
    setState(Accepted);
    return true;
}

bool FileTransfer::decline()
{
    if (m_state != Offered)
        return false;
    setState(Declined);
    return true;
}

bool FileTransfer::receiveData(const QByteArray &bytes)
{
    if (m_state != Accepted || m_direction != Incoming || !m_part || bytes.size() > m_size - m_received)
        return false;
    if (!bytes.isEmpty() && (m_part->write(bytes) != bytes.size() || !m_part->flush())) {
        const bool full = m_part->error() == QFileDevice::ResourceError;
        LOG_CAT(3, "core") << "File transfer" << m_id << "could not write its file:" << m_part->errorString();
        failWith(full ? DiskFull : WriteFailed);
        return true;
    }
    m_received += bytes.size();
    if (m_received == m_size)
        complete();
    else
        setProgressValue(int(m_received * 100 / m_size));
    return true;
}

void FileTransfer::complete()
{
    const QString extension = extensionOf(m_fileName);
    const QString stem = m_fileName.left(m_fileName.size() - extension.size());
    // A file of that name stays as it is: the received one gets a number.
    for (int number = 0; number <= maximumNameNumber; ++number) {
        const QString path = m_folder + QLatin1Char('/')
                             + (number == 0 ? m_fileName : QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(extension));
        if (isTaken(path))
            continue;
        // Naming never replaces a file that came meanwhile: then the next.
        if (m_part->rename(path)) {
            m_part->setAutoRemove(false);
            m_part.reset();
            m_localPath = path;
            setProgressValue(100);
            setState(Completed);
            return;
        }
        if (!isTaken(path)) {
            const bool full = m_part->error() == QFileDevice::ResourceError;
            LOG_CAT(3, "core") << "File transfer" << m_id << "could not name its file:" << m_part->errorString();
            failWith(full ? DiskFull : WriteFailed);
            return;
        }
    }
    LOG_CAT(3, "core") << "File transfer" << m_id << "found every numbered name taken";
    failWith(WriteFailed);
}

void FileTransfer::setProgressValue(int percent)
{
    if (percent == m_progress)
        return;
    m_progress = percent;
    emit progressChanged();
}

bool FileTransfer::setProgress(int percent)
{
    if (m_direction != Outgoing || m_state != Offered)
        return false;
    percent = qBound(0, percent, 100);
    setProgressValue(percent);
    if (percent == 100)
        setState(Completed);
    return true;
}

bool FileTransfer::fail(Failure reason)
{
    if (m_state == Completed || m_state == Declined || m_state == Failed)
        return false;
    failWith(reason == NoFailure ? EndedBySender : reason);
    return true;
}

void FileTransfer::failWith(Failure reason)
{
    // What was saved of it is no file of the user's.
    m_part.reset();
    m_failure = reason;
    setState(Failed);
}

void FileTransfer::setState(State state)
{
    m_state = state;
    LOG_CAT(1, "core") << "File transfer" << m_id << "is now in state" << int(state);
    emit stateChanged(state);
}

void FileTransfer::setStatus(int status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}
