/*
 * Produces simulated figures for a call's streams and rates their quality. init describes the
 * streams and clears the figures; onCallStateChanged runs the timer only while the call is Active.
 * On a timeout, takeSample derives new figures from the sample counter and emits
 * statisticsChanged. The rating getters compute from the latest sample when asked, and the counter
 * being 0 tells them there is none yet.
 */
#include "commscore/session/calls/CallDebugInfo.h"

#include "commscore/session/calls/Call.h"
#include "platform/Log.h"

#include <QRandomGenerator>
#include <QUuid>

#include <algorithm>

namespace {

// A stream's canonical name: random, so that it names no user or host.
QString randomCanonicalName()
{
    // The first 16 of the 36 characters are 14 hexadecimal digits and two hyphens.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(16);
}

} // namespace

CallDebugInfo::CallDebugInfo(const CountedRef<Call> &call, QObject *parent)
    : QObject(parent)
    , m_call(call.get())
{
    m_timer.setInterval(SampleIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CallDebugInfo::takeSample);
    // A null call is accepted: nothing is connected, and init sets the error text instead.
    if (m_call) {
        connect(m_call.data(), &Call::stateChanged, this, &CallDebugInfo::onCallStateChanged);
        connect(m_call.data(), &QObject::destroyed, this, &CallDebugInfo::onCallDestroyed);
    }
    // Comes last because init may start the timer, which needs its interval and connection by
    // then. A call that is already Active sends no stateChanged for it, so init checks the state
    // itself.
    init();
}

CallDebugInfo::~CallDebugInfo() = default;

bool CallDebugInfo::hasVideo() const
{
    return m_video;
}

QVariantMap CallDebugInfo::streamMap(const Stream &stream)
{
    return {
        {QStringLiteral("codecName"), stream.codecName},
        {QStringLiteral("width"), stream.width},
        {QStringLiteral("height"), stream.height},
        {QStringLiteral("payloadType"), stream.payloadType},
        {QStringLiteral("frameRate"), stream.frameRate},
        {QStringLiteral("bitRate"), stream.bitRate},
        {QStringLiteral("keyFrames"), stream.keyFrames},
        {QStringLiteral("deltaFrames"), stream.deltaFrames},
        {QStringLiteral("delay"), stream.delay},
        {QStringLiteral("discardedFrames"), stream.discardedFrames},
        {QStringLiteral("ssrc"), stream.ssrc},
        {QStringLiteral("cname"), stream.cname},
        {QStringLiteral("id"), stream.id},
        {QStringLiteral("activeTalker"), stream.activeTalker},
    };
}

QVariantMap CallDebugInfo::sentVideo() const
{
    // init fills m_sent for audio calls too; the flag keeps it from showing there, and the map is
    // empty.
    return m_video ? streamMap(m_sent) : QVariantMap();
}

QVariantList CallDebugInfo::receivedVideo() const
{
    QVariantList streams;
    if (!m_video)
        return streams;
    for (const Stream &stream : m_received)
        streams.append(streamMap(stream));
    return streams;
}

QVariantMap CallDebugInfo::audio() const
{
    return {
        {QStringLiteral("codec"), m_audioCodec},
        {QStringLiteral("echoCancellation"), true},
        {QStringLiteral("gainControl"), true},
        {QStringLiteral("noiseSuppression"), true},
        {QStringLiteral("sendDelay"), m_sendDelay},
        {QStringLiteral("receiveDelay"), m_receiveDelay},
        {QStringLiteral("sendLossRate"), m_sendLoss},
        {QStringLiteral("receiveLossRate"), m_receiveLoss},
    };
}

// A simplified transmission rating: the base rating less the impairments
// of one-way delay (beyond 100 ms) and of packet loss.
double CallDebugInfo::ratingFactor(int delayMs, double lossPercent)
{
    // For example, 140 ms and 2 % loss give 93.2 - 4 - 5 = 84.2. The delays takeSample sets reach
    // 55 ms at most, so only loss lowers the rating of its samples.
    const double delayImpairment = delayMs > 100 ? (delayMs - 100) * 0.1 : 0.0;
    const double lossImpairment = lossPercent * 2.5;
    // Heavy loss would go below zero: 40 % without delay gives -6.8, which becomes 0.
    return std::clamp(93.2 - delayImpairment - lossImpairment, 0.0, 100.0);
}

// The usual mapping of a rating factor onto the five-point opinion scale.
double CallDebugInfo::opinionScore(double rating)
{
    if (rating <= 0.0)
        return 1.0;
    if (rating >= 100.0)
        return 4.5;
    // The cubic term vanishes at 0, 60 and 100, so the curve meets both limits above without a
    // jump. A rating of 80 gives 1 + 2.8 + 0.224 = 4.024.
    return 1.0 + 0.035 * rating + 7.0e-6 * rating * (rating - 60.0) * (100.0 - rating);
}

double CallDebugInfo::getRFactorLocal() const
{
    // Local rates what is received, remote what is sent. Without the check, the zero delay and
    // loss before the first sample would rate as 93.2.
    return m_samples ? ratingFactor(m_receiveDelay, m_receiveLoss) : 0.0;
}

double CallDebugInfo::getRFactorRemote() const
{
    return m_samples ? ratingFactor(m_sendDelay, m_sendLoss) : 0.0;
}

