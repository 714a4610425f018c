// The main window's own room over the stand-in core: the my-room tooltip,
// starting the room, its invitations on the clipboard and in a mail (the
// access code and the link never in the log), the reset notice that confirms only when accepted, the last
// dialled number, the links the window opens, the web-button bounds, the
// web cache path, the themed image widths and the presence dialogs.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreItem.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/UrlRecorder.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/mainwindow/selection/ClipboardHelper.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// The tooltip rows spell out the dial-in number and the access code as literals instead of using
// these constants, so a change to either value has to be made in tooltip_data() as well.
const QString roomName = QStringLiteral("Morgan's Room");
const QString roomAddress = QStringLiteral("https://meet.lumeris.test/morgan");
const QString roomDialIn = QStringLiteral("+1 555 0199");
const QString roomAccessCode = QStringLiteral("735194");

} // namespace

// One signed-in core serves the whole run, while each data row makes a controller of its own. Qt
// Test calls cleanup() after every row, and that is where rooms, settings and dialogs left by a
// row are put back. A test that changes core state must either have it undone there or undo it
// itself, as lastDialedNumber() does with its call log entry.
class TestMainWindowRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tooltip_data();
    void tooltip();
    void startMyRoom_data();
    void startMyRoom();
    void copies_data();
    void copies();
    void mails_data();
    void mails();
    void roomOperation();
    void resetNoticeConfirmsOnlyWhenAccepted_data();
    void resetNoticeConfirmsOnlyWhenAccepted();
    void lastDialedNumber_data();
    void lastDialedNumber();
    void outsideLinksOpenOnlyWebAddresses_data();
    void outsideLinksOpenOnlyWebAddresses();
    void webButtonBounds_data();
    void webButtonBounds();
    void webCachePath_data();
    void webCachePath();
    void imageWidth_data();
    void imageWidth();
    void advancedPresenceMakesOneModel();
    void presenceSettingsEntryOpensTheSettingsOnce();

private:
    std::unique_ptr<MainWindowController> makeController(UiController *uiController = nullptr);
    // Read through the session on each call, so it can be used only once initTestCase() has
    // started the core.
    CoreAccount *account() const { return m_core.session()->account(); }

    SignedInCore m_core;
    // Holds the picture that imageWidth_data() writes, and is removed together with the test
    // object.
    QTemporaryDir m_images;
};

void TestMainWindowRoom::initTestCase()
{
    // Qt Test runs none of the tests when a check in initTestCase() fails, so they can rely on a
    // started core and an own room without checking again.
    QVERIFY(m_core.start(setUpPageEngine));
    QCOMPARE(CoreControl::addRoom(roomName, roomAddress, roomDialIn, roomAccessCode), 1);
    QVERIFY(account()->myRoom());
    QVERIFY(m_images.isValid());
}

// Runs after a failed row too. A failing check returns from the test at once, so whatever the row
// left behind has to be undone here rather than at the end of the test.
void TestMainWindowRoom::cleanup()
{
    // An invalid QVariant takes back the value a row has set: 95 and 97 come from tooltip(), 12
    // from the presence settings test and the two button ids from webButtonBounds(). A test that
    // sets another id must add it to this list, or later rows run with its value.
    for (int id : {95, 97, 12, 384, CoreNavigation::webButtonEnabledId(0), CoreNavigation::webButtonEnabledId(1)})
        CoreControl::setConfigurationValue(id, QVariant());
    CoreControl::setServiceLastDialedNumber(QString());
    CoreControl::setRoomGuestLobbyEnabled(false);
    // The rows without a room clear this item. It gets the account's room back because later
    // tests, such as the invitations, need one.
    account()->coreService()->item(0).item()->setRoomObject(account()->myRoom());
    // Deleting the box is what moves the loop on: the next call finds another visible box or
    // returns null, which ends it.
    while (MessageBoxDialog *box = visibleMessageBox())
        delete box;
}

// The caller owns the controller, which goes away at the end of the test. Settings that a test
// wants in effect from the start are therefore written before this call.
std::unique_ptr<MainWindowController> TestMainWindowRoom::makeController(UiController *uiController)
{
    return std::make_unique<MainWindowController>(m_core.session(), uiController, nullptr, nullptr, nullptr,
                                                  false);
}

