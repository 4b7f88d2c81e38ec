#pragma once

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprite_geometry.h"

class Material;
class PropertyBlock;
class RenderTarget;
class Renderer;
class Shader;
class ShaderLibrary;
class Texture;

/// An image on a canvas. No texture draws plain colour; no material uses the batcher's standard UI material.
/// Properties, when given, lay per-image values over the material's (a card preview's art and border), and
/// batch only with images that share the same block.
struct SpriteDraw {
    SpriteRect rect;
    glm::vec4 color{1.f};
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
};

/// One glyph of distance-field text, as the text module lays it out: its quad on the canvas (covering the glyph's
/// padded cell) and uvs into a single-channel atlas whose texels read 0.5 on the outline of the glyph, rising by
/// 1 / (2 spread) per atlas pixel inside and falling outside. Widths and offsets are canvas units; an outline can be
/// at most `spread` atlas pixels wide. A drop with zero alpha draws nothing.
struct GlyphDraw {
    SpriteRect rect;
    glm::vec4 color{1.f};
    glm::vec4 outlineColor{0.f};
    float outlineWidth = 0.f;
    glm::vec4 shadowColor{0.f};
    glm::vec2 shadowOffset{0.f};
};

/// Draws 2D quads for UI and sprites on a canvas: plain, nine-sliced, filled and distance-field text, clipped to
/// nested rectangles and faded by nested group alphas, over what the 3D pass drew, at the output's full resolution.
/// Pictures, plain colour and text share one material, which samples a picture texture and a glyph page side by
/// side, so quads with the same picture texture (an atlas page) and glyph page go out as one draw call whatever mix
/// of the three they are; plain colour joins any of them. At End, what was added is drawn in as few calls as its
/// overlaps allow: a quad may be drawn before others added ahead of it when it covers none of their pixels, so each
/// pixel still sees its quads blended in the order they were added.
///
/// Begin, add, End; nothing reaches the screen before End. Textures and materials must outlive the End.
/// Unbalanced pops throw std::logic_error.
class SpriteBatch {
public:
    SpriteBatch(Renderer& renderer, ShaderLibrary& shaders);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    /// `canvasToClip` maps canvas units to clip space (an orthographic projection for a screen canvas, a camera's
    /// projection times the canvas's world matrix for one in the world). No target draws to the screen. A
    /// depth-tested batch hides what lies behind the 3D frame's surfaces (a world canvas behind another card); it
    /// never writes depth itself. End leaves a multisampled target unresolved: a pass paints several canvases into
    /// it, and whoever finishes with it resolves it once (each resolve copies the whole target).
    void Begin(const glm::mat4& canvasToClip, RenderTarget* target = nullptr, bool depthTested = false);
    void End();

    /// Maps what is added next from its own space to the canvas (a rotated or scaled element).
    void SetTransform(const glm::mat4& localToCanvas) { _transform = localToCanvas; }

    /// Clips what is added next to a rectangle of the canvas, within any clip already pushed.
    void PushClip(glm::vec2 min, glm::vec2 max);
    void PopClip();
    /// Multiplies the alpha of what is added next, within any alpha already pushed.
    void PushAlpha(float alpha);
    void PopAlpha();

    void Draw(const SpriteDraw& sprite);
    void Draw(const SpriteDraw& sprite, const NineSlice& slice);
    void Draw(const SpriteDraw& sprite, const Fill& fill);
    /// The drops of all the glyphs first, then the glyphs, so no drop falls over a neighbour.
    void DrawText(std::span<const GlyphDraw> glyphs, const Texture& atlas, float spread,
                  const Material* material = nullptr);

    const Material& UiMaterial() const { return *_uiMaterial; }

private:
    struct Vertex;

    /// What a draw call binds. With the shared material, a texture left null is one no quad of the call samples, so
    /// a key may take on another's there; with a material of its own, null is the shader's default texture.
    struct Key {
        const Texture* texture = nullptr;  // _MainTex
        const Texture* glyphs = nullptr;   // _GlyphTex, for the shared material's text
        const Material* material = nullptr;
        const PropertyBlock* properties = nullptr;
        bool operator==(const Key&) const = default;
    };

    /// How the shared material shades a quad; the vertex stage hands it on as v_Mode.
    enum class Mode { Picture, Plain, Text };

    /// Quads added one after another with one key, and the canvas rectangle that holds what they cover.
    struct Run {
        Key key;
        std::size_t first, count;
        glm::vec4 bounds;  // min x, min y, max x, max y
    };

    void Emit(std::span<const SpriteVertex> triangles, glm::vec4 color, const Key& key, Mode mode,
              glm::u8vec4 outline = {}, float edge = 0.5f);
    void Emit(std::span<const SpriteVertex> triangles, const SpriteDraw& sprite);
    Key KeyOf(const SpriteDraw& sprite) const;
    /// The key that draws both, when one call can: the same material and properties, and with the shared material
    /// no texture that the two need differently.
    std::optional<Key> Joined(const Key& a, const Key& b) const;
    /// Gives the textures that runs of the shared material leave unsampled the values most runs bind, so that runs
    /// of plain colour or of pictures alone group with those that also draw text, and the other way round.
    void FillUnsampledTextures();
    /// The runs in drawing order: each after every earlier run it overlaps, those of one key side by side.
    std::vector<std::size_t> DrawingOrder() const;
    void Flush();
    void DrawCall(const Key& key, std::size_t first, std::size_t count);

    Renderer& _renderer;
    std::unique_ptr<Material> _uiMaterial;
    glm::mat4 _canvasToClip{1.f};
    glm::mat4 _transform{1.f};
    RenderTarget* _target = nullptr;
    std::vector<glm::vec4> _clips;
    std::vector<float> _alphas{1.f};
    std::vector<Vertex> _vertices;
    std::vector<Vertex> _ordered;
    std::vector<Run> _runs;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    bool _begun = false;
    bool _depthTested = false;
};
