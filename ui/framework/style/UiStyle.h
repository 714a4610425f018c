#pragma once

#include "ui/framework/style/IconColorGroup.h"
#include "ui/framework/style/StyleColorEntry.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QRandomGenerator>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class IconColorSnapshot;

// The one style object of the process: the named colours of the user
// interface, the font family, the dark-mode flag, the logo, the device pixel
// ratio of the screens and the colour groups of the recoloured icons. Pages
// read it as `newLmrsStyle`; the style editor page changes it through the
// invokables. Made once by the application before any window, on the GUI
// thread, and used only there (the icon loader reads iconSnapshot()).
class UiStyle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(QString logoSource READ logoSource NOTIFY logoSourceChanged)
    // Advances with every announced colour change. A page's colour lookup
    // reads it, so that every binding that asks for a colour is evaluated
    // again when the colours change (getColor alone tells QML nothing).
    Q_PROPERTY(int revision READ revision NOTIFY colorsChanged)

public:
    // The font keys of colour files: fontKeyA for the alternate client.
    static const char fontKeyA[];
    static const char fontKeyB[];
    // Where the icon colour groups come from.
    static const char iconGroupsResource[];

    // When the bundled Roboto fonts are registered: at once, or by the
    // maker's call of registerFonts() (the application reads the font
    // configuration meanwhile, which the colours and icons do not need).
    enum class FontRegistration { Now, Later };

    // Loads the default palette and, when loadIconGroups is set, the icon
    // colour groups; then the shared colour file when the core keeps colours
    // in sync, and registers the Roboto fonts unless told to wait. The
    // application passes true and itself. The newest style becomes the
    // instance.
    UiStyle(bool loadIconGroups, QObject *parent, FontRegistration fonts = FontRegistration::Now);
    ~UiStyle() override;

    // The style, or null (logged at level 4) before the application made it.
    static UiStyle *instance();

    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &family, bool force = false);
    QString logoSource() const;
    int revision() const { return m_revision; }

    bool darkMode() const { return m_darkMode; }
    void setDarkMode(bool on);

    // Registers the bundled Roboto styles the system lacks, once per
    // process; reads the font database, so the font configuration must be
    // read or readable.
    void registerFonts();

    // Every window tells the style its screen's ratio; the last caller wins.
    void setDevicePixelRatio(double ratio, bool notify);
    double devicePixelRatio() const { return m_devicePixelRatio; }

    // Back to the core's defaults (the login window asks for it).
    void reloadDefaults();

    // Every colour name -> "#rrggbb", in name order.
    QVariantMap colorVariantMap() const;

    // Icon colour groups, looked up by the normalised icon path.
    bool hasIconGroup(const QString &path) const;
    QColor iconColor(const QString &path) const;
    QString iconSourcePath(const QString &path) const;
    // "retina/" when the pixel ratio is above 1.0, else "".
    QString scaleFolder() const;
    // Removes ".png", "_hover", "_active" and "_normal", in this order.
    static QString normalizeIconPath(const QString &path);
    // Reads the groups from a JSON resource; false when it cannot be read.
    bool loadIconGroups(const QString &resourcePath = QString::fromLatin1(iconGroupsResource));

    // What the icon loader reads from its own threads: the groups, the
    // colours and the scale folder as of the last announced change.
    QSharedPointer<const IconColorSnapshot> iconSnapshot() const;

    // The entry of a name (a default entry when the palette lacks it).
    StyleColorEntry colorEntry(const QString &name) const;

public slots:
    void loadColorFile(const QUrl &url);
    void applyColorOverrides(const QVariantMap &overrides);

public:
    Q_INVOKABLE void changeColor(const QString &name, const QString &text);
    Q_INVOKABLE void invertAll(int level);
    Q_INVOKABLE void randomizeAll(int level);
    Q_INVOKABLE void setDefaults(int level, bool notify);
    Q_INVOKABLE void setDefaults(int level);
    Q_INVOKABLE void importCsv(const QUrl &url, int level);
    Q_INVOKABLE void exportCsv(const QUrl &url, bool withFont, int level);
    Q_INVOKABLE QColor getColor(const QString &name) const;
    // Whether the style has a colour of that name.
    bool hasColor(const QString &name) const;
    // The colour of that name as text ("#rrggbb", or "#aarrggbb" when not
    // opaque); empty, with a log record, for an unknown name.
    QString colorString(const QString &name) const;
    Q_INVOKABLE QStringList colorNames(int level) const;

signals:
    void colorsChanged();
    void fontFamilyChanged();
    void logoSourceChanged();

private:
    void setColor(const QString &name, const QString &value, int level, bool notifyNow,
                  bool markExplicit);
    void loadDefaultColors();
    void applyDerivedColors(bool notify);
    void setDerivedColor(const QString &name, const QString &source, double opacity);
    QString ruleSource(int ruleIndex) const;
    bool lowContrast(const QString &name) const;
    void notifyColorsChanged();
    void publishIconSnapshot();
    void writeColorFile(const QString &path, const QMap<QString, QString> &entries) const;
    static QByteArray fontData(const QString &resourcePath);

    QMap<QString, StyleColorEntry> m_palette;
    // Every colour as the defaults gave it (rgb with alpha), to tell a
    // colour nobody changed from a chosen one.
    QHash<QString, QRgb> m_loadedDefaults;
    QString m_fontFamily;
    bool m_darkMode = false;
    int m_revision = 0;
    bool m_loading = true;
    bool m_customising = false;
    QMap<QString, IconColorGroup> m_iconGroups;
    double m_devicePixelRatio = 1.0;
    QRandomGenerator m_random;
    QSharedPointer<IconColorSnapshot> m_iconSnapshot;
};
