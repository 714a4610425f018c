// Which files go to the desktop's viewer: only a regular file of the user,
// by an absolute path, never a link, a folder or a relative path.

#include "platform/LocalDocumentViewer.h"
#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class TestLocalDocumentViewer : public QObject
{
    Q_OBJECT

private slots:
    void onlyOwnRegularFilesOpen_data();
    void onlyOwnRegularFilesOpen();
};

void TestLocalDocumentViewer::onlyOwnRegularFilesOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");

    QTest::newRow("regular file") << "fax.pdf" << true;
    QTest::newRow("link to a regular file") << "link.pdf" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("missing file") << "missing.pdf" << false;
    QTest::newRow("relative path") << "relative" << false;
    QTest::newRow("empty path") << "" << false;
}

void TestLocalDocumentViewer::onlyOwnRegularFilesOpen()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("fax.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    QVERIFY(QFile::link(file.fileName(), folder.filePath(QStringLiteral("link.pdf"))));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));

    QString path;
    if (name == QLatin1String("relative"))
        path = QDir::current().relativeFilePath(file.fileName());
    else if (!name.isEmpty())
        path = folder.filePath(name);

    UrlRecorder viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    const bool opened = LocalDocumentViewer::open(path);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(opened, opens);
    QCOMPARE(viewer.urls, opens ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());
}

QTEST_MAIN(TestLocalDocumentViewer)
#include "tst_LocalDocumentViewer.moc"
