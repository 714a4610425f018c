#pragma once

// A part of the account's session events object that reports on its own:
// service notices, the limit of sessions being reached and texts for
// diagnosis. The control API raises each.

#include <QObject>
#include <QString>

class CoreSessionEventPart : public QObject
{
    Q_OBJECT

public:
    explicit CoreSessionEventPart(QObject *parent = nullptr);
    ~CoreSessionEventPart() override;

    // Control API.
    void raiseServiceNotice() { emit serviceNotice(); }
    void raiseLimitReached() { emit limitReached(); }
    void raiseDebugText(const QString &text) { emit debugText(text); }

signals:
    void serviceNotice();
    void limitReached();
    void debugText(const QString &text);
};
