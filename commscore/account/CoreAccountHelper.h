#pragma once

// The core library's account helper base: the client derives its own helper
// from it, hands one to each signed-in account (CoreAccount::setAccountHelper)
// and connects its requests. The core asks the helper to place calls it
// cannot place itself.

#include <QObject>
#include <QString>

class CoreAccountHelper : public QObject
{
    Q_OBJECT

public:
    explicit CoreAccountHelper(QObject *application);
    ~CoreAccountHelper() override;

    // The core asks the client to call number (shown as name).
    void requestCall(const QString &number, const QString &name, bool flag);

signals:
    void callRequested(const QString &number, const QString &name, bool flag);
};
