// The shared texts and formats, as tables; and the texts follow the
// installed translator at the moment of the call.

#include "translations/LumerisTranslations.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QTranslator>
#include <QTest>

#include <climits>

// The system locale is read from the environment once, when it is first
// used: it is fixed here, before anything runs, so that the expected times
// are known beforehand.
static const bool systemLocaleFixed = qputenv("LC_ALL", "en_US.UTF-8");

namespace {

// Answers every text of the shared context with a marked copy.
class MarkingTranslator : public QTranslator
{
public:
    // Nothing is loaded from a file, so the base class would count as empty, and
    // installTranslator() returns false for an empty translator.
    bool isEmpty() const override { return false; }
    // The marks go around the source pattern before any number is put into it, so "%1 KB"-like
    // texts come back with the value inside the marks. The disambiguation and the plural count are
    // ignored.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means "no answer here": Qt then asks the next translator and in the end
        // falls back to the source text.
        if (qstrcmp(context, "SharedTexts") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
};

} // namespace

// Table-driven tests: a slot with a matching _data slot runs once per row. Installed translators
// belong to the whole application, so a test that installs one has to take it out again, or the
// plain English expectations of the other tests would fail.
class tst_SharedTextFunctions : public QObject
{
    Q_OBJECT

private slots:
    void fileSizes_data();
    void fileSizes();
    void signedOffsets_data();
    void signedOffsets();
    void kindCodes_data();
    void kindCodes();
    void errorMessages_data();
    void errorMessages();
    void countAndCodeTexts();
    void fixedTexts();
    void timeFormats_data();
    void timeFormats();
    void timeWithoutSecondsUsesTheSystemPattern();
    void plainText_data();
    void plainText();
    void textsAreTranslatedWhenCalled();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
};

// No translator is installed for these rows, so the texts are the source texts. The singular "1
// byte" needs a loaded translation and is checked in countsTakeTheLanguagesPluralForms().
void tst_SharedTextFunctions::fileSizes_data()
{
    // QFETCH finds a column by its name and checks its type, so both must match the declarations
    // in fileSizes().
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    // A negative size lies below the first threshold and is printed as it is, in bytes.
    QTest::newRow("negative") << qint64(-5) << "-5 bytes";
    QTest::newRow("zero") << qint64(0) << "0 bytes";
    // The last size shown in bytes; one more byte and the text changes to kilobytes with one
    // decimal.
    QTest::newRow("1023") << qint64(1023) << "1023 bytes";
    QTest::newRow("1024") << qint64(1024) << "1.0 KB";
    QTest::newRow("1536") << qint64(1536) << "1.5 KB";
    // The unit is chosen before rounding: 1048575 / 1024 is 1023.999, which one decimal turns into
    // 1024.0, and the text stays in KB.
    QTest::newRow("just below a megabyte") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("1 MB") << qint64(1048576) << "1.0 MB";
    QTest::newRow("1 GB") << qint64(1073741824) << "1.0 GB";
    // GB is the largest unit, so the number simply grows: 6047313952768 / 1073741824 = 5632.
    QTest::newRow("5.5 TB as GB") << qint64(6047313952768) << "5632.0 GB";
}

void tst_SharedTextFunctions::fileSizes()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(formatByteCount(size), text);
}

// A positive offset carries an explicit plus sign, zero carries none.
void tst_SharedTextFunctions::signedOffsets_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 12 << "+12";
    QTest::newRow("negative") << -7 << "-7";
    QTest::newRow("largest") << INT_MAX << "+2147483647";
    QTest::newRow("smallest but one") << INT_MIN + 1 << "-2147483647";
    // INT_MIN has no positive counterpart in an int, so negating it would overflow. It gets a text
    // of its own, while INT_MIN + 1 is still printed as a number.
    QTest::newRow("smallest") << INT_MIN << "Out of range";
}

void tst_SharedTextFunctions::signedOffsets()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(formatSignedOffset(n), text);
}

