// The voice-mail full screen: the page's handle (FullScreenVideo) and its
// window with the real page. Setting the same entry twice announces it once,
// the window follows its entry's media, playMedia comes about 50 ms after
// entering with playback only, and leaving (through the window, the page's
// Escape or double click, the end of the media, or a close request) reaches
// the player as exitFullScreen, writes the position back and hides.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/windows/FullScreenVideo.h"
#include "ui/windows/VoicemailVideoWindow.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds an entry that its caller owns. The handle and the window are only ever given its raw
// pointer, so a test decides when the entry goes.
std::unique_ptr<TimelineEntryVoiceMail> videoVoiceMail(const QString &id, const QString &media)
{
    CoreTimelineRecord record;
    record.id = id;
    record.kind = 2;
    record.subtype = 1;
    // Two seconds match the #t=0,2 in the media addresses and the 2000 ms that the end-of-media
    // row expects, so the three have to change together.
    record.durationSeconds = 2;
    record.mediaLocation = media;
    return std::make_unique<TimelineEntryVoiceMail>(record);
}

} // namespace

// The engine, the core guard and the warning collector last for the whole run, while init() makes
// a fresh handle and entry for each test and data row. Tests enter full screen by emitting the
// handle's own enterFullScreen signal and watch the window and the handle through signal spies.
class TestVoicemailVideo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void sameEntryTwiceAnnouncesOnce();
    void followsTheEntrysMedia();
    void aGoneEntryReadsEmpty();
    void playMediaOnlyWhenPlaying_data();
    void playMediaOnlyWhenPlaying();
    void leavingReachesThePlayer_data();
    void leavingReachesThePlayer();

private:
    // Members are destroyed in reverse order, so the guard, declared first, outlives the engine's
    // owner and all that was built on it.
    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<FullScreenVideo> m_item;
    std::unique_ptr<TimelineEntryVoiceMail> m_entry;
};

void TestVoicemailVideo::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    registerQmlTypes();
    // The collector is built on the shared engine, so the engine has to be set up before it.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestVoicemailVideo::cleanupTestCase()
{
    m_warnings.reset();
}

void TestVoicemailVideo::init()
{
    m_item = std::make_unique<FullScreenVideo>();
    m_entry = videoVoiceMail(QStringLiteral("v-1"), QStringLiteral("https://voicemail.example/v-1.mp4#t=0,2"));
    QVERIFY(m_item->videoWindow());
    QVERIFY(m_item->videoWindow()->rootObject());
    // The window and its page exist as soon as the handle does, but hidden. The tests use
    // videoWindow() without checking it again.
    QVERIFY(!m_item->videoWindow()->isVisible());
}

void TestVoicemailVideo::cleanup()
{
    // The handle goes before the entry, the reverse of what aGoneEntryReadsEmpty() tries. Warnings
    // are read after both, so those raised during tear-down count too.
    m_item.reset();
    m_entry.reset();
    // The text is copied and the collector cleared before the check, because a failing QVERIFY2
    // returns at once and the warnings would then be blamed on the next test as well.
    const QString warnings = m_warnings->text();
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void TestVoicemailVideo::sameEntryTwiceAnnouncesOnce()
{
    QSignalSpy changed(m_item.get(), &FullScreenVideo::entryChanged);
    m_item->setEntry(m_entry.get());
    m_item->setEntry(m_entry.get());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QObject *>(), m_entry.get());
    QCOMPARE(m_item->entry(), m_entry.get());
    QCOMPARE(m_item->videoWindow()->entry(), m_entry.get());

    // Anything but a voice mail counts as none, announced once as well.
    QObject other;
    // Going from the voice mail to a plain object announces null. The nullptr that follows is no
    // further change, so the count goes from 1 to 2, not 3.
    m_item->setEntry(&other);
    m_item->setEntry(nullptr);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).value<QObject *>(), nullptr);
    QCOMPARE(m_item->entry(), nullptr);
}

