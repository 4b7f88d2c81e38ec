/*
 * Builds the daily tasks' objects in code and hands their parts to the components that drive them.
 * BuildDailyTasks is the entry: it creates the manager with its plans, then a screen layer
 * carrying the tasks button with its badge, the panel and the feedback banner. No task rows are
 * made here up front; the panel receives a builder that TasksUI calls when a plan needs more rows.
 * References are assigned while building, because TasksUI adds its click handlers in Awake only to
 * widgets it already has.
 */
#include "liveops/daily_tasks/ui/tasks_ui_view.h"

#include <memory>

#include "core/l10n/localized_label.h"
#include "engine/animation/animator_component.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/daily_tasks/ui/tasks_alert_badge.h"
#include "liveops/daily_tasks/ui/tasks_ui.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/bars.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/rewards/reward_icon_ui.h"
#include "ui/rewards/reward_icon_view.h"

namespace GameTasks {

namespace {

using namespace Kit;
using UI::TaskCellUI;
using UI::TasksUI;

LocalizedString Text(const char* entry) { return {"Tasks", entry}; }

// Across the 880 units the parts lie at 24 to 144 for the icon, 160 to 510 for the words, 524 to
// 654 for the reward and 666 to 856 for the button. The gaps are only 12 to 16 units, so widening
// one part means moving its neighbours.
constexpr glm::vec2 RowSize{880, 190};
// A row reads left to right: the task's icon, its words over its bar, its reward, then its button; none overlaps.
constexpr float WordsAt = 160, WordsWidth = 350, RewardSide = 130, RewardAt = -226;

Label& Left(Label& label) {
    // The whole style is read, changed in one field and set back, which keeps the font settings
    // the label was made with.
    Label::Style style = label.GetStyle();
    style.horizontal = HorizontalAlignment::Left;
    label.SetStyle(style);
    return label;
}

Image& Tick(Object& parent, Anchor anchor, float side, glm::vec2 offset) {
    Image& tick = Kit::Rect(parent, "Claimed", anchor, {side, side}, offset).Add<Image>();
    tick.sprite = Sprite::Load("images/binder/tick");
    // The tick is only a mark and must not catch touches meant for what lies beneath it.
    tick.raycastTarget = false;
    return tick;
}

// Builds one row and fills in the cell's references; the task's own words, icon and reward come
// later from TaskCellUI::Setup.
TaskCellUI& BuildRow(Object& parent) {
    Object& root = Kit::Rect(parent, "TaskCell", Anchor::Top, RowSize);
    // Gives the column that stacks the rows a height to reserve for this one.
    root.Add<LayoutElement>().preferredHeight = RowSize.y;
    SpriteImage(root, "Plate", "well", Anchor::Stretch, {0, 0}).raycastTarget = false;
    auto& cell = root.Add<TaskCellUI>();
    Image& icon = Kit::Rect(root, "Icon", Anchor::Left, {120, 120}, {24, 0}).Add<Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    cell.taskIcon = &icon;
    cell.descriptionTxt = &LocalizedLabel::On(
        Left(BodyText(root, "Description", "", Theme::Text::Body, Anchor::TopLeft, {WordsWidth, 90}, {WordsAt, -14})));
    // The words end 104 units below the row's top (14 + 90) and the bar starts at 108 (190 - 22 -
    // 60), so a taller description box would run into it.
    Kit::ProgressBar& bar =
        Bar(root, "Progress", BarColour::Green, Anchor::BottomLeft, {WordsWidth, 60}, {WordsAt, 22});
    cell.progressBar = &bar;
    // The fraction is written on the bar's own label, not on a separate one.
    cell.completionTxt = bar.label.Get();
    Object& reward = Kit::Rect(root, "Reward", Anchor::Right, {RewardSide, RewardSide}, {RewardAt, 0});
    cell.rewardIcon = &BuildRewardIcon(reward, "RewardIcon", RewardSide);
    cell.playButton = &MakeButton(root, "TaskPlayButton",
                                  {.colour = ButtonColour::Play, .label = "", .icon = Icon::Play, .size = {190, 120}},
                                  Anchor::Right, {-24, 0});
    // Same size and place as the play button; TaskCellUI::UpdateUI shows at most one of the two.
    cell.claimButton =
        &MakeButton(root, "TaskClaimButton", {.colour = ButtonColour::Confirm, .label = " ", .size = {190, 120}},
                    Anchor::Right, {-24, 0});
    if (Label* caption = cell.claimButton->GetObject().GetInChildren<Label>(true))
        LocalizedLabel::On(*caption, Text("claim"));
    // The tick spans 710 to 820, inside the place the two buttons leave empty once the task is
    // claimed.
    cell.claimedObj = &Tick(root, Anchor::Right, 110, {-60, 0}).GetObject();
    return cell;
}

/// A template made during play is built whole before it wakes, so its parts are wired when it does.
TaskCellUI& BuildRowWhole(Object& parent) {
    TaskCellUI* made = nullptr;
    // The lambda must have run by the time Build returns, since the pointer it sets is
    // dereferenced right after.
    World::Current().Build([&] { made = &BuildRow(parent); });
    return *made;
}

// Everything in the panel hangs under one root, which TasksUI switches on and off. TasksUI itself
// sits on the layer outside that root, so it goes on receiving events while the panel is closed.
void BuildPanel(Object& layer, TasksUI& ui) {
    Object& root = Kit::Rect(layer, "TasksPanel", Anchor::Stretch, {0, 0});
    Backdrop(root);
    Object& body = Panel(root, "Panel", Anchor::Centre, {1000, 1660}, {0, -40});
    Object& ribbon = Ribbon(body, " ");
    if (Label* title = ribbon.GetInChildren<Label>(true)) LocalizedLabel::On(*title, Text("title"));
    ui.refreshTxtStr = Text("refresh");
    ui.refreshTxt = &LocalizedLabel::On(
        BodyText(body, "Countdown", "", Theme::Text::Caption, Anchor::StretchTop, {0, 60}, {0, -70}));

    // Rows of 190 with gaps of 18 stack from the top. Five take 1022 and end 1162 below the
    // panel's top, still clear of the best-reward block at 1190; a sixth would run into it.
    Object& rows = Kit::Rect(body, "Rows", Anchor::StretchTop, {0, 1000}, {0, -140});
    auto& column = rows.Add<VerticalLayoutGroup>();
    column.spacing = 18;
    column.childAlignment = Alignment::UpperCentre;
    ui.cellsContainer = &rows;
    // The wrapped builder is used, not BuildRow, because SetupUI calls it during play.
    ui.taskCellTemplate = BuildRowWhole;

    Object& best = Kit::Rect(body, "Best Reward", Anchor::Bottom, {900, 300}, {0, 170});
    SpriteImage(best, "Plate", "well", Anchor::Stretch, {0, 0}).raycastTarget = false;
    Kit::ProgressBar& total = Bar(best, "Total", BarColour::Gold, Anchor::TopLeft, {520, 70}, {30, -40});
    ui.totalProgressionBar = &total;
    ui.totalProgressionTxt = total.label.Get();
    ui.totalProgressionDesctiptionTxt = &LocalizedLabel::On(
        Left(BodyText(best, "Hint", "", Theme::Text::Body, Anchor::BottomLeft, {540, 110}, {30, 20})),
        Text("bestHint"));
    // The prize is centred over its claim button: 665 to 815 and 600 to 880 share the middle 740.
    // The button's left edge at 600 also clears the hint, which ends at 570.
    Object& prize = Kit::Rect(best, "Prize", Anchor::TopRight, {150, 150}, {-85, -4});
    ui.bestRewardIcon = &BuildRewardIcon(prize, "BestRewardIcon", 150);
    ui.bestRewardClaimBtn =
        &MakeButton(best, "BestRewardClaimButton", {.colour = ButtonColour::Confirm, .label = " ", .size = {280, 100}},
                    Anchor::BottomRight, {-20, 20});
    if (Label* caption = ui.bestRewardClaimBtn->GetObject().GetInChildren<Label>(true))
        LocalizedLabel::On(*caption, Text("claim"));
    ui.bestRewardClaimedObj = &Tick(best, Anchor::BottomRight, 110, {-100, 10}).GetObject();

    ui.rvButton = &MakeButton(body, "TasksRefreshButton",
                              {.colour = ButtonColour::Utility, .label = " ", .icon = Icon::Video, .size = {520, 130}},
                              Anchor::Bottom, {0, 10});
    if (Label* caption = ui.rvButton->GetObject().GetInChildren<Label>(true))
        LocalizedLabel::On(*caption, Text("newTasks"));
    ui.closeBtn = &IconButton(*body.Parent(), "TasksCloseButton", Icon::Close, ButtonColour::Utility, 110,
                              Anchor::TopRight, {10, -110});
    // From here on TasksUI can show and hide the panel; IsOpen reads this object's active flag.
    ui.bannerObj = &root;
}

// The banner hangs from the screen's right edge by its pivot: at 0 it waits past the edge, at 0.9 it shows all but
// its last tenth.
void BuildBanner(Object& layer) {
    // The holder has no width, so it marks a line on the right edge. Against it, pivot 0 puts the
    // 760 wide banner wholly outside, and 0.9 brings 684 units into view.
    Object& holder = Kit::Rect(layer, "Task Banner Holder", Anchor::TopRight, {0, 200}, {0, -TopBarHeight - 260});
    Object& banner = Kit::Rect(holder, "TaskBanner", Anchor::Right, {760, 190});
    Panel(banner, "Panel", Anchor::Stretch, {0, 0});
    // The component goes on the layer, not on the banner, because it switches the banner off
    // between reports and has to stay active itself.
    auto& feedback = layer.Add<UI::TaskFeedbackUI>();
    feedback.bannerRect = &banner;
    // The words sit over the bar, as wide as it, and so end where the tick begins.
    constexpr glm::vec2 WordsSize{480, 70};
    feedback.descriptionTxt = &LocalizedLabel::On(
        Left(BodyText(banner, "Description", "", Theme::Text::Body, Anchor::TopLeft, WordsSize, {60, -34})));
    Kit::ProgressBar& bar = Bar(banner, "Progress", BarColour::Green, Anchor::BottomLeft, {WordsSize.x, 56}, {60, 36});
    feedback.progressionBar = &bar;
    feedback.completionTxt = bar.label.Get();
    // The tick spans 550 to 670, which is past the words' end at 540 and within the 684 units that
    // show.
    feedback.completedCg = &Tick(banner, Anchor::Right, 120, {-90, 0});
}

/// While a claim waits, the tasks button's star swings and swells every couple of seconds; without one it rests.
std::shared_ptr<const AnimatorController> NotifyController() {
    const auto keys = [](std::initializer_list<std::pair<float, float>> points) {
        Curve curve;
        for (const auto& [time, value] : points) curve.keys.push_back({.time = time, .value = value});
        return curve;
    };
    // Rest sets angle and scale explicitly, so leaving Notify in the middle of a swing brings the
    // icon back upright and to full size.
    AnimationClip rest{.name = "Rest", .length = 0.1f};
    rest.curves.push_back({"", "localEulerAngles.z", Curve::Constant(0)});
    rest.curves.push_back({"", "localScale", Curve::Constant(1)});
    // The movement is over at 0.58 seconds and the rest of the 1.8 is a pause. The last keys equal
    // the first, so the loop restarts without a jump.
    AnimationClip notify{.name = "Notify", .length = 1.8f, .loop = true};
    notify.curves.push_back(
        {"", "localEulerAngles.z", keys({{0, 0}, {0.1f, 16}, {0.22f, -13}, {0.34f, 9}, {0.46f, -4}, {0.58f, 0}})});
    notify.curves.push_back({"", "localScale", keys({{0, 1}, {0.16f, 1.2f}, {0.58f, 1}})});

    auto controller = std::make_shared<AnimatorController>();
    controller->clips = {rest, notify};
    // Clips, states and transitions find each other by name, so a rename has to be made in all of
    // them.
    controller->states = {{.name = "Rest", .clip = "Rest"}, {.name = "Notify", .clip = "Notify"}};
    const std::string on = VisualNotifications::TasksAlertBadge::NotifyParameter;
    controller->parameters = {{.name = on, .type = AnimatorParameterType::Bool}};
    // Both transitions test the one bool that TasksAlertBadge sets, in opposite senses, so the
    // icon follows the badge in both directions.
    controller->transitions = {
        {.from = "Rest", .to = "Notify", .conditions = {{.parameter = on, .mode = AnimatorConditionMode::If}}},
        {.from = "Notify", .to = "Rest", .conditions = {{.parameter = on, .mode = AnimatorConditionMode::IfNot}}},
    };
    controller->defaultState = "Rest";
    return controller;
}

}  // namespace

void BuildDailyTasks(Scene& scene) {
    Object& root = scene.CreateObject("Daily Tasks");
    auto& manager = root.Add<TasksManager>();
    // The manager takes a non-const list, hence the cast. It points into the asset without
    // copying, so the asset must outlive it. Without an asset the manager keeps its default time
    // and a null list.
    if (auto* settings = const_cast<DailyTasksSettings*>(DailyTasksSettings::Find())) {
        manager.refreshTimeInMinutes = settings->refreshTimeInMinutes;
        manager.allDailyTasksList = &settings->allDailyTasksList;
    }
    Object& layer = scene.CreateObject("Tasks Screen");
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    // Drawn above the tab bar, so the open panel covers the tabs.
    canvas.sortingOrder = CanvasOrder::TabBar + 20;
    auto& ui = layer.Add<TasksUI>();
    // Just above the home shop's buy and play buttons, clear of the packs on the shelf.
    ui.tasksBtn = &MakeButton(layer, "TasksButton",
                              {.colour = ButtonColour::Ribbon, .label = " ", .icon = Icon::Star, .size = {300, 130}},
                              Anchor::BottomLeft, {30, 645});
    if (Label* caption = ui.tasksBtn->GetObject().GetInChildren<Label>(true))
        LocalizedLabel::On(*caption, Text("button"));
    // The tabs' alert mark: the badge shows and hides its own object.
    Object& badge =
        SpriteImage(ui.tasksBtn->GetObject(), "Badge", "badge", Anchor::TopRight, {60, 60}, {14, 14}).GetObject();
    DisplayText(badge, "Count", "!", Theme::Text::Tab, Anchor::Stretch, {0, 0}, {0, 2});
    auto& alert = badge.Add<VisualNotifications::TasksAlertBadge>();
    // The path must match the object names that MakeButton gives this icon. If it is not found,
    // the animator stays unset and the badge works without the moving star.
    if (Object* icon = ui.tasksBtn->GetObject().Find("Face/Content/Icon star"))
        alert.iconNotifyAnim = &icon->Add<AnimatorComponent>(NotifyController());
    // Both parts are built after TasksUI exists, because the panel writes its widgets into it.
    BuildPanel(layer, ui);
    BuildBanner(layer);
}

}  // namespace GameTasks
