/*
 * Checks the default colour table, the rules that derive colours from other colours, and the
 * contrast between text and background. The table tests read DefaultPalette directly and verify
 * counts, unique names and that references between entries resolve. The remaining palette tests
 * ask styleIn for a UiStyle in a given look and read the resulting colours from it. Data-driven
 * tests carry the look as an int and cast it back. The contrast arithmetic that the readability
 * tests depend on is itself checked against known ratios.
 */
#include "commscore/control/CoreControl.h"
#include "ui/framework/style/DefaultPalette.h"
#include "qml/LumerisResources.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/style/WcagContrast.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Light and LightByRules should end in the same colours but get there differently: the first keeps
// the values as loaded, the second goes to dark mode and back so that the rules compute them.
enum class Look { Light, LightByRules, Dark, Legacy };

// The style in one of its looks: as loaded, with every colour made by its
// rule in light and dark mode, and with the legacy colours.
std::unique_ptr<UiStyle> styleIn(Look look)
{
    CoreControl::reset();
    // Must come before the constructor: for the Legacy look, construction is all that happens
    // while the switch is set. The reset below clears it again, so that one look does not leak
    // into the next call.
    CoreControl::setLegacyColorSwitch(look == Look::Legacy);
    auto style = std::make_unique<UiStyle>(false, nullptr);
    if (look == Look::LightByRules || look == Look::Dark) {
        style->setDefaults(2, false);
        style->setDarkMode(true);
        if (look == Look::LightByRules)
            style->setDarkMode(false);
    }
    CoreControl::reset();
    return style;
}

// A translucent colour as seen over an opaque one.
QColor over(const QColor &top, const QColor &underlay)
{
    // Each channel is weighted by the top colour's alpha: black at alpha 0.25 over white gives 0 *
    // 0.25 + 1 * 0.75 = 0.75. The result is opaque and the underlay's own alpha is ignored, so
    // callers must pass an opaque underlay.
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + underlay.redF() * (1 - a),
                            top.greenF() * a + underlay.greenF() * (1 - a),
                            top.blueF() * a + underlay.blueF() * (1 - a));
}

} // namespace

class TestUiStylePalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tableIsComplete();
    void rulesNameKnownColors();
    void rulesReproduceTheDefaults();
    void loadingLogsNothing();
    void pairsAreReadable_data();
    void pairsAreReadable();
    void wcagContrastMatchesKnownValues_data();
    void wcagContrastMatchesKnownValues();
    void countPillsTakeTheAccent_data();
    void countPillsTakeTheAccent();
};

void TestUiStylePalette::initTestCase()
{
    initialiseLumerisResources();
}

void TestUiStylePalette::tableIsComplete()
{
    const QVector<DefaultPalette::Color> &colors = DefaultPalette::colors();
    // The total and the three level counts below are pinned together (6 + 19 + 76 = 101), so
    // adding, removing or moving a colour means updating them here.
    QCOMPARE(colors.size(), 101);
    int perLevel[3] = {0, 0, 0};
    QSet<QString> names;
    // Six upper-case hex digits: "#FFF", "#ffffff" and a value with an alpha part all fail, so
    // table colours are opaque.
    const QRegularExpression form(QStringLiteral("^#[0-9A-F]{6}$"));
    for (const DefaultPalette::Color &color : colors) {
        // Has to precede the increment, since the level is used as an index into the three-element
        // array.
        QVERIFY(color.level >= 0 && color.level <= 2);
        ++perLevel[color.level];
        QVERIFY2(!names.contains(QLatin1String(color.name)), color.name);
        names.insert(QLatin1String(color.name));
        QVERIFY2(form.match(QLatin1String(color.value)).hasMatch(), color.name);
    }
    QCOMPARE(perLevel[0], 6);
    QCOMPARE(perLevel[1], 19);
    QCOMPARE(perLevel[2], 76);

    // The names the pages and icon groups use.
    const QStringList used = QStringLiteral(
        "AccentMissedCalls AccentSearchResults AccentText AccentUnread ActiveListBackgroundMask "
        "ActiveListHoverBackground ActiveListSelectedBackground ActiveSpeaker AppNotification "
        "AppNotificationBackground AppNotificationText AvatarBackground AvatarIcon BadgeBackground "
        "BadgeText CallBackground CallButton CallButtonReverse CallControlButton "
        "CallControlButtonReverse CallControlButtonSelected CellSelectedBackground ChatBackground "
        "ChatButton ChatButtonReverse ContentBackground DimmedText DisabledBackground DisabledText "
        "ErrorBackground ErrorText FileAvatarBackground FocusRing Gray10 Gray100 Gray20 Gray40 Gray90 "
        "Headers HighlightedBackground HoverBackground Icon IncomingChatText InfoButton "
        "InfoButtonReverse ListHoverBackground ListSelectedBackground LoginBackground "
        "LoginCellBackground LoginTextSelected MainBackground MainHeaderButton MainHeaderButtonIcon "
        "NavIcon NotificationBackground NotificationOutline NotificationText OutgoingChatText "
        "PrimaryBackground PrimaryButton PrimaryButtonReverse PrimaryContentText PrimaryLoginText "
        "PrimarySeparator PrimaryText PureWhite ScrollBar SearchBackground SearchBackgroundFocus "
        "SecondaryContentText SecondaryLoginText SecondaryText SelectedIcon SelectedNavIcon "
        "SelectedNavIconBackground SelectedTab Separators SharingBarBackground SharingBarText "
        "SymbolicGreen SymbolicOrange SymbolicRed ToasterBackground ToasterOutline ToasterText "
        "TooltipBackground TooltipText UnselectedTabBackground UnselectedTabText WidgetOff WidgetOn "
        "WidgetReverse").split(QLatin1Char(' '));
    // Guards the split as well: a space lost at the end of one of the joined literals would fuse
    // two names and lower the count by one.
    QCOMPARE(used.size(), 92);
    for (const QString &name : used)
        QVERIFY2(names.contains(name), qPrintable(name));
}

