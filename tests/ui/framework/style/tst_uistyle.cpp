/*
 * Checks the application's colour, font, icon and logo style by driving one UiStyle object and
 * reading back what it reports. Before a test, the process-wide CoreControl switches are reset,
 * the shared colour and logo files are deleted and, except in the late-font test, a fresh style is
 * built; afterwards the style is destroyed and the switches are reset. Tests then edit colours,
 * switch modes, or pass data through CSV files, overrides and the shared files. Since the style
 * reads several switches and the shared colour file while it is being built, tests of those set
 * them first and build the style again.
 */
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "ui/framework/images/LogoImageProvider.h"
#include "qml/LumerisResources.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// QColor::name() gives "#rrggbb" and drops the alpha channel, so comparisons made through this
// helper say nothing about opacity. Tests that care about it check alpha() or rgba() as well.
QString hex(const QColor &color)
{
    return color.name();
}

// Reads "name,value" lines independently of UiStyle's own importer, so an export isn't checked by
// the code that wrote it. A file that can't be opened gives an empty map, just like an empty file.
// For a repeated name the last line wins.
QMap<QString, QString> readColorFile(const QString &path)
{
    QMap<QString, QString> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // Skipping empty parts drops the piece after the final newline. The split is on '\n' alone, so
    // a '\r' before it would stay in the value.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        // A line with an extra comma is left out instead of being cut short, so a badly formed
        // export shows up as a missing entry or a wrong size.
        if (fields.size() == 2)
            entries.insert(fields.at(0), fields.at(1));
    }
    return entries;
}

// Returns void because QVERIFY leaves the function with a plain return when it fails. The file is
// closed by its destructor, so the text is on disk before the caller lets the style read it.
void writeText(const QString &path, const QByteArray &text)
{
    // The shared colour file's folder may not exist yet on the machine running the tests, and
    // opening a file doesn't create its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

// Qt Test runs the private slots in the order declared here. It calls initTestCase() once, init()
// and cleanup() around the tests, and takes a slot ending in _data as the table of rows for the
// test of the same name. A new test must be declared in this section to run.
class TestUiStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void instanceFollowsTheStyle();
    void defaultsAreLoadedExplicitly();
    void getColorRefusesMalformedNames_data();
    void getColorRefusesMalformedNames();
    void changeColorValidatesValues_data();
    void changeColorValidatesValues();
    void changeColorMakesDerivedColorsFollowOnlyWhenNotExplicit();
    void darkModeChangesOnlyUnchosenColors();
    void setDefaultsByLevel();
    void setDefaultsAtLevelTwoDoesNotRerunRules();
    void invertAllTwiceIsTheIdentity_data();
    void invertAllTwiceIsTheIdentity();
    void invertAllKeepsAlpha();
    void randomizeAllDrawsDistinctColorsOfTheLevel();
    void csvRoundTrip();
    void csvFontKeyFollowsTheVariant();
    void importCsvKeepsToTheLevelAndTheFormat();
    void importCsvNeedsCustomisation();
    void exportWithoutFontAndByLevel();
    void colorOverridesRebuildThePalette();
    void colorOverridesAreSharedWhenSyncIsOn();
    void colorOverridesCannotAddLinesToTheSharedFile_data();
    void colorOverridesCannotAddLinesToTheSharedFile();
    void exportedFontFamilyCannotAddLines();
    void colorFileIsReadAtStartWhenSyncIsOn();
    void legacySwitchReplacesOldValues();
    void logoSourceFollowsTheSyncedLogo();
    void logoProviderServesTheStylesLogo();
    void logoReadAheadServesOneRequestOfThatLogo();
    void reloadDefaultsRestoresAndRefreshes();
    void colorsChangedNeedsTheEngine();
    void fontFamilySignalsOnlyOnChange();
    void colorVariantMapListsEveryColor();
    void normalizeIconPath_data();
    void normalizeIconPath();
    void iconGroupsChooseTheStateColor_data();
    void iconGroupsChooseTheStateColor();
    void unknownIconPath();
    void scaleFolderFollowsThePixelRatio();
    void fontsAreRegistered();
    void fontsWaitUntilAsked();

private:
    // Writes an 8x8 logo of one colour where the synced logo is kept.
    bool writeLogo(const QColor &color) const;
    // Writes it and lets the style name it.
    bool syncLogo(const QColor &color);

    // The style under test, owned here. Tests that need a second start call reset() before
    // make_unique: an assignment alone would build the new style while the old one still exists.
    std::unique_ptr<UiStyle> m_style;
    // Local paths of the shared colour and logo files, filled in once by initTestCase(). The files
    // are real ones on disk and outlive a test, which is why init() deletes them.
    QString m_colorFile;
    QString m_logoFile;
};

// Puts the file in place without touching the sync switch or the style, so a test can check a logo
// that exists but isn't in use. QImage::save() picks the format from the file's suffix. Returns
// false if saving fails.
bool TestUiStyle::writeLogo(const QColor &color) const
{
    QImage logo(8, 8, QImage::Format_ARGB32);
    logo.fill(color);
    QDir().mkpath(QFileInfo(m_logoFile).absolutePath());
    return logo.save(m_logoFile);
}

// The file and the switch come before the signal, so whoever asks for the logo source on hearing
// it finds the new logo. The signal is sent by hand from here. Returns false, with sync left as it
// was, when the file can't be written.
bool TestUiStyle::syncLogo(const QColor &color)
{
    if (!writeLogo(color))
        return false;
    CoreControl::setColorSyncEnabled(true);
    emit m_style->logoSourceChanged();
    return true;
}

// Runs before the first init(), which needs both paths to delete the files. An empty path would
// mean the URL isn't a local file, and the tests could then neither prepare nor clean up the
// shared files.
void TestUiStyle::initTestCase()
{
    // The tests, like the style, use resources such as the login logo and the Roboto fonts, so
    // these are made available before the first style is built.
    initialiseLumerisResources();
    m_colorFile = CommsCore::colorFileUrl().toLocalFile();
    m_logoFile = CommsCore::logoFileUrl().toLocalFile();
    QVERIFY(!m_colorFile.isEmpty());
    QVERIFY(!m_logoFile.isEmpty());
}

// The order matters: a style built while sync is on reads the shared colour file, so the switches
// are reset and the files removed first. Otherwise the synced colours of one test, or of a run
// that broke off, would turn up as defaults in the next.
void TestUiStyle::init()
{
    CoreControl::reset();
    QFile::remove(m_colorFile);
    QFile::remove(m_logoFile);
    // That case makes its own style: fonts are registered once per process.
    if (QByteArray(QTest::currentTestFunction()) != "fontsWaitUntilAsked")
        m_style = std::make_unique<UiStyle>(true, nullptr);
}

