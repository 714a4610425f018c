/*
 * Keeps the named colours of the user interface and decides which source of a colour wins.
 * Defaults are loaded first, rules then derive further colours, and later edits, colour files and
 * provider colours are marked explicit so that the rules leave them alone. Changes are written to
 * m_palette, the rules run where needed, and notifyColorsChanged() publishes the icon snapshot
 * before it tells the pages. Two flags alter the setters: m_loading during construction and
 * m_customising while provider colours are applied; under both, a colour's source text is
 * replaced, which is the text setDefaults() returns to.
 */
#include "ui/framework/style/UiStyle.h"

#include "commscore/CommsCore.h"
#include "platform/Log.h"
#include "ui/framework/style/ColorFile.h"
#include "ui/framework/style/DefaultPalette.h"
#include "ui/framework/style/IconColorSnapshot.h"
#include "ui/framework/style/WcagContrast.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QResource>
#include <QTime>

#include <algorithm>

const char UiStyle::fontKeyA[] = "FontFamilyForGuestUi";
const char UiStyle::fontKeyB[] = "FontFamilyForClients";
const char UiStyle::iconGroupsResource[] = ":/png_color_groupings.json";

// sizeof counts the closing null, so twenty characters give 21.
static_assert(sizeof(UiStyle::fontKeyA) == 21 && sizeof(UiStyle::fontKeyB) == 21,
              "colour files expect font keys of twenty characters");

namespace {

// Only touched on the GUI thread.
QPointer<UiStyle> s_instance;

const char defaultFontFamily[] = "Roboto";
const char defaultLogo[] = "qrc:/windows/LoginWindow/meet_login_logo.png";

// The bundled fonts: each file holds one style of the default family.
const char *const fontStyles[] = {"Regular", "Bold", "Light", "Italic", "Medium"};

bool hasBlank(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isSpace(); });
}

// Names that come from colour files and the provider: a name that getColor
// would refuse can never be read, so it is not stored either; nor is a name
// with a comma, which no colour file line could carry.
bool isUsableName(const QString &name)
{
    return !name.isEmpty() && !hasBlank(name) && !name.contains(QLatin1Char(','));
}

// Values the palette takes once the style is loaded: Qt's colour names and
// # notations without alpha (a colour's alpha belongs to the palette).
bool isAcceptableValue(const QString &value)
{
    // "#RRGGBB" has seven characters: "#80FF0000" has nine and is refused, while "#F00" and "red"
    // pass.
    const bool withAlpha = value.startsWith(QLatin1Char('#')) && value.size() > 7;
    return QColor::isValidColor(value) && !withAlpha;
}

} // namespace

UiStyle::UiStyle(bool loadGroups, QObject *parent, FontRegistration fonts)
    : QObject(parent)
    , m_fontFamily(QString::fromLatin1(defaultFontFamily))
    , m_random(quint32(QTime::currentTime().msec()))
    , m_iconSnapshot(new IconColorSnapshot)
{
    if (s_instance)
        LOG(4) << "A style exists already; the new one replaces it";
    s_instance = this;

    setFontFamily(m_fontFamily, false);
    loadDefaultColors();
    if (loadGroups)
        loadIconGroups();
    // From here on values are checked, rules skip explicit colours and snapshots are published. It
    // must come before the import below: while loading, setColor() would record the file's values
    // as source text, and setDefaults() could no longer return to the built-in ones.
    m_loading = false;

    if (CommsCore::isColorSyncEnabled() && CommsCore::isColorCustomizationEnabled())
        importCsv(CommsCore::colorFileUrl(), 2);
    if (fonts == FontRegistration::Now)
        registerFonts();
    // Publishing does nothing while loading, so the calls made by the steps above left the
    // snapshot empty. Without this one the icon loader would find no groups when no colour file is
    // imported.
    publishIconSnapshot();
}

UiStyle::~UiStyle()
{
    // A newer style may have taken the place of this one; its pointer must stay.
    if (s_instance == this)
        s_instance = nullptr;
}

