#pragma once

// Carries out one command that reaches the client from outside (a second
// start, a start argument, the core's command text): it names an action, a
// target (an address, or an identifier from which the core's directory
// finds the address) and an optional detail. The action waits until the
// parts of the signed-in account the command needs are ready, then hands the
// command to the account's session control (execute). When it still waits
// 20 s after its last check, it tells the user that the command could not be
// carried out.
//
// Command text: UTF-8 in Base64 (encode()), holding attributes written
// name="value": verb (the action), parameter (the detail), peer (the target
// address) and uid (the identifier, read only without a peer). A name that
// is missing, or a value without its closing quote, reads empty.
//
// An action executes at most once. Once it executed or timed out it drops
// every connection it made and ignores late results; running it again (the
// wiring of a new account) does nothing.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

class AccountContext;
class CoreAccount;
class CoreDirectoryState;
class CoreStatePart;
struct CoreDirectoryRecord;

class CommandAction : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 20000;

    enum class Stage { Created, WaitingForTarget, WaitingForReadiness, Executed, TimedOut };

    explicit CommandAction(const QString &commandText);
    ~CommandAction() override;

    // Runs the command with the account; does nothing for a null account or
    // once the action is done.
    void run(CoreAccount *account);

    QString commandText() const { return m_commandText; }
    QString actionName() const { return m_actionName; }
    QString target() const { return m_target; }
    QString detail() const { return m_detail; }
    QString targetId() const { return m_targetId; }
    Stage stage() const { return m_stage; }
    bool isDone() const { return m_stage == Stage::Executed || m_stage == Stage::TimedOut; }
    bool isTimerRunning() const { return m_timeoutTimer.isActive(); }
    // For tests: the time-out, normally DefaultTimeoutMs.
    void setTimeoutInterval(int ms) { m_timeoutTimer.setInterval(ms); }

    // The command text format.
    static QString encode(const QString &actionName, const QString &target, const QString &detail,
                          const QString &targetId = QString());
    static QString decode(const QString &text);
    static QString attributeValue(const QString &decodedText, const QString &name);

signals:
    void execute(const QString &actionName, const QString &target, const QString &detail);
    // The command was abandoned; the notice names the target.
    void timedOut(const QString &displayName);

private slots:
    void onLookupResult(const CoreDirectoryRecord &record, const QString &id);
    bool lookupTarget();
    void onStateChanged(QObject *object, int state);
    void onThirdReady();
    void onTimeout();

private:
    void watch(CoreStatePart *part, QVariant &readiness);
    void tryComplete();
    void stopWatching();
    // Ends every link this action made to the core.
    void dropConnections();
    QString displayName() const;

    QPointer<AccountContext> m_coreContext;
    QPointer<CoreDirectoryState> m_stateSource;
    QList<QPointer<QObject>> m_watched;
    QTimer m_timeoutTimer;
    QVariant m_firstReady;
    QVariant m_secondReady;
    QVariant m_thirdReady;
    QString m_commandText;
    QString m_actionName;
    QString m_target;
    QString m_detail;
    QString m_targetId;
    Stage m_stage = Stage::Created;
    QMetaObject::Connection m_executeConnection;
    QMetaObject::Connection m_lookupRetry;
    QPointer<QObject> m_lookupService;
};
