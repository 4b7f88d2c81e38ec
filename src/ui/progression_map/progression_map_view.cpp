/*
 * Builds the whole map as an object tree and wires it to the components that run it. The pools of
 * every set are flattened into one list, and a pool's place in that list sets the height of its
 * section and its band of sky. Bands, path and sections share one scrolling content object, while
 * the title bar and the preview card stay outside it and don't scroll. At the end ProgressionMapUI
 * receives references to the scroll view, button, path and preview.
 */
#include "ui/progression_map/progression_map_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/progression_map/checkpoints.h"
#include "ui/progression_map/checkpoints_view.h"
#include "ui/progression_map/progression_map_path_ui.h"
#include "ui/progression_map/progression_map_section_ui.h"
#include "ui/progression_map/progression_map_ui.h"

namespace UI::ProgressionMap {
namespace {

namespace Theme = Kit::Theme;

// Sizes are in canvas units. A section's height is fixed whatever the number of hits, so HitStep
// limits how many fit: the offset of hit 6 is 1470, still under 1500, while that of hit 7 would be
// 1635.
constexpr float SectionHeight = 1500, HitStep = 165, HitSwing = 260, MainSide = 300;
constexpr glm::vec2 HitSize{120, 166};

Image& Ring(Object& parent, std::string name, float side, glm::vec4 colour) {
    Image& ring = Kit::SpriteImage(parent, std::move(name), "ring", Anchor::Centre, glm::vec2(side));
    ring.color = colour;
    return ring;
}

Object& Glow(Object& parent, glm::vec2 size) {
    Image& glow = Kit::SpriteImage(parent, "Glow", "dot", Anchor::Centre, size * 1.5f);
    glow.color = Theme::Gold;
    glow.color.a = 0.35f;
    return glow.GetObject();
}

Image& Disc(Object& parent, std::string name, float side, glm::vec4 colour, glm::vec2 offset = {0, 0}) {
    Image& disc = Kit::SpriteImage(parent, std::move(name), "dot", Anchor::Centre, glm::vec2(side), offset);
    disc.color = colour;
    return disc;
}

CheckPointUI& MainCheckpoint(Object& section) {
    Object& root = Kit::Rect(section, "Main", Anchor::Bottom, glm::vec2(MainSide), {0, 140});
    auto& checkpoint = root.Add<CheckPointUI>();
    checkpoint.glow = Glow(root, glm::vec2(MainSide));
    checkpoint.shadow = Disc(root, "Shadow", MainSide * 0.9f, Theme::NightShade, {8, -10}).GetObject();
    Disc(root, "Face", MainSide * 0.84f, Theme::Cream);
    // A square card picture fits inside the ring when its side is under the ring's diameter over the root of two.
    Image& art = Kit::Rect(root, "Card", Anchor::Centre, glm::vec2(MainSide * 0.56f)).Add<Image>();
    art.preserveAspect = true;
    checkpoint.backgroundImage = art;
    // The ring is 258 across, and 258 / 1.414 is about 182, so the picture with its side of 168
    // fits inside.
    checkpoint.borderImage = Ring(root, "Border", MainSide * 0.86f, Theme::Muted);
    // At 240 across the disc covers the picture, whose diagonal is about 238, and still leaves the
    // ring visible around it.
    Object& locked = Disc(root, "Locked", MainSide * 0.8f, Theme::Dim).GetObject();
    Kit::IconImage(locked, Kit::Icon::Lock, Anchor::Centre, 110);
    checkpoint.lockedUI = locked;
    Label& name = Kit::DisplayText(root, "Name", "", Theme::Text::Title, Anchor::Bottom, {700, 90}, {0, -90});
    checkpoint.labelText = name.GetObject().Add<LocalizedLabel>();
    checkpoint.defaultColor = Theme::Muted;
    checkpoint.activeColor = Theme::Gold;
    checkpoint.currentColor = Theme::Gold;
    return checkpoint;
}

ProgressionMapCardCheckpoint& HitCheckpoint(Object& section, int index) {
    // The hits wind up the section on a wave, so the path between them curves without kinks.
    const float x = HitSwing * std::sin(1.1f * static_cast<float>(index + 1));
    // Clear of the pool's name under the main checkpoint, and of the next section's.
    const float y = 140 + MainSide + 40 + HitStep * static_cast<float>(index);
    // Hit 0 lands at about (232, 480), hit 1 at (210, 645) and hit 2 at (-41, 810), so the row
    // swings from side to side as it climbs.
    return MakeHitCheckpoint(section, "Hit " + std::to_string(index), HitSize, Anchor::Bottom, {x, y});
}

/// A pool's section; its band of sky goes into `bands`, which lies under the path.
ProgressionMapSectionUI& Section(Object& content, Object& bands, const PackPool& pool, int place) {
    // The third pool, place 2, starts 3000 above the bottom. The band uses the same height and
    // offset, so it stays behind its section although it has another parent.
    const glm::vec2 offset{0, SectionHeight * static_cast<float>(place)};
    Object& root = Kit::Rect(content, pool.AssetName(), Anchor::StretchBottom, {0, SectionHeight}, offset);
    Image& band = Kit::Fill(bands, pool.AssetName(), place % 2 ? Theme::Night : Theme::Backdrop, Anchor::StretchBottom,
                            {0, SectionHeight}, offset);
    auto& section = root.Add<ProgressionMapSectionUI>();
    // Only the address is stored, so the catalogue's pool must outlive the section.
    section.packPool = &pool;
    section.backgroundImage = band;
    section.checkpoint = MainCheckpoint(root);
    // The position in cardCheckpoints is the hit's number, which the section's Refresh compares
    // with the hits found, so the slots are added in order.
    for (int i = 0; i < pool.requiredHitsToUnlock; ++i) section.cardCheckpoints.emplace_back(HitCheckpoint(root, i));
    return section;
}

constexpr float TitleHeight = 210;

// Returns the bar and hands the button back through `back`, for the caller to connect to the map.
Object& TitleBar(Object& layer, Button*& back) {
    Object& bar = Kit::Fill(layer, "TitleBar", Theme::NightShade, Anchor::StretchTop, {0, TitleHeight}).GetObject();
    back = &Kit::IconButton(bar, "MapBackButton", Kit::Icon::Arrow, Kit::ButtonColour::Utility, 110, Anchor::Left,
                            {40, -10});
    // The negative x scale mirrors the arrow. The lookup path has to match the names that
    // IconButton gives its children.
    back->GetObject().Find("Face/Content/Icon arrow")->transform.SetLocalScale({-1, 1, 1});
    Localize(Kit::DisplayText(bar, "Title", "", Theme::Text::Title, Anchor::Centre, {700, 110}, {0, -10}).GetObject(),
             {"Info", "map-title"});
    return bar;
}

// Makes an unlit dot, muted and slightly transparent. Lighting it replaces the whole colour, alpha
// included.
Image& Dot(Object& container) {
    Image& dot = Kit::SpriteImage(container, "Dot", "dot", Anchor::Centre, {34, 34});
    dot.color = Theme::Muted;
    dot.color.a = 0.8f;
    return dot;
}

}  // namespace
}  // namespace UI::ProgressionMap