UiStyle *UiStyle::instance()
{
    if (!s_instance)
        LOG(4) << "The style is asked for before it exists";
    return s_instance.data();
}

void UiStyle::setFontFamily(const QString &family, bool force)
{
    // With force the signal goes out even for an unchanged family; importCsv() uses this for the
    // font line of a colour file.
    if (family == m_fontFamily && !force)
        return;
    m_fontFamily = family;
    emit fontFamilyChanged();
}

QString UiStyle::logoSource() const
{
    if (CommsCore::isColorSyncEnabled()) {
        const QUrl logo = CommsCore::logoFileUrl();
        // Checked on each call, so a logo file that has gone gives way to the bundled logo the
        // next time the source is read.
        if (logo.isLocalFile() && QFileInfo::exists(logo.toLocalFile()))
            return logo.toString();
    }
    return QString::fromLatin1(defaultLogo);
}

void UiStyle::setDarkMode(bool on)
{
    if (on == m_darkMode)
        return;
    m_darkMode = on;
    // A colour that still shows what the defaults gave it was chosen by no
    // one: it follows the rules of the new mode. Colours the editor, an
    // import or the provider changed keep their value.
    for (const DefaultPalette::Rule &rule : DefaultPalette::rules()) {
        const QString name = QString::fromLatin1(rule.name);
        const auto loaded = m_loadedDefaults.constFind(name);
        auto entry = m_palette.find(name);
        // rgb() leaves out the alpha on both sides, so a colour that differs from its loaded
        // default in opacity alone still counts as untouched. A colour loaded as "#ffffff" and
        // edited to "#202020" does not match, stays explicit and is skipped by the rules below.
        if (loaded != m_loadedDefaults.cend() && entry != m_palette.end() && entry->isExplicit
            && entry->color.rgb() == *loaded)
            entry->isExplicit = false;
    }
    // The rules run silently, and the next line makes the one announcement.
    applyDerivedColors(false);
    notifyColorsChanged();
}

void UiStyle::setDevicePixelRatio(double ratio, bool notify)
{
    // Every new window reports its screen's ratio, mostly the one in use:
    // the icons' snapshot is published anew only for another ratio.
    const bool changed = !qFuzzyCompare(ratio, m_devicePixelRatio);
    m_devicePixelRatio = ratio;
    // The icon loader must see the new scale folder even when the windows
    // do not ask for a repaint.
    if (changed)
        publishIconSnapshot();
    if (notify)
        notifyColorsChanged();
}

void UiStyle::reloadDefaults()
{
    CommsCore::refreshColorSync();
    loadDefaultColors();
    emit logoSourceChanged();
}

QVariantMap UiStyle::colorVariantMap() const
{
    QVariantMap map;
    // name() gives "#rrggbb", so translucent colours lose their alpha in this map; colorString()
    // keeps it.
    for (auto it = m_palette.cbegin(); it != m_palette.cend(); ++it)
        map.insert(it.key(), it->color.name());
    return map;
}

StyleColorEntry UiStyle::colorEntry(const QString &name) const
{
    return m_palette.value(name);
}

// --- colours -------------------------------------------------------------

QColor UiStyle::getColor(const QString &name) const
{
    if (name.isEmpty() || hasBlank(name)) {
        LOG(4) << "Refused colour name" << name;
        return QColor();
    }
    const auto it = m_palette.constFind(name);
    if (!m_loading && (it == m_palette.cend() || !it->color.isValid()))
        LOG(3) << "No colour named" << name;
    return it == m_palette.cend() ? QColor() : it->color;
}

bool UiStyle::hasColor(const QString &name) const
{
    const auto it = m_palette.constFind(name);
    return it != m_palette.cend() && it->color.isValid();
}

