// The standard client with an account whose provider gives it busy-lamp
// lines: signing in opens the busy-lamp-field window beside the main window
// with the lines, and signing out closes it for good.

#include "BlfWindow.h"
#include "CoreControl.h"
#include "MainWindowController.h"
#include "SignedOutClient.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

// One client is started for the whole class, and its provider file is rewritten and loaded again
// before the only test signs in, so the account has its contacts by then. The test follows a
// single window through a guarded pointer, from its appearance after sign-in to its deletion after
// sign-out, and ends by requiring that no warnings were collected.
class tst_BlfWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void signInOpensTheWindowAndSignOutClosesIt();

private:
    // Gives the test account two monitored lines and one plain contact, and
    // the busy-lamp-field window in its configuration.
    bool addLinesToTheProvider();

    SignedOutClient<> m_client{QStringLiteral("lines@lumeris.test"), QStringLiteral("Lines Test")};
};

void tst_BlfWiring::initTestCase()
{
    QVERIFY(m_client.start());
    QVERIFY(addLinesToTheProvider());
}

void tst_BlfWiring::cleanupTestCase()
{
    m_client.stop();
}

bool tst_BlfWiring::addLinesToTheProvider()
{
    const QString path = m_client.provider()->filePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject provider = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray accounts = provider.value(QStringLiteral("accounts")).toArray();
    QJsonObject account = accounts.at(0).toObject();
    account.insert(QStringLiteral("configuration"), QJsonObject{{"189", true}, {"191", true}});
    account.insert(QStringLiteral("contacts"),
                   QJsonArray{QJsonObject{{"id", "c-1"}, {"displayName", "Ada Berg"}, {"busyLampLine", "201"}},
                              QJsonObject{{"id", "c-2"}, {"displayName", "Ben Cole"}},
                              QJsonObject{{"id", "c-3"}, {"displayName", "Cy Dunn"}, {"busyLampLine", "203"}}});
    // The JSON getters returned copies, so the changed account has to go back into the array and
    // the array back into the root object; otherwise the old contacts would be written.
    accounts.replace(0, account);
    provider.insert(QStringLiteral("accounts"), accounts);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(provider).toJson());
    // Closing flushes the buffered text, so loading by path reads the complete document.
    file.close();
    return CoreControl::loadProviderFile(path);
}

void tst_BlfWiring::signInOpensTheWindowAndSignOutClosesIt()
{
    QVERIFY(m_client.signIn());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow);
    QTRY_VERIFY(mainWindow->blfWindow());
    // The pointer turns null when the window object is deleted, so the check after sign-out proves
    // deletion and not mere hiding.
    QPointer<BlfWindow> window = mainWindow->blfWindow();
    // Only c-1 and c-3 carry a busyLampLine, so two rows show that c-2 was left out.
    QCOMPARE(window->selectionModel()->rowCount(), 2);
    QTRY_VERIFY(window->isVisible());

    QVERIFY(m_client.signOut());
    QTRY_VERIFY(!window);
    const QString warnings = m_client.warnings()->text();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

QTEST_APPLESS_MAIN(tst_BlfWiring)
#include "tst_blfwiring.moc"