void TestVoicemailVideo::followsTheEntrysMedia()
{
    VoicemailVideoWindow *window = m_item->videoWindow();
    QSignalSpy source(window, &VoicemailVideoWindow::mediaSourceChanged);
    QSignalSpy position(window, &VoicemailVideoWindow::mediaPositionChanged);
    // Set before the entry is handed over, so the 700 announced below can only come from
    // setEntry() itself.
    m_entry->setMediaPosition(700);
    m_item->setEntry(m_entry.get());
    QCOMPARE(source.count(), 1);
    QCOMPARE(source.last().at(0).toUrl(), QUrl(QStringLiteral("https://voicemail.example/v-1.mp4#t=0,2")));
    QCOMPARE(position.count(), 1);
    QCOMPARE(position.last().at(0).toLongLong(), 700);

    m_entry->setMediaLocation(QStringLiteral("https://voicemail.example/v-1b.mp4#t=0,2"));
    QCOMPARE(source.count(), 2);
    QCOMPARE(window->mediaSource(), QUrl(QStringLiteral("https://voicemail.example/v-1b.mp4#t=0,2")));
    m_entry->setMediaPosition(900);
    QCOMPARE(position.last().at(0).toLongLong(), 900);
    // The link runs both ways: a position set on the window lands in the entry.
    window->setMediaPosition(1200);
    QCOMPARE(m_entry->mediaPosition(), 1200);

    // Another entry: the first one's changes no longer reach the window.
    std::unique_ptr<TimelineEntryVoiceMail> second = videoVoiceMail(QStringLiteral("v-2"), QString());
    // The second entry has no media, which is why the window's source reads as an empty address at
    // the end. It is also destroyed on return, while the handle still has it set.
    m_item->setEntry(second.get());
    // Drops whatever the switch itself announced, so the zero counts below speak only of the first
    // entry's changes.
    source.clear();
    position.clear();
    m_entry->setMediaLocation(QStringLiteral("https://voicemail.example/other.mp4"));
    m_entry->setMediaPosition(100);
    QCOMPARE(source.count(), 0);
    QCOMPARE(position.count(), 0);
    QCOMPARE(window->mediaSource(), QUrl());
}

void TestVoicemailVideo::aGoneEntryReadsEmpty()
{
    m_entry->setMediaPosition(500);
    m_item->setEntry(m_entry.get());
    QCOMPARE(m_item->videoWindow()->mediaPosition(), 500);
    // Deletes the entry while it is still set. The handle must notice this by itself, as nobody
    // calls setEntry(nullptr).
    m_entry.reset();
    VoicemailVideoWindow *window = m_item->videoWindow();
    QCOMPARE(m_item->entry(), nullptr);
    QCOMPARE(window->mediaSource(), QUrl());
    QCOMPARE(window->mediaPosition(), 0);
    // With no entry there is nowhere to keep the position, so it still reads 0 and not 300.
    window->setMediaPosition(300);
    QCOMPARE(window->mediaPosition(), 0);
}

void TestVoicemailVideo::playMediaOnlyWhenPlaying_data()
{
    QTest::addColumn<bool>("continuePlayback");
    QTest::newRow("paused") << false;
    QTest::newRow("playing") << true;
}

void TestVoicemailVideo::playMediaOnlyWhenPlaying()
{
    QFETCH(bool, continuePlayback);
    m_entry->setMediaPosition(400);
    m_item->setEntry(m_entry.get());
    VoicemailVideoWindow *window = m_item->videoWindow();
    QSignalSpy play(window, &VoicemailVideoWindow::playMedia);
    QSignalSpy position(window, &VoicemailVideoWindow::mediaPositionChanged);

    // Started before the signal, so it covers the whole delay. Five percent off 50 ms leaves 47.5,
    // which elapsed() cuts to 47, the limit used below.
    QElapsedTimer clock;
    clock.start();
    // No event loop runs between this and the next checks, so showing the window and announcing
    // the position must be done when the emit returns.
    emit m_item->enterFullScreen(continuePlayback);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowStates() & Qt::WindowFullScreen, Qt::WindowFullScreen);
    QCOMPARE(window->geometry(), window->screen()->geometry());
    // The entry was set before this spy existed, so the one announcement comes from entering.
    // playMedia is delayed and must not have come yet.
    QCOMPARE(position.count(), 1);
    QCOMPARE(play.count(), 0);

    // The page took the position the window announced.
    QQuickItem *video = QuickItems::findItem(window->rootObject(), QStringLiteral("video"));
    QVERIFY(video);
    QCOMPARE(video->property("position").toLongLong(), 400);

    if (continuePlayback) {
        QVERIFY(play.wait());
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 47, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(play.count(), 1);
        QTRY_VERIFY(video->property("playing").toBool());
    } else {
        // Four times the delay of about 50 ms, enough for a wrongly sent playMedia to be counted.
        QTest::qWait(200);
        QCOMPARE(play.count(), 0);
        QVERIFY(!video->property("playing").toBool());
    }
    // The window base's delayed full-screen handling does not undo it.
    QTest::qWait(300);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowStates() & Qt::WindowFullScreen, Qt::WindowFullScreen);
    // Only the playing row saves a picture, so the paused row cannot overwrite it under the same
    // name.
    if (!Screenshots::folder().isEmpty() && continuePlayback) {
        QTest::qWait(500);
        QVERIFY(Screenshots::save(Screenshots::grabItem(window->rootObject()), QStringLiteral("voicemail-fullscreen.png")));
    }
}

