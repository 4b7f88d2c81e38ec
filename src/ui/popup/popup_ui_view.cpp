/*
 * Assembles the popup window from kit parts and hands each module pointers to the objects it
 * drives. Apart from the backdrop, the visible parts live under the panel, while the modules are
 * added to the window object itself, where PopupUI looks for them. Rows are children of one
 * vertical column and declare their heights; when rows are switched on or off, FitPanelToColumn
 * resizes the panel to the sum. The ribbon and the countdown sit outside the column and so add
 * nothing to that sum.
 */
#include "ui/popup/popup_ui_view.h"

#include <algorithm>
#include <cmath>

#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "ui/kit/bars.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/popup/modules/button_modules.h"
#include "ui/popup/modules/picture_modules.h"
#include "ui/popup/modules/progress_bar_module.h"
#include "ui/popup/modules/reward_modules.h"
#include "ui/popup/modules/timer_module.h"
#include "ui/popup/modules/title_modules.h"
#include "ui/popup/popup_strings.h"
#include "ui/popup/popup_ui.h"
#include "ui/rewards/reward_icon_ui.h"

namespace {

// The height is only a starting value that FitPanelToColumn replaces; the width stays, and
// ColumnWidth is derived from it.
constexpr glm::vec2 PanelSize{900, 1360};
/// The panel's height beyond its column: the ribbon's room at the top and the rim.
constexpr float PanelChrome = 2 * Kit::PanelShape::Inset + Kit::PanelShape::Lip + 150;

/// Keeps the panel as tall as what its column shows, so a popup with little in it is a small popup.
class FitPanelToColumn : public Component {
public:
    Ref<Object> panel;
    Ref<Object> column;

private:
    // Compares on every update rather than being told of changes, so a module only needs to
    // activate or deactivate its row.
    void LateUpdate() override {
        if (!panel || !column) return;
        const float wanted = ColumnHeight() + PanelChrome;
        RectLayout& layout = panel->transform.Layout();
        // Differences under half a unit are ignored, so rounding errors do not mark the layout
        // dirty again and again.
        if (std::abs(layout.sizeDelta.y - wanted) < 0.5f) return;
        layout.sizeDelta.y = wanted;
        // The column stretches with the panel, so its rows have to be placed again for the new
        // height.
        Layout::MarkDirty(*column);
    }

