// The signed-in standard client shows the account's requests to the user in
// their dialogs, in the light and the dark style: the contact pick form, the
// step confirmation and the password prompt raised through the control API,
// and the location note that the user opens from the main window's presence
// menu. Each is answered as a user answers it, and the answer reaches the
// account. Pictures are saved when LUMERIS_SCREENSHOT_DIR names a folder
// (run under xvfb-run for pictures of the whole screen).

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/control/CoreControl.h"
#include "commscore/presence/AdvancedPresenceRecord.h"
#include "commscore/session/CoreFormRecord.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedOutClient.h"
#include "ui/framework/dialogs/ContactPickDialog.h"
#include "ui/framework/dialogs/PresenceNoteDialog.h"
#include "ui/framework/dialogs/SmallListDialog.h"
#include "ui/framework/dialogs/ResultDialog.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/CommsNotificationController.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

namespace {

template<class T>
T *shownWindowOf()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *window = qobject_cast<T *>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The dialog as drawn and, on a real screen, the whole screen with it.
bool savePictures(QWidget *dialog, const QString &name)
{
    if (!Screenshots::save(dialog->grab().toImage(), name + QStringLiteral(".png")))
        return false;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    QScreen *screen = QGuiApplication::primaryScreen();
    return !screen || Screenshots::save(screen->grabWindow(0).toImage(), name + QStringLiteral("-screen.png"));
}

QString styleName(bool dark)
{
    return dark ? QStringLiteral("dark") : QStringLiteral("light");
}

} // namespace

class tst_RequestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void styles_data();
    void requestsOpenTheirDialogs_data() { styles_data(); }
    void requestsOpenTheirDialogs();
    void presenceMenuOpensTheLocationNote_data() { styles_data(); }
    void presenceMenuOpensTheLocationNote();

private:
    CoreAccount *account() const { return m_client.application()->primaryCoreObject(); }
    MainWindowController *mainWindow() const { return m_client.application()->mainWindowController(); }
    // Switches the account's dark mode (account setting 43), which the main
    // window follows, and waits until the style has followed.
    bool useStyle(bool dark);
    bool clickItem(const QString &name);
    // Gives the test account presence and the location (client
    // configurations 12 and 125), as the demo account has them, and two
    // contacts for the pick form.
    bool prepareTheAccount();

    SignedOutClient<> m_client{QStringLiteral("requests@lumeris.test"), QStringLiteral("Request Test")};
};

void tst_RequestDialogs::initTestCase()
{
    QVERIFY(m_client.start());
    QVERIFY(prepareTheAccount());
    QVERIFY(m_client.signIn());
    QTRY_VERIFY(mainWindow()->isExposed());
}

void tst_RequestDialogs::cleanupTestCase()
{
    if (m_client.application() && account())
        QVERIFY(useStyle(false));
    if (m_client.application())
        QVERIFY(m_client.signOut());
    const QString warnings = m_client.warnings() ? m_client.warnings()->text() : QString();
    m_client.stop();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void tst_RequestDialogs::styles_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

bool tst_RequestDialogs::prepareTheAccount()
{
    return m_client.provider()->changeAccount(
        {{"configuration", QJsonObject{{"12", true}, {"125", true}}},
         {"contacts",
          QJsonArray{QJsonObject{{"id", "c-1"}, {"address", "anna.berg@lumeris.test"}, {"displayName", "Anna Berg"}},
                     QJsonObject{{"id", "c-2"}, {"address", "bo.chen@lumeris.test"}, {"displayName", "Bo Chen"}}}}});
}

bool tst_RequestDialogs::useStyle(bool dark)
{
    // The style's own colours, so that the dark mode's rules apply to all
    // of them (the loaded colours keep their values otherwise).
    UiStyle::instance()->setDefaults(2, false);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    if (!scope.write(scope.makeKey(43), dark))
        return false;
    return QTest::qWaitFor([dark] { return UiStyle::instance()->darkMode() == dark; }, 5000);
}

bool tst_RequestDialogs::clickItem(const QString &name)
{
    QQuickItem *item = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            item = QuickItems::findItem(mainWindow()->contentItem(), name);
            // Popups move into place while they open.
            return item && item->isVisible() && item->width() > 0 && QuickItems::isPopupOpened(item)
                && QuickItems::isAtRest(mainWindow());
        },
        5000);
    if (!shown)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

