#pragma once

// One picture the capture library was asked for. It starts pending and ends
// once, either ready (with its image) or failed; the library produces the
// picture in the background, so the image is read under the result's lock.
// Results are handed out as shared handles (CaptureImageResult::Handle).

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

class CaptureImageResult : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)

public:
    enum State { Pending = 0, Ready = 1, Failed = 2 };
    Q_ENUM(State)

    using Handle = QSharedPointer<CaptureImageResult>;

    explicit CaptureImageResult(QObject *parent = nullptr);
    ~CaptureImageResult() override;

    int state() const;
    // A copy of the picture, taken under the lock; null unless ready.
    QImage image() const;

    // The producer's side: a pending result becomes ready with its picture
    // or fails; a result that has ended stays as it is.
    void setReady(const QImage &image);
    void setFailed();

signals:
    void ready();
    void failed();
    void stateChanged();

private:
    mutable QMutex m_lock;
    State m_state = Pending;
    QImage m_image;
};

Q_DECLARE_METATYPE(CaptureImageResult::Handle)
