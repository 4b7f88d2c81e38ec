/*
 * Runs the baking command: loads a folder's fonts, makes the glyphs for a fixed character set and
 * for the given text files, and saves them in that folder. Errors thrown on the way end up as a
 * message and an exit status.
 */
#include "engine/text/glyph_baking.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"

namespace GlyphBaking {

std::u32string CommonCharacters() {
    std::u32string characters;
    for (char32_t c = 0x20; c < 0x7F; ++c) characters += c;
    // Starts at 0xA0 because 0x7F to 0x9F are control characters.
    for (char32_t c = 0xA0; c <= 0xFF; ++c) characters += c;
    characters += U"\u2013\u2014\u2018\u2019\u201C\u201D\u2022\u2026\u20AC\u2122\uFFFD";
    return characters;
}

int Run(std::span<char*> arguments) {
    if (arguments.size() < 2) {
        fmt::print(stderr, "Usage: bake-glyphs FONT_FOLDER [TEXT_FILE...]\n");
        // Status 2 means wrong usage, 1 a failure while baking.
        return 2;
    }
    try {
        const std::filesystem::path folder = arguments[1];
        FontLibrary library;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Uses Add and not Open, which would read an existing baked file into the atlas first.
            if (entry.path().extension() == ".otf") library.Add(entry.path());
        }
        library.Prepare(CommonCharacters());
        RichText rich;
        for (const char* file : arguments.subspan(2)) {
            std::ifstream stream(file, std::ios::binary);
            if (!stream) throw std::runtime_error(fmt::format("Can't read {}", file));
            const std::string text{std::istreambuf_iterator<char>(stream), {}};
            // Only the characters are used afterwards, so colour and size are placeholders.
            rich.Parse(text, glm::u8vec4(255), 1);
            library.Prepare(rich.Text());
        }
        library.SaveGlyphs(folder / FontLibrary::BakedGlyphsFile);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-glyphs: {}\n", error.what());
        return 1;
    }
}

}  // namespace GlyphBaking
