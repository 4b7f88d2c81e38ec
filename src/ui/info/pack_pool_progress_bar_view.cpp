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

Badge MakeBadge(Object& root, std::string name, Anchor anchor, float x) {
    Object& badge = Kit::Rect(root, std::move(name), anchor, glm::vec2(BadgeSide), {x, 20});
    Image& ring = Kit::SpriteImage(badge, "Ring", "ring", Anchor::Centre, glm::vec2(BadgeSide));
    ring.color = Theme::Gold;
    Image& art = Kit::Rect(badge, "Card", Anchor::Centre, glm::vec2(BadgeSide * 0.78f)).Add<Image>();
    art.preserveAspect = true;
    art.raycastTarget = false;
    Label& label = Kit::BodyText(badge, "Name", "", Theme::Text::Caption, Anchor::Bottom, {260, 60}, {0, -62});
    label.color = Theme::White;
    return {&badge, &art, &label.GetObject().Add<LocalizedLabel>()};
}

ProgressionMapCardCheckpoint& Slot(Object& row, int index, int count) {
    const float step = BarWidth / static_cast<float>(count);
    Object& slot = Kit::Rect(row, "Hit " + std::to_string(index), Anchor::Left, {52, 72},
                             {step * (static_cast<float>(index) + 0.5f) - 26, 0});
    auto& checkpoint = slot.Add<ProgressionMapCardCheckpoint>();
    Image& glow = Kit::SpriteImage(slot, "Glow", "dot", Anchor::Centre, {96, 96});
    glow.color = Theme::Gold;
    glow.color.a = 0.4f;
    checkpoint.glow = glow.GetObject();
    checkpoint.shadow = Kit::Fill(slot, "Shadow", Theme::NightShade, Anchor::Centre, {52, 72}, {4, -5}).GetObject();
    checkpoint.borderImage = Kit::SpriteImage(slot, "Border", "track", Anchor::Centre, {60, 80});
    Object& unknown = Kit::Fill(slot, "Default", Theme::Backdrop, Anchor::Centre, {44, 64}).GetObject();
    Kit::DisplayText(unknown, "Mark", "?", Theme::Text::Small, Anchor::Stretch, {0, 0});
    checkpoint.defaultUI = unknown;
    Object& found = Kit::Fill(slot, "Active", Theme::Cream, Anchor::Centre, {44, 64}).GetObject();
    Kit::IconImage(found, Kit::Icon::Star, Anchor::Centre, 40);
    checkpoint.activeUI = found;
    checkpoint.defaultColor = Theme::Muted;
    checkpoint.activeColor = Theme::Confirm;
    checkpoint.currentColor = Theme::Gold;
    return checkpoint;
}

}  // namespace

ProgressionShop::PackPoolProgressBarUI& MakePackPoolProgressBarUI(Object& parent, Anchor anchor, glm::vec2 offset,
                                                                  int hitSlots) {
    Object& root = Kit::Rect(parent, "PackPoolProgress", anchor, Size, offset);
    root.Add<CanvasGroup>();
    Image& back = Kit::SpriteImage(root, "Back", "track", Anchor::Stretch, {0, 0});
    back.color.a = 0.55f;
    back.raycastTarget = true;
    Button& button = root.Add<Button>();

    Badge start = MakeBadge(root, "Current", Anchor::Left, 20);
    Badge end = MakeBadge(root, "Next", Anchor::Right, -20);
    Object& locked =
        Kit::Fill(*end.root, "Locked", Theme::Dim, Anchor::Centre, glm::vec2(BadgeSide * 0.78f)).GetObject();
    Kit::IconImage(locked, Kit::Icon::Lock, Anchor::Centre, 70);

    Kit::ProgressBar& bar = Kit::Bar(root, "Bar", Kit::BarColour::Green, Anchor::Centre, {BarWidth, 46}, {0, -50});
    Object& row = Kit::Rect(root, "Hits", Anchor::Centre, {BarWidth, 80}, {0, 40});

    auto& ui = root.Add<ProgressionShop::PackPoolProgressBarUI>();
    ui.progressionBar = bar;
    ui.startBadgeImage = start.image;
    ui.startBadgeText = start.text;
    ui.endBadgeImage = end.image;
    ui.endBadgeText = end.text;
    ui.endLockedUI = locked;
    for (int i = 0; i < hitSlots; ++i) ui.cards.emplace_back(Slot(row, i, hitSlots));
    ui.comingSoonString = {"Info", "pool-coming-soon"};
    button.OnClick.Add(&ui, &ProgressionShop::PackPoolProgressBarUI::OnBarClicked);
    return ui;
}
