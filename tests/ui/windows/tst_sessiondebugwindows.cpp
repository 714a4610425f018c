// The call debug window and the live-meeting session debug window with their
// pages over the stand-in core: following the session object, the masking
// of secrets, the owner's commands and the call statistics shortcuts.

#include "commscore/CoreProcessGuard.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallDebugInfo.h"
#include "commscore/session/meetings/LiveMeetingParticipant.h"
#include "commscore/session/meetings/LiveMeetingParticipantModel.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/windows/CallDebugWindow.h"
#include "ui/windows/LiveMeetingSessionWindow.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using QuickItems::findItem;

// A session object that tells how many connections its destroyed signal has.
class SessionProbe : public QObject
{
    Q_OBJECT

public:
    int destroyedReceivers() const { return receivers(SIGNAL(destroyed(QObject *))); }
};

const QString debugToken = QStringLiteral("5f0c2a9e71b34d86a1e0c7b9");

// A joined meeting: the user (owner or not), Lee, Patel and Chen.
std::unique_ptr<LiveMeetingSession> makeMeeting(bool owner)
{
    auto meeting = std::make_unique<LiveMeetingSession>();
    LiveMeetingSession::DebugDetails details;
    details.mssUrl = QStringLiteral("https://meet.lumeris.test/mss/conf-7?room=7&access_token=") + debugToken;
    details.sipRequestUri = QStringLiteral("sip:conf-7@meet.lumeris.test");
    details.sipOutboundProxy = QStringLiteral("sips:edge.lumeris.test:5061;transport=tls");
    details.participantId = QStringLiteral("a41c9e02f7d3");
    details.authToken = debugToken;
    details.sessionName = QStringLiteral("conf-7");
    details.numbersUrl = QStringLiteral("https://meet.lumeris.test/dial-in/conf-7");
    details.pstnNumbers = QStringList{QStringLiteral("+1 555 0100 7"), QStringLiteral("+44 20 7946 0007")};
    meeting->setDebugDetails(details);
    meeting->addParticipant(details.participantId, QStringLiteral("Jordan Avery"), owner, true);
    meeting->addParticipant(QStringLiteral("p-2"), QStringLiteral("Morgan Lee"), !owner, false);
    meeting->addParticipant(QStringLiteral("p-3"), QStringLiteral("Sam Patel"), false, false);
    meeting->addParticipant(QStringLiteral("p-4"), QStringLiteral("Riley Chen"), false, false);
    meeting->setState(LiveMeetingSession::Joined);
    return meeting;
}