void tst_SharedTextFunctions::kindCodes_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("12") << 12u << "Low";
    QTest::newRow("20") << 20u << "Standard";
    QTest::newRow("30") << 30u << "High";
    QTest::newRow("31") << 31u << "HD";
    // A code without a name gives an empty text, even when it lies between known ones, as 13 does
    // between 12 and 20.
    QTest::newRow("13") << 13u << "";
    QTest::newRow("0") << 0u << "";
}

void tst_SharedTextFunctions::kindCodes()
{
    QFETCH(uint, code);
    QFETCH(QString, text);
    QCOMPARE(trByKindCode(code), text);
}

void tst_SharedTextFunctions::errorMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Code 0 means that nothing went wrong, so there is no text to show.
    QTest::newRow("no error") << 0 << "";
    QTest::newRow("1") << 1 << "The network is not available.";
    QTest::newRow("2") << 2 << "The user name or password is not correct.";
    QTest::newRow("8") << 8 << "The server ended the session.";
    QTest::newRow("100019") << 100019 << "The file is too large to send.";
    QTest::newRow("101002") << 101002 << "The contact could not be found.";
    QTest::newRow("110649") << 110649 << "The meeting has already ended.";
    // Codes without a sentence of their own, negative ones included, share one general message, so
    // a caller gets an empty text for 0 but not for an unknown failure.
    QTest::newRow("other") << 3 << "The operation could not be completed.";
    QTest::newRow("negative") << -1 << "The operation could not be completed.";
}

void tst_SharedTextFunctions::errorMessages()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(trErrorMessage(code), text);
}

// The count is put into the plural source text. For session errors the code picks the sentence and
// is also printed in it: 409 has its own wording, 500 takes the general one.
void tst_SharedTextFunctions::countAndCodeTexts()
{
    QCOMPARE(trCountText(3), QStringLiteral("3 participants"));
    QCOMPARE(trCountText2(0), QStringLiteral("0 waiting"));
    QCOMPARE(trErrorCodeText(409), QStringLiteral("The session is in use elsewhere (error 409)."));
    QCOMPARE(trErrorCodeText(500), QStringLiteral("The session failed (error 500)."));
}

void tst_SharedTextFunctions::fixedTexts()
{
    QCOMPARE(trChoice(true), QStringLiteral("Hub"));
    QCOMPARE(trChoice(false), QStringLiteral("Home"));
    // The wording of these three is left open: they must not be empty, and the second and third
    // must differ.
    QVERIFY(!trFixedTextA().isEmpty());
    QVERIFY(!trFixedTextB().isEmpty());
    QVERIFY(!trFixedTextC().isEmpty());
    QVERIFY(trFixedTextB() != trFixedTextC());
}

// The seconds go together with the separator in front of them, while anything after them stays:
// "h:mm:ss AP" loses ":ss" and keeps " AP".
void tst_SharedTextFunctions::timeFormats_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("withoutSeconds");
    QTest::newRow("12-hour") << "h:mm:ss AP" << "h:mm AP";
    QTest::newRow("24-hour") << "HH:mm:ss" << "HH:mm";
    QTest::newRow("no seconds") << "HH:mm" << "HH:mm";
    QTest::newRow("dotted") << "H.mm.ss" << "H.mm";
    QTest::newRow("single s") << "h:mm:s" << "h:mm";
    // With no separator in front of the seconds, the one behind them is left standing, hence the
    // leading colon.
    QTest::newRow("seconds first") << "ss:mm" << ":mm";
}

void tst_SharedTextFunctions::timeFormats()
{
    QFETCH(QString, pattern);
    QFETCH(QString, withoutSeconds);
    QCOMPARE(timeFormatWithoutSeconds(pattern), withoutSeconds);
}

void tst_SharedTextFunctions::timeWithoutSecondsUsesTheSystemPattern()
{
    // American English: 12-hour times.
    QVERIFY(systemLocaleFixed);
    // Seconds are cut off, not rounded: 9:05:59 below stays 9:05.
    QCOMPARE(formatTimeWithoutSeconds(QTime(13, 7, 45)), QStringLiteral("1:07 PM"));
    QCOMPARE(formatTimeWithoutSeconds(QTime(9, 5, 59)), QStringLiteral("9:05 AM"));
}

