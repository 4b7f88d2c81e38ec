/*
 * Lays out the claim list's object tree and connects it to the RewardClaimUI that runs it.
 * MakeRewardClaimUI builds three groups on one layer: the open button with its badge, the banner
 * with the panel and its column, and the catcher's back and button. Cells and flying icons are not
 * created here but handed over as builders; both get their widget from IconWell, so a reward looks
 * alike in the list and in flight.
 */
#include "ui/rewards/reward_claim_view.h"

#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/rewards/reward_claim_ui.h"
#include "ui/rewards/reward_icon_ui.h"
#include "ui/tab_bar/tab_badges.h"

namespace {

namespace Theme = Kit::Theme;
using TrophyRoad::UI::RewardIconUI;

LocalizedString Text(std::string entry) { return {"Info", std::move(entry)}; }

/// The reward widget in a well: its picture, or the card itself.
RewardIconUI& IconWell(Object& parent, float side, Anchor anchor, glm::vec2 offset) {
    // Picture and card share the well, and RewardIconUI::Setup shows one of them. No text is set
    // on the widget, which Setup allows; a cell has its own name label. The card is 16 smaller
    // than the well: 144 in a cell's 160, 134 in a flying icon's 150.
    Object& well = Kit::Well(parent, "Reward", anchor, glm::vec2(side), offset);
    auto& icon = well.Add<RewardIconUI>();
    Image& image = Kit::Rect(well, "Image", Anchor::Stretch, {-24, -24}).Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    icon.rewardImage = &image;
    icon.cardPreview = &CardViews::BuildCardPreview(well, "Card", {0, 0}, side - 16);
    return icon;
}

RewardCellClaimUI& Cell(Object& content) {
    Object& row = Kit::Rect(content, "Cell", Anchor::Top, {760, 190});
    Kit::SpriteImage(row, "Back", "track", Anchor::Stretch, {0, 0}).color.a = 0.3f;
    auto& cell = row.Add<RewardCellClaimUI>();
    cell.rwIcon = &IconWell(row, 160, Anchor::Left, {16, 0});
    Label& name = Kit::BodyText(row, "Name", "", Theme::Text::Body, Anchor::Left, {330, 160}, {196, 0});
    cell.text = &name.GetObject().Add<LocalizedLabel>();
    // The blank label is a placeholder; the text comes from the Localize call below.
    Button& claim = Kit::MakeButton(row, "ClaimButton", {.label = " ", .size = {220, 120}}, Anchor::Right, {-20, 0});
    Localize(claim.GetObject(), Text("claims-claim"));
    cell.claimButton = &claim;
    return cell;
}

}  // namespace

RewardClaimUI& MakeRewardClaimUI(Object& parent, int sortingOrder) {
    Object& layer = Kit::Rect(parent, "RewardClaims", Anchor::Stretch, {0, 0});
    Canvas& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;

    Button& open = Kit::IconButton(layer, "ClaimsButton", Kit::Icon::Gift, Kit::ButtonColour::Confirm, 140,
                                   Anchor::TopLeft, {40, -Kit::TopBarHeight - 30});
    Kit::SpriteImage(open.GetObject(), "Badge", "badge", Anchor::TopRight, {50, 50}, {10, 10})
        .GetObject()
        .Add<VisualNotifications::RewClaimUiAlertBadge>();

    Object& banner = Kit::Rect(layer, "Banner", Anchor::Stretch, {0, 0});
    // The open list covers the tab bar and the home screen's side buttons, as a popup does, under the popups.
    Canvas& over = banner.Add<Canvas>();
    over.overrideSorting = true;
    // The banner's own order does not follow the `sortingOrder` argument, which places the rest of
    // the layer.
    over.sortingOrder = Kit::CanvasOrder::Popups - 20;
    Kit::Backdrop(banner);
    Object& body = Kit::Panel(banner, "Panel", Anchor::Centre, {880, 1200});
    Localize(Kit::Ribbon(body, ""), Text("claims-title"));
    // Hung on the parent of the body that Kit::Panel returns, so its corner is the parent's, not
    // the body's. The body must have a parent.
    Button& close = Kit::IconButton(*body.Parent(), "CloseButton", Kit::Icon::Close, Kit::ButtonColour::Ribbon, 110,
                                    Anchor::TopRight, {20, 20});
    Object& content = Kit::Rect(body, "Content", Anchor::Top, {780, 1000}, {0, -90});
    auto& column = content.Add<VerticalLayoutGroup>();
    // Cells are 190 high, so with this gap they start 206 apart.
    column.spacing = 16;
    column.childAlignment = Alignment::UpperCentre;

    Image& back = Kit::Fill(layer, "CatcherBack", Theme::Dim, Anchor::Stretch, {400, 400});
    // Starts transparent, so the screen is not dimmed until the alpha is raised; as it is no
    // raycast target, it does not take the taps meant for what lies under it.
    back.color.a = 0;
    back.raycastTarget = false;
    Object& fake = Kit::Rect(layer, "CatcherButton", Anchor::Right, {220, 220}, {0, 300});
    Kit::SpriteImage(fake, "Face", "button_confirm", Anchor::Stretch, {0, 0});
    Image& fakeIcon = Kit::IconImage(fake, Kit::Icon::Gift, Anchor::Centre, 140);

    auto& ui = layer.Add<RewardClaimUI>();
    ui.openButton = &open;
    ui.closeBtn = &close;
    ui.bannerObj = &banner;
    ui.content = &content;
    ui.rewardCellPrefab = Cell;
    ui.rewardAnimatedIconPrefab = [](Object& container) -> RewardIconUI& {
        return IconWell(container, 150, Anchor::Centre, {0, 0});
    };
    ui.fakeBackImg = &back;
    ui.fakeButtonRect = &fake;
    // One object is both the catch position and the icon, so moving the icon moves the catch point
    // too.
    ui.fakeButtonCatchPos = &fakeIcon.GetObject();
    ui.fakeIconTrans = &fakeIcon.GetObject();
    return ui;
}
