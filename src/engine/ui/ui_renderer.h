#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/ui/canvas.h"

class Object;
class Renderer;
class ShaderLibrary;
class SpriteBatch;
class RenderTarget;

/// Draws the enabled screen canvases over the 3D frame, lowest sorting order first, each in the order of its tree:
/// parents under children, earlier siblings under later ones. Groups fade their subtrees and masks clip them; a
/// nested canvas that overrides sorting draws as a layer of its own, still faded and clipped by what is above it.
class UiRenderer {
public:
    UiRenderer(Renderer& renderer, ShaderLibrary& shaders);
    ~UiRenderer();

    /// Draws into a target of `outputSize` pixels in which the game's screen starts `offsetX` pixels from the left;
    /// world canvases first, through `worldToClip`, farthest first, then the screen canvases over them. With
    /// `worldDepth` the target still holds the depth of the 3D frame seen through `worldToClip`, and world canvases are
    /// tested against it, so a card in front hides the words on the card behind it.
    void Draw(glm::ivec2 outputSize, int offsetX = 0, RenderTarget* target = nullptr,
              const glm::mat4& worldToClip = glm::mat4(1.f), bool worldDepth = false);
    /// Paints only the world canvases, farthest first, through `worldToClip` into `target`; with `worldDepth` tested
    /// against the depth the target holds.
    void DrawWorldCanvases(RenderTarget* target, const glm::mat4& worldToClip, bool worldDepth);
    /// Paints only the screen canvases, as `Draw` does after the world canvases.
    void DrawScreen(glm::ivec2 outputSize, int offsetX = 0, RenderTarget* target = nullptr);
    /// The graphics painted since the last `Draw` began.
    int GraphicsDrawn() const { return _graphics; }

private:
    void PaintTree(Object& object, const glm::mat4& parentToScreen);
    void PaintScreenLayers();

    std::unique_ptr<SpriteBatch> _batch;
    int _graphics = 0;
};
