// A few texts in one allocation answer each text as given, null or empty,
// Latin-1 or not, short or long, compare and hash as the texts do; copies,
// replacements and references to one text leave the others as they were.

#include "commscore/model/CoreTextBlock.h"

#include <QHash>
#include <QVector>
#include <QTest>

#include <memory>

// Each test builds blocks, reads them through text(), view() and length(), and then changes or
// destroys the object they came from. The first test takes its rows from the _data slot of the
// same name. The other two keep their source block on the heap, so that it can be destroyed before
// the checks run.
class tst_CoreTextBlock : public QObject
{
    Q_OBJECT

private slots:
    void textsReadBackAsGiven_data();
    void textsReadBackAsGiven();
    void copiesAndReplacementsStandApart();
    void referencesKeepTheirText();
};

void tst_CoreTextBlock::textsReadBackAsGiven_data()
{
    QTest::addColumn<QStringList>("texts");
    // A braced list cannot be streamed into a test row, because the row's operator is a template
    // that cannot deduce its type. The lambda gives the list a type and turns plain literals into
    // QString.
    const auto list = [](std::initializer_list<QString> texts) { return QStringList(texts); };
    QTest::newRow("id, address, mail and phone")
        << list({"c-12", "person12@lumeris.test", "person12@mail.lumeris.test", "+1 555 100012"});
    QTest::newRow("mail and phone") << list({"person1@mail.lumeris.test", "+1 555 100001"});
    QTest::newRow("null and text") << list({QString(), "+1 555"});
    QTest::newRow("text and nulls") << list({"ann@lumeris.test", QString(), QString()});
    QTest::newRow("nulls only") << list({QString(), QString()});
    // QString("") is empty but not null, while QString() is both, so this row fails if the block
    // folds the two into one.
    QTest::newRow("empty, not null") << list({QString(""), QString(""), QString("x")});
    QTest::newRow("Latin-1 beyond ASCII") << list({QString::fromUtf8("zoë@lumeris.test"), QString::fromUtf8("ß 5")});
    QTest::newRow("beyond Latin-1 in the last")
        << list({"c-1", "a@lumeris.test", QString(), QString::fromUtf8("Łucja 😀")});
    QTest::newRow("beyond Latin-1 in the first") << list({QString::fromUtf8("大@例え.test"), "1", QString::fromUtf8("ÿ")});
    // 70000 characters are more than the 65535 a 16-bit length can hold.
    QTest::newRow("long Latin-1") << list({"c-2", QString(70000, QLatin1Char('m')), "+1"});
    // 65536 is the first length that would wrap to 0 in 16 bits. The long text stands between two
    // others, so a wrong length would also show in where the third text starts.
    QTest::newRow("long, beyond Latin-1") << list({QString(3, QChar(0x4E2D)), QString(65536, QChar(0x4E2D)), "é"});
    QTest::newRow("eight") << list({"1", "22", "333", QString(), "", QString::fromUtf8("é"), "7", "8"});
}

void tst_CoreTextBlock::textsReadBackAsGiven()
{
    QFETCH(QStringList, texts);
    // The constructor takes a pointer and a count, so the texts are first laid side by side in a
    // vector.
    const QVector<QString> given(texts.cbegin(), texts.cend());
    const CoreTextBlock block(given.constData(), given.size());
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        const CoreTextView view = block.view(i);
        QCOMPARE(block.text(i), text);
        // QString counts a null and an empty text as equal, so the comparison above passes for
        // either and nullness needs its own check.
        QCOMPARE(block.text(i).isNull(), text.isNull());
        QCOMPARE(view.isNull(), text.isNull());
        QCOMPARE(block.length(i), text.size());
        QVERIFY(view == text);
        QVERIFY(view == CoreTextView(text));
        QVERIFY(!(view != text));
        // The view must hash as the QString does, with the default seed, so that either form finds
        // the same entry in a hash.
        QCOMPARE(view.hash(), qHash(text));
        // Another text of the same length is not the same.
        if (!text.isEmpty()) {
            QString other = text;
            // Flipping the lowest bit changes the last character and keeps the length: "+1 555"
            // ends in 5 (0x35) and becomes "+1 554" (0x34). A Latin-1 character stays within
            // Latin-1, so neither length nor range gives the difference away.
            other[other.size() - 1] = QChar(other.at(other.size() - 1).unicode() ^ 1);
            QVERIFY(view != other);
            QVERIFY(view != CoreTextView(other));
        }
    }
    // Past the texts given, and far past them, a text is null.
    QVERIFY(block.text(texts.size()).isNull());
    QVERIFY(block.view(CoreTextBlock::MaximumCount).isNull());
}

