// The presence request window with its real page over the stand-in core's
// request list: requests from the control API show it sized to its rows,
// Accept and Decline answer the core, the last answer hides it, and closing
// sets every listed request aside without waiting for the core to drop the
// rows (which it may do at once, later or never). Any QML warning fails.
// With LUMERIS_SCREENSHOT_DIR set, the light and dark pages are saved there.

#include "ui/mainwindow/presence/PresenceRequestDialog.h"

#include "app/language/TranslatorSet.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"

#include <QGuiApplication>
#include <QScreen>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Every item below root with that object name.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    // Goes through childItems(), the visual tree, since the rows a view creates are found there.
    // An item comes before its own matching descendants, and root itself is not tested.
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found.append(child);
        // A match does not end the descent, so a match inside another match is listed too.
        found += itemsNamed(child, name);
    }
    return found;
}

} // namespace

// The tests share one signed-in core and its one request list, while each builds its own dialog
// over that list. Requests go in through addRequests() and CoreControl, the dialog reacts to the
// model, and the tests read the outcome from the contacts, the model and the window. What a test
// leaves in the list or the settings is taken out in cleanup(), so the order of the tests does not
// matter.
class TestPresenceRequestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pageLoadsAndWaitsHidden();
    void requestsShowTheWindowSizedToThem();
    void acceptAndDeclineAnswerTheCore();
    void pageButtonsAnswerTheCore();
    void anythingButAContactIsIgnored();
    void closingSetsEveryRequestAside_data();
    void closingSetsEveryRequestAside();
    void storedSettingKeepsItOnTop();
    void showsBesideAMainWindowWhereItWasLeft_data();
    void showsBesideAMainWindowWhereItWasLeft();
    void languageSwitchRetranslatesQuietly_data();
    void languageSwitchRetranslatesQuietly();
    void screenshots();

private:
    // The caller owns the dialog. Held in a local, it is gone before cleanup() clears the list and
    // reads the warnings.
    std::unique_ptr<PresenceRequestDialog> makeDialog(bool alwaysOnTop = false);
    CorePresenceRequestModel *requests() const;
    // A second call in one test needs a first above the numbers already used, or the request ids
    // repeat.
    void addRequests(int count, int first = 0);

    SignedInCore m_core{QStringLiteral("requests@lumeris.test"), QStringLiteral("Robin Requested")};
    // Borrowed from m_core and null until initTestCase() has started it.
    CoreSession *m_session = nullptr;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void TestPresenceRequestDialog::initTestCase()
{
    // setUpPages() gets m_warnings by reference and has to fill it, since cleanup() uses the
    // collector without a null check. The session is fetched only after a successful start,
    // because a failed QVERIFY returns here.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings); }));
    m_session = m_core.session();
}

void TestPresenceRequestDialog::cleanupTestCase()
{
    m_warnings.reset();
}

void TestPresenceRequestDialog::init()
{
    // The dropping mode is kept in CoreControl and not in the dialog, so it would outlast the test
    // that changed it. The row counts expected right after an answer rely on this mode.
    CoreControl::setPresenceRequestDropping(CorePresenceRequestModel::DropAtOnce);
}

void TestPresenceRequestDialog::cleanup()
{
    // Runs after the test's locals are destroyed, so warnings logged while a dialog and its page
    // go away count as well.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
    // Whatever a test left in the list goes.
    CoreControl::setPresenceRequestDropping(CorePresenceRequestModel::DropAtOnce);
    // The mode is set back first, so the list is cleared under DropAtOnce whatever the test chose.
    QCOMPARE(CoreControl::clearPresenceRequests(), 1);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // An invalid QVariant replaces the true or false that storedSettingKeepsItOnTop() stores in
    // the global scope, so that no later dialog reads it.
    scope.write(scope.makeKey(PresenceRequestDialog::StaysOnTopSetting), QVariant());
}

CorePresenceRequestModel *TestPresenceRequestDialog::requests() const
{
    // The cast gives null for a model of another type, and the tests use the result directly, so
    // ModelId has to name a CorePresenceRequestModel.
    return qobject_cast<CorePresenceRequestModel *>(
        m_session->account()->listModel(CorePresenceRequestModel::ModelId));
}

std::unique_ptr<PresenceRequestDialog> TestPresenceRequestDialog::makeDialog(bool alwaysOnTop)
{
    // The dialog gets the same model that the tests read, so a row it answers is missing from
    // requests() too.
    return std::make_unique<PresenceRequestDialog>(m_session->account(), requests(), alwaysOnTop);
}

