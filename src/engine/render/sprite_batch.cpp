/*
 * Collects canvas quads as transformed vertices and draws them in few GL calls without changing
 * what covers what. Between Begin and End, draws pass through Emit, which drops what can't be seen
 * and adds the rest to the last run or opens a new one. End then flushes: runs are layered by
 * overlap, reordered so that equal keys meet, copied into one vertex buffer and drawn. Clip,
 * opacity and transform are baked into the vertices, so changing them never splits a run. Textures
 * and materials are held as plain pointers and must live through End.
 */
#include "engine/render/sprite_batch.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

// The attribute calls in the constructor mirror this layout, so a changed or added field must be
// described there too. Clip and mode travel with each vertex so that quads which differ in them
// can share a draw.
struct SpriteBatch::Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    glm::u8vec4 outline;
    glm::vec2 edge;  // x: where the outline (or the fill, without one) ends in distance-field units; y: the Mode
    glm::vec4 clip;  // min x, min y, max x, max y on the canvas
};

namespace {

constexpr glm::vec4 NoClip{-1e30f, -1e30f, 1e30f, 1e30f};

// Clamped first, since a value past 1 wouldn't fit a byte; 0.4 becomes 102.
glm::u8vec4 Bytes(glm::vec4 colour) { return glm::u8vec4(glm::round(glm::clamp(colour, 0.f, 1.f) * 255.f)); }

int CanvasToClipId() {
    static const int id = ShaderProperty::Id("u_CanvasToClip");
    return id;
}

int MainTextureId() {
    static const int id = ShaderProperty::Id("_MainTex");
    return id;
}

int GlyphTextureId() {
    static const int id = ShaderProperty::Id("_GlyphTex");
    return id;
}

/// A handle that owns nothing: the caller keeps the texture alive until End, as the header asks.
std::shared_ptr<const Texture> Borrowed(const Texture* texture) {
    // Aliasing an empty owner leaves no control block, so dropping the last copy deletes nothing.
    return std::shared_ptr<const Texture>(std::shared_ptr<void>(), texture);
}

RenderState OverlayState() {
    // With no depth test or write, what covers what is settled by drawing order alone, which
    // DrawingOrder keeps for overlapping runs.
    return {.queue = RenderQueue::Transparent,
            .blend = BlendMode::Alpha,
            .cull = CullMode::None,
            .depthWrite = false,
            .depthTest = false};
}

}  // namespace

SpriteBatch::SpriteBatch(Renderer& renderer, ShaderLibrary& shaders)
    : _renderer(renderer), _uiMaterial(std::make_unique<Material>(shaders.Get("ui"), OverlayState())) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    // Bound before the attributes are described, as glVertexAttribPointer records the buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto attribute = [](GLuint location, GLint size, GLenum type, bool normalised, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(2, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, outline));
    attribute(5, 2, GL_FLOAT, false, offsetof(Vertex, edge));
    attribute(6, 4, GL_FLOAT, false, offsetof(Vertex, clip));
    glBindVertexArray(0);
    Gl::Check("creating the sprite batch");
}

SpriteBatch::~SpriteBatch() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
}

void SpriteBatch::Begin(const glm::mat4& canvasToClip, RenderTarget* target, bool depthTested) {
    if (_begun) throw std::logic_error("SpriteBatch::Begin called twice without End");
    _begun = true;
    _depthTested = depthTested;
    _canvasToClip = canvasToClip;
    _target = target;
    _transform = glm::mat4(1.f);
    _clips.clear();
    _alphas = {1.f};
}

void SpriteBatch::End() {
    if (!_begun) throw std::logic_error("SpriteBatch::End called without Begin");
    Flush();
    _begun = false;
}

// Corners may come in either order. The clip is cut down to the one around it, so Emit need look
// only at the innermost. Clips that don't meet end up with a minimum past the maximum, as 20 to 30
// inside 0 to 10 gives 20 to 10, which Emit takes as nothing visible.
void SpriteBatch::PushClip(glm::vec2 min, glm::vec2 max) {
    glm::vec4 clip{glm::min(min, max), glm::max(min, max)};
    if (!_clips.empty()) {
        const auto& outer = _clips.back();
        clip = {glm::max(glm::vec2(clip), glm::vec2(outer)),
                glm::min(glm::vec2(clip.z, clip.w), glm::vec2(outer.z, outer.w))};
    }
    _clips.push_back(clip);
}

void SpriteBatch::PopClip() {
    if (_clips.empty()) throw std::logic_error("SpriteBatch::PopClip without a clip");
    _clips.pop_back();
}

