// The core's smiley list: a well-formed fixed model whose rows all carry an
// emoji, a picture file and a name, and picture tags only for its own files.

#include "commscore/chat/CoreSmileyListModel.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QTest>

// Walks the whole smiley model once and then asks it for picture tags. The walk gathers each row's
// text and file name into sets, so a repeated one makes a set smaller than the row count. The tag
// rows rely on the model's own data: a row without a file name borrows the picture of row 0, so
// the data names no existing picture and does not depend on the order of the list.
class TestCoreSmileyListModel : public QObject
{
    Q_OBJECT

private slots:
    void everyRowIsComplete();
    void pictureTags_data();
    void pictureTags();
};

void TestCoreSmileyListModel::everyRowIsComplete()
{
    CoreSmileyListModel model;
    // The tester stays attached for the rest of the slot and turns a broken model rule into a test
    // failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.rowCount() > 0);
    QSet<QString> texts;
    QSet<QString> files;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const QString text = index.data(CoreSmileyListModel::TextRole).toString();
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(row)));
        QVERIFY(!index.data(CoreSmileyListModel::DescriptionRole).toString().isEmpty());
        texts.insert(text);
        files.insert(index.data(CoreSmileyListModel::FileNameRole).toString());
    }
    // No smiley twice, by its text or by its picture.
    QCOMPARE(texts.size(), model.rowCount());
    QCOMPARE(files.size(), model.rowCount());
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(CoreSmileyListModel::TextRole), QByteArray("text"));
    QCOMPARE(roles.value(CoreSmileyListModel::DescriptionRole), QByteArray("description"));
    // Rows count from 0, so the row numbered rowCount() is the first beyond the end and must give
    // an invalid value.
    QVERIFY(!model.index(model.rowCount()).data(CoreSmileyListModel::TextRole).isValid());
}

void TestCoreSmileyListModel::pictureTags_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("tagged");

    QTest::newRow("a smiley's picture") << QString() << 13 << true;
    QTest::newRow("unknown file") << QStringLiteral("nobody.png") << 13 << false;
    // The quote in this name would close the quoted attribute and begin another one, so a tag
    // built from it would carry foreign markup.
    QTest::newRow("markup in the name") << QStringLiteral("smile.png\" onerror=\"x") << 13 << false;
    QTest::newRow("no size") << QString() << 0 << false;
}

void TestCoreSmileyListModel::pictureTags()
{
    QFETCH(QString, fileName);
    QFETCH(int, size);
    QFETCH(bool, tagged);
    CoreSmileyListModel model;
    const QModelIndex first = model.index(0);
    if (fileName.isEmpty())
        fileName = first.data(CoreSmileyListModel::FileNameRole).toString();
    const QString tag = model.getSmileyImgTag(fileName, size, size);
    QCOMPARE(!tag.isEmpty(), tagged);
    if (tagged) {
        QVERIFY(tag.startsWith(QStringLiteral("<img ")));
        // prepend() changes fileName itself, so this may only follow the call that takes the bare
        // name: "smile.png" would become "qrc:/smileys/smile.png".
        QVERIFY(tag.contains(QLatin1Char('"') + fileName.prepend(QStringLiteral("qrc:/smileys/")) + QLatin1Char('"')));
        // The fixed 13 fits because the one row that expects a tag asks for that size.
        QVERIFY(tag.contains(QStringLiteral("width=\"13\" height=\"13\"")));
    }
}

QTEST_GUILESS_MAIN(TestCoreSmileyListModel)
#include "tst_coresmileylistmodel.moc"
