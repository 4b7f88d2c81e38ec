#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

/// Draws laid-out text on the CPU the way the renderer's shader does (shadow, outline and face passes over the
/// distance field), so that tests can look at glyph quality without a GPU. Sprites show as placeholder squares.
class TextPreview {
public:
    TextPreview(glm::ivec2 size, glm::u8vec4 background);

    /// Draws `mesh` with its box's bottom-left corner at `origin` (image pixels from the bottom-left).
    void Draw(const TextMesh& mesh, const GlyphAtlas& atlas, glm::vec2 origin);

    glm::u8vec4 At(int x, int yFromTop) const;
    glm::ivec2 Size() const { return _size; }
    void SavePng(const std::filesystem::path& file) const;
    /// A part of the image blown up `zoom` times, pixel for pixel, to judge edges by eye.
    TextPreview Zoomed(glm::ivec2 topLeft, glm::ivec2 size, int zoom) const;

private:
    enum class Pass { Shadow, Outline, Face };

    void DrawPass(const TextMesh& mesh, const GlyphAtlas& atlas, glm::vec2 origin, Pass pass);
    void Blend(int x, int y, glm::vec4 colour, float coverage);

    glm::ivec2 _size;
    std::vector<glm::vec4> _pixels;  // row 0 at the top, straight alpha over an opaque background
};
