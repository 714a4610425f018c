/*
 * Turns the text that another start of the program hands over into signals. handleMessage first
 * settles the messages that need no cutting: empty, activation and ignore. The rest goes through
 * cutIntoPieces, and a command or link piece leads to its own signal, while for other pieces
 * findPendingCommand searches the whole message. Nothing is remembered from one message to the
 * next.
 */
#include "SingleInstanceMessageHandler.h"

#include "CommandLineTexts.h"
#include "HandOverText.h"
#include "Log.h"

#include <QUrl>

namespace {

// Option texts are followed by what they carry; the handler drops the
// separator in front of a link or a pending command.
constexpr int separatorLength = int(sizeof(CommandLineTexts::messageSeparator)) - 1;

// Makes the same prefix tests in the same order as handleMessage, but returns fixed words, so the
// piece's own text stays out of the log. An "other" piece can still lead to a pending command.
const char *pieceKind(const QString &piece)
{
    if (piece.startsWith(QLatin1String(CommandLineTexts::commandPrefix), Qt::CaseInsensitive))
        return "command";
    if (piece.startsWith(QLatin1String(CommandLineTexts::linkPrefix), Qt::CaseInsensitive))
        return "link";
    return "other";
}

} // namespace

SingleInstanceMessageHandler::SingleInstanceMessageHandler(QObject *parent)
    : QObject(parent)
{
}

SingleInstanceMessageHandler::~SingleInstanceMessageHandler() = default;

// Later pieces keep their separator at the front. If the separator were "|", "a|b|c" would give
// "a", "|b" and "|c", and a message starting with it would give an empty first piece.
QStringList SingleInstanceMessageHandler::cutIntoPieces(const QString &message)
{
    const QLatin1String separator(CommandLineTexts::messageSeparator);
    QStringList pieces;
    int start = 0;
    int next = message.indexOf(separator);
    if (next < 0)
        return {message};
    pieces.append(message.left(next));
    while (next >= 0) {
        start = next;
        next = message.indexOf(separator, start + 1);
        pieces.append(message.mid(start, next < 0 ? -1 : next - start));
    }
    return pieces;
}

// Marker B is looked for in the whole message whatever the piece is; A and C count only if the
// piece holds them. The result starts at the marker's first place in the message, which may lie
// before the piece, and runs to the message's end, later separators included.
QString SingleInstanceMessageHandler::findPendingCommand(const QString &message,
                                                         const QString &piece)
{
    const QLatin1String markerA(CommandLineTexts::pendingMarkerA);
    const QLatin1String markerB(CommandLineTexts::pendingMarkerB);
    const QLatin1String markerC(CommandLineTexts::pendingMarkerC);
    int from = message.indexOf(markerB);
    if (from < 0 && piece.contains(markerA))
        from = message.indexOf(markerA);
    if (from < 0 && piece.contains(markerC, Qt::CaseInsensitive))
        from = message.indexOf(markerC, 0, Qt::CaseInsensitive);
    return from < 0 ? QString() : message.mid(from);
}

void SingleInstanceMessageHandler::handleMessage(const QString &message)
{
    if (message.isEmpty())
        return;
    if (message.startsWith(QLatin1String(CommandLineTexts::activationMessage), Qt::CaseInsensitive)) {
        emit activationRequested();
        return;
    }
    if (message.contains(QLatin1String(CommandLineTexts::ignoreMarker))) {
        LOG(1) << "Command line of another start ignored on request";
        return;
    }

    const QLatin1String commandPrefix(CommandLineTexts::commandPrefix);
    const QLatin1String linkPrefix(CommandLineTexts::linkPrefix);
    bool pendingCommandHandedOver = false;
    const QStringList pieces = cutIntoPieces(message);
    for (const QString &piece : pieces) {
        // Pieces may carry links with credentials: only their kind and size
        // reach the log.
        LOG(1) << "Command-line piece:" << pieceKind(piece) << piece.size() << "characters";
        if (piece.startsWith(commandPrefix, Qt::CaseInsensitive)) {
            // Unescaping comes after the cutting, so a separator that appears only in the
            // unescaped text does not split the piece.
            emit commandRequested(HandOverText::unescape(piece.mid(commandPrefix.size()).trimmed()));
            continue;
        }
        if (piece.startsWith(linkPrefix, Qt::CaseInsensitive)) {
            const QString link = HandOverText::unescape(piece.mid(separatorLength).trimmed());
            emit fileUrlRequested(QUrl::fromLocalFile(link));
            continue;
        }
        // Later command and link pieces are still handled; only this search stops.
        if (pendingCommandHandedOver)
            continue;
        const QString found = findPendingCommand(message, piece);
        if (found.isEmpty())
            continue;
        // Every later piece would find the same command again; it runs once.
        pendingCommandHandedOver = true;
        emit pendingCommandRequested(HandOverText::unescape(found.trimmed().mid(separatorLength)));
    }
}
