// The communications window's media components over a signed-in account of
// the stand-in core: the video area hands its item's renderer to the
// session through the session helper (again after the item made a new
// renderer), keeps the video's proportions in the middle of the area and
// shows the session's frames; the share widget shows the session's share,
// follows a new share and says it waits until the first frame. Both load
// without a QML warning.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreMediaControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/media/CoreVideoRenderer.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/ShareBase.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/items/Video.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// One flat colour lets a test probe a single point without caring how the frame was scaled. The
// default 64 by 36 is 16:9 like the 480 by 270 window, so such a frame has the shape of the whole
// area.
QImage solidFrame(const QColor &color, const QSize &size = QSize(64, 36))
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(color);
    return frame;
}

// Renders the item and reads one pixel, taking the point as image coordinates rounded to whole
// pixels. A failed grab gives an invalid colour, which equals none of the valid colours the tests
// expect, so it fails the comparison instead of passing unseen.
QColor colourAt(QQuickItem *item, const QPointF &point)
{
    const QImage image = Screenshots::grabItem(item);
    if (image.isNull())
        return QColor();
    return image.pixelColor(point.toPoint());
}

} // namespace

// One signed-in account and one session helper serve the whole run, while init() gives each test a
// call, a QML context and a window of its own. The tests put QML items into that window through
// load(), push frames in through CoreMediaControl and read the result back as pixels or
// properties.
class TestMediaAreas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void videoAreaAttachesAndShowsFrames();
    void videoKeepsItsProportions_data();
    void videoKeepsItsProportions();
    void setVideoRendererRefusesWhatIsNotThere_data();
    void setVideoRendererRefusesWhatIsNotThere();
    void shareWidgetShowsTheSessionsShare();
    void screenshot();

private:
    QQuickItem *load(const QString &url, const QVariantMap &properties);

    SignedInCore m_core{QStringLiteral("media@lumeris.test"), QStringLiteral("Ines Varga")};
    CoreSession *m_coreSession = nullptr;
    // Handed to setUpPages() during the core's start. cleanup() reads it after each test, so it
    // has to be filled before the first one.
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<CommsSessionUiHelper> m_helper;
    std::unique_ptr<QQmlContext> m_context;
    std::unique_ptr<QQuickWindow> m_window;
    int m_sessionId = 0;
    // Looked up again by init() for each call and not owned here. It stands for the current test's
    // call only, which cleanup() ends.
    CommunicationSession *m_session = nullptr;
};

void TestMediaAreas::initTestCase()
{
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, registerQmlTypes); }));
    m_coreSession = m_core.session();
    // The helper is built on the signed-in account, so it can only be made once the core has
    // started.
    m_helper = std::make_unique<CommsSessionUiHelper>(m_coreSession->account(), nullptr, nullptr);
}

void TestMediaAreas::cleanupTestCase()
{
    // Released while m_core and its account still exist, since the helper was built on that
    // account.
    m_helper.reset();
    m_warnings.reset();
}