    /// The rows shown, as the column lays them out: their heights and the spacing between them.
    float ColumnHeight() const {
        // Subtitle 150, picture 470 and confirm button 170 with a spacing of 26 give 790 + 2 * 26
        // = 842. The last row has no gap after it, and with no rows the max keeps the gap count at
        // 0 rather than -1.
        const auto* layout = column->Get<VerticalLayoutGroup>();
        float height = 0;
        int rows = 0;
        for (const auto& child : column->Children()) {
            const auto* element = child->Get<LayoutElement>();
            // A child without a LayoutElement is not counted, so a new row has to go through
            // InColumn or Row.
            if (!child->ActiveSelf() || !element) continue;
            height += element->preferredHeight;
            ++rows;
        }
        return height + (layout ? layout->spacing * static_cast<float>(std::max(rows - 1, 0)) : 0);
    }
};
constexpr float ColumnWidth = PanelSize.x - 2 * Kit::PanelShape::Inset;

/// Gives a child of the column its height there; a hidden child takes no room.
Object& InColumn(Object& child, float height) {
    // The width is read from the child's current size, so the child must be sized before this
    // call.
    auto& element = child.Add<LayoutElement>();
    element.preferredWidth = child.transform.Size().x;
    element.preferredHeight = height;
    return child;
}

/// A row of the column, `height` tall.
Object& Row(Object& column, std::string name, float height) {
    return InColumn(Kit::Rect(column, std::move(name), Anchor::Top, {ColumnWidth, height}), height);
}

LocalizedLabel& Localized(Label& label) {
    auto& localized = label.GetObject().Add<LocalizedLabel>();
    localized.textLabel = &label;
    return localized;
}

void BuildTitle(Object& body, Object& window) {
    Object& ribbon = Kit::Ribbon(body, "");
    auto& h1 = window.Add<H1Module>();
    h1.bannerImage = ribbon.Get<Image>();
    Object& title = *ribbon.Find("Title");
    h1.h1Text = &Localized(title.Require<Label>());
    constexpr float StarX = 330, StarSize = 64, StarGap = 10;
    // A long title shrinks between the two stars rather than running under them.
    float& titleWidth = title.transform.Layout().sizeDelta.x;
    // The stars' inner edges lie at 330 - 32 = 298; less the gap of 10 that leaves 288 on each
    // side, 576 in all. A title already narrower keeps its width.
    titleWidth = std::min(titleWidth, 2 * (StarX - StarSize / 2 - StarGap));
    for (const float side : {-1.f, 1.f}) {
        Image& star = Kit::IconImage(ribbon, Kit::Icon::Star, Anchor::Top, StarSize, {side * StarX, -48});
        star.GetObject().name = side < 0 ? "StarLeft" : "StarRight";
        h1.starImages.push_back(&star);
    }
    const std::pair<H1Module::BannerColor, std::pair<const char*, glm::vec4>> themes[] = {
        {H1Module::BannerColor::Green, {"images/ui/ribbon_green", Kit::Theme::Gold}},
        {H1Module::BannerColor::Yellow, {"images/ui/ribbon_yellow", Kit::Theme::White}},
        {H1Module::BannerColor::Orange, {"images/ui/ribbon_orange", Kit::Theme::Gold}},
        {H1Module::BannerColor::Purple, {"images/ui/ribbon_purple", Kit::Theme::Gold}},
    };
    for (const auto& [colour, look] : themes) h1.themes[colour] = {Sprite::Load(look.first), look.second};
}

void BuildSubtitle(Object& column, Object& window) {
    // Narrower than the column, so that the countdown on the corner never covers its end.
    Label& text = Kit::BodyText(column, "Subtitle", "", Kit::Theme::Text::Body, Anchor::Top, {ColumnWidth - 140, 150});
    InColumn(text.GetObject(), 150);
    // Only the size changes; the rest of the body style is carried over from the label.
    Label::Style style = text.GetStyle();
    style.size = 44;
    text.SetStyle(style);
    window.Add<H2Module>().h2Text = &Localized(text);
}

void BuildPicture(Object& column, Object& window) {
    Object& row = Row(column, "Picture", 470);
    Object& well = Kit::Well(row, "Well", Anchor::Centre, {ColumnWidth - 40, 470});
    auto& image = Kit::Rect(well, "Image", Anchor::Stretch, {-40, -40}).Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& module = window.Add<DisplayImageModule>();
    // The container is the whole row, because only an inactive child of the column itself gives up
    // its height and gap.
    module.container = &row;
    module.image = &image;
}

void BuildIconList(Object& column, Object& window) {
    constexpr int Slots = 4;
    constexpr float Side = 150, Gap = 24;
    Object& row = Row(column, "IconList", Side);
    auto& module = window.Add<IconListModule>();
    module.container = &row;
    for (int i = 0; i < Slots; ++i) {
        // Centres the slots on the row: (i - 1.5) * 174 gives -261, -87, 87 and 261 for the four.
        const float x = (static_cast<float>(i) - (Slots - 1) * 0.5f) * (Side + Gap);
        Object& slot = Kit::Well(row, "Slot" + std::to_string(i), Anchor::Centre, {Side, Side}, {x, 0});
        auto& icon = Kit::Rect(slot, "Icon", Anchor::Stretch, {-36, -36}).Add<Image>();
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        module.icons.push_back(&icon);
    }
}

void BuildProgressBar(Object& column, Object& window) {
    Object& row = Row(column, "Progress", 80);
    auto& module = window.Add<ProgressBarModule>();
    module.container = &row;
    module.progressBar = &Kit::Bar(row, "Bar", Kit::BarColour::Green, Anchor::Centre, {ColumnWidth - 60, 72});
}

// Shared by the reward row and the challenge preview. The well is 300 tall and hangs from the top
// of its row, so a row must be at least that tall: the reward row's 400 leave 100 for a line of 70
// below, the preview's 330 leave 30 free.
TrophyRoad::UI::RewardIconUI& BuildRewardIcon(Object& parent) {
    Object& well = Kit::Well(parent, "Well", Anchor::Top, {420, 300});
    auto& view = well.Add<TrophyRoad::UI::RewardIconUI>();
    // The picture fills the well down to the band of the amount or name, so a pack's foot or a card's number shows
    // whole above the words.
    auto& icon = Kit::Rect(well, "Icon", Anchor::Top, {200, 200}, {0, -14}).Add<Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    view.rewardImage = &icon;
    view.cardPreview = &CardViews::BuildCardPreview(well, "Card", {0, 38}, 200);
    Label& amount = Kit::DisplayText(well, "Amount", "", Kit::Theme::Text::Title, Anchor::Bottom, {400, 90});
    view.rewardText = &Localized(amount);
    return view;
}

void BuildReward(Object& column, Object& window) {
    Object& row = Row(column, "Reward", 400);
    auto& module = window.Add<RewardModule>();
    module.container = &row;
    module.rewardIcon = &BuildRewardIcon(row);
    Label& line = Kit::BodyText(row, "Line", "", Kit::Theme::Text::Body, Anchor::Bottom, {ColumnWidth, 70});
    module.additionalTxt = &Localized(line);
}

void BuildPreview(Object& column, Object& window) {
    Object& row = Row(column, "Preview", 330);
    auto& module = window.Add<ChallengeMatchPreviewModule>();
    module.container = &row;
    module.rewardUI = &BuildRewardIcon(row);
}

void BuildConfirm(Object& column, Object& window) {
    Button& button = Kit::MakeButton(
        column, "ConfirmButton",
        {.colour = Kit::ButtonColour::Confirm, .label = " ", .icon = Kit::Icon::Video, .size = {620, 170}},
        Anchor::Top);
    InColumn(button.GetObject(), 170);
    button.GetObject().Add<CanvasGroup>();
    auto& module = window.Add<ConfirmButtonModule>();
    module.button = &button;
    // The button's children are looked up by name and used at once, so "Face/Content", "Label" and
    // "Icon video" must match what MakeButton creates for the label and icon asked for above.
    Object& content = *button.GetObject().Find("Face/Content");
    module.text = &Localized(content.Find("Label")->Require<Label>());
    module.Icon = content.Find("Icon video")->Get<Image>();
    module.iconDefaultSp = Kit::SpriteOf(Kit::Icon::Video);
}

// PopupUI::Show fetches this module, the confirm button, the picture and the no-thanks button
// whatever the builder has set up, and throws when one is missing, so these four have to be built
// even for popups that do not use them.
void BuildRewardedVideo(Object& column, Object& window) {
    Button& button = Kit::MakeButton(
        column, "VideoButton",
        {.colour = Kit::ButtonColour::Play, .label = " ", .icon = Kit::Icon::Video, .size = {620, 170}}, Anchor::Top);
    InColumn(button.GetObject(), 170);
    button.GetObject().Add<CanvasGroup>();
    auto& module = window.Add<RewardedVideoButtonModule>();
    module.button = &button;
    Object& content = *button.GetObject().Find("Face/Content");
    module.buttonText = &Localized(content.Find("Label")->Require<Label>());
    module.rvRewardIcon = content.Find("Icon video")->Get<Image>();
}

void BuildNoThanks(Object& column, Object& window) {
    Label& text = Kit::BodyText(column, "NoThanksButton", "", Kit::Theme::Text::Caption, Anchor::Top, {420, 80});
    InColumn(text.GetObject(), 80);
    // The label is itself the button, so it has to take the touches.
    text.raycastTarget = true;
    auto& module = window.Add<NoThanksModule>();
    module.noThanksButton = &text.GetObject().Add<Button>();
    module.noThanksText = &Localized(text);
    module.noThanksString = PopupStrings::Text("noThanks");
}

// Hung on the panel rather than the column: it takes no row height, keeps its corner when the
// panel is resized, and scales in with the panel.
void BuildTimer(Object& panel, Object& window) {
    Image& face = Kit::SpriteImage(panel, "Timer", "timer_face", Anchor::TopRight, {150, 150}, {50, -110});
    Image& fill = Kit::SpriteImage(face.GetObject(), "Fill", "timer_fill", Anchor::Centre, {108, 108}, {0, 6});
    // Filled as a full circle starting at the top, so a partial fill shows as a clock-like sector.
    fill.type = Image::Type::Filled;
    fill.fill.method = FillMethod::Radial360;
    fill.fill.origin = FillOrigin::Top;
    auto& module = window.Add<TimerModule>();
    module.timerObj = &face.GetObject();
    module.timerFill = &fill;
    module.timerTxt =
        &Kit::DisplayText(face.GetObject(), "Seconds", "", Kit::Theme::Text::Title, Anchor::Centre, {140, 120}, {0, 6});
}

}  // namespace

