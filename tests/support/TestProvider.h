#pragma once

// A provider file with one account of the test's own, whose password is made
// for this run only, loaded into the stand-in core with instant login steps.

#include <QString>
#include <QTemporaryDir>

class CoreSession;
class QJsonObject;
class QObject;

class TestProvider
{
public:
    TestProvider(const QString &userName, const QString &displayName);

    // Writes the file and loads it into the core; false when either failed.
    bool install();
    // A core session (child of owner) started in the core's data folder and
    // signed in with the account; null when it could not start or the
    // account did not come within five seconds.
    CoreSession *signIn(QObject *owner, bool historyWaits = false) const;

    // Sets fields of the account in the installed file (replacing fields of
    // the same name) and loads the file again; false when that failed.
    bool changeAccount(const QJsonObject &fields);

    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    QString filePath() const;

private:
    QTemporaryDir m_folder;
    QString m_userName;
    QString m_displayName;
    QString m_password;
};
