// The chat selection: the copy text of one and of several messages, the
// characters the copy drops or turns into line breaks, the signals of each
// operation, and which ranges the helper deletes.

#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/text/TextSelectionHelper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Each test starts with an empty helper and selects rows by number; a row has at most one range.
class tst_TextSelectionHelper : public QObject
{
    Q_OBJECT

private slots:
    void copyText_data();
    void copyText();
    void copyPutsTextOnClipboard();
    void signals_();
    void replacedRangesAreDeleted();
    void shiftMovesRows();
};

void tst_TextSelectionHelper::copyText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("senders");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("expected");

    // A single message is copied bare: its sender "Ann" does not appear.
    QTest::newRow("one message, no header")
        << QStringList{"hello"} << QStringList{"Ann"} << QList<int>{4} << "hello";
    // The rows decide the order, not the order of selecting: row 2 comes before row 7 although it
    // was added second.
    QTest::newRow("two messages in row order")
        << QStringList{"second", "first"} << QStringList{"Bob", "Ann"} << QList<int>{7, 2}
        << "Ann: first\nBob: second";
    // The header is written even when nothing follows it, so the line ends with the space after
    // the colon.
    QTest::newRow("empty text keeps its header")
        << QStringList{"", "x"} << QStringList{"Ann", "Bob"} << QList<int>{1, 2} << "Ann: \nBob: x";
    // With neither sender nor time there is no header, and the texts are just joined by line
    // breaks.
    QTest::newRow("two without senders")
        << QStringList{"a", "b"} << QStringList{"", ""} << QList<int>{1, 2} << "a\nb";
    QTest::newRow("line separator, zero width space, object replacement")
        << QStringList{QString::fromUtf8("a\u2028b\u200Bc\uFFFCd")} << QStringList{""} << QList<int>{0}
        << "a\nbcd";
}

void tst_TextSelectionHelper::copyText()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, senders);
    QFETCH(QList<int>, rows);
    QFETCH(QString, expected);

    // Declared before the helper, so the helper is destroyed first and leaves its parent. The
    // other way round, the parent would delete an object on the stack.
    QObject owner;
    TextSelectionHelper helper(&owner);
    for (int i = 0; i < texts.size(); ++i)
        helper.updateSelection(rows.at(i), texts.at(i), 0, texts.at(i).size(), senders.at(i));
    // Each text was selected in full, from 0 to its size, so nothing is cut off at the ends.
    QCOMPARE(helper.selectedText(), expected);
    QCOMPARE(helper.property("selectedText").toString(), expected);
}

void tst_TextSelectionHelper::copyPutsTextOnClipboard()
{
    QObject owner;
    TextSelectionHelper helper(&owner);
    // The 30 seconds must not show up in the copied header.
    const QDateTime when(QDate(2026, 3, 4), QTime(9, 41, 30));
    helper.updateSelection(1, QStringLiteral("hi"), 0, 2, QString(), when);
    helper.updateSelection(2, QStringLiteral("yo"), 0, 2, QStringLiteral("Bob"), when);
    helper.copy();
    // Built with the system locale, as the format of date and time depends on the machine.
    const QString stamp = QLocale::system().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                          + formatTimeWithoutSeconds(when.time());
    // A time without sender uses the two-part header with the time first.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             stamp + QStringLiteral(": hi\n[") + stamp + QStringLiteral("] Bob: yo"));
}

void tst_TextSelectionHelper::signals_()
{
    QObject owner;
    TextSelectionHelper helper(&owner);
    QSignalSpy changed(&helper, &TextSelectionHelper::selectedTextChanged);
    QSignalSpy selectAll(&helper, &TextSelectionHelper::selectAllClicked);

    // Deselecting a row that has no range changes nothing and stays silent, whereas clearing
    // announces a change even when nothing was selected.
    helper.deselectIndex(3);
    QCOMPARE(changed.count(), 0);
    helper.clearSelection();
    QCOMPARE(changed.count(), 1);

    // Arguments are the row and the start position, here row 3 from character 5.
    TextSelectionRange *range = helper.initSelection(3, 5);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(range->selectionStart(), 5);
    QCOMPARE(helper.getSelection(3), range);
    QCOMPARE(helper.getSelection(4), nullptr);
    QSignalSpy cleared(range, &TextSelectionRange::selectionCleared);
    // Turns null when the range is deleted. No event loop runs before the check below, so the
    // deletion has to happen inside deselectIndex(), after selectionCleared was emitted.
    QPointer<TextSelectionRange> guard(range);
    helper.deselectIndex(3);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!guard);

    // The helper does not know the messages; it passes the request on as a signal.
    helper.selectAll();
    QCOMPARE(selectAll.count(), 1);
}

void tst_TextSelectionHelper::replacedRangesAreDeleted()
{
    QObject owner;
    TextSelectionHelper helper(&owner);
    QPointer<TextSelectionRange> first = helper.initSelection(1, 0);
    QSignalSpy firstCleared(first.data(), &TextSelectionRange::selectionCleared);
    // A second selection in the same row replaces the first range, which announces that it is
    // cleared and is deleted.
    QPointer<TextSelectionRange> second = helper.initSelection(1, 2);
    QVERIFY(!first);
    QCOMPARE(firstCleared.count(), 1);
    QCOMPARE(helper.getSelection(1), second.data());

    // A whole-selection map replaces the old ranges; those not handed over go.
    QPointer<TextSelectionRange> kept = helper.initSelection(2, 0);
    // Created without a parent: setSelections() takes it over and makes the helper its owner.
    auto *fresh = new TextSelectionRange;
    fresh->set(QStringLiteral("all"), 0, 3, QString(), QDateTime());
    // Row 2 is handed over again and survives; the range of row 1 is not in the map and is
    // deleted.
    helper.setSelections({{2, kept.data()}, {5, fresh}});
    QVERIFY(!second);
    QVERIFY(kept);
    QCOMPARE(fresh->parent(), &helper);
    QCOMPARE(helper.getSelection(5), fresh);

    QPointer<TextSelectionRange> freshGuard(fresh);
    helper.clearSelection();
    QVERIFY(!kept);
    QVERIFY(!freshGuard);
    QCOMPARE(helper.selectedText(), QString());
}

void tst_TextSelectionHelper::shiftMovesRows()
{
    QObject owner;
    TextSelectionHelper helper(&owner);
    helper.updateSelection(0, QStringLiteral("a"), 0, 1, QStringLiteral("Ann"));
    helper.updateSelection(1, QStringLiteral("b"), 0, 1, QStringLiteral("Bob"));
    TextSelectionRange *b = helper.getSelection(1);
    QSignalSpy changed(&helper, &TextSelectionHelper::selectedTextChanged);
    // Rows 0 and 1 become 3 and 4, with one signal for the whole move.
    helper.shiftIndexes(3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(helper.getSelection(1), nullptr);
    // The same object as before under its new row, so pointers to a range stay valid across a
    // shift.
    QCOMPARE(helper.getSelection(4), b);
    QCOMPARE(helper.selectedText(), QStringLiteral("Ann: a\nBob: b"));
}

QTEST_MAIN(tst_TextSelectionHelper)
#include "tst_textselectionhelper.moc"
