/*
 * Loads a font face into FreeType, which supplies metrics, the character map and outlines, and
 * into HarfBuzz, which shapes text. Shaping results come out in font units and leave here in ems.
 * Glyph makes a distance field on first request: the outline is drawn finer than the atlas,
 * padded, measured, turned bottom up and added to the shared atlas. Restore fills the same
 * per-glyph tables from saved data, so such a glyph is not made again. Shaping and glyph making
 * reuse the buffers in Native from call to call.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/text/distance_field.h"
#include "engine/text/glyph_atlas.h"

namespace {

// Glyphs are drawn this many times finer than the atlas before their distances are measured.
constexpr int Oversample = 4;

}  // namespace

// Handles start null, so a constructor that throws halfway still leaves something the destructor
// can release.
struct Font::Native {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    hb_buffer_t* buffer = nullptr;
    float perUnit = 0;  // ems per font unit
    std::vector<uint8_t> padded, field, flipped;
    DistanceField::Scratch scratch;

    // Releases in reverse order of creation. The face has to go before its library, because
    // FT_Done_FreeType also discards the faces that are still open.
    ~Native() {
        if (buffer) hb_buffer_destroy(buffer);
        if (hbFont) hb_font_destroy(hbFont);
        if (hbFace) hb_face_destroy(hbFace);
        if (blob) hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font::Font(const std::filesystem::path& file, GlyphAtlas& atlas) : _native(std::make_unique<Native>()), _atlas(atlas) {
    Native& n = *_native;
    // Throws every time, so the lines after a failed check can rely on its handle. The _native
    // member is already built by then and frees what was opened.
    auto fail = [&](std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", file.string(), what)); };
    if (FT_Init_FreeType(&n.library)) fail("FreeType would not start");
    if (FT_New_Face(n.library, file.c_str(), 0, &n.face)) fail("not a font file");
    if (!FT_IS_SCALABLE(n.face)) fail("not an outline font");
    // A width of 0 means the same as the height. With 64 texels to the em, glyphs are drawn at 64
    // * 4 = 256 pixels to the em.
    if (FT_Set_Pixel_Sizes(n.face, 0, FT_UInt(atlas.EmSize() * Oversample))) fail("can't be scaled");

    n.blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!n.blob) fail("can't be read");
    n.hbFace = hb_face_create(n.blob, 0);
    n.hbFont = hb_font_create(n.hbFace);
    hb_ot_font_set_funcs(n.hbFont);
    const int unitsPerEm = n.face->units_per_EM;
    // With the scale set to the units per em, HarfBuzz reports positions in font units, which
    // perUnit turns into ems: at 1000 units per em an advance of 600 becomes 0.6.
    hb_font_set_scale(n.hbFont, unitsPerEm, unitsPerEm);
    n.buffer = hb_buffer_create();
    n.perUnit = 1.f / float(unitsPerEm);

    _family = n.face->family_name ? n.face->family_name : file.stem().string();
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(n.face, FT_SFNT_OS2));
    const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(n.face, FT_SFNT_HEAD));
    if (os2) _weight = os2->usWeightClass;
    _metrics.ascender = float(n.face->ascender) * n.perUnit;
    _metrics.descender = float(n.face->descender) * n.perUnit;
    _metrics.lineHeight = float(n.face->height) * n.perUnit;
    // The OS/2 table has a cap height only from version 2 on; without it, 70% of the ascender
    // stands in.
    _metrics.capHeight = os2 && os2->version >= 2 ? float(os2->sCapHeight) * n.perUnit : _metrics.ascender * 0.7f;
    // Checksum in the upper 32 bits, revision in the lower. The casts to 32 bits keep either half
    // from spilling into the other.
    if (head) _fingerprint = uint64_t(uint32_t(head->CheckSum_Adjust)) << 32 | uint32_t(head->Font_Revision);
    _fingerprint ^= uint64_t(n.face->num_glyphs) * 0x9E3779B97F4A7C15ull;

    // Both tables are indexed by glyph and get their full size here, so a reference returned by
    // Glyph is not moved by making later glyphs.
    _boxes.resize(size_t(n.face->num_glyphs));
    _made.resize(size_t(n.face->num_glyphs));
}

Font::~Font() = default;

uint32_t Font::GlyphFor(char32_t character) const { return FT_Get_Char_Index(_native->face, character); }

void Font::Shape(std::u32string_view text, size_t start, size_t length, std::vector<ShapedGlyph>& out) {
    Native& n = *_native;
    hb_buffer_clear_contents(n.buffer);
    // Passing the whole text with a range gives HarfBuzz the neighbouring characters as context,
    // and makes clusters count from the start of `text`, not from `start`.
    hb_buffer_add_utf32(n.buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(start),
                        int(length));
    hb_buffer_guess_segment_properties(n.buffer);
    // Comes after the guess to override it: text in a right-to-left script would otherwise be
    // given that direction.
    hb_buffer_set_direction(n.buffer, HB_DIRECTION_LTR);
    hb_shape(n.hbFont, n.buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(n.buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(n.buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index and no longer a character.
        out.push_back({infos[i].codepoint, infos[i].cluster, float(positions[i].x_advance) * n.perUnit,
                       glm::vec2(positions[i].x_offset, positions[i].y_offset) * n.perUnit});
    }
}

const GlyphBox& Font::Glyph(uint32_t glyph) {
    // An index outside the font falls back to glyph 0, the one used for missing characters.
    if (glyph >= _boxes.size()) glyph = 0;
    if (!_made[glyph]) MakeGlyph(glyph);
    return _boxes[glyph];
}

// Unlike Glyph, this refuses an index outside the font, since falling back to 0 would overwrite
// another glyph's box.
void Font::Restore(uint32_t glyph, const GlyphBox& box) {
    if (glyph >= _boxes.size()) throw std::out_of_range("Saved glyph is not in the font");
    _boxes[glyph] = box;
    _made[glyph] = true;
}

void Font::MakeGlyph(uint32_t glyph) {
    Native& n = *_native;
    // Marked before the work, so a glyph that fails to load or has no pixels keeps its default box
    // (page -1) and is not tried again at each draw.
    _made[glyph] = true;
    // Unhinted outlines keep their shape at whatever size the field is drawn; embedded bitmaps are
    // skipped because they ignore the outline.
    if (FT_Load_Glyph(n.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Render_Glyph(n.face->glyph, FT_RENDER_MODE_NORMAL)) {
        return;
    }
    const FT_Bitmap& bitmap = n.face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return;

    // Pad by the spread so the field fades out inside the box, and round up to whole texels.
    const int pad = int(std::ceil(_atlas.Spread())) * Oversample;
    auto roundUp = [](int value) { return (value + Oversample - 1) / Oversample * Oversample; };
    // With a spread of 12, pad is 48: a bitmap 101 wide becomes 101 + 96 = 197, rounded up to 200,
    // which gives a field 50 texels wide.
    const int width = roundUp(int(bitmap.width) + 2 * pad), height = roundUp(int(bitmap.rows) + 2 * pad);
    // Clears the whole buffer, so the padding is empty and nothing of the previous glyph remains.
    n.padded.assign(size_t(width) * height, 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // The pitch is the step in bytes between rows and may differ from the width.
        const uint8_t* from = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
        std::copy_n(from, bitmap.width, n.padded.begin() + (pad + row) * width + pad);
    }
    DistanceField::Make({width, height, n.padded}, Oversample, _atlas.Spread(), n.field, n.scratch);

    // FreeType's rows run top down, the atlas's bottom up.
    const glm::ivec2 size{width / Oversample, height / Oversample};
    n.flipped.resize(n.field.size());
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(n.field.begin() + row * size.x, size.x, n.flipped.begin() + (size.y - 1 - row) * size.x);
    }
    const GlyphAtlas::Slot slot = _atlas.Add(size, n.flipped);
    const int top = n.face->glyph->bitmap_top + pad;
    // The offset is the padded bitmap's bottom-left corner, brought down to texels. With
    // bitmap_top 180, 185 rows and pad 48, top is 228 and height 284, so y is -56 / 4 = -14.
    // Texels added by rounding up lie at the right and bottom, so they affect height but not the
    // left edge.
    _boxes[glyph] = {slot.page, slot.corner, size,
                     glm::vec2(n.face->glyph->bitmap_left - pad, top - height) / float(Oversample)};
}
