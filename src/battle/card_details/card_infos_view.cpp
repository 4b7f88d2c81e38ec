/*
 * Builds the object tree of the card details overlay and wires it into a `CardInfosUI`. Under its
 * own canvas lies a backdrop holding the card preview, an info panel with power boxes and the perk
 * and ability blocks, and a button layer. The small helpers above make the repeated parts and
 * return the labels and icons that `CardInfosUI` later fills. Since its `Awake` uses `closeBtn`,
 * the references must be in place before that runs.
 */
#include "battle/card_details/card_infos_view.h"

#include <string>

#include "battle/card_details/card_infos_ui.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

using namespace Kit;

constexpr float CardHeight = 1040;
constexpr glm::vec2 CardAt{0, 470};
constexpr glm::vec2 PanelSize{960, 720};
constexpr glm::vec2 PanelAt{0, -560};
constexpr float IconSide = 150;

LocalizedString Text(std::string entry) { return {"CardDetails", std::move(entry)}; }

// Changes a copy of the whole style, so everything but the alignment stays as the text helper set
// it.
void AlignLeft(Label& label, VerticalAlignment vertical) {
    Label::Style style = label.GetStyle();
    style.horizontal = HorizontalAlignment::Left;
    style.vertical = vertical;
    label.SetStyle(style);
}

LocalizedLabel& Localized(Label& label, std::string entry) { return LocalizedLabel::On(label, Text(std::move(entry))); }

/// A power figure: a caption over a big number beside an icon, in a sunken box.
Label& PowerBlock(Object& body, const char* name, const char* entry, Icon icon, glm::vec2 at) {
    Object& well = Well(body, name, Anchor::Top, {410, 200}, at);
    Localized(BodyText(well, "Caption", "", Theme::Text::Caption, Anchor::Top, {380, 60}, {0, -14}), entry);
    IconImage(well, icon, Anchor::Bottom, 96, {-90, 22});
    // The box is found again as this label's parent, both below and in `RealPowerRootObj`, so the
    // label must stay its direct child.
    Label& number = DisplayText(well, "Value", "", Theme::Text::Title, Anchor::Bottom, {200, 110}, {60, 14});
    return number;
}

/// An ability or perk: its round icon, its name and what it does.
CardInfosUI::Abilityinfo InfoBlock(Object& body, const char* name, glm::vec2 at, bool titled) {
    Object& block = Kit::Rect(body, name, Anchor::Top, {864, 250}, at);
    Image& icon = Kit::Rect(block, "Icon", Anchor::Left, {IconSide, IconSide}, {0, titled ? 24 : 0}).Add<Image>();
    icon.preserveAspect = true;
    // The icon takes no pointer input.
    icon.raycastTarget = false;
    // `title` stays unset for an untitled block, and `ShowInfo` then leaves the title alone.
    CardInfosUI::Abilityinfo info{.container = block, .mainIcon = icon};
    // The text gets 864 - 150 - 30 = 684 units of width. With a title, 90 + 150 = 240 of the
    // block's 250 height are used; without one the description gets 230.
    const glm::vec2 textSize{864 - IconSide - 30, titled ? 150.f : 230.f};
    if (titled) {
        Label& title = DisplayText(block, "Name", "", Theme::Text::Title, Anchor::TopRight, {textSize.x, 90});
        AlignLeft(title, VerticalAlignment::Middle);
        // No text is bound yet: `ShowInfo` sets it for each card.
        info.title = title.GetObject().Add<LocalizedLabel>();
    }
    Label& about = BodyText(block, "Description", "", Theme::Text::Body, Anchor::BottomRight, textSize);
    AlignLeft(about, VerticalAlignment::Top);
    info.description = about.GetObject().Add<LocalizedLabel>();
    return info;
}

}  // namespace

