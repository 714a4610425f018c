#pragma once

// Makes the client the mail program's presence (instant-messaging) provider,
// or undoes that, and keeps the right build of the presence gateway in the
// program folder. Runs once in a process that shows no window.
//
// The user's own default provider is saved when the client takes over and
// given back when the integration is removed; the client's own provider is
// never saved in its place, so enabling twice keeps the user's choice.
// Replacing the gateway with its newer build is a swap: the old file is moved
// aside first and put back when the new one cannot take its name, so a failed
// step never leaves the folder without a gateway.

#include <QString>
#include <QStringList>

#include <functional>

class ImProviderIntegration
{
public:
    enum class MailVersion { None, Old, New };

    // programDirectory: the folder that holds "plugins/Outlook/".
    explicit ImProviderIntegration(const QString &programDirectory);

    // Test seams; each defaults to the real step.
    void setRenameStep(std::function<bool(const QString &from, const QString &to)> rename);
    void setRemoveStep(std::function<bool(const QString &path)> remove);
    void set64BitSystem(bool is64Bit);
    // Runs the gateway with its registration argument; the default starts it
    // as a detached process.
    void setGatewayRunner(std::function<bool(const QString &program, const QStringList &arguments)> run);

    void configureOutlookIntegration(bool enable);
    void refreshOutlookGateway();

    void selectGatewayBuild(const QString &version);
    void writeProviderValues(const QString &keyPath, bool view64);
    void switchDefaultProvider(bool restore);
    void registerGateway(bool enable);

    static QString readOutlookVersion();
    static MailVersion classify(const QString &version);
    QString gatewayPath() const;
    QString newGatewayBuildPath() const;

    // Fixed names, for the tests and the installer's counterpart.
    static QString providerName();
    static QString legacyProviderName();
    static QString providerKeyPath(const QString &name);
    static QString providersKeyPath();
    static QString defaultProviderValueName();
    static QString friendlyName();
    static QString gatewayClassId();
    static QString gatewayFileName();
    static QString enabledText();
    static QString disabledText();
    static constexpr int savedProviderSetting = 6;
    static constexpr int integrationStateSetting = 4;

private:
    bool swapInNewBuild(const QString &newBuild, const QString &gateway);

    QString m_programDirectory;
    bool m_is64Bit;
    std::function<bool(const QString &, const QString &)> m_rename;
    std::function<bool(const QString &)> m_remove;
    std::function<bool(const QString &, const QStringList &)> m_runGateway;
};