// The style goes first, so no style is alive while the switches jump back. Calling reset() on an
// already empty pointer does nothing, so a test may drop the style itself.
void TestUiStyle::cleanup()
{
    m_style.reset();
    CoreControl::reset();
}

// The instance is the living style and becomes null once that style is destroyed. It isn't created
// on demand, so code that may run after the style is gone has to expect null.
void TestUiStyle::instanceFollowsTheStyle()
{
    QCOMPARE(UiStyle::instance(), m_style.get());
    m_style.reset();
    // Capturing starts after the style is destroyed, so the entry looked for below comes from
    // asking for the missing instance and not from the style's destruction.
    MemoryLogAppender log;
    QVERIFY(!UiStyle::instance());
    QVERIFY(std::any_of(log.entries().cbegin(), log.entries().cend(),
                        [](const LogEntry &e) { return e.level == 4; }));
}

// Pins the shape of the default palette. colorNames(level) counts upwards: 6 names at level 0, 6 +
// 19 = 25 up to level 1 and 101 up to level 2, which leaves 76 at level 2 itself. Adding a colour
// means changing these numbers here and in the other tests that expect 101.
void TestUiStyle::defaultsAreLoadedExplicitly()
{
    QCOMPARE(m_style->colorNames(2).size(), 101);
    QCOMPARE(m_style->colorNames(0).size(), 6);
    QCOMPARE(m_style->colorNames(1).size(), 6 + 19);
    QCOMPARE(m_style->fontFamily(), QStringLiteral("Roboto"));
    const QStringList names = m_style->colorNames(2);
    for (const QString &name : names) {
        const StyleColorEntry entry = m_style->colorEntry(name);
        // Freshly loaded colours count as explicit, so changing a colour they derive from doesn't
        // move them. setDefaults() is what clears the flag.
        QVERIFY2(entry.isExplicit, qPrintable(name));
        QVERIFY2(entry.color.isValid(), qPrintable(name));
    }
    // Given levels of a few names.
    QCOMPARE(m_style->colorEntry(QStringLiteral("Icon")).level, 1);
    QCOMPARE(m_style->colorEntry(QStringLiteral("SearchBackgroundFocus")).level, 1);
    QCOMPARE(m_style->colorEntry(QStringLiteral("PureWhite")).level, 2);
    QCOMPARE(m_style->colorEntry(QStringLiteral("ActiveListSelectedBackground")).level, 2);
    // Translucent colours take their opacity while loading.
    QVERIFY(m_style->getColor(QStringLiteral("HoverBackground")).alpha() < 255);
    QCOMPARE(m_style->getColor(QStringLiteral("PrimaryText")).alpha(), 255);
}

// Separates two kinds of failure by log level: an empty name or one with a blank in it logs at 4,
// a well-formed name that isn't in the palette logs at 3. A level of -1 means that nothing may be
// logged.
void TestUiStyle::getColorRefusesMalformedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("logLevel");
    // The length of the colour as text: "#rrggbb", or "#aarrggbb" when
    // translucent; 0 for none.
    QTest::addColumn<int>("textLength");
    QTest::newRow("empty") << QString() << false << 4 << 0;
    QTest::newRow("blank inside") << QStringLiteral("Primary Text") << false << 4 << 0;
    QTest::newRow("trailing blank") << QStringLiteral("PrimaryText ") << false << 4 << 0;
    QTest::newRow("unknown") << QStringLiteral("NoSuchColour") << false << 3 << 0;
    QTest::newRow("known") << QStringLiteral("PrimaryText") << true << -1 << 7;
    QTest::newRow("translucent") << QStringLiteral("HoverBackground") << true << -1 << 9;
}

// One log capture spans getColor(), hasColor() and colorString(). A bad name needs at least one
// entry of its level from the three together, while a good name must leave the log empty.
void TestUiStyle::getColorRefusesMalformedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(int, logLevel);
    QFETCH(int, textLength);
    MemoryLogAppender log;
    QCOMPARE(m_style->getColor(name).isValid(), valid);
    QCOMPARE(m_style->hasColor(name), valid);
    const QString text = m_style->colorString(name);
    QCOMPARE(text.size(), textLength);
    // Parsing the text back must give the same colour, alpha included: a 9-character "#aarrggbb"
    // carries the opacity that hex() would lose.
    if (valid)
        QCOMPARE(QColor(text), m_style->getColor(name));
    const QList<LogEntry> entries = log.entries();
    if (logLevel < 0)
        QVERIFY(entries.isEmpty());
    else
        QVERIFY(std::any_of(entries.cbegin(), entries.cend(),
                            [logLevel](const LogEntry &e) { return e.level == logLevel; }));
}

// Refused rows leave expectedRgb empty because the test returns before reading it. The
// PrimaryButton rows cover the accepted spellings and the refused ones; the HoverBackground row
// covers a colour that is translucent to begin with.
void TestUiStyle::changeColorValidatesValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expectedRgb");
    QTest::newRow("six digits") << QStringLiteral("PrimaryButton") << QStringLiteral("#123456") << true << QStringLiteral("#123456");
    // The short form doubles each digit, so "#abc" becomes aa, bb, cc.
    QTest::newRow("three digits") << QStringLiteral("PrimaryButton") << QStringLiteral("#abc") << true << QStringLiteral("#aabbcc");
    QTest::newRow("svg name") << QStringLiteral("PrimaryButton") << QStringLiteral("teal") << true << QStringLiteral("#008080");
    QTest::newRow("with alpha") << QStringLiteral("PrimaryButton") << QStringLiteral("#80123456") << false << QString();
    // QColor itself can parse twelve digits as four per channel, so this row shows that the style
    // is stricter than QColor.
    QTest::newRow("twelve digits") << QStringLiteral("PrimaryButton") << QStringLiteral("#111122223333") << false << QString();
    QTest::newRow("not a colour") << QStringLiteral("PrimaryButton") << QStringLiteral("brandblue") << false << QString();
    QTest::newRow("empty") << QStringLiteral("PrimaryButton") << QString() << false << QString();
    // The new value sets red, green and blue only. HoverBackground stays as translucent as it was,
    // though "#ff0000" on its own would be opaque.
    QTest::newRow("translucent keeps alpha") << QStringLiteral("HoverBackground") << QStringLiteral("#ff0000") << true << QStringLiteral("#ff0000");
}