void TestMainWindowRoom::tooltip_data()
{
    QTest::addColumn<bool>("ownRoom");
    QTest::addColumn<bool>("noTitle");
    QTest::addColumn<bool>("noLink");
    QTest::addColumn<QString>("expected");
    // Title, number and access code appear in every row with a room. Only the link line can be
    // left out.
    const QString details = "My Room\nTitle: " + roomName + "\nNumber: +1 555 0199\nAccess code: 735194";
    QTest::newRow("all") << true << false << false << details + "\nLink: " + roomAddress;
    QTest::newRow("no link") << true << false << true << details;
    // The flag behind noTitle makes no difference while there is a room: the text is the same as
    // in the first row. It counts only without a room, where it takes away the heading too and
    // leaves an empty tooltip.
    QTest::newRow("no title flag with a room") << true << true << false << details + "\nLink: " + roomAddress;
    QTest::newRow("no room: the heading") << false << false << false << "My Room";
    QTest::newRow("no room, no title") << false << true << false << "";
}

void TestMainWindowRoom::tooltip()
{
    QFETCH(bool, ownRoom);
    QFETCH(bool, noTitle);
    QFETCH(bool, noLink);
    QFETCH(QString, expected);
    // Both settings are written on each row, false included, so that a row doesn't depend on their
    // defaults.
    CoreControl::setConfigurationValue(97, noTitle);
    CoreControl::setConfigurationValue(95, noLink);
    if (!ownRoom)
        account()->coreService()->item(0).item()->setRoomObject(nullptr);
    std::unique_ptr<MainWindowController> controller = makeController();
    QCOMPARE(controller->getMyRoomToolTip(), expected);
}

void TestMainWindowRoom::startMyRoom_data()
{
    QTest::addColumn<bool>("ownRoom");
    QTest::newRow("with the own room") << true;
    QTest::newRow("without a room") << false;
}

void TestMainWindowRoom::startMyRoom()
{
    QFETCH(bool, ownRoom);
    // Fetched before the item is cleared, so that the spy has a room to watch in the row without
    // one and can show that it was not started.
    CoreRoom *room = account()->myRoom();
    if (!ownRoom)
        account()->coreService()->item(0).item()->setRoomObject(nullptr);
    std::unique_ptr<MainWindowController> controller = makeController();
    QSignalSpy started(room, &CoreRoom::started);
    controller->startMyRoom();
    // Read without waiting, so the room has to signal its start before startMyRoom() returns.
    QCOMPARE(started.count(), ownRoom ? 1 : 0);
}

// Each row names the controller method to invoke. The plain text and the HTML are two forms of the
// same invitation and have to be changed together; reports is how much one call adds to the
// account's count of copied room details.
void TestMainWindowRoom::copies_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("reports");
    const QString anchor = "<a href=\"" + roomAddress + "\">" + roomAddress + "</a>";
    QTest::newRow("room link")
        << "copyMyRoomInfoB"
        << "\n\nYou are invited to my meeting room.\n\nJoin my meeting room:\n" + roomAddress
               + "\n\nNew to meetings? Get ready at https://meetings.lumeris.test/ready/\n\nSee you there."
        << "<br><br>You are invited to my meeting room.<br><br><b>Join my meeting room:</b><br>" + anchor
               + "<br><br>New to meetings? Get ready at <a href=\"https://meetings.lumeris.test/ready/\">"
                 "https://meetings.lumeris.test/ready/</a><br><br>See you there."
        << 0;
    // Only this invitation is reported to the account; the room link above leaves the count alone.
    QTest::newRow("guest invitation") << "copyMyRoomInfoD" << "Join the meeting online:\n" + roomAddress
                                      << "<b>Join the meeting online:</b><br>" + anchor << 1;
}

void TestMainWindowRoom::copies()
{
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    QFETCH(QString, html);
    QFETCH(int, reports);
    std::unique_ptr<MainWindowController> controller = makeController();
    // The count belongs to the shared account and grows from row to row, so the checks compare
    // with its value at the start.
    const int reported = account()->roomDetailsCopyCount();
    // Emptied first, so that text from an earlier row can't pass for this one's.
    QGuiApplication::clipboard()->clear();
    MemoryLogAppender log;

    // invokeMethod() returns false for a name it can't find, so a renamed method shows up here
    // when the test runs and not when it is built. The call is direct within the same thread, and
    // the clipboard can be read straight afterwards.
    QVERIFY(QMetaObject::invokeMethod(controller.get(), operation.toLatin1().constData()));
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->html(), html);
    QCOMPARE(account()->roomDetailsCopyCount(), reported + reports);
    QVERIFY(!log.contains(roomAddress));

    // The helper is made once and keeps reporting to the account.
    QVERIFY(QMetaObject::invokeMethod(controller.get(), operation.toLatin1().constData()));
    QCOMPARE(controller->findChildren<ClipboardHelper *>().size(), 1);
    // From a count of 5, the guest invitation gives 6 after the first call and 7 after the second,
    // while the room link stays at 5. A second helper would also show up as another child of the
    // controller.
    QCOMPARE(account()->roomDetailsCopyCount(), reported + 2 * reports);
}

