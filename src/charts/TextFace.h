#pragma once
// A carried face at one pixel size, read and drawn by FreeType straight from
// the carried data on the calling thread: no font configuration, hinting
// setting or installed face of the machine takes part, so widths and pixels
// are the same everywhere. Text is laid out as Qt lays it out (advances and
// kerning in 1/64 pixel, each glyph at the pixel its place falls in) and
// drawn in one-bit glyphs hinted for black and white.
#include "charts/CarriedFaces.h"

#include <QHash>
#include <QStringView>

#include <memory>
#include <vector>

namespace numivo {

struct FaceSize {
    CarriedFace face;
    int pixelSize;
};

// The character cell height (rounded ascent + rounded descent) of a face at
// a pixel size, from the face's measures alone.
int FaceAscent(FaceSize size);
int FaceDescent(FaceSize size);

class TextFace {
public:
    // This thread's, loaded on first use and kept for the thread's life.
    static TextFace &of(FaceSize size);

    ~TextFace();
    TextFace(const TextFace &) = delete;
    TextFace &operator=(const TextFace &) = delete;

    FaceSize size() const { return m_size; }
    int ascent() const { return m_ascent; }
    int descent() const { return m_descent; }
    int cellHeight() const { return m_ascent + m_descent; }

    // The text's advance, rounded to whole pixels.
    int width(QStringView text);

    // The text's set pixels, written as rows of `length` pixels from (dx, dy)
    // with the top-left corner of its cell at (0, 0). Glyphs may reach
    // beyond the cell, and neighbours' rows may overlap.
    template <typename Write>
    void forEachRun(QStringView text, Write &&write)
    {
        layOut(text, [&](Glyph &glyph, int x) {
            for (const Run &run : pixels(glyph))
                write(x + run.dx, m_ascent + run.dy, run.length);
        });
    }

private:
    struct Run {
        int dx, dy, length; // from the glyph's origin on the baseline
    };
    struct Glyph {
        unsigned index = 0;
        long advance = 0; // 1/64 pixel
        bool drawn = false;
        std::vector<Run> runs;
    };
    struct Face;

    TextFace(FaceSize size, void *library);
    Glyph &glyph(char32_t character);
    long kerning(unsigned left, unsigned right) const;
    const std::vector<Run> &pixels(Glyph &glyph);
    template <typename Place>
    long layOut(QStringView text, Place &&place);

    FaceSize m_size;
    int m_ascent, m_descent;
    std::unique_ptr<Face> m_face;
    QHash<char32_t, Glyph> m_glyphs;
};

template <typename Place>
long TextFace::layOut(QStringView text, Place &&place)
{
    long pen = 0;
    unsigned previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character = QChar::surrogateToUcs4(char16_t(character), text[++i].unicode());
        Glyph &g = glyph(character);
        if (previous && g.index)
            pen += kerning(previous, g.index);
        place(g, int(pen >> 6));
        pen += g.advance;
        previous = g.index;
    }
    return pen;
}

} // namespace numivo