// Each value goes through changeColor() on a fresh style. A refused value must leave the colour
// exactly as before, while an accepted one changes the RGB part, keeps the alpha and marks the
// entry explicit.
void TestUiStyle::changeColorValidatesValues()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, expectedRgb);

    const QColor before = m_style->getColor(name);
    const QString textBefore = m_style->colorEntry(name).text;
    m_style->changeColor(name, value);
    const QColor after = m_style->getColor(name);
    // The comparison is of whole QColor values, so a refused value such as "#80123456" may not
    // slip in its alpha either.
    if (!accepted) {
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(hex(after), expectedRgb);
    QCOMPARE(after.alpha(), before.alpha());
    QVERIFY(m_style->colorEntry(name).isExplicit);
    // The source text stays what resetting to defaults restores.
    QCOMPARE(m_style->colorEntry(name).text, textBefore);
}

// Makes the same edit twice to show what the explicit flag does. With the flag set on AccentText,
// the new brand colour stops at PrimaryButton; once setDefaults(2) has cleared it, AccentText,
// WidgetOn and ListSelectedBackground take #7b1fa2 as well.
void TestUiStyle::changeColorMakesDerivedColorsFollowOnlyWhenNotExplicit()
{
    // Right after start every colour is explicit: the brand colour changes
    // alone.
    const QColor accentBefore = m_style->getColor(QStringLiteral("AccentText"));
    m_style->changeColor(QStringLiteral("PrimaryButton"), QStringLiteral("#7b1fa2"));
    QCOMPARE(m_style->getColor(QStringLiteral("AccentText")), accentBefore);

    // Once the defaults were restored, the followers follow.
    m_style->setDefaults(2);
    m_style->changeColor(QStringLiteral("PrimaryButton"), QStringLiteral("#7b1fa2"));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("AccentText"))), QStringLiteral("#7b1fa2"));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("WidgetOn"))), QStringLiteral("#7b1fa2"));
    const QColor selected = m_style->getColor(QStringLiteral("ListSelectedBackground"));
    QCOMPARE(hex(selected), QStringLiteral("#7b1fa2"));
    // A follower takes the RGB of its source but keeps its own opacity, so the selection
    // background stays translucent.
    QVERIFY(selected.alpha() < 255);
}

// Although loaded colours are marked explicit, dark mode still moves them; what it leaves alone is
// a colour that was edited. So the explicit flag by itself doesn't tell a default from a colour
// the user chose.
void TestUiStyle::darkModeChangesOnlyUnchosenColors()
{
    // A colour chosen in the editor keeps its value in both modes; the
    // colours as the defaults gave them follow the mode's rules.
    m_style->changeColor(QStringLiteral("ChatBackground"), QStringLiteral("#123456"));
    // Taken after the edit, so it holds #123456 for ChatBackground. Going back to light mode has
    // to restore this edited state and not the plain defaults.
    const QVariantMap light = m_style->colorVariantMap();
    m_style->setDarkMode(true);
    QVERIFY(m_style->darkMode());
    QCOMPARE(hex(m_style->getColor(QStringLiteral("MainBackground"))),
             hex(m_style->getColor(QStringLiteral("Gray100"))));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("ContentBackground"))),
             hex(m_style->getColor(QStringLiteral("Gray90"))));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryText"))),
             hex(m_style->getColor(QStringLiteral("Gray10"))));
    // On dark surfaces the brand colour is too dark for text: the accent
    // takes its lighter tint.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("AccentText"))),
             hex(m_style->getColor(QStringLiteral("AccentLight"))));
    // Base colours have no rule and stay.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), light.value(QStringLiteral("PrimaryButton")).toString());
    QCOMPARE(hex(m_style->getColor(QStringLiteral("ChatBackground"))), QStringLiteral("#123456"));

    m_style->setDarkMode(false);
    QCOMPARE(m_style->colorVariantMap(), light);

    // After the defaults came back, the same.
    m_style->setDefaults(2, false);
    m_style->setDarkMode(true);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("ContentBackground"))),
             hex(m_style->getColor(QStringLiteral("Gray90"))));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("ChatBackground"))),
             hex(m_style->getColor(QStringLiteral("Gray100"))));
}

// One edit is made at each level, so it shows which of them a reset reaches: setDefaults(0) undoes
// PrimaryButton alone, and setDefaults(1) then undoes Icon as well. The level 2 edit of Gray20
// survives both.
void TestUiStyle::setDefaultsByLevel()
{
    const QVariantMap defaults = m_style->colorVariantMap();
    m_style->changeColor(QStringLiteral("PrimaryButton"), QStringLiteral("#112233")); // level 0
    m_style->changeColor(QStringLiteral("Icon"), QStringLiteral("#445566"));          // level 1
    m_style->changeColor(QStringLiteral("Gray20"), QStringLiteral("#778899"));        // level 2
    m_style->setDarkMode(true);

    m_style->setDefaults(0);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), defaults.value(QStringLiteral("PrimaryButton")).toString());
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Icon"))), QStringLiteral("#445566"));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Gray20"))), QStringLiteral("#778899"));
    // The reset clears the flag on the level it restores, while the level 1 edit above it stays
    // explicit and so keeps its value when the rules run.
    QVERIFY(!m_style->colorEntry(QStringLiteral("PrimaryButton")).isExplicit);
    QVERIFY(m_style->colorEntry(QStringLiteral("Icon")).isExplicit);
    // The rules ran again: the followers nobody chose took their dark-mode
    // sources, while a chosen level-1 follower kept its value.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("MainBackground"))),
             hex(m_style->getColor(QStringLiteral("Gray100"))));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("ChatBackground"))),
             hex(m_style->getColor(QStringLiteral("Gray100"))));

    // Dark mode is still on, so Icon doesn't go back to its light default: no longer explicit, it
    // ends up with the value of Gray30.
    m_style->setDefaults(1);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Icon"))),
             hex(m_style->getColor(QStringLiteral("Gray30"))));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Gray20"))), QStringLiteral("#778899"));
}

// Level 2 covers the whole palette and behaves unlike levels 0 and 1: dark mode was switched on,
// yet the colours end at their source values and not at the dark ones. The font family is reset
// too, and no entry is left explicit.
void TestUiStyle::setDefaultsAtLevelTwoDoesNotRerunRules()
{
    const QVariantMap defaults = m_style->colorVariantMap();
    m_style->invertAll(2);
    m_style->setDarkMode(true);
    m_style->setFontFamily(QStringLiteral("Serif"));
    m_style->setDefaults(2);
    // Everything returns to its source text, dark mode or not.
    QCOMPARE(m_style->colorVariantMap(), defaults);
    QCOMPARE(m_style->fontFamily(), QStringLiteral("Roboto"));
    const QStringList names = m_style->colorNames(2);
    for (const QString &name : names)
        QVERIFY2(!m_style->colorEntry(name).isExplicit, qPrintable(name));
}

