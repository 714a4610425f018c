// Build tool: renders the client's themed icons from SVG files into PNGs,
// black on transparent (the icon loader recolours black pixels), at their
// size and at twice their size for high pixel ratios, writes the colour
// groupings resource that the style reads, renders the login logo and writes
// the application icon (one ICO file holding several sizes).
//
//   render_icons <icons.json> <svg folder> <output folder>
//
// Output: <out>/png_input_images/<path>, <out>/png_input_images/retina/<path>,
// <out>/png_color_groupings.json, <out>/<logo output> and
// <out>/<appIcon output>. Exits non-zero on the first missing or unreadable
// file.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// Made on first use and shared by the functions below, so their messages go through one stream to
// standard error.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Paints in premultiplied ARGB and hands back straight ARGB, so that callers can change the colour
// bits without touching the alpha. On failure *image is left as it was.
bool renderSvg(const QString &svgPath, int size, QImage *image)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        err() << "render_icons: cannot read " << svgPath << Qt::endl;
        return false;
    }
    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill they would show wherever the drawing
    // leaves the canvas uncovered.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // The painter must let go of the canvas before its pixels are converted.
    painter.end();
    *image = canvas.convertToFormat(QImage::Format_ARGB32);
    return true;
}

// Whatever colours the SVG uses, the stored icon is pure black with the
// drawing's coverage as alpha.
void makeBlack(QImage *image)
{
    // A QRgb is laid out 0xAARRGGBB, so the mask clears red, green and blue and keeps alpha:
    // 0x80ff3300 becomes 0x80000000. This relies on the 32-bit straight-alpha image that
    // renderSvg() returns.
    for (int y = 0; y < image->height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x)
            line[x] &= 0xff000000u;
    }
}

bool savePng(const QImage &image, const QString &path)
{
    // An icon's path may name subfolders, so its folder is made first; mkpath() also succeeds when
    // the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        err() << "render_icons: cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

// Works on a fresh render for each target, so the icon at twice the size is drawn from the vectors
// and not scaled up from the small one.
bool renderIcon(const QString &svgPath, int size, const QString &target)
{
    QImage image;
    if (!renderSvg(svgPath, size, &image))
        return false;
    makeBlack(&image);
    return savePng(image, target);
}

// The symbol of `badge`, in its foreground colour, centred on a rounded
// square of its background colour.
bool renderBadge(const QJsonObject &badge, const QString &svgFolder, int size, QImage *image)
{
    const QString svg = svgFolder + QLatin1Char('/') + badge.value(QLatin1String("svg")).toString()
        + QStringLiteral(".svg");
    // The symbol takes 11/20 of the square in whole pixels: size 16 gives 176 / 20 = 8. Size 1
    // would give 0, which qMax() raises to 1 so that there is an image to paint on.
    const int glyphSize = qMax(1, size * 11 / 20);
    QImage glyph;
    if (!renderSvg(svg, glyphSize, &glyph))
        return false;
    {
        // SourceIn keeps the symbol's alpha and replaces its colour, so the fill colours only what
        // was drawn. The block ends this painter before the symbol is itself drawn onto the
        // canvas.
        QPainter tint(&glyph);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(glyph.rect(), QColor(badge.value(QLatin1String("foreground")).toString()));
    }

    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(badge.value(QLatin1String("background")).toString()));
    // The corner radius grows with the size, 22 pixels for a square of 100, so the badge keeps its
    // shape at each size.
    painter.drawRoundedRect(QRectF(0, 0, size, size), size * 0.22, size * 0.22);
    // Half of what the symbol leaves free: size 16 with a symbol of 8 puts it at 4. An odd
    // remainder rounds down, towards the top left.
    const int offset = (size - glyphSize) / 2;
    painter.drawImage(offset, offset, glyph);
    painter.end();
    *image = canvas.convertToFormat(QImage::Format_ARGB32);
    return true;
}

// The size falls back to 96 when the logo entry names none; the output path is taken relative to
// the output folder.
bool renderLogo(const QJsonObject &logo, const QString &svgFolder, const QString &outFolder)
{
    QImage canvas;
    if (!renderBadge(logo, svgFolder, logo.value(QLatin1String("size")).toInt(96), &canvas))
        return false;
    return savePng(canvas, outFolder + QLatin1Char('/') + logo.value(QLatin1String("output")).toString());
}

// ICO layout: a 6-byte header (reserved, type 1, image count), one 16-byte
// directory entry per image whose last 4 bytes give the image data's offset
// from the start of the file, then the image data.
constexpr int icoHeaderSize = 6;
constexpr int icoEntrySize = 16;

// The quint8 casts matter where char is signed: without them a byte of 0x80 or more would be
// negative and spoil the higher bits. The caller makes sure that both bytes exist.
quint16 readLe16(const QByteArray &data, int at)
{
    return quint16(quint8(data.at(at)) | (quint8(data.at(at + 1)) << 8));
}

// The low half comes first: the bytes 16 00 00 00 (hexadecimal) read as 22.
quint32 readLe32(const QByteArray &data, int at)
{
    return quint32(readLe16(data, at)) | (quint32(readLe16(data, at + 2)) << 16);
}

