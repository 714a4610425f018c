#pragma once

// Readies the font faces a page lays out its texts in, before the page is
// made: the font engine of each face and its shaping data land in the GUI
// thread's font cache, where the page's texts find them. A text item laid
// out in a face of its own waits for the font library to match, open and
// set up that face; done here, that wait falls into time the thread would
// otherwise spend waiting for the QML loader thread to finish the page's
// imports.
//
// The font of a face is the application font with the family, pixel size
// and weight a page's Text sets: the font cache finds an engine only for
// the same font, so a face that differs in anything else is readied in
// vain (and costs only its own loading).

#include <QFont>
#include <QString>
#include <QVector>

#include <functional>

struct FontFace
{
    int pixelSize = 0;
    int weight = QFont::Normal;
};

class FontFacePreparer
{
public:
    // The font a QML Text gets from font.family, font.pixelSize and
    // font.weight.
    static QFont font(const QString &family, const FontFace &face);

    // Loads the application font on the calling thread: every Text compares
    // its own font with it. The first font of a process costs the most (the
    // font library's first face, the fallback families), so a start may do
    // this on its own, before it knows a page's faces.
    static void prepareApplicationFont();

    // Lays out a short line in each face on the calling thread, whose font
    // cache keeps the engines, and loads the application font. Faces and an
    // application font already in that cache cost almost nothing.
    // betweenFaces, when given, runs after the application font and after
    // each step of a face.
    static void prepare(const QString &family, const QVector<FontFace> &faces,
                        const std::function<void()> &betweenFaces = {});
};