QString UiStyle::colorString(const QString &name) const
{
    if (!hasColor(name)) {
        LOG(3) << "No colour named" << name << "to give as text";
        return QString();
    }
    const QColor color = m_palette.value(name).color;
    // An opaque red gives "#ff0000", the same red at alpha 128 gives "#80ff0000", with the alpha
    // in front.
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QStringList UiStyle::colorNames(int level) const
{
    QStringList names;
    for (auto it = m_palette.cbegin(); it != m_palette.cend(); ++it) {
        // Levels are cumulative: 1 gives the Basic and the Standard names, 2 adds the Advanced
        // ones.
        if (it->level <= level)
            names.append(it.key());
    }
    return names;
}

void UiStyle::setColor(const QString &name, const QString &value, int level, bool notifyNow,
                       bool markExplicit)
{
    if (!isUsableName(name)) {
        LOG(3) << "Refused colour name" << name;
        return;
    }
    const auto existing = m_palette.constFind(name);
    const bool exists = existing != m_palette.cend();
    // A value equal to the colour's present "#rrggbb" name ends the call early, so the level, the
    // explicit mark and the source text stay as they were, whatever the arguments say.
    // setDefaults() clears the mark itself for this reason.
    if (exists && existing->color.isValid() && existing->color.name() == value)
        return;

    if (!m_loading && !isAcceptableValue(value)) {
        LOG(1) << "Refused colour value" << value << "for" << name;
        return;
    }

    StyleColorEntry entry;
    entry.color = QColor(value);
    // A value that does not parse gets this far only while loading. Left unmarked and invalid, the
    // colour can still be filled by a rule.
    entry.isExplicit = markExplicit && entry.color.isValid();
    entry.level = level;
    // An ordinary edit keeps the old source text: a default of "#FFFFFF" edited to "#202020" still
    // has the text "#FFFFFF", and setDefaults() brings white back.
    if (m_loading || m_customising)
        entry.text = value;
    else if (exists)
        entry.text = existing->text;
    // A new value changes the red, green and blue of a known colour, not its opacity: an overlay
    // at alpha 25 that is given "#ff0000" becomes red at alpha 25.
    if (exists)
        entry.color.setAlpha(existing->color.alpha());

    m_palette.insert(name, entry);
    if (notifyNow)
        notifyColorsChanged();
}

void UiStyle::changeColor(const QString &name, const QString &text)
{
    // The colour keeps its level and is marked explicit, so the rules that run next leave it alone
    // while the colours that follow it are worked out from the new value.
    setColor(name, text, m_palette.value(name).level, true, true);
    applyDerivedColors(true);
}

void UiStyle::loadDefaultColors()
{
    for (const DefaultPalette::Color &color : DefaultPalette::colors()) {
        setColor(QString::fromLatin1(color.name), QString::fromLatin1(color.value), color.level,
                 false, true);
    }
    if (CommsCore::legacyColorSwitch()) {
        for (const DefaultPalette::LegacyPair &pair : DefaultPalette::legacyPairs()) {
            const QString name = QString::fromLatin1(pair.name);
            const QColor current = m_palette.value(name).color;
            // Both sides pass through QColor::name(), so the letter case used in the table does
            // not matter. A colour that no longer has the old value is left as it is.
            if (current.isValid() && current.name() == QColor(QLatin1String(pair.oldValue)).name())
                setColor(name, QString::fromLatin1(pair.newValue), 0, false, true);
        }
    }
    // The rules run after the legacy replacements, so that what they derive comes from the
    // replaced colours.
    applyDerivedColors(false);
    // Recorded once the rules have run, so derived colours are included. setDarkMode() compares
    // against this record to tell untouched colours from chosen ones.
    m_loadedDefaults.clear();
    for (auto it = m_palette.cbegin(); it != m_palette.cend(); ++it)
        m_loadedDefaults.insert(it.key(), it->color.rgb());
    notifyColorsChanged();
}

void UiStyle::applyDerivedColors(bool notify)
{
    const QVector<DefaultPalette::Rule> &rules = DefaultPalette::rules();
    // Each source is worked out just before its colour is written. Collecting the sources first
    // would let contrast and equality rules judge colours that an earlier rule is about to change.
    for (int i = 0; i < rules.size(); ++i)
        setDerivedColor(QString::fromLatin1(rules.at(i).name), ruleSource(i), rules.at(i).opacity);

    // Unlike notifyColorsChanged(), this announcement does not wait for the engine and leaves
    // m_revision alone.
    if (notify && !m_loading) {
        publishIconSnapshot();
        emit colorsChanged();
    }
}

QString UiStyle::ruleSource(int ruleIndex) const
{
    const DefaultPalette::Rule &rule = DefaultPalette::rules().at(ruleIndex);
    const auto text = [](const char *name) { return QString::fromLatin1(name); };
    // The result may be a palette name or a colour value; setDerivedColor() takes both. An empty
    // result makes it keep the present colour and set only the opacity.
    switch (rule.choice) {
    case DefaultPalette::Choice::Fixed:
        return text(rule.first);
    case DefaultPalette::Choice::ByDarkMode:
        return text(m_darkMode ? rule.second : rule.first);
    case DefaultPalette::Choice::DarkModeContrast:
        return text(m_darkMode && lowContrast(text(rule.first)) ? rule.second : rule.first);
    case DefaultPalette::Choice::Contrast:
        return text(lowContrast(text(rule.first)) ? rule.second : rule.third);
    case DefaultPalette::Choice::Equality: {
        // Compared by "#rrggbb" name, so two colours that differ only in alpha count as the same.
        const bool same = m_palette.value(text(rule.first)).color.name()
            == m_palette.value(text(rule.second)).color.name();
        return text(same ? rule.third : rule.fourth);
    }
    }
    return QString();
}

bool UiStyle::lowContrast(const QString &name) const
{
    const QColor color = m_palette.value(name).color;
    const QColor reference = m_palette.value(QString::fromLatin1(DefaultPalette::contrastReference())).color;
    // The ratio has a direction: the colour is on top and the reference below. By the formula in
    // DefaultPalette.h, against a reference of luminance 0, white gives 1.05 / 0.05 = 21 and black
    // gives 1, so dark colours are the ones that fall under the threshold.
    return WcagContrast::luminanceRatio(color, reference) < DefaultPalette::contrastThreshold();
}

void UiStyle::setDerivedColor(const QString &name, const QString &source, double opacity)
{
    const auto existing = m_palette.constFind(name);
    // A source that Qt can parse is taken as a value before the palette is asked, so a palette
    // colour must not share a name with one of Qt's own colours if rules are to copy it.
    const bool sourceParses = QColor::isValidColor(source);
    const bool sourceKnown = sourceParses || m_palette.value(source).color.isValid();
    if (existing == m_palette.cend() || (!source.isEmpty() && !sourceKnown))
        LOG(4) << "Derived colour" << name << "has no usable source" << source;

    StyleColorEntry entry = existing == m_palette.cend() ? StyleColorEntry() : *existing;
    // Valid defaults are marked explicit when loaded, so after loading a rule reaches them only
    // once setDarkMode() or setDefaults() has cleared the mark. While loading the mark is ignored,
    // because the rule still has to set the opacity.
    if (!m_loading && entry.isExplicit)
        return;

    QColor color = entry.color;
    // While loading, a colour that already has a valid default keeps it and takes just the rule's
    // opacity; the source fills in colours that have none. After loading, the source is copied
    // over the old colour.
    if (!source.isEmpty() && (m_customising || !m_loading || !color.isValid())) {
        // A palette colour is copied without its alpha: the rule sets its own.
        color = sourceParses ? QColor(source) : QColor(m_palette.value(source).color.name());
    }
    // The product is cut, not rounded: 0.5 gives 127 and 0.1 gives 25, while 1.0 gives the full
    // 255.
    color.setAlpha(int(opacity * 255));

    if (m_loading || m_customising)
        entry.text = color.name();
    entry.color = color;
    m_palette.insert(name, entry);
}

void UiStyle::invertAll(int level)
{
    // Changed in place rather than through setColor(), so the explicit marks and source texts
    // survive and setDefaults() can undo the inversion. "#102030" becomes "#efdfcf".
    for (auto it = m_palette.begin(); it != m_palette.end(); ++it) {
        if (it->level > level || !it->color.isValid())
            continue;
        const QColor c = it->color;
        // The alpha stays: translucent colours stay translucent.
        it->color = QColor(255 - c.red(), 255 - c.green(), 255 - c.blue(), c.alpha());
    }
    // Below level 2 the rules bring unmarked colours in line with the inverted ones. At level 2
    // each valid colour has been inverted already, and a rule would overwrite that.
    if (level < 2)
        applyDerivedColors(false);
    notifyColorsChanged();
}

void UiStyle::randomizeAll(int level)
{
    QList<QRgb> drawn;
    // A copy of the names, since setColor() writes to the palette inside the loop.
    const QStringList names = m_palette.keys();
    for (const QString &name : names) {
        const StyleColorEntry entry = m_palette.value(name);
        // A fully transparent colour would show no change, because setColor() keeps its alpha.
        if (entry.level > level || entry.color.alpha() == 0)
            continue;
        QRgb rgb = 0;
        do {
            // The mask keeps the 24 colour bits, so the check for repeats compares just what will
            // be seen.
            rgb = m_random.generate() & 0xffffffu;
        } while (drawn.contains(rgb));
        drawn.append(rgb);
        setColor(name, QColor(rgb).name(), entry.level, false, true);
    }
    if (level < 2)
        applyDerivedColors(false);
    notifyColorsChanged();
}

void UiStyle::setDefaults(int level, bool notify)
{
    // The loop reads from a copy, because setColor() replaces palette entries as it goes.
    const QMap<QString, StyleColorEntry> before = m_palette;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it->level > level)
            continue;
        setColor(it.key(), it->text, it->level, false, false);
        // A colour that already shows its source text is back at its default
        // too, and must follow the rules again like the others.
        auto entry = m_palette.find(it.key());
        const QColor source(it->text);
        if (entry != m_palette.end() && source.isValid() && entry->color.name() == source.name())
            entry->isExplicit = false;
    }
    // At level 2 the derived colours have also gone back to their recorded texts, so no rule has
    // to run.
    if (level < 2)
        applyDerivedColors(notify);
    setFontFamily(QString::fromLatin1(defaultFontFamily), false);
    if (notify)
        notifyColorsChanged();
}

