/*
 * Takes provider commands from a local socket and answers each with a line of text. A frame's
 * payload goes from onFrameReceived to answer, which decodes it, runs the command and turns the
 * result into a reply. encodeRequest and decodeReply are the calling side's half of the same
 * format, so a change to either half needs its counterpart changed too. These format methods are
 * static and need no listening server.
 */
#include "commscore/provider/ProviderControlServer.h"

#include "commscore/provider/ProviderCommands.h"
#include "platform/CheckedConnect.h"
#include "platform/FramedLocalServer.h"
#include "platform/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPointer>

namespace {

const QByteArray OkReply = QByteArrayLiteral("ok");
const QByteArray ErrorPrefix = QByteArrayLiteral("error: ");

int mostArguments()
{
    // Worked out at the first call and kept, so a command added to the table afterwards would not
    // raise the limit.
    static const int most = [] {
        int count = 0;
        for (const ProviderCommands::Command &command : ProviderCommands::commands())
            count = qMax(count, command.arguments.size());
        return count;
    }();
    return most;
}

} // namespace

ProviderControlServer::ProviderControlServer(QObject *parent)
    : QObject(parent)
{
    const QString path = socketPath();
    // m_channel stays null here, so isListening and onFrameReceived test it before use.
    if (path.isEmpty()) {
        LOG_CAT(3, "core") << "No private runtime folder for the provider's control socket";
        return;
    }
    m_channel = new FramedLocalServer(path, "core", this);
    CHECKED_CONNECT(m_channel, &FramedLocalServer::frameReceived, this, &ProviderControlServer::onFrameReceived);
    switch (m_channel->start()) {
    case FramedLocalServer::Start::Listening:
        LOG_CAT(2, "core") << "The provider's control socket listens";
        break;
    case FramedLocalServer::Start::HeldByAnother:
        LOG_CAT(2, "core") << "Another core serves the provider's control socket";
        break;
    default:
        break;
    }
}

ProviderControlServer::~ProviderControlServer() = default;

QString ProviderControlServer::socketPath()
{
    return FramedLocalServer::socketPathFor(QStringLiteral("lmrs-pc-"), QStringLiteral("Kestrana-Lumeris"));
}

bool ProviderControlServer::isListening() const
{
    return m_channel && m_channel->isListening();
}

QByteArray ProviderControlServer::encodeRequest(const QString &command, const QStringList &arguments)
{
    return QJsonDocument(QJsonArray::fromStringList(QStringList{command} + arguments))
        .toJson(QJsonDocument::Compact);
}

bool ProviderControlServer::decodeRequest(const QByteArray &payload, QString *command, QStringList *arguments,
                                          QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    // Valid JSON that is an object is refused here as well.
    if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
        *error = QStringLiteral("the request is not a list of texts");
        return false;
    }
    const QJsonArray values = document.array();
    if (values.isEmpty()) {
        *error = QStringLiteral("the request names no command");
        return false;
    }
    // The 1 stands for the command's name: if the longest command takes 3 arguments, 4 values pass
    // and 5 are refused. A command that takes fewer can still get too many past this check.
    if (values.size() > 1 + mostArguments()) {
        *error = QStringLiteral("the request has too many arguments");
        return false;
    }
    // Gathered apart, so *command and *arguments stay untouched when a later value is refused. The
    // list is not empty by then, which takeFirst relies on.
    QStringList texts;
    for (const QJsonValue &value : values) {
        if (!value.isString()) {
            *error = QStringLiteral("the request is not a list of texts");
            return false;
        }
        texts.append(value.toString());
    }
    *command = texts.takeFirst();
    *arguments = texts;
    return true;
}

QByteArray ProviderControlServer::answer(const QByteArray &payload)
{
    QString command;
    QStringList arguments;
    QString problem;
    QString outcome;
    // problem holds either the decoding error or what the command reports; empty means success in
    // both cases.
    if (decodeRequest(payload, &command, &arguments, &problem))
        problem = ProviderCommands::run(command, arguments, &outcome);
    else
        LOG_CAT(3, "core") << "Refused a malformed provider request of" << payload.size() << "bytes";
    if (!problem.isEmpty())
        return ErrorPrefix + problem.toUtf8();
    return outcome.isEmpty() ? OkReply : OkReply + ' ' + outcome.toUtf8();
}

bool ProviderControlServer::decodeReply(const QByteArray &payload, QString *error, QString *outcome)
{
    // The space keeps a text such as "okay" from counting as success. For "ok session 3" the
    // outcome starts at index 3, "session 3"; for a bare "ok" that index lies past the end and mid
    // gives an empty text.
    if (payload == OkReply || payload.startsWith(OkReply + ' ')) {
        if (outcome)
            *outcome = QString::fromUtf8(payload.mid(OkReply.size() + 1));
        return true;
    }
    // Unlike outcome, error is written without a null check, so callers must pass one.
    if (payload.startsWith(ErrorPrefix))
        *error = QString::fromUtf8(payload.mid(ErrorPrefix.size()));
    else
        *error = QStringLiteral("the client gave an answer that is not understood");
    return false;
}

void ProviderControlServer::onFrameReceived(QLocalSocket *client, const QByteArray &payload)
{
    // One request per connection: the client goes with its answer.
    QPointer<ProviderControlServer> guard(this);
    const QByteArray reply = answer(payload);
    // The command may have led to this object's deletion; guard is then null and is tested first,
    // so that m_channel is not read from a deleted object.
    if (guard && m_channel)
        m_channel->reply(client, FramedLocalServer::frame(reply), true);
}
