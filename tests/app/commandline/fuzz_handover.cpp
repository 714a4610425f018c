// Fuzz harness for the command line a second start hands over: the escaping
// and joining of arguments, the cutting of a message into pieces, the
// message handler and the reading of link addresses.
//
// The input is read twice: as one message as it might arrive on the
// channel, and as arguments separated by NUL bytes that a second start
// joins and hands over. Any broken promise aborts.
//
// Built with -fsanitize=fuzzer this is a libFuzzer target. Built plainly (as
// the normal build does) its main() replays the files and folders it is
// given, or the committed corpus, so the suite runs it under the sanitizers.

#include "app/commandline/CommandLineTexts.h"
#include "app/messages/HandOverText.h"
#include "app/messages/SingleInstanceMessageHandler.h"
#include "app/start/ProcessEntry.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

void check(bool promise, const char *what)
{
    if (!promise) {
        std::fprintf(stderr, "Broken: %s\n", what);
        std::abort();
    }
}

// Requests the handler made: links must be addresses of the client's scheme.
int handle(const QString &message)
{
    SingleInstanceMessageHandler handler;
    int requests = 0;
    int links = 0;
    QObject::connect(&handler, &SingleInstanceMessageHandler::commandRequested,
                     [&](const QString &) { ++requests; });
    QObject::connect(&handler, &SingleInstanceMessageHandler::fileUrlRequested, [&](const QUrl &url) {
        ++requests;
        check(++links <= SingleInstanceMessageHandler::MaximumLinksPerMessage,
              "a message opens a bounded number of links");
        check(url.isValid(), "an opened link is a valid address");
        check(url.scheme() == QLatin1String(CommandLineTexts::linkScheme),
              "an opened link keeps the client's scheme");
    });
    QObject::connect(&handler, &SingleInstanceMessageHandler::pendingCommandRequested,
                     [&](const QString &) { ++requests; });
    handler.handleMessage(message);
    return requests;
}

void fuzzOne(const QByteArray &input)
{
    const QString message = QString::fromUtf8(input);
    check(SingleInstanceMessageHandler::cutIntoPieces(message).join(QString()) == message,
          "the pieces make up the message");
    handle(message);

    QStringList arguments{QStringLiteral("/opt/lumeris/lumeris")};
    int options = 0;
    const QLatin1String separator(CommandLineTexts::messageSeparator);
    for (const QByteArray &part : input.split('\0')) {
        const QString argument = QString::fromUtf8(part);
        const QString escaped = HandOverText::escapeArgument(argument);
        check(HandOverText::unescape(escaped) == argument, "unescaping undoes escaping");
        check(escaped.indexOf(separator, 1) < 0, "no separator inside an escaped argument");
        arguments.append(argument);
        if (argument.startsWith(separator))
            ++options;
    }
    // Each option makes at most one request; the other arguments none.
    check(handle(::handOverMessage(arguments)) <= options, "only options make requests");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzOne(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}

#ifndef LUMERIS_LIBFUZZER
int main(int argc, char **argv)
{
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths.append(QString::fromLocal8Bit(argv[i]));
    if (paths.isEmpty())
        paths.append(QStringLiteral(LUMERIS_FUZZ_CORPUS));

    int inputs = 0;
    for (const QString &path : qAsConst(paths)) {
        QStringList files;
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files);
            while (it.hasNext())
                files.append(it.next());
        } else {
            files.append(path);
        }
        for (const QString &name : qAsConst(files)) {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Cannot read %s\n", qPrintable(name));
                return 1;
            }
            const QByteArray input = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()),
                                   size_t(input.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return inputs > 0 ? 0 : 1;
}
#endif