void UiStyle::setDefaults(int level)
{
    setDefaults(level, true);
}

void UiStyle::notifyColorsChanged()
{
    // Published before the signal: pages answer it by asking for their icons again, and the loader
    // would otherwise paint them in the old colours.
    publishIconSnapshot();
    // Before the engine exists no page can be listening.
    if (sharedQmlEngine()) {
        ++m_revision;
        emit colorsChanged();
    }
}

void UiStyle::publishIconSnapshot()
{
    // A half-loaded palette must not reach the icon loader.
    if (m_loading)
        return;
    QHash<QString, QColor> colors;
    colors.reserve(m_palette.size());
    for (auto it = m_palette.cbegin(); it != m_palette.cend(); ++it)
        colors.insert(it.key(), it->color);
    m_iconSnapshot->update(m_iconGroups, colors, scaleFolder());
}

QSharedPointer<const IconColorSnapshot> UiStyle::iconSnapshot() const
{
    // Shared ownership keeps the snapshot alive for a loader that outlives the style, and const
    // keeps readers from updating it.
    return m_iconSnapshot;
}

// --- colour files --------------------------------------------------------

void UiStyle::loadColorFile(const QUrl &url)
{
    importCsv(url, 2);
}

void UiStyle::importCsv(const QUrl &url, int level)
{
    if (!CommsCore::isColorCustomizationEnabled()) {
        LOG(2) << "Colour customisation is off; the colour file is not read";
        return;
    }
    QMap<QString, QString> entries;
    if (!url.isLocalFile() || !ColorFile::read(url.toLocalFile(), &entries))
        return;

    // exportCsv() writes the font under both keys, and just the one for this variant is read as a
    // font. The other is treated as a colour name, and a family such as "Roboto" is then refused
    // as a value.
    const QString fontKey = QString::fromLatin1(CommsCore::variantFlag() ? fontKeyA : fontKeyB);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.key() == fontKey) {
            setFontFamily(it.value(), true);
            continue;
        }
        const auto entry = m_palette.constFind(it.key());
        // An unknown name counts as Advanced, so an import at level 0 or 1 skips it.
        const int entryLevel = entry == m_palette.cend() ? 2 : entry->level;
        if (entryLevel <= level)
            setColor(it.key(), it.value(), entryLevel, false, true);
    }
    if (level < 2)
        applyDerivedColors(false);
    notifyColorsChanged();
}

