#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

/// The fonts of the game and the one atlas they share. Fonts are found by family and weight; each knows its
/// next heavier sibling for <b>.
///
/// Glyphs are slow to make, so the build bakes the common ones into a file that Open reads back at start; it is
/// used only when it was made for the very same font files and atlas settings, and otherwise glyphs are made as
/// they are first drawn. Fonts live as long as the library. Not thread-safe.
class FontLibrary {
public:
    static constexpr std::string_view BakedGlyphsFile = "glyphs.sdfatlas";

    explicit FontLibrary(GlyphAtlas::Settings settings = {});
    ~FontLibrary();

    /// Loads every .otf file of `folder` and then its baked glyphs, when there are any. Throws when a font is bad.
    void Open(const std::filesystem::path& folder);
    Font& Add(const std::filesystem::path& file);

    /// The family's weight nearest to `weight` (the heavier of two as near); null when the family is not loaded.
    Font* Find(std::string_view family, int weight) const;
    const std::vector<std::unique_ptr<Font>>& Fonts() const { return _fonts; }
    GlyphAtlas& Atlas() { return _atlas; }

    /// Makes, in every font, the glyphs for these characters and for the ligatures the text has.
    void Prepare(std::u32string_view text);

    /// Reads glyphs saved by SaveGlyphs; false, with a warning, when the file is missing or was made for other
    /// fonts or settings. Only an atlas that has no glyphs yet takes them.
    bool LoadGlyphs(const std::filesystem::path& file);
    void SaveGlyphs(const std::filesystem::path& file) const;

private:
    void LinkWeights();

    GlyphAtlas _atlas;
    std::vector<std::unique_ptr<Font>> _fonts;
};
