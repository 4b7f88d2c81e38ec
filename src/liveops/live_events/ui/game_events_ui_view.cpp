#include "liveops/live_events/ui/game_events_ui_view.h"

#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "liveops/live_events/ui/challenge_cell.h"
#include "liveops/live_events/ui/game_events_ui.h"
#include "liveops/live_events/ui/sparkle_burst_ui.h"
#include "liveops/live_events/ui/tournament_cell.h"
#include "liveops/live_events/ui/tournament_reward_cell.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/rewards/reward_icon_ui.h"

namespace GameEvents::UI {

namespace {

using namespace Kit;

constexpr float CellWidth = 960, CellHeight = 620;
constexpr float HeaderHeight = 250;
constexpr float BestWellSize = 300;
constexpr int SparkleCount = 12;
// The best reward held up over the screen sorts between the tab bar and the popups.
constexpr int ShowcaseOrder = CanvasOrder::TabBar + 10;

LocalizedString Text(const char* entry) { return {"Events", entry}; }

LocalizedLabel& Localized(Label& label, const LocalizedString& text = {}) {
    auto& localized = label.GetObject().Add<LocalizedLabel>();
    localized.textLabel = &label;
    if (!text.IsEmpty()) localized.SetText(text);
    return localized;
}

CanvasGroup& Group(Object& object) { return object.Add<CanvasGroup>(); }

/// A baked picture by its path, stretched over its rectangle; it lets the pointer through.
Image& Picture(Object& parent, std::string name, const char* path, Anchor anchor, glm::vec2 size,
               glm::vec2 offset = {0, 0}) {
    Image& image = Kit::Rect(parent, std::move(name), anchor, size, offset).Add<Image>();
    image.sprite = Sprite::Load(path);
    image.raycastTarget = false;
    return image;
}

TrophyRoad::UI::RewardIconUI& RewardIcon(Object& parent, const char* name, float side) {
    Object& root = Kit::Rect(parent, name, Anchor::Centre, {side, side});
    auto& view = root.Add<TrophyRoad::UI::RewardIconUI>();
    auto& icon = Kit::Rect(root, "Icon", Anchor::Centre, {side * 0.66f, side * 0.66f}, {0, side * 0.08f}).Add<Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    view.rewardImage = &icon;
    view.cardPreview = &CardViews::BuildCardPreview(root, "Card", {0, 0}, side * 0.92f);
    Label& amount = DisplayText(root, "Amount", "", Theme::Text::Counter, Anchor::Bottom, {side, side * 0.3f});
    view.rewardText = &Localized(amount);
    return view;
}

/// A thin line with a caption across the list, between two groups of cells.
Object& Separator(Object& list, const char* name, const char* entry) {
    Object& row = Kit::Rect(list, name, Anchor::Top, {CellWidth, 90});
    Kit::Fill(row, "Line", Theme::Hex(0xFFFFFF, 0.25f), Anchor::StretchMiddle, {-80, 6}).raycastTarget = false;
    Image& plate = SpriteImage(row, "Plate", "ribbon_purple", Anchor::Centre, {440, 80});
    plate.raycastTarget = false;
    Localized(DisplayText(plate.GetObject(), "Caption", "", Theme::Text::Small, Anchor::Stretch, {-40, -10}),
              Text(entry));
    return row;
}

/// What every cell has: the tinted header with its picture, the type tag, the title, the unlock cover and the play
/// button. Returns the cell's body, below the header.
Object& DressCellBase(EventCellBase& cell, Object& root) {
    Object& body = Panel(root, "Frame", Anchor::Stretch, {0, 0});
    Object& header = Kit::Rect(body, "Header", Anchor::StretchTop, {0, HeaderHeight});
    Image& backdrop = Kit::Fill(header, "Backdrop", Theme::Night, Anchor::Stretch, {0, 0});
    backdrop.raycastTarget = false;
    cell.backgroundImage = &Picture(header, "Picture", "images/stage/rays", Anchor::Stretch, {0, 0});
    cell.backgroundOverlay = &Kit::Fill(header, "Glow", Theme::White, Anchor::Stretch, {0, 0});
    cell.backgroundOverlay->raycastTarget = false;
    cell.backgroundImage->GetObject().SetSiblingIndex(2);

    Object& info = Kit::Rect(body, "Info", Anchor::Stretch, {0, 0});
    cell.infoGroup = &Group(info);
    Object& tag = Banner(info, "Type Tag", "", Anchor::TopLeft, 320, {-10, 30});
    if (Label* words = tag.GetInChildren<Label>(true)) cell.typeText = &Localized(*words);
    Object& title = Kit::Rect(info, "Title", Anchor::TopLeft, {560, 120}, {20, -90});
    cell.titleGroup = &Group(title);
    cell.titleText = &Localized(DisplayText(title, "Text", "", Theme::Text::Title, Anchor::Stretch, {0, 0}));

    Button& play = MakeButton(body, "EventPlayButton",
                              {.colour = ButtonColour::Play, .label = " ", .icon = Icon::Play, .size = {400, 150}},
                              Anchor::BottomRight, {-20, 10});
    if (Label* caption = play.GetObject().GetInChildren<Label>(true)) Localized(*caption, Text("play"));
    cell.mainButton = &play;

    Object& done = Kit::Rect(body, "Completed", Anchor::BottomRight, {400, 150}, {-20, 10});
    Kit::Fill(done, "Shade", Theme::Hex(0x1B1040, 0.7f), Anchor::Stretch, {0, 0});
    Localized(DisplayText(done, "Text", "", Theme::Text::Button, Anchor::Stretch, {-20, 0}), Text("done"));
    cell.completedMark = &done;

    Object& cover = Kit::Rect(root, "Unlock Cover", Anchor::Stretch, {0, 0});
    cell.unlockGroup = &Group(cover);
    Image& shade = Kit::Fill(cover, "Shade", Theme::Hex(0x1B1040, 0.78f), Anchor::Stretch, {-40, -40});
    shade.raycastTarget = true;
    IconImage(cover, Icon::Lock, Anchor::Centre, 150, {0, 110});
    Localized(DisplayText(cover, "Hint", "", Theme::Text::Title, Anchor::Centre, {800, 100}, {-0, -10}),
              Text("newEvent"));
    Button& reveal = MakeButton(cover, "RevealButton",
                                {.colour = ButtonColour::Confirm, .label = " ", .icon = Icon::Coin, .size = {460, 160}},
                                Anchor::Centre, {0, -150});
    if (Label* caption = reveal.GetObject().GetInChildren<Label>(true)) Localized(*caption, Text("reveal"));
    cell.unlockButton = &reveal;
    return body;
}

TournamentRewardCell& BuildRewardCell(Object& parent) {
    Object& root = Kit::Rect(parent, "Match Reward", Anchor::Left, {170, 170});
    auto& cell = root.Add<TournamentRewardCell>();
    Image& line = Kit::Fill(root, "Separator", Theme::Wood, Anchor::Left, {60, 10}, {-60, 0});
    line.type = Image::Type::Filled;
    line.fill.method = FillMethod::Horizontal;
    line.raycastTarget = false;
    cell.separatorImage = &line;
    Object& content = Kit::Rect(root, "Content", Anchor::Stretch, {0, 0});
    cell.content = &content;
    cell.contentGroup = &Group(content);
    Well(content, "Well", Anchor::Stretch, {0, 0});
    cell.rewardIcon = &RewardIcon(content, "Reward", 160);
    Object& outline = Kit::Rect(content, "Outline", Anchor::Stretch, {16, 16});
    SpriteImage(outline, "Ring", "tab_raised", Anchor::Stretch, {0, 0}).raycastTarget = false;
    cell.outline = &outline;
    Object& tick = Kit::Rect(content, "Won", Anchor::BottomRight, {80, 80}, {16, -16});
    Picture(tick, "Tick", "images/binder/tick", Anchor::Stretch, {0, 0});
    cell.completedMark = &tick;
    return cell;
}

void DressBestReward(TournamentCell& cell, Object& body, Object& stage) {
    Object& layer = Kit::Rect(body, "Best Reward", Anchor::TopRight, {BestWellSize + 40, BestWellSize + 120},
                              {-10, -HeaderHeight + 170});
    cell.bestRewardCanvas = &layer.Add<Canvas>();
    cell.bestRewardCanvas->sortingOrder = ShowcaseOrder;
    Object& group = Kit::Rect(layer, "Frame", Anchor::Stretch, {0, 0});
    cell.bestRewardGroup = &Group(group);
    Well(group, "Well", Anchor::Top, {BestWellSize, BestWellSize}, {0, -60});
    Object& outline = Kit::Rect(group, "Outline", Anchor::Top, {BestWellSize + 24, BestWellSize + 24}, {0, -48});
    SpriteImage(outline, "Ring", "tab_raised", Anchor::Stretch, {0, 0}).raycastTarget = false;
    cell.bestRewardOutline = &outline;

    auto& burst =
        Kit::Rect(layer, "Sparkles", Anchor::Top, {10, 10}, {0, -60 - BestWellSize / 2}).Add<SparkleBurstUI>();
    Image& rays = Picture(burst.GetObject(), "Rays", "images/stage/rays", Anchor::Centre, {1400, 1400});
    rays.color = Theme::Gold;
    burst.rays = &rays;
    for (int i = 0; i < SparkleCount; ++i) {
        Image& sparkle = IconImage(burst.GetObject(), Icon::Star, Anchor::Centre, 90);
        burst.sparkles.emplace_back(&sparkle);
    }
    cell.bestRewardParticles = &burst;

    Object& iconPlace = Kit::Rect(layer, "Icon Place", Anchor::Top, {BestWellSize, BestWellSize}, {0, -60});
    cell.bestRewardIcon = &RewardIcon(iconPlace, "BestRewardIcon", BestWellSize - 20);
    cell.bestRewardTitle = &DisplayText(layer, "Best Title", "", Theme::Text::Small, Anchor::Top, {BestWellSize, 60});
    Localized(*cell.bestRewardTitle, Text("bestReward"));

    Object& badge = Kit::Rect(layer, "Rarity Badge", Anchor::Bottom, {BestWellSize + 60, 90}, {0, 10});
    cell.rarityBadgeGroup = &Group(badge);
    Image& plate = SpriteImage(badge, "Plate", "ribbon_yellow", Anchor::Stretch, {0, 0});
    plate.raycastTarget = false;
    cell.rarityText = &Localized(DisplayText(badge, "Rarity", "", Theme::Text::Small, Anchor::Stretch, {-50, -16}));
    cell.bestRewLStr = Text("bestRewardCard");
    cell.rarityBadgeShowPosition = &stage;
}

TournamentCell& BuildTournamentCell(Object& parent, Object& stage) {
    Object& root = Kit::Rect(parent, "TournamentCell", Anchor::Top, {CellWidth, CellHeight});
    auto& size = root.Add<LayoutElement>();
    size.preferredWidth = CellWidth;
    size.preferredHeight = CellHeight;
    auto& cell = root.Add<TournamentCell>();
    Object& body = DressCellBase(cell, root);
    cell.matchText = &Localized(DisplayText(cell.infoGroup->GetObject(), "Match", "", Theme::Text::Counter,
                                            Anchor::TopLeft, {400, 70}, {30, -200}));
    cell.matchString = Text("match");
    Object& row = Kit::Rect(body, "Match Rewards", Anchor::BottomLeft, {560, 180}, {40, 170});
    auto& layout = row.Add<HorizontalLayoutGroup>();
    layout.spacing = 60;
    layout.childAlignment = Alignment::MiddleLeft;
    cell.rewardCellContainer = &row;
    cell.rewardCellTemplate = BuildRewardCell;
    DressBestReward(cell, body, stage);
    return cell;
}

ChallengeCell& BuildChallengeCell(Object& parent) {
    Object& root = Kit::Rect(parent, "ChallengeCell", Anchor::Top, {CellWidth, CellHeight - 120});
    auto& size = root.Add<LayoutElement>();
    size.preferredWidth = CellWidth;
    size.preferredHeight = CellHeight - 120;
    auto& cell = root.Add<ChallengeCell>();
    Object& body = DressCellBase(cell, root);
    Object& well =
        Well(body, "Reward Well", Anchor::TopRight, {BestWellSize, BestWellSize}, {-30, -HeaderHeight + 190});
    cell.bestRewardIcon = &RewardIcon(well, "BestRewardIcon", BestWellSize - 20);
    cell.descriptionText =
        &Localized(BodyText(body, "Description", "", Theme::Text::Body, Anchor::BottomLeft, {500, 120}, {40, 40}),
                   Text("challengeDescription"));
    return cell;
}

}  // namespace

GameEventsUI& BuildGameEventsUI(Scene& scene) {
    Object& root = scene.CreateObject("Events Screen");
    root.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 2;
    Object& screen = Kit::Rect(root, "Screen", Anchor::Stretch, {0, 0});
    Kit::Fill(screen, "Backdrop", Theme::Backdrop, Anchor::Stretch, {0, 0});
    Picture(screen, "Glow", "images/stage/rays", Anchor::Top, {2200, 2200}, {0, 600}).color =
        Theme::Hex(0x7A55D6, 0.35f);

    Object& view = Kit::Rect(screen, "EventsList", Anchor::Stretch, {0, -(TopBarHeight + TabBarHeight + 40)},
                             {0, (TabBarHeight - TopBarHeight) / 2});
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollRect>();
    Object& content = Kit::Rect(view, "Content", Anchor::StretchTop, {0, 0});
    auto& column = content.Add<VerticalLayoutGroup>();
    column.spacing = 36;
    column.padding = {.top = 40, .bottom = 80};
    column.childAlignment = Alignment::UpperCentre;
    content.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.content = &content;
    scroll.viewport = &view;
    Object& challenges = Separator(content, "Challenges Separator", "challenges");
    Object& permanent = Separator(content, "Permanent Separator", "tournaments");
    Object& temporary = Separator(content, "Temporary Separator", "limited");

    Object& pool = Kit::Rect(screen, "Cell Pool", Anchor::Centre, {0, 0});
    pool.SetActive(false);
    Object& stage = Kit::Rect(screen, "Showcase Badge", Anchor::Centre, {10, 10}, {0, -640});
    Image& locker = Kit::Fill(screen, "Input Locker", Theme::NightShade, Anchor::Stretch, {0, 0});

    auto& ui = root.Add<GameEventsUI>();
    root.Add<CanvasGroup>();
    ui.container = &content;
    ui.poolContainer = &pool;
    ui.challengesSeparator = &challenges;
    ui.permanentSeparator = &permanent;
    ui.temporarySeparator = &temporary;
    ui.inputLocker = &locker;
    ui.scrollRect = &scroll;
    ui.challengeTemplate = BuildChallengeCell;
    ui.tournamentTemplate = [stage = Ref<Object>(stage)](Object& parent) -> TournamentCell& {
        return BuildTournamentCell(parent, *stage);
    };
    return ui;
}

}  // namespace GameEvents::UI