// Builds six rows, three levels in two states. Rows with afterDefaults start from cleared explicit
// flags, where followers may be moved by the rules as well as by the inversion.
void TestUiStyle::invertAllTwiceIsTheIdentity_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("afterDefaults");
    for (int level = 0; level <= 2; ++level) {
        QTest::addRow("level %d, explicit", level) << level << false;
        QTest::addRow("level %d, after defaults", level) << level << true;
    }
}

// Inverting a second time must undo the first for the whole palette, including colours above the
// requested level. If a follower were inverted and then also recomputed from its inverted source,
// the two passes might not cancel out.
void TestUiStyle::invertAllTwiceIsTheIdentity()
{
    QFETCH(int, level);
    QFETCH(bool, afterDefaults);
    if (afterDefaults)
        m_style->setDefaults(2);
    // Stored as rgba() and not as text, so a change of opacity would be noticed too.
    QMap<QString, QRgb> before;
    const QStringList names = m_style->colorNames(2);
    for (const QString &name : names)
        before.insert(name, m_style->getColor(name).rgba());

    m_style->invertAll(level);
    // Guards against an invertAll() that does nothing, which would pass the final comparison.
    // PrimaryButton is a level 0 colour, so it is in range for the three levels tested.
    QVERIFY(m_style->getColor(QStringLiteral("PrimaryButton")).rgba() != before.value(QStringLiteral("PrimaryButton")));
    m_style->invertAll(level);
    for (const QString &name : names)
        QCOMPARE(m_style->getColor(name).rgba(), before.value(name));
}

// Inversion replaces a channel v by 255 - v, so #ffffff becomes #000000, and leaves alpha alone.
// Inverting alpha too would turn a faint hover tint nearly opaque.
void TestUiStyle::invertAllKeepsAlpha()
{
    const QColor hover = m_style->getColor(QStringLiteral("HoverBackground"));
    const QColor white = m_style->getColor(QStringLiteral("PureWhite"));
    m_style->invertAll(2);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PureWhite"))), QStringLiteral("#000000"));
    QCOMPARE(m_style->getColor(QStringLiteral("HoverBackground")).alpha(), hover.alpha());
    QCOMPARE(m_style->getColor(QStringLiteral("HoverBackground")).red(), 255 - hover.red());
    // The source text stays, so the defaults come back.
    QCOMPARE(m_style->colorEntry(QStringLiteral("PureWhite")).text.toLower(), hex(white));
}

// Draws new values for the 25 colours up to level 1 and requires them to differ from one another
// in RGB, since hex() leaves out alpha.
void TestUiStyle::randomizeAllDrawsDistinctColorsOfTheLevel()
{
    const QVariantMap before = m_style->colorVariantMap();
    m_style->randomizeAll(1);
    QSet<QString> seen;
    const QStringList upToOne = m_style->colorNames(1);
    int changed = 0;
    for (const QString &name : upToOne) {
        const QString value = hex(m_style->getColor(name));
        QVERIFY2(!seen.contains(value), qPrintable(name));
        seen.insert(value);
        if (value != before.value(name).toString())
            ++changed;
    }
    // At least 24 of the 25 must have changed. One is allowed to stay because a random draw can
    // happen to hit the old value.
    QVERIFY(changed >= upToOne.size() - 1);
    // Level-2 colours are left alone (they are explicit, so no rule moves them).
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Gray20"))), before.value(QStringLiteral("Gray20")).toString());
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PureWhite"))), before.value(QStringLiteral("PureWhite")).toString());
}

// Exports an edited style, scrambles colours and font, and imports the file again. The comparison
// uses colorVariantMap(), which holds RGB text, so opacity isn't part of this check.
void TestUiStyle::csvRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.csv"));
    m_style->changeColor(QStringLiteral("PrimaryButton"), QStringLiteral("#7b1fa2"));
    m_style->setFontFamily(QStringLiteral("DejaVu Sans"));
    const QVariantMap exported = m_style->colorVariantMap();
    m_style->exportCsv(QUrl::fromLocalFile(path), true, 2);

    const QMap<QString, QString> file = readColorFile(path);
    // One line per colour plus one for each of the two font keys, 103 in all. Both keys are
    // written with the same family, so either variant of the application finds its own when it
    // imports the file.
    QCOMPARE(file.size(), 101 + 2);
    QCOMPARE(file.value(QString::fromLatin1(UiStyle::fontKeyA)), QStringLiteral("DejaVu Sans"));
    QCOMPARE(file.value(QString::fromLatin1(UiStyle::fontKeyB)), QStringLiteral("DejaVu Sans"));
    QCOMPARE(file.value(QStringLiteral("PrimaryButton")), QStringLiteral("#7b1fa2"));
    // Written in name order.
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QStringList keys;
    for (const QByteArray &line : raw.readAll().split('\n')) {
        if (!line.isEmpty())
            keys.append(QString::fromUtf8(line.split(',').first()));
    }
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(keys, sorted);

    m_style->randomizeAll(2);
    m_style->setFontFamily(QStringLiteral("Serif"));
    // Makes sure there is something to restore; otherwise an import that did nothing would pass
    // the checks below.
    QVERIFY(m_style->colorVariantMap() != exported);
    m_style->importCsv(QUrl::fromLocalFile(path), 2);
    QCOMPARE(m_style->colorVariantMap(), exported);
    QCOMPARE(m_style->fontFamily(), QStringLiteral("DejaVu Sans"));
}

// The same file gives a different font depending on the application mode: after a reset the style
// reads the fontKeyB line, in mode 3 the fontKeyA line. The line for the other variant has to be
// skipped silently and must not be added as a colour.
void TestUiStyle::csvFontKeyFollowsTheVariant()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.csv"));
    // The first key is wrapped in a QByteArray so that the + signs join text; two plain char
    // pointers can't be added.
    writeText(path, QByteArray(UiStyle::fontKeyA) + ",Guest Font\n" + UiStyle::fontKeyB + ",Client Font\n");

    m_style->importCsv(QUrl::fromLocalFile(path), 2);
    QCOMPARE(m_style->fontFamily(), QStringLiteral("Client Font"));

    CoreControl::setApplicationMode(3);
    m_style->importCsv(QUrl::fromLocalFile(path), 2);
    QCOMPARE(m_style->fontFamily(), QStringLiteral("Guest Font"));
    // The other variant's key is no colour.
    QVERIFY(!m_style->colorNames(2).contains(QString::fromLatin1(UiStyle::fontKeyA)));
    QVERIFY(!m_style->colorNames(2).contains(QString::fromLatin1(UiStyle::fontKeyB)));
}

