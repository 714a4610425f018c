#include "ui/framework/text/FontFacePreparer.h"

#include <QFontInfo>
#include <QTextLayout>

namespace {

// Latin letters: the script of the pages' texts in every language the client
// ships, so the layout loads the engine those texts use.
const char sampleText[] = "Ag";

} // namespace

QFont FontFacePreparer::font(const QString &family, const FontFace &face)
{
    QFont font;
    font.setFamily(family);
    font.setPixelSize(face.pixelSize);
    font.setWeight(face.weight);
    return font;
}

void FontFacePreparer::prepareApplicationFont()
{
    // Every Text compares the face it got with the application font's,
    // which loads the application font too: the first Text of a process
    // would pay for it.
    QFontInfo(QFont()).weight();
}

void FontFacePreparer::prepare(const QString &family, const QVector<FontFace> &faces,
                               const std::function<void()> &betweenFaces)
{
    prepareApplicationFont();
    if (betweenFaces)
        betweenFaces();
    for (const FontFace &face : faces) {
        if (face.pixelSize <= 0)
            continue;
        const QFont faceFont = font(family, face);
        // A Text asks which face it got (QFontInfo): that loads the engine
        // for characters common to all scripts. Qt wraps it in an engine
        // that would look for fallback fonts only for a character the face
        // lacks, which the page's texts never hold (their test checks).
        QFontInfo(faceFont).weight();
        if (betweenFaces)
            betweenFaces();
        // Shaping the line loads the face's engine for the script and
        // builds its shaping plan, as a Text's first layout would.
        QTextLayout layout(QString::fromLatin1(sampleText), faceFont);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1000);
        layout.endLayout();
        if (betweenFaces)
            betweenFaces();
    }
}
