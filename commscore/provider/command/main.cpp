// lumeris-provider: the simulated provider's control command. It makes the
// other side of the line act on the running client (ProviderControlClient).

#include "commscore/provider/ProviderControlClient.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ProviderControlClient::run(application.arguments().mid(1), out, err);
}