// Puts good and bad lines into one file to show that a bad line is skipped by itself and doesn't
// stop the import. With level 1 requested, PrimaryButton, Icon and PrimaryText are taken and the
// palette keeps its 101 names.
void TestUiStyle::importCsvKeepsToTheLevelAndTheFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colors.csv"));
    const QVariantMap before = m_style->colorVariantMap();
    // The first line ends in "\r\n" and must still give #101010, so the carriage return can't be
    // left in the value. The second is blank apart from its line ending.
    writeText(path,
              "PrimaryButton,#101010\r\n"
              "\r\n"
              "Icon,#202020\n"
              "Gray20,#303030\n"
              "SecondaryText,#404040,extra\n"
              "Bad Name,#505050\n"
              "SecondaryText\n"
              "PrimaryText,#606060\n"
              "PrimaryText,#707070\n"
              "ContentBackground,#80ffffff\n");

    m_style->importCsv(QUrl::fromLocalFile(path), 1);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), QStringLiteral("#101010"));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Icon"))), QStringLiteral("#202020"));
    // Level 2 above the requested level 1.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Gray20"))), before.value(QStringLiteral("Gray20")).toString());
    // Three fields, one field: ignored.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("SecondaryText"))), before.value(QStringLiteral("SecondaryText")).toString());
    // The later line wins.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryText"))), QStringLiteral("#707070"));
    // A value with alpha is refused.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("ContentBackground"))), before.value(QStringLiteral("ContentBackground")).toString());
    // An import changes colours that exist and adds none, so a name with a blank leaves no entry
    // behind.
    QVERIFY(!m_style->colorNames(2).contains(QStringLiteral("Bad Name")));
    QCOMPARE(m_style->colorNames(2).size(), 101);
}

// Two reasons for an import to have no effect: customisation is switched off, or the file can't be
// read. The file in the first case is valid, so the switch alone must be what stops it.
void TestUiStyle::importCsvNeedsCustomisation()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colors.csv"));
    writeText(path, "PrimaryButton,#101010\n");
    CoreControl::setColorCustomizationEnabled(false);
    // Taken after the switch is off, so the comparison measures the import and not the switching.
    const QVariantMap before = m_style->colorVariantMap();
    m_style->importCsv(QUrl::fromLocalFile(path), 2);
    QCOMPARE(m_style->colorVariantMap(), before);

    // An unreadable file changes nothing either.
    CoreControl::setColorCustomizationEnabled(true);
    m_style->importCsv(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.csv"))), 2);
    QCOMPARE(m_style->colorVariantMap(), before);
}

// Without the font, the file holds exactly the six level 0 names and no font key. Comparing with
// keys(), which a QMap returns sorted, also requires colorNames() to give its names in that order.
void TestUiStyle::exportWithoutFontAndByLevel()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("basic.csv"));
    m_style->exportCsv(QUrl::fromLocalFile(path), false, 0);
    const QMap<QString, QString> file = readColorFile(path);
    QCOMPARE(file.keys(), m_style->colorNames(0));

    // A folder that does not exist: nothing written, nothing else happens.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/colors.csv"));
    // The exporter doesn't create missing folders, so a failed export leaves nothing at the path.
    m_style->exportCsv(QUrl::fromLocalFile(nowhere), true, 2);
    QVERIFY(!QFile::exists(nowhere));
}

// Overrides start again from the defaults, unlike changeColor(), which edits the current palette.
// The earlier Gray20 edit is lost, valid overrides replace defaults, and the followers are worked
// out anew even though a fresh style has them marked explicit.
void TestUiStyle::colorOverridesRebuildThePalette()
{
    m_style->changeColor(QStringLiteral("Gray20"), QStringLiteral("#abcdef"));
    QVariantMap overrides;
    overrides.insert(QStringLiteral("PrimaryButton"), QStringLiteral("#00695c"));
    overrides.insert(QStringLiteral("Bad Name"), QStringLiteral("#123456"));
    overrides.insert(QStringLiteral("Icon"), QStringLiteral("not a colour"));
    m_style->applyColorOverrides(overrides);

    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), QStringLiteral("#00695c"));
    // An override replaces the source text too, whereas changeColor() leaves it alone. The
    // provided colour thus takes the place of the default.
    QCOMPARE(m_style->colorEntry(QStringLiteral("PrimaryButton")).text, QStringLiteral("#00695c"));
    QVERIFY(m_style->colorEntry(QStringLiteral("PrimaryButton")).isExplicit);
    // Followers follow the provider's brand colour.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("AccentText"))), QStringLiteral("#00695c"));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("ChatButton"))), QStringLiteral("#00695c"));
    // Earlier edits are gone; refused values leave the default.
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Gray20"))), QStringLiteral("#e6e8ec"));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("Icon"))), QStringLiteral("#434952"));
    QVERIFY(!m_style->colorNames(2).contains(QStringLiteral("Bad Name")));
    // Without sync no shared file is written.
    QVERIFY(!QFile::exists(m_colorFile));

    // With customisation off the whole call is ignored. The colours from the earlier overrides
    // stay, so the switch blocks new ones but doesn't undo those already applied.
    CoreControl::setColorCustomizationEnabled(false);
    overrides.insert(QStringLiteral("PrimaryButton"), QStringLiteral("#ff0000"));
    m_style->applyColorOverrides(overrides);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), QStringLiteral("#00695c"));
}

// The switch has to be on before the overrides are applied, since that call is what writes the
// file. The two overrides are written and not the 101 colours, so whoever reads the file keeps its
// own defaults for the rest.
void TestUiStyle::colorOverridesAreSharedWhenSyncIsOn()
{
    CoreControl::setColorSyncEnabled(true);
    QVariantMap overrides;
    overrides.insert(QStringLiteral("PrimaryButton"), QStringLiteral("#00695c"));
    overrides.insert(QStringLiteral("LoginBackground"), QStringLiteral("#263238"));
    m_style->applyColorOverrides(overrides);

    const QMap<QString, QString> shared = readColorFile(m_colorFile);
    QCOMPARE(shared.size(), 2);
    QCOMPARE(shared.value(QStringLiteral("PrimaryButton")), QStringLiteral("#00695c"));
    QCOMPARE(shared.value(QStringLiteral("LoginBackground")), QStringLiteral("#263238"));
}

