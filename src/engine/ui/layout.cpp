/*
 * Sizes and places rectangles in two directions. Measuring runs from the leaves up, as a group's
 * preferred size asks for that of its children; arranging runs from the outermost object down, as
 * a group divides the size it has just been given. Changes are collected in a shared list of
 * outermost objects, and nothing moves until that list is rebuilt, unless a rebuild is forced.
 * Positions are worked out from the top left with y downwards and turned into anchored positions
 * when a child is placed.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

namespace {

std::vector<Ref<Object>> dirty;

bool TakesPart(const Object& child) {
    if (!child.ActiveInHierarchy() || !child.transform.IsRect()) return false;
    // A disabled layout element counts as none, so its `ignoreLayout` has no effect.
    const LayoutElement* element = child.Get<LayoutElement>();
    return !(element && element->Enabled() && element->ignoreLayout);
}

const LayoutGroup* GroupOf(const Object& object) {
    const LayoutGroup* group = object.Get<LayoutGroup>();
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

const LayoutElement* ElementOf(const Object& object) {
    const LayoutElement* element = object.Get<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

glm::vec2 GraphicsPreferred(const Object& object) {
    glm::vec2 size{0};
    for (const auto& component : object.Components())
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->Enabled())
            size = glm::max(size, graphic->PreferredSize());
    return size;
}

// The outermost object whose layout depends on this one: up through parents that lay out their children.
Object& LayoutRoot(Object& object) {
    // A child's size feeds its parent's preferred size, so starting lower would leave the outer
    // layouts with old measurements. The climb ends at the first parent that neither arranges
    // children nor fits itself to them.
    Object* root = &object;
    while (Object* parent = root->Parent()) {
        if (!GroupOf(*parent) && !parent->Get<ContentSizeFitter>()) break;
        root = parent;
    }
    return *root;
}

void Rebuild(Object& object) {
    if (!object.ActiveInHierarchy() || !object.transform.IsRect()) return;
    // The order matters: the fitter settles this object's size, Arrange then reads that size to
    // place the children, and the children are rebuilt last because their own layouts need the
    // sizes just given to them.
    if (const auto* fitter = object.Get<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled()) {
        glm::vec2 size = object.transform.Size();
        const glm::vec2 preferred = Layout::PreferredSize(object);
        const glm::vec2 minimum = Layout::MinSize(object);
        using Fit = ContentSizeFitter::Fit;
        if (fitter->horizontalFit != Fit::Unconstrained)
            size.x = fitter->horizontalFit == Fit::MinSize ? minimum.x : preferred.x;
        if (fitter->verticalFit != Fit::Unconstrained)
            size.y = fitter->verticalFit == Fit::MinSize ? minimum.y : preferred.y;
        object.transform.SetSize(size);
    }
    if (auto* group = object.Get<LayoutGroup>(); group && group->IsActiveAndEnabled()) group->Arrange();
    for (const auto& child : object.Children()) Rebuild(*child);
}

}  // namespace

void LayoutGroup::SetDirty() { Layout::MarkDirty(GetObject()); }

std::vector<Object*> LayoutGroup::LaidOutChildren() const {
    std::vector<Object*> children;
    for (const auto& child : GetObject().Children())
        if (TakesPart(*child)) children.push_back(child.get());
    return children;
}

glm::vec2 LayoutGroup::AlignmentFactor() const {
    // Relies on the order of Alignment, three columns by three rows: MiddleRight is 5, so 5 % 3 =
    // 2 gives x 1 and 5 / 3 = 1 gives y 0.5. Here y 0 is the top.
    const int index = static_cast<int>(childAlignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::Place(Object& child, glm::vec2 topLeft, glm::vec2 size) {
    RectLayout& layout = child.transform.Layout();
    // With both anchors on the parent's top-left corner, `sizeDelta` is the full size. The child
    // keeps its pivot, so the position is moved to it: top left (10, 20), size (100, 40) and a
    // centred pivot give (60, -40).
    layout.anchorMin = layout.anchorMax = {0, 1};
    layout.sizeDelta = size;
    layout.anchoredPosition = {topLeft.x + layout.pivot.x * size.x, -topLeft.y - (1 - layout.pivot.y) * size.y};
}

glm::vec2 LinearLayoutGroup::Preferred() const {
    const std::vector<Object*> children = LaidOutChildren();
    const int cross = 1 - _axis;
    glm::vec2 size{0};
    for (const Object* child : children) {
        const glm::vec2 wanted = Layout::PreferredSize(*child);
        const glm::vec2 own = child->transform.Size();
        const bool controlMain = _axis == 0 ? controlChildWidth : controlChildHeight;
        const bool controlCross = _axis == 0 ? controlChildHeight : controlChildWidth;
        // A child whose size the group does not control counts with the size it has now. Three
        // children 50 long with spacing 10 and padding 5 at both ends make 150 + 20 + 10 = 180.
        size[_axis] += controlMain ? wanted[_axis] : own[_axis];
        size[cross] = std::max(size[cross], controlCross ? wanted[cross] : own[cross]);
    }
    if (children.size() > 1) size[_axis] += spacing * static_cast<float>(children.size() - 1);
    return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayoutGroup::Arrange() {
    const std::vector<Object*> children = LaidOutChildren();
    const int cross = 1 - _axis;
    const glm::vec2 area =
        GetTransform().Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    const bool controlMain = _axis == 0 ? controlChildWidth : controlChildHeight;
    const bool controlCross = _axis == 0 ? controlChildHeight : controlChildWidth;
    const bool expandMain = _axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = _axis == 0 ? childForceExpandHeight : childForceExpandWidth;

    std::vector<glm::vec2> sizes;
    // The size is unsigned, so taking 1 from an empty list would wrap round to a huge number.
    float total = spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
    float flexible = 0;
    for (const Object* child : children) {
        glm::vec2 size = controlMain || controlCross ? Layout::PreferredSize(*child) : child->transform.Size();
        if (!controlMain) size[_axis] = child->transform.Size()[_axis];
        if (!controlCross) size[cross] = child->transform.Size()[cross];
        if (controlCross && expandCross) size[cross] = area[cross];
        sizes.push_back(size);
        total += size[_axis];
        flexible += controlMain ? std::max(expandMain ? 1.f : 0.f, Layout::FlexibleSize(*child)[_axis]) : 0.f;
    }
    const float spare = area[_axis] - total;
    const glm::vec2 align = AlignmentFactor();
    float cursor = 0;
    // Spare room is shared by weight: 90 over weights 1 and 2 adds 30 and 60. The weight must be
    // worked out as in the sum above, or the shares would not add up to the spare room. With no
    // weights the alignment shifts the whole run instead, and when the children are too long they
    // start at the padding and run over the end.
    if (spare > 0 && flexible > 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            const float share = std::max(expandMain ? 1.f : 0.f, Layout::FlexibleSize(*children[i])[_axis]);
            sizes[i][_axis] += spare * share / flexible;
        }
    } else if (spare > 0) {
        cursor = spare * (_axis == 0 ? align.x : align.y);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft{padding.left, padding.top};
        topLeft[_axis] += cursor;
        const float crossSpare = area[cross] - sizes[i][cross];
        topLeft[cross] += crossSpare * (cross == 0 ? align.x : align.y);
        Place(*children[i], topLeft, sizes[i]);
        cursor += sizes[i][_axis] + spacing;
    }
}

glm::ivec2 GridLayoutGroup::Grid(size_t count) const {
    const int n = static_cast<int>(count);
    // Without this the column count would be capped to 0 and then divided by.
    if (n == 0) return {0, 0};
    int columns;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        columns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        const float width = GetTransform().Size().x - padding.left - padding.right;
        // A row of n cells has n - 1 gaps, so one gap is added to the width first: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from
        // losing a column that fits exactly.
        columns = std::max(1, static_cast<int>((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    }
    // Unused columns must not count as used width, or a short single row would be aligned as if it
    // were full.
    columns = std::min(columns, n);
    return {columns, (n + columns - 1) / columns};
}

glm::vec2 GridLayoutGroup::Preferred() const {
    const glm::ivec2 grid = Grid(LaidOutChildren().size());
    const glm::vec2 cells = glm::vec2(grid) * cellSize + glm::max(glm::vec2(grid) - 1.f, glm::vec2(0)) * spacing;
    return cells + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::Arrange() {
    const std::vector<Object*> children = LaidOutChildren();
    const glm::ivec2 grid = Grid(children.size());
    const glm::vec2 used = glm::vec2(grid) * cellSize + glm::max(glm::vec2(grid) - 1.f, glm::vec2(0)) * spacing;
    const glm::vec2 area =
        GetTransform().Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    // A grid larger than its area starts at the padding, whatever the alignment.
    const glm::vec2 start =
        glm::vec2(padding.left, padding.top) + glm::max(area - used, glm::vec2(0)) * AlignmentFactor();
    for (size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 cell{static_cast<float>(static_cast<int>(i) % grid.x),
                             static_cast<float>(static_cast<int>(i) / grid.x)};
        Place(*children[i], start + cell * (cellSize + spacing), cellSize);
    }
}

void ContentSizeFitter::OnEnable() { Layout::MarkDirty(GetObject()); }

namespace Layout {

glm::vec2 PreferredSize(const Object& object) {
    // This and a group's Preferred call each other down the tree, which is how nested groups are
    // measured. A group's answer replaces that of the graphics on the same object.
    glm::vec2 size = GroupOf(object) ? GroupOf(object)->Preferred() : GraphicsPreferred(object);
    if (const LayoutElement* element = ElementOf(object)) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
        // The minimum wins over the preferred size: preferred 50 with minimum 80 gives 80.
        size = glm::max(size, MinSize(object));
    }
    return size;
}

glm::vec2 MinSize(const Object& object) {
    const LayoutElement* element = ElementOf(object);
    return element ? glm::max(glm::vec2(element->minWidth, element->minHeight), glm::vec2(0)) : glm::vec2(0);
}

glm::vec2 FlexibleSize(const Object& object) {
    const LayoutElement* element = ElementOf(object);
    return element ? glm::max(glm::vec2(element->flexibleWidth, element->flexibleHeight), glm::vec2(0)) : glm::vec2(0);
}

void MarkDirty(Object& object) {
    Object& root = LayoutRoot(object);
    for (const Ref<Object>& marked : dirty)
        if (marked.Get() == &root) return;
    dirty.emplace_back(&root);
}

void RebuildDirty() {
    // The list is emptied before the work starts, so a mark made during a rebuild goes into the
    // new list and waits for the next call instead of changing the one being walked. Objects that
    // are gone by now are skipped.
    for (const Ref<Object>& marked : std::exchange(dirty, {}))
        if (Object* object = marked.Get()) Rebuild(*object);
}

void ForceRebuild(Object& object) { Rebuild(LayoutRoot(object)); }

}  // namespace Layout
