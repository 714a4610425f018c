// The marked text of a search result: outside text stays text whatever it
// holds, the mark sits on the plain text's hit, and the hit shows in its
// row however far into the text it lies.

#include "models/search/SearchHitMarker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>
#include <QTextDocument>

class TestSearchHitMarker : public QObject
{
    Q_OBJECT

private slots:
    void marksOnlyThePlainTextHit_data();
    void marksOnlyThePlainTextHit();
    void longTextIsCutAroundTheHit();
    void hitShowsInItsRow_data();
    void hitShowsInItsRow();
};

void TestSearchHitMarker::marksOnlyThePlainTextHit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hitStart");
    QTest::addColumn<int>("hitLength");
    QTest::addColumn<QString>("marked");

    QTest::newRow("plain") << "the floor plan" << 10 << 4 << "the floor <b>plan</b>";
    QTest::newRow("markup") << "<b>bold</b> plan" << 12 << 4 << "&lt;b&gt;bold&lt;/b&gt; <b>plan</b>";
    QTest::newRow("script") << "<script>alert(1)</script>plan" << 25 << 4
                            << "&lt;script&gt;alert(1)&lt;/script&gt;<b>plan</b>";
    QTest::newRow("entities stay literal") << "&lt;plan&gt; &amp;" << 4 << 4
                                           << "&amp;lt;<b>plan</b>&amp;gt; &amp;amp;";
    QTest::newRow("hit inside what would be a tag") << "<a href=\"x\">plan</a>" << 1 << 1
                                                    << "&lt;<b>a</b> href=&quot;x&quot;&gt;plan&lt;/a&gt;";
    QTest::newRow("bidi controls left out") << QString::fromUtf8("\u202Eplan\u202C and \u2067x\u2069") << 1 << 4
                                            << "<b>plan</b> and x";
    QTest::newRow("line breaks become blanks") << "one\ntwo\r\nplan" << 9 << 4 << "one two  <b>plan</b>";
    QTest::newRow("hit past the end marks nothing") << "<i>plan</i>" << 9 << 4 << "&lt;i&gt;plan&lt;/i&gt;";
    QTest::newRow("negative hit marks nothing") << "plan" << -1 << 4 << "plan";
    QTest::newRow("empty hit marks nothing") << "plan" << 0 << 0 << "plan";
}

void TestSearchHitMarker::marksOnlyThePlainTextHit()
{
    QFETCH(QString, text);
    QFETCH(int, hitStart);
    QFETCH(int, hitLength);
    QFETCH(QString, marked);

    const QString result = SearchHitMarker::markedText(text, hitStart, hitLength);
    QCOMPARE(result, marked);
    // Read as rich text, the row shows the text without its controls.
    QTextDocument document;
    document.setHtml(result);
    QCOMPARE(document.toPlainText().contains(QLatin1String("<b>")), text.contains(QLatin1String("<b>")));
}

void TestSearchHitMarker::longTextIsCutAroundTheHit()
{
    const QString before(500, QLatin1Char('a'));
    const QString after(500, QLatin1Char('z'));
    // The window would begin inside the surrogate pair before the hit.
    const QString text = before + QString::fromUtf8("\U0001F600") + QStringLiteral(" plan ") + after;
    const int hit = text.indexOf(QLatin1String("plan"));
    const QString result = SearchHitMarker::markedText(text, hit, 4, 6);
    QVERIFY(result.startsWith(QChar(0x2026)));
    QVERIFY(result.endsWith(QChar(0x2026)));
    QVERIFY(result.contains(QLatin1String("<b>plan</b>")));
    QVERIFY(result.size() < 60);
    for (int i = 0; i < result.size(); ++i) {
        if (result.at(i).isHighSurrogate())
            QVERIFY(i + 1 < result.size() && result.at(i + 1).isLowSurrogate());
        if (result.at(i).isLowSurrogate())
            QVERIFY(i > 0 && result.at(i - 1).isHighSurrogate());
    }
}

void TestSearchHitMarker::hitShowsInItsRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::addColumn<qreal>("width");
    // Whether the row starts at a word (after an ellipsis when it is cut).
    QTest::addColumn<bool>("atWordStart");

    QString words;
    for (int i = 0; words.size() < 3000; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    QTest::newRow("far into a long text") << words + QStringLiteral("plan ") + words << "plan" << 240.0 << true;
    // Shorter than a long text's cut, longer than the row.
    QTest::newRow("past the row's width")
        << QStringLiteral("The meeting about the budget moved twice this week, and the new room is on the "
                          "second floor by the plan")
        << "plan" << 200.0 << true;
    QTest::newRow("near the start") << "the floor plan is ready" << "plan" << 300.0 << true;
    // Past a third of the row, yet whole within it: the start stays.
    QTest::newRow("within the row") << "the whole floor plan" << "plan" << 300.0 << true;
    QTest::newRow("inside one long word") << QString(400, QLatin1Char('x')) + QStringLiteral("plan") << "plan"
                                          << 200.0 << false;
    QTest::newRow("line breaks and controls before the hit")
        << QString::fromUtf8("one\ntwo\u202e three four five six seven eight nine ten eleven twelve plan")
        << "plan" << 160.0 << true;
    QTest::newRow("a narrow row") << words + QStringLiteral("plan") << "plan" << 60.0 << true;
}

void TestSearchHitMarker::hitShowsInItsRow()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QFETCH(qreal, width);
    QFETCH(bool, atWordStart);

    QFont font;
    font.setPixelSize(13);
    const QFontMetricsF metrics(font);
    const int hitStart = text.indexOf(found);
    QVERIFY(hitStart >= 0);
    const QString result = SearchHitMarker::markedLine(text, hitStart, found.size(), metrics, width);
    const int mark = result.indexOf(QLatin1String("<b>") + found + QLatin1String("</b>"));
    QVERIFY2(mark >= 0, qPrintable(result));
    QTextDocument document;
    document.setHtml(result.left(mark));
    const QString lead = document.toPlainText();
    // The found word shows whole in the row.
    QVERIFY2(metrics.horizontalAdvance(lead + found) <= width, qPrintable(lead));
    // Cut before the hit: an ellipsis says so, and the row begins with a
    // word where one begins before the hit.
    const bool cut = lead.startsWith(QChar(0x2026));
    QCOMPARE(cut, metrics.horizontalAdvance(text.left(hitStart) + found) > width);
    if (cut) {
        const QString kept = lead.mid(1);
        const QString before = text.left(hitStart);
        QVERIFY(before.size() > kept.size());
        QCOMPARE(before.at(before.size() - kept.size() - 1).isSpace(), atWordStart);
    }
    // The text after the hit follows it.
    QVERIFY(result.mid(mark).size() > found.size() + 7 || hitStart + found.size() == text.size());
}

QTEST_MAIN(TestSearchHitMarker)
#include "tst_searchhitmarker.moc"