// Written out unchecked, the first row would give the line "Icon,#000000" followed by
// "LoginBackground,#ff0000", and a reader would take the second for a colour of its own. The other
// rows place a separator elsewhere or use a value that is no colour.
void TestUiStyle::colorOverridesCannotAddLinesToTheSharedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("line break in a value") << "Icon" << "#000000\nLoginBackground,#ff0000";
    QTest::newRow("carriage return in a value") << "Icon" << "#000000\rLoginBackground,#ff0000";
    QTest::newRow("line break in a name") << "Icon\nLoginBackground" << "#ff0000";
    QTest::newRow("comma in a name") << "LoginBackground,#ff0000" << "#000000";
    QTest::newRow("comma in a value") << "Icon" << "#000000,#ff0000";
    QTest::newRow("not a colour") << "LoginBackground" << "bright red";
}

// Pairs one valid override with the row's bad one. The bad one must be dropped whole, not cut at
// the separator, and must change neither the running style nor the next one that reads the shared
// file.
void TestUiStyle::colorOverridesCannotAddLinesToTheSharedFile()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    const QString icon = hex(m_style->getColor(QStringLiteral("Icon")));
    const QString background = hex(m_style->getColor(QStringLiteral("LoginBackground")));

    CoreControl::setColorSyncEnabled(true);
    QVariantMap overrides;
    overrides.insert(QStringLiteral("PrimaryButton"), QStringLiteral("#00695c"));
    overrides.insert(name, value);
    m_style->applyColorOverrides(overrides);

    // Only the valid value is shared.
    QFile shared(m_colorFile);
    QVERIFY(shared.open(QIODevice::ReadOnly));
    // Compares the exact bytes, since readColorFile() skips malformed lines and would hide
    // leftovers of the refused entry.
    QCOMPARE(shared.readAll(), QByteArray("PrimaryButton,#00695c\n"));

    // The next start shows what this one shows.
    for (int start = 0; start < 2; ++start) {
        QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), QStringLiteral("#00695c"));
        QCOMPARE(hex(m_style->getColor(QStringLiteral("Icon"))), icon);
        QCOMPARE(hex(m_style->getColor(QStringLiteral("LoginBackground"))), background);
        m_style.reset();
        m_style = std::make_unique<UiStyle>(true, nullptr);
    }
}

// A family name containing a line break would end its own line early and make "AccentText,#ff0000"
// look like a colour line. The export leaves out the font line in that case, while the colours are
// still written and can be imported.
void TestUiStyle::exportedFontFamilyCannotAddLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.csv"));
    const QString accent = hex(m_style->getColor(QStringLiteral("AccentText")));
    m_style->setFontFamily(QStringLiteral("Roboto\nAccentText,#ff0000"), false);
    m_style->exportCsv(QUrl::fromLocalFile(path), true, 2);
    m_style->setFontFamily(QStringLiteral("Roboto"), false);

    const QMap<QString, QString> file = readColorFile(path);
    QCOMPARE(file.value(QStringLiteral("AccentText")), accent);
    QVERIFY(!file.contains(QString::fromLatin1(UiStyle::fontKeyA)));
    m_style->importCsv(QUrl::fromLocalFile(path), 2);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("AccentText"))), accent);
}

// Builds the style three times over the same file. With sync off it shows the default #1d5fc2,
// with sync on the file's #00695c, and with sync on but customisation off the default again, so
// both switches are needed.
void TestUiStyle::colorFileIsReadAtStartWhenSyncIsOn()
{
    writeText(m_colorFile, "PrimaryButton,#00695c\n");
    m_style.reset();
    m_style = std::make_unique<UiStyle>(true, nullptr);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), QStringLiteral("#1d5fc2"));

    CoreControl::setColorSyncEnabled(true);
    m_style.reset();
    m_style = std::make_unique<UiStyle>(true, nullptr);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), QStringLiteral("#00695c"));

    CoreControl::setColorCustomizationEnabled(false);
    m_style.reset();
    m_style = std::make_unique<UiStyle>(true, nullptr);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), QStringLiteral("#1d5fc2"));
}

// The switch is set before the style is rebuilt, because the default table is chosen while
// loading. PrimaryButton becomes #0b5cad instead of #1d5fc2, but levels and the number of basic
// colours stay the same, so level-based calls work alike.
void TestUiStyle::legacySwitchReplacesOldValues()
{
    CoreControl::setLegacyColorSwitch(true);
    m_style.reset();
    m_style = std::make_unique<UiStyle>(true, nullptr);
    QCOMPARE(hex(m_style->getColor(QStringLiteral("PrimaryButton"))), QStringLiteral("#0b5cad"));
    QCOMPARE(hex(m_style->getColor(QStringLiteral("LoginBackground"))), QStringLiteral("#0d3b70"));
    QCOMPARE(m_style->colorEntry(QStringLiteral("PrimaryButton")).level, 0);
    QCOMPARE(m_style->colorNames(0).size(), 6);
}

// A logo file on disk isn't enough; the sync switch must be on as well. The source is worked out
// when asked for, so the change shows without rebuilding the style.
void TestUiStyle::logoSourceFollowsTheSyncedLogo()
{
    // The same picture has two spellings: QML loads it by a "qrc:" URL, while QImage needs the
    // ":/" path used two lines below.
    const QString builtIn = QStringLiteral("qrc:/windows/LoginWindow/meet_login_logo.png");
    QCOMPARE(m_style->logoSource(), builtIn);
    QVERIFY(!QImage(QStringLiteral(":/windows/LoginWindow/meet_login_logo.png")).isNull());

    QVERIFY(writeLogo(Qt::red));
    QCOMPARE(m_style->logoSource(), builtIn);

    CoreControl::setColorSyncEnabled(true);
    QCOMPARE(m_style->logoSource(), QUrl::fromLocalFile(m_logoFile).toString());
}

