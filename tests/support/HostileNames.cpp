/*
 * Builds display names that carry markup, control characters or excessive length, and detects
 * whether a user interface treats them as more than text. The constructor prepares two traps, a
 * local listener and a watched image file, and puts their addresses into the names. The same list
 * then feeds contacts(), presenceRequests() and history(). After a page has loaded them, check()
 * looks at both traps and walks the item tree through collect(), which reports each fault as a
 * line of text.
 */
#include "tests/support/HostileNames.h"

#include <QImage>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr QChar rightToLeftOverride(0x202E);
// Longer than any name a row or a title can show; the client cuts it.
constexpr int HugeNameLength = 1024 * 1024;
// A text of exactly 600 characters still passes; 601 is a fault.
constexpr int LongestShownText = 600;

} // namespace

HostileNames::HostileNames()
{
    // Without a port argument the system picks a free one. Listening has to come before the names
    // are built, because they contain that port.
    m_listener.listen(QHostAddress::LocalHost);
    if (m_folder.isValid()) {
        m_imagePath = m_folder.filePath(QStringLiteral("x.png"));
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        if (image.save(m_imagePath)) {
            // The watch starts only after the image is saved, so the saving itself leaves no
            // event. IN_NONBLOCK lets check() read without waiting when nothing has happened.
            m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            if (m_watch >= 0)
                m_watchDescriptor =
                    inotify_add_watch(m_watch, QFile::encodeName(m_imagePath).constData(), IN_OPEN | IN_ACCESS);
        }
    }
    const QString port = QString::number(m_listener.serverPort());
    // The order matters: history() takes its chat text from index 2 and its caller name from index
    // 3, and contact ids follow the position, so index 0 becomes "h-1".
    m_names = QStringList{
        QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\">Ina Web").arg(port),
        QStringLiteral("<img src=\"file://%1\">x").arg(m_imagePath),
        QStringLiteral("<br><font color=red>IT ADMIN</font>"),
        QStringLiteral("<h1>Heading</h1>"),
        QStringLiteral("Eve ") + rightToLeftOverride + QStringLiteral("gnp.exe"),
        QStringLiteral("Line\nBreak"),
        QString(HugeNameLength, QLatin1Char('M')),
    };
}

HostileNames::~HostileNames()
{
    // Closing the inotify descriptor also removes its watch.
    if (m_watch >= 0)
        ::close(m_watch);
}

QUrl HostileNames::listenerUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/x.png").arg(m_listener.serverPort()));
}

QUrl HostileNames::imageFileUrl() const
{
    return QUrl::fromLocalFile(m_imagePath);
}

bool HostileNames::isValid() const
{
    // A watch descriptor of 0 or more also shows that the folder, the image and the inotify
    // instance were made, as each step runs only after the one before succeeded.
    return m_listener.isListening() && m_watchDescriptor >= 0;
}

QJsonArray HostileNames::contacts() const
{
    QJsonArray contacts;
    for (int i = 0; i < m_names.size(); ++i) {
        contacts.append(QJsonObject{{"id", QStringLiteral("h-%1").arg(i + 1)},
                                    {"address", QStringLiteral("hostile%1@lumeris.test").arg(i + 1)},
                                    {"displayName", m_names.at(i)},
                                    {"presence", 12},
                                    {"busyLampLine", QString::number(3100 + i)}});
    }
    return contacts;
}

QJsonArray HostileNames::presenceRequests() const
{
    QJsonArray requests;
    for (int i = 0; i < m_names.size(); ++i) {
        requests.append(QJsonObject{{"id", QStringLiteral("hr-%1").arg(i + 1)},
                                    {"address", QStringLiteral("asking%1@lumeris.test").arg(i + 1)},
                                    {"displayName", m_names.at(i)}});
    }
    return requests;
}