// The bodies are the plain texts that copies_data() expects from copyMyRoomInfoB and
// copyMyRoomInfoD, so new wording has to go into both tables.
void TestMainWindowRoom::mails_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("body");
    QTest::newRow("room link") << "copyMyRoomInfoC"
                               << "\n\nYou are invited to my meeting room.\n\nJoin my meeting room:\n" + roomAddress
                                      + "\n\nNew to meetings? Get ready at https://meetings.lumeris.test/ready/"
                                        "\n\nSee you there.";
    QTest::newRow("guest invitation") << "copyMyRoomInfoE" << "Join the meeting online:\n" + roomAddress;
}

void TestMainWindowRoom::mails()
{
    QFETCH(QString, operation);
    QFETCH(QString, body);
    UrlRecorder mailer;
    // Sends mailto addresses to the recorder, so no mail program starts on the machine running the
    // test.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mailer, "open");
    std::unique_ptr<MainWindowController> controller = makeController();
    MemoryLogAppender log;
    QVERIFY(QMetaObject::invokeMethod(controller.get(), operation.toLatin1().constData()));
    // The mail program is asked after the command returned.
    QCOMPARE(mailer.urls.size(), 0);
    QTRY_COMPARE(mailer.urls.size(), 1);
    // The handler is set for the whole process, so it is taken away as soon as the one address has
    // been recorded.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    const QUrl mail = mailer.urls.first();
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(mail);
    // Full decoding turns escapes such as %0A back into line breaks, which the expected body
    // contains as real characters.
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), "Join me in " + roomName);
    QVERIFY(!log.contains(roomAddress));
    // The host is looked for on its own because a logged mailto address would carry the link
    // escaped, as in https%3A%2F%2Fmeet.lumeris.test%2Fmorgan, and the check for the plain link
    // would miss that.
    QVERIFY(!log.contains(QStringLiteral("meet.lumeris.test")));
}

void TestMainWindowRoom::roomOperation()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    const int before = account()->personalLinkOperationCount();
    controller->copyMyRoomInfoA();
    QCOMPARE(account()->personalLinkOperationCount(), before + 1);
}

void TestMainWindowRoom::resetNoticeConfirmsOnlyWhenAccepted_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("lobby");
    QTest::addColumn<int>("confirmations");
    QTest::newRow("accepted") << "accept" << false << 1;
    // The lobby changes the text of the notice but not what accepting it does.
    QTest::newRow("accepted, with a lobby") << "accept" << true << 1;
    QTest::newRow("cancelled") << "cancel" << false << 0;
    QTest::newRow("closed unanswered") << "close" << false << 0;
}

void TestMainWindowRoom::resetNoticeConfirmsOnlyWhenAccepted()
{
    QFETCH(QString, answer);
    QFETCH(bool, lobby);
    QFETCH(int, confirmations);
    // Set before the notice is shown, because its text has to mention the lobby exactly when the
    // lobby is on.
    CoreControl::setRoomGuestLobbyEnabled(lobby);
    std::unique_ptr<MainWindowController> controller = makeController();
    QSignalSpy confirmed(account()->myRoom(), &CoreRoom::confirmed);
    controller->showMyRoomNotice();
    QTRY_VERIFY(visibleMessageBox());
    MessageBoxDialog *box = visibleMessageBox();
    QCOMPARE(box->textLabel()->text().contains(QStringLiteral("lobby")), lobby);
    // Watching starts before the box is answered, so a close signalled during the click is counted
    // too.
    QSignalSpy closed(box, &MessageBoxDialog::closed);
    if (answer == QLatin1String("accept")) {
        QPushButton *accept = nullptr;
        // The accepting button is found by its role, which keeps the test independent of its
        // label.
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (box->buttonBox()->buttonRole(button) == QDialogButtonBox::AcceptRole)
                accept = button;
        }
        QVERIFY(accept);
        accept->click();
    } else if (answer == QLatin1String("cancel")) {
        box->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    } else {
        box->closeBox();
    }
    // The close is awaited before confirmations are counted. For the cancelled and unanswered
    // rows, a zero read any earlier would prove nothing.
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(confirmed.count(), confirmations);
}

