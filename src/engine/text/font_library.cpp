/*
 * Owns the loaded fonts and the atlas they draw into. Open loads a folder through Add, which
 * relinks the weights after each font, and then reads the baked glyphs if present. Find picks a
 * font by family and weight, and Prepare makes glyphs ahead of drawing.
 */
#include "engine/text/font_library.h"

#include <algorithm>
#include <stdexcept>

FontLibrary::FontLibrary(GlyphAtlas::Settings settings) : _atlas(settings) {}

FontLibrary::~FontLibrary() = default;

void FontLibrary::Open(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".otf") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same load order everywhere.
    std::ranges::sort(files);
    for (const auto& file : files) Add(file);
    if (std::filesystem::exists(folder / BakedGlyphsFile)) LoadGlyphs(folder / BakedGlyphsFile);
}

Font& FontLibrary::Add(const std::filesystem::path& file) {
    // Each font has its own allocation, so references and Bolder links survive growth of the
    // vector.
    Font& font = *_fonts.emplace_back(std::make_unique<Font>(file, _atlas));
    LinkWeights();
    return font;
}

// Relinks every font, since a new one can come between two others: with 400 and 700 loaded, adding
// 600 moves the link of 400 from 700 to 600.
void FontLibrary::LinkWeights() {
    for (auto& font : _fonts) {
        Font* bolder = nullptr;
        for (auto& other : _fonts) {
            if (other->Family() != font->Family() || other->Weight() <= font->Weight()) continue;
            if (!bolder || other->Weight() < bolder->Weight()) bolder = other.get();
        }
        font->SetBolder(bolder);
    }
}

Font* FontLibrary::Find(std::string_view family, int weight) const {
    Font* best = nullptr;
    for (const auto& font : _fonts) {
        if (font->Family() != family) continue;
        const int distance = std::abs(font->Weight() - weight);
        const int bestDistance = best ? std::abs(best->Weight() - weight) : 0;
        // Asked for 550 with 400 and 700 loaded, both are 150 away and 700 wins.
        if (!best || distance < bestDistance || (distance == bestDistance && font->Weight() > best->Weight())) {
            best = font.get();
        }
    }
    return best;
}

void FontLibrary::Prepare(std::u32string_view text) {
    std::vector<ShapedGlyph> shaped;
    for (const auto& font : _fonts) {
        // Shaping alone could replace "f" and "i" by a ligature and leave the single glyphs
        // unmade, so both routes are taken.
        for (char32_t character : text) font->Glyph(font->GlyphFor(character));
        shaped.clear();
        font->Shape(text, 0, text.size(), shaped);
        for (const auto& glyph : shaped) font->Glyph(glyph.glyph);
    }
}
