#include "platform/OutsideText.h"

#include <QVector>

#include <algorithm>

namespace {

constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);
constexpr QChar ellipsis(0x2026);

bool isBidiControl(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

namespace OutsideText {

QString capped(const QString &text, int maximumLength)
{
    if (maximumLength < 1 || text.size() <= maximumLength)
        return text;
    int keep = maximumLength - 1;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + ellipsis;
}

QString withoutBidiControls(const QString &text, bool *removedAny)
{
    if (removedAny)
        *removedAny = false;
    int i = 0;
    while (i < text.size() && !isBidiControl(text.at(i)))
        ++i;
    if (i == text.size())
        return text;
    if (removedAny)
        *removedAny = true;
    QString result;
    result.reserve(text.size());
    result.append(text.constData(), i);
    for (; i < text.size(); ++i) {
        if (!isBidiControl(text.at(i)))
            result.append(text.at(i));
    }
    return result;
}

QString name(const QString &text)
{
    // Cut first, so that a huge name is not walked whole.
    bool removed = false;
    QString clean = withoutBidiControls(capped(text, MaximumNameLength), &removed);
    // A name is one line: line breaks and other controls become spaces.
    // Written only when there is one: writing makes a copy of a text that
    // is shared, and a large directory reads a name per contact.
    const auto isLineControl = [](QChar c) {
        const ushort u = c.unicode();
        return u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029;
    };
    const QChar *const begin = clean.constData();
    const QChar *const end = begin + clean.size();
    const QChar *const first = std::find_if(begin, end, isLineControl);
    if (first != end) {
        QChar *const written = clean.data();
        for (QChar *c = written + (first - begin); c != written + clean.size(); ++c) {
            if (isLineControl(*c))
                *c = QLatin1Char(' ');
        }
    }
    if (!removed)
        return clean;
    return firstStrongIsolate + clean + popDirectionalIsolate;
}

QString address(const QString &text)
{
    return withoutBidiControls(capped(text, MaximumAddressLength));
}

QString text(const QString &text)
{
    return withoutBidiControls(capped(text, MaximumTextLength));
}

QString initials(const QString &name)
{
    // Whole characters: a letter outside the basic plane is a surrogate pair.
    const QVector<uint> characters = name.toUcs4();
    uint first = 0;
    uint last = 0;
    bool atWordStart = true;
    for (const uint c : characters) {
        if (QChar::isSpace(c)) {
            atWordStart = true;
            continue;
        }
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        if (atWordStart && QChar::isLetter(c)) {
            if (first == 0)
                first = c;
            else
                last = c;
        }
        atWordStart = false;
    }
    QString result;
    for (const uint c : {first, last}) {
        // One to one, so that an initial stays one letter.
        const uint upper = c != 0 ? QChar::toUpper(c) : 0;
        if (upper != 0)
            result.append(QString::fromUcs4(&upper, 1));
    }
    return result;
}

} // namespace OutsideText
