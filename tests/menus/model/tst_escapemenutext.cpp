// Outside texts in menu entries: every "&" shows as itself, never as the
// mark of a key.

#include "menus/model/EscapeMenuText.h"

#include <QAction>
#include <QTest>

class TestEscapeMenuText : public QObject
{
    Q_OBJECT

private slots:
    void outsideTextShowsAsItIs_data();
    void outsideTextShowsAsItIs();
};

void TestEscapeMenuText::outsideTextShowsAsItIs_data()
{
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("entryText");

    QTest::newRow("group name") << "R&D" << "R&&D";
    QTest::newRow("at both ends") << "&Team&" << "&&Team&&";
    QTest::newRow("doubled already") << "A&&B" << "A&&&&B";
    QTest::newRow("without one") << "Sales" << "Sales";
    QTest::newRow("empty") << "" << "";
}

void TestEscapeMenuText::outsideTextShowsAsItIs()
{
    QFETCH(QString, outside);
    QFETCH(QString, entryText);

    const QString text = escapeMenuText(outside);
    QCOMPARE(text, entryText);
    // What a menu shows of the entry: the text itself, no key marked.
    QAction action(text, nullptr);
    QCOMPARE(action.iconText(), outside);
}

QTEST_MAIN(TestEscapeMenuText)
#include "tst_escapemenutext.moc"
