#pragma once

// The core library's process-wide notices (maintenance, service messages):
// each signed-in account takes them in. It belongs to the core process state
// (see CoreProcessGuard), so hold it in a QPointer.

#include <QObject>
#include <QString>

class CoreNotices : public QObject
{
    Q_OBJECT

public:
    ~CoreNotices() override;

    static CoreNotices *instance();

signals:
    void noticeRaised(const QString &text);

private:
    friend class CoreControl;
    friend class CoreProcessState;
    CoreNotices();
    void raise(const QString &text);
};
