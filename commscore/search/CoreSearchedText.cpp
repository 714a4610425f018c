/*
 * Folds a searched text and extracts its phone digits once, at construction, so that the checks
 * made for each row only compare.
 */
#include "commscore/search/CoreSearchedText.h"

#include "commscore/search/CoreFoldedText.h"
#include "commscore/search/CorePhoneDigits.h"

CoreSearchedText::CoreSearchedText(const QString &text)
    : m_text(text)
    , m_digits(CorePhoneDigits::ofPhoneNumber(text))
    , m_folded(CoreFoldedText::asciiFolded(text))
{
}

bool CoreSearchedText::holds(const QString &text) const
{
    // An empty text lands here too and would match everything; finds() turns it away beforehand.
    if (m_folded.isEmpty())
        return text.contains(m_text, Qt::CaseInsensitive);
    // Each place is looked at once: where its character folds to the
    // text's first, the rest is compared.
    const ushort *chars = reinterpret_cast<const ushort *>(text.constData());
    const ushort first = m_folded.at(0).unicode();
    // Negative when text is the shorter: 3 characters against 5 give -2, and the loop is skipped.
    const int last = text.size() - m_folded.size();
    for (int at = 0; at <= last; ++at) {
        if (CoreFoldedText::fold(chars[at]) == first && CoreFoldedText::holdsAt(chars, at, m_folded))
            return true;
    }
    return false;
}

bool CoreSearchedText::numberHolds(const QString &number) const
{
    // Every string contains an empty one, so without the first test a text without digits would
    // match every number.
    return !m_digits.isEmpty() && CorePhoneDigits::of(number).contains(m_digits);
}