double CallDebugInfo::getMOSCQLocal() const
{
    // Without samples the score is 0, off the opinion scale, rather than the 1.0 that a rating of
    // 0 maps to.
    return m_samples ? opinionScore(getRFactorLocal()) : 0.0;
}

double CallDebugInfo::getMOSCQRemote() const
{
    return m_samples ? opinionScore(getRFactorRemote()) : 0.0;
}

// Listening quality leaves out the delay: only loss impairs it.
double CallDebugInfo::getMOSLQLocal() const
{
    return m_samples ? opinionScore(ratingFactor(0, m_receiveLoss)) : 0.0;
}

double CallDebugInfo::getMOSLQRemote() const
{
    return m_samples ? opinionScore(ratingFactor(0, m_sendLoss)) : 0.0;
}

void CallDebugInfo::init()
{
    // Read once here: a later change of the call's type shows only after init runs again.
    m_video = m_call && Call::isVideoType(m_call->callType());
    m_audioCodec = QStringLiteral("opus/48000/2");

    QRandomGenerator *random = QRandomGenerator::global();
    m_sent = Stream();
    m_sent.codecName = QStringLiteral("VP8");
    m_sent.width = 1280;
    m_sent.height = 720;
    m_sent.payloadType = 96;
    m_sent.ssrc = random->generate();
    m_sent.cname = randomCanonicalName();
    m_sent.id = QStringLiteral("video-send-1");
    m_sent.activeTalker = true;

    // Emptied first, so that running init again does not add a second stream.
    m_received.clear();
    // A call with one party receives one stream; a conference would add one
    // per active speaker.
    Stream received;
    received.codecName = QStringLiteral("VP8");
    received.width = 1280;
    received.height = 720;
    received.payloadType = 96;
    received.ssrc = random->generate();
    received.cname = randomCanonicalName();
    received.id = QStringLiteral("video-receive-1");
    m_received.append(received);

    m_samples = 0;
    m_sendDelay = m_receiveDelay = 0;
    m_sendLoss = m_receiveLoss = 0.0;
    setLastError(m_call ? QString() : tr("The call has ended."));
    onCallStateChanged();
    emit statisticsChanged();
}

void CallDebugInfo::resetStatistics()
{
    LOG_CAT(1, "core") << "Call statistics reset after" << m_samples << "samples";
    m_samples = 0;
    // Only the counters restart. Delays, losses and rates keep their last values, but the ratings
    // read 0 until the next sample because m_samples is 0.
    m_sent.keyFrames = m_sent.deltaFrames = m_sent.discardedFrames = 0;
    for (Stream &stream : m_received)
        stream.keyFrames = stream.deltaFrames = stream.discardedFrames = 0;
    emit statisticsChanged();
}

void CallDebugInfo::advanceStream(Stream &stream, int phase)
{
    // Figures that wander within plausible bounds, so that a running call
    // shows them moving: a slow cycle of frame rate, bit rate and delay.
    const int step = (m_samples + phase) % 10;
    // At step 7 this gives 27 frames, a bit rate of 1400 + 245 - 20 = 1625 and a delay of 41.
    stream.frameRate = 30 - (step % 4);
    stream.bitRate = 1400 + 35 * step - 20 * (step % 3);
    stream.delay = 35 + 3 * (step % 5);
    // A stream opens with a key frame and sends one every ten seconds; the
    // rest are delta frames.
    const bool keyFrame = step == 0 || stream.keyFrames == 0;
    // With phase 0 the first sample has step 1 and sends a key frame only because none was
    // counted; the next follows at sample 10, where step is 0.
    if (keyFrame)
        ++stream.keyFrames;
    // A sample adds one second's worth of frames, less the key frame counted above: at step 0, 30
    // - 1 = 29.
    stream.deltaFrames += stream.frameRate - (keyFrame ? 1 : 0);
    if (step == 7)
        ++stream.discardedFrames;
}

void CallDebugInfo::takeSample()
{
    if (!m_call)
        return;
    // Counted before the figures are derived, since advanceStream reads the counter too. Sample 7
    // gives delays of 52 and 50 ms and losses of 0.1 and 0.6 %.
    ++m_samples;
    const int step = m_samples % 10;
    m_sendDelay = 40 + 4 * (step % 4);
    m_receiveDelay = 45 + 5 * (step % 3);
    m_sendLoss = 0.1 * (step % 3);
    m_receiveLoss = 0.2 * (step % 4);
    if (m_video) {
        advanceStream(m_sent, 0);
        // The phase offset keeps the received streams from moving in step with the sent one.
        for (int i = 0; i < m_received.size(); ++i)
            advanceStream(m_received[i], 3 + i);
    }
    emit statisticsChanged();
}

void CallDebugInfo::onCallStateChanged()
{
    const bool running = m_call && m_call->state() == Call::Active;
    // Starting a running timer would restart its interval and put off the next sample, so it is
    // left alone, for instance when init runs again during a call.
    if (running && !m_timer.isActive())
        m_timer.start();
    else if (!running)
        m_timer.stop();
}

void CallDebugInfo::onCallDestroyed()
{
    // No further sample is taken, but the last figures stay readable.
    m_timer.stop();
    setLastError(tr("The call has ended."));
}

void CallDebugInfo::setLastError(const QString &text)
{
    if (text == m_lastError)
        return;
    m_lastError = text;
    emit lastErrorChanged();
}
