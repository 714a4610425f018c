#pragma once

// The command-line operations the client runs instead of a normal start:
// arguments that begin with an operation prefix hand the whole command line
// to the core library (CommsCore::runOperation); the provider-registration
// option and the gateway refresh option run the client's own desktop
// integration steps. Any of them stops the start. A process started through
// one of the client's link schemes (an argument "--lumr://..." or
// "--lumrc:...") runs no operation at all.
//
// The outcome decides the exit code: 0 only when every operation argument
// was carried out. An operation argument that ran nothing (the core offers no
// operation mode, the option's value is not one of the two accepted values,
// the integration step is missing) counts as failed.

#include <QString>
#include <QStringList>

#include <functional>

class CommandLineOperations
{
public:
    struct Outcome
    {
        bool stopRequested = false;
        bool operationFailed = false;
    };

    // The desktop integration steps: make the client the desktop's
    // instant-messaging provider (true) or undo it, and refresh its gateway.
    // Without them the two options run nothing.
    void setProviderIntegration(std::function<void(bool enable)> configure,
                                std::function<void()> refreshGateway);

    // arguments: the process arguments, program path first.
    Outcome run(const QStringList &arguments, const QString &programPath) const;

private:
    // Handles one provider-registration option; true when it ran.
    bool applyProviderOption(const QString &argument) const;
    // Handles the gateway refresh option; true unless a wanted refresh
    // could not run.
    bool refreshGateway() const;

    std::function<void(bool)> m_configure;
    std::function<void()> m_refreshGateway;
};