void TestMainWindowRoom::lastDialedNumber_data()
{
    QTest::addColumn<QString>("serviceNumber");
    QTest::addColumn<bool>("callLogged");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("expected");
    // The rows go down the order of preference: each one drops the source that won before it,
    // until nothing is left and the result is empty.
    QTest::newRow("the service's first") << "201" << true << "301" << "201";
    QTest::newRow("then the call log") << "" << true << "301" << "+1 555 0142";
    QTest::newRow("then the remembered number") << "" << false << "301" << "301";
    QTest::newRow("none") << "" << false << "" << "";
}

void TestMainWindowRoom::lastDialedNumber()
{
    QFETCH(QString, serviceNumber);
    QFETCH(bool, callLogged);
    QFETCH(QString, remembered);
    QFETCH(QString, expected);
    CoreControl::setServiceLastDialedNumber(serviceNumber);
    // The row's name makes the id its own, so the removal at the end takes out exactly the entry
    // added here.
    const QString id = QStringLiteral("dialled-%1").arg(QTest::currentDataTag());
    if (callLogged) {
        CoreTimelineRecord record;
        record.id = id;
        record.kind = 0;
        record.direction = 0;
        record.address = QStringLiteral("+1 555 0142");
        record.time = QDateTime::currentDateTimeUtc();
        QCOMPARE(CoreControl::addCallHistoryEntry(record), 1);
    }
    std::unique_ptr<MainWindowController> controller = makeController();
    controller->setProperty("lumerisLastDialedNumber", remembered);
    QCOMPARE(controller->lastDialedNumber(), expected);
    // cleanup() doesn't touch the call log. An entry left behind would give +1 555 0142 in the
    // next row, which expects the remembered 301.
    if (callLogged)
        QVERIFY(account()->timelineData()->removeEntry(id));
}

void TestMainWindowRoom::outsideLinksOpenOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    // The target is the decoded url item of the link. With ? and = escaped as %3F and %3D, b=1
    // stays part of the target and doesn't become an item of the outer link.
    QTest::newRow("https") << "lumeris://external?url=https%3A%2F%2Fexample.test%2Fa%3Fb%3D1"
                           << "https://example.test/a?b=1";
    QTest::newRow("http") << "lumeris://external?url=http://example.test/" << "http://example.test/";
    QTest::newRow("local file") << "lumeris://external?url=file%3A%2F%2F%2Fetc%2Fpasswd" << "";
    QTest::newRow("script") << "lumeris://external?url=javascript%3Aalert(1)" << "";
    QTest::newRow("program scheme") << "lumeris://external?url=ftp%3A%2F%2Fexample.test%2F" << "";
    QTest::newRow("no target") << "lumeris://external" << "";
    QTest::newRow("an address itself") << "https://example.test/" << "";
}

void TestMainWindowRoom::outsideLinksOpenOnlyWebAddresses()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    UrlRecorder recorder;
    // The refused schemes are recorded as well. Without a handler, a wrongly opened file or ftp
    // address would go to the desktop and the test would not notice.
    const QStringList schemes{"http", "https", "file", "javascript", "ftp"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    std::unique_ptr<MainWindowController> controller = makeController();
    controller->loadUrlInRootView(link);
    // Removed before the comparison, which returns from the test when it fails and would skip this
    // loop.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(recorder.urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
}

void TestMainWindowRoom::webButtonBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("exists");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("second") << 1 << true;
    // Index 3 lies within the range but has no button, so the result is null just as for -1 and 4,
    // which lie outside it.
    QTest::newRow("an empty entry") << 3 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("past the end") << 4 << false;
}

void TestMainWindowRoom::webButtonBounds()
{
    QFETCH(int, index);
    QFETCH(bool, exists);
    // Two web buttons configured.
    CoreControl::setConfigurationValue(CoreNavigation::webButtonEnabledId(0), true);
    CoreControl::setConfigurationValue(CoreNavigation::webButtonEnabledId(1), true);
    std::unique_ptr<MainWindowController> controller = makeController();
    // The handler and the UI helper must agree for each index: both present or both null.
    QCOMPARE(controller->getWebButtonHandler(index) != nullptr, exists);
    QCOMPARE(controller->getWebButtonUiHelper(index) != nullptr, exists);
}

void TestMainWindowRoom::webCachePath_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed in") << true;
    QTest::newRow("without an account") << false;
}

