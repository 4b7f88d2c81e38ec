/*
 * Lays out samples of the UI kit on one canvas, with literal values in place of game data.
 * BuildKitGallery makes the canvas, a flat fill and a stretched board, then has helpers place
 * their pieces at fixed offsets from the board's top edge. The popup is built hidden, as a sibling
 * of the board, and one button on the board shows it. That button's handler keeps a plain pointer
 * to the popup, so the popup is built first and has to live as long as the button can be pressed.
 */
#include "ui/kit/gallery.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "sdk/core/banner_safe_area.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/bars.h"
#include "ui/kit/buttons.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace Kit {

namespace {

void BuildButtons(Object& board) {
    MakeButton(board, "ConfirmButton", {.label = "Claim", .size = {470, 200}}, Anchor::Top, {-250, -560});
    MakeButton(board, "PlayButton",
               {.colour = ButtonColour::Play, .label = "Level 1", .icon = Icon::Play, .size = {470, 200}}, Anchor::Top,
               {250, -560});
    MakeButton(board, "BuyButton",
               {.colour = ButtonColour::Confirm, .label = "Buy 50", .icon = Icon::Coin, .size = {470, 200}},
               Anchor::Top, {-250, -800});
    MakeButton(board, "OfferButton",
               {.colour = ButtonColour::Ribbon, .label = "Offer", .icon = Icon::Gem, .size = {470, 200}}, Anchor::Top,
               {250, -800});
    UtilityButton(board, "SkipButton", "Skip", Anchor::Top, {-380, -1030});
    // The arrow sprite points right, so a negative x scale on the icon's own object mirrors it
    // into a back arrow. The path has to follow the names of the built hierarchy; its last step is
    // the name IconImage composes from "Icon " and "arrow".
    IconButton(board, "BackButton", Icon::Arrow, ButtonColour::Utility, 110, Anchor::Top, {-170, -1024})
        .GetObject()
        .Find("Face/Content/Icon arrow")
        ->transform.SetLocalScale({-1, 1, 1});
    IconButton(board, "CloseButton", Icon::Close, ButtonColour::Ribbon, 110, Anchor::Top, {-30, -1024});
    MakeButton(board, "VideoButton",
               {.colour = ButtonColour::Confirm, .label = "Claim x2", .icon = Icon::Video, .size = {440, 150}},
               Anchor::Top, {310, -1010});
}

void BuildIcons(Object& board) {
    constexpr Icon icons[] = {Icon::Coin, Icon::Gem,  Icon::Ticket, Icon::Trophy, Icon::Star, Icon::Gift,  Icon::Lock,
                              Icon::Gear, Icon::Tide, Icon::Ember,  Icon::Spark,  Icon::Leaf, Icon::Shade, Icon::Frost};
    Object& strip = Rect(board, "Icons", Anchor::Top, {1000, 220}, {0, -1240});
    for (size_t i = 0; i < std::size(icons); ++i) {
        // Seven icons fill a row before the next begins, and rows go down as y falls: i = 9 gives
        // column 2 and row 1, so that icon lands at x 2 * 144 + 4 = 292, y -120.
        const float column = static_cast<float>(i % 7), row = static_cast<float>(i / 7);
        IconImage(strip, icons[i], Anchor::TopLeft, 112, {column * 144 + 4, -row * 120});
    }
}

void BuildBarsAndText(Object& board) {
    DisplayText(board, "Hero", "Legendary!", Theme::Text::Hero, Anchor::Top, {1000, 150}, {0, -230});
    DisplayText(board, "Heading", "Collections", Theme::Text::Title, Anchor::Top, {1000, 110}, {0, -380});
    Banner(board, "NewBanner", "NEW", Anchor::Top, 260, {-380, -400});
    ProgressBar& page = Bar(board, "PageBar", BarColour::Green, Anchor::Top, {700, 72}, {-80, -1530});
    // The bar takes a fraction and its words are set apart from it, so the two must be kept in
    // step by hand. The float 6.f matters: 6 / 9 in integers would be 0, an empty bar.
    page.SetProgress(6.f / 9);
    page.SetText("6 / 9");
    IconImage(board, Icon::Gift, Anchor::Top, 120, {360, -1510});
    ProgressBar& gold = Bar(board, "GoldBar", BarColour::Gold, Anchor::Top, {860, 56}, {0, -1650});
    gold.SetProgress(0.3f);
    gold.SetText("30%");
}

// Returns the whole layer rather than the panel, so that one SetActive shows or hides the backdrop
// and the panel together.
Object& BuildPopup(Object& canvas) {
    Object& layer = Rect(canvas, "PopupLayer", Anchor::Stretch, {0, 0});
    // The popup has a canvas of its own with an explicit order of 10, while the root canvas keeps
    // its default order.
    auto& sorting = layer.Add<Canvas>();
    sorting.overrideSorting = true;
    sorting.sortingOrder = 10;
    // Made before the panel, so the dimming comes first among the layer's children. It keeps the
    // default name "Backdrop", which the popup button's handler looks up.
    Backdrop(layer);
    // Panel hands back the padded body, so the offsets below are measured inside the rim. The
    // ribbon finds its way back to the rim through PanelBody and, given no width, spans 880 + 120
    // = 1000.
    Object& body = Panel(layer, "RewardPanel", Anchor::Centre, {880, 940}, {0, 40});
    Ribbon(body, "Victory!");
    Object& well = Well(body, "Well", Anchor::Top, {720, 380}, {0, -60});
    IconImage(well, Icon::Trophy, Anchor::Centre, 260, {0, 10});
    IconImage(body, Icon::Coin, Anchor::Top, 76, {-230, -470});
    DisplayText(body, "Coins", "+150", Theme::Text::Title, Anchor::Top, {200, 90}, {-100, -462});
    IconImage(body, Icon::Trophy, Anchor::Top, 76, {90, -470});
    DisplayText(body, "Trophies", "+25", Theme::Text::Title, Anchor::Top, {200, 90}, {210, -462});
    Button& claim =
        MakeButton(body, "ClaimButton",
                   {.colour = ButtonColour::Confirm, .label = "Claim x2", .icon = Icon::Video, .size = {560, 144}},
                   Anchor::Bottom, {0, 80});
    Label& thanks = BodyText(body, "NoThanks", "No thanks", Theme::Text::Caption, Anchor::Bottom, {400, 60}, {0, 0});
    // BodyText makes labels that let the pointer through; this one must catch it, because the
    // words themselves are the button.
    thanks.raycastTarget = true;
    Button& skip = thanks.GetObject().Add<Button>();
    Object* popup = &layer;
    // Both buttons only hide the layer, which stays built for the next opening. The handler copies
    // the pointer, since the local variable is gone by the time of a press.
    for (Button* button : {&claim, &skip}) button->OnClick.Add(button, [popup] { popup->SetActive(false); });
    layer.SetActive(false);
    return layer;
}

}  // namespace