void UiStyle::exportCsv(const QUrl &url, bool withFont, int level)
{
    QMap<QString, QString> entries;
    const QStringList names = colorNames(level);
    // Written without alpha, since importCsv() refuses values that carry one; the palette's own
    // alpha stays in force on import.
    for (const QString &name : names)
        entries.insert(name, getColor(name).name());
    if (withFont) {
        entries.insert(QString::fromLatin1(fontKeyA), m_fontFamily);
        entries.insert(QString::fromLatin1(fontKeyB), m_fontFamily);
    }
    if (!url.isLocalFile()) {
        LOG(3) << "Colours can only be exported to a local file";
        return;
    }
    writeColorFile(url.toLocalFile(), entries);
}

void UiStyle::writeColorFile(const QString &path, const QMap<QString, QString> &entries) const
{
    if (!ColorFile::write(path, entries))
        LOG(3) << "The colours were not written";
}

void UiStyle::applyColorOverrides(const QVariantMap &overrides)
{
    if (!CommsCore::isColorCustomizationEnabled()) {
        LOG(2) << "Colour customisation is off; the provider's colours are ignored";
        return;
    }
    // Checked before anything is written: the shared file is read back at
    // the next start, and a value with a line break or a comma would add
    // lines of its own to it.
    QMap<QString, QString> entries;
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
        const QString value = it.value().toString();
        if (isUsableName(it.key()) && isAcceptableValue(value))
            entries.insert(it.key(), value);
        else
            LOG(3) << "Refused provider colour"
                   << (isUsableName(it.key()) ? it.key() : QStringLiteral("(malformed name)"))
                   << "with a value of" << value.size() << "characters";
    }

    if (CommsCore::isColorSyncEnabled()) {
        // The shared file lets the next start show the provider's colours
        // before the provider sends them again.
        const QString path = CommsCore::colorFileUrl().toLocalFile();
        if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath()))
            writeColorFile(path, entries);
        else
            LOG(3) << "The shared colour file has no folder";
    }

    // Clears the explicit marks of colours that are back at their source text, so that the rules
    // below can derive them from the provider's base colours. It also restores the default font
    // family. The colour change stays silent until the end, so pages do not repaint in between.
    setDefaults(2, false);
    // With the flag set, the values are recorded as source texts, so a later setDefaults() returns
    // to the provider's colours. The rules must run before it is cleared, so that derived colours
    // are recorded too.
    m_customising = true;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const auto entry = m_palette.constFind(it.key());
        setColor(it.key(), it.value(), entry == m_palette.cend() ? 2 : entry->level, false, true);
    }
    applyDerivedColors(false);
    m_customising = false;
    notifyColorsChanged();
}

