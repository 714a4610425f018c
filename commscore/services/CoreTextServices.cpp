/*
 * Stateless helpers that check, convert or look up texts for the client's pages. They stand alone,
 * except that isValidEmail() builds on hasEmailOutline(). The regular expressions kept as static
 * locals are built once, at first use.
 */
#include "commscore/services/CoreTextServices.h"

#include "commscore/timeline/TimelineEntryVoiceMail.h"

#include <QMetaEnum>
#include <QRegularExpression>

namespace CommsCore {

QString normalizePhoneNumber(const QString &number, bool *valid)
{
    QString normalized = number.trimmed();
    normalized.remove(QRegularExpression(QStringLiteral("[\\s\\-./()]")));
    // Done after the separators are gone, so "0 0 49-30" is caught too: it becomes "004930" and
    // then "+4930".
    if (normalized.startsWith(QLatin1String("00")))
        normalized.replace(0, 2, QLatin1Char('+'));
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
    // A lone "00" has become "+" by now and fails here, since at least one digit is needed.
    const bool ok = digits.match(normalized).hasMatch();
    if (valid)
        *valid = ok;
    return ok ? normalized : number.trimmed();
}

QString productToken()
{
    return QStringLiteral("Lumeris");
}

QString versionToken()
{
    return QStringLiteral("LumerisCore/1.0");
}

// Changes the text in place. Call it once per text: a second call would wrap the same emojis in
// another span.
void applyEmojiFont(QString &text)
{
    // Each emoji may be followed by one variation selector or joiner, so that two emojis linked by
    // a joiner stay in one span.
    static const QRegularExpression emojiRun(
        QStringLiteral("((?:[\\x{1F000}-\\x{1FAFF}\\x{2600}-\\x{27BF}][\\x{FE0F}\\x{200D}]?)+)"));
    text.replace(emojiRun, QStringLiteral("<span style=\"font-family:'Noto Color Emoji'\">\\1</span>"));
}

QString webAddressPattern()
{
    return QStringLiteral("(?:https?://|www\\.)[^\\s<>\"]+");
}

int urlMaxLength()
{
    return 2048;
}

int portMaxValue()
{
    return 65535;
}

bool hasEmailOutline(const QString &address)
{
    const int at = address.indexOf(QLatin1Char('@'));
    // indexOf() gives -1 without an "@", so the first test covers both a missing and a leading
    // one.
    if (at <= 0 || at == address.size() - 1 || address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

bool isValidEmail(const QString &address)
{
    // The outline first: most text a search checks has no "@" at all and
    // goes before the pattern runs.
    if (address.size() > 254 || !hasEmailOutline(address))
        return false;
    static const QRegularExpression characters(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    return characters.match(address).hasMatch();
}

QString conversationContextPart(const QString &context, int part)
{
    // Only the first ";" splits: "a;b;c" has the parts "a" and "b;c". Without one, the whole text
    // is part 1.
    const int split = context.indexOf(QLatin1Char(';'));
    if (part == 1)
        return (split < 0 ? context : context.left(split)).trimmed();
    if (part == 2)
        return split < 0 ? QString() : context.mid(split + 1).trimmed();
    return QString();
}

QString enumKeyByName(const QMetaObject &metaObject, const char *enumName, int value)
{
    const int index = metaObject.indexOfEnumerator(enumName);
    if (index < 0)
        return QString();
    // valueToKey() gives null for an unknown value, which fromLatin1() turns into an empty text.
    return QString::fromLatin1(metaObject.enumerator(index).valueToKey(value));
}

int voiceMailSubtype(const TimelineEntry *entry)
{
    // The cast also gives null for a null entry, so that case returns 0.
    const auto *voiceMail = qobject_cast<const TimelineEntryVoiceMail *>(entry);
    return voiceMail ? voiceMail->subtype() : 0;
}

} // namespace CommsCore
