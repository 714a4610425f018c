#pragma once

// The simulated provider's control socket: the other side of the line for
// the control command (lumeris-provider). It listens on a FramedLocalServer
// of the user's (the single-instance channel's framing and limits), takes
// one request per connection, runs it as a provider command
// (ProviderCommands::run, which checks every argument first) and answers
// with one reply frame. Nothing but the provider commands is reachable.
//
// A request is a JSON array of strings, UTF-8: the command's name, then its
// arguments, e.g. ["chat", "c-1002", "Are you free at 3?"]. Anything else
// (not JSON, not an array, a value that is no string, more arguments than
// any command takes) is answered with an error.
// A reply is UTF-8 text: "ok", "ok " and what the command started (e.g.
// "ok session 3"), or "error: " and a plain description.
//
// The core session starts one for the process; a second session of the
// same process, or another client of the user, finds the socket's lock
// taken and serves nothing. GUI thread.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class FramedLocalServer;
class QLocalSocket;

class ProviderControlServer : public QObject
{
    Q_OBJECT

public:
    explicit ProviderControlServer(QObject *parent = nullptr);
    ~ProviderControlServer() override;

    // Where the control socket of this user lies; empty without a private
    // runtime folder.
    static QString socketPath();

    static QByteArray encodeRequest(const QString &command, const QStringList &arguments);
    // The command and its arguments of a request; false with *error when it
    // is malformed.
    static bool decodeRequest(const QByteArray &payload, QString *command, QStringList *arguments,
                              QString *error);
    // What the server answers to one request's payload.
    static QByteArray answer(const QByteArray &payload);
    // True for an "ok" reply, with what it started in *outcome (empty when
    // nothing); else *error gets its description.
    static bool decodeReply(const QByteArray &payload, QString *error, QString *outcome = nullptr);

    bool isListening() const;
    FramedLocalServer *channel() const { return m_channel; }

private:
    void onFrameReceived(QLocalSocket *client, const QByteArray &payload);

    FramedLocalServer *m_channel = nullptr;
};
