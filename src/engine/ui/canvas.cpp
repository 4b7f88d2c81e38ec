/*
 * Fits screen canvases to the screen, puts the layers in order and sums up the groups above an
 * object. Canvases join a shared list when enabled and leave it when disabled, and `Layers`
 * filters and sorts that list anew on each call. `FitToScreen` runs on waking and has to run again
 * after the screen changes size, since nothing here watches for that.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/object.h"

float Canvas::ScaleFactor() const {
    if (mode == Mode::World) return GetTransform().LossyScale().x;
    const glm::vec2 screen = Screen::Size();
    return std::min(screen.x / ReferenceResolution.x, screen.y / ReferenceResolution.y);
}

glm::vec2 Canvas::Size() const { return GetTransform().Size(); }

bool Canvas::IsLayer() const {
    const Object* parent = GetObject().Parent();
    return overrideSorting || !parent || !parent->GetInParent<Canvas>();
}

int Canvas::EffectiveOrder() const {
    if (IsLayer()) return sortingOrder;
    // A canvas that is no layer has a parent, so this needs no null check.
    const Canvas* above = GetObject().Parent()->GetInParent<Canvas>();
    return above ? above->EffectiveOrder() : 0;
}

void Canvas::Awake() {
    GetTransform().MakeRect();
    FitToScreen();
}

void Canvas::OnEnable() { _enabled.push_back(this); }

void Canvas::OnDisable() { std::erase(_enabled, this); }

void Canvas::FitToScreen() {
    if (mode != Mode::Screen || GetObject().Parent()) return;
    Transform& transform = GetTransform();
    RectLayout& layout = transform.MakeRect();
    const glm::vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    layout.anchorMin = layout.anchorMax = layout.pivot = glm::vec2(0.5f);
    // A 1080 x 1920 screen gives a scale of min(1, 0.82), so the rectangle becomes about 1316 x
    // 2340: full height, extra width.
    layout.sizeDelta = screen / scale;
    layout.anchoredPosition = screen * 0.5f;
    transform.SetLocalScale(glm::vec3(scale, scale, 1));
}

std::vector<Canvas*> Canvas::Layers() {
    // The list index breaks ties, so among equal orders a canvas that is enabled again comes last.
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < _enabled.size(); ++i)
        if (_enabled[i]->IsLayer() && _enabled[i]->GetObject().ActiveInHierarchy())
            order.emplace_back(_enabled[i]->sortingOrder, i);
    std::ranges::sort(order);
    std::vector<Canvas*> layers;
    for (const auto& [sorting, index] : order) layers.push_back(_enabled[index]);
    return layers;
}

GroupState GroupStateOf(const Object& object) {
    GroupState state;
    for (const Object* node = &object; node; node = node->Parent()) {
        const CanvasGroup* group = node->Get<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        state.alpha *= group->alpha;
        state.interactable &= group->interactable;
        state.blocksRaycasts &= group->blocksRaycasts;
        // The group's own values are already counted; only those above it are skipped.
        if (group->ignoreParentGroups) break;
    }
    return state;
}
