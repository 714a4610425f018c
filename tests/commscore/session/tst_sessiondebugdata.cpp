// The core's data behind the session debug windows: a call's media
// statistics and a live meeting's technical data with its owner commands.

#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallDebugInfo.h"
#include "commscore/session/meetings/LiveMeetingParticipant.h"
#include "commscore/session/meetings/LiveMeetingParticipantModel.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "platform/MemoryLogAppender.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// CallDebugInfo is built on a Call and follows its state: a timer takes samples while the call is
// active, and the tests also take them by hand to get an exact count. It must outlast the call
// without using it. LiveMeetingSession takes commands on its participants and answers a refused
// one with an error signal, leaving rows, mutes and state as they were. Its tests read the results
// through the participant model, and the last one also checks the log.
class tst_SessionDebugData : public QObject
{
    Q_OBJECT

private slots:
    void samplingFollowsTheCallState_data();
    void samplingFollowsTheCallState();
    void videoStreamsOnlyForVideoCalls_data();
    void videoStreamsOnlyForVideoCalls();
    void countersGrowAndReset();
    void qualityScoresStayInRange();
    void callGoneStopsSampling();
    void ownerCommands_data();
    void ownerCommands();
    void tokenNeverLogged();
};

void tst_SessionDebugData::samplingFollowsTheCallState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("sampling");

    QTest::newRow("ringing") << int(Call::Ringing) << false;
    QTest::newRow("dialing") << int(Call::Dialing) << false;
    // Active is the one state in which figures are taken. A held call still exists but is not
    // sampled.
    QTest::newRow("connected") << int(Call::Active) << true;
    QTest::newRow("on hold") << int(Call::OnHold) << false;
    QTest::newRow("ended") << int(Call::Ended) << false;
}

void tst_SessionDebugData::samplingFollowsTheCallState()
{
    QFETCH(int, state);
    QFETCH(bool, sampling);

    Call call;
    // The starting state is set by hand, so the debug data begins idle and the row's state has to
    // reach it as a change.
    call.setState(Call::Ringing);
    // The call is declared first and so destroyed last, which keeps it alive for as long as the
    // debug data on the stack.
    CallDebugInfo info(CountedRef<Call>(&call), nullptr);
    QVERIFY(!info.isSampling());
    call.setState(static_cast<Call::State>(state));
    QCOMPARE(info.isSampling(), sampling);
    if (sampling) {
        // The timer itself moves the figures on.
        QSignalSpy changed(&info, &CallDebugInfo::statisticsChanged);
        // No sample is taken by hand here, so a count of one proves that the timer runs. The long
        // timeout only matters on a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(info.sampleCount() >= 1, 5000);
        QVERIFY(changed.count() >= 1);
        // A connected call that is put on hold stands still.
        call.setState(Call::OnHold);
        QVERIFY(!info.isSampling());
    }
}

void tst_SessionDebugData::videoStreamsOnlyForVideoCalls_data()
{
    QTest::addColumn<int>("callType");
    QTest::addColumn<bool>("video");

    // The kinds are plain numbers in no order: 2 and 5 carry video while 3, which lies between
    // them, does not.
    QTest::newRow("audio") << 1 << false;
    QTest::newRow("video kind 2") << 2 << true;
    QTest::newRow("video kind 5") << 5 << true;
    QTest::newRow("provider audio kind 3") << 3 << false;
}

void tst_SessionDebugData::videoStreamsOnlyForVideoCalls()
{
    QFETCH(int, callType);
    QFETCH(bool, video);

    Call call;
    call.setCallType(callType);
    CallDebugInfo info(CountedRef<Call>(&call), nullptr);
    QCOMPARE(info.hasVideo(), video);
    QCOMPARE(info.sentVideo().isEmpty(), !video);
    // Received video is a list and sent video a single map, so having none is checked on each in
    // its own way.
    QCOMPARE(info.receivedVideo().size(), video ? 1 : 0);
    // Audio figures exist for every call.
    QVERIFY(!info.audio().value(QStringLiteral("codec")).toString().isEmpty());

    // init reads the call again: a call that turned into a video call gets
    // its streams.
    call.setCallType(2);
    info.init();
    QVERIFY(info.hasVideo());
    QCOMPARE(info.receivedVideo().size(), 1);
}

