#pragma once

#include <glm/vec4.hpp>

#include "platform/window_image.h"

/// Pictures for render tests, painted in code so the tests need no files: card art, a frame, a card back, wood,
/// a panel, a button and a small distance-field alphabet.
namespace TestArt {

PixelImage CardArt(glm::vec4 sky, glm::vec4 ground, glm::vec4 body);
PixelImage CardFrame();
PixelImage CardBack();
PixelImage Wood();
/// Cream inside a wooden rim with round corners; slice it by PanelBorder pixels.
PixelImage Panel();
inline constexpr int PanelBorder = 40;
/// A green, rounded button face with a dark lip; slice it by ButtonBorder pixels.
PixelImage Button();
inline constexpr int ButtonBorder = 30;

/// A white disc with a soft rim, for round images and radial fills.
PixelImage Disc();
/// Clear in the middle, darkening towards the edges of the screen.
PixelImage Vignette();

/// A single-channel atlas of the letters in GlyphLetters, GlyphCell pixels square each, side by side, with the
/// field spread over GlyphSpread pixels: 0.5 on each letter's edge.
struct GlyphAtlas {
    glm::ivec2 size;
    std::vector<std::uint8_t> texels;  // bottom row first
};
inline constexpr const char* GlyphLetters = "FOIL";
inline constexpr int GlyphCell = 64;
inline constexpr float GlyphSpread = 8.f;
GlyphAtlas Glyphs();

}  // namespace TestArt
