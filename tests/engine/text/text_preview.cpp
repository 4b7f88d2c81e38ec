/*
 * Turns glyph quads and their distance field into an image in memory, and writes that as a PNG
 * with its own checksums and container code. Draw lays shadow, outline and face over each other
 * from back to front, then the sprites; each pass gathers its coverage for the whole image before
 * it blends. Mesh coordinates run up from the bottom while the pixel rows start at the top, so y
 * is flipped on the way into the image.
 */
#include "text_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace {

glm::vec4 ToFloat(glm::u8vec4 colour) { return glm::vec4(colour) / 255.f; }

// Reads the field between texels by mixing the four nearest, as linear texture filtering does, and
// gives 0..1.
float Sample(const GlyphAtlas& atlas, int page, glm::vec2 uv) {
    const int side = atlas.PageSize();
    const auto pixels = atlas.Pixels(page);
    // Texel centres lie at halves: on a page of 64, uv 3.5 / 64 is the centre of texel 3 and must
    // give exactly 3, with nothing mixed in.
    const glm::vec2 texel = uv * float(side) - 0.5f;
    const glm::ivec2 base = glm::ivec2(glm::floor(texel));
    const glm::vec2 t = texel - glm::vec2(base);
    auto at = [&](int x, int y) {
        // Samples at the border repeat the edge texel instead of reading outside the page.
        x = std::clamp(x, 0, side - 1);
        y = std::clamp(y, 0, side - 1);
        return float(pixels[size_t(y) * side + x]) / 255.f;
    };
    const float bottom = glm::mix(at(base.x, base.y), at(base.x + 1, base.y), t.x);
    const float top = glm::mix(at(base.x, base.y + 1), at(base.x + 1, base.y + 1), t.x);
    return glm::mix(bottom, top, t.y);
}

// The CRC-32 that PNG uses, a byte at a time through a table built on the first call. An earlier
// result passed as `crc` continues it, since the inversion on entry undoes the one on return.
uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// PNG numbers and the zlib checksum go highest byte first: 760 becomes 0, 0, 2, 248.
void PutBig(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBig(out, uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so it starts after the length
    // is written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig(out, Crc(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks: larger than need be, but a preview needs no compressor.
std::vector<uint8_t> Stored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out{0x78, 0x01};
    // The two sums of Adler-32, the checksum that ends a zlib stream. It is taken over the raw
    // bytes, not the blocks.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // A block's length has 16 bits, so 100000 bytes become blocks of 65535 and 34465, with only
    // the second flagged as last. The test for 0 gives empty input one empty block, as a stream
    // needs a last block.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        out.push_back(at + length >= raw.size() ? 1 : 0);
        // The length goes low byte first, unlike PNG's numbers, and is followed by its complement.
        out.insert(out.end(), {uint8_t(length), uint8_t(length >> 8), uint8_t(~length), uint8_t(~length >> 8)});
        out.insert(out.end(), raw.begin() + ptrdiff_t(at), raw.begin() + ptrdiff_t(at + length));
        if (raw.empty()) break;
    }
    PutBig(out, b << 16 | a);
    return out;
}

}  // namespace

TextPreview::TextPreview(glm::ivec2 size, glm::u8vec4 background)
    : _size(size), _pixels(size_t(size.x) * size.y, ToFloat(background)) {}

void TextPreview::Draw(const TextMesh& mesh, const GlyphAtlas& atlas, glm::vec2 origin) {
    if (mesh.hasShadow) DrawPass(mesh, atlas, origin + mesh.shadowOffset, Pass::Shadow);
    // The face's edge is where the field is 0.5, and values fall off outside it. Only a lower edge
    // reaches beyond the face, so at 0.5 there is no outline to draw.
    if (mesh.outlineEdge < 0.5f) DrawPass(mesh, atlas, origin, Pass::Outline);
    DrawPass(mesh, atlas, origin, Pass::Face);
    for (const auto& sprite : mesh.sprites) {
        for (int y = int(origin.y + sprite.min.y); y < int(origin.y + sprite.max.y); ++y) {
            for (int x = int(origin.x + sprite.min.x); x < int(origin.x + sprite.max.x); ++x) {
                Blend(x, _size.y - 1 - y, {1.f, 0.82f, 0.25f, 1.f}, 0.9f);
            }
        }
    }
}

