#include "commscore/timeline/TimelineEntryVoiceMail.h"

#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionValue.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "platform/FileAccess.h"
#include "platform/KnownFolders.h"
#include "platform/LocalDocumentViewer.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>


namespace {

// What a network puts in place of a sender that withholds its number.
const char *const withheldParties[] = {"anonymous", "unavailable", "withheld", "restricted", "private"};

} // namespace

TimelineEntryVoiceMail::TimelineEntryVoiceMail(QObject *parent)
    : TimelineEntryVoiceMail(CoreTimelineRecord(), parent)
{
}

TimelineEntryVoiceMail::TimelineEntryVoiceMail(const CoreTimelineRecord &record, QObject *parent)
    : TimelineEntry(VoiceMail, record, parent)
    , m_mediaLocation(record.mediaLocation)
{
}

TimelineEntryVoiceMail::~TimelineEntryVoiceMail()
{
    // The document is the user's private copy: it goes with its message.
    if (!m_documentPath.isEmpty())
        QFile::remove(m_documentPath);
}

void TimelineEntryVoiceMail::setMediaPosition(qint64 position)
{
    position = qMax<qint64>(0, position);
    if (position == m_mediaPosition)
        return;
    m_mediaPosition = position;
    emit mediaPositionChanged(position);
}

void TimelineEntryVoiceMail::setMediaLocation(const QString &location)
{
    if (location == m_mediaLocation)
        return;
    m_mediaLocation = location;
    emit mediaLocationChanged();
}

void TimelineEntryVoiceMail::markHeard()
{
    setUnread(false);
}

void TimelineEntryVoiceMail::setMediaState(int state)
{
    if (state == m_mediaState)
        return;
    m_mediaState = state;
    emit mediaStateChanged();
}

bool TimelineEntryVoiceMail::canCallBack() const
{
    const QString party = address().trimmed();
    if (party.isEmpty())
        return false;
    for (const char *withheld : withheldParties) {
        if (party.compare(QLatin1String(withheld), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool TimelineEntryVoiceMail::hasDocument() const
{
    return subtype() == FaxMessage && !record().document.isEmpty();
}

void TimelineEntryVoiceMail::openDocument(bool checked)
{
    Q_UNUSED(checked)
    if (!hasDocument()) {
        LOG_CAT(3, "core") << "Voice mail" << id() << "has no document to open";
        return;
    }
    const QString path = writeDocument();
    if (!path.isEmpty() && LocalDocumentViewer::open(path))
        markHeard();
}

QString TimelineEntryVoiceMail::writeDocument()
{
    // Written once: later openings show the same file while it is still
    // the regular file written here.
    if (!m_documentPath.isEmpty()) {
        const QFileInfo written(m_documentPath);
        if (!written.isSymLink() && written.isFile())
            return m_documentPath;
    }
    const std::string temporary = KnownFolders::userTempPath();
    const std::string folder = temporary.empty() ? std::string()
                                                 : KnownFolders::makePrivateDirectory(temporary + "/documents");
    if (folder.empty()) {
        LOG_CAT(4, "core") << "No private folder for the document of voice mail" << id();
        return QString();
    }
    // The file's name comes from the entry's id hashed: the id is the
    // provider's and may hold any character.
    const QByteArray name =
        QCryptographicHash::hash(id().toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const std::string path = folder + "/fax-" + name.toStdString() + ".pdf";
    const QByteArray content = renderDocument();
    int error = 0;
    // Written anew as a whole, mode 0600; a link at the path is replaced,
    // never followed.
    if (content.isEmpty() || !FileAccess::writeAtomically(path, content.toStdString(), 0600, &error)) {
        LOG_CAT(4, "core") << "The document of voice mail" << id() << "could not be written, error" << error;
        return QString();
    }
    m_documentPath = QFile::decodeName(path.c_str());
    return m_documentPath;
}

QByteArray TimelineEntryVoiceMail::renderDocument() const
{
    // Text is laid out with the fonts of a GUI application; a core without
    // one (the provider's command tool) has nothing to show a page with.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setCreator(QStringLiteral("Lumeris"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        QFont font = painter.font();
        font.setPointSize(12);
        painter.setFont(font);
        const QRect page(0, 0, writer.width(), writer.height());
        painter.drawText(page, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, record().document);
        painter.end();
    }
    return buffer.data();
}

void TimelineEntryVoiceMail::stopPlayback()
{
    if (m_mediaState == MediaPlaying)
        setMediaState(MediaReady);
}

void TimelineEntryVoiceMail::play()
{
    // Nothing to play before the media is here.
    if (m_mediaState == MediaFetching)
        return;
    markHeard();
    setMediaState(MediaPlaying);
}

void TimelineEntryVoiceMail::markUnheard()
{
    setUnread(true);
}

void TimelineEntryVoiceMail::callBack(bool video)
{
    if (!canCallBack()) {
        LOG_CAT(3, "core") << "Voice mail" << id() << "names no sender to call back";
        return;
    }
    // The one path of every outgoing call: the call action on the entry.
    CoreActionsProvider::perform(this, CoreActionValue(video ? CoreAction::VideoCall : CoreAction::Call, 0, QVariant()));
}