void tst_SessionDebugData::countersGrowAndReset()
{
    Call call;
    call.setCallType(2);
    CallDebugInfo info(CountedRef<Call>(&call), nullptr);
    // The stream's number is noted before any sample, to be compared after the reset.
    const quint32 ssrc = info.sentVideo().value(QStringLiteral("ssrc")).toUInt();
    for (int i = 0; i < 12; ++i)
        info.takeSample();
    // The loop does not return to the event loop, so the timer cannot add a sample and the count
    // is exact.
    QCOMPARE(info.sampleCount(), 12);
    const QVariantMap sent = info.sentVideo();
    // More than 12 delta frames after 12 samples means that a sample stands for a stretch of video
    // and not for a single frame.
    QVERIFY(sent.value(QStringLiteral("deltaFrames")).toLongLong() > 12);
    QVERIFY(sent.value(QStringLiteral("keyFrames")).toLongLong() >= 1);
    const QVariantMap received = info.receivedVideo().constFirst().toMap();
    QVERIFY(received.value(QStringLiteral("deltaFrames")).toLongLong() > 12);

    QSignalSpy changed(&info, &CallDebugInfo::statisticsChanged);
    info.resetStatistics();
    // The reset is announced once as a whole, not once for each counter.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(info.sampleCount(), 0);
    // The maps are fetched again, as the ones read before the reset still hold the old figures.
    for (const QVariantMap &stream : {info.sentVideo(), info.receivedVideo().constFirst().toMap()}) {
        QCOMPARE(stream.value(QStringLiteral("keyFrames")).toLongLong(), 0);
        QCOMPARE(stream.value(QStringLiteral("deltaFrames")).toLongLong(), 0);
        QCOMPARE(stream.value(QStringLiteral("discardedFrames")).toLongLong(), 0);
    }
    // The stream itself is the same one.
    QCOMPARE(info.sentVideo().value(QStringLiteral("ssrc")).toUInt(), ssrc);
    // Only the counters start over. The codec is compared with the map read before the reset.
    QCOMPARE(info.sentVideo().value(QStringLiteral("codecName")), sent.value(QStringLiteral("codecName")));
}

void tst_SessionDebugData::qualityScoresStayInRange()
{
    Call call;
    CallDebugInfo info(CountedRef<Call>(&call), nullptr);
    // Nothing measured yet: no score.
    QCOMPARE(info.getMOSCQLocal(), 0.0);
    QCOMPARE(info.getRFactorRemote(), 0.0);

    // The figures move with each sample, so the limits are checked after all 20 and not just at
    // the end.
    for (int i = 0; i < 20; ++i) {
        info.takeSample();
        for (double mos : {info.getMOSCQLocal(), info.getMOSCQRemote(), info.getMOSLQLocal(), info.getMOSLQRemote()}) {
            // The value is put into the message because the loop would otherwise not tell which
            // score left the range.
            QVERIFY2(mos >= 1.0 && mos <= 4.5, qPrintable(QString::number(mos)));
        }
        for (double rating : {info.getRFactorLocal(), info.getRFactorRemote()})
            QVERIFY(rating > 0.0 && rating <= 100.0);
        // Listening quality leaves the delay out, so it is never worse.
        QVERIFY(info.getMOSLQLocal() >= info.getMOSCQLocal());
        QVERIFY(info.getMOSLQRemote() >= info.getMOSCQRemote());
    }
}

