/*
 * Assembles the objects of the pack-pool bar and hands the changing parts to the component that
 * fills them. Both ends come from MakeBadge and each hit from Slot, which shares the bar's width
 * so that the hits line up with the fill below. Names and card art start empty, and UpdateUI
 * supplies them later.
 */
#include "ui/info/pack_pool_progress_bar_view.h"

#include <string>

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/info/pack_pool_progress_bar_ui.h"
#include "ui/kit/bars.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/progression_map/checkpoints.h"
#include "ui/progression_map/checkpoints_view.h"

namespace {

namespace Theme = Kit::Theme;
using UI::ProgressionMap::ProgressionMapCardCheckpoint;

constexpr glm::vec2 Size{920, 230};
constexpr float BadgeSide = 150, BarWidth = 560;

struct Badge {
    Object* root;
    Image* image;
    LocalizedLabel* text;
};

// The card art takes 78% of the badge's side, 117 of 150, which leaves the ring visible around it.
// `x` is measured from the anchored edge, so a badge on the right needs a negative one to move
// inwards.
Badge MakeBadge(Object& root, std::string name, Anchor anchor, float x) {
    Object& badge = Kit::Rect(root, std::move(name), anchor, glm::vec2(BadgeSide), {x, 20});
    Image& ring = Kit::SpriteImage(badge, "Ring", "ring", Anchor::Centre, glm::vec2(BadgeSide));
    ring.color = Theme::Gold;
    Image& art = Kit::Rect(badge, "Card", Anchor::Centre, glm::vec2(BadgeSide * 0.78f)).Add<Image>();
    art.preserveAspect = true;
    art.raycastTarget = false;
    // A long name ("Sobre de Hondonada Musgosa") takes two lines under its badge rather than shrinking on one.
    Label& label = Kit::BodyText(badge, "Name", "", Theme::Text::Caption, Anchor::Bottom, {380, 92}, {0, -94});
    label.color = Theme::White;
    Label::Style style = label.GetStyle();
    style.wrap = true;
    style.lineSpacing = 0.85f;
    style.vertical = VerticalAlignment::Top;
    label.SetStyle(style);
    return {&badge, &art, &label.GetObject().Add<LocalizedLabel>()};
}

// Centres a hit in its equal share of the bar. With 10 slots a step is 56, so slot 0 starts at 56
// * 0.5 - 26 = 2 and slot 9 at 506. The 26 is half the hit's width, taken off because a Left
// anchor places the left edge. `count` must not be zero; the builder's loop makes no call in that
// case.
ProgressionMapCardCheckpoint& Slot(Object& row, int index, int count) {
    const float step = BarWidth / static_cast<float>(count);
    return UI::ProgressionMap::MakeHitCheckpoint(row, "Hit " + std::to_string(index), {52, 72}, Anchor::Left,
                                                 {step * (static_cast<float>(index) + 0.5f) - 26, 0});
}

}  // namespace

ProgressionShop::PackPoolProgressBarUI& MakePackPoolProgressBarUI(Object& parent, Anchor anchor, glm::vec2 offset,
                                                                  int hitSlots) {
    Object& root = Kit::Rect(parent, "PackPoolProgress", anchor, Size, offset);
    // Goes on before the component, whose Awake looks for it on this same object.
    root.Add<CanvasGroup>();
    Image& back = Kit::SpriteImage(root, "Back", "track", Anchor::Stretch, {0, 0});
    back.color.a = 0.55f;
    // The backing spans the whole root, so a tap between the badges and the bar still lands on the
    // button.
    back.raycastTarget = true;
    Button& button = root.Add<Button>();

    Badge start = MakeBadge(root, "Current", Anchor::Left, 20);
    Badge end = MakeBadge(root, "Next", Anchor::Right, -20);
    // Has the same side as the card art in the badge, so it dims the art and leaves the ring
    // clear.
    Object& locked =
        Kit::Fill(*end.root, "Locked", Theme::Dim, Anchor::Centre, glm::vec2(BadgeSide * 0.78f)).GetObject();
    Kit::IconImage(locked, Kit::Icon::Lock, Anchor::Centre, 70);

    Kit::ProgressBar& bar = Kit::Bar(root, "Bar", Kit::BarColour::Green, Anchor::Centre, {BarWidth, 46}, {0, -50});
    // Shares the bar's width and horizontal centre; Slot's offsets match the bar only while both
    // stay equal.
    Object& row = Kit::Rect(root, "Hits", Anchor::Centre, {BarWidth, 80}, {0, 40});

    auto& ui = root.Add<ProgressionShop::PackPoolProgressBarUI>();
    ui.progressionBar = bar;
    ui.startBadgeImage = start.image;
    ui.startBadgeText = start.text;
    ui.endBadgeImage = end.image;
    ui.endBadgeText = end.text;
    ui.endLockedUI = locked;
    // The order matters: UpdateUI compares a slot's place in this list with the number of hits.
    for (int i = 0; i < hitSlots; ++i) ui.cards.emplace_back(Slot(row, i, hitSlots));
    ui.comingSoonString = {"Info", "pool-coming-soon"};
    button.OnClick.Add(&ui, &ProgressionShop::PackPoolProgressBarUI::OnBarClicked);
    return ui;
}
