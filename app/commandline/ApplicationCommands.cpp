// Commands for the application: the start arguments, a second start's
// command line, the pending command, the command action, and command texts
// of pages handed to the core.

#include "app/start/Application.h"

#include "app/commandline/BoolText.h"
#include "app/commandline/StartupArgumentHandler.h"
#include "app/messages/SingleInstanceMessageHandler.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CommandAction.h"
#include "app/wiring/PendingCommandProcessor.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/CoreHandle.h"
#include "commscore/presence/CoreStatusSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QUrl>

// The handler exists only during this call, so every signal must be connected before
// handleArguments() runs; a signal emitted without a receiver is simply lost.
void Application::processStartupArguments()
{
    StartupArgumentHandler handler;
    CHECKED_CONNECT(&handler, &StartupArgumentHandler::commandRequested, this,
                    &Application::runCommandAction);
    CHECKED_CONNECT(&handler, &StartupArgumentHandler::fileUrlRequested, this,
                    [this](const QUrl &url) { openFileUrl(url); });
    CHECKED_CONNECT(&handler, &StartupArgumentHandler::pendingCommandRequested, this,
                    &Application::setPendingCommand);
    // The list begins with the program path, which the handler passes over like any other argument
    // without a known prefix.
    handler.handleArguments(arguments());
}

// Gives a second start's message the same three outlets as the start-up arguments (command, link,
// pending command) and adds activation, which brings up the main window. A change to how one of
// the three is handled belongs in processStartupArguments() as well.
void Application::handleMessage(const QString &message)
{
    SingleInstanceMessageHandler handler;
    CHECKED_CONNECT(&handler, &SingleInstanceMessageHandler::activationRequested, this,
                    [this] { showMainWindow(); });
    CHECKED_CONNECT(&handler, &SingleInstanceMessageHandler::commandRequested, this,
                    &Application::runCommandAction);
    CHECKED_CONNECT(&handler, &SingleInstanceMessageHandler::fileUrlRequested, this,
                    [this](const QUrl &url) { openFileUrl(url); });
    CHECKED_CONNECT(&handler, &SingleInstanceMessageHandler::pendingCommandRequested, this,
                    &Application::setPendingCommand);
    handler.handleMessage(message);
}

// Stores the command first and then tries it at once, so it needs no further trigger when the
// account can already take it. Without the processor the command is dropped and nothing is logged.
void Application::setPendingCommand(const QString &command)
{
    if (!m_pendingCommands)
        return;
    m_pendingCommands->setPendingCommand(command);
    processPendingCommand();
}

void Application::processPendingCommand()
{
    if (!m_pendingCommands)
        return;
    // Both the account and the login handler are passed as they stand at this moment, and either
    // may be null.
    m_pendingCommands->process(m_primaryCoreObject,
                               m_coreSession ? m_coreSession->loginHandler() : nullptr);
}

void Application::runCommandAction(const QString &command)
{
    // Only one command action exists: a new command replaces the last one,
    // whatever it was doing.
    m_commandAction = std::make_unique<CommandAction>(command);
    // No readiness test is made here, and the account is null while nobody is signed in. Callers
    // that need a ready account go through runCommandWhenReady().
    m_commandAction->run(m_primaryCoreObject);
}

// Nothing waits here despite the name: a command that comes before the account's status source is
// ready is dropped, not kept, and the caller has to send it again.
void Application::runCommandWhenReady(const QString &command)
{
    CoreAccount *account = m_primaryCoreObject;
    CoreStatusSource *source = account ? account->statusSource() : nullptr;
    if (!source || !source->isReady()) {
        LOG(2) << "Command of" << command.size() << "characters ignored: the account is not ready";
        return;
    }
    runCommandAction(command);
}

void Application::openFileUrl(const QUrl &url)
{
    // Links may carry credentials: only the scheme is logged.
    LOG(4) << "No handler for a link or file of the command line; scheme"
           << url.scheme();
}

void Application::forwardCommandToCore(QString &text)
{
    const QString language = chooseUiLanguage();
    CoreAccount *account = m_primaryCoreObject;
    // A missing account does not stop the forwarding: the core then gets a handle made from a null
    // context and a null configuration, together with the text and the language.
    const CoreHandle handle(account ? account->contextHandle() : nullptr);
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    // The text may carry an address: only its size is logged.
    LOG(1) << "Forwarding a command of" << text.size() << "characters to the core; account:"
           << boolToText(account != nullptr);
    CommsCore::runCommand(handle, configuration, text, language, QString());
}
