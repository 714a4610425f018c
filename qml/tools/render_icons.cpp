// Build tool: renders the client's themed icons from SVG files into PNGs,
// black on transparent (the icon loader recolours black pixels), at their
// size and at twice their size for high pixel ratios, writes the colour
// groupings resource that the style reads, and renders the login logo.
//
//   render_icons <icons.json> <svg folder> <output folder>
//
// Output: <out>/png_input_images/<path>, <out>/png_input_images/retina/<path>,
// <out>/png_color_groupings.json and <out>/<logo output>. Exits non-zero on
// the first missing or unreadable file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool renderSvg(const QString &svgPath, int size, QImage *image)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        err() << "render_icons: cannot read " << svgPath << Qt::endl;
        return false;
    }
    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    *image = canvas.convertToFormat(QImage::Format_ARGB32);
    return true;
}

// Whatever colours the SVG uses, the stored icon is pure black with the
// drawing's coverage as alpha.
void makeBlack(QImage *image)
{
    for (int y = 0; y < image->height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x)
            line[x] &= 0xff000000u;
    }
}

bool savePng(const QImage &image, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        err() << "render_icons: cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

bool renderIcon(const QString &svgPath, int size, const QString &target)
{
    QImage image;
    if (!renderSvg(svgPath, size, &image))
        return false;
    makeBlack(&image);
    return savePng(image, target);
}

bool renderLogo(const QJsonObject &logo, const QString &svgFolder, const QString &outFolder)
{
    const int size = logo.value(QLatin1String("size")).toInt(96);
    const QString svg = svgFolder + QLatin1Char('/') + logo.value(QLatin1String("svg")).toString()
        + QStringLiteral(".svg");
    const int glyphSize = size * 11 / 20;
    QImage glyph;
    if (!renderSvg(svg, glyphSize, &glyph))
        return false;
    {
        QPainter tint(&glyph);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(glyph.rect(), QColor(logo.value(QLatin1String("foreground")).toString()));
    }

    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(logo.value(QLatin1String("background")).toString()));
    painter.drawRoundedRect(QRectF(0, 0, size, size), size * 0.22, size * 0.22);
    const int offset = (size - glyphSize) / 2;
    painter.drawImage(offset, offset, glyph);
    painter.end();
    return savePng(canvas, outFolder + QLatin1Char('/') + logo.value(QLatin1String("output")).toString());
}

bool writeGroupings(const QJsonObject &groups, const QString &path)
{
    QJsonObject out;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        const QJsonObject group = it.value().toObject();
        QJsonObject entry;
        for (const char *key : {"color_normal", "color_hover", "color_active", "color_active_hover"})
            entry.insert(QLatin1String(key), group.value(QLatin1String(key)));
        QJsonArray images;
        const QJsonObject icons = group.value(QLatin1String("images")).toObject();
        for (auto icon = icons.constBegin(); icon != icons.constEnd(); ++icon)
            images.append(icon.key());
        entry.insert(QStringLiteral("input_images"), images);
        out.insert(it.key(), entry);
    }
    QSaveFile file(path);
    const QByteArray data = QJsonDocument(out).toJson(QJsonDocument::Indented);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        err() << "render_icons: cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err() << "usage: render_icons <icons.json> <svg folder> <output folder>" << Qt::endl;
        return 2;
    }
    const QString svgFolder = args.at(2);
    const QString outFolder = args.at(3);

    QFile listFile(args.at(1));
    if (!listFile.open(QIODevice::ReadOnly)) {
        err() << "render_icons: cannot read " << args.at(1) << Qt::endl;
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument list = QJsonDocument::fromJson(listFile.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        err() << "render_icons: " << args.at(1) << ": " << error.errorString() << Qt::endl;
        return 1;
    }

    const QJsonObject groups = list.object().value(QLatin1String("groups")).toObject();
    const QString iconFolder = outFolder + QStringLiteral("/png_input_images/");
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        const QJsonObject group = it.value().toObject();
        const int size = group.value(QLatin1String("size")).toInt(16);
        const QJsonObject icons = group.value(QLatin1String("images")).toObject();
        for (auto icon = icons.constBegin(); icon != icons.constEnd(); ++icon) {
            const QString svg = svgFolder + QLatin1Char('/') + icon.value().toString()
                + QStringLiteral(".svg");
            if (!renderIcon(svg, size, iconFolder + icon.key())
                || !renderIcon(svg, size * 2, iconFolder + QStringLiteral("retina/") + icon.key()))
                return 1;
        }
    }
    if (!writeGroupings(groups, outFolder + QStringLiteral("/png_color_groupings.json")))
        return 1;
    if (!renderLogo(list.object().value(QLatin1String("logo")).toObject(), svgFolder, outFolder))
        return 1;
    return 0;
}
