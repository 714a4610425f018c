/*
 * Runs ProgressDialog on real Qt widgets, and checks that the host can be loaded as a module.
 * show() blocks the test function, so the checks, clicks and keys are queued as timers beforehand
 * and run in the dialog's own event loop. Results are carried out in local variables and compared
 * after show() returns. A late timer ends a dialog that nothing else has closed.
 */
#include "tests/updater/TestPlatform.h"
#include "updater/ProgressDialog.h"
#include "updater/qthost/QtDialogHost.h"
#include "updater/UpdaterLog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <thread>

namespace {

struct Dialog
{
    // The dialog is initialised with the host, so the host has to be declared before it.
    QtDialogHost host;
    ProgressDialog dialog{host,
                          L"Updating",
                          L"Installing...",
                          L"Install successful.",
                          L"An error occurred, click <a href=https://help.example.com/up>here</a> for more details.",
                          L"If the problem persists please contact your system administrator.",
                          L"Close",
                          L"/nowhere/p.msi",
                          L"Update Installation Error",
                          L"Go to Downloaded File",
                          L"Retry"};

    template <typename T>
    T *child(const char *name)
    {
        // There is no dialog to search until the host has created one, so the result can be null
        // and tests look up controls only from code that runs while it is shown.
        return host.dialog() ? host.dialog()->findChild<T *>(name) : nullptr;
    }
    // The installer's failure arrives once the dialog runs.
    void failWhenShown()
    {
        // The timer is queued before show() and fires in its event loop. With 0 ms it comes ahead
        // of the 100 ms action in whenShown(), which therefore finds the failure controls in
        // place.
        QTimer::singleShot(0, [this] { dialog.setState(ProgressDialog::Failed); });
    }
    // Acts once the dialog runs; gives up after a while so no test hangs.
    void whenShown(std::function<void()> act)
    {
        // The action is copied into the timer because it runs long after whenShown() has returned.
        QTimer::singleShot(100, [act] { act(); });
        QTimer::singleShot(20000, [this] { host.end(); });
    }
};

} // namespace

class tst_QtDialogHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failureShowsItsControlsAndRetries();
    void watcherEndsTheDialog();
    void escapeIsClose();
    void linkReachesTheDialog();
    void linkIndex_data();
    void linkIndex();
    void hostLoadsWhereADisplayIs_data();
    void hostLoadsWhereADisplayIs();
};

void tst_QtDialogHost::initTestCase()
{
    UpdaterLog::instance().initialize();
}

void tst_QtDialogHost::failureShowsItsControlsAndRetries()
{
    Dialog d;
    d.failWhenShown();
    // A failed check inside the lambda returns from the lambda only, and the dialog might end
    // without running it. Set after the checks, this flag proves that they were all passed.
    bool checked = false;
    d.whenShown([&] {
        QVERIFY(d.host.dialog());
        QCOMPARE(d.host.dialog()->windowTitle(), QString("Update Installation Error"));
        QVERIFY(d.child<QLabel>("failureLink")->isVisible());
        // The dialog joins failure and detail text with two line breaks; the label shows markup,
        // so the host has to turn them into tags.
        QVERIFY(d.child<QLabel>("failureLink")->text().contains("<br><br>If the problem persists"));
        QVERIFY(!d.child<QProgressBar>("progressBar")->isVisible());
        for (const char *name : {"closeButton", "retryButton", "downloadButton"})
            QVERIFY(d.child<QPushButton>(name)->isVisible());
        QCOMPARE(d.child<QPushButton>("downloadButton")->text(), QString("Go to Downloaded File"));
        // Setting this variable to a file name saves a picture of the failure state; the test
        // result does not depend on it.
        const QString shot = qEnvironmentVariable("UPKEEPER_SCREENSHOT");
        if (!shot.isEmpty())
            d.host.dialog()->grab().save(shot);
        checked = true;
        QTest::mouseClick(d.child<QPushButton>("retryButton"), Qt::LeftButton);
    });
    d.dialog.show();
    QVERIFY(checked);
    QVERIFY(d.dialog.isRetryRequested());
}

