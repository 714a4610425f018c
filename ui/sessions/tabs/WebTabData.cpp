/*
 * Keeps a web tab's address, announcing it only when it changes, and reduces outside titles to one
 * trimmed line of at most 200 characters.
 */
#include "ui/sessions/tabs/WebTabData.h"

WebTabData::WebTabData(const QString &url, QObject *parent)
    : TabData(parent)
    , m_url(url)
{
}

WebTabData::~WebTabData() = default;

void WebTabData::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged(url);
}

QString WebTabData::oneLineTitle(const QString &title)
{
    // Only a bounded head of a huge title is looked at.
    const int headLength = qMin(title.size(), maxTitleLength * 4);
    QString line;
    line.reserve(headLength);
    for (int i = 0; i < headLength; ++i) {
        const QChar c = title.at(i);
        // Line breaks, tabs and other control characters become spaces.
        const bool breaks = c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
        line.append(breaks ? QChar(' ') : c);
    }
    line = line.simplified();
    // An unread tail also earns the ellipsis: of 1000 characters 800 are read, and even if they
    // simplify to 150, the mark is added. Cutting to 199 leaves room for it.
    if (line.size() > maxTitleLength || (headLength < title.size() && !line.isEmpty())) {
        line.truncate(maxTitleLength - 1);
        line = line.trimmed();
        line.append(QChar(0x2026));
    }
    return line;
}
