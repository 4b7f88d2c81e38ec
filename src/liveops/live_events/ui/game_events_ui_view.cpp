/*
 * Builds the object tree of the events screen in code and wires the parts into the components that
 * run it. BuildGameEventsUI makes the fixed parts (heading, scrolling list, separators, pool,
 * input locker) and gives GameEventsUI two builders instead of finished cells, which its pools use
 * to make cells later. Both cell builders start from DressCellBase and then add what their own
 * kind needs. The order in which parts are made matters: it sets the sibling order that the list
 * counts on, and it puts covers over what they cover.
 */
#include "liveops/live_events/ui/game_events_ui_view.h"

#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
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
#include "ui/rewards/reward_icon_view.h"

namespace GameEvents::UI {

namespace {

using namespace Kit;

constexpr float CellWidth = 960, TournamentHeight = 720, ChallengeHeight = 620;
// Inside a cell's panel: the tinted header across the top, the best reward's well in the right column.
constexpr float HeaderHeight = 210;
constexpr float BestWellSize = 280;
// Comes to 280 + 60 = 340, which leaves 30 free on either side of the well.
constexpr float ColumnWidth = BestWellSize + 60;
constexpr float PlayHeight = 140;
// The burst shortens every second sparkle, so an even number keeps long and short alternating
// right round the ring; with an odd one, the first and last would be two long ones side by side.
constexpr int SparkleCount = 12;
// Held up over the screen, the best reward is about two thirds of the screen's width.
constexpr float ShowScale = 2.6f;
// The best reward held up over the screen sorts between the tab bar and the popups.
constexpr int ShowcaseOrder = CanvasOrder::TabBar + 10;

/// A template made during play is built whole before it wakes, so its components find their parts wired.
template <class T>
ObjectPoolUtil::Builder<T> BuiltWhole(std::function<T&(Object&)> build) {
    // The returned builder outlives this call, so it owns its copy of `build`. The world is looked
    // up each time a part is made, and the result is passed out through a pointer because it is
    // produced inside the callback.
    return [build = std::move(build)](Object& parent) -> T& {
        T* made = nullptr;
        World::Current().Build([&] { made = &build(parent); });
        return *made;
    };
}

LocalizedString Text(const char* entry) { return {"Events", entry}; }

CanvasGroup& Group(Object& object) { return object.Add<CanvasGroup>(); }

/// A baked picture by its path, stretched over its rectangle; it lets the pointer through.
/// A thin line with a caption across the list, between two groups of cells.
Object& Separator(Object& list, const char* name, const char* entry) {
    Object& row = Kit::Rect(list, name, Anchor::Top, {CellWidth, 90});
    // A negative size on a stretched axis is an inset, here and below: the line is 960 - 80 = 880
    // wide.
    Kit::Fill(row, "Line", Theme::Hex(0xFFFFFF, 0.25f), Anchor::StretchMiddle, {-80, 6}).raycastTarget = false;
    Image& plate = SpriteImage(row, "Plate", "ribbon_purple", Anchor::Centre, {440, 80});
    plate.raycastTarget = false;
    LocalizedLabel::On(DisplayText(plate.GetObject(), "Caption", "", Theme::Text::Small, Anchor::Stretch, {-40, -10}),
                       Text(entry));
    return row;
}

// Sliced drawing keeps the picture's borders in proportion while the middle stretches, so the same
// picture can serve a header, a cover or an outline. `scale` goes to the drawn border, not to the
// rectangle.
Image& Sliced(Object& parent, std::string name, const char* path, Anchor anchor, glm::vec2 size, float scale,
              glm::vec2 offset = {0, 0}) {
    Image& image = Picture(parent, std::move(name), path, anchor, size, offset);
    image.type = Image::Type::Sliced;
    image.borderScale = scale;
    return image;
}

/// What every cell has: the header with its picture tinted by the event's colour, the type tag, the title, the play
/// button with its completed mark, and the unlock cover over all of it. Returns the panel's body.
Object& DressCellBase(EventCellBase& cell, Object& root, const char* picture) {
    Object& body = Panel(root, "Frame", Anchor::Stretch, {0, 0});
    Object& header = Kit::Rect(body, "Header", Anchor::StretchTop, {0, HeaderHeight});
    cell.backgroundOverlay = &Sliced(header, "Glow", "images/events/header", Anchor::Stretch, {0, 0}, 0.6f);
    // A starting tint; TournamentCell::Setup replaces it with the tournament's own glow colour.
    cell.backgroundOverlay->color = Theme::Utility;
    cell.backgroundImage = &Picture(header, "Picture", picture, Anchor::Stretch, {-16, -16});

    Object& info = Kit::Rect(body, "Info", Anchor::Stretch, {0, 0});
    // The tag and title share this group so that the tournament showcase can fade them together
    // while the frame and header stay. The title has a second group of its own below, for the fade
    // on reveal, so either group can hide it.
    cell.infoGroup = &Group(info);
    Object& tag = Banner(info, "Type Tag", "", Anchor::TopLeft, 300, {-30, 56});
    if (Label* words = tag.GetInChildren<Label>(true)) cell.typeText = &LocalizedLabel::On(*words);
    Object& title = Kit::Rect(info, "Title", Anchor::TopLeft, {520, 110}, {24, -30});
    cell.titleGroup = &Group(title);
    Label& name = DisplayText(title, "Text", "", Theme::Text::Title, Anchor::Stretch, {0, 0});
    // The style is copied, changed in one field and set back whole, which keeps the font settings
    // DisplayText has just given it.
    name.SetStyle([&] {
        Label::Style style = name.GetStyle();
        style.horizontal = HorizontalAlignment::Left;
        return style;
    }());
    cell.titleText = &LocalizedLabel::On(name);

    Button& play =
        MakeButton(body, "EventPlayButton",
                   {.colour = ButtonColour::Play, .label = " ", .icon = Icon::Play, .size = {460, PlayHeight}},
                   Anchor::BottomLeft, {10, 6});
    // The button is made with a blank label and gets its words from the localisation entry.
    // Without a label inside it, the caption is simply left out.
    if (Label* caption = play.GetObject().GetInChildren<Label>(true)) LocalizedLabel::On(*caption, Text("play"));
    cell.mainButton = &play;
    // Has the same anchor, size and offset as the play button, so the completed mark sits exactly
    // in the button's place. Move or resize the two together.
    Object& done = Kit::Rect(body, "Completed", Anchor::BottomLeft, {460, PlayHeight}, {10, 6});
    Sliced(done, "Plate", "images/ui/track", Anchor::Stretch, {0, 0}, 1.f);
    Picture(done, "Tick", "images/binder/tick", Anchor::Left, {100, 100}, {20, 0});
    LocalizedLabel::On(DisplayText(done, "Text", "", Theme::Text::Button, Anchor::Stretch, {-140, 0}, {50, 0}),
                       Text("done"));
    cell.completedMark = &done;

    // A child of the root, made after the body, so it lies over the whole panel and not just the
    // info. The inset of 44 with a shift of 10 up leaves 12 free at the top and 32 at the bottom.
    Object& cover = Kit::Rect(root, "Unlock Cover", Anchor::Stretch, {-28, -44}, {0, 10});
    cell.unlockGroup = &Group(cover);
    Sliced(cover, "Shade", "images/events/header", Anchor::Stretch, {0, 0}, 0.6f).color = Theme::Hex(0x2A1858, 0.94f);
    // Invisible, but left as a pointer target, unlike the fills that turn raycastTarget off. It
    // catches taps on the cover before they reach the play button beneath.
    Kit::Fill(cover, "Catcher", Theme::Clear, Anchor::Stretch, {0, 0});
    Picture(cover, "Rays", "images/stage/rays", Anchor::Centre, {700, 700}, {0, 60}).color = Theme::Hex(0xFFD23F, 0.4f);
    IconImage(cover, Icon::Lock, Anchor::Centre, 150, {0, 150});
    LocalizedLabel::On(DisplayText(cover, "Hint", "", Theme::Text::Title, Anchor::Centre, {800, 100}, {0, 20}),
                       Text("newEvent"));
    // Made after the catcher so that it lies above it and can be pressed.
    Button& reveal = MakeButton(cover, "RevealButton",
                                {.colour = ButtonColour::Confirm, .label = " ", .icon = Icon::Coin, .size = {500, 160}},
                                Anchor::Centre, {0, -130});
    if (Label* caption = reveal.GetObject().GetInChildren<Label>(true)) cell.revealText = &LocalizedLabel::On(*caption);
    cell.revealString = Text("reveal");
    cell.unlockButton = &reveal;
    return body;
}

TournamentRewardCell& BuildRewardCell(Object& parent) {
    Object& root = Kit::Rect(parent, "Match Reward", Anchor::Left, {150, 150});
    auto& cell = root.Add<TournamentRewardCell>();
    // The line is 44 wide and sits 44 to the left of its cell, so it fills the gap that the row's
    // spacing of 44 leaves between two cells. Change the width, the offset and that spacing
    // together.
    Image& line = Kit::Fill(root, "Separator", Theme::WoodShade, Anchor::Left, {44, 12}, {-44, 0});
    // A filled image can be drawn in part, here along its length from one side to the other.
    line.type = Image::Type::Filled;
    line.fill.method = FillMethod::Horizontal;
    line.raycastTarget = false;
    cell.separatorImage = &line;
    // Everything but the separator line goes in this group, so the cell's content can fade apart
    // from the line.
    Object& content = Kit::Rect(root, "Content", Anchor::Stretch, {0, 0});
    cell.content = &content;
    cell.contentGroup = &Group(content);
    Well(content, "Well", Anchor::Stretch, {0, 0});
    cell.outline = &Sliced(content, "Outline", "images/events/outline", Anchor::Stretch, {22, 22}, 0.5f).GetObject();
    cell.rewardIcon = &BuildRewardIcon(content, "Reward", 140);
    cell.completedMark =
        &Picture(content, "Won", "images/binder/tick", Anchor::TopRight, {70, 70}, {22, 22}).GetObject();
    return cell;
}

void DressBestReward(TournamentCell& cell, Object& body, Object& stage) {
    Object& layer = Kit::Rect(body, "Best Reward", Anchor::TopRight, {ColumnWidth, BestWellSize + 160}, {20, 40});
    cell.bestRewardCanvas = &layer.Add<Canvas>();
    // The order takes effect only while overrideSorting is on, which TournamentCell switches on
    // for the showcase and off at its end. The rest of the time the layer sorts with the list.
    cell.bestRewardCanvas->sortingOrder = ShowcaseOrder;
    cell.bestRewardTitle = &DisplayText(layer, "Best Title", "", Theme::Text::Counter, Anchor::Top, {ColumnWidth, 60});
    LocalizedLabel::On(*cell.bestRewardTitle, Text("bestReward"));
    // Holds just the well and its outline. The icon, title, sparkles and badge are kept outside
    // it, because the showcase sets this group's alpha to 0 while those are on display.
    Object& group = Kit::Rect(layer, "Frame", Anchor::Stretch, {0, 0});
    cell.bestRewardGroup = &Group(group);
    Well(group, "Well", Anchor::Top, {BestWellSize, BestWellSize}, {0, -60});
    // At 280 + 36 = 316 across and 18 higher than the well, the outline stands out by 18 on all
    // four sides.
    cell.bestRewardOutline = &Sliced(group, "Outline", "images/events/outline", Anchor::Top,
                                     {BestWellSize + 36, BestWellSize + 36}, 0.7f, {0, -42})
                                  .GetObject();

    // Lies 60 + 280 / 2 = 200 below the layer's top, at the middle of the well. It is made before
    // the icon's place so that the sparkles fly out from behind the icon.
    auto& burst =
        Kit::Rect(layer, "Sparkles", Anchor::Top, {10, 10}, {0, -60 - BestWellSize / 2}).Add<SparkleBurstUI>();
    Image& rays = Picture(burst.GetObject(), "Rays", "images/stage/rays", Anchor::Centre, {1500, 1500});
    rays.color = Theme::Gold;
    burst.rays = &rays;
    for (int i = 0; i < SparkleCount; ++i)
        burst.sparkles.emplace_back(&IconImage(burst.GetObject(), Icon::Star, Anchor::Centre, 90));
    cell.bestRewardParticles = &burst;

    Object& place = Kit::Rect(layer, "Icon Place", Anchor::Top, {BestWellSize, BestWellSize}, {0, -60});
    cell.bestRewardIcon = &BuildRewardIcon(place, "BestRewardIcon", BestWellSize - 24);
    cell.bestRewShowScale = ShowScale;

    Object& badge = Kit::Rect(layer, "Rarity Badge", Anchor::Bottom, {ColumnWidth + 20, 96}, {0, -40});
    cell.rarityBadgeGroup = &Group(badge);
    Picture(badge, "Plate", "images/ui/ribbon_yellow", Anchor::Stretch, {0, 0});
    cell.rarityText =
        &LocalizedLabel::On(DisplayText(badge, "Rarity", "", Theme::Text::Small, Anchor::Stretch, {-70, -20}, {0, 6}));
    cell.bestRewLStr = Text("bestRewardCard");
    // The mark belongs to the screen and is shared by the tournament cells; the showcase reads the
    // badge's raised position and scale from it.
    cell.rarityBadgeShowPosition = &stage;
}

TournamentCell& BuildTournamentCell(Object& parent, Object& stage) {
    Object& root = Kit::Rect(parent, "TournamentCell", Anchor::Top, {CellWidth, TournamentHeight});
    // The list's column and its size fitter go by preferred sizes, so the root's size is repeated
    // here for them.
    auto& size = root.Add<LayoutElement>();
    size.preferredWidth = CellWidth;
    size.preferredHeight = TournamentHeight;
    // The component is added before its parts exist, so this builder has to run through
    // BuiltWhole, which holds back waking until they are wired.
    auto& cell = root.Add<TournamentCell>();
    Object& body = DressCellBase(cell, root, "images/events/cup");
    Label& match = DisplayText(cell.infoGroup->GetObject(), "Match", "", Theme::Text::Counter, Anchor::TopLeft,
                               {400, 60}, {24, -134});
    match.SetStyle([&] {
        Label::Style style = match.GetStyle();
        style.horizontal = HorizontalAlignment::Left;
        return style;
    }());
    cell.matchText = &LocalizedLabel::On(match);
    cell.matchString = Text("match");
    Object& row = Kit::Rect(body, "Match Rewards", Anchor::TopLeft, {500, 150}, {40, -HeaderHeight - 30});
    auto& layout = row.Add<HorizontalLayoutGroup>();
    layout.spacing = 44;
    layout.childAlignment = Alignment::MiddleLeft;
    cell.rewardCellContainer = &row;
    // The number of matches isn't known until a tournament is set up, so the cell gets a builder
    // and makes its reward cells when it needs them.
    cell.rewardCellTemplate = BuiltWhole<TournamentRewardCell>(BuildRewardCell);
    DressBestReward(cell, body, stage);
    return cell;
}

ChallengeCell& BuildChallengeCell(Object& parent) {
    Object& root = Kit::Rect(parent, "ChallengeCell", Anchor::Top, {CellWidth, ChallengeHeight});
    auto& size = root.Add<LayoutElement>();
    size.preferredWidth = CellWidth;
    size.preferredHeight = ChallengeHeight;
    auto& cell = root.Add<ChallengeCell>();
    Object& body = DressCellBase(cell, root, "images/events/challenge");
    // Starts at -210 + 120 = -90, so the top 120 of the well overlaps the header and the other 160
    // hangs below it.
    Object& well =
        Well(body, "Reward Well", Anchor::TopRight, {BestWellSize, BestWellSize}, {-10, -HeaderHeight + 120});
    cell.bestRewardIcon = &BuildRewardIcon(well, "BestRewardIcon", BestWellSize - 24);
    Label& line =
        BodyText(body, "Description", "", Theme::Text::Body, Anchor::TopLeft, {500, 120}, {24, -HeaderHeight - 20});
    cell.descriptionText = &LocalizedLabel::On(line, Text("challengeDescription"));
    return cell;
}

}  // namespace

GameEventsUI& BuildGameEventsUI(Scene& scene) {
    Object& root = scene.CreateObject("Events Screen");
    // Over the battle tab's backdrop.
    root.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 3;
    Object& screen = Kit::Rect(root, "Screen", Anchor::Stretch, {0, 0});

    Object& heading = Kit::Rect(screen, "Heading", Anchor::Top, {900, 10}, {0, -TopBarHeight - 30});
    Object& ribbon = Ribbon(heading, "", 900);
    if (Label* title = ribbon.GetInChildren<Label>(true)) LocalizedLabel::On(*title, Text("title"));
    // Below the heading, above the tab bar.
    const float listTop = TopBarHeight + 180;
    // The view is shortened by listTop + TabBarHeight + 20 and shifted by half the difference of
    // the two bars' shares. That works out at a gap of listTop + 10 above and TabBarHeight + 10
    // below.
    Object& view = Kit::Rect(screen, "EventsList", Anchor::Stretch, {0, -(listTop + TabBarHeight + 20)},
                             {0, (TabBarHeight - listTop) / 2});
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollRect>();
    Object& content = Kit::Rect(view, "Content", Anchor::StretchTop, {0, 0});
    auto& column = content.Add<VerticalLayoutGroup>();
    column.spacing = 36;
    column.padding = {.top = 40, .bottom = 80};
    column.childAlignment = Alignment::UpperCentre;
    // Grows the content to the height of its cells. It is made with no height of its own, so
    // without the fitter there would be nothing to scroll.
    content.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.content = &content;
    scroll.viewport = &view;
    // The separators have to be the content's first children and in this order, because
    // GameEventsUI works out a cell's sibling index from offsets of 1, 2 and 3 past them.
    Object& challenges = Separator(content, "Challenges Separator", "challenges");
    Object& permanent = Separator(content, "Permanent Separator", "tournaments");
    Object& temporary = Separator(content, "Temporary Separator", "limited");

    Object& pool = Kit::Rect(screen, "Cell Pool", Anchor::Centre, {0, 0});
    // Inactive, so whatever is parked under it stays out of sight.
    pool.SetActive(false);
    // Draws nothing; it only marks where the rarity badge goes in the showcase. At 520 below the
    // centre it clears the held-up icon, which reaches (280 - 24) * 2.6 / 2, about 333, below it.
    Object& stage = Kit::Rect(screen, "Showcase Badge", Anchor::Centre, {10, 10}, {0, -520});
    stage.transform.SetLocalScale(glm::vec3(1.5f));
    // Made last so that it covers the heading and the list. GameEventsUI::SetInputEnabled switches
    // it on and off.
    Image& locker = Kit::Fill(screen, "Input Locker", Theme::NightShade, Anchor::Stretch, {0, 0});

    // Awake requires the canvas group and reads the pool container and templates, which are all
    // set further down. This function therefore has to run where components wake only once the
    // building is over.
    auto& ui = root.Add<GameEventsUI>();
    ui.kind = BattleSelector::BattleUiType::Events;
    root.Add<CanvasGroup>();
    ui.container = &content;
    ui.poolContainer = &pool;
    ui.challengesSeparator = &challenges;
    ui.permanentSeparator = &permanent;
    ui.temporarySeparator = &temporary;
    ui.inputLocker = &locker;
    ui.scrollRect = &scroll;
    ui.challengeTemplate = BuiltWhole<ChallengeCell>(BuildChallengeCell);
    // Cells are built long after this function has returned, so the builder keeps its own Ref to
    // the mark.
    ui.tournamentTemplate = BuiltWhole<TournamentCell>([stage = Ref<Object>(stage)](Object& parent) -> TournamentCell& {
        return BuildTournamentCell(parent, *stage);
    });
    return ui;
}

}  // namespace GameEvents::UI