UI::ProgressionMap::ProgressionMapUI& MakeProgressionMapUI(Object& parent, int sortingOrder) {
    using namespace UI::ProgressionMap;
    Object& layer = Kit::Rect(parent, "ProgressionMap", Anchor::Stretch, {0, 0});
    Canvas& canvas = layer.Add<Canvas>();
    // Lets the map sort by its own order instead of its parent canvas's.
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    // ProgressionMapUI looks for this group on its own object in Awake and uses it to fade the map
    // and to switch its input.
    layer.Add<CanvasGroup>();
    // As a raycast target the sky catches touches that miss the map's controls, so they don't
    // reach the screen below while the map is shown.
    Kit::Fill(layer, "Sky", Theme::NightShade, Anchor::Stretch, {0, 0}).raycastTarget = true;

    std::vector<const PackPool*> pools;
    for (const CardSet* set : GlobalData::Sets())
        for (const PackPool* pool : set->packPools)
            if (pool) pools.push_back(pool);

    // Shortened by the title bar's 210 and moved down by half of that, so the bottom edge stays
    // put and the top meets the bar. On a layer 1920 high the viewport is 1710 high and its centre
    // sits 105 lower.
    Object& viewport = Kit::Rect(layer, "Viewport", Anchor::Stretch, {0, -TitleHeight}, {0, -TitleHeight / 2});
    viewport.Add<RectMask>();
    // An empty catalogue still gets the height of one section.
    const float height = SectionHeight * static_cast<float>(std::max<size_t>(pools.size(), 1));
    Object& content = Kit::Rect(viewport, "Content", Anchor::StretchBottom, {0, height});
    // With the pivot on the bottom edge, an anchored y of 0 shows the first pool and negative
    // values move the content down, which is the range ScrollTo clamps to.
    content.transform.Layout().pivot = {0.5f, 0};
    // Bands and path are created before the sections, so that the sky lies lowest, the dots above
    // it and the checkpoints on top.
    Object& bands = Kit::Rect(content, "Bands", Anchor::Stretch, {0, 0});
    Object& dots = Kit::Rect(content, "Path", Anchor::Stretch, {0, 0});
    for (size_t i = 0; i < pools.size(); ++i) Section(content, bands, *pools[i], static_cast<int>(i));

    auto& scroll = viewport.Add<ScrollRect>();
    scroll.content = content;
    scroll.viewport = viewport;

    Button* back = nullptr;
    TitleBar(layer, back);

    auto& path = dots.Add<ProgressionMapPathUI>();
    path.container = dots;
    path.dotPrefab = Dot;
    path.lightColor = Theme::Gold;

    // The hit animation scales the card itself, from half size to 0.14 as it lands: its holder makes 0.14 the size
    // of a hit's slot.
    Object& holder = Kit::Rect(layer, "HitPreviewHolder", Anchor::Centre, {0, 0});
    // The factor is 166 / 0.14 / 352, about 3.37. A card 352 high at scale 0.14 inside this holder
    // comes out 166 high, the height of a hit's slot. The 0.14 must stay equal to the end scale in
    // PlayHitFoundAnimation.
    holder.transform.SetLocalScale(glm::vec3(HitSize.y / 0.14f / 352.f, HitSize.y / 0.14f / 352.f, 1));
    CardPreviewUI& preview = CardViews::BuildCardPreview(holder, "HitPreview", {0, 0}, 352);
    preview.GetObject().Add<CanvasGroup>();

    auto& map = layer.Add<ProgressionMapUI>();
    // Awake reads the button and the preview, and Start reads the path, so these fields must be
    // set before those calls run.
    map.scrollRect = scroll;
    map.backButton = back;
    map.path = path;
    map.cardPreviewUI = preview;
    return map;
}