void TestPresenceRequestDialog::addRequests(int count, int first)
{
    static const QStringList names{"Jordan Lee", "Noor Haddad", "Kai Sørensen", "Ama Mensah"};
    // The names repeat after four but the ids do not: count 6 with first 3 gives r-3 to r-8, where
    // r-3 is Ama Mensah and r-4 is Jordan Lee again.
    for (int i = first; i < first + count; ++i) {
        const QString name = names.at(i % names.size());
        const QString address = name.toLower().replace(QLatin1Char(' '), QLatin1Char('.'))
            + QStringLiteral("@lumeris.test");
        // A failure here is recorded but returns from this helper only; the calling test goes on
        // with fewer requests.
        QCOMPARE(CoreControl::addPresenceRequest(QStringLiteral("r-%1").arg(i), address, name), 1);
    }
}

void TestPresenceRequestDialog::pageLoadsAndWaitsHidden()
{
    const auto dialog = makeDialog();
    // A page that failed to load has no root object, and the window's own values below could still
    // match.
    QVERIFY(dialog->rootObject());
    QCOMPARE(dialog->source(), QUrl(PresenceRequestDialog::pageUrl()));
    QCOMPARE(dialog->title(), QStringLiteral("Presence requests"));
    QCOMPARE(dialog->itemHeight(), 50);
    QVERIFY(dialog->heightExtraSpacing() > 0);
    QCOMPARE(dialog->size(), QSize(475, 80));
    // A refresh with an empty list must leave the window hidden; only a request may bring it up.
    dialog->refresh();
    QVERIFY(!dialog->isVisible());
}

