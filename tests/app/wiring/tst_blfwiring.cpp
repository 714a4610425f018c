// The standard client with an account whose provider gives it busy-lamp
// lines: signing in opens the busy-lamp-field window beside the main window
// with the lines, and signing out closes it for good.

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControl.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/session/calls/Call.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedOutClient.h"
#include "ui/mainwindow/blf/BlfWindow.h"
#include "ui/mainwindow/controller/MainWindowController.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <functional>

// Runs one shared client through three sign-in and sign-out cycles. The account is given its lines
// once, before the first sign-in, and each test then signs in itself, waits for the main window
// controller to hand out the busy-lamp window and works on that window's selection model or its
// item tree. The window belongs to a single sign-in, so a test has to fetch it again and must not
// carry it over to the next.
class tst_BlfWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void signInOpensTheWindowAndSignOutClosesIt();
    void aRingingLineIsPickedUpFromTheWindow();
    void linesShowTheProvidersStates();

private:
    // Gives the test account two monitored lines and one plain contact, and
    // the busy-lamp-field window in its configuration.
    bool addLinesToTheProvider();

    SignedOutClient<> m_client{QStringLiteral("lines@lumeris.test"), QStringLiteral("Lines Test")};
};

void tst_BlfWiring::initTestCase()
{
    QVERIFY(m_client.start());
    // Has to come before any sign-in, as no test adds the lines itself. A failure here keeps the
    // test functions from running at all.
    QVERIFY(addLinesToTheProvider());
}

void tst_BlfWiring::cleanupTestCase()
{
    m_client.stop();
}

bool tst_BlfWiring::addLinesToTheProvider()
{
    // Only two of the three contacts carry a busyLampLine, so the window is expected to hold two
    // rows and leave Ben Cole out.
    return m_client.provider()->changeAccount(
        {{"configuration", QJsonObject{{"189", true}, {"191", true}}},
         {"contacts",
          QJsonArray{QJsonObject{{"id", "c-1"}, {"displayName", "Ada Berg"}, {"busyLampLine", "201"},
                                 {"lineState", "busy"}},
                     QJsonObject{{"id", "c-2"}, {"displayName", "Ben Cole"}},
                     QJsonObject{{"id", "c-3"}, {"displayName", "Cy Dunn"}, {"busyLampLine", "203"},
                                 {"lineState", "calling"}}}}});
}

void tst_BlfWiring::signInOpensTheWindowAndSignOutClosesIt()
{
    QVERIFY(m_client.signIn());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow);
    QTRY_VERIFY(mainWindow->blfWindow());
    // The QPointer turns null when the window is destroyed, which lets the check after the
    // sign-out tell a deleted window from a merely hidden one.
    QPointer<BlfWindow> window = mainWindow->blfWindow();
    QCOMPARE(window->selectionModel()->rowCount(), 2);
    QTRY_VERIFY(window->isVisible());

    QVERIFY(m_client.signOut());
    QTRY_VERIFY(!window);
    // Read only once the window is gone, so that warnings raised while it is torn down count too.
    const QString warnings = m_client.warnings()->text();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void tst_BlfWiring::aRingingLineIsPickedUpFromTheWindow()
{
    QVERIFY(m_client.signIn());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow);
    QTRY_VERIFY(mainWindow->blfWindow());
    QPointer<BlfWindow> window = mainWindow->blfWindow();
    QTRY_VERIFY(window->isExposed());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    QVERIFY(account && account->busyLampSource());
    QAbstractItemModel *lines = window->selectionModel();
    // The first row is taken to be Ada Berg: the pickup further down is expected to go to her
    // line, 201.
    QObject *first = lines->index(0, 0).data(CoreContactsModel::ContactRole).value<QObject *>();
    QVERIFY(first);
    const int key = first->property("contactKey").toInt();

    QCOMPARE(CoreControl::ringBlfLine(key, QStringLiteral("Call for Ada Berg")), 1);
    QQuickItem *button = QuickItems::findItem(window->rootObject(), QStringLiteral("pickupButton"));
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    const QImage ringing = Screenshots::grabItem(window->contentItem());
    QVERIFY(Screenshots::save(ringing, QStringLiteral("blf-window-ringing.png")));

    // A click on the row's button picks the call up as the provider's pickup
    // code followed by the line.
    const QList<int> before = CoreControl::communicationSessionIds();
    // The click takes window coordinates, so the button's centre is mapped out of its own. A 30 by
    // 20 button has its centre at (15, 10); unscaled at (200, 40) in the scene, it is clicked at
    // (215, 50).
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(window.data(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_COMPARE(account->callControl()->createdCalls().size(), 1);
    QCOMPARE(account->callControl()->createdCalls().constFirst()->pickupLine(),
             CoreBusyLampSource::combinePickupTarget(account->pickupText(), QStringLiteral("201")));
    QTRY_COMPARE(CoreControl::communicationSessionIds().size(), before.size() + 1);
    const QImage pickedUp = Screenshots::grabItem(mainWindow->contentItem());
    QVERIFY(Screenshots::save(pickedUp, QStringLiteral("blf-picked-up-main-window.png")));

    CoreControl::stopBlfLine(key);
    for (int id : CoreControl::communicationSessionIds()) {
        // Ends just the sessions that came up since the list was taken, so the sign-out below does
        // not meet the picked-up call.
        if (!before.contains(id))
            CoreControl::endCall(id);
    }
    QVERIFY(m_client.signOut());
}

void tst_BlfWiring::linesShowTheProvidersStates()
{
    QVERIFY(m_client.signIn());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow);
    QTRY_VERIFY(mainWindow->blfWindow());
    QAbstractItemModel *lines = mainWindow->blfWindow()->selectionModel();
    // Keyed by name, so the comparison does not depend on the row order, while a missing or
    // additional line still fails it.
    QHash<QString, int> states;
    for (int row = 0; row < lines->rowCount(); ++row) {
        const QObject *contact = lines->index(row, 0).data(CoreContactsModel::ContactRole).value<QObject *>();
        QVERIFY(contact);
        states.insert(contact->property("displayName").toString(), contact->property("lineState").toInt());
    }
    const QHash<QString, int> expected{{QStringLiteral("Ada Berg"), int(Contact::LineBusy)},
                                       {QStringLiteral("Cy Dunn"), int(Contact::LineOutgoing)}};
    QCOMPARE(states, expected);
    // The rows read the lines' states.
    QTRY_VERIFY(mainWindow->blfWindow()->isExposed());
    QQuickItem *root = mainWindow->blfWindow()->rootObject();
    // Walks the item tree and notes each item that has a stateText property; for others the
    // QVariant is invalid and they are skipped. Sorting removes the influence of the child order.
    const auto rowTexts = [root] {
        QStringList texts;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            const QVariant text = item->property("stateText");
            if (text.isValid())
                texts.append(item->property("name").toString() + QLatin1String(": ") + text.toString());
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(root);
        texts.sort();
        return texts;
    };
    // The macro calls rowTexts() again on each try, so rows that get their text late are still
    // found.
    QTRY_COMPARE(rowTexts(), QStringList({QStringLiteral("Ada Berg: Busy"), QStringLiteral("Cy Dunn: Calling")}));
    QVERIFY(m_client.signOut());
}

// This macro creates no application object; the tests use the one m_client hands out.
QTEST_APPLESS_MAIN(tst_BlfWiring)
#include "tst_blfwiring.moc"