// Entries hold the product so far: 0.5 pushed inside 0.5 is stored as 0.25.
void SpriteBatch::PushAlpha(float alpha) { _alphas.push_back(_alphas.back() * glm::clamp(alpha, 0.f, 1.f)); }

void SpriteBatch::PopAlpha() {
    // The first entry is the full opacity that Begin put there; it must stay, since Emit and
    // PushAlpha read the last one unchecked.
    if (_alphas.size() == 1) throw std::logic_error("SpriteBatch::PopAlpha without an alpha");
    _alphas.pop_back();
}

SpriteBatch::Key SpriteBatch::KeyOf(const SpriteDraw& sprite) const {
    return {.texture = sprite.texture,
            .material = sprite.material ? sprite.material : _uiMaterial.get(),
            .properties = sprite.properties};
}

// Gives the key under which both could be drawn in one call, or none. With the UI material a null
// slot means that nothing needs that texture, so it goes with any: a picture's {T, null} and a
// text's {null, G} join as {T, G}. Other materials need equal keys, because there DrawCall leaves
// a null slot to whatever the material or its properties set.
std::optional<SpriteBatch::Key> SpriteBatch::Joined(const Key& a, const Key& b) const {
    if (a.material != b.material || a.properties != b.properties) return std::nullopt;
    if (a.material != _uiMaterial.get()) return a == b ? std::optional(a) : std::nullopt;
    const auto either = [](const Texture* x, const Texture* y) -> std::optional<const Texture*> {
        if (x && y && x != y) return std::nullopt;
        return x ? x : y;
    };
    const auto texture = either(a.texture, b.texture);
    const auto glyphs = either(a.glyphs, b.glyphs);
    if (!texture || !glyphs) return std::nullopt;
    return Key{*texture, *glyphs, a.material, a.properties};
}

void SpriteBatch::Emit(std::span<const SpriteVertex> triangles, const SpriteDraw& sprite) {
    const Key key = KeyOf(sprite);
    const bool plain = !key.texture && key.material == _uiMaterial.get();
    Emit(triangles, sprite.color, key, plain ? Mode::Plain : Mode::Picture);
}

void SpriteBatch::Draw(const SpriteDraw& sprite) { Emit(SpriteGeometry::Quad(sprite.rect), sprite); }

void SpriteBatch::Draw(const SpriteDraw& sprite, const NineSlice& slice) {
    Emit(SpriteGeometry::Sliced(sprite.rect, slice), sprite);
}

void SpriteBatch::Draw(const SpriteDraw& sprite, const Fill& fill) {
    Emit(SpriteGeometry::Filled(sprite.rect, fill), sprite);
}

void SpriteBatch::DrawText(std::span<const GlyphDraw> glyphs, const Texture& atlas, float spread,
                           const Material* material) {
    // A material of its own reads the glyphs as its main texture, as a text shader always has.
    const Key key =
        material ? Key{.texture = &atlas, .material = material} : Key{.glyphs = &atlas, .material = _uiMaterial.get()};
    // Where the outline ends, in the atlas's distance units: its width in atlas pixels over the field's range.
    const auto edge = [&](const GlyphDraw& glyph) {
        const float width = std::abs(glyph.rect.max.x - glyph.rect.min.x);
        // A glyph 20 units wide taken from 40 atlas pixels has 2 pixels per unit; with an outline
        // 1 wide and a spread of 8 the edge is 0.5 - 2 / 16 = 0.375. Without an outline, or for a
        // glyph of no width, it stays at 0.5.
        const float atlasPixels = std::abs(glyph.rect.uvMax.x - glyph.rect.uvMin.x) * float(atlas.Size().x);
        const float perUnit = width > 0.f ? atlasPixels / width : 0.f;
        // Short of the field's end, so an outline too wide for the atlas stays round instead of filling the quad.
        return glm::clamp(0.5f - glyph.outlineWidth * perUnit / (2.f * std::max(spread, 1e-3f)), 0.04f, 0.5f);
    };
    // All shadows go first, so that no glyph's shadow falls on its neighbour.
    for (const auto& glyph : glyphs) {
        if (glyph.shadowColor.a <= 0.f) continue;
        SpriteRect dropped = glyph.rect;
        dropped.min += glyph.shadowOffset;
        dropped.max += glyph.shadowOffset;
        Emit(SpriteGeometry::Quad(dropped), glyph.shadowColor, key, Mode::Text, Bytes(glyph.shadowColor), edge(glyph));
    }
    for (const auto& glyph : glyphs) {
        const auto outline = glyph.outlineWidth > 0.f ? glyph.outlineColor : glyph.color;
        Emit(SpriteGeometry::Quad(glyph.rect), glyph.color, key, Mode::Text, Bytes(outline), edge(glyph));
    }
}