void BuildKitGallery(Scene& scene) {
    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    Fill(canvas, "Board", Theme::Backdrop, Anchor::Stretch, {0, 0});
    // The fill stays outside this object, so when the board moves or shrinks the colour behind it
    // still covers the canvas.
    Object& board = Rect(canvas, "Board Content", Anchor::Stretch, {0, 0});
    // The board keeps clear of the banner strip whenever it is up, so the tab bar's look stays in sight.
    board.Add<KivoGames::KivoPlumo::BannerSafeAreaHelper>();
    TopBarView top = TopBar(board);
    top.level.level->SetText("1");
    top.level.bar->SetProgress(0.8f);
    top.level.bar->SetText("8/10");
    top.coins->SetValue(1250);
    top.gems->SetValue(36);
    BuildBarsAndText(board);
    BuildButtons(board);
    BuildIcons(board);
    TabBar(board,
           {{Icon::Shop, "Shop"},
            {Icon::Collections, "Collections", false, 3},
            {Icon::Home, "Home"},
            {Icon::Battle, "Battle", true},
            {Icon::Ascension, "Ascension", true}},
           2);

    // Parented to the canvas, not the board, so the dimming is not confined to the area the board
    // keeps to.
    Object& popup = BuildPopup(canvas);
    Button& open = PlayButton(board, "PopupButton", "Popup", Anchor::Bottom, {0, 250});
    Object* shown = &popup;
    open.OnClick.Add(&open, [shown] {
        // The layer is shown first, then animated. PopIn states its own starting scale and alpha,
        // so each opening plays from the start. "RewardPanel" is the panel itself, the parent of
        // the body, so the rim and ribbon scale together with the content.
        shown->SetActive(true);
        PopIn(*shown->Find("RewardPanel"), shown->Find("Backdrop"));
    });
}

}  // namespace Kit
