#include "modes/trophy_road/ui/trophy_road_ui_view.h"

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
#include "engine/ui/rect_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "modes/trophy_road/ui/challenge_match_ui.h"
#include "modes/trophy_road/ui/league_content_ui.h"
#include "modes/trophy_road/ui/league_tier_ui.h"
#include "modes/trophy_road/ui/leagues_progress_bar_ui.h"
#include "modes/trophy_road/ui/popup_message_ui.h"
#include "modes/trophy_road/ui/scroll_background_particles.h"
#include "modes/trophy_road/ui/scroll_view_animator.h"
#include "modes/trophy_road/ui/scroll_view_optimizer.h"
#include "modes/trophy_road/ui/trophy_road_ui.h"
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

namespace TrophyRoad::UI {

namespace {

using namespace Kit;

// The road's column layout: the trophy bar on the left, the tier cards to its right.
constexpr float BarX = 130, BarWidth = 44;
constexpr float TierWidth = 700, TierHeight = 230, TierX = 110;
// A section: its header at the foot, then one step per tier, then room for the next league's header to breathe.
constexpr float HeaderHeight = 300, TierStep = 290, SectionTop = 120;
constexpr float RoadFoot = 0, RoadTop = 0;
constexpr float RewardSide = 190;
constexpr float PlayHeight = 170;
/// The play button stands clear of the battle tab, which rises above the tab bar while it is selected.
constexpr float PlayLift = 100;
constexpr float PlayWidth = 540;
/// The challenge button fits between the play button and the screen's edge.
constexpr glm::vec2 ChallengeSize{240, PlayHeight - 30};

LocalizedString Text(const char* entry) { return {"TrophyRoad", entry}; }

Label& LeftAligned(Label& label) {
    Label::Style style = label.GetStyle();
    style.horizontal = HorizontalAlignment::Left;
    label.SetStyle(style);
    return label;
}

/// A template made during play is built whole before it wakes, so its components find their parts wired.
template <class T>
std::function<T&(Object&)> BuiltWhole(std::function<T&(Object&)> build) {
    return [build = std::move(build)](Object& parent) -> T& {
        T* made = nullptr;
        World::Current().Build([&] { made = &build(parent); });
        return *made;
    };
}

/// The trophies a tier waits for, on a small dark pill with the trophy icon.
void TrophyPill(LeagueTierUI& tier, Object& card, glm::vec2 offset) {
    Object& pill = Kit::Rect(card, "Trophies", Anchor::Left, {190, 72}, offset);
    SlicedPicture(pill, "Plate", "images/ui/track", Anchor::Stretch, {0, 0}, 0.6f);
    IconImage(pill, Icon::Trophy, Anchor::Left, 70, {-6, 4});
    tier.trophiesText = &DisplayText(pill, "Count", "", Theme::Text::Counter, Anchor::Stretch, {-70, 0}, {30, 0});
}

/// The card every tier kind stands on: a panel that is the tier's button, and the completed overlay over it.
Object& TierCard(LeagueTierUI& tier, Object& root) {
    Object& card = Panel(root, "RoadTier", Anchor::Stretch, {0, 0});
    // The button is the whole panel, rim included: its frame is what a finger on the card's bare parts meets.
    Object& panel = *card.Get<Kit::PanelBody>()->frame;
    auto& button = panel.Add<Button>();
    button.face = &panel;
    Object& done = Kit::Rect(root, "Completed", Anchor::Stretch, {0, 0});
    SlicedPicture(done, "Shade", "images/events/header", Anchor::Stretch, {-24, -24}, 0.6f).color =
        Theme::Hex(0x1B1040, 0.4f);
    Picture(done, "Tick", "images/binder/tick", Anchor::Right, {120, 120}, {-70, 60});
    tier.completedOverlay = &done;
    return card;
}

/// Every tier card's root, placed in its section to the right of the bar; its height is set by the section. It punches
/// in as it scrolls into sight and goes transparent far out of it.
Object& TierRoot(Object& section, const char* name) {
    Object& root = AddRect(section, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {TierX, 0}, {TierWidth, TierHeight});
    root.Add<ScrollViewAnimator>();
    root.Add<ScrollViewOptimizer>();
    return root;
}

LeagueTierUI& BuildRewardTier(Object& section) {
    Object& root = TierRoot(section, "Reward Tier");
    auto& tier = root.Add<GiveRewardTierUI>();
    Object& card = TierCard(tier, root);
    TrophyPill(tier, card, {50, 40});
    Object& next = Kit::Rect(card, "Next", Anchor::Left, {300, 84}, {40, -45});
    Picture(next, "Ribbon", "images/ui/ribbon_yellow", Anchor::Stretch, {0, 0});
    LocalizedLabel::On(DisplayText(next, "Text", "", Theme::Text::Small, Anchor::Stretch, {-50, -16}, {0, 6}),
                       Text("next-tier"));
    tier.nextTierUI = &next;
    Object& plain = Kit::Rect(card, "Caption", Anchor::Left, {380, 70}, {50, -45});
    LeftAligned(BodyText(plain, "Text", "", Theme::Text::Body, Anchor::Stretch, {0, 0}));
    if (Label* words = plain.GetInChildren<Label>(true))
        tier.rewardText = &LocalizedLabel::On(*words, Text("reward-tier"));
    tier.genericTierUI = &plain;
    Object& well = Well(card, "Well", Anchor::Right, {RewardSide + 20, RewardSide + 20}, {-30, 0});
    Object& group = Kit::Rect(well, "Reward Group", Anchor::Stretch, {0, 0});
    tier.rewardCanvasGroup = &group.Add<CanvasGroup>();
    tier.rewardIcon = &BuildRewardIcon(group, "Reward", RewardSide);
    tier.completedOverlay->SetSiblingIndex(root.ChildCount() - 1);
    return tier;
}

/// The event kinds: the event's picture in a tinted glow, its title and trophies, and its prize.
template <class View>
View& BuildEventTier(Object& section, const char* name, const char* picture) {
    Object& root = TierRoot(section, name);
    auto& tier = root.Add<View>();
    Object& card = TierCard(tier, root);
    tier.glowImage = &SlicedPicture(card, "Glow", "images/events/header", Anchor::Left, {190, 170}, 0.5f, {26, 0});
    tier.backgroundImage = &Picture(card, "Picture", picture, Anchor::Left, {170, 150}, {36, 0});
    // The title and the trophies share the middle column; the reward's well keeps to the right of it.
    Label& title = BodyText(card, "Title", "", Theme::Text::Body, Anchor::Left, {186, 90}, {226, 40});
    tier.titleText = &LocalizedLabel::On(LeftAligned(title));
    TrophyPill(tier, card, {226, -48});
    Object& well = Well(card, "Well", Anchor::Right, {RewardSide - 10, RewardSide - 10}, {-4, 0});
    tier.rewardIcon = &BuildRewardIcon(well, "Reward", RewardSide - 30);
    tier.completedOverlay->SetSiblingIndex(root.ChildCount() - 1);
    return tier;
}

LeagueContentUI& BuildLeague(Object& road) {
    Object& root = AddRect(road, "League", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, HeaderHeight});
    auto& league = root.Add<LeagueContentUI>();
    league.firstTierY = HeaderHeight + TierStep / 2 - 40;
    league.tierStep = TierStep;
    league.topPadding = SectionTop;

