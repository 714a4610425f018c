#include "app/messages/SingleInstanceMessageHandler.h"

#include "app/commandline/CommandLineTexts.h"
#include "app/messages/HandOverText.h"
#include "platform/Log.h"

#include <QStringView>
#include <QUrl>
#include <QVector>

namespace {

// Option texts are followed by what they carry; the handler drops the
// separator in front of a pending command.
constexpr int separatorLength = int(sizeof(CommandLineTexts::messageSeparator)) - 1;

// Per-piece records stop after this many; a message of thousands of pieces
// must not flood the log or hold up the GUI thread.
constexpr int loggedPieceLimit = 64;

const char *pieceKind(QStringView piece)
{
    if (piece.startsWith(QLatin1String(CommandLineTexts::commandPrefix), Qt::CaseInsensitive))
        return "command";
    if (piece.startsWith(QLatin1String(CommandLineTexts::linkPrefix), Qt::CaseInsensitive))
        return "link";
    return "other";
}

// Where each piece starts: 0, then every separator (each search starting one
// character after the previous separator). One pass over the message.
QVector<int> pieceStarts(const QString &message)
{
    const QLatin1String separator(CommandLineTexts::messageSeparator);
    QVector<int> starts{0};
    int next = message.indexOf(separator);
    if (next == 0)
        starts.append(0);
    else if (next > 0)
        starts.append(next);
    while (next >= 0) {
        next = message.indexOf(separator, next + 1);
        if (next >= 0)
            starts.append(next);
    }
    return starts;
}

// Where the pending command of a piece begins in the message, or -1. The
// three markers are looked up in the whole message once, not per piece.
class PendingCommandFinder
{
public:
    explicit PendingCommandFinder(const QString &message)
        : m_markerB(message.indexOf(QLatin1String(CommandLineTexts::pendingMarkerB)))
        , m_markerA(message.indexOf(QLatin1String(CommandLineTexts::pendingMarkerA)))
        , m_markerC(message.indexOf(QLatin1String(CommandLineTexts::pendingMarkerC), 0,
                                    Qt::CaseInsensitive))
    {
    }

    int find(QStringView piece) const
    {
        if (m_markerB >= 0)
            return m_markerB;
        if (m_markerA >= 0 && piece.contains(QLatin1String(CommandLineTexts::pendingMarkerA)))
            return m_markerA;
        if (m_markerC >= 0
            && piece.contains(QLatin1String(CommandLineTexts::pendingMarkerC), Qt::CaseInsensitive))
            return m_markerC;
        return -1;
    }

private:
    int m_markerB;
    int m_markerA;
    int m_markerC;
};

} // namespace

SingleInstanceMessageHandler::SingleInstanceMessageHandler(QObject *parent)
    : QObject(parent)
{
}

SingleInstanceMessageHandler::~SingleInstanceMessageHandler() = default;

QStringList SingleInstanceMessageHandler::cutIntoPieces(const QString &message)
{
    const QVector<int> starts = pieceStarts(message);
    QStringList pieces;
    pieces.reserve(starts.size());
    for (int i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts.at(i + 1) : message.size();
        pieces.append(message.mid(starts.at(i), end - starts.at(i)));
    }
    return pieces;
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
    const PendingCommandFinder pendingCommands(message);
    bool pendingCommandHandedOver = false;
    int links = 0;
    const QVector<int> starts = pieceStarts(message);
    for (int i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts.at(i + 1) : message.size();
        const QStringView piece = QStringView(message).mid(starts.at(i), end - starts.at(i));
        // Pieces may carry links with credentials: only their kind and size
        // reach the log.
        if (i < loggedPieceLimit)
            LOG(1) << "Command-line piece:" << pieceKind(piece) << int(piece.size()) << "characters";
        else if (i == loggedPieceLimit)
            LOG(1) << "Command line of" << starts.size() << "pieces; the rest are not logged one by one";
        if (piece.startsWith(commandPrefix, Qt::CaseInsensitive)) {
            emit commandRequested(
                HandOverText::unescape(piece.mid(commandPrefix.size()).trimmed().toString()));
            continue;
        }
        if (piece.startsWith(linkPrefix, Qt::CaseInsensitive)) {
            if (++links > MaximumLinksPerMessage)
                continue;
            const QUrl address = HandOverText::linkAddress(HandOverText::unescape(piece.toString()));
            if (address.isValid())
                emit fileUrlRequested(address);
            else
                LOG(3) << "A link of" << int(piece.size()) << "characters is no valid address; ignored";
            continue;
        }
        if (pendingCommandHandedOver)
            continue;
        const int from = pendingCommands.find(piece);
        if (from < 0)
            continue;
        // Every later piece would find the same command again; it runs once.
        pendingCommandHandedOver = true;
        emit pendingCommandRequested(
            HandOverText::unescape(message.mid(from).trimmed().mid(separatorLength)));
    }
    if (links > MaximumLinksPerMessage)
        LOG(3) << "A command line of" << links << "links; the last" << links - MaximumLinksPerMessage
               << "were ignored";
}