void TestUiStylePalette::rulesNameKnownColors()
{
    QSet<QString> names;
    for (const DefaultPalette::Color &color : DefaultPalette::colors())
        names.insert(QLatin1String(color.name));

    const QVector<DefaultPalette::Rule> &rules = DefaultPalette::rules();
    // Rule names are checked below to be unique and in the table, so 78 of the 101 colours are
    // derived and 23 have no rule.
    QCOMPARE(rules.size(), 78);
    QSet<QString> derived;
    for (const DefaultPalette::Rule &rule : rules) {
        QVERIFY2(names.contains(QLatin1String(rule.name)), rule.name);
        QVERIFY2(!derived.contains(QLatin1String(rule.name)), rule.name);
        derived.insert(QLatin1String(rule.name));
        // Zero is excluded because it would make the derived colour invisible; 1.0 means fully
        // opaque.
        QVERIFY(rule.opacity > 0.0 && rule.opacity <= 1.0);
        for (const char *source : {rule.first, rule.second, rule.third, rule.fourth}) {
            // A rule need not fill all four source slots, and a null slot is skipped. A filled one
            // must name a table colour.
            if (source)
                QVERIFY2(names.contains(QLatin1String(source)), source);
        }
    }
    QVERIFY(names.contains(QLatin1String(DefaultPalette::contrastReference())));
    // The contrast reference must not be the target of a rule, so its value never depends on the
    // colours derived with it.
    QVERIFY(!derived.contains(QLatin1String(DefaultPalette::contrastReference())));
    for (const DefaultPalette::LegacyPair &pair : DefaultPalette::legacyPairs())
        QVERIFY2(names.contains(QLatin1String(pair.name)), pair.name);
}

void TestUiStylePalette::rulesReproduceTheDefaults()
{
    // The defaults of the derived colours are what their rules give in light
    // mode, so following the rules never changes a fresh palette.
    auto loaded = styleIn(Look::Light);
    const QStringList names = loaded->colorNames(2);
    QMap<QString, QRgb> defaults;
    for (const QString &name : names)
        defaults.insert(name, loaded->getColor(name).rgba());
    loaded.reset();

    auto byRules = styleIn(Look::LightByRules);
    // Both sides are reduced to 8 bits per channel, which hides smaller rounding differences.
    // HexArgb includes the alpha, so a wrong opacity fails even when red, green and blue agree.
    for (const QString &name : names)
        QCOMPARE(QColor::fromRgba(byRules->getColor(name).rgba()).name(QColor::HexArgb),
                 QColor::fromRgba(defaults.value(name)).name(QColor::HexArgb));
}

void TestUiStylePalette::loadingLogsNothing()
{
    // Created before the styles so that it is in place while they load. Each style is discarded at
    // once, and entries below level 3 are tolerated.
    MemoryLogAppender log;
    for (Look look : {Look::Light, Look::Dark, Look::Legacy})
        styleIn(look);
    for (const LogEntry &entry : log.entries())
        QVERIFY2(entry.level < 3, qPrintable(entry.message));
}

