#pragma once

// One file sent or received within a chat. An incoming file is offered
// first; accept() names the folder it goes to, the transfer then reports its
// progress and ends completed (its local path set) or failed. The core
// never opens or runs a received file. GUI thread.

#include <QDateTime>
#include <QObject>
#include <QString>

class FileTransfer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString transferId READ transferId CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(qint64 fileSize READ fileSize CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString localPath READ localPath NOTIFY stateChanged)

public:
    // Direction as the chat message model reads it: 1 is a file the user
    // sends.
    enum Direction { Incoming = 0, Outgoing = 1 };
    enum State { Offered = 0, Accepted = 1, Declined = 2, Completed = 3, Failed = 4 };
    Q_ENUM(State)
    // Where a file the user sends stands with the other side: offered and
    // waiting to be accepted, then on its way. NoStatus before it is offered
    // and once it has ended.
    enum Status { WaitingForAcceptance = 0, NoStatus = -1, Uploading = 12 };
    // The largest file the core takes, either way.
    static constexpr qint64 MaximumFileSize = qint64(2) * 1024 * 1024 * 1024;

    FileTransfer(const QString &id, const QString &participantId, const QString &fileName, qint64 size,
                 Direction direction, const QDateTime &time, QObject *parent = nullptr);
    ~FileTransfer() override;

    QString transferId() const { return m_id; }
    QString participantId() const { return m_participantId; }
    // The name the sender gave, without any folder part.
    QString fileName() const { return m_fileName; }
    qint64 fileSize() const { return m_size; }
    Direction direction() const { return m_direction; }
    QDateTime time() const { return m_time; }
    int state() const { return m_state; }
    // Percent done, 0 to 100.
    int progress() const { return m_progress; }
    // Where the received file lies once completed; empty before.
    QString localPath() const { return m_localPath; }
    bool fileExists() const;
    int status() const { return m_status; }
    // Whether the transfer is still under way: neither ended nor declined.
    bool isActive() const { return m_state == Offered || m_state == Accepted; }
    // Whether the core takes a file of this size in that direction.
    bool isFileSizeTooLarge(qint64 size, bool outgoing) const;

    // An offered incoming file goes to folder; false in any other state.
    bool accept(const QString &folder);
    bool decline();
    // Control API: progress of an accepted transfer; 100 completes it.
    bool setProgress(int percent);
    bool fail();
    // Control API: statusChanged follows a change.
    void setStatus(int status);

signals:
    void stateChanged(int state);
    void progressChanged();
    void statusChanged(int status);

private:
    void setState(State state);

    QString m_id;
    QString m_participantId;
    QString m_fileName;
    qint64 m_size;
    Direction m_direction;
    QDateTime m_time;
    State m_state = Offered;
    int m_progress = 0;
    int m_status = NoStatus;
    QString m_folder;
    QString m_localPath;
};