    root.Add<ScrollViewOptimizer>();
    league.backgroundImage = &Kit::Fill(root, "Tint", Theme::White, Anchor::Stretch, {0, 0});
    league.backgroundImage->raycastTarget = false;
    Object& clip = Kit::Rect(root, "Scenery", Anchor::Stretch, {0, 0});
    clip.Add<RectMask>();
    league.backgroundScrollImage =
        &Picture(clip, "Scenery Picture", "images/road/sprout", Anchor::Bottom, {1080, 1080});
    league.backgroundScrollImage->color = Theme::Hex(0xFFFFFF, 0.9f);

    // The league starts at its header, where the bar marks it.
    Object& start = Kit::Rect(root, "Start Line", Anchor::StretchBottom, {0, 10}, {0, 150});
    league.startLine = &start;
    Kit::Fill(root, "Border", Theme::Hex(0xFFFFFF, 0.5f), Anchor::StretchBottom, {0, 8}).raycastTarget = false;

    Object& header = Kit::Rect(root, "Header", Anchor::Bottom, {820, 220}, {70, 40});
    SlicedPicture(header, "Plate", "images/events/header", Anchor::Stretch, {0, 0}, 0.6f).color =
        Theme::Hex(0x2A1858, 0.82f);
    league.leagueIcon = &Picture(header, "Icon", "images/ui/icon_trophy", Anchor::Left, {170, 170}, {30, 0});
    league.leagueIcon->preserveAspect = true;
    Label& title = DisplayText(header, "Title", "", Theme::Text::Title, Anchor::TopLeft, {560, 100}, {220, -20});
    league.leagueTitleText = &LocalizedLabel::On(LeftAligned(title));
    Label& share = DisplayText(header, "Players", "", Theme::Text::Small, Anchor::BottomLeft, {560, 70}, {220, 24});
    league.playerPercentText = &LocalizedLabel::On(LeftAligned(share));

    Object& overlay = Kit::Rect(root, "Not Reached", Anchor::Stretch, {0, 0});
    Kit::Fill(overlay, "Shade", Theme::Hex(0x1B1040, 0.45f), Anchor::Stretch, {0, 0}).raycastTarget = false;
    IconImage(overlay, Icon::Lock, Anchor::Bottom, 90, {-330, 180});
    league.backgroundOverlay = &overlay;