void TestPresenceRequestDialog::requestsShowTheWindowSizedToThem()
{
    const auto dialog = makeDialog();
    // Created before the rows are added, so it checks the model at every insertion and turns a
    // broken model rule into a test failure.
    QAbstractItemModelTester tester(requests(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    addRequests(3);
    QVERIFY(dialog->isVisible());
    // Read without waiting: the window takes its size while the requests arrive. Three rows give
    // 150 plus the extra spacing. The page's own count is given time below.
    QCOMPARE(dialog->height(), 3 * 50 + dialog->heightExtraSpacing());
    QCOMPARE(dialog->width(), 475);
    QQuickItem *list = QuickItems::findItem(dialog->rootObject(), QStringLiteral("requestList"));
    QVERIFY(list);
    QTRY_COMPARE(list->property("count").toInt(), 3);

    // Past six rows the window stops growing and the list scrolls.
    addRequests(PresenceRequestDialog::MaximumShownRows, 3);
    // The second batch starts at 3, so its ids are new and the list holds three rows more than the
    // window shows.
    QTRY_COMPARE(list->property("count").toInt(), 3 + PresenceRequestDialog::MaximumShownRows);
    // The height stops at the maximum number of rows times 50, and the rest has to be reached by
    // scrolling, hence the checks on contentHeight and interactive.
    QCOMPARE(dialog->height(), PresenceRequestDialog::MaximumShownRows * 50 + dialog->heightExtraSpacing());
    QTRY_VERIFY(list->property("contentHeight").toReal() > list->height());
    QVERIFY(list->property("interactive").toBool());
}

void TestPresenceRequestDialog::acceptAndDeclineAnswerTheCore()
{
    const auto dialog = makeDialog();
    addRequests(2);
    // Both contacts are taken before any answer, because accepting the first removes row 0 and
    // moves the second up. QPointer turns null if a contact is deleted, where a plain pointer
    // would dangle.
    QPointer<Contact> first = requests()->contactAt(0);
    QPointer<Contact> second = requests()->contactAt(1);

    dialog->add(first);
    // The answer is read from the contact itself, as its row has already left the list.
    QCOMPARE(first->requestAnswer(), Contact::RequestAccepted);
    QCOMPARE(requests()->rowCount(), 1);
    QVERIFY(dialog->isVisible());
    // With one request left the window shrinks to one row and stays open; only the last answer
    // hides it.
    QCOMPARE(dialog->height(), 50 + dialog->heightExtraSpacing());

    dialog->decline(second);
    QCOMPARE(second->requestAnswer(), Contact::RequestDeclined);
    QCOMPARE(requests()->rowCount(), 0);
    QVERIFY(!dialog->isVisible());
}

void TestPresenceRequestDialog::pageButtonsAnswerTheCore()
{
    const auto dialog = makeDialog();
    addRequests(2);
    QPointer<Contact> first = requests()->contactAt(0);
    QQuickItem *list = QuickItems::findItem(dialog->rootObject(), QStringLiteral("requestList"));
    QTRY_COMPARE(list->property("count").toInt(), 2);

    // The rows may be built after the count is right, so the button is waited for and then looked
    // up again for its pointer.
    QTRY_VERIFY(QuickItems::findItem(list, QStringLiteral("acceptButton")));
    QQuickItem *accept = QuickItems::findItem(list, QStringLiteral("acceptButton"));
    // Emits the button's signal by name, which runs the page's handler without depending on mouse
    // position or window exposure. The call returns false if there is no such signal.
    QVERIFY(QMetaObject::invokeMethod(accept, "clicked"));
    QCOMPARE(first->requestAnswer(), Contact::RequestAccepted);

    // The accepted request has left the model, so the other one is now row 0.
    QPointer<Contact> second = requests()->contactAt(0);
    // The row of the remaining request (the answered one may linger).
    QTRY_COMPARE(list->property("count").toInt(), 1);
    QQuickItem *row = nullptr;
    // The view's contentItem can hold other items beside the wanted row, so the row is picked by
    // its contact. An item without that property yields null and does not match.
    const QList<QQuickItem *> rows = list->property("contentItem").value<QQuickItem *>()->childItems();
    for (QQuickItem *candidate : rows) {
        if (candidate->property("contact").value<QObject *>() == second.data())
            row = candidate;
    }
    QVERIFY(row);
    // Searched inside that row, not the whole list, so that a lingering row's button cannot be
    // taken.
    QQuickItem *decline = QuickItems::findItem(row, QStringLiteral("declineButton"));
    QVERIFY(decline);
    QVERIFY(QMetaObject::invokeMethod(decline, "clicked"));
    QCOMPARE(second->requestAnswer(), Contact::RequestDeclined);
    QVERIFY(!dialog->isVisible());
}

void TestPresenceRequestDialog::anythingButAContactIsIgnored()
{
    const auto dialog = makeDialog();
    addRequests(1);
    QObject other;
    // Both methods take a plain QObject pointer, so a foreign object or null can reach them;
    // neither may touch the listed request or crash.
    dialog->add(&other);
    dialog->decline(&other);
    dialog->add(nullptr);
    QCOMPARE(requests()->rowCount(), 1);
    QCOMPARE(requests()->contactAt(0)->requestAnswer(), Contact::RequestPending);
}

void TestPresenceRequestDialog::closingSetsEveryRequestAside_data()
{
    QTest::addColumn<int>("dropping");
    // The count right after closing: 0 if the rows go at once, 2 if they go later or never. The
    // answers must be the same in each case.
    QTest::addColumn<int>("rowsAfterClose");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("dropped at once") << int(CorePresenceRequestModel::DropAtOnce) << 0 << false;
    QTest::newRow("dropped later") << int(CorePresenceRequestModel::DropLater) << 2 << false;
    QTest::newRow("never dropped") << int(CorePresenceRequestModel::DropNever) << 2 << false;
    QTest::newRow("Escape, never dropped") << int(CorePresenceRequestModel::DropNever) << 2 << true;
}

void TestPresenceRequestDialog::closingSetsEveryRequestAside()
{
    QFETCH(int, dropping);
    QFETCH(int, rowsAfterClose);
    QFETCH(bool, byEscape);
    // Released into a QPointer so that the test can tell whether closing deleted the dialog. The
    // test owns it from here and deletes it at the end.
    QPointer<PresenceRequestDialog> dialog = makeDialog().release();
    addRequests(2);
    QVERIFY(dialog->isVisible());
    CoreControl::setPresenceRequestDropping(dropping);
    // Held apart from the model, since with DropAtOnce the rows are gone by the time the answers
    // are checked.
    QList<QPointer<Contact>> contacts{requests()->contactAt(0), requests()->contactAt(1)};

    // Returns: the answers do not wait for the rows to go.
    if (byEscape) {
        // The key press needs the window on screen, while close() below can be called without
        // waiting.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
    } else {
        // close() returns false because the window refuses the close event; it hides itself
        // instead, as checked below.
        QVERIFY(!dialog->close());
    }
    QCOMPARE(requests()->rowCount(), rowsAfterClose);
    for (const QPointer<Contact> &contact : contacts)
        QCOMPARE(contact->requestAnswer(), Contact::RequestSetAside);
    QVERIFY(!dialog->isVisible());

    // The window stays for later requests.
    QCoreApplication::processEvents();
    // processEvents() alone may leave a deleteLater() pending, so deferred deletes are sent
    // explicitly. Had closing scheduled the dialog's deletion, the QPointer would now be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog);
    // Lets the delayed removal finish while the dialog still exists to see it. Under DropNever the
    // rows stay until cleanup().
    if (dropping == CorePresenceRequestModel::DropLater)
        QTRY_COMPARE(requests()->rowCount(), 0);
    delete dialog.data();
}

void TestPresenceRequestDialog::storedSettingKeepsItOnTop()
{
    const auto dialog = makeDialog(false);
    addRequests(1);
    QVERIFY(!dialog->isAlwaysOnTop());
    dialog->hide();
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(PresenceRequestDialog::StaysOnTopSetting), true));
    // The setting is read again on refresh, so a dialog that already exists picks up the change.
    dialog->refresh();
    QVERIFY(dialog->isAlwaysOnTop());

    // The application's answer alone is enough, too.
    const auto onTop = makeDialog(true);
    // The stored false must not override the constructor's true: either of the two being true
    // keeps the window on top.
    QVERIFY(scope.write(scope.makeKey(PresenceRequestDialog::StaysOnTopSetting), false));
    onTop->refresh();
    QVERIFY(onTop->isAlwaysOnTop());
}