void TestUiStylePalette::pairsAreReadable_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("underlay");
    QTest::addColumn<double>("minimum");
    // LightByRules has no rows because rulesReproduceTheDefaults already holds it to the same
    // colours as Light.
    const QList<QPair<Look, const char *>> looks = {
        {Look::Light, "light"}, {Look::Dark, "dark"}, {Look::Legacy, "legacy"}};
    for (const auto &look : looks) {
        for (const DefaultPalette::ReadablePair &pair : DefaultPalette::readablePairs()) {
            // One row for each combination of look and pair. A null underlay becomes an empty
            // string, which the test reads as "none given".
            QTest::addRow("%s: %s on %s%s%s", look.second, pair.foreground, pair.background,
                          pair.underlay ? " over " : "", pair.underlay ? pair.underlay : "")
                << int(look.first) << QString::fromLatin1(pair.foreground)
                << QString::fromLatin1(pair.background) << QString::fromLatin1(pair.underlay)
                << pair.minimumRatio;
        }
    }
}

void TestUiStylePalette::pairsAreReadable()
{
    QFETCH(int, look);
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(QString, underlay);
    QFETCH(double, minimum);

    auto style = styleIn(Look(look));
    const QColor text = style->getColor(foreground);
    QColor surface = style->getColor(background);
    QVERIFY(text.isValid() && surface.isValid());
    // The text must be opaque because it is not blended with anything before its contrast is
    // measured.
    QCOMPARE(text.alpha(), 255);
    // A translucent background has no contrast of its own, so it is first flattened onto its
    // underlay. If the background is opaque in this look, the underlay is ignored.
    if (surface.alpha() < 255) {
        QVERIFY2(!underlay.isEmpty(), "a translucent background needs an underlay");
        const QColor base = style->getColor(underlay);
        QCOMPARE(base.alpha(), 255);
        surface = over(surface, base);
    }
    const double ratio = WcagContrast::contrastRatio(text, surface);
    // The message rounds to two decimals while the comparison does not: a ratio of 4.496 against
    // 4.5 fails and prints as "4.50 < 4.5".
    QVERIFY2(ratio >= minimum,
             qPrintable(QStringLiteral("%1 on %2: %3 < %4")
                            .arg(text.name(), surface.name()).arg(ratio, 0, 'f', 2).arg(minimum)));
}

void TestUiStylePalette::wcagContrastMatchesKnownValues_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // White has luminance 1 and black 0, and WCAG adds 0.05 to both: 1.05 / 0.05 = 21, the highest
    // possible ratio.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
    // This grey has a luminance of about 0.181, so 1.05 / 0.231 gives 4.54. The next row swaps the
    // colours and expects the same ratio.
    QTest::newRow("grey 767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
}

void TestUiStylePalette::wcagContrastMatchesKnownValues()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The tolerance fits expected values that are given to two decimals.
    QVERIFY(qAbs(WcagContrast::contrastRatio(first, second) - ratio) < 0.01);
    // The luminance ratio keeps its order: below 1 for a darker numerator.
    QVERIFY(WcagContrast::luminanceRatio(QColor(Qt::black), QColor(Qt::white)) < 1.0);
}

void TestUiStylePalette::countPillsTakeTheAccent_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("accent");
    QTest::newRow("light") << int(Look::Light) << QStringLiteral("PrimaryButton");
    QTest::newRow("light by the rules") << int(Look::LightByRules) << QStringLiteral("PrimaryButton");
    // In dark mode the badge is expected to follow a different accent colour than in the two light
    // looks.
    QTest::newRow("dark") << int(Look::Dark) << QStringLiteral("AccentLight");
}

void TestUiStylePalette::countPillsTakeTheAccent()
{
    QFETCH(int, look);
    QFETCH(QString, accent);
    auto style = styleIn(Look(look));
    QCOMPARE(style->getColor(QStringLiteral("BadgeBackground")), style->getColor(accent));
    // 4.5 is the WCAG AA minimum for text of normal size.
    QVERIFY(WcagContrast::contrastRatio(style->getColor(QStringLiteral("BadgeText")),
                                        style->getColor(QStringLiteral("BadgeBackground")))
            >= 4.5);
}

QTEST_MAIN(TestUiStylePalette)
#include "tst_uistylepalette.moc"