void tst_SessionDebugData::callGoneStopsSampling()
{
    // The call lives on the heap so that it can be destroyed while the debug data still refers to
    // it. The counted reference does not keep it alive.
    auto call = std::make_unique<Call>();
    call->setState(Call::Active);
    CallDebugInfo info(CountedRef<Call>(call.get()), nullptr);
    QVERIFY(info.isSampling());
    QVERIFY(info.lastError().isEmpty());
    QSignalSpy error(&info, &CallDebugInfo::lastErrorChanged);
    call.reset();
    QVERIFY(!info.isSampling());
    // The loss is reported once, and sampling has stopped by the time the destructor returns.
    QCOMPARE(error.count(), 1);
    QVERIFY(!info.lastError().isEmpty());
    // Neither a sample nor a new start touches the gone call.
    info.takeSample();
    QCOMPARE(info.sampleCount(), 0);
    // A new init on a lost call must leave the error standing and the timer off, instead of
    // starting as if the call were there.
    info.init();
    QVERIFY(!info.lastError().isEmpty());
    QVERIFY(!info.isSampling());
}

void tst_SessionDebugData::ownerCommands_data()
{
    QTest::addColumn<bool>("owner");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("muted");
    QTest::addColumn<int>("state");

    const int joined = LiveMeetingSession::Joined;
    // The fixture: the user, Lee, Patel (muted) and Chen.
    QTest::newRow("owner mutes all") << true << "muteAll" << 0 << 4 << 3 << joined;
    QTest::newRow("owner unmutes all") << true << "unmuteAll" << 0 << 4 << 0 << joined;
    // Lee joins Patel, who was muted from the start, which makes two.
    QTest::newRow("owner mutes one") << true << "muteLee" << 0 << 4 << 2 << joined;
    QTest::newRow("owner unmutes one") << true << "unmutePatel" << 0 << 4 << 0 << joined;
    // Lee's row goes and Patel stays muted, so one mute is left among three rows.
    QTest::newRow("owner dismisses one") << true << "dismissLee" << 0 << 3 << 1 << joined;
    // Refused commands keep the starting figures of four rows and one mute. The code tells the
    // reasons apart: 400 for oneself, 404 for someone not in the meeting, 403 for lacking the
    // right.
    QTest::newRow("owner dismisses itself") << true << "dismissSelf" << 400 << 4 << 1 << joined;
    QTest::newRow("owner names a stranger") << true << "dismissStranger" << 404 << 4 << 1 << joined;
    QTest::newRow("owner mutes null") << true << "muteNull" << 404 << 4 << 1 << joined;
    // Closing removes the others and keeps the user's own row. Patel's mute goes with his row,
    // hence zero.
    QTest::newRow("owner closes") << true << "closeConference" << 0 << 1 << 0 << int(LiveMeetingSession::Ended);
    // The owner's right ends with the meeting, so a later command is refused just like a guest's.
    QTest::newRow("owner after the end") << true << "closeThenMuteAll" << 403 << 1 << 0 << int(LiveMeetingSession::Ended);
    QTest::newRow("guest mutes all") << false << "muteAll" << 403 << 4 << 1 << joined;
    QTest::newRow("guest dismisses one") << false << "dismissLee" << 403 << 4 << 1 << joined;
    QTest::newRow("guest closes") << false << "closeConference" << 403 << 4 << 1 << joined;
}

