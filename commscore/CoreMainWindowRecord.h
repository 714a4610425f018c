#pragma once

// The core's record of the signed-in client's main window: its geometry as
// the core keeps it (the stored global settings 39 to 42: left, top, width,
// height, which the main window writes when it moves or closes). One record
// per account, a child of it.

#include <QObject>
#include <QRect>

class CoreMainWindowRecord : public QObject
{
    Q_OBJECT

public:
    // The account's record, made on first use; null for a null account.
    static CoreMainWindowRecord *forAccount(QObject *account);

    ~CoreMainWindowRecord() override;

    // A null rectangle until all four values are stored and the size is
    // not empty.
    QRect rectangle() const;

private:
    explicit CoreMainWindowRecord(QObject *parent);
};
