/*
 * Turns one command line into one framed request over a local socket and the reply into output
 * text and an exit code. Each stage returns early on failure, so the socket is reached only after
 * the local check passes. Request and reply encoding belong to ProviderControlServer, framing to
 * FramedLocalServer.
 */
#include "commscore/provider/ProviderControlClient.h"

#include "commscore/provider/ProviderCommands.h"
#include "commscore/provider/ProviderControlServer.h"
#include "platform/FramedLocalServer.h"

#include <QTextStream>

namespace {

const char Usage[] = "Usage: lumeris-provider <command> [<argument>...]\n"
                     "       lumeris-provider list    (shows the commands)";

} // namespace

int ProviderControlClient::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty()) {
        err << Usage << Qt::endl;
        return BadInput;
    }
    const QString command = arguments.first();
    const QStringList commandArguments = arguments.mid(1);
    // With further words after it, "list" falls through to the check like other commands.
    if (command == QLatin1String("list") && commandArguments.isEmpty()) {
        out << ProviderCommands::listText() << Qt::flush;
        return Done;
    }
    // What can be checked here is, so that nothing wrong or oversized is sent.
    const QString problem = ProviderCommands::check(command, commandArguments);
    if (!problem.isEmpty()) {
        err << "lumeris-provider: " << problem << Qt::endl;
        return BadInput;
    }

    const QString socketPath = ProviderControlServer::socketPath();
    QByteArray received;
    QString error;
    const auto result = FramedLocalServer::exchange(
        socketPath, ProviderControlServer::encodeRequest(command, commandArguments), AnswerTimeoutMs, false,
        [](const QByteArray &bytes) {
            // Ends the wait once the frame is no longer incomplete; a malformed one also stops it,
            // then fails the Complete test below.
            int offset = 0;
            QByteArray payload;
            return FramedLocalServer::takeFrame(bytes, &offset, &payload) != FramedLocalServer::FrameState::Incomplete;
        },
        &received, &error);
    // An empty path counts as no client, whatever the exchange returned.
    if (socketPath.isEmpty() || result == FramedLocalServer::Exchange::NoServer) {
        err << "lumeris-provider: No running Lumeris client was found." << Qt::endl;
        return NoClient;
    }
    int offset = 0;
    QByteArray reply;
    // The predicate's payload was local, so the frame is taken again from offset 0. This failure
    // shares exit code 3 with the case above; only the text differs.
    if (result != FramedLocalServer::Exchange::Answered
        || FramedLocalServer::takeFrame(received, &offset, &reply) != FramedLocalServer::FrameState::Complete) {
        err << "lumeris-provider: The running Lumeris client did not answer." << Qt::endl;
        return NoClient;
    }
    QString refusal;
    QString outcome;
    if (!ProviderControlServer::decodeReply(reply, &refusal, &outcome)) {
        err << "lumeris-provider: " << refusal << Qt::endl;
        return Refused;
    }
    // An outcome of "session 3" prints "ok session 3".
    out << (outcome.isEmpty() ? QStringLiteral("ok") : QStringLiteral("ok ") + outcome) << Qt::endl;
    return Done;
}