void TestVoicemailVideo::leavingReachesThePlayer_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("expectContinue");
    QTest::addColumn<bool>("expectAtEnd");

    // The slot is called with its two flags given outright, so this row expects to continue
    // although nothing was playing.
    QTest::newRow("window slot") << "slot" << false << true << false;
    QTest::newRow("Escape while playing") << "escape" << true << true << false;
    QTest::newRow("Escape while paused") << "escape" << false << false << false;
    QTest::newRow("double click") << "doubleclick" << true << true << false;
    QTest::newRow("end of the media") << "end" << true << false << true;
    QTest::newRow("close request") << "close" << true << true << false;
}

// Enters, lets playback get going if the row asks for it, leaves in the row's way and then runs
// checks shared by all the ways.
void TestVoicemailVideo::leavingReachesThePlayer()
{
    QFETCH(QString, way);
    QFETCH(bool, playing);
    QFETCH(bool, expectContinue);
    QFETCH(bool, expectAtEnd);

    m_item->setEntry(m_entry.get());
    VoicemailVideoWindow *window = m_item->videoWindow();
    QSignalSpy exited(m_item.get(), &FullScreenVideo::exitFullScreen);
    // Made before entering, so the delayed playMedia cannot slip past it.
    QSignalSpy play(window, &VoicemailVideoWindow::playMedia);
    emit m_item->enterFullScreen(playing);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem *video = QuickItems::findItem(window->rootObject(), QStringLiteral("video"));
    QVERIFY(video);
    if (playing) {
        QVERIFY(play.wait());
        // Waits for real progress, since the last check needs a position above zero to have been
        // written back.
        QTRY_VERIFY(video->property("position").toLongLong() > 0);
    }

    if (way == QLatin1String("slot")) {
        window->exitFullScreenAndHide(true, false);
    } else if (way == QLatin1String("escape")) {
        // A Qt Quick item has active focus only in an active window, so the key waits for that.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
    } else if (way == QLatin1String("doubleclick")) {
        const QPoint centre = video->mapToScene(QPointF(video->width() / 2, video->height() / 2)).toPoint();
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    } else if (way == QLatin1String("end")) {
        // No input here: the two seconds play out and the page leaves by itself.
        QTRY_COMPARE_WITH_TIMEOUT(exited.count(), 1, 5000);
    } else {
        // close() returns false because the window turns the request down and leaves full screen
        // instead, which keeps it alive for the next entry.
        QVERIFY(!window->close());
    }

    QTRY_COMPARE(exited.count(), 1);
    QCOMPARE(exited.at(0).at(0).toBool(), expectContinue);
    QCOMPARE(exited.at(0).at(1).toBool(), expectAtEnd);
    QVERIFY(!window->isVisible());
    QVERIFY(m_item->videoWindow());
    // Nothing shows it again behind the player's back.
    QTest::qWait(300);
    QVERIFY(!window->isVisible());
    // At the end the entry holds the full length, 2 s or 2000 ms. The other ways through the page
    // write back the page's own position. The slot row is left out, as it calls the window
    // directly.
    if (way == QLatin1String("end"))
        QCOMPARE(m_entry->mediaPosition(), 2000);
    else if (way != QLatin1String("slot"))
        QCOMPARE(m_entry->mediaPosition(), video->property("position").toLongLong());
    // The page stopped playing when it left.
    QVERIFY(!video->property("playing").toBool() || way == QLatin1String("slot"));
    // Catches a page that went back to 0 before writing, which the comparison above would let
    // through with 0 on both sides.
    if (playing && way != QLatin1String("slot"))
        QVERIFY(m_entry->mediaPosition() > 0);
}

// The test class is declared in this source file, so its moc output has to be included here for
// the program to link.
QTEST_MAIN(TestVoicemailVideo)
#include "tst_voicemailvideo.moc"