QString itemText(QQuickItem *root, const QString &name)
{
    QQuickItem *item = findItem(root, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

// Every text shown anywhere in the page.
QStringList allTexts(QQuickItem *item)
{
    QStringList texts;
    const QVariant text = item->property("text");
    if (text.isValid())
        texts << text.toString();
    for (QQuickItem *child : item->childItems())
        texts << allTexts(child);
    return texts;
}

QList<QQuickItem *> findAll(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    if (item->objectName() == name)
        found << item;
    for (QQuickItem *child : item->childItems())
        found << findAll(child, name);
    return found;
}

void clickItem(QQuickWindow *window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

} // namespace

class tst_SessionDebugWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void setSessionEmitsOnChangeOnly_data();
    void setSessionEmitsOnChangeOnly();
    void closesWhenItsSessionGoes();
    void connectSessionConnectsOnce();
    void connectSessionWithoutSessionOnlyLogs();
    void maskedValueHidesSecrets_data();
    void maskedValueHidesSecrets();
    void meetingPageShowsTheMeeting_data();
    void meetingPageShowsTheMeeting();
    void meetingPageRunsOwnerCommands();
    void callPageShowsMovingFigures();
    void callShortcutsReadAgainAndReset();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void tst_SessionDebugWindows::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void tst_SessionDebugWindows::cleanup()
{
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(false);
    const QString warnings = m_warnings->text();
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void tst_SessionDebugWindows::setSessionEmitsOnChangeOnly_data()
{
    QTest::addColumn<QList<int>>("sequence"); // 0 null, 1 first object, 2 second object
    QTest::addColumn<QList<int>>("emitted");

    QTest::newRow("first session") << QList<int>{1} << QList<int>{1};
    QTest::newRow("same session again") << QList<int>{1, 1} << QList<int>{1};
    QTest::newRow("another session") << QList<int>{1, 2} << QList<int>{1, 2};
    QTest::newRow("null after a session") << QList<int>{1, 0} << QList<int>{1, 0};
    QTest::newRow("null at the start") << QList<int>{0} << QList<int>{};
}

void tst_SessionDebugWindows::setSessionEmitsOnChangeOnly()
{
    QFETCH(QList<int>, sequence);
    QFETCH(QList<int>, emitted);

    QObject first;
    QObject second;
    QObject *objects[] = {nullptr, &first, &second};
    std::unique_ptr<LiveMeetingSessionWindow> window(new LiveMeetingSessionWindow());
    QSignalSpy changed(window.get(), &LiveMeetingSessionWindow::lmSessionChanged);
    for (int which : sequence)
        window->setSession(objects[which]);
    QCOMPARE(changed.count(), emitted.size());
    for (int i = 0; i < emitted.size(); ++i)
        QCOMPARE(changed.at(i).at(0).value<QObject *>(), objects[emitted.at(i)]);
    QCOMPARE(window->lmSession(), sequence.isEmpty() ? nullptr : objects[sequence.last()]);
}

void tst_SessionDebugWindows::closesWhenItsSessionGoes()
{
    auto meeting = makeMeeting(true);
    QPointer<LiveMeetingSessionWindow> window = new LiveMeetingSessionWindow();
    window->setSession(meeting.get());
    window->connectSession();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    meeting.reset();
    QTRY_VERIFY(!window);

    // Without connectSession the window stays, and its session reads null.
    auto other = makeMeeting(true);
    std::unique_ptr<LiveMeetingSessionWindow> kept(new LiveMeetingSessionWindow());
    kept->setSession(other.get());
    other.reset();
    QCoreApplication::processEvents();
    QVERIFY(!kept->lmSession());
}

void tst_SessionDebugWindows::connectSessionConnectsOnce()
{
    SessionProbe first;
    SessionProbe second;
    std::unique_ptr<LiveMeetingSessionWindow> window(new LiveMeetingSessionWindow());
    MemoryLogAppender log;
    window->setSession(&first);
    window->connectSession();
    window->connectSession();
    QCOMPARE(first.destroyedReceivers(), 1);
    // Another session is followed as well; the first connection stays.
    window->setSession(&second);
    window->connectSession();
    window->connectSession();
    QCOMPARE(second.destroyedReceivers(), 1);
    QCOMPARE(first.destroyedReceivers(), 1);
    for (const LogEntry &entry : log.entries())
        QVERIFY2(entry.level < 4, qPrintable(entry.message));
}

void tst_SessionDebugWindows::connectSessionWithoutSessionOnlyLogs()
{
    std::unique_ptr<LiveMeetingSessionWindow> window(new LiveMeetingSessionWindow());
    MemoryLogAppender log;
    window->connectSession();
    int warnings = 0;
    for (const LogEntry &entry : log.entries())
        warnings += entry.level == 4 ? 1 : 0;
    QCOMPARE(warnings, 1);
    QVERIFY(!window->lmSession());
}

void tst_SessionDebugWindows::maskedValueHidesSecrets_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("shown");

    QTest::newRow("token") << "authToken" << debugToken << debugToken << QString::fromUtf8("••••••••");
    QTest::newRow("short token") << "authToken" << "x" << "x" << QString::fromUtf8("••••••••");
    QTest::newRow("empty token") << "authToken" << "" << "" << "";
    QTest::newRow("secret query value") << "mssUrl" << "https://meet.lumeris.test/mss?room=7&access_token=" + debugToken
                                        << debugToken << "room=7";
    QTest::newRow("address password") << "numbersUrl" << "https://guest:pa55word@meet.lumeris.test/dial-in"
                                      << "pa55word" << "meet.lumeris.test/dial-in";
    QTest::newRow("plain address") << "sipRequestUri" << "sip:conf-7@meet.lumeris.test" << ""
                                   << "sip:conf-7@meet.lumeris.test";
    QTest::newRow("session name") << "sessionName" << "conf-7" << "" << "conf-7";
    QTest::newRow("participant id") << "participantId" << "a41c9e02f7d3" << "" << "a41c9e02f7d3";
}

void tst_SessionDebugWindows::maskedValueHidesSecrets()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, hidden);
    QFETCH(QString, shown);

    const QString masked = LiveMeetingSessionWindow::maskedValue(field, value);
    if (!hidden.isEmpty())
        QVERIFY2(!masked.contains(hidden), qPrintable(masked));
    QVERIFY2(masked.contains(shown), qPrintable(masked));
    if (shown.isEmpty())
        QVERIFY(masked.isEmpty());
}