void TestMainWindowRoom::webCachePath()
{
    QFETCH(bool, signedIn);
    // Built directly because makeController() always passes the session, and one row needs it to
    // be null.
    MainWindowController controller(signedIn ? m_core.session() : nullptr, nullptr, nullptr, nullptr, nullptr,
                                    false);
    const QString path = controller.webCachePath();
    if (signedIn) {
        // The slash belongs to the prefix: without it, a sibling folder whose name merely starts
        // with the data folder's name would pass.
        QVERIFY(path.startsWith(account()->dataFolderPath() + '/'));
        // Something must follow the slash, so the cache is never the data folder itself. With a
        // folder path of 10 characters, the result needs at least 12.
        QVERIFY(path.size() > account()->dataFolderPath().size() + 1);
    } else {
        QCOMPARE(path, QString());
    }
}

void TestMainWindowRoom::imageWidth_data()
{
    // A picture of the test's own, seven pixels wide.
    const QString picture = m_images.filePath(QStringLiteral("seven.png"));
    // Width and height differ, so returning the height by mistake would give 3 and fail.
    QImage image(7, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    const QString themed = QStringLiteral("components/arrows/arrow_left_normal.png");
    // Measured from the resource instead of written down, so the row still holds when the icon is
    // redrawn at another size.
    const int themedWidth = QImage(QStringLiteral(":/png_input_images/") + themed).width();
    // A resource that doesn't load has width 0, the same as the rows for missing images, and the
    // themed row would then prove nothing.
    QVERIFY(themedWidth > 0);

    // Rows carry a flag and not a finished path, since they are all built before the first one
    // runs. imageWidth() adds the prefix in force at that moment.
    QTest::addColumn<bool>("themedPrefix");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("width");
    QTest::newRow("themed icon") << true << themed << themedWidth;
    QTest::newRow("themed prefix, unknown icon") << true << "components/none/missing_normal.png" << 0;
    QTest::newRow("a file as given") << false << picture << 7;
    QTest::newRow("a missing file") << false << m_images.filePath(QStringLiteral("missing.png")) << 0;
    QTest::newRow("empty") << false << QString() << 0;
}

void TestMainWindowRoom::imageWidth()
{
    QFETCH(bool, themedPrefix);
    QFETCH(QString, source);
    QFETCH(int, width);
    std::unique_ptr<MainWindowController> controller = makeController();
    // The prefix changes with every change of the style's colours.
    if (themedPrefix)
        source.prepend(ThemedIconLoader::instance()->pathPrefix());
    QCOMPARE(controller->imageWidth(source), width);
}

void TestMainWindowRoom::advancedPresenceMakesOneModel()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    // The model doesn't exist until the dialog is first opened. Later openings must hand out the
    // same object, which the pointer comparison below checks.
    QCOMPARE(controller->recentNumbersModel(), nullptr);
    QSignalSpy dialog(controller.get(), &MainWindowController::showNordicPresenceDialogChanged);
    controller->openAdvancedPresence();
    QAbstractItemModel *model = controller->recentNumbersModel();
    QVERIFY(model);
    QVERIFY(controller->showNordicPresenceDialog());
    controller->setShowNordicPresenceDialog(false);
    controller->openAdvancedPresence();
    QCOMPARE(controller->recentNumbersModel(), model);
    QVERIFY(controller->showNordicPresenceDialog());
    // One signal for each change of the flag: opened, closed by the setter, opened again.
    QCOMPARE(dialog.count(), 3);
}

void TestMainWindowRoom::presenceSettingsEntryOpensTheSettingsOnce()
{
    CoreControl::setConfigurationValue(12, true);
    // Declared before the controller that is given its address, so it is destroyed after it.
    UiController uiController(account(), account()->coreServiceRef(), nullptr, nullptr);
    PresenceHelper *helper = uiController.presenceHelper();
    QVERIFY(helper);
    std::unique_ptr<MainWindowController> controller = makeController(&uiController);
    QSignalSpy settings(controller.get(), &MainWindowController::openSettingsRequested);
    // The service offers the entry again after each reconnection.
    controller->attachPresenceSettingsEntry();
    controller->attachPresenceSettingsEntry();
    emit helper->presenceSettingsRequested();
    // Attaching twice must still leave one connection; a second one would make this count 2 for a
    // single request.
    QCOMPARE(settings.count(), 1);
    QCOMPARE(settings.first(), (QVariantList{5, 17, -1}));
}

// The class with Q_OBJECT is declared in this source file, so its moc code has to be included
// after it.
QTEST_MAIN(TestMainWindowRoom)
#include "tst_mainwindowroom.moc"
