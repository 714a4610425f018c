#pragma once

// The account's update service: it carries an accepted upgrade from the core
// to the updater program. Before the client accepts an upgrade it hands the
// service the note that goes with it (an empty text: no note).
//
// The simulated provider readies an upgrade through setUpdateReady (the
// control side); a ready upgrade runs once, through CommsCore::runUpdate or
// CommsCore::runUpdateDirect, and the service keeps a record of each run.
//
// Owned by its account; it goes with it.

#include <QList>
#include <QObject>
#include <QString>

class CoreUpdateService : public QObject
{
    Q_OBJECT

public:
    // How a run was started: through the updater (runUpdate) or directly, as
    // a machine-wide installation does (runUpdateDirect).
    enum class RunKind { Standard, Direct };

    struct Run
    {
        RunKind kind = RunKind::Standard;
        // The flags of a standard run and the log category it wrote under.
        int flags = 0;
        QString logCategory;
        // The three values of a direct run.
        int first = 0;
        int second = 0;
        int third = 0;
    };

    explicit CoreUpdateService(QObject *parent = nullptr);
    ~CoreUpdateService() override;

    // Replaces the note of the next upgrade; updateNoteChanged follows each
    // call, also one that repeats the current note, so that a caller can tell
    // the hand-over happened.
    void setUpdateNote(const QString &note);
    QString updateNote() const { return m_updateNote; }

    // Whether an upgrade is ready to run; off until the provider readies one.
    void setUpdateReady(bool ready);
    bool isUpdateReady() const { return m_updateReady; }

    // Runs the ready upgrade and records the run; false (logged, nothing
    // recorded) when none is ready. A run uses the upgrade up.
    bool run(const Run &record);
    // The runs so far, oldest first.
    QList<Run> runs() const { return m_runs; }
    // 0 while no upgrade has run in this process, 1 after one ran.
    int updateState() const { return m_runs.isEmpty() ? 0 : 1; }

    // How the upgrade the client requested goes, for the banner strip
    // (control API): the request failed (false) or was taken, the upgrade is
    // ready to install, the installation is done.
    void reportUpgradeResult(bool ok) { emit upgradeResult(ok); }
    void reportUpgradeReady() { emit upgradeReady(); }
    void reportUpgradeDone() { emit upgradeDone(); }

signals:
    void updateNoteChanged(const QString &note);
    void updateStarted(CoreUpdateService::RunKind kind);
    void upgradeResult(bool ok);
    void upgradeReady();
    void upgradeDone();

private:
    QString m_updateNote;
    bool m_updateReady = false;
    QList<Run> m_runs;
};
