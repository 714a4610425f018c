// The files picked for the next chat message: the rows and their roles, the
// removal and the reset, and the size limit at its edge (sparse files: the
// test never writes their bytes).

#include "models/chat/AttachmentsToSendModel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Checks the list model behind the files picked for a chat message, with real files made in a
// temporary directory. The file() helper turns a name and a size into a local file URL, and the
// tests feed these to the model and compare its rows, roles and signals with what went in. Each
// test that needs a model builds its own, so the directory is the only state the tests share; a
// name used twice there, such as a.txt, simply means the file is written again. The size check is
// static and needs no model.
class TestAttachmentsToSendModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsInTheOrderPicked();
    void removeOnlyRowsThatAreThere_data();
    void removeOnlyRowsThatAreThere();
    void clearIsOneReset();
    void sizeLimit_data();
    void sizeLimit();

private:
    QUrl file(const QString &name, qint64 size);

    // Deleted with its files when the test object goes, so a URL from file() holds only for the
    // life of this object.
    QTemporaryDir m_dir;
};

void TestAttachmentsToSendModel::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// A file of the size; beyond a few bytes it is sparse.
QUrl TestAttachmentsToSendModel::file(const QString &name, qint64 size)
{
    QFile out(m_dir.filePath(name));
    // Growing the empty file with resize() sets its length without writing data. A failed open or
    // resize gives an empty URL, which sizeLimit() catches with isValid().
    if (!out.open(QIODevice::WriteOnly) || !out.resize(size))
        return QUrl();
    return QUrl::fromLocalFile(out.fileName());
}

void TestAttachmentsToSendModel::rowsInTheOrderPicked()
{
    AttachmentsToSendModel model;
    // Attached before the first row so that it follows every insertion; a broken begin/end pair or
    // a wrong index then fails this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const QUrl report = file("report.pdf", 1500);
    const QUrl photo = file("photo.jpg", 20);
    model.addAttachment(report);
    model.addAttachment(photo);
    model.addAttachment(report); // the same file twice is two rows
    // One signal for each call: the rows come in singly, not as a batch.
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.count(), 3);
    QCOMPARE(model.data(model.index(0), AttachmentsToSendModel::FileNameRole).toString(), QString("report.pdf"));
    QCOMPARE(model.data(model.index(0), AttachmentsToSendModel::FileSizeRole).toLongLong(), 1500);
    QCOMPARE(model.data(model.index(1), AttachmentsToSendModel::AbsoluteFilePathRole).toString(),
             photo.toLocalFile());
    QCOMPARE(model.absoluteFilePaths(),
             (QStringList{report.toLocalFile(), photo.toLocalFile(), report.toLocalFile()}));
    // An exact count, so a role added to the model has to be added here too.
    QCOMPARE(model.roleNames().size(), 3);
    // The display role is not served.
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
}

void TestAttachmentsToSendModel::removeOnlyRowsThatAreThere_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("first") << 0 << QStringList{"b.txt", "c.txt"};
    QTest::newRow("last") << 2 << QStringList{"a.txt", "b.txt"};
    // With three rows the valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside on
    // either side.
    QTest::newRow("before the first") << -1 << QStringList{"a.txt", "b.txt", "c.txt"};
    QTest::newRow("after the last") << 3 << QStringList{"a.txt", "b.txt", "c.txt"};
}

void TestAttachmentsToSendModel::removeOnlyRowsThatAreThere()
{
    QFETCH(int, row);
    QFETCH(QStringList, left);
    AttachmentsToSendModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString &name : {"a.txt", "b.txt", "c.txt"})
        model.addAttachment(file(name, 1));
    // Made after the rows are in, so it counts only what removeAttachment() does.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.removeAttachment(row);
    // The expected names also give the expected signals: three names left means nothing was
    // removed and no signal, two left means exactly one.
    QCOMPARE(removed.count(), left.size() == 3 ? 0 : 1);
    QStringList names;
    for (int i = 0; i < model.rowCount(); ++i)
        names.append(model.data(model.index(i), AttachmentsToSendModel::FileNameRole).toString());
    QCOMPARE(names, left);
}

void TestAttachmentsToSendModel::clearIsOneReset()
{
    AttachmentsToSendModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addAttachment(file("a.txt", 1));
    model.addAttachment(file("b.txt", 1));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.clear();
    // The model has to announce a reset and no row removals; a loop over removeAttachment() would
    // fail both counts.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(model.rowCount(), 0);
}

void TestAttachmentsToSendModel::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("empty") << qint64(0) << false;
    // 2048 * 1024 * 1024 = 2147483648, and a file of just this size is still accepted. The number
    // is one more than a 32-bit int can hold, so sizes must stay qint64 all the way.
    QTest::newRow("exactly the limit") << qint64(2147483648) << false;
    QTest::newRow("one byte over") << qint64(2147483649) << true;
    // Cut down to 32 bits this would turn into -1294967296 and pass as small.
    QTest::newRow("3 GB") << qint64(3000000000) << true;
}

void TestAttachmentsToSendModel::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, tooLarge);
    // The size is part of the name, so each data row works on a file of its own.
    const QUrl url = file(QStringLiteral("f%1.bin").arg(size), size);
    QVERIFY(url.isValid());
    QCOMPARE(AttachmentsToSendModel::isFileTooLarge(url), tooLarge);
    // The same limit in units of 1024 * 1024 bytes; the two have to change together.
    QCOMPARE(AttachmentsToSendModel::maxFileSizeMb(), 2048);
    // A file that is not there has no size.
    QVERIFY(!AttachmentsToSendModel::isFileTooLarge(QUrl::fromLocalFile(m_dir.filePath("missing"))));
}

// Nothing here draws, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestAttachmentsToSendModel)
#include "tst_attachmentstosendmodel.moc"