void tst_SessionDebugData::ownerCommands()
{
    QFETCH(bool, owner);
    QFETCH(QString, command);
    QFETCH(int, error);
    QFETCH(int, rows);
    QFETCH(int, muted);
    QFETCH(int, state);

    LiveMeetingSession meeting;
    meeting.setState(LiveMeetingSession::Joined);
    QAbstractItemModelTester tester(meeting.participants(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The last argument marks the user's own row, the one before it the owner. When the user is a
    // guest Lee is the owner, so the meeting has one in either case.
    LiveMeetingParticipant *self = meeting.addParticipant(QStringLiteral("p-1"), QStringLiteral("Jordan Avery"), owner, true);
    LiveMeetingParticipant *lee = meeting.addParticipant(QStringLiteral("p-2"), QStringLiteral("Morgan Lee"), !owner, false);
    LiveMeetingParticipant *patel = meeting.addParticipant(QStringLiteral("p-3"), QStringLiteral("Sam Patel"), false, false);
    meeting.addParticipant(QStringLiteral("p-4"), QStringLiteral("Riley Chen"), false, false);
    // One mute beforehand gives unmuting something to undo, and makes a refused command tell apart
    // from one that cleared everything.
    patel->setMuted(true);
    // This participant is a valid object but was not added to the meeting, so it has to be looked
    // up and not just checked for null.
    LiveMeetingParticipant stranger(QStringLiteral("p-9"), QStringLiteral("Nobody"), false);

    QSignalSpy errors(&meeting, &LiveMeetingSession::liveMeetingError);
    if (command == QLatin1String("muteAll"))
        meeting.muteAll(true);
    else if (command == QLatin1String("unmuteAll"))
        meeting.muteAll(false);
    else if (command == QLatin1String("muteLee"))
        meeting.muteParticipant(lee, true);
    else if (command == QLatin1String("unmutePatel"))
        meeting.muteParticipant(patel, false);
    else if (command == QLatin1String("dismissLee"))
        meeting.dismissParticipant(lee);
    else if (command == QLatin1String("dismissSelf"))
        meeting.dismissParticipant(self);
    else if (command == QLatin1String("dismissStranger"))
        meeting.dismissParticipant(&stranger);
    else if (command == QLatin1String("muteNull"))
        meeting.muteParticipant(nullptr, true);
    else if (command == QLatin1String("closeConference"))
        meeting.closeConference();
    else if (command == QLatin1String("closeThenMuteAll")) {
        meeting.closeConference();
        // Closing must pass without an error, so that the one counted below belongs to the command
        // after it.
        QCOMPARE(errors.count(), 0);
        meeting.muteAll(true);
    } else
        QFAIL("unknown command");

    QCOMPARE(errors.count(), error ? 1 : 0);
    if (error)
        QCOMPARE(errors.constFirst().at(1).toInt(), error);
    const QList<LiveMeetingParticipant *> left = meeting.participants()->participants();
    QCOMPARE(left.size(), rows);
    // The plain list and the model's row count have to agree after rows were removed.
    QCOMPARE(meeting.participants()->rowCount(), rows);
    QVERIFY(left.contains(self));
    int mutedCount = 0;
    // Mutes are counted through the model's role, the way a view reads them. Participants that
    // were dismissed are not touched again.
    for (int row = 0; row < meeting.participants()->rowCount(); ++row) {
        const QModelIndex index = meeting.participants()->index(row);
        if (index.data(LiveMeetingParticipantModel::IsMutedRole).toBool())
            ++mutedCount;
    }
    QCOMPARE(mutedCount, muted);
    // The user's own participant is never muted by the owner's commands.
    QVERIFY(!self->isMuted());
    QCOMPARE(int(meeting.state()), state);
}

void tst_SessionDebugData::tokenNeverLogged()
{
    // The appender exists before the meeting, so it also catches what is logged while the meeting
    // is set up.
    MemoryLogAppender log;
    LiveMeetingSession meeting;
    LiveMeetingSession::DebugDetails details;
    details.authToken = QStringLiteral("tok-7d1c0e5a9b42f6e8");
    details.mssUrl = QStringLiteral("https://meet.lumeris.test/mss/conf-1");
    meeting.setDebugDetails(details);
    meeting.addParticipant(QStringLiteral("p-1"), QStringLiteral("Jordan Avery"), false, true);
    // The user is a guest here, so the command takes the refused path, and the log is searched
    // after that too.
    meeting.muteAll(true);
    // With an empty log the loop below would pass without having looked at anything.
    QVERIFY(!log.entries().isEmpty());
    for (const LogEntry &entry : log.entries())
        QVERIFY2(!entry.message.contains(QLatin1String("7d1c0e5a9b42f6e8")), qPrintable(entry.message));
    // The token must still be readable from the meeting, or the log would be free of it only
    // because it was lost.
    QCOMPARE(meeting.authToken(), details.authToken);
}

QTEST_GUILESS_MAIN(tst_SessionDebugData)
#include "tst_sessiondebugdata.moc"
