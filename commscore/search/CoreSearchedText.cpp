#include "commscore/search/CoreSearchedText.h"

#include "commscore/search/CorePhoneDigits.h"

CoreSearchedText::CoreSearchedText(const QString &text)
    : m_text(text)
    , m_digits(CorePhoneDigits::ofPhoneNumber(text))
{
    const ushort first = text.isEmpty() ? 0 : text.at(0).unicode();
    if (first > 0 && first < 0x80) {
        m_first = QChar(first).toLower();
        m_firstOtherCase = QChar(first).toUpper();
    }
}

bool CoreSearchedText::holds(const QString &text) const
{
    if (m_first.isNull())
        return text.contains(m_text, Qt::CaseInsensitive);
    // Ignoring case folds each character of the text, which is slow: the
    // text is first looked through for where a match may begin. A plain
    // ASCII character begins one only as the first character in either
    // case; any other character might fold to it, and the text is matched
    // from there as usual.
    const QChar *chars = text.constData();
    const int starts = text.size() - m_text.size() + 1;
    for (int at = 0; at < starts; ++at) {
        const QChar c = chars[at];
        if (c == m_first || c == m_firstOtherCase || c.unicode() >= 0x80)
            return text.indexOf(m_text, at, Qt::CaseInsensitive) >= 0;
    }
    return false;
}

bool CoreSearchedText::numberHolds(const QString &number) const
{
    return !m_digits.isEmpty() && CorePhoneDigits::of(number).contains(m_digits);
}