    league.giveRewardTierTemplate = BuiltWhole<LeagueTierUI>(BuildRewardTier);
    league.tournamentTierTemplate = BuiltWhole<LeagueTierUI>([](Object& section) -> LeagueTierUI& {
        return BuildEventTier<TournamentTierUI>(section, "Tournament Tier", "images/events/cup");
    });
    league.challengeLevelTierTemplate = BuiltWhole<LeagueTierUI>([](Object& section) -> LeagueTierUI& {
        return BuildEventTier<ChallengeLevelTierUI>(section, "Challenge Tier", "images/events/challenge");
    });
    return league;
}

TierIndicatorUI& BuildIndicator(Object& bar) {
    Object& root = AddRect(bar, "Tier Mark", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& mark = root.Add<TierIndicatorUI>();
    IconImage(root, Icon::Star, Anchor::Centre, 56);
    mark.leagueImage = &Picture(root, "League Icon", "images/ui/icon_trophy", Anchor::Centre, {110, 110});
    mark.leagueImage->preserveAspect = true;
    Object& box = AddRect(root, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-25, 0}, {120, 56});
    SlicedPicture(box, "Plate", "images/ui/track", Anchor::Stretch, {0, 0}, 0.5f);
    mark.trophiesText = &DisplayText(box, "Trophies", "", Theme::Text::Small, Anchor::Stretch, {-10, 0});
    mark.box = &box;
    return mark;
}

LeaguesProgressBarUI& BuildBar(Object& road, Object& volleyLayer) {
    Object& root =
        AddRect(road, "Trophy Bar", {0, 0}, {0, 1}, {0.5f, 0}, {BarX, RoadFoot + 10}, {BarWidth, -RoadFoot - RoadTop});
    auto& bar = root.Add<LeaguesProgressBarUI>();
    SlicedPicture(root, "Track", "images/ui/track", Anchor::Stretch, {16, 0}, 0.5f);
    Image& fill = Picture(root, "Fill", "images/ui/bar_fill_gold", Anchor::Stretch, {0, -8});
    fill.type = Image::Type::Filled;
    fill.fill.method = FillMethod::Vertical;
    bar.verticalBarFill = &fill;
    bar.tierIndicatorTemplate = BuiltWhole<TierIndicatorUI>(BuildIndicator);

    Object& player = AddRect(root, "Player Marker", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Picture(player, "Badge", "images/ui/badge", Anchor::Centre, {150, 150});
    IconImage(player, Icon::Trophy, Anchor::Centre, 80, {0, 12});
    Object& count = Kit::Rect(player, "Count", Anchor::Centre, {150, 60}, {0, -62});
    SlicedPicture(count, "Plate", "images/ui/ribbon_purple", Anchor::Stretch, {0, 0}, 0.5f);
    bar.playerIndicatorTrophiesText =
        &DisplayText(count, "Trophies", "", Theme::Text::Counter, Anchor::Stretch, {0, 0});
    bar.playerIndicator = &player;

    bar.trophiesParticlesContainer = &volleyLayer;
    bar.trophyIconTemplate =
        BuiltWhole<Image>([](Object& layer) -> Image& { return IconImage(layer, Icon::Trophy, Anchor::Centre, 90); });
    return bar;
}

PopupMessageUI& BuildBanner(Object& screen) {
    Object& root =
        Kit::Rect(screen, "Message Banner", Anchor::Bottom, {900, 150}, {0, TabBarHeight + PlayLift + PlayHeight + 50});
    auto& banner = root.Add<PopupMessageUI>();
    Object& plate = Kit::Rect(root, "Plate", Anchor::Stretch, {0, 0});
    banner.canvasGroup = &plate.Add<CanvasGroup>();
    SlicedPicture(plate, "Back", "images/events/header", Anchor::Stretch, {0, 0}, 0.6f).color =
        Theme::Hex(0x2A1858, 0.94f);
    banner.text =
        &LocalizedLabel::On(DisplayText(plate, "Message", "", Theme::Text::Counter, Anchor::Stretch, {-60, -20}));
    return banner;
}

/// The challenge-match button beside the play button: its price (or "free") on a tag along its foot while it is for
/// sale, "ready" once bought.
void BuildChallengeButton(Object& screen, TrophyRoadUI& road) {
    auto& challenge = screen.Add<ChallengeMatchUI>();
    Button& button = MakeButton(screen, "ChallengeMatchButton",
                                {.colour = ButtonColour::Ribbon, .label = " ", .size = ChallengeSize},
                                Anchor::BottomRight, {-16, TabBarHeight + PlayLift + 16});
    Object& face = button.GetObject();
    if (Label* caption = face.GetInChildren<Label>(true)) {
        // The word takes the face's width nearly to its rim: the button is narrow, and "Challenge" a long word.
        RectLayout& words = caption->GetObject().transform.Layout();
        words.anchoredPosition.y += 22;
        words.sizeDelta.x += 44;
        LocalizedLabel::On(*caption, Text("challenge"));
    }
    challenge.challengeButton = &button;
    Object& pay = Kit::Rect(face, "Price", Anchor::Bottom, {180, 60}, {0, -24});
    SlicedPicture(pay, "Plate", "images/ui/ribbon_purple", Anchor::Stretch, {0, 0}, 0.5f);
    challenge.currencyIcon = &IconImage(pay, Icon::Gem, Anchor::Left, 52, {6, 2});
    challenge.currencyAmountTxt =
        &LocalizedLabel::On(DisplayText(pay, "Amount", "", Theme::Text::Small, Anchor::Stretch, {-56, -6}, {22, 0}));
    challenge.payObj = &pay;
    Object& bought = Kit::Rect(face, "Bought", Anchor::Bottom, {180, 60}, {0, -24});
    SlicedPicture(bought, "Plate", "images/ui/ribbon_yellow", Anchor::Stretch, {0, 0}, 0.5f);
    LocalizedLabel::On(DisplayText(bought, "Ready", "", Theme::Text::Small, Anchor::Stretch, {-20, -6}),
                       Text("challenge-bought"));
    challenge.boughtObj = &bought;
    challenge.popupMessage = road.popupMessage;
    challenge.trophyRoad = &road;
}

}  // namespace

TrophyRoadUI& BuildTrophyRoadUI(Scene& scene) {
    Object& root = scene.CreateObject("Trophy Road Screen");
    // Over the battle tab's backdrop, beside the events list.
    root.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 3;
    Object& screen = Kit::Rect(root, "Screen", Anchor::Stretch, {0, 0});

    const float roadTop = TopBarHeight + 170;
    const float roadBottom = TabBarHeight + PlayLift + PlayHeight + 20;
    Object& view =
        Kit::Rect(screen, "Road View", Anchor::Stretch, {0, -(roadTop + roadBottom)}, {0, (roadBottom - roadTop) / 2});
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollRect>();
    Object& road = Kit::Rect(view, "Road", Anchor::StretchTop, {0, 0});
    scroll.content = &road;
    scroll.viewport = &view;
    // Motes drift over the road with it, a few tiles wrapping round as it scrolls.
    Object& motes = Kit::Rect(view, "Road Motes", Anchor::Stretch, {0, 0});
    auto& loop = motes.Add<ScrollBackgroundParticles>();
    loop.scrollRect = &scroll;
    loop.particleTemplate = [](Object& layer) -> Object& {
        Image& tile = Picture(layer, "Motes", "images/road/motes", Anchor::Bottom, {1080, 1170});
        tile.color = Theme::Hex(0xFFFFFF, 0.55f);
        return tile.GetObject();
    };

    Object& heading = Kit::Rect(screen, "Heading", Anchor::Top, {900, 10}, {0, -TopBarHeight - 40});
    Object& ribbon = Ribbon(heading, "", 860);
    if (Label* title = ribbon.GetInChildren<Label>(true)) LocalizedLabel::On(*title, Text("title"));

    // The trophies fly up from around the play button, above the tab bar.
    Object& volley = Kit::Rect(screen, "Trophy Volley", Anchor::StretchBottom, {0, 600}, {0, TabBarHeight});
    auto& ui = root.Add<TrophyRoadUI>();
    ui.kind = BattleSelector::BattleUiType::TrophyRoad;
    root.Add<CanvasGroup>();
    ui.leaguesContainer = &road;
    ui.roadFoot = RoadFoot;
    ui.roadTop = RoadTop;
    ui.leagueTemplate = BuiltWhole<LeagueContentUI>(BuildLeague);
    ui.scrollRect = &scroll;
    ui.progressBar = &BuildBar(road, volley);

    Button& play =
        MakeButton(screen, "NextMatchButton",
                   {.colour = ButtonColour::Play, .label = " ", .icon = Icon::Battle, .size = {PlayWidth, PlayHeight}},
                   Anchor::Bottom, {0, TabBarHeight + PlayLift});
    if (Label* caption = play.GetObject().GetInChildren<Label>(true)) LocalizedLabel::On(*caption, Text("play"));
    ui.nextMatchBtn = &play;
    ui.popupMessage = &BuildBanner(screen);
    BuildChallengeButton(screen, ui);
    volley.SetSiblingIndex(screen.ChildCount() - 1);
    return ui;
}

}  // namespace TrophyRoad::UI