void tst_RequestDialogs::requestsOpenTheirDialogs()
{
    QFETCH(bool, dark);
    QVERIFY(useStyle(dark));
    CoreUserRequests *requests = account()->userRequests();
    requests->clearAnswers();
    CommsNotificationController *controller =
        m_client.application()->communicationsWindowManager()->notificationController();
    QVERIFY(controller);

    // The contact pick form.
    CoreFormRecord form;
    form.entries = {{QLatin1String(CoreFormRecord::OptionEntry), true},
                    {QLatin1String(CoreFormRecord::LimitEntry), 8},
                    {QLatin1String(CoreFormRecord::NameEntry), QStringLiteral("Weekly planning")}};
    QCOMPARE(CoreControl::requestContactPick(QStringLiteral("planning"), form), 1);
    QCOMPARE(CoreControl::sendContactPickData(QStringLiteral("planning"),
                                              {QStringLiteral("anna.berg@lumeris.test"), QStringLiteral("bo.chen@lumeris.test"),
                                               QStringLiteral("guest@example.test")}),
             1);
    QPointer<ContactPickDialog> pick = controller->contactPickDialog(QStringLiteral("planning"));
    QVERIFY(pick);
    QVERIFY(QTest::qWaitForWindowExposed(pick.data()));
    QVERIFY(savePictures(pick, QStringLiteral("running-contact-pick-%1").arg(styleName(dark))));
    pick->acceptAllButton()->click();
    QTRY_VERIFY(!pick);
    QCOMPARE(requests->answers().constLast().kind, CoreUserRequests::Answer::ContactsPicked);

    // The short list of a step.
    QCOMPARE(CoreControl::requestSmallList(QStringLiteral("transfer"), QStringLiteral("the call transfer")), 1);
    QPointer<SmallListDialog> shortList = shownWindowOf<SmallListDialog>();
    QVERIFY(shortList);
    QVERIFY(QTest::qWaitForWindowExposed(shortList.data()));
    QVERIFY(savePictures(shortList, QStringLiteral("running-small-list-%1").arg(styleName(dark))));
    shortList->chooseButton()->click();
    QTRY_VERIFY(!shortList);
    QCOMPARE(requests->answers().constLast().kind, CoreUserRequests::Answer::StepConfirmed);
    QCOMPARE(requests->answers().constLast().key, QStringLiteral("transfer"));

    // The password prompt.
    QCOMPARE(CoreControl::requestResult(QStringLiteral("conference@lumeris.test"), 2), 1);
    QPointer<ResultDialog> prompt = shownWindowOf<ResultDialog>();
    QVERIFY(prompt);
    QVERIFY(QTest::qWaitForWindowExposed(prompt.data()));
    QTest::keyClicks(prompt->passwordEdit(), QStringLiteral("secret"));
    QVERIFY(savePictures(prompt, QStringLiteral("running-password-prompt-%1").arg(styleName(dark))));
    QTest::keyClick(prompt->passwordEdit(), Qt::Key_Return);
    QTRY_VERIFY(!prompt);
    QCOMPARE(requests->answers().constLast().kind, CoreUserRequests::Answer::ResultSubmitted);
    QCOMPARE(requests->answers().constLast().value.toString(), QStringLiteral("secret"));
}

void tst_RequestDialogs::presenceMenuOpensTheLocationNote()
{
    QFETCH(bool, dark);
    QVERIFY(useStyle(dark));
    PresenceHelper *presence = m_client.application()->uiController()->presenceHelper();
    QVERIFY(presence);
    QVERIFY(presence->locationDialog());
    QVERIFY(!presence->locationDialog()->isVisible());

    AdvancedPresenceRecord detected;
    detected.setText(1, QStringLiteral("+01:00"));
    detected.setText(3, QStringLiteral("Berlin"));
    detected.setText(4, QStringLiteral("Head office"));
    QCOMPARE(CoreControl::reportAdvancedPresence(detected), 1);

    mainWindow()->requestActivate();
    QVERIFY(clickItem(QStringLiteral("presenceButton")));
    QVERIFY(clickItem(QStringLiteral("locationEntry")));
    PresenceNoteDialog *dialog = presence->locationDialog();
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(savePictures(dialog, QStringLiteral("running-presence-note-%1").arg(styleName(dark))));
    dialog->close();
    QTRY_VERIFY(!dialog->isVisible());
}

QTEST_APPLESS_MAIN(tst_RequestDialogs)
#include "tst_requestdialogs.moc"
