#include "liveops/lucky_spin/lucky_spin_view.h"

#include <string>

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "liveops/lucky_spin/lucky_spin_manager.h"
#include "liveops/lucky_spin/lucky_spin_ui.h"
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

namespace LuckySpin {

namespace {

using namespace Kit;

LocalizedString Text(const char* entry) { return {"LuckySpin", entry}; }

constexpr float WheelSide = 860;
constexpr int PocketCount = 6;
// Alternating pocket tints, so neighbours read apart at a glance.
constexpr glm::vec4 PocketTints[] = {Theme::Tide, Theme::Gold, Theme::Ribbon, Theme::Leaf, Theme::Utility, Theme::Play};

LuckySpinPocket& Pocket(Object& wheel, int index) {
    Object& root = Kit::Rect(wheel, "Pocket " + std::to_string(index), Anchor::Centre, {WheelSide, WheelSide});
    // Pocket i sits under the pointer when the wheel has turned i pockets.
    root.transform.SetLocalEulerAngles({0, 0, -LuckySpinUI::POCKET_ANGLE * static_cast<float>(index)});
    auto& pocket = root.Add<LuckySpinPocket>();
    Image& wedge = Picture(root, "Wedge", "images/wheel/wedge", Anchor::Stretch, {0, 0});
    wedge.color = PocketTints[index % std::size(PocketTints)];
    pocket.image = &wedge;
    pocket.altColor = Theme::White;
    Object& place = Kit::Rect(root, "Reward", Anchor::Top, {190, 190}, {0, -56});
    pocket.iconUI = &BuildRewardIcon(place, "PocketReward", 190);
    // The pocket narrows towards the hub: a long word there shrinks to the pocket's width rather than run into it.
    pocket.iconUI->rewardText->GetTransform().Layout().sizeDelta.x = 132;
    return pocket;
}

void Sparkles(Object& parent, LuckySpinUI& ui) {
    Object& burst = Kit::Rect(parent, "Sparkles", Anchor::Centre, {WheelSide, WheelSide});
    Picture(burst, "Rays", "images/stage/rays", Anchor::Centre, {1300, 1300}).color = Theme::Hex(0xFFD23F, 0.5f);
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(36.f * static_cast<float>(i));
        IconImage(burst, Icon::Star, Anchor::Centre, 70 + 10.f * static_cast<float>(i % 3),
                  {std::sin(angle) * 470, std::cos(angle) * 470});
    }
    ui.particles = &burst;
}

void SpinButton(Object& body, LuckySpinUI& ui, bool forTicket) {
    const ButtonLook look =
        forTicket ? ButtonLook{.colour = ButtonColour::Confirm, .label = " ", .icon = Icon::Ticket, .size = {520, 170}}
                  : ButtonLook{.colour = ButtonColour::Play, .label = " ", .icon = Icon::Video, .size = {520, 170}};
    Button& button = MakeButton(body, forTicket ? "TicketSpinButton" : "RvSpinButton", look, Anchor::Bottom, {0, 20});
    if (Label* caption = button.GetObject().GetInChildren<Label>(true)) LocalizedLabel::On(*caption, Text("spin"));
    (forTicket ? ui.ticketSpinBtn : ui.rvSpinBtn) = &button;
}

void BuildPanel(Object& layer, LuckySpinUI& ui) {
    Object& root = Kit::Rect(layer, "LuckySpinPanel", Anchor::Stretch, {0, 0});
    Backdrop(root);
    Object& heading = Kit::Rect(root, "Heading", Anchor::Top, {900, 10}, {0, -TopBarHeight - 40});
    Object& ribbon = Ribbon(heading, " ", 900);
    if (Label* title = ribbon.GetInChildren<Label>(true)) LocalizedLabel::On(*title, Text("title"));

    Object& stage = Kit::Rect(root, "Stage", Anchor::Centre, {WheelSide, WheelSide}, {0, 180});
    Sparkles(stage, ui);
    Object& grow = Kit::Rect(stage, "Wheel Holder", Anchor::Centre, {WheelSide, WheelSide});
    Object& wheel = Kit::Rect(grow, "Wheel", Anchor::Centre, {WheelSide, WheelSide});
    for (int i = 0; i < PocketCount; ++i) ui.pockets.emplace_back(&Pocket(wheel, i));
    Picture(grow, "Rim", "images/wheel/rim", Anchor::Centre, {WheelSide + 90, WheelSide + 90});
    ui.lightImg = &Picture(grow, "Lights", "images/wheel/light", Anchor::Centre, {WheelSide + 90, WheelSide + 90});
    Picture(grow, "Hub", "images/wheel/hub", Anchor::Centre, {200, 200});
    Picture(stage, "Pointer", "images/wheel/pointer", Anchor::Top, {140, 176}, {0, 90});
    ui.wheelTrans = &wheel;

    // The tickets and the spin buttons sit on a panel of their own, so the home screen's buttons dimmed behind them
    // never read as part of the wheel; high enough that the selected tab's raised plate stays clear of it.
    Object& tray = Panel(root, "Tray", Anchor::Bottom, {900, 400}, {0, TabBarHeight + 60});
    Object& tickets = Kit::Rect(tray, "Tickets", Anchor::Top, {320, 100});
    SpriteImage(tickets, "Pill", "track", Anchor::Stretch, {0, 0}).raycastTarget = false;
    IconImage(tickets, Icon::Ticket, Anchor::Left, 96, {-10, 0});
    ui.ticketsTxt = &DisplayText(tickets, "Count", "", Theme::Text::Counter, Anchor::Stretch, {-90, 0}, {40, 0});
    SpinButton(tray, ui, true);
    SpinButton(tray, ui, false);
    ui.closeBtn = &IconButton(root, "LuckySpinCloseButton", Icon::Close, ButtonColour::Utility, 120, Anchor::TopRight,
                              {-40, -TopBarHeight - 10});
    ui.bannerObj = &root;
}

}  // namespace

void BuildLuckySpin(Scene& scene) {
    LuckySpinManager::LinkCardRewards();
    Object& layer = scene.CreateObject("Lucky Spin");
    auto& canvas = layer.Add<Canvas>();
    // Over the tab bar, under the popups that hand its rewards over.
    canvas.overrideSorting = true;
    canvas.sortingOrder = CanvasOrder::TabBar + 30;
    auto& ui = layer.Add<LuckySpinUI>();
    // Across from the tasks button, just above the home shop's buy and play buttons, clear of the packs on the shelf.
    ui.openBtn = &MakeButton(layer, "LuckySpinButton",
                             {.colour = ButtonColour::Utility, .label = " ", .icon = Icon::Ticket, .size = {300, 130}},
                             Anchor::BottomRight, {-30, 645});
    if (Label* caption = ui.openBtn->GetObject().GetInChildren<Label>(true))
        LocalizedLabel::On(*caption, Text("button"));
    BuildPanel(layer, ui);
    auto& tutorial = layer.Add<LuckySpinTutorial>();
    tutorial.h1 = Text("tutorialTitle");
    tutorial.message = Text("tutorialMessage");
    tutorial.luckySpinImage = Sprite::Load("images/wheel/preview");
    tutorial.luckyUI = &ui;
}

}  // namespace LuckySpin