void tst_CoreTextBlock::copiesAndReplacementsStandApart()
{
    // The source lives on the heap so that reset() below can end it while its copy is still in
    // use.
    auto block = std::make_unique<CoreTextBlock>(
        CoreTextBlock{QStringLiteral("c-1"), QStringLiteral("a@lumeris.test"), QStringLiteral("+1 555")});
    CoreTextBlock copy = *block;
    QVERIFY(copy.isSharedWith(*block));
    // The new text goes beyond Latin-1 while the texts around it are ASCII, so texts 0 and 1 must
    // survive the change of range.
    const CoreTextBlock replaced = copy.with(2, QString::fromUtf8("+1 555 ✆"), 4);
    // The last argument does not cap the count: index 3 with a 2 there still gives a block of four
    // texts.
    const CoreTextBlock grown = copy.with(3, QStringLiteral("x"), 2);
    block.reset();
    QCOMPARE(copy.text(1), QStringLiteral("a@lumeris.test"));
    QCOMPARE(copy.text(2), QStringLiteral("+1 555"));
    QCOMPARE(replaced.text(0), QStringLiteral("c-1"));
    QCOMPARE(replaced.text(1), QStringLiteral("a@lumeris.test"));
    QCOMPARE(replaced.text(2), QString::fromUtf8("+1 555 ✆"));
    QVERIFY(replaced.text(3).isNull());
    QCOMPARE(grown.count(), 4);
    QCOMPARE(grown.text(2), QStringLiteral("+1 555"));
    QCOMPARE(grown.text(3), QStringLiteral("x"));
    // A text replaced by null in a block of nulls otherwise holds nothing.
    QCOMPARE(CoreTextBlock{QStringLiteral("x")}.with(0, QString(), 4).count(), 0);
    CoreTextBlock moved = std::move(copy);
    // Assigning to a moved-from block must work. Emptying the other block on the next line must
    // then leave this one's texts alone.
    copy = moved;
    moved = CoreTextBlock();
    QCOMPARE(copy.text(2), QStringLiteral("+1 555"));
    QCOMPARE(moved.count(), 0);
    QVERIFY(moved.text(0).isNull() && moved.text(1).isNull());
    QCOMPARE(moved.length(0) + moved.length(1), 0);
}

void tst_CoreTextBlock::referencesKeepTheirText()
{
    auto block = std::make_unique<CoreTextBlock>(
        CoreTextBlock{QStringLiteral("c-1"), QString::fromUtf8("zoë@lumeris.test"), QString()});
    // References are taken to a text beyond ASCII and to a null one, and both are read after the
    // block is gone.
    CoreTextRef address(*block, 1);
    const CoreTextRef none(*block, 2);
    const CoreTextRef own(QString::fromUtf8("大@例え.test"));
    block.reset();
    QCOMPARE(address.toString(), QString::fromUtf8("zoë@lumeris.test"));
    QVERIFY(none.view().isNull());
    QCOMPARE(own.toString(), QString::fromUtf8("大@例え.test"));
    CoreTextRef copy = address;
    // Only this reference may change; the copy taken just before keeps the earlier text.
    address = own;
    QCOMPARE(copy.toString(), QString::fromUtf8("zoë@lumeris.test"));
    QCOMPARE(address.toString(), own.toString());
    CoreTextRef moved = std::move(copy);
    // A moved-from reference must read as null, which is more than C++ asks of moved-from objects
    // in general.
    QVERIFY(copy.view().isNull());
    QCOMPARE(moved.toString(), QString::fromUtf8("zoë@lumeris.test"));
    QVERIFY(CoreTextRef().view().isNull());
}

QTEST_GUILESS_MAIN(tst_CoreTextBlock)
#include "tst_coretextblock.moc"