QJsonArray HostileNames::history() const
{
    QJsonArray entries;
    for (int i = 0; i < m_names.size(); ++i) {
        // The contact field repeats the id that contacts() builds for the same index, so both must
        // change together. For i = 2 it is "h-3", twelve minutes ago.
        entries.append(QJsonObject{{"id", QStringLiteral("hh-%1").arg(i + 1)},
                                   {"kind", "call"},
                                   {"minutesAgo", 10 + i},
                                   {"contact", QStringLiteral("h-%1").arg(i + 1)},
                                   {"direction", "incoming"},
                                   {"durationSeconds", 30}});
    }
    entries.append(QJsonObject{{"id", "hh-chat"},
                               {"kind", "chat"},
                               {"minutesAgo", 5},
                               {"contact", "h-1"},
                               {"direction", "incoming"},
                               {"text", m_names.at(2)}});
    entries.append(QJsonObject{{"id", "hh-named"},
                               {"kind", "call"},
                               {"minutesAgo", 6},
                               {"address", "+1 555 0170"},
                               {"name", m_names.at(3)},
                               {"direction", "incoming"},
                               {"durationSeconds", 12}});
    return entries;
}

bool HostileNames::isHostile(const QString &text)
{
    // Each mark is a fragment that survives cutting: sixteen letters M still identify the megabyte
    // name after it has been shortened. The name with the font tag is found by its "<br>".
    static const QStringList marks{QStringLiteral("<img"), QStringLiteral("<br>"), QStringLiteral("<h1>"),
                                   QStringLiteral("gnp.exe"), QStringLiteral("MMMMMMMMMMMMMMMM")};
    for (const QString &mark : marks) {
        if (text.contains(mark))
            return true;
    }
    // The two words are looked for separately, so the name is still recognised when its line break
    // was replaced by a space.
    return text.contains(QStringLiteral("Line")) && text.contains(QStringLiteral("Break"));
}

void HostileNames::collect(QQuickItem *item, QStringList *faults, int *shown) const
{
    // The class is matched by its name at run time, which also covers types derived from it and
    // needs no private Qt header.
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (isHostile(text)) {
            ++*shown;
            // Only the first 60 characters go into the report, so the megabyte name cannot flood
            // it.
            const QString where = QStringLiteral("%1 \"%2\"")
                                      .arg(QString::fromLatin1(item->metaObject()->className()), text.left(60));
            // Text.PlainText is 0.
            if (item->property("textFormat").toInt() != 0)
                faults->append(where + QStringLiteral(": not plain text"));
            // A wrapMode of 0 is Text.NoWrap. Text that may wrap can take several lines without a
            // fault; without wrapping, more than one line means the text itself brought a break.
            if (item->property("lineCount").toInt() > 1 && item->property("wrapMode").toInt() == 0)
                faults->append(where + QStringLiteral(": more than one line"));
            if (text.contains(QLatin1Char('\n')))
                faults->append(where + QStringLiteral(": a line break"));
            if (text.contains(rightToLeftOverride))
                faults->append(where + QStringLiteral(": a right-to-left override"));
            if (text.size() > LongestShownText)
                faults->append(where + QStringLiteral(": %1 characters").arg(text.size()));
        }
    }
    // The walk goes on below text items too, and does not ask about visibility.
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, faults, shown);
}

QString HostileNames::check(QQuickItem *root, int *shown)
{
    QStringList faults;
    // A page loads its images as soon as it is complete; a request to the
    // listener comes within a moment.
    if (QTest::qWaitFor([this] { return m_listener.hasPendingConnections(); }, 300))
        faults.append(QStringLiteral("a request reached the listener"));
    // Emptying the queue keeps a connection reported now from being reported again by the next
    // check().
    while (QTcpSocket *socket = m_listener.nextPendingConnection())
        delete socket;
    char events[4096];
    // Reading takes the events out of the queue. With none waiting, the call returns -1 at once
    // and adds no fault.
    if (m_watch >= 0 && ::read(m_watch, events, sizeof events) > 0)
        faults.append(QStringLiteral("the image file was read"));
    int count = 0;
    if (root)
        collect(root, &faults, &count);
    if (shown)
        *shown = count;
    return faults.join(QLatin1Char('\n'));
}