PopupUI& BuildPopupWindow(Object& parent) {
    Object& window = Kit::Rect(parent, "PopupUI", Anchor::Stretch, {0, 0});
    auto& canvas = window.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = Kit::CanvasOrder::Popups;
    Object& backdrop = Kit::Backdrop(window);
    Object& body = Kit::Panel(window, "Popup", Anchor::Centre, PanelSize, {0, 40});
    // Kit::Panel returns the inner body; its parent is the whole panel, which is what gets resized
    // and scaled in.
    Object& panel = *body.Parent();
    BuildTitle(body, window);
    // 90 shorter than the body and moved down by 45, so the top gives way by 90 for the ribbon
    // while the bottom edge stays put.
    Object& column = Kit::Rect(body, "Column", Anchor::Stretch, {0, -90}, {0, -45});
    auto& layout = column.Add<VerticalLayoutGroup>();
    layout.childAlignment = Alignment::MiddleCentre;
    layout.spacing = 26;
    // The order of these calls is the order of the rows from top to bottom.
    BuildSubtitle(column, window);
    BuildPicture(column, window);
    BuildIconList(column, window);
    BuildProgressBar(column, window);
    BuildReward(column, window);
    BuildPreview(column, window);
    BuildConfirm(column, window);
    BuildRewardedVideo(column, window);
    BuildNoThanks(column, window);
    BuildTimer(panel, window);
    auto& fit = panel.Add<FitPanelToColumn>();
    fit.panel = &panel;
    fit.column = &column;
    // The popup object is woken by whoever builds the scene; its window finds the modules above on its object.
    auto& popup = window.Add<PopupUI>();
    popup.backdrop = backdrop.Get<Image>();
    popup.popup = &panel;
    return popup;
}
