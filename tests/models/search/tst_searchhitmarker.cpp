// The marked text of a search result: outside text stays text whatever it
// holds, and the mark sits on the plain text's hit.

#include "models/search/SearchHitMarker.h"

#include <QTest>
#include <QTextDocument>

class TestSearchHitMarker : public QObject
{
    Q_OBJECT

private slots:
    void marksOnlyThePlainTextHit_data();
    void marksOnlyThePlainTextHit();
    void longTextIsCutAroundTheHit();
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

QTEST_MAIN(TestSearchHitMarker)
#include "tst_searchhitmarker.moc"