// --- icon colour groups ----------------------------------------------------

QString UiStyle::normalizeIconPath(const QString &path)
{
    // "components/inputs/close_active_hover.png" becomes "components/inputs/close". Each ending is
    // removed wherever it occurs, so two images whose paths differ only by such a part share one
    // key.
    QString key = path;
    key.remove(QLatin1String(".png"));
    key.remove(QLatin1String("_hover"));
    key.remove(QLatin1String("_active"));
    key.remove(QLatin1String("_normal"));
    return key;
}

bool UiStyle::loadIconGroups(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(4) << "Icon colour groups cannot be read from" << resourcePath;
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        LOG(3) << "Icon colour groups:" << error.errorString() << "at" << error.offset;
        LOG(4) << "Icon colour groups not loaded from" << resourcePath;
        return false;
    }
    const QJsonObject groups = document.object();
    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        const QJsonObject definition = group.value().toObject();
        const QJsonArray images = definition.value(QLatin1String("input_images")).toArray();
        for (const QJsonValue &image : images) {
            IconColorGroup record;
            record.normalColor = definition.value(QLatin1String("color_normal")).toString();
            record.activeColor = definition.value(QLatin1String("color_active")).toString();
            record.hoverColor = definition.value(QLatin1String("color_hover")).toString();
            record.activeHoverColor = definition.value(QLatin1String("color_active_hover")).toString();
            record.sourcePath = image.toString();
            // The last group to list an image wins. Groups from an earlier call stay, as the map
            // is not emptied first.
            m_iconGroups.insert(normalizeIconPath(record.sourcePath), record);
        }
    }
    publishIconSnapshot();
    return true;
}

