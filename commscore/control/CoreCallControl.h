#pragma once

// The signed-in account's call control: it places the calls the client asks
// for in the user's chosen call mode, uses the client's table of display
// texts, and asks the client to bring its window forward for an alert. It
// also follows the level control of one call (null while it follows none),
// which the call menu's entries switch and step.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class Call;
class CoreCallLevel;
class CoreConfiguration;

class CoreCallControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CoreCallLevel *level READ level NOTIFY levelChanged)

public:
    explicit CoreCallControl(QObject *parent = nullptr);
    ~CoreCallControl() override;

    // The client's table of display texts; the client keeps it alive for
    // the whole process.
    void useStringMap(const QMap<QString, QString> *strings);
    const QMap<QString, QString> *stringMap() const { return m_strings; }
    void setConfiguration(CoreConfiguration *configuration);
    CoreConfiguration *configuration() const;

    int callMode() const { return m_callMode; }

    // Asks the client to bring its window forward for a session's alert
    // (alertRequested); true when a receiver reported that it took care of
    // the alert. Used by the control API when an incoming call starts to ring.
    bool requestAlert(int sessionId);

    // A new call to a target (owned by the call control), not yet placed;
    // mode and flags are the core's (1 and 0: a call the user places now).
    // Null for an empty target.
    Call *createCall(const QString &target, int mode, int flags);
    // Control API: the calls made, oldest first.
    QList<Call *> createdCalls() const;
    // The core's calls follow the session's media (a meeting guest's call
    // once the session's content changed); the stand-in keeps the sessions
    // in the order taken, for the control API.
    void takeSession(QObject *session);
    QList<QObject *> takenSessions() const;

    CoreCallLevel *level() const;
    // Control API: the level control of the call that the control follows
    // (not owned; null: none).
    void setLevel(CoreCallLevel *level);
    // How often the user switched the level control.
    int toggleCount() const { return m_toggles; }

signals:
    // The core wants the client's window in front for a session's alert;
    // the receiver sets *raised when it did so.
    void alertRequested(int sessionId, bool *raised);
    void levelChanged(bool hasLevel);

public slots:
    void setCallMode(int mode);
    // Switches the level control of the followed call on or off.
    void toggle();

private:
    const QMap<QString, QString> *m_strings = nullptr;
    QPointer<CoreConfiguration> m_configuration;
    int m_callMode = 0;
    QList<QPointer<Call>> m_calls;
    QPointer<CoreCallLevel> m_level;
    int m_toggles = 0;
    QList<QPointer<QObject>> m_takenSessions;
};