// Follows the provider from the built-in logo to the synced one and then to a broken file. Which
// logo is served depends on what the style names at that moment.
void TestUiStyle::logoProviderServesTheStylesLogo()
{
    LogoImageProvider provider(m_style.get());
    QCOMPARE(provider.logoSource(), m_style->logoSource());
    const QImage builtIn = provider.requestImage(QStringLiteral("any"), nullptr, QSize());
    QVERIFY(!builtIn.isNull());
    QSize size;
    const QImage small = provider.requestImage(QStringLiteral("any"), &size, QSize(16, 16));
    QCOMPARE(small.size(), size);
    // The logo is scaled to fit the box with its shape kept: one side reaches 16 and neither goes
    // beyond. The size handed back is that of the returned image, not of the request.
    QVERIFY(size.width() == 16 || size.height() == 16);
    QVERIFY(size.width() <= 16 && size.height() <= 16);

    // The synced logo once the style names it. The address's id never names
    // the file that is read.
    QVERIFY(syncLogo(Qt::red));
    // The id here is the URL of some other file, and the answer is still the 8x8 red logo.
    const QImage synced = provider.requestImage(QUrl::fromLocalFile(QStringLiteral("/etc/hostname")).toString(),
                                                nullptr, QSize());
    QCOMPARE(synced.size(), QSize(8, 8));
    QCOMPARE(synced.pixelColor(0, 0), QColor(Qt::red));

    // A damaged logo file gives no image rather than a wrong one.
    QFile damaged(m_logoFile);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture");
    // Closing writes the buffered text to disk; without it the provider could read an empty file
    // instead of the damaged one.
    damaged.close();
    QVERIFY(provider.requestImage(QStringLiteral("any"), nullptr, QSize()).isNull());
}

// The login window has the logo read on a worker thread while it readies its
// page; the page's first request takes that image (waiting for the read when
// it comes first), and only while the style still names the logo it came
// from.
void TestUiStyle::logoReadAheadServesOneRequestOfThatLogo()
{
    LogoImageProvider provider(m_style.get());
    const QImage builtIn = provider.requestImage(QStringLiteral("any"), nullptr, QSize(16, 16));
    QVERIFY(!builtIn.isNull());
    // The request follows at once, so it may have to wait for the worker. The result must equal
    // the image loaded directly at 16x16, which means that the requested size also applies to an
    // image read ahead.
    provider.readAhead();
    QCOMPARE(provider.requestImage(QStringLiteral("any"), nullptr, QSize(16, 16)), builtIn);
    QVERIFY(!provider.isReadingAhead());

    // The synced logo replaces the one read ahead.
    provider.readAhead();
    QVERIFY(syncLogo(Qt::red));
    provider.readAhead();
    QImage synced = provider.requestImage(QStringLiteral("any"), nullptr, QSize());
    QCOMPARE(synced.size(), QSize(8, 8));
    QCOMPARE(synced.pixelColor(0, 0), QColor(Qt::red));

    // Taken once: a later request reads the file as it is then.
    provider.readAhead();
    // Waits until the worker has read the red file. If blue were written earlier, the worker might
    // read either colour and the checks below would depend on timing.
    QTRY_VERIFY(!provider.isReadingAhead());
    QVERIFY(writeLogo(Qt::blue));
    // Red comes from the image kept in memory although the file is already blue. That image is
    // used up by this request, so the following one goes to the file and finds blue.
    synced = provider.requestImage(QStringLiteral("any"), nullptr, QSize());
    QCOMPARE(synced.pixelColor(0, 0), QColor(Qt::red));
    synced = provider.requestImage(QStringLiteral("any"), nullptr, QSize());
    QCOMPARE(synced.pixelColor(0, 0), QColor(Qt::blue));
}

// Beyond restoring the colours, a reload asks for one refresh of the synced data and announces the
// logo once, even though its address hasn't changed here. The picture behind the same address may
// be a different one.
void TestUiStyle::reloadDefaultsRestoresAndRefreshes()
{
    const QVariantMap defaults = m_style->colorVariantMap();
    m_style->invertAll(2);
    QSignalSpy logo(m_style.get(), &UiStyle::logoSourceChanged);
    // Only the difference counts, so the test doesn't depend on how many refreshes came before.
    const int refreshes = CoreControl::colorSyncRefreshCount();
    m_style->reloadDefaults();
    QCOMPARE(CoreControl::colorSyncRefreshCount(), refreshes + 1);
    QCOMPARE(logo.count(), 1);
    QCOMPARE(m_style->colorVariantMap(), defaults);
}

// The signal is held back until a QmlEngineHolder exists, so the first two changes count as 0.
// After that the count goes 1 for leaving dark mode, still 1 for setting the same mode again, 2
// for the forced ratio change and 3 for the inversion.
void TestUiStyle::colorsChangedNeedsTheEngine()
{
    QSignalSpy changed(m_style.get(), &UiStyle::colorsChanged);
    m_style->setDarkMode(true);
    m_style->invertAll(2);
    QCOMPARE(changed.count(), 0);

    QmlEngineHolder holder;
    m_style->setDarkMode(false);
    QCOMPARE(changed.count(), 1);
    m_style->setDarkMode(false);
    QCOMPARE(changed.count(), 1);
    // The second argument decides whether a new ratio is announced: false changes it silently,
    // true sends colorsChanged.
    m_style->setDevicePixelRatio(2.0, false);
    QCOMPARE(changed.count(), 1);
    m_style->setDevicePixelRatio(1.0, true);
    QCOMPARE(changed.count(), 2);
    m_style->invertAll(2);
    QCOMPARE(changed.count(), 3);
}

// Setting the family it already has is silent unless the second argument forces the signal. The
// count thus goes from 0 to 1 by force and to 2 by a real change.
void TestUiStyle::fontFamilySignalsOnlyOnChange()
{
    QSignalSpy changed(m_style.get(), &UiStyle::fontFamilyChanged);
    m_style->setFontFamily(QStringLiteral("Roboto"));
    QCOMPARE(changed.count(), 0);
    m_style->setFontFamily(QStringLiteral("Roboto"), true);
    QCOMPARE(changed.count(), 1);
    // setProperty() returns true only for a property declared with Q_PROPERTY, so this also checks
    // that QML can write the family by name.
    QVERIFY(m_style->setProperty("fontFamily", QStringLiteral("Serif")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_style->property("fontFamily").toString(), QStringLiteral("Serif"));
}

// The values are six small hex digits even for translucent colours such as HoverBackground. Tests
// that compare two of these maps therefore compare RGB and not opacity.
void TestUiStyle::colorVariantMapListsEveryColor()
{
    const QVariantMap map = m_style->colorVariantMap();
    QCOMPARE(map.keys(), m_style->colorNames(2));
    const QRegularExpression form(QStringLiteral("^#[0-9a-f]{6}$"));
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        QVERIFY2(form.match(it.value().toString()).hasMatch(), qPrintable(it.key()));
}

// State suffix and extension are both removed, so the four state images of an icon share one key.
// "_active_hover" has to go as a whole: removing "_hover" alone would leave "_active" in the key.
void TestUiStyle::normalizeIconPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    const QString arrow = QStringLiteral("components/arrows/dropdown_arrow");
    QTest::newRow("normal") << arrow + QStringLiteral("_normal.png") << arrow;
    QTest::newRow("hover") << arrow + QStringLiteral("_hover.png") << arrow;
    QTest::newRow("active") << arrow + QStringLiteral("_active.png") << arrow;
    QTest::newRow("active hover") << arrow + QStringLiteral("_active_hover.png") << arrow;
    // "_small" isn't a state, so only the extension goes.
    QTest::newRow("no state") << QStringLiteral("presence/avatar_small.png") << QStringLiteral("presence/avatar_small");
    // Matching is case-sensitive, so neither "_HOVER" nor ".PNG" is recognised and the path comes
    // back unchanged.
    QTest::newRow("case matters") << QStringLiteral("a_HOVER.PNG") << QStringLiteral("a_HOVER.PNG");
}