// Each pass takes the union of the glyphs' coverage, as the renderer's blending of one pass does for an opaque
// colour, so that touching outlines merge instead of covering a neighbour's face.
void TextPreview::DrawPass(const TextMesh& mesh, const GlyphAtlas& atlas, glm::vec2 origin, Pass pass) {
    std::vector<float> coverage(_pixels.size(), 0.f);
    std::vector<glm::vec4> colour(_pixels.size(), glm::vec4(0));
    const float edge = pass == Pass::Face ? 0.5f : mesh.outlineEdge;
    for (const auto& quad : mesh.glyphs) {
        const glm::vec2 min = origin + quad.min, max = origin + quad.max;
        // Screen pixels per unit of field value: the field spans 2 * spread texels over 0..1.
        const float texelsAcross = (quad.uvMax.x - quad.uvMin.x) * float(atlas.PageSize());
        // With a spread of 4, a quad 30 texels wide drawn 60 pixels wide gives 2 * 4 * 60 / 30 =
        // 16 pixels per unit. Only the width is used, so quads must be scaled alike in both
        // directions and must not be empty.
        const float pixelsPerUnit = 2 * atlas.Spread() * (max.x - min.x) / texelsAcross;
        const glm::vec4 tint = pass == Pass::Shadow    ? ToFloat(mesh.shadowColour)
                               : pass == Pass::Outline ? ToFloat(mesh.outlineColour)
                                                       : ToFloat(quad.colour);
        for (int y = std::max(0, int(min.y)); y < std::min(_size.y, int(std::ceil(max.y))); ++y) {
            for (int x = std::max(0, int(min.x)); x < std::min(_size.x, int(std::ceil(max.x))); ++x) {
                const glm::vec2 t = (glm::vec2(x, y) + 0.5f - min) / (max - min);
                // The loops round outwards to whole pixels, so some pixel centres fall just
                // outside the quad.
                if (t.x < 0 || t.y < 0 || t.x > 1 || t.y > 1) continue;
                const float field = Sample(atlas, quad.page, glm::mix(quad.uvMin, quad.uvMax, t));
                // A pixel centred on the edge is half covered. At 16 pixels per unit, a field 1/32
                // above the edge gives full cover and 1/32 below gives none.
                const float cover = std::clamp((field - edge) * pixelsPerUnit + 0.5f, 0.f, 1.f);
                const size_t index = size_t(_size.y - 1 - y) * _size.x + x;
                // Where glyphs overlap, the greater coverage brings its own colour, and on a tie
                // the earlier glyph keeps the pixel.
                if (cover > coverage[index]) {
                    coverage[index] = cover;
                    colour[index] = tint;
                }
            }
        }
    }
    for (size_t i = 0; i < _pixels.size(); ++i) {
        if (coverage[i] > 0) Blend(int(i % _size.x), int(i / _size.x), colour[i], coverage[i]);
    }
}

void TextPreview::Blend(int x, int y, glm::vec4 colour, float coverage) {
    // Sprites are not clipped by their loop, so pixels off the image are dropped here.
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return;
    glm::vec4& pixel = _pixels[size_t(y) * _size.x + x];
    const float alpha = colour.a * coverage;
    pixel = glm::vec4(glm::mix(glm::vec3(pixel), glm::vec3(colour), alpha), 1.f);
}

glm::u8vec4 TextPreview::At(int x, int yFromTop) const {
    // Rounding brings back the exact byte of an untouched or fully covered pixel, where cutting
    // off could give one less. The position is not checked and must lie in the image.
    return glm::u8vec4(glm::round(_pixels[size_t(yFromTop) * _size.x + x] * 255.f));
}

TextPreview TextPreview::Zoomed(glm::ivec2 topLeft, glm::ivec2 size, int zoom) const {
    TextPreview zoomed(size * zoom, glm::u8vec4(0));
    for (int y = 0; y < size.y * zoom; ++y) {
        for (int x = 0; x < size.x * zoom; ++x) {
            // Integer division maps each block of `zoom` by `zoom` pixels to one source pixel. A
            // part that reaches past the image repeats its edge.
            const glm::ivec2 from = glm::clamp(topLeft + glm::ivec2(x, y) / zoom, glm::ivec2(0), _size - 1);
            zoomed._pixels[size_t(y) * zoomed._size.x + x] = _pixels[size_t(from.y) * _size.x + from.x];
        }
    }
    return zoomed;
}

void TextPreview::SavePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> raw;
    raw.reserve(_pixels.size() * 4 + _size.y);
    for (int y = 0; y < _size.y; ++y) {
        // Every PNG row starts with its filter type, and 0 leaves the bytes as they are.
        raw.push_back(0);
        for (int x = 0; x < _size.x; ++x) {
            const glm::u8vec4 pixel = At(x, y);
            raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    std::vector<uint8_t> header;
    PutBig(header, uint32_t(_size.x));
    PutBig(header, uint32_t(_size.y));
    // Eight bits per channel, colour type 6 for RGBA, then the standard compression and filter
    // methods and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Stored(raw));
    PutChunk(png, "IEND", {});
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the newline bytes in the signature and the data from being translated on
    // some platforms.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}