void tst_QtDialogHost::watcherEndsTheDialog()
{
    Dialog d;
    std::thread watcher;
    int shownProgress = -1;
    d.whenShown([&] {
        // The calls must come from another thread, as the installer's do, and the blocking call
        // below would deadlock if it were made in the dialog's own thread.
        watcher = std::thread([&] {
            d.dialog.setState(ProgressDialog::InProgress);
            d.dialog.setProgress(130);
            d.dialog.setState(ProgressDialog::Succeeded);
            // Widgets may be read only in the GUI thread. The blocking call runs the read there
            // and holds the watcher until it is done, so the dialog is not closed before the value
            // is taken; 130 arrives as 100.
            QMetaObject::invokeMethod(
                d.host.dialog(), [&] { shownProgress = d.child<QProgressBar>("progressBar")->value(); },
                Qt::BlockingQueuedConnection);
            d.dialog.close();
        });
    });
    d.dialog.show();
    watcher.join();
    QCOMPARE(shownProgress, 100);
    QVERIFY(!d.dialog.isRetryRequested());
}

void tst_QtDialogHost::escapeIsClose()
{
    Dialog d;
    d.failWhenShown();
    // Escape has to end the dialog like the close button, even in the failure state where a retry
    // is on offer.
    d.whenShown([&] { QTest::keyClick(d.host.dialog(), Qt::Key_Escape); });
    d.dialog.show();
    QVERIFY(!d.dialog.isRetryRequested());
}

void tst_QtDialogHost::linkReachesTheDialog()
{
    TestPlatform platform;
    Dialog d;
    d.failWhenShown();
    d.whenShown([&] {
        QLabel *link = d.child<QLabel>("failureLink");
        // Emitting the signal directly avoids having to hit the link with the mouse. The first
        // address is the one in the failure text; the second does not occur there and must open
        // nothing.
        emit link->linkActivated("https://help.example.com/up");
        emit link->linkActivated("file:///etc/passwd");
        QTest::mouseClick(d.child<QPushButton>("closeButton"), Qt::LeftButton);
    });
    d.dialog.show();
    QCOMPARE(platform.opened.size(), std::size_t(1));
    QVERIFY(platform.opened.front().second == L"https://help.example.com/up");
}

void tst_QtDialogHost::linkIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("index");

    // The three links cover double quotes, single quotes with capital letters, and no quotes,
    // since the index is found by searching the markup for the address.
    const QString two = "<a href=\"first\">1</a> and <A HREF='second'>2</a> and <a href=third>3</a>";
    QTest::newRow("first") << two << "first" << 0;
    QTest::newRow("second") << two << "second" << 1;
    QTest::newRow("unquoted") << two << "third" << 2;
    QTest::newRow("absent") << two << "fourth" << -1;
    // The text equals the address, but without a link around it there is still no index.
    QTest::newRow("no links") << "plain" << "plain" << -1;
}

void tst_QtDialogHost::linkIndex()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(int, index);
    QCOMPARE(QtDialogHost::linkIndex(text, address), index);
}

void tst_QtDialogHost::hostLoadsWhereADisplayIs_data()
{
    QTest::addColumn<bool>("display");
    QTest::newRow("a display") << true;
    QTest::newRow("no display") << false;
}

void tst_QtDialogHost::hostLoadsWhereADisplayIs()
{
    QFETCH(bool, display);
    // The updater itself links no Qt: the host comes from the module beside it.
    QFile program(QStringLiteral(UPKEEPER_PROGRAM));
    QVERIFY(program.open(QIODevice::ReadOnly));
    // A program linked to a shared library carries that library's name in its file, so a search of
    // the raw bytes reveals a direct dependency.
    QVERIFY(!program.readAll().contains("libQt5"));

    TestPlatform platform;
    platform.display = display;
    platform.moduleFile = QStringLiteral(UPKEEPER_PROGRAM).toStdWString();
    DialogHost &host = platform.dialogHost();
    QCOMPARE(host.hasDesktop(), display);
    // Without a display only the answer of hasDesktop() can be checked; the rest needs a window.
    if (!display)
        return;
    ProgressDialog dialog(host, L"Updating", L"Installing...", L"Install successful.", L"Failed.", L"Detail.", L"Close",
                          L"/nowhere/p.msi", L"Update Installation Error", L"Go to Downloaded File", L"Retry");
    QString shownTitle;
    QTimer::singleShot(100, [&] {
        // The loaded host is known only through its DialogHost interface, which is not used to
        // reach the widget, so the dialog is searched for among the application's windows.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget) && widget->isVisible())
                shownTitle = widget->windowTitle();
        }
        dialog.close();
    });
    QTimer::singleShot(20000, [&] { dialog.close(); });
    dialog.show();
    QCOMPARE(shownTitle, QString("Updating"));
}

// Creates the QApplication that the widgets and timers of these tests need.
QTEST_MAIN(tst_QtDialogHost)
#include "tst_QtDialogHost.moc"