void TestUiStyle::normalizeIconPath()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    QCOMPARE(UiStyle::normalizeIconPath(path), key);
}

// The colour depends on the icon's group as well as on its state: "_active" gives SelectedIcon for
// the input icon but SelectedNavIcon for the navigation one.
void TestUiStyle::iconGroupsChooseTheStateColor_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("colorName");
    QTest::newRow("normal") << QStringLiteral("components/inputs/close_normal.png") << QStringLiteral("Icon");
    QTest::newRow("hover") << QStringLiteral("components/inputs/close_hover.png") << QStringLiteral("PrimaryText");
    QTest::newRow("active") << QStringLiteral("components/inputs/close_active.png") << QStringLiteral("SelectedIcon");
    QTest::newRow("active hover") << QStringLiteral("components/inputs/close_active_hover.png") << QStringLiteral("AccentText");
    QTest::newRow("navigation") << QStringLiteral("navigation/chats_active.png") << QStringLiteral("SelectedNavIcon");
}

// The state is shown by colour and not by a separate picture: "close_active_hover.png" is drawn
// from "close_normal.png" tinted with AccentText. An icon in a group therefore needs just its
// normal image.
void TestUiStyle::iconGroupsChooseTheStateColor()
{
    QFETCH(QString, path);
    QFETCH(QString, colorName);
    QVERIFY(m_style->hasIconGroup(path));
    QCOMPARE(m_style->iconColor(path), m_style->getColor(colorName));
    QCOMPARE(m_style->iconSourcePath(path),
             UiStyle::normalizeIconPath(path) + QStringLiteral("_normal.png"));
}

// An icon without a group gives harmless fallbacks, an empty source path and black, and the three
// calls together log the path twice. Callers can ask hasIconGroup() first to avoid relying on
// them.
void TestUiStyle::unknownIconPath()
{
    MemoryLogAppender log;
    const QString path = QStringLiteral("no/such_icon_hover.png");
    QVERIFY(!m_style->hasIconGroup(path));
    QCOMPARE(m_style->iconSourcePath(path), QString());
    QCOMPARE(m_style->iconColor(path), QColor(Qt::black));
    QCOMPARE(log.entriesContaining(QStringLiteral("no/such_icon_hover.png")).size(), 2);

    // A style made without groups has none; a groups file that is not there
    // or not JSON adds none.
    UiStyle bare(false, nullptr);
    QVERIFY(!bare.hasIconGroup(QStringLiteral("components/inputs/close_normal.png")));
    QVERIFY(!bare.loadIconGroups(QStringLiteral(":/no/such/file.json")));
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.json"));
    // The array is never closed, so the JSON parser must reject the text. A failed load returns
    // false and leaves the set of groups empty.
    writeText(broken, "{ \"group\": [ }");
    QVERIFY(!bare.loadIconGroups(broken));
    QVERIFY(!bare.hasIconGroup(QStringLiteral("components/inputs/close_normal.png")));
}

// A ratio of 1.5 already selects the "retina/" folder, and 1.0 goes back to none. The result is a
// prefix with its own slash, or empty, so it can be put straight in front of a relative path.
void TestUiStyle::scaleFolderFollowsThePixelRatio()
{
    QCOMPARE(m_style->scaleFolder(), QString());
    m_style->setDevicePixelRatio(1.5, false);
    QCOMPARE(m_style->scaleFolder(), QStringLiteral("retina/"));
    m_style->setDevicePixelRatio(1.0, false);
    QCOMPARE(m_style->scaleFolder(), QString());
}

// Checks the bundled files separately from the registered family, because a system that has Roboto
// installed would hide a missing resource.
void TestUiStyle::fontsAreRegistered()
{
    for (const char *style : {"Regular", "Bold", "Light", "Italic", "Medium"}) {
        const QString resource = QStringLiteral(":/fonts/Roboto-%1.ttf").arg(QLatin1String(style));
        QFile font(resource);
        QVERIFY2(font.open(QIODevice::ReadOnly), qPrintable(resource));
        // The size check catches an empty or cut-off font file, which would open without trouble.
        QVERIFY(font.size() > 10000);
    }
    // Every style is there, from the system or, where the system lacks it,
    // from the bundle (a second run of this test has no system fonts).
    const QStringList styles = QFontDatabase().styles(QStringLiteral("Roboto"));
    for (const char *style : {"Regular", "Bold", "Light", "Italic", "Medium"})
        QVERIFY2(styles.contains(QLatin1String(style)), style);
}

// init() builds no style for this test, so m_style is empty here and the one made below is the
// first to exist. It shows that registering fonts can be put off without delaying the colours.
void TestUiStyle::fontsWaitUntilAsked()
{
    const QStringList robotoStyles = {"Regular", "Bold", "Light", "Italic", "Medium"};
    // Asks the font database anew on each call, so fonts registered between two calls are seen.
    const auto hasAllStyles = [&robotoStyles] {
        const QStringList styles = QFontDatabase().styles(QStringLiteral("Roboto"));
        return std::all_of(robotoStyles.cbegin(), robotoStyles.cend(),
                           [&styles](const QString &style) { return styles.contains(style); });
    };
    // Run alone without system fonts, nothing has registered the bundle yet.
    const bool bundleNeeded = !hasAllStyles();

    m_style = std::make_unique<UiStyle>(true, nullptr, UiStyle::FontRegistration::Later);
    // The colours come at once.
    QCOMPARE(m_style->colorNames(2).size(), 101);
    if (bundleNeeded)
        QVERIFY(!hasAllStyles());
    // Must leave the five styles available both when the bundle is needed and when the system or
    // an earlier test has provided them.
    m_style->registerFonts();
    QVERIFY(hasAllStyles());
}

// Supplies main() with the application object that fonts and images need. The include after it is
// required because the Q_OBJECT class is defined in a .cpp file, so its moc code has to be
// compiled together with it.
QTEST_MAIN(TestUiStyle)
#include "tst_uistyle.moc"
