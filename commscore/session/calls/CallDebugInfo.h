#pragma once

// The media statistics of one call, as the core collects them for the call
// debug window: the sent video stream, one entry per received video stream,
// the audio path and the quality scores of both ends. While the call is
// connected (Call::Active) the figures move on once a second; in any other
// state they stand still. The object never owns the call and lets go of it
// when the call goes away (lastError then says so).
//
// Map keys of sentVideo and of each receivedVideo entry: codecName, width,
// height, payloadType, frameRate, bitRate (kbit/s), keyFrames, deltaFrames,
// delay (ms), discardedFrames, ssrc, cname, id, activeTalker.
// Keys of audio: codec, echoCancellation, gainControl, noiseSuppression,
// sendDelay, receiveDelay (ms), sendLossRate, receiveLossRate (percent).

#include "commscore/CountedRef.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

class Call;

class CallDebugInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY statisticsChanged)
    Q_PROPERTY(QVariantMap sentVideo READ sentVideo NOTIFY statisticsChanged)
    Q_PROPERTY(QVariantList receivedVideo READ receivedVideo NOTIFY statisticsChanged)
    Q_PROPERTY(QVariantMap audio READ audio NOTIFY statisticsChanged)
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY statisticsChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    // How often the figures of a connected call move on.
    static constexpr int SampleIntervalMs = 1000;

    CallDebugInfo(const CountedRef<Call> &call, QObject *parent);
    ~CallDebugInfo() override;

    // The call while it lives.
    Call *call() const { return m_call.data(); }

    bool hasVideo() const;
    QVariantMap sentVideo() const;
    QVariantList receivedVideo() const;
    QVariantMap audio() const;
    // How many samples the figures hold since the last init or reset.
    int sampleCount() const { return m_samples; }
    // Whether the figures move on (the call is connected).
    bool isSampling() const { return m_timer.isActive(); }
    // Empty while nothing went wrong.
    QString lastError() const { return m_lastError; }

    // Quality scores (mean opinion scores 1..5 for conversational and
    // listening quality, transmission rating factor 0..100) as this end
    // and the remote end perceive the call; 0 before the first sample.
    Q_INVOKABLE double getMOSCQLocal() const;
    Q_INVOKABLE double getMOSCQRemote() const;
    Q_INVOKABLE double getMOSLQLocal() const;
    Q_INVOKABLE double getMOSLQRemote() const;
    Q_INVOKABLE double getRFactorLocal() const;
    Q_INVOKABLE double getRFactorRemote() const;

    // Reads the call again (its kind decides whether video streams exist),
    // starts the figures from scratch and clears lastError.
    Q_INVOKABLE void init();
    // Sets the counters (frames, samples) back to zero and keeps the
    // stream descriptions.
    Q_INVOKABLE void resetStatistics();
    // One sample now, as the timer takes it (also for tests).
    void takeSample();

signals:
    void statisticsChanged();
    void lastErrorChanged();

private:
    struct Stream
    {
        QString codecName;
        int width = 0;
        int height = 0;
        int payloadType = 0;
        int frameRate = 0;
        int bitRate = 0;
        qint64 keyFrames = 0;
        qint64 deltaFrames = 0;
        int delay = 0;
        qint64 discardedFrames = 0;
        quint32 ssrc = 0;
        QString cname;
        QString id;
        bool activeTalker = false;
    };

    static QVariantMap streamMap(const Stream &stream);
    static double ratingFactor(int delayMs, double lossPercent);
    static double opinionScore(double rating);
    void onCallStateChanged();
    void onCallDestroyed();
    void setLastError(const QString &text);
    void advanceStream(Stream &stream, int phase);

    QPointer<Call> m_call;
    QTimer m_timer;
    bool m_video = false;
    Stream m_sent;
    QList<Stream> m_received;
    QString m_audioCodec;
    int m_sendDelay = 0;
    int m_receiveDelay = 0;
    double m_sendLoss = 0.0;
    double m_receiveLoss = 0.0;
    int m_samples = 0;
    QString m_lastError;
};
