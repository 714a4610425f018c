/*
 * Makes one line of a start's arguments and turns parts of that line back into text or an address.
 * The receiver must cut the line at its separators first and unescape each piece afterwards;
 * unescaping first would bring back separators inside arguments.
 */
#include "app/messages/HandOverText.h"

#include "app/commandline/CommandLineTexts.h"

namespace {

constexpr QChar escapeCharacter = QLatin1Char('\\');
constexpr QChar dash = QLatin1Char('-');

} // namespace

QString HandOverText::escapeArgument(const QString &argument)
{
    const QLatin1String separator(CommandLineTexts::messageSeparator);
    int start = 0;
    QString escaped;
    escaped.reserve(argument.size() + 8);
    if (argument.startsWith(separator)) {
        escaped += separator;
        start = separator.size();
    }
    for (int i = start; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        // Looks back in the unescaped argument, so each further dash of a run is escaped: "--a--b"
        // becomes "--a-\-b", and "a---b" becomes "a-\-\-b".
        if (c == escapeCharacter || (c == dash && i > 0 && argument.at(i - 1) == dash))
            escaped += escapeCharacter;
        escaped += c;
    }
    return escaped;
}

QString HandOverText::joinArguments(const QStringList &arguments)
{
    QStringList escaped;
    escaped.reserve(arguments.size());
    for (const QString &argument : arguments)
        escaped.append(escapeArgument(argument));
    return escaped.join(QLatin1Char(' '));
}

QString HandOverText::unescape(const QString &text)
{
    if (!text.contains(escapeCharacter))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Takes the next character as it is, so a doubled backslash yields one. A lone backslash
        // at the end is kept.
        if (c == escapeCharacter && i + 1 < text.size())
            plain += text.at(++i);
        else
            plain += c;
    }
    return plain;
}

QUrl HandOverText::linkAddress(const QString &linkArgument)
{
    QString text = linkArgument;
    if (text.startsWith(QLatin1String(CommandLineTexts::messageSeparator)))
        text.remove(0, int(qstrlen(CommandLineTexts::messageSeparator)));
    return QUrl(text.trimmed(), QUrl::StrictMode);
}