void TestPresenceRequestDialog::showsBesideAMainWindowWhereItWasLeft_data()
{
    QTest::addColumn<bool>("stored");
    // The value mainWindowOnScreenState() has to report: 2 with a stored place, 0 without one. The
    // dialog must show in both cases.
    QTest::addColumn<int>("state");
    QTest::newRow("main window where it was left") << true << 2;
    QTest::newRow("main window without a stored place") << false << 0;
}

void TestPresenceRequestDialog::showsBesideAMainWindowWhereItWasLeft()
{
    QFETCH(bool, stored);
    QFETCH(int, state);
    QWindow mainWindow;
    mainWindow.setScreen(QGuiApplication::primaryScreen());
    WindowServices::Hooks hooks;
    // Both hooks capture locals by reference, so they must be uninstalled before this function
    // returns.
    hooks.mainWindow = [&mainWindow] { return &mainWindow; };
    QObject primary;
    hooks.primaryCoreObject = [&primary] { return &primary; };
    WindowServices::install(hooks);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // Taken from the available area, so that the stored position lies on the screen even if its
    // origin is not 0,0.
    const QList<QPair<int, int>> place{{39, area.x() + 10}, {40, area.y() + 10}, {41, 404}, {42, 600}};
    for (const auto &value : place)
        scope.write(scope.makeKey(value.first), stored ? QVariant(value.second) : QVariant());
    QCOMPARE(mainWindowOnScreenState(), state);

    // The main window has the keyboard when the first request comes.
    mainWindow.show();
    mainWindow.requestActivate();
    // The main window must really be active first, or the later focus check would not prove that
    // the dialog took the keyboard over.
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));

    // Requests wait for an answer: the window shows whatever the state, and
    // takes the keyboard as a dialog does, so that Escape closes it at once.
    const auto dialog = makeDialog();
    addRequests(1);
    QVERIFY(dialog->isVisible());
    // The window system hands over focus in its own time, so this waits.
    QTRY_COMPARE(QGuiApplication::focusWindow(), dialog.get());
    QQuickItem *list = QuickItems::findItem(dialog->rootObject(), QStringLiteral("requestList"));
    QVERIFY(list);
    QTRY_VERIFY(list->hasActiveFocus());
    // Sent to whichever window has the focus, as a real key press would be, and not to the dialog
    // by name.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    WindowServices::uninstall();
    for (const auto &value : place)
        scope.write(scope.makeKey(value.first), QVariant());
}

void TestPresenceRequestDialog::languageSwitchRetranslatesQuietly_data()
{
    QTest::addColumn<int>("requestCount");
    QTest::addColumn<bool>("answerOne");
    QTest::addColumn<bool>("closed");
    // The cases cover a visible list, a list that has lost a row, and a hidden window with or
    // without an earlier answer.
    QTest::newRow("one request") << 1 << false << false;
    QTest::newRow("three requests, one answered") << 3 << true << false;
    QTest::newRow("one answered, the window closed") << 2 << true << true;
    QTest::newRow("the window closed at once") << 2 << false << true;
}