void TestMediaAreas::init()
{
    // An id of 0 counts as failure. Both the id and the session object are kept, because
    // CoreMediaControl is addressed by id while the QML components take the object.
    m_sessionId = CoreControl::startCall(QStringLiteral("+1 555 0100"), true);
    QVERIFY(m_sessionId);
    m_session = CoreSessionControl::signedIn()->session(m_sessionId);
    QVERIFY(m_session);
    // A child context per test keeps these properties off the shared engine's root context. They
    // have to be set before load(), which creates the components in this context.
    m_context = std::make_unique<QQmlContext>(sharedQmlEngine()->rootContext());
    m_context->setContextProperty(QStringLiteral("commsSessionUiHelper"), m_helper.get());
    m_context->setContextProperty(QStringLiteral("newLmrsStyle"), UiStyle::instance());
    m_window = std::make_unique<QQuickWindow>();
    // The tests calculate with this size: the middle is at 240,135 and the ratio is 480 / 270,
    // which is 16:9. Changing it means changing those numbers too.
    m_window->resize(480, 270);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The order matters. The window goes first and takes the loaded items with it, then the context
// they were created in, then the call they showed. The warnings are read last, so those raised
// while the items are torn down count as well.
void TestMediaAreas::cleanup()
{
    m_window.reset();
    m_context.reset();
    CoreControl::endCall(m_sessionId);
    const QString warnings = m_warnings->text();
    // Cleared before the check, because a failing QVERIFY2 returns at once and would leave the old
    // warnings to be reported against the next test.
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Creates the component in the test's context and returns it filling the window, or null when it
// can't be created or its root is no QQuickItem. The caller has to check for null but never
// deletes the item, as the window's content item owns it.
QQuickItem *TestMediaAreas::load(const QString &url, const QVariantMap &properties)
{
    QQmlComponent component(sharedQmlEngine(), QUrl(url));
    // Initial properties are in place before creation completes, so the component never finishes
    // loading without its session or share.
    QObject *object = component.createWithInitialProperties(properties, m_context.get());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // Also reached when an object was made that is no item. That object has no owner yet, so
        // it is deleted here; deleting null does nothing.
        qWarning() << component.errorString();
        delete object;
        return nullptr;
    }
    item->setParentItem(m_window->contentItem());
    // The parent item only makes it visible in the window. The QObject parent is what deletes it
    // when cleanup() drops the window.
    item->setParent(m_window->contentItem());
    item->setSize(m_window->size());
    return item;
}

void TestMediaAreas::videoAreaAttachesAndShowsFrames()
{
    QQuickItem *area = load(QStringLiteral("qrc:/windows/CommunicationsWindow/Video/VideoArea.qml"),
                            {{QStringLiteral("session"), QVariant::fromValue<QObject *>(m_session)}});
    QVERIFY(area);
    auto *video = qobject_cast<Video *>(area->property("videoItem").value<QObject *>());
    QVERIFY(video);
    // The flag picks the side, with true for the local one. Loading the area alone must attach the
    // renderer to the remote side and leave the local side empty.
    QCOMPARE(CoreMediaControl::videoRenderer(m_sessionId, false), video->renderer());
    QCOMPARE(CoreMediaControl::videoRenderer(m_sessionId, true), nullptr);
    QQuickItem *waiting = QuickItems::findItem(area, QStringLiteral("waitingText"));
    QVERIFY(waiting && waiting->isVisible());

    // The session's moving pattern arrives; then frames of the control side.
    QTRY_VERIFY(video->renderer()->isFirstFrameRendered());
    QVERIFY(!waiting->isVisible());
    QVERIFY(CoreMediaControl::setVideoTestPattern(m_sessionId, false));
    QVERIFY(CoreMediaControl::deliverVideoFrame(m_sessionId, false, solidFrame(Qt::red)));
    // The video is centred in its area, so the middle lies on the picture whatever bars surround
    // it.
    const QPointF centre(area->width() / 2, area->height() / 2);
    QCOMPARE(colourAt(area, centre), QColor(Qt::red));

    // A new renderer kind: the new renderer is attached, the old one gone.
    QSignalSpy rendererChanged(video, &Video::rendererChanged);
    video->setUseConferaRenderer(true);
    // The checks follow without waiting: the signal comes exactly once, and the session already
    // holds the new renderer. Blue then proves that a new frame was drawn, since the earlier red
    // one can't pass for it.
    QCOMPARE(rendererChanged.count(), 1);
    QCOMPARE(CoreMediaControl::videoRenderer(m_sessionId, false), video->renderer());
    QVERIFY(CoreMediaControl::deliverVideoFrame(m_sessionId, false, solidFrame(Qt::blue)));
    QCOMPARE(colourAt(area, centre), QColor(Qt::blue));

    // The own preview is the local side, and its renderer says it previews.
    area->setProperty("isLocal", true);
    QCOMPARE(CoreMediaControl::videoRenderer(m_sessionId, true), video->renderer());
    QVERIFY(video->renderer()->isPreviewing());
}

// Each expected rectangle is the largest one of the given ratio that fits the area, centred along
// the side with room to spare.
void TestMediaAreas::videoKeepsItsProportions_data()
{
    QTest::addColumn<QSizeF>("areaSize");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QRectF>("videoRect");

    // Height is the limit: 180 * 16 / 9 = 320 wide, leaving (480 - 320) / 2 = 80 on the left.
    QTest::newRow("wide area, 16:9") << QSizeF(480, 180) << 16.0f / 9.0f << QRectF(80, 0, 320, 180);
    // Width is the limit: 320 * 9 / 16 = 180 high, leaving (400 - 180) / 2 = 110 above.
    QTest::newRow("tall area, 16:9") << QSizeF(320, 400) << 16.0f / 9.0f << QRectF(0, 110, 320, 180);
    // 270 * 4 / 3 = 360 wide, leaving (480 - 360) / 2 = 60 on the left.
    QTest::newRow("wide area, 4:3") << QSizeF(480, 270) << 4.0f / 3.0f << QRectF(60, 0, 360, 270);
}

void TestMediaAreas::videoKeepsItsProportions()
{
    QFETCH(QSizeF, areaSize);
    QFETCH(float, ratio);
    QFETCH(QRectF, videoRect);

    QQuickItem *area = load(QStringLiteral("qrc:/windows/CommunicationsWindow/Video/VideoArea.qml"),
                            {{QStringLiteral("session"), QVariant::fromValue<QObject *>(m_session)}});
    QVERIFY(area);
    auto *video = qobject_cast<Video *>(area->property("videoItem").value<QObject *>());
    QVERIFY(video);
    // Replaces the window size load() gave the area. The ratio is set straight on the renderer, so
    // no frame of that shape is needed, and the geometry is read without a wait, so the layout has
    // to follow at once.
    area->setSize(areaSize);
    video->renderer()->setAspectRatio(ratio);
    // Centring may round to whole pixels.
    const QRectF placed(video->position(), video->size());
    // Positions may be off by one pixel from rounding. Sizes get only 0.01, enough for a float
    // ratio such as 16 / 9 that has no exact value.
    QVERIFY2(qAbs(placed.x() - videoRect.x()) <= 1 && qAbs(placed.y() - videoRect.y()) <= 1
                 && qAbs(placed.width() - videoRect.width()) < 0.01 && qAbs(placed.height() - videoRect.height()) < 0.01,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
}

// Each row breaks one condition and keeps the others, so a refusal can be traced to it. withVideo
// wins over plainItem, and with both false no item is passed.
void TestMediaAreas::setVideoRendererRefusesWhatIsNotThere_data()
{
    QTest::addColumn<bool>("withVideo");
    QTest::addColumn<bool>("plainItem");
    QTest::addColumn<bool>("withSession");

    QTest::newRow("no item") << false << false << true;
    QTest::newRow("an item that is no video") << false << true << true;
    QTest::newRow("no session") << true << false << false;
}

void TestMediaAreas::setVideoRendererRefusesWhatIsNotThere()
{
    QFETCH(bool, withVideo);
    QFETCH(bool, plainItem);
    QFETCH(bool, withSession);

    Video video;
    QQuickItem plain;
    QQuickItem *item = withVideo ? &video : plainItem ? &plain : nullptr;
    QVERIFY(!m_helper->setVideoRenderer(false, item, withSession ? m_session : nullptr));
    // A refusal must also leave no trace: the session still has no renderer on the remote side.
    QCOMPARE(CoreMediaControl::videoRenderer(m_sessionId, false), nullptr);
}

void TestMediaAreas::shareWidgetShowsTheSessionsShare()
{
    ShareBase *first = m_core.startShare(m_session);
    QVERIFY(first);
    QCOMPARE(m_session->share(), first);
    QQuickItem *widget = load(QStringLiteral("qrc:/windows/CommunicationsWindow/Share/ShareUssWidget.qml"),
                              {{QStringLiteral("shareObj"), QVariant::fromValue<QObject *>(first)}});
    QVERIFY(widget);
    QQuickItem *view = QuickItems::findItem(widget, QStringLiteral("viewShareUss"));
    QVERIFY(view);
    QCOMPARE(view->property("share").value<QObject *>(), first);
    QCOMPARE(widget->property("aspectRatio").toDouble(), 480.0 / 270.0);
    QQuickItem *waiting = QuickItems::findItem(widget, QStringLiteral("waitingText"));
    QVERIFY(waiting && waiting->isVisible());

    // The share learns the view's size and fits its frame into it.
    QTRY_COMPARE(first->startCount(), 1);
    // Read only after the share has started. The numbers are the window's size, which load() gave
    // the widget.
    QCOMPARE(first->viewWidth(), 480.0);
    QCOMPARE(first->viewHeight(), 270.0);
    // 160 by 90 has the view's ratio and fits it exactly at three times its size, so the probed
    // middle is well inside the frame.
    QVERIFY(CoreMediaControl::deliverShareFrame(m_sessionId, solidFrame(Qt::red, QSize(160, 90))));
    QVERIFY(!waiting->isVisible());
    QCOMPARE(colourAt(widget, QPointF(240, 135)), QColor(Qt::red));

    // A new share of the session replaces the old one in the view.
    ShareBase *second = m_core.startShare(m_session);
    // shareObj was given as a plain value, not a binding, so the test hands the new share over
    // itself.
    widget->setProperty("shareObj", QVariant::fromValue<QObject *>(second));
    QCOMPARE(view->property("share").value<QObject *>(), second);
    QTRY_COMPARE(second->startCount(), 1);
    // The frame is addressed to the session, not to a share. Green in the view shows it reached
    // the second share, as the first one's frame was red.
    QVERIFY(CoreMediaControl::deliverShareFrame(m_sessionId, solidFrame(Qt::green, QSize(160, 90))));
    QCOMPARE(colourAt(widget, QPointF(240, 135)), QColor(Qt::green));

    // The share ends: only the background is left.
    QVERIFY(CoreMediaControl::endShare(m_sessionId));
    QTRY_COMPARE(view->property("share").value<QObject *>(), nullptr);
    // Taken from the widget, so the test holds for any background colour the component has.
    const QColor background = widget->property("color").value<QColor>();
    QCOMPARE(colourAt(widget, QPointF(240, 135)), background);
}

void TestMediaAreas::screenshot()
{
    if (Screenshots::folder().isEmpty())
        QSKIP("No screenshot asked for (LUMERIS_SCREENSHOT_DIR)");
    // Two areas of 476 with a gap of 8 make 960, which is why the share widget starts at x = 476 +
    // 8 = 484.
    m_window->resize(960, 300);
    QQuickItem *area = load(QStringLiteral("qrc:/windows/CommunicationsWindow/Video/VideoArea.qml"),
                            {{QStringLiteral("session"), QVariant::fromValue<QObject *>(m_session)}});
    QVERIFY(area);
    area->setSize(QSizeF(476, 300));
    ShareBase *share = m_core.startShare(m_session);
    QQuickItem *widget = load(QStringLiteral("qrc:/windows/CommunicationsWindow/Share/ShareUssWidget.qml"),
                              {{QStringLiteral("shareObj"), QVariant::fromValue<QObject *>(share)}});
    QVERIFY(widget);
    widget->setX(484);
    widget->setSize(QSizeF(476, 300));
    // Keeps the event loop running so that the video gets frames and the share can start before
    // its picture is delivered.
    QTest::qWait(600);
    // A shared screen: a document window on a desktop.
    QImage screen(1280, 800, QImage::Format_RGB32);
    screen.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter painter(&screen);
    painter.fillRect(QRect(160, 80, 960, 640), Qt::white);
    painter.fillRect(QRect(160, 80, 960, 48), QColor(0xe6, 0xe8, 0xec));
    // Twelve text lines, each fourth one short like the end of a paragraph. The last starts at 170
    // + 11 * 42 = 632 and ends at 646, inside the white window that reaches down to 720.
    for (int line = 0; line < 12; ++line)
        painter.fillRect(QRect(220, 170 + line * 42, line % 4 == 3 ? 520 : 820, 14), QColor(0x9a, 0xa1, 0xab));
    // Painting has to be finished before the image is handed on as a frame.
    painter.end();
    QVERIFY(CoreMediaControl::deliverShareFrame(m_sessionId, screen));
    QVERIFY(Screenshots::save(Screenshots::grabItem(m_window->contentItem()), QStringLiteral("media-areas-1.png")));
    // The second picture is taken a little later, so the two can be compared for movement in the
    // video.
    QTest::qWait(400);
    QVERIFY(Screenshots::save(Screenshots::grabItem(m_window->contentItem()), QStringLiteral("media-areas-2.png")));
}

QTEST_MAIN(TestMediaAreas)
#include "tst_mediaareas.moc"
