/*
 * Measures and rasterises text with FreeType from font data held in memory. TextFace::of keeps one
 * face per size and typeface in each thread, and a face caches its glyphs: advances on first
 * lookup, pixel runs on first drawing. Horizontal measures stay in 1/64 pixel and are rounded
 * once, at the end of a text. If FreeType cannot open a face, glyphs have no advance or pixels,
 * but ascent and descent still come from the carried measures.
 */
#include "charts/TextFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_ADVANCES_H

#include <cmath>
#include <cstdlib>

namespace numivo {

namespace {

// A measure in font units at a pixel size, rounded to 1/64 pixel and then to
// a whole pixel, as Qt rounds a face's ascent and descent.
int RoundedPixels(int units, int pixelSize, int unitsPerEm)
{
    // For 1854 units at 12 pixels and 2048 units per em this is 695 sixty-fourths, and (695 + 32)
    // >> 6 gives 11.
    const long sixtyFourths = std::lround(double(units) * pixelSize / unitsPerEm * 64);
    return int((sixtyFourths + 32) >> 6);
}

void *Allocate(FT_Memory, long size) { return std::malloc(size_t(size)); }
void Release(FT_Memory, void *block) { std::free(block); }
void *Reallocate(FT_Memory, long, long size, void *block) { return std::realloc(block, size_t(size)); }
FT_MemoryRec_ Memory{nullptr, Allocate, Release, Reallocate};

// The thread's FreeType library, made without reading FREETYPE_PROPERTIES
// from the environment, its TrueType hinting fixed to the interpreter
// FreeType uses by default since 2.7.
struct Library {
    FT_Library library = nullptr;
    Library()
    {
        // FT_New_Library registers no modules, so they are added by hand, and before the property
        // is set, since it belongs to the truetype module.
        if (FT_New_Library(&Memory, &library) == 0) {
            FT_Add_Default_Modules(library);
            FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
            FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
        }
    }
    ~Library()
    {
        if (library)
            FT_Done_Library(library);
    }
};

} // namespace

struct TextFace::Face {
    FT_Face face = nullptr;
    bool kerns = false;
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
    }
};

int FaceAscent(FaceSize size)
{
    const FaceMeasures m = CarriedFaceMeasures(size.face);
    return RoundedPixels(m.winAscent, size.pixelSize, m.unitsPerEm);
}

int FaceDescent(FaceSize size)
{
    const FaceMeasures m = CarriedFaceMeasures(size.face);
    return RoundedPixels(m.winDescent, size.pixelSize, m.unitsPerEm);
}

namespace {
struct ThreadFaces {
    // Faces go before the library that made them.
    Library library;
    QHash<int, TextFace *> faces;
    // A destructor's body runs before its members are destroyed, so the faces are freed while the
    // library still exists.
    ~ThreadFaces() { qDeleteAll(faces); }
};
} // namespace

TextFace &TextFace::of(FaceSize size)
{
    thread_local ThreadFaces thread;
    // Unique as long as the face's number stays below 8: 12 pixels with face 2 gives 98.
    const int key = size.pixelSize * 8 + int(size.face);
    // A reference to the hash's own slot, null when new, so the assignment below stores the face
    // in the cache.
    TextFace *&face = thread.faces[key];
    if (!face)
        face = new TextFace(size, thread.library.library);
    return *face;
}

TextFace::TextFace(FaceSize size, void *library)
    : m_size(size), m_ascent(FaceAscent(size)), m_descent(FaceDescent(size)), m_face(std::make_unique<Face>())
{
    const QByteArrayView data = CarriedFaceData(size.face);
    auto *ft = static_cast<FT_Library>(library);
    // FreeType does not copy the font data: the bytes must outlive the face.
    if (ft && FT_New_Memory_Face(ft, reinterpret_cast<const FT_Byte *>(data.data()), FT_Long(data.size()), 0,
                                 &m_face->face) == 0) {
        if (FT_Set_Pixel_Sizes(m_face->face, 0, FT_UInt(std::max(1, size.pixelSize))) != 0) {
            FT_Done_Face(m_face->face);
            // Null marks the face as unusable for the later checks and keeps ~Face from freeing it
            // twice.
            m_face->face = nullptr;
        } else {
            m_face->kerns = FT_HAS_KERNING(m_face->face);
        }
    }
}

// Defined here, where Face is complete, as the unique_ptr needs to delete it.
TextFace::~TextFace() = default;

TextFace::Glyph &TextFace::glyph(char32_t character)
{
    auto it = m_glyphs.find(character);
    if (it != m_glyphs.end())
        return *it;
    Glyph g;
    if (FT_Face face = m_face->face) {
        g.index = FT_Get_Char_Index(face, character);
        // The unhinted advance, scaled as FreeType scales a loaded glyph's
        // and cut to 1/64 pixel, as Qt takes it.
        FT_Fixed units = 0;
        // The division by 64 leaves 1/65536 pixel and the shift cuts that to 1/64: 1139 units at
        // 12 pixels and 2048 per em give 427.
        if (FT_Get_Advance(face, g.index, FT_LOAD_NO_SCALE, &units) == 0)
            g.advance = FT_MulDiv(units, face->size->metrics.x_scale, 64) >> 10;
    }
    return *m_glyphs.insert(character, std::move(g));
}

long TextFace::kerning(unsigned left, unsigned right) const
{
    // Also covers a face that failed to open, whose kerns stays false.
    if (!m_face->kerns)
        return 0;
    FT_Vector kern{0, 0};
    if (FT_Get_Kerning(m_face->face, left, right, FT_KERNING_UNSCALED, &kern) != 0 || kern.x == 0)
        return 0;
    // To the nearest 1/64 pixel, halves upwards.
    const long long units = m_face->face->units_per_EM;
    const long long twice = 2LL * kern.x * m_size.pixelSize * 64 + units;
    const long long denominator = 2 * units;
    // Division truncates towards zero, so negatives are floored by hand: kern -152 at 12 pixels
    // and 2048 per em makes twice -231424, and over 4096 the result is -57, not -56.
    return long(twice >= 0 ? twice / denominator : -((-twice + denominator - 1) / denominator));
}

const std::vector<TextFace::Run> &TextFace::pixels(Glyph &glyph)
{
    if (glyph.drawn)
        return glyph.runs;
    // Set before the attempt, so a glyph that fails is not tried again and keeps its empty runs.
    glyph.drawn = true;
    FT_Face face = m_face->face;
    if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_MONO) != 0
        || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
        return glyph.runs;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap &bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return glyph.runs;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // The cast keeps the product signed; unsigned times a negative pitch would wrap.
        const unsigned char *bits = bitmap.buffer + qsizetype(row) * bitmap.pitch;
        // The leftmost pixel is the highest bit: column 10 is byte 1, mask 0x20.
        auto set = [bits](unsigned column) { return (bits[column >> 3] & (0x80 >> (column & 7))) != 0; };
        for (unsigned column = 0; column < bitmap.width; ++column) {
            if (!set(column))
                continue;
            unsigned end = column + 1;
            while (end < bitmap.width && set(end))
                ++end;
            // Rows count down from the baseline: with bitmap_top 9, row 0 lies at -9.
            glyph.runs.push_back({slot->bitmap_left + int(column), int(row) - slot->bitmap_top, int(end - column)});
            // The loop's increment then skips end itself, already known to be unset or past the
            // edge.
            column = end;
        }
    }
    return glyph.runs;
}

int TextFace::width(QStringView text)
{
    const long pen = layOut(text, [](Glyph &, int) {});
    return int((pen + 32) >> 6);
}

} // namespace numivo