// A language switch gives the window and its page their texts in the new
// language and back, and the page logs no warning on the way (cleanup fails
// on any): with rows shown, and with the rows that the closing window set
// aside, which went while it was hidden.
void TestPresenceRequestDialog::languageSwitchRetranslatesQuietly()
{
    QFETCH(int, requestCount);
    QFETCH(bool, answerOne);
    QFETCH(bool, closed);
    const auto dialog = makeDialog();
    addRequests(requestCount);
    QQuickItem *list = QuickItems::findItem(dialog->rootObject(), QStringLiteral("requestList"));
    QVERIFY(list);
    // Shown, with a row for each request.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Waits until every row has its button, so that the switch meets fully built rows and not a
    // half-filled list.
    QTRY_COMPARE(itemsNamed(list, QStringLiteral("acceptButton")).size(), requestCount);
    if (answerOne) {
        dialog->add(requests()->contactAt(0));
        // An answered row may linger in the view for a moment; with three requests the count
        // settles at two.
        QTRY_COMPARE(itemsNamed(list, QStringLiteral("acceptButton")).size(), requestCount - 1);
    }
    if (closed) {
        QVERIFY(!dialog->close());
        // Zero at once, because init() selected DropAtOnce.
        QCOMPARE(requests()->rowCount(), 0);
    }
    QCOMPARE(dialog->isVisible(), !closed);
    QQuickItem *heading = QuickItems::findItem(dialog->rootObject(), QStringLiteral("requestHeading"));
    QVERIFY(heading);

    // The client's translators, as a language choice installs them: the
    // page follows through the shared engine.
    TranslatorSet translators;
    const QString folder = QStringLiteral(":/translations");
    // Two translators go into slots 0 and 1, and the English ones below go into the same slots,
    // which takes the German texts away again.
    QVERIFY(translators.install(0, QStringLiteral("lumeris_de"), folder));
    QVERIFY(translators.install(1, QStringLiteral("lumeris_qml_de"), folder));
    // The title belongs to the window and the heading to the page, so the two are checked
    // separately.
    QTRY_COMPARE(dialog->title(), QStringLiteral("Pr\u00e4senzanfragen"));
    QTRY_COMPARE(heading->property("text").toString(),
                 QStringLiteral("Diese Personen m\u00f6chten Ihren Pr\u00e4senzstatus sehen"));
    // After closing there are no rows left whose buttons could be read.
    if (!closed) {
        const QList<QQuickItem *> accepts = itemsNamed(list, QStringLiteral("acceptButton"));
        QVERIFY(!accepts.isEmpty());
        for (QQuickItem *accept : accepts)
            QCOMPARE(accept->property("text").toString(), QStringLiteral("Annehmen"));
    }

    // And back.
    QVERIFY(translators.install(0, QStringLiteral("lumeris_en"), folder));
    QVERIFY(translators.install(1, QStringLiteral("lumeris_qml_en"), folder));
    QTRY_COMPARE(dialog->title(), QStringLiteral("Presence requests"));
    QTRY_COMPARE(heading->property("text").toString(), QStringLiteral("They would like to see your presence"));
}

void TestPresenceRequestDialog::screenshots()
{
    const auto dialog = makeDialog();
    addRequests(3);
    QQuickItem *page = dialog->rootObject();
    QVERIFY(page);
    // The page is grabbed only once the window is exposed, so that there is something rendered to
    // grab.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QImage light = Screenshots::grabItem(page);
    QVERIFY(!light.isNull());
    QVERIFY(Screenshots::save(light, QStringLiteral("presence-request-dialog-light.png")));

    UiStyle *style = UiStyle::instance();
    style->setDefaults(2, false);
    style->setDarkMode(true);
    const QImage dark = Screenshots::grabItem(page);
    // The style is one shared instance, so it is set back before the checks: a failing QVERIFY
    // returns at once and would leave later pages dark.
    style->setDefaults(2, false);
    style->setDarkMode(false);
    QVERIFY(!dark.isNull());
    // Equal pictures would mean that the page ignores the dark mode.
    QVERIFY(light != dark);
    QVERIFY(Screenshots::save(dark, QStringLiteral("presence-request-dialog-dark.png")));
}

QTEST_MAIN(TestPresenceRequestDialog)
#include "tst_presencerequestdialog.moc"
