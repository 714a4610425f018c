#include "ui/framework/text/TextSelectionRange.h"

#include "ui/framework/text/SharedTextFunctions.h"

#include <QLocale>

TextSelectionRange::TextSelectionRange(QObject *parent)
    : QObject(parent)
{
}

TextSelectionRange::~TextSelectionRange() = default;

void TextSelectionRange::set(const QString &text, int start, int end, const QString &sender,
                             const QDateTime &timeStamp)
{
    m_text = text;
    m_selectionStart = start;
    m_selectionEnd = end;
    m_sender = sender;
    m_timeStamp = timeStamp;
}

void TextSelectionRange::clear()
{
    m_selectionStart = -1;
    m_selectionEnd = -1;
    m_text.clear();
    emit selectionCleared();
}

QString TextSelectionRange::textWithHeader(bool withHeader) const
{
    const bool hasTime = m_timeStamp.isValid();
    if (!withHeader || (!hasTime && m_sender.isEmpty()))
        return m_text;
    if (!hasTime) {
        //: A copied chat message: %1 is the sender, %2 the message text.
        return tr("%1: %2").arg(m_sender, m_text);
    }
    //: The time of a copied chat message: %1 is the date, %2 the time.
    const QString when = tr("%1 %2").arg(QLocale::system().toString(m_timeStamp.date(), QLocale::ShortFormat),
                                         formatTimeWithoutSeconds(m_timeStamp.time()));
    if (m_sender.isEmpty())
        return tr("%1: %2").arg(when, m_text);
    //: A copied chat message: %1 is the date and time, %2 the sender, %3 the message text.
    return tr("[%1] %2: %3").arg(when, m_sender, m_text);
}
