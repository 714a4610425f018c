#pragma once

// The control command's side of the provider's control socket
// (lumeris-provider): checks a command and its arguments before anything
// is sent, sends one request to the running client and says what came of
// it. "list" prints the commands without a client.

#include <QStringList>

class QTextStream;

class ProviderControlClient
{
public:
    enum ExitCode { Done = 0, Refused = 1, BadInput = 2, NoClient = 3 };
    // How long the running client may take to answer.
    static constexpr int AnswerTimeoutMs = 5000;

    // arguments without the program's name; the answer goes to out, any
    // problem to err. Returns the process's exit code.
    static int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
};
