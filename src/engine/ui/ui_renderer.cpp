#include "engine/ui/ui_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/sprite_batch.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

// A mask's rectangle on the screen: the bounds of its corners (masks are not rotated in this game).
std::pair<glm::vec2, glm::vec2> ScreenBounds(const Object& object, const glm::mat4& toScreen) {
    const Rect rect = object.transform.LocalRect();
    glm::vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const glm::vec2& corner :
         {rect.min, rect.Max(), glm::vec2(rect.min.x, rect.Max().y), glm::vec2(rect.Max().x, rect.min.y)}) {
        const glm::vec2 point = glm::vec2(toScreen * glm::vec4(corner, 0, 1));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

// Whether a world canvas can show anything through `toClip`, its own plane's way onto the clip space. Seen from
// behind it shows nothing, as the words on a card's face do only while the face is turned to the camera; nor does
// one wholly out of view, with a margin round its rectangle for what stands over the edges. A canvas without a
// rectangle, or one that reaches behind the camera, is drawn.
bool InView(const Object& root, const glm::mat4& toClip) {
    if (!root.transform.IsRect()) return true;
    const Rect rect = root.transform.LocalRect();
    const glm::vec2 margin = rect.size * 0.25f, min = rect.min - margin, max = rect.Max() + margin;
    const glm::vec4 corners[] = {toClip * glm::vec4(min, 0, 1), toClip * glm::vec4(max.x, min.y, 0, 1),
                                 toClip * glm::vec4(max, 0, 1), toClip * glm::vec4(min.x, max.y, 0, 1)};
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.f, 1.f})
            if (std::ranges::all_of(corners, [&](const glm::vec4& c) { return side * c[axis] > c.w; })) return false;
    if (std::ranges::any_of(corners, [](const glm::vec4& c) { return c.w <= 0.f; })) return true;
    float twiceArea = 0.f;  // of the rectangle as it lands on the screen: below zero when seen from behind
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = glm::vec2(corners[i]) / corners[i].w,
                        b = glm::vec2(corners[(i + 1) % 4]) / corners[(i + 1) % 4].w;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return twiceArea > 0.f;
}

bool IsMask(const Object& object) {
    const RectMask* mask = object.Get<RectMask>();
    return mask && mask->Enabled() && object.transform.IsRect();
}

}  // namespace

UiRenderer::UiRenderer(Renderer& renderer, ShaderLibrary& shaders)
    : _batch(std::make_unique<SpriteBatch>(renderer, shaders)) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(glm::ivec2 outputSize, int offsetX, RenderTarget* target, const glm::mat4& worldToClip,
                      bool worldDepth) {
    _graphics = 0;
    DrawWorldCanvases(target, worldToClip, worldDepth);
    DrawScreen(outputSize, offsetX, target);
}

void UiRenderer::DrawScreen(glm::ivec2 outputSize, int offsetX, RenderTarget* target) {
    const float left = -static_cast<float>(offsetX);
    const glm::mat4 projection =
        glm::orthoLH_NO(left, left + float(outputSize.x), 0.f, float(outputSize.y), -1000.f, 1000.f);
    _batch->Begin(projection, target);
    PaintScreenLayers();
    _batch->End();
}

void UiRenderer::DrawWorldCanvases(RenderTarget* target, const glm::mat4& worldToClip, bool worldDepth) {
    // The batch draws flat, so each world canvas gets its own plane: its root's world matrix goes into the
    // projection and its tree is painted in the root's own coordinates.
    // World canvases draw from the farthest to the nearest, so nearer words blend over farther ones; ties keep
    // their layer order.
    struct Placed {
        float distance;
        size_t order;
        Canvas* canvas;
    };
    std::vector<Placed> world;
    for (Canvas* canvas : Canvas::Layers()) {
        if (canvas->mode != Canvas::Mode::World) continue;
        const glm::mat4 toClip = worldToClip * canvas->GetTransform().LocalToWorld();
        if (InView(canvas->GetObject(), toClip))
            world.push_back({(toClip * glm::vec4(0, 0, 0, 1)).w, world.size(), canvas});
    }
    std::ranges::sort(world, [](const Placed& a, const Placed& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    for (const Placed& placed : world) {
        Canvas* canvas = placed.canvas;
        Object& root = canvas->GetObject();
        _batch->Begin(worldToClip * root.transform.LocalToWorld(), target, worldDepth);
        PaintTree(root, glm::inverse(root.transform.LocalMatrix()));
        _batch->End();
    }
}

void UiRenderer::PaintScreenLayers() {
    for (Canvas* canvas : Canvas::Layers()) {
        if (canvas->mode != Canvas::Mode::Screen) continue;
        Object& root = canvas->GetObject();
        // A nested layer keeps the fading and clipping of the tree it sits in.
        int pushedClips = 0;
        std::vector<const Object*> above;
        for (const Object* node = root.Parent(); node; node = node->Parent()) above.push_back(node);
        for (auto it = above.rbegin(); it != above.rend(); ++it)
            if (IsMask(**it)) {
                const auto [min, max] = ScreenBounds(**it, (*it)->transform.LocalToWorld());
                _batch->PushClip(min, max);
                ++pushedClips;
            }
        const Object* parent = root.Parent();
        _batch->PushAlpha(parent ? GroupStateOf(*parent).alpha : 1.f);
        PaintTree(root, parent ? parent->transform.LocalToWorld() : glm::mat4(1.f));
        _batch->PopAlpha();
        for (int i = 0; i < pushedClips; ++i) _batch->PopClip();
    }
}

void UiRenderer::PaintTree(Object& object, const glm::mat4& parentToScreen) {
    const glm::mat4 toScreen = parentToScreen * object.transform.LocalMatrix();
    const CanvasGroup* group = object.Get<CanvasGroup>();
    const bool fades = group && group->Enabled();
    if (fades) {
        if (group->alpha <= 0) return;
        _batch->PushAlpha(group->alpha);
    }
    if (object.transform.IsRect()) {
        _batch->SetTransform(toScreen);
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->Enabled() || graphic->color.a <= 0) continue;
            graphic->Paint(*_batch);
            ++_graphics;
        }
    }
    const bool masks = IsMask(object);
    if (masks) {
        const auto [min, max] = ScreenBounds(object, toScreen);
        _batch->PushClip(min, max);
    }
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (const Canvas* nested = child->Get<Canvas>(); nested && (nested->IsLayer() || !nested->Enabled())) continue;
        PaintTree(*child, toScreen);
    }
    if (masks) _batch->PopClip();
    if (fades) _batch->PopAlpha();
}
