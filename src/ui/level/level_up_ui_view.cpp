#include "ui/level/level_up_ui_view.h"

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/level/level_up_ui.h"

namespace {

LocalizedString Text(std::string entry) { return {"Level", std::move(entry)}; }

/// The star with the new level on it, the popup's centrepiece.
Label& LevelStar(Object& body) {
    Image& star = Kit::IconImage(body, Kit::Icon::Star, Anchor::Top, 300, {0, -70});
    Label& level =
        Kit::DisplayText(star.GetObject(), "Level", "2", Kit::Theme::Text::Hero, Anchor::Stretch, {0, 0}, {0, -12});
    return level;
}

/// The reward: its icon in a well with the amount beside it.
std::pair<Image*, Label*> RewardWell(Object& body) {
    Object& well = Kit::Well(body, "Reward", Anchor::Top, {520, 190}, {0, -420});
    Image& icon = Kit::IconImage(well, Kit::Icon::Gem, Anchor::Left, 150, {50, 0});
    Label& amount = Kit::DisplayText(well, "Amount", "5", Kit::Theme::Text::Title, Anchor::Right, {260, 150}, {-40, 0});
    return {&icon, &amount};
}

}  // namespace

LevelUpUI& MakeLevelUpUI(Object& parent, int sortingOrder) {
    Object& layer = Kit::Rect(parent, "LevelUp", Anchor::Stretch, {0, 0});
    Canvas& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    Object& backdrop = Kit::Backdrop(layer);

    Object& body = Kit::Panel(layer, "Panel", Anchor::Centre, {880, 1080});
    Object& panel = *body.Parent();
    Localize(Kit::Ribbon(body, ""), Text("levelup-title"));
    Label& level = LevelStar(body);
    Localize(Kit::BodyText(body, "Message", "", Kit::Theme::Text::Body, Anchor::Top, {720, 80}, {0, -340}).GetObject(),
             Text("levelup-reward"));
    auto [icon, amount] = RewardWell(body);

    Object& plain = Kit::Rect(body, "Default", Anchor::Bottom, {800, 260}, {0, 20});
    Button& next = Kit::PrimaryButton(plain, "ContinueButton", " ", Anchor::Centre);
    Localize(next.GetObject(), Text("levelup-continue"));

    Object& video = Kit::Rect(body, "RewardedVideo", Anchor::Bottom, {800, 300}, {0, 20});
    Button& watch = Kit::MakeButton(
        video, "VideoButton",
        {.colour = Kit::ButtonColour::Confirm, .label = " ", .icon = Kit::Icon::Video, .size = {560, 170}},
        Anchor::Top);
    Localize(watch.GetObject(), Text("levelup-video"));
    Button& noThanks = Kit::UtilityButton(video, "NoThanksButton", " ", Anchor::Bottom);
    Localize(noThanks.GetObject(), Text("levelup-no-thanks"));

    auto& ui = layer.Add<LevelUpUI>();
    ui.canvasGroup = panel.Add<CanvasGroup>();
    ui.backdropImage = backdrop.Get<Image>();
    ui.itemIcon = icon;
    ui.itemText = amount;
    ui.levelTxt = level;
    ui.defaultUI = plain;
    ui.rewardedVideoUI = video;
    next.OnClick.Add(&ui, &LevelUpUI::OnContinueButtonClicked);
    noThanks.OnClick.Add(&ui, &LevelUpUI::OnContinueButtonClicked);
    watch.OnClick.Add(&ui, &LevelUpUI::OnRewardedVideoButtonClicked);
    return ui;
}