void tst_SharedTextFunctions::plainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("markup") << "<b>Hello</b> <i>there</i>" << "Hello there";
    // Entities are decoded after the markup is recognised, so "&lt;c&gt;" ends as the visible text
    // "<c>" and is not dropped as a tag.
    QTest::newRow("entities") << "a &amp; b &lt;c&gt;" << "a & b <c>";
    QTest::newRow("plain stays") << "just text" << "just text";
    QTest::newRow("empty") << "" << "";
}

void tst_SharedTextFunctions::plainText()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QCOMPARE(htmlToPlainText(html), plain);
}

void tst_SharedTextFunctions::textsAreTranslatedWhenCalled()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(trChoice(true), QStringLiteral("<Hub>"));
    // 2048 / 1024 = 2.0. The number is inserted after the lookup, so it appears between the marks.
    QCOMPARE(formatByteCount(2048), QStringLiteral("<2.0 KB>"));
    // Code 0 must not reach the translator at all, which would answer even an empty source text
    // with "<>".
    QCOMPARE(trErrorMessage(0), QString());
    // The next call must give English again, which shows that no translated text is kept. If a
    // check above fails and returns early, the destructor of QTranslator uninstalls it.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(trChoice(true), QStringLiteral("Hub"));
}

void tst_SharedTextFunctions::countsTakeTheLanguagesPluralForms_data()
{
    QTest::addColumn<QString>("language");
    // Selects the function under test in countsTakeTheLanguagesPluralForms(); a value other than
    // "participants" or "bytes" leads to the question about deleting entries.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("en, one participant") << "en" << "participants" << 1 << "1 participant";
    QTest::newRow("en, two participants") << "en" << "participants" << 2 << "2 participants";
    QTest::newRow("en, one byte") << "en" << "bytes" << 1 << "1 byte";
    // English uses the plural for zero.
    QTest::newRow("en, no bytes") << "en" << "bytes" << 0 << "0 bytes";
    QTest::newRow("en, one selected entry") << "en" << "entries" << 1
                                            << "Do you want to delete the 1 selected entry?";
    QTest::newRow("de, one participant") << "de" << "participants" << 1 << "1 Teilnehmer";
    QTest::newRow("fr, one byte") << "fr" << "bytes" << 1 << "1 octet";
    QTest::newRow("fr, 1023 bytes") << "fr" << "bytes" << 1023 << "1023 octets";
    // Polish has several plural forms: 3 takes the one for 2 to 4, 5 takes another, and 22 goes
    // back to the first because it ends in 2 and is not 12.
    QTest::newRow("pl, three participants") << "pl" << "participants" << 3 << "3 uczestnicy";
    QTest::newRow("pl, five participants") << "pl" << "participants" << 5 << "5 uczestników";
    QTest::newRow("pl, 22 bytes") << "pl" << "bytes" << 22 << "22 bajty";
}

void tst_SharedTextFunctions::countsTakeTheLanguagesPluralForms()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(QString, text);
    // The .qm files are read from the resource path used below, so this comes before load().
    initialiseLumerisTranslations();
    QTranslator translator;
    // The row's language completes the file name, "pl" giving lumeris_pl.qm. load() returns false
    // when the file is not found, which stops the row here.
    QVERIFY(translator.load(QStringLiteral(":/translations/lumeris_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QString result;
    if (kind == QLatin1String("participants"))
        result = trCountText(count);
    else if (kind == QLatin1String("bytes"))
        result = formatByteCount(count);
    else
        result = QCoreApplication::translate("MainWindowController", "Do you want to delete the %n selected entries?",
                                             nullptr, count);
    // The result is already fetched, and the translator goes before the comparison, so a mismatch
    // cannot leave one language installed for the next row.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(result, text);
}

QTEST_MAIN(tst_SharedTextFunctions)
#include "tst_sharedtextfunctions.moc"