void tst_SessionDebugWindows::meetingPageShowsTheMeeting_data()
{
    QTest::addColumn<int>("kind"); // 0 no session, 1 owner, 2 plain participant
    QTest::addColumn<bool>("dark");

    QTest::newRow("owner light") << 1 << false;
    QTest::newRow("owner dark") << 1 << true;
    QTest::newRow("participant") << 2 << false;
    QTest::newRow("no session") << 0 << false;
}

void tst_SessionDebugWindows::meetingPageShowsTheMeeting()
{
    QFETCH(int, kind);
    QFETCH(bool, dark);

    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(dark);
    MemoryLogAppender log;
    std::unique_ptr<LiveMeetingSession> meeting = kind ? makeMeeting(kind == 1) : nullptr;
    std::unique_ptr<LiveMeetingSessionWindow> window(new LiveMeetingSessionWindow());
    window->setSession(meeting.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *root = window->rootObject();
    QVERIFY(root);
    QCOMPARE(window->size(), LiveMeetingSessionWindow::defaultSize());

    QCOMPARE(itemText(root, QStringLiteral("lastError")), QStringLiteral("Error: None"));
    QCOMPARE(findItem(root, QStringLiteral("noSession"))->isVisible(), kind == 0);
    if (kind) {
        QCOMPARE(itemText(root, QStringLiteral("value_authToken")), QString::fromUtf8("••••••••"));
        QCOMPARE(itemText(root, QStringLiteral("value_sessionName")), QStringLiteral("conf-7"));
        QVERIFY(itemText(root, QStringLiteral("value_mssUrl")).contains(QLatin1String("room=7")));
        QQuickItem *list = findItem(root, QStringLiteral("participantList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 4);
        QCOMPARE(findItem(root, QStringLiteral("closeConferenceButton"))->isVisible(), kind == 1);
        QCOMPARE(findItem(root, QStringLiteral("muteAllButton"))->isVisible(), kind == 1);
    }
    // The token is nowhere on the page nor in the log.
    for (const QString &text : allTexts(root))
        QVERIFY2(!text.contains(debugToken), qPrintable(text));
    for (const LogEntry &entry : log.entries())
        QVERIFY2(!entry.message.contains(debugToken), qPrintable(entry.message));

    const QImage image = Screenshots::grabItem(window->contentItem());
    QVERIFY(!image.isNull());
    QVERIFY(Screenshots::save(image, QStringLiteral("live-meeting-debug-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))));
}

void tst_SessionDebugWindows::meetingPageRunsOwnerCommands()
{
    auto meeting = makeMeeting(true);
    std::unique_ptr<LiveMeetingSessionWindow> window(new LiveMeetingSessionWindow());
    window->setSession(meeting.get());
    // Tall enough that every button is in view.
    window->resize(550, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *root = window->rootObject();
    QQuickItem *list = findItem(root, QStringLiteral("participantList"));
    QTRY_COMPARE(list->property("count").toInt(), 4);

    // The user's own row offers nothing; Lee's row mutes Lee.
    LiveMeetingParticipant *lee = meeting->participants()->participants().at(1);
    QList<QQuickItem *> muteButtons;
    for (QQuickItem *item : findAll(list, QStringLiteral("muteButton")))
        if (item->isVisible())
            muteButtons << item;
    QCOMPARE(muteButtons.size(), 3);
    clickItem(window.get(), muteButtons.first());
    QTRY_VERIFY(lee->isMuted());

    QQuickItem *closeButton = findItem(root, QStringLiteral("closeConferenceButton"));
    clickItem(window.get(), closeButton);
    QTRY_COMPARE(list->property("count").toInt(), 1);
    QCOMPARE(meeting->state(), LiveMeetingSession::Ended);

    // A refused command shows as the last error; a new session clears it.
    meeting->muteAll(true);
    QTRY_VERIFY(itemText(root, QStringLiteral("lastError")).contains(QLatin1String("403")));
    auto next = makeMeeting(false);
    window->setSession(next.get());
    QCOMPARE(itemText(root, QStringLiteral("lastError")), QStringLiteral("Error: None"));
    QVERIFY(!findItem(root, QStringLiteral("closeConferenceButton"))->isVisible());
}

void tst_SessionDebugWindows::callPageShowsMovingFigures()
{
    for (bool dark : {false, true}) {
        UiStyle::instance()->setDefaults(2, false);
        UiStyle::instance()->setDarkMode(dark);
        Call call;
        call.setCallType(2);
        QPointer<CallDebugWindow> window = createCallDebugWindow(CountedRef<Call>(&call));
        QVERIFY(!window->isVisible());
        QVERIFY(window->loadPage());
        QVERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        auto *info = qobject_cast<CallDebugInfo *>(window->debugInfo());
        QVERIFY(info);
        QCOMPARE(info->parent(), window.data());
        QQuickItem *root = window->rootObject();
        QVERIFY(root);
        QCOMPARE(itemText(root, QStringLiteral("lastError")), QStringLiteral("Error: None"));

        const QStringList before = allTexts(root);
        for (int i = 0; i < 3; ++i)
            info->takeSample();
        QTRY_VERIFY(allTexts(root) != before);
        QVERIFY(allTexts(root).contains(QStringLiteral("VP8")));
        // Header row plus one row per figure, three columns: sent, received, label.
        QQuickItem *video = findItem(findItem(root, QStringLiteral("videoSection")), QStringLiteral("table"));
        QVERIFY(video && video->isVisible());
        QCOMPARE(video->property("columns").toInt(), 3);

        const QImage image = Screenshots::grabItem(window->contentItem());
        QVERIFY(!image.isNull());
        QVERIFY(Screenshots::save(image, dark ? QStringLiteral("call-debug-dark.png") : QStringLiteral("call-debug-light.png")));
        delete window.data();
    }
}

void tst_SessionDebugWindows::callShortcutsReadAgainAndReset()
{
    Call call;
    call.setCallType(1);
    std::unique_ptr<CallDebugWindow> window(createCallDebugWindow(CountedRef<Call>(&call)));
    QVERIFY(window->loadPage());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *info = qobject_cast<CallDebugInfo *>(window->debugInfo());
    QQuickItem *root = window->rootObject();
    QVERIFY(findItem(root, QStringLiteral("videoSection")));
    QVERIFY(itemText(findItem(root, QStringLiteral("videoSection")), QStringLiteral("emptyText")).contains(QLatin1String("No video")));

    // Ctrl+Alt+Shift+R sets the counters back.
    info->takeSample();
    info->takeSample();
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTRY_COMPARE(info->sampleCount(), 0);

    // F5 reads the call again: a call that became a video call shows its streams.
    call.setCallType(5);
    info->takeSample();
    QTest::keyClick(window.get(), Qt::Key_F5);
    QTRY_VERIFY(info->hasVideo());
    QCOMPARE(info->sampleCount(), 0);
}

QTEST_MAIN(tst_SessionDebugWindows)
#include "tst_sessiondebugwindows.moc"
