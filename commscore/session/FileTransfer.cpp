/*
 * Tracks one file transfer as a small state machine and moves no bytes itself. accept, decline,
 * setProgress and fail first check the state and return false when the step does not fit; setState
 * then stores the new state before signalling it. None of them leads out of Completed, Declined or
 * Failed.
 */
#include "commscore/session/FileTransfer.h"

#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Only the last part of a name the sender gave: no folder of the sender's,
// no way out of the folder the file goes to.
QString baseName(const QString &name)
{
    QString base = name;
    // Backslashes are turned first so that both separators cut the name: docs\a.txt gives a.txt,
    // while docs/ leaves an empty part and becomes "file".
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QStringLiteral("file");
    return base;
}

} // namespace

FileTransfer::FileTransfer(const QString &id, const QString &participantId, const QString &fileName, qint64 size,
                           Direction direction, const QDateTime &time, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_participantId(participantId)
    , m_fileName(baseName(fileName))
    , m_size(qBound<qint64>(0, size, MaximumFileSize))
    , m_direction(direction)
    , m_time(time.toUTC())
{
}

FileTransfer::~FileTransfer() = default;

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
    m_folder = folder;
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

bool FileTransfer::setProgress(int percent)
{
    // An outgoing transfer may progress straight from Offered; an incoming one must be Accepted,
    // which is also when m_folder gets its value.
    if (m_state != Accepted && !(m_state == Offered && m_direction == Outgoing))
        return false;
    // Clamping comes before the test for 100, so a report of 150 also completes the transfer.
    percent = qBound(0, percent, 100);
    if (percent != m_progress) {
        m_progress = percent;
        emit progressChanged();
    }
    if (percent == 100) {
        // The path is set before the state because localPath notifies through stateChanged, so a
        // slot already finds it.
        if (m_direction == Incoming)
            m_localPath = QDir(m_folder).filePath(m_fileName);
        setState(Completed);
    }
    return true;
}

bool FileTransfer::fail()
{
    if (m_state == Completed || m_state == Declined || m_state == Failed)
        return false;
    setState(Failed);
    return true;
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
