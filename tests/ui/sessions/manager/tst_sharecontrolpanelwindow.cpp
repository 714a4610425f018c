// The share control panel with its real page over a signed-in account: the
// stored panel size and what a bad one gives, the size limits with and
// without the preview, the place beside a screen's corner, the size kept
// for the next share, and the page's controls. Any QML warning fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/TestShare.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/sessions/manager/ShareControlPanelWindow.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

// Runs the share control panel with its QML page over one account that stays signed in for all
// tests. makePanel gives a test a new connected session, with or without a share, and a panel on
// it; storeSize writes the account setting from which the panel takes its previous size. The tests
// then change the share, the panel or the page and compare the window's size, limits and position.
// After each test and data row, cleanup drops the session, clears the stored size and fails if the
// page raised a QML warning.
class TestShareControlPanelWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void previousSize_data();
    void previousSize();
    void sizeLimitsFollowThePreview();
    void moveNextTo_data();
    void moveNextTo();
    void keepsItsSizeForTheNextShare();
    void pageControls();

private:
    CoreAccount *account() const { return m_session->account(); }
    void storeSize(const QVariant &text);
    std::unique_ptr<ShareControlPanelWindow> makePanel(TestShare *share);

    SignedInCore m_core{QStringLiteral("panel@lumeris.test"), QStringLiteral("Ola Wik")};
    // Borrowed from m_core and null until initTestCase has run, so account() must not be called
    // before that.
    CoreSession *m_session = nullptr;
    std::unique_ptr<CommsSessionUiHelper> m_helper;
    std::unique_ptr<CommunicationSession> m_commsSession;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void TestShareControlPanelWindow::initTestCase()
{
    // m_warnings is handed to the page setup to be filled; nothing else in this class assigns it,
    // and cleanup uses it without a check.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, registerQmlTypes); }));
    m_session = m_core.session();
    m_helper = std::make_unique<CommsSessionUiHelper>(account(), nullptr, nullptr);
}

void TestShareControlPanelWindow::cleanup()
{
    // The session goes before the warnings are read, so a warning raised while it is torn down
    // still counts against the test that just ran.
    m_commsSession.reset();
    storeSize(QVariant());
    // The text is copied before the collector is cleared: a failure is then reported once and does
    // not spill over into the next test.
    const QString warnings = m_warnings->text();
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// An invalid QVariant stands for "no size kept". A failed check in here marks the test as failed
// but returns only from this helper, so the caller runs on.
void TestShareControlPanelWindow::storeSize(const QVariant &text)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    QVERIFY(scope.write(scope.makeKey(ShareControlPanelWindow::panelSizeSetting), text));
}

// Each call replaces the session in m_commsSession. A null share leaves the new session without
// one, which gives the panel the limits of the preview.
std::unique_ptr<ShareControlPanelWindow> TestShareControlPanelWindow::makePanel(TestShare *share)
{
    m_commsSession = std::make_unique<CommunicationSession>(7, CommunicationSession::Connected);
    m_commsSession->setRemoteParty(QStringLiteral("Mira Sol"));
    // The share is attached before the panel is built, so the limits are already right when the
    // constructor returns.
    if (share)
        TestShare::attach(m_commsSession.get(), share);
    return std::make_unique<ShareControlPanelWindow>(m_commsSession.get(), m_helper.get(), account());
}

void TestShareControlPanelWindow::previousSize_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("reported"); // as an error

    // The fallback equals the largest size with a preview, the same 608 by 438 that
    // sizeLimitsFollowThePreview expects as the maximum.
    const QSize largest(608, 438);
    QTest::newRow("width and height") << QVariant(QStringLiteral("400,300")) << QSize(400, 300) << false;
    // The first share of an installation has no size kept yet: no error.
    QTest::newRow("nothing stored") << QVariant() << largest << false;
    QTest::newRow("empty") << QVariant(QString()) << largest << false;
    // An error is expected where a non-empty text does not split at commas into exactly two parts:
    // "400,300,200" gives three and "400x300" gives one. Two parts with unusable values, such as
    // "wide,tall" or "-400,300", fall back without an error.
    QTest::newRow("three parts") << QVariant(QStringLiteral("400,300,200")) << largest << true;
    QTest::newRow("not numbers") << QVariant(QStringLiteral("wide,tall")) << largest << false;
    QTest::newRow("one part a number") << QVariant(QStringLiteral("400,tall")) << largest << false;
    QTest::newRow("negative") << QVariant(QStringLiteral("-400,300")) << largest << false;
    QTest::newRow("another separator") << QVariant(QStringLiteral("400x300")) << largest << true;
}

void TestShareControlPanelWindow::previousSize()
{
    QFETCH(QVariant, stored);
    QFETCH(QSize, size);
    QFETCH(bool, reported);
    storeSize(stored);
    auto panel = makePanel(nullptr);
    // Made after the panel, so that only what getPreviousSize logs is looked at and not what
    // building the panel logs.
    MemoryLogAppender log;
    QCOMPARE(panel->getPreviousSize(), size);
    const QList<LogEntry> entries = log.entries();
    const bool error = std::any_of(entries.cbegin(), entries.cend(), [](const LogEntry &entry) {
        return entry.level >= 4;
    });
    QCOMPARE(error, reported);
}

