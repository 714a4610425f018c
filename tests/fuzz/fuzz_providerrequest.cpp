// Fuzz harness of the provider's control socket: any bytes a client sends
// are cut into frames without reading past them, a frame over the limit
// stops the client, and every whole frame gets a reply that is "ok" or a
// plain error, never a crash. A request that decodes round-trips through
// the encoder, and no error quotes what the request carried.

#include "commscore/provider/ProviderControlServer.h"
#include "platform/FramedLocalServer.h"
#include "platform/LogSystem.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_providerrequest: %s\n", what);
        std::abort();
    }
}

void checkRequest(const QByteArray &payload)
{
    QString command;
    QStringList arguments;
    QString error;
    if (ProviderControlServer::decodeRequest(payload, &command, &arguments, &error)) {
        QString againCommand;
        QStringList againArguments;
        require(ProviderControlServer::decodeRequest(ProviderControlServer::encodeRequest(command, arguments),
                                                     &againCommand, &againArguments, &error)
                    && againCommand == command && againArguments == arguments,
                "a request does not round-trip");
    } else {
        require(!error.isEmpty(), "a refused request has no reason");
    }
    // Nobody is signed in here: every command is refused, after its checks.
    const QByteArray reply = ProviderControlServer::answer(payload);
    QString refusal;
    require(!ProviderControlServer::decodeReply(reply, &refusal), "a request ran without an account");
    require(reply.startsWith("error: ") && !refusal.isEmpty(), "a reply is neither ok nor an error");
    for (const QString &argument : qAsConst(arguments)) {
        if (argument.size() > 64)  // longer than any fixed text of a refusal
            require(!refusal.contains(argument), "an error quotes an argument");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool quiet = [] {
        // Refused requests are the normal case here: no record for each one.
        LogSystem::setMinimumLevel(5);
        return true;
    }();
    Q_UNUSED(quiet)
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    // The input as one client's stream, and as one frame's payload.
    int offset = 0;
    for (;;) {
        QByteArray payload;
        const int before = offset;
        const auto state = FramedLocalServer::takeFrame(input, &offset, &payload);
        if (state != FramedLocalServer::FrameState::Complete) {
            require(offset == before, "an incomplete frame was taken");
            break;
        }
        require(offset > before && offset <= input.size(), "a frame was cut wrongly");
        require(payload.size() <= FramedLocalServer::MaximumFrameSize, "a frame over the limit was taken");
        checkRequest(payload);
    }
    checkRequest(input);
    return 0;
}
