#pragma once

#include <span>
#include <string>

/// The build step that makes the glyphs every run needs and saves them next to the fonts (FontLibrary's
/// BakedGlyphsFile), so that a cold start reads them in milliseconds instead of making them for a second.
namespace GlyphBaking {

/// Printable ASCII, Latin-1 and the common typographic punctuation.
std::u32string CommonCharacters();

/// `bake-glyphs FONT_FOLDER [TEXT_FILE...]`: bakes the common characters and every character of the text files
/// (string tables, markup taken out) for each font of the folder. Returns the process's exit status.
int Run(std::span<char*> arguments);

}  // namespace GlyphBaking