bool UiStyle::hasIconGroup(const QString &path) const
{
    return m_iconGroups.contains(normalizeIconPath(path));
}

QString UiStyle::iconSourcePath(const QString &path) const
{
    const auto group = m_iconGroups.constFind(normalizeIconPath(path));
    if (group == m_iconGroups.cend()) {
        LOG(4) << "No icon colour group for" << path;
        return QString();
    }
    return group->sourcePath;
}

QColor UiStyle::iconColor(const QString &path) const
{
    const auto group = m_iconGroups.constFind(normalizeIconPath(path));
    if (group == m_iconGroups.cend()) {
        LOG(4) << "No icon colour group for" << path;
        // Black is the colour the icons are stored in, so an icon without a group looks as it does
        // in its file.
        return QColor(Qt::black);
    }
    return getColor(group->colorNameFor(path));
}

QString UiStyle::scaleFolder() const
{
    // Any ratio above 1 counts, 1.25 as well as 2. The loader tries the plain folder when the
    // larger copy cannot be read.
    return m_devicePixelRatio > 1.0 ? QStringLiteral("retina/") : QString();
}

// --- fonts -----------------------------------------------------------------

void UiStyle::registerFonts()
{
    // The font database needs a GUI application, and registering the same
    // files again would only add duplicates.
    static bool registered = false;
    if (registered || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Set only after the application check, so a style made before the GUI application does not
    // stop a later one from registering the fonts.
    registered = true;
    // A style the system has already needs no bundled copy. Every font added
    // makes the font database read all fonts again, and the bundled file is
    // read twice on the way: a cost the first window would wait for.
    const QString family = QString::fromLatin1(defaultFontFamily);
    const QStringList installed = QFontDatabase().styles(family);
    for (const char *style : fontStyles) {
        if (installed.contains(QLatin1String(style)))
            continue;
        const QString resource = QStringLiteral(":/fonts/%1-%2.ttf").arg(family, QLatin1String(style));
        if (QFontDatabase::addApplicationFontFromData(fontData(resource)) < 0)
            LOG(2) << "Font not registered:" << resource;
    }
}

QByteArray UiStyle::fontData(const QString &resourcePath)
{
    // The fonts are stored uncompressed, so the font database can use the
    // resource's bytes in place: no copy, and nothing to inflate before the
    // first frame. A compressed resource still works, through a copy.
    const QResource resource(resourcePath);
    // The empty array makes the registration fail, which registerFonts() logs with the resource's
    // name.
    if (!resource.isValid())
        return QByteArray();
    // fromRawData() neither copies nor owns the bytes. They belong to the registered resource, not
    // to the local QResource, so the array may outlive this call but not the resource's
    // registration.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       static_cast<int>(resource.size()));
    return resource.uncompressedData();
}