void SpriteBatch::Emit(std::span<const SpriteVertex> triangles, glm::vec4 color, const Key& key, Mode mode,
                       glm::u8vec4 outline, float edge) {
    if (!_begun) throw std::logic_error("SpriteBatch draws must come between Begin and End");
    if (triangles.empty()) return;
    const glm::vec4 clip = _clips.empty() ? NoClip : _clips.back();
    if (clip.x >= clip.z || clip.y >= clip.w) return;
    const float alpha = _alphas.back();
    // A fully transparent fill still draws while its outline shows.
    if (color.a * alpha <= 0.f && float(outline.a) * alpha <= 0.f) return;

    // Rows scrolled out of a clipped list cost nothing: they never reach the GPU.
    glm::vec2 low{1e30f}, high{-1e30f};
    for (const auto& corner : triangles) {
        const glm::vec2 position = glm::vec2(_transform * glm::vec4(corner.position, 0.f, 1.f));
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    if (high.x <= clip.x || high.y <= clip.y || low.x >= clip.z || low.y >= clip.w) return;

    // Only the visible part counts for overlap, so a quad mostly clipped away doesn't hold back
    // the reordering of others.
    const glm::vec4 bounds{glm::max(low, glm::vec2(clip)), glm::min(high, glm::vec2(clip.z, clip.w))};
    // Only the last run is tried: a run's vertices must be contiguous, and joining an earlier one
    // could slip the quad beneath something drawn in between.
    const std::optional<Key> joined = _runs.empty() ? std::nullopt : Joined(_runs.back().key, key);
    if (!joined) {
        _runs.push_back({key, _vertices.size(), 0, bounds});
    } else {
        _runs.back().key = *joined;
        glm::vec4& run = _runs.back().bounds;
        // The joined box may also cover gaps between quads; that can only add overlaps, which may
        // cost a draw but never the right order.
        run = {glm::min(glm::vec2(run), glm::vec2(bounds)),
               glm::max(glm::vec2(run.z, run.w), glm::vec2(bounds.z, bounds.w))};
    }
    _runs.back().count += triangles.size();
    const auto fill = Bytes({glm::vec3(color), color.a * alpha});
    outline.a = std::uint8_t(std::round(float(outline.a) * alpha));
    for (const auto& corner : triangles) {
        const glm::vec2 position = glm::vec2(_transform * glm::vec4(corner.position, 0.f, 1.f));
        _vertices.push_back({position, corner.uv, fill, outline, {edge, float(mode)}, clip});
    }
}

// Returns run indices in an order that lets equal keys share draws. Runs A, then B over it, then A
// elsewhere get layers 0, 1, 0 and are drawn A, A, B, in two calls instead of three. Each run is
// compared with all before it, so the cost grows with the square of their number.
std::vector<std::size_t> SpriteBatch::DrawingOrder() const {
    const auto overlap = [](const glm::vec4& a, const glm::vec4& b) {
        return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
    };
    // A run's layer: past every earlier run of another key that it overlaps, and no lower than one of its own key
    // that it overlaps, which it then follows within their shared draw.
    std::vector<int> layers(_runs.size(), 0);
    for (std::size_t i = 0; i < _runs.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (overlap(_runs[i].bounds, _runs[j].bounds))
                layers[i] = std::max(layers[i], layers[j] + (_runs[i].key == _runs[j].key ? 0 : 1));
    // Within a layer, runs of one key go together, in order of the key's first run there; the key that closed the
    // layer before opens the next when it can, so that the two draws become one.
    std::vector<std::size_t> order;
    order.reserve(_runs.size());
    const int deepest = _runs.empty() ? -1 : *std::ranges::max_element(layers);
    std::vector<std::size_t> layer;
    for (int depth = 0; depth <= deepest; ++depth) {
        layer.clear();
        for (std::size_t i = 0; i < _runs.size(); ++i)
            if (layers[i] == depth) layer.push_back(i);
        const auto keyRank = [&](std::size_t run) {
            // Ranks from the loop below start at 1, so this one sorts first. If the layer before
            // closed with key B and this one holds runs 3 (A), 4 (B) and 5 (A), their ranks are 4,
            // 0 and 4 and the order becomes 4, 3, 5.
            if (!order.empty() && _runs[run].key == _runs[order.back()].key) return std::size_t{0};
            for (std::size_t first : layer)
                if (_runs[first].key == _runs[run].key) return first + 1;
            return run + 1;
        };
        std::vector<std::pair<std::size_t, std::size_t>> ranked;
        for (std::size_t run : layer) ranked.emplace_back(keyRank(run), run);
        // Equal ranks fall back on the run's index, which keeps overlapping runs of one key in the
        // order they were submitted.
        std::ranges::sort(ranked);
        for (std::size_t i = 0; i < layer.size(); ++i) layer[i] = ranked[i].second;
        order.insert(order.end(), layer.begin(), layer.end());
    }
    return order;
}

// Gives the empty slots of UI runs the texture that covers the most vertices in that slot, so that
// keys differing only by an empty slot can become equal. This has to happen before DrawingOrder,
// which compares whole keys and would otherwise put such runs in separate layers when they
// overlap. A slot that no UI run uses stays null.
void SpriteBatch::FillUnsampledTextures() {
    const auto commonest = [&](const Texture* Key::* slot) {
        std::vector<std::pair<const Texture*, std::size_t>> counts;
        for (const Run& run : _runs) {
            const Texture* texture = run.key.*slot;
            if (!texture || run.key.material != _uiMaterial.get()) continue;
            const auto found = std::ranges::find(counts, texture, &std::pair<const Texture*, std::size_t>::first);
            if (found == counts.end())
                counts.emplace_back(texture, run.count);
            else
                found->second += run.count;
        }
        const auto most = std::ranges::max_element(counts, {}, &std::pair<const Texture*, std::size_t>::second);
        return most == counts.end() ? nullptr : most->first;
    };
    const Texture* texture = commonest(&Key::texture);
    const Texture* glyphs = commonest(&Key::glyphs);
    for (Run& run : _runs) {
        if (run.key.material != _uiMaterial.get()) continue;
        if (!run.key.texture) run.key.texture = texture;
        if (!run.key.glyphs) run.key.glyphs = glyphs;
    }
}

void SpriteBatch::Flush() {
    if (_runs.empty()) return;
    FillUnsampledTextures();
    _ordered.clear();
    _ordered.reserve(_vertices.size());
    std::vector<std::pair<Key, std::size_t>> draws;  // each call's key and where its vertices end
    for (std::size_t run : DrawingOrder()) {
        const Run& next = _runs[run];
        const std::optional<Key> joined = draws.empty() ? std::nullopt : Joined(draws.back().first, next.key);
        if (joined)
            draws.back().first = *joined;
        else
            draws.emplace_back(next.key, 0);
        // Runs hold offsets into _vertices, which stays in submission order; copying them in
        // drawing order lines up each draw's vertices as one unbroken range.
        _ordered.insert(_ordered.end(), _vertices.begin() + std::ptrdiff_t(next.first),
                        _vertices.begin() + std::ptrdiff_t(next.first + next.count));
        draws.back().second = _ordered.size();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _target ? _target->DrawFramebuffer() : 0u);
    const glm::ivec2 size = _target ? _target->Size() : _renderer.ScreenSize();
    glViewport(0, 0, size.x, size.y);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_ordered.size() * sizeof(Vertex)), _ordered.data(), GL_STREAM_DRAW);
    std::size_t first = 0;
    for (const auto& [key, end] : draws) {
        DrawCall(key, first, end - first);
        first = end;
    }
    _vertices.clear();
    _runs.clear();
}

void SpriteBatch::DrawCall(const Key& key, std::size_t first, std::size_t count) {
    auto& device = _renderer.Device();
    const Material& material = *key.material;
    device.Use(material.GetShader());
    RenderState state = material.state;
    if (_depthTested) {
        // Quads are hidden by depth already in the target but write none, so they don't hide each
        // other. The state is a copy, and the material keeps its own.
        state.depthTest = true;
        state.depthWrite = false;
    }
    device.Apply(state);
    device.SetMatrix(CanvasToClipId(), _canvasToClip);
    PropertyBlock overrides;
    if (key.properties) overrides = *key.properties;
    // Set after the sprite's own properties are copied, so that the batch's textures win for these
    // two ids.
    if (key.texture) overrides.SetTexture(MainTextureId(), Borrowed(key.texture));
    if (key.glyphs) overrides.SetTexture(GlyphTextureId(), Borrowed(key.glyphs));
    device.WriteUniforms(material.GetShader(), material.Properties(), &overrides);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
    ++device.stats.drawCalls;
}