CardInfosUI& BuildCardDetails(Scene& scene) {
    Object& canvasObject = scene.CreateObject("Card Details Canvas");
    canvasObject.Add<Canvas>().sortingOrder = CanvasOrder::Popups - 10;
    Object& root = Backdrop(canvasObject, "CardInfos");
    // `Awake` reads this alpha as the backdrop's full strength, so a change here also changes
    // where the opening fade ends.
    root.Get<Image>()->color = Theme::Dim * glm::vec4(1, 1, 1, 1.25f);

    CardPreviewUI& preview = CardViews::BuildCardPreview(root, "Preview Card", CardAt, CardHeight);

    Object& body = Panel(root, "Info", Anchor::Centre, PanelSize, PanelAt);
    // The parent of the panel's body is what the opening scales, so everything inside the body
    // folds with it.
    Object& column = *body.Parent();
    // Two boxes 410 wide at -215 and 215 cover -420 to -10 and 10 to 420, leaving a gap of 20.
    Label& realPower = PowerBlock(body, "RealPower", "realPower", Icon::Star, {-215, 0});
    Label& purePower = PowerBlock(body, "PurePower", "purePower", Icon::Battle, {215, 0});
    Object& pureBlock = *purePower.GetObject().Parent();

    // The tutorial's block stands in for the real power's, beside the battle power that stays in sight.
    Object& tutorial = Well(body, "PowerTutorial", Anchor::Top, {410, 200}, {-215, 0});
    // The number ends at 110 from the left and the text begins at 410 - 12 - 268 = 130, so the two
    // keep 20 apart.
    Label& tutorialPower = DisplayText(tutorial, "Value", "", Theme::Text::Title, Anchor::Left, {100, 110}, {10, 0});
    Label& tutorialText = BodyText(tutorial, "Text", "", Theme::Text::Body, Anchor::Right, {268, 186}, {-12, 0});
    AlignLeft(tutorialText, VerticalAlignment::Middle);
    Localized(tutorialText, "powerTutorial");
    tutorial.SetActive(false);

    CardInfosUI::Abilityinfo perk = InfoBlock(body, "Perk", {0, -230}, false);
    CardInfosUI::Abilityinfo ability = InfoBlock(body, "Ability", {0, -230}, true);

    // The backdrop overhangs the screen; the buttons keep to the screen itself.
    Object& buttons = Kit::Rect(root, "Buttons", Anchor::Stretch, {-400, -400});
    // One group for both buttons: its alpha fades them together, and its `interactable` switches
    // them together.
    auto& group = buttons.Add<CanvasGroup>();
    // The blank label is a placeholder that `SetButton` replaces; an unarmed button is hidden by
    // `Show`.
    Button& main = PrimaryButton(buttons, "MainButton", " ", Anchor::Bottom, {0, 150});
    Button& close =
        IconButton(buttons, "CloseButton", Icon::Close, ButtonColour::Ribbon, 130, Anchor::TopRight, {-40, -200});

    // Goes on the backdrop object itself, because `Awake` looks for the `Image` on its own object
    // and hides the overlay by deactivating that object. The canvas above stays active.
    auto& ui = root.Add<CardInfosUI>();
    ui.previewCard = preview;
    ui.mainBtn = main;
    ui.closeBtn = close;
    ui.mainBtnTxt = main.GetObject().GetInChildren<Label>(true)->GetObject().Add<LocalizedLabel>();
    ui.buttonsCg = group;
    ui.infoSectionTrans = column;
    ui.realPowerTxt = realPower;
    ui.purePowerTxt = purePower;
    // The whole box, not just its number, since the tutorial pulses this object.
    ui.purePowerObj = pureBlock;
    ui.abilityObj = ability.container;
    ui.tutorialObj = tutorial;
    ui.realPowTutTxt = tutorialPower;
    ui.abilityInfo = ability;
    ui.perkInfo = perk;
    // Bare sprite names: `Arm` puts the folder in front.
    ui._buttonSprites = {{CardInfosUI::ButtonType::Green, "button_confirm"},
                         {CardInfosUI::ButtonType::Red, "button_ribbon"}};
    return ui;
}
