#pragma once

// A provider file of one account for a benchmark run: the demo account's
// entry, changed as the benchmark needs, with a password made for the run.

#include <QJsonObject>
#include <QString>

struct BenchAccount
{
    QString path;
    QString userName;
    QString password;
};

// The first account of a provider file; empty when it cannot be read.
QJsonObject readBenchAccount(const QString &providerPath);

// Writes `entry` as the only account of a provider file at `path`, with no
// step delay and a new password, and fills `account` to sign in with it.
bool writeBenchProvider(const QString &path, QJsonObject entry, BenchAccount *account);