void TestShareControlPanelWindow::sizeLimitsFollowThePreview()
{
    TestShare share(5);
    share.setPreviewEnabled(false);
    auto panel = makePanel(&share);
    // Without the preview the minimum equals the maximum, which fixes the panel at 232 by 95. The
    // calls qualified with QWindow read the limits that the window itself holds.
    QCOMPARE(panel->minimumSize(), QSize(232, 95));
    QCOMPARE(panel->maximumSize(), QSize(232, 95));
    QCOMPARE(panel->QWindow::minimumSize(), QSize(232, 95));
    QCOMPARE(panel->size(), QSize(232, 95));

    // Only the share is touched here. The panel has to follow its change at once, since the new
    // limits are compared without waiting.
    share.setPreviewEnabled(true);
    QCOMPARE(panel->QWindow::minimumSize(), QSize(232, 225));
    QCOMPARE(panel->QWindow::maximumSize(), QSize(608, 438));
    panel->resizeTo(QSize(1000, 1000));
    QTRY_COMPARE(panel->size(), QSize(608, 438));

    // Without a share the panel has the preview's limits.
    auto bare = makePanel(nullptr);
    QCOMPARE(bare->QWindow::minimumSize(), QSize(232, 225));
    QCOMPARE(bare->QWindow::maximumSize(), QSize(608, 438));
}

void TestShareControlPanelWindow::moveNextTo_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("position");

    // The corner is 20 pixels in from the top right, counted from QRect::right(), which is x +
    // width - 1. Here 1919 - 20 - 232 = 1667 and 0 + 20 = 20; on the second screen 3199 - 20 - 232
    // = 2947 and 40 + 20 = 60.
    QTest::newRow("full-HD work area") << QRect(0, 0, 1920, 1040) << QPoint(1667, 20);
    QTest::newRow("second screen") << QRect(1920, 40, 1280, 760) << QPoint(2947, 60);
}

void TestShareControlPanelWindow::moveNextTo()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, position);
    TestShare share(5);
    share.setPreviewEnabled(false);
    auto panel = makePanel(&share);
    // The expected x positions hold for this width only, so it is checked before the move.
    QCOMPARE(panel->width(), 232);
    panel->moveNextTo(area);
    QCOMPARE(panel->position(), position);
    panel->moveBy(-7, 5);
    QCOMPARE(panel->position(), position + QPoint(-7, 5));
}

void TestShareControlPanelWindow::keepsItsSizeForTheNextShare()
{
    TestShare share(5);
    {
        // The panel is destroyed at the end of this block, before the setting is read. The test
        // therefore passes whether the size is written on each resize or on destruction.
        auto panel = makePanel(&share);
        panel->resizeTo(QSize(400, 300));
        panel->resizeBy(20, -10);
        QCOMPARE(panel->size(), QSize(420, 290));
    }
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    // The kept text has the "width,height" form that previousSize reads back: 400 + 20 and 300 -
    // 10 give "420,290".
    QCOMPARE(scope.read(scope.makeKey(ShareControlPanelWindow::panelSizeSetting), QVariant()).toString(),
             QStringLiteral("420,290"));
    // This panel sits on a new session, and the first panel is gone, so the size can reach it only
    // through the account's setting.
    auto next = makePanel(&share);
    QCOMPARE(next->getPreviousSize(), QSize(420, 290));
}

void TestShareControlPanelWindow::pageControls()
{
    TestShare share(5);
    auto panel = makePanel(&share);
    QCOMPARE(panel->sessionTitle(), m_helper->sessionTitle(m_commsSession.get()));
    QVERIFY(!panel->sessionTitle().isEmpty());
    QVERIFY(panel->rootObject());
    panel->show();
    // The clicks further down go to positions in the window, so it must be on screen and laid out
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // The page takes the stored size (none: the preview's largest).
    QTRY_COMPARE(panel->size(), QSize(608, 438));
    QCOMPARE(panel->rootObject()->size().toSize(), panel->size());
    QQuickItem *title = QuickItems::findItem(panel->contentItem(), QStringLiteral("sessionTitle"));
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), panel->sessionTitle());
    if (!Screenshots::folder().isEmpty())
        QVERIFY(Screenshots::save(Screenshots::grabItem(panel->rootObject()), QStringLiteral("sharepanel.png")));

    // Switching the preview off shrinks the panel to its bar.
    QQuickItem *previewSwitch = QuickItems::findItem(panel->contentItem(), QStringLiteral("previewSwitch"));
    QVERIFY(previewSwitch && previewSwitch->isVisible());
    // mouseClick takes window coordinates, and the scene of a Quick window has the same origin, so
    // the item's centre is mapped to the scene.
    QPoint centre = previewSwitch->mapToScene(QPointF(previewSwitch->width() / 2, previewSwitch->height() / 2)).toPoint();
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(!share.isPreviewEnabled());
    QTRY_COMPARE(panel->size(), QSize(232, 95));

    QSignalSpy selector(panel.get(), &ShareControlPanelWindow::showShareSelector);
    QQuickItem *other = QuickItems::findItem(panel->contentItem(), QStringLiteral("shareOtherButton"));
    QVERIFY(other);
    // Worked out after the panel has shrunk, because a position taken from the large layout could
    // miss the button.
    centre = other->mapToScene(QPointF(other->width() / 2, other->height() / 2)).toPoint();
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(selector.count(), 1);

    // "Stop sharing" closes the panel, which deletes itself.
    QPointer<ShareControlPanelWindow> guard(panel.get());
    QQuickItem *stop = QuickItems::findItem(panel->contentItem(), QStringLiteral("stopSharingButton"));
    QVERIFY(stop);
    centre = stop->mapToScene(QPointF(stop->width() / 2, stop->height() / 2)).toPoint();
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::NoModifier, centre);
    // After this wait the unique_ptr holds a pointer to a deleted panel and must give it up
    // without deleting it again. If the wait fails, the test returns early and the unique_ptr
    // still frees the living panel.
    QTRY_VERIFY(!guard);
    (void)panel.release();
}

QTEST_MAIN(TestShareControlPanelWindow)
#include "tst_sharecontrolpanelwindow.moc"
