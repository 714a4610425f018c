#pragma once

// One file sent or received within a chat. An incoming file is offered
// first; accept() names the folder it goes to, the sender's bytes then go
// into a nameless file in that folder, and the last of them gives the file
// its name there: the transfer ends completed (its local path set) or
// failed (nothing left behind). The core never opens or runs a received
// file, and never puts one over a file that is there. GUI thread.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class QTemporaryFile;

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
    Q_PROPERTY(int failure READ failure NOTIFY stateChanged)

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
    // Why a transfer failed.
    enum Failure {
        NoFailure = 0,
        EndedBySender = 1,     // the other side broke it off
        DiskFull = 2,          // no room left where it was being saved
        WriteFailed = 3,       // the file could not be written
        FolderNotWritable = 4  // nothing can be made in the folder
    };
    Q_ENUM(Failure)
    // The longest name (in UTF-8 bytes) a received file gets, with room left
    // for the number that tells it from a file of the same name.
    static constexpr int MaximumLocalNameBytes = 200;
    // The largest file the core takes, either way.
    static constexpr qint64 MaximumFileSize = qint64(2) * 1024 * 1024 * 1024;

    FileTransfer(const QString &id, const QString &participantId, const QString &fileName, qint64 size,
                 Direction direction, const QDateTime &time, QObject *parent = nullptr);
    ~FileTransfer() override;

    QString transferId() const { return m_id; }
    QString participantId() const { return m_participantId; }
    // The name the sender gave as a plain file name (localFileName).
    QString fileName() const { return m_fileName; }
    qint64 fileSize() const { return m_size; }
    Direction direction() const { return m_direction; }
    QDateTime time() const { return m_time; }
    int state() const { return m_state; }
    // Percent done, 0 to 100.
    int progress() const { return m_progress; }
    // Where the received file lies once completed; empty before.
    QString localPath() const { return m_localPath; }
    int failure() const { return m_failure; }
    // The bytes of an incoming file that arrived so far.
    qint64 receivedSize() const { return m_received; }
    bool fileExists() const;
    int status() const { return m_status; }
    // Whether the transfer is still under way: neither ended nor declined.
    bool isActive() const { return m_state == Offered || m_state == Accepted; }
    // Whether the core takes a file of this size in that direction.
    bool isFileSizeTooLarge(qint64 size, bool outgoing) const;

    // A name that a sender gave, as a plain file name that stays inside any
    // folder it is put in: no folder part; no control, format (bidi) or
    // line-breaking characters; no colon (it becomes "_", as a first one
    // makes a resource path of it); no dots or blanks at either end, no "~"
    // first; a device name of other systems gets "_" before it; at most
    // MaximumLocalNameBytes, its extension kept; "file" when nothing is
    // left. Applying it again changes nothing.
    static QString localFileName(const QString &name);

    // An offered incoming file goes to folder (made when missing); false in
    // any other state. A folder nothing can be made in fails the transfer
    // at once (FolderNotWritable).
    bool accept(const QString &folder);
    bool decline();
    // Control API: the sender's next bytes of an accepted incoming file;
    // the last of them completes it under a name not taken in its folder.
    // A failed write fails the transfer. False in any other state or for
    // more bytes than the file has.
    bool receiveData(const QByteArray &bytes);
    // Control API: how far the other side has taken a file the user sends;
    // 100 completes it.
    bool setProgress(int percent);
    // The transfer ends unfinished; what was saved of it goes.
    bool fail(Failure reason = EndedBySender);
    // Control API: statusChanged follows a change.
    void setStatus(int status);

signals:
    void stateChanged(int state);
    void progressChanged();
    void statusChanged(int status);

private:
    void setState(State state);
    void setProgressValue(int percent);
    // Gives the finished file its name in the folder.
    void complete();
    void failWith(Failure reason);

    QString m_id;
    QString m_participantId;
    QString m_fileName;
    qint64 m_size;
    Direction m_direction;
    QDateTime m_time;
    State m_state = Offered;
    int m_progress = 0;
    int m_status = NoStatus;
    Failure m_failure = NoFailure;
    qint64 m_received = 0;
    QString m_folder;
    QString m_localPath;
    // The file being received, nameless until complete() names it.
    std::unique_ptr<QTemporaryFile> m_part;
};
