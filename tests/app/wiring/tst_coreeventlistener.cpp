// The client's listener for the core's process events: a stored setting that
// cannot be written (its folder taken by a file, its file unreadable) is
// told to the user once, with the folder, and the client goes on.

#include "app/wiring/CoreEventListener.h"
#include "commscore/CommsCore.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/MessageBoxProbe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class TestCoreEventListener : public QObject
{
    Q_OBJECT

private slots:
    void settingsNotSavedIsToldOnce_data();
    void settingsNotSavedIsToldOnce();
};

void TestCoreEventListener::settingsNotSavedIsToldOnce_data()
{
    QTest::addColumn<QString>("fault");
    // Root writes past access rights: a file in the folder's place fails
    // the write for everyone, as a full disk or a read-only folder does.
    QTest::newRow("settings folder taken by a file") << QStringLiteral("folder");
    QTest::newRow("settings file cannot be read") << QStringLiteral("file");
}

void TestCoreEventListener::settingsNotSavedIsToldOnce()
{
    QFETCH(QString, fault);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
    const QString folder = CoreSettingsStore::settingsDirectory();
    QVERIFY(folder.startsWith(data.path()));
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    if (fault == QLatin1String("folder")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // A folder where the file should be cannot be read as one.
        QVERIFY(QDir().mkpath(CoreSettingsStore::filePath(CoreSettingsStore::GlobalScope)));
    }

    CoreEventListener listener;
    CommsCore::registerCoreListener(&listener);
    const auto unregister = qScopeGuard([&] { CommsCore::unregisterCoreListener(&listener); });

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(!scope.write(scope.makeKey(26), true));
    QTRY_VERIFY(listener.settingsNotSavedBox());
    MessageBoxDialog *box = listener.settingsNotSavedBox();
    QCOMPARE(messageBoxes().size(), 1);
    QVERIFY(box->textLabel());
    QVERIFY(box->textLabel()->text().contains(QDir::toNativeSeparators(folder)));

    // Later failures are not told again; the client goes on.
    QVERIFY(!scope.write(scope.makeKey(27), 3));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(messageBoxes().size(), 1);
    QCOMPARE(scope.read(scope.makeKey(26), false).toBool(), false);
    delete box;
}

QTEST_MAIN(TestCoreEventListener)
#include "tst_coreeventlistener.moc"