void writeLe16(QByteArray *data, int at, quint16 value)
{
    (*data)[at] = char(value & 0xff);
    (*data)[at + 1] = char(value >> 8);
}

// Overwrites four bytes in place; the array must already reach at + 3.
void writeLe32(QByteArray *data, int at, quint32 value)
{
    writeLe16(data, at, quint16(value & 0xffff));
    writeLe16(data, at + 2, quint16(value >> 16));
}

// Qt's ICO writer stores one image per file: each size is written on its
// own, and the single-image files are joined into one with a directory of
// all of them.
bool writeIcon(const QJsonObject &appIcon, const QString &svgFolder, const QString &outFolder)
{
    const QString target = outFolder + QLatin1Char('/') + appIcon.value(QLatin1String("output")).toString();
    const QJsonArray sizes = appIcon.value(QLatin1String("sizes")).toArray();
    QByteArray directory;
    QByteArray images;
    for (const QJsonValue &value : sizes) {
        const int size = value.toInt();
        // 256 is the largest side that an ICO directory entry can describe. A value that is not a
        // number reads as 0 and is refused here too.
        if (size < 1 || size > 256) {
            err() << "render_icons: icon size " << size << " is outside 1..256" << Qt::endl;
            return false;
        }
        QImage image;
        if (!renderBadge(appIcon, svgFolder, size, &image))
            return false;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "ico");
        if (!writer.write(image)) {
            err() << "render_icons: cannot write an ICO image: " << writer.errorString() << Qt::endl;
            return false;
        }
        const QByteArray single = buffer.data();
        // The length is tested first, so the image count at byte 4 is read only when header and
        // entry are both there. The joining below handles one image per file.
        if (single.size() < icoHeaderSize + icoEntrySize || readLe16(single, 4) != 1) {
            err() << "render_icons: unexpected ICO image of size " << size << Qt::endl;
            return false;
        }
        // The offset is the last field of the entry, at byte 6 + 12 = 18 of the single-image file.
        const quint32 dataOffset = readLe32(single, icoHeaderSize + 12);
        if (dataOffset > quint32(single.size())) {
            err() << "render_icons: unexpected ICO image of size " << size << Qt::endl;
            return false;
        }
        QByteArray entry = single.mid(icoHeaderSize, icoEntrySize);
        // For now the offset counts from the start of the joined image data, so it must be taken
        // before this image is appended: the first gets 0 and, if that one has 1000 bytes, the
        // second gets 1000.
        writeLe32(&entry, 12, quint32(images.size())); // made absolute below
        directory.append(entry);
        images.append(single.mid(int(dataOffset)));
    }
    if (sizes.isEmpty()) {
        err() << "render_icons: the application icon names no sizes" << Qt::endl;
        return false;
    }
    const int count = sizes.size();
    // The directory's length is known only now that all entries are in. Three sizes put the first
    // image at 6 + 3 * 16 = 54, and a relative offset of 1000 becomes 1054.
    const quint32 firstImage = quint32(icoHeaderSize + count * icoEntrySize);
    for (int i = 0; i < count; ++i) {
        const int at = i * icoEntrySize + 12;
        writeLe32(&directory, at, readLe32(directory, at) + firstImage);
    }
    // The zero fill supplies the reserved field; only type and count are then written over it.
    QByteArray file(icoHeaderSize, '\0');
    writeLe16(&file, 2, 1);
    writeLe16(&file, 4, quint16(count));
    file.append(directory);
    file.append(images);

    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failure keeps
    // an earlier icon whole. The folder must exist before open().
    QSaveFile out(target);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !out.open(QIODevice::WriteOnly)
        || out.write(file) != file.size() || !out.commit()) {
        err() << "render_icons: cannot write " << target << Qt::endl;
        return false;
    }
    return true;
}

// Keeps each group's four colours and the names of its icons, and leaves out the size and the SVG
// names, which only this tool needs. A colour the group lacks is left out of the entry, as
// inserting an undefined value adds no key.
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
    // The program's own name counts as the first argument. Wrong usage exits with 2, a failed step
    // with 1.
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
        // A group without a size gets 16, so its icons come out at 16 pixels and, under retina, at
        // 32.
        const int size = group.value(QLatin1String("size")).toInt(16);
        const QJsonObject icons = group.value(QLatin1String("images")).toObject();
        for (auto icon = icons.constBegin(); icon != icons.constEnd(); ++icon) {
            const QString svg = svgFolder + QLatin1Char('/') + icon.value().toString()
                + QStringLiteral(".svg");
            // The key is the output path below the icon folder, file extension included, while the
            // value names the SVG without one. Several keys may therefore share a drawing.
            if (!renderIcon(svg, size, iconFolder + icon.key())
                || !renderIcon(svg, size * 2, iconFolder + QStringLiteral("retina/") + icon.key()))
                return 1;
        }
    }
    // Makes no folder itself: it counts on the output folder, which saving the icons above has
    // created if it was missing.
    if (!writeGroupings(groups, outFolder + QStringLiteral("/png_color_groupings.json")))
        return 1;
    if (!renderLogo(list.object().value(QLatin1String("logo")).toObject(), svgFolder, outFolder))
        return 1;
    if (!writeIcon(list.object().value(QLatin1String("appIcon")).toObject(), svgFolder, outFolder))
        return 1;
    return 0;
}
