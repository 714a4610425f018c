/*
 * Sorts the start-up arguments by their prefix and turns each recognised one into a signal, in the
 * order given. It acts on nothing itself, so receivers must be connected before handleArguments()
 * is called.
 */
#include "app/commandline/StartupArgumentHandler.h"

#include "app/commandline/CommandLineTexts.h"
#include "app/messages/HandOverText.h"
#include "platform/Log.h"

#include <QUrl>

namespace {

// sizeof counts the closing null character as well: 3 - 1 = 2 for "--".
constexpr int argumentSeparatorLength = int(sizeof(CommandLineTexts::messageSeparator)) - 1;

} // namespace

StartupArgumentHandler::StartupArgumentHandler(QObject *parent)
    : QObject(parent)
{
}

StartupArgumentHandler::~StartupArgumentHandler() = default;

void StartupArgumentHandler::handleArguments(const QStringList &arguments)
{
    const QLatin1String commandPrefix(CommandLineTexts::commandPrefix);
    const QLatin1String linkPrefix(CommandLineTexts::linkPrefix);
    for (const QString &argument : arguments) {
        if (argument.startsWith(commandPrefix)) {
            // The text after the prefix goes out still encoded; only blanks around it are removed.
            emit commandRequested(argument.mid(commandPrefix.size()).trimmed());
        } else if (argument.startsWith(linkPrefix)) {
            // The whole argument is passed, separator included, not just the link.
            const QUrl address = HandOverText::linkAddress(argument);
            if (address.isValid())
                emit fileUrlRequested(address);
            else
                LOG(3) << "A start-up link of" << argument.size()
                       << "characters is no valid address; ignored";
        } else if (argument.startsWith(QLatin1String(CommandLineTexts::pendingMarkerA))
                   || argument.startsWith(QLatin1String(CommandLineTexts::pendingMarkerB))
                   || argument.startsWith(QLatin1String(CommandLineTexts::pendingMarkerC),
                                          Qt::CaseInsensitive)) {
            // The command may be a link with credentials: only its size is logged.
            LOG(1) << "Pending command among the start-up arguments;" << argument.size()
                   << "characters";
            // Only the two separator characters are cut and the scheme stays: "--tel:123" becomes
            // "tel:123".
            emit pendingCommandRequested(argument.mid(argumentSeparatorLength));
        }
    }
}
