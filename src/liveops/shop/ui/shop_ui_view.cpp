/*
 * Builds the shop's objects in code and wires them to the components that run them. BuildShop is
 * the entry: it adds the managers, dresses the Shop tab, then builds the screen and the offer
 * popups from the catalogue. BuildScreen works down through sections and pool groups to
 * BundleCard, which ties one bundle to one IAPButton. Titles, prices and amounts of bundles are
 * left blank here, because the components write them when they set themselves up.
 */
#include "liveops/shop/ui/shop_ui_view.h"

#include <string>

#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/pack_pool.h"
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
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/iap_manager.h"
#include "liveops/shop/shop_catalogue.h"
#include "liveops/shop/shop_tab_lock.h"
#include "liveops/shop/special_offers.h"
#include "liveops/shop/ui/iap_button.h"
#include "liveops/shop/ui/iap_pool_button.h"
#include "liveops/shop/ui/iap_section_button.h"
#include "liveops/shop/ui/iap_shop_ui.h"
#include "liveops/shop/ui/ticket_iap_button_activator.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/tab_bar/tab_bar_button.h"

namespace IAPSystem {

namespace {

using namespace Kit;
using UI::IAPShopUI;
using Section = IAPShopUI::Section;
using Purchase::Reason;

LocalizedString Text(const char* entry) { return {"Shop", entry}; }

// Three cards and two gaps take 3 * 310 + 2 * 30 = 990, which just fits this width; a change to
// the card, the gap or the column count has to keep to it.
constexpr float ListWidth = 1000;
constexpr glm::vec2 CardSize{310, 470};
constexpr float CardGap = 30;
constexpr float SectionTitleHeight = 120;
constexpr float PoolHeaderHeight = 130;
constexpr int Columns = 3;

struct SectionLook {
    Section section;
    const char* entry;
};
// This order is the order of the sections down the list and of their buttons in the row.
constexpr SectionLook Sections[] = {
    {Section::Special, "special"}, {Section::Gems, "gems"}, {Section::Offers, "offers"}, {Section::Packs, "packs"}};

float GridHeight(size_t count) {
    // Rounds up to whole rows: 4 bundles give (4 + 2) / 3 = 2 rows, so 2 * 470 + 30 = 970. Zero
    // rows must be caught below, since rows - 1 would wrap round in an unsigned type.
    const size_t rows = (count + Columns - 1) / Columns;
    return rows == 0 ? 0 : static_cast<float>(rows) * CardSize.y + static_cast<float>(rows - 1) * CardGap;
}

Object& Grid(Object& parent, size_t count) {
    Object& grid = Kit::Rect(parent, "Grid", Anchor::Top, {ListWidth, GridHeight(count)});
    auto& layout = grid.Add<GridLayoutGroup>();
    layout.cellSize = CardSize;
    layout.spacing = {CardGap, CardGap};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = Columns;
    layout.childAlignment = Alignment::UpperCentre;
    // The list lays its children out by preferred height, so the grid states the same height here
    // as its rectangle has.
    grid.Add<LayoutElement>().preferredHeight = GridHeight(count);
    return grid;
}

// Builds the parts of a card's cover and leaves the choice between them to IAPLockedFrame::Setup,
// which turns on the clock for a running timer and the tick for something owned. Clock and tick
// share the middle of the card, as one refusal has one reason.
UI::IAPLockedFrame& LockedFrame(Object& card) {
    Object& root = Kit::Rect(card, "Locked", Anchor::Stretch, {-20, -20});
    Kit::Fill(root, "Shade", Theme::Hex(0x1B1040, 0.72f), Anchor::Stretch, {0, 0});
    auto& frame = root.Add<UI::IAPLockedFrame>();
    Image& clock = SpriteImage(root, "Timer", "stopwatch", Anchor::Centre, {112, 112}, {0, 66});
    clock.raycastTarget = false;
    frame.timerIcon = &clock.GetObject();
    Image& tick = Kit::Rect(root, "Owned", Anchor::Centre, {150, 150}, {0, 20}).Add<Image>();
    tick.sprite = Sprite::Load("images/binder/tick");
    tick.raycastTarget = false;
    frame.ownedCheckObj = &tick.GetObject();
    // The refusal's words take the price button's place, clear of the product's amount: a running countdown, or
    // else a plain word that the bundle cannot be had yet.
    Image& plate = SpriteImage(root, "MessagePlate", "button_utility", Anchor::Bottom, {256, 118}, {0, 20});
    plate.color = Theme::Hex(0x1B1040, 0.92f);
    plate.raycastTarget = false;
    Label& message =
        DisplayText(plate.GetObject(), "Message", "", Theme::Text::Counter, Anchor::Stretch, {-20, 0}, {0, 4});
    // These words stand until a refusal brings a message of its own, because Setup leaves the
    // label alone when the message is missing or empty.
    frame.messageTxt = &LocalizedLabel::On(message, Text("bundleLocked"));
    return frame;
}

/// A bundle's card: its title on cream, the first product's picture and amount, and the price button that buys it.
UI::IAPButton& BundleCard(Object& parent, IAPBundle& bundle, bool ticketCover) {
    Object& card = Kit::Rect(parent, "Bundle " + bundle.AssetName(), Anchor::TopLeft, CardSize);
    Object& body = Panel(card, "Panel", Anchor::Stretch, {0, 0});
    Label& title = BodyText(body, "Title", "", Theme::Text::Caption, Anchor::StretchTop, {0, 70}, {0, 6});
    Object& well = Well(body, "Well", Anchor::Top, {200, 200}, {0, -76});
    Button& buy =
        MakeButton(card, "IAP-" + bundle.AssetName(),
                   {.colour = ButtonColour::Confirm, .label = " ", .size = {250, 110}}, Anchor::Bottom, {0, 36});
    // The component sits on the buy button's own object because its Awake looks for the Button
    // there. The card around it is only a frame.
    auto& button = buy.GetObject().Add<UI::IAPButton>();
    button.bundle = &bundle;
    button.titleText = &LocalizedLabel::On(title);
    // The first product gets the well, with picture and amount; the second gets a line of text
    // below it; a third or later one has no slot on the card.
    for (size_t i = 0; i < bundle.Products().size() && i < 2; ++i) {
        Object& slot =
            Kit::Rect(i == 0 ? well : body, i == 0 ? "Product" : "Extra", i == 0 ? Anchor::Stretch : Anchor::Top,
                      i == 0 ? glm::vec2{0, 0} : glm::vec2{240, 60}, i == 0 ? glm::vec2{0, 0} : glm::vec2{0, -286});
        auto& product = slot.Add<UI::IAPProductUI>();
        if (i == 0) {
            Image& icon = Kit::Rect(slot, "Icon", Anchor::Centre, {170, 170}, {0, 14}).Add<Image>();
            icon.preserveAspect = true;
            icon.raycastTarget = false;
            product.iconImg = &icon;
            product.descriptionTxt =
                &DisplayText(slot, "Amount", "", Theme::Text::Counter, Anchor::Bottom, {200, 60}, {0, -6});
        } else {
            product.descriptionTxt = &DisplayText(slot, "Amount", "", Theme::Text::Small, Anchor::Stretch, {0, 0});
        }
        // Slots must be added in product order, since IAPButton::SetupUI matches the two lists by
        // index.
        button.productUIs.emplace_back(&product);
    }
    // Relies on MakeButton giving the button a child named Face; the result is used without a
    // test. Icon and price are put on it so that they belong to the button's face.
    Object& face = *buy.GetObject().Find("Face");
    Image& priceIcon = Kit::Rect(face, "PriceIcon", Anchor::Left, {64, 64}, {30, 4}).Add<Image>();
    priceIcon.raycastTarget = false;
    button.priceIcon = &priceIcon;
    // The price is set off to the right to clear the icon. PlacePrice remembers this x as the
    // place beside an icon and moves the price to 0 when there is none.
    button.priceTxt = &DisplayText(face, "Price", "", Theme::Text::Small, Anchor::Stretch, {-124, 0}, {44, 4});
    UI::IAPLockedFrame& frame = LockedFrame(card);
    // NotEnoughGems is not listed, so a bundle the player cannot afford stays uncovered and shows
    // its price in red.
    frame.reasonsToShow = {Reason::TimerNotRefreshed, Reason::CardAlreadyOwned, Reason::ProductAlreadyBought,
                           Reason::SetNotUnlocked, Reason::RarityNotAvailable};
    button.lockedFrame = &frame;
    if (ticketCover) {
        // Comes after the buy button and the locked frame so that it lies over both, and has its
        // own Button to take the taps made on it.
        Object& cover = Kit::Rect(card, "TicketCover", Anchor::Stretch, {-20, -20});
        Kit::Fill(cover, "Shade", Theme::Hex(0x1B1040, 0.94f), Anchor::Stretch, {0, 0});
        IconImage(cover, Icon::Lock, Anchor::Centre, 130, {0, 50});
        LocalizedLabel::On(DisplayLines(cover, "Hint", "", Theme::Text::Small, Anchor::Centre, {260, 150}, {0, -110}),
                           Text("ticketLocked"));
        cover.Add<Button>();
        cover.Add<UI::Extra::TicketIAPButtonActivator>().message = Text("ticketCover");
    }
    return button;
}

Object& SectionTitle(Object& parent, const char* entry) {
    Object& row = Kit::Rect(parent, std::string("Title ") + entry, Anchor::Top, {ListWidth, SectionTitleHeight});
    row.Add<LayoutElement>().preferredHeight = SectionTitleHeight;
    Image& plate = SpriteImage(row, "Plate", "ribbon_purple", Anchor::Centre, {620, 100});
    plate.raycastTarget = false;
    LocalizedLabel::On(DisplayText(plate.GetObject(), "Caption", "", Theme::Text::Counter, Anchor::Stretch, {-60, -10}),
                       Text(entry));
    return row;
}

void PoolGroup(Object& list, const ShopCatalogue::PoolGroup& group, const ShopCatalogue& catalogue) {
    // The group starts only as tall as its header. The body hangs below that and adds nothing to
    // the list's height until the group opens.
    Object& root = Kit::Rect(list, "Pool Group", Anchor::Top, {ListWidth, PoolHeaderHeight});
    // This is the element that IAPPoolButton::ParentSize updates while the group grows or shrinks;
    // without it the groups below would not move.
    root.Add<LayoutElement>().preferredHeight = PoolHeaderHeight;
    Object& header = Kit::Rect(root, "PoolHeader " + (group.packPool ? group.packPool->AssetName() : std::string()),
                               Anchor::StretchTop, {-40, PoolHeaderHeight - 16});
    Image& plate = SpriteImage(header, "Plate", "button_utility", Anchor::Stretch, {0, 0});
    plate.raycastTarget = true;  // the plate is what the player taps to open the group
    header.Add<Button>();
    // IAPPoolButton needs this on the same object: its Awake requires a CanvasGroup, through which
    // it dims a pool not yet left.
    header.Add<CanvasGroup>();
    auto& pool = header.Add<UI::IAPPoolButton>();
    pool.packPool = group.packPool;
    pool.rarityData = group.rarity;
    pool.headerImage = &plate;
    pool.titleTxt = &DisplayText(header, "Title", "", Theme::Text::Counter, Anchor::Stretch, {-240, 0});
    // The arrows point in at the title, and both turn down about their centres as the group opens.
    Image& left = IconImage(header, Icon::Arrow, Anchor::Left, 70, {75, 0});
    Image& right = IconImage(header, Icon::Arrow, Anchor::Right, 70, {-75, 0});
    left.GetObject().transform.Layout().pivot = {0.5f, 0.5f};
    right.GetObject().transform.Layout().pivot = {0.5f, 0.5f};
    // The right arrow is the left one mirrored, which is why Open turns it by 90 and the left one
    // by -90.
    right.GetObject().transform.SetLocalScale({-1, 1, 1});
    pool.arrowLeft = &left.GetObject();
    pool.arrowRight = &right.GetObject();
    // The extra 60 is a margin of 30 above the grid and 30 below; the grid is moved down by 30
    // further on. Four bundles give 970 + 60 = 1030.
    const float bodyHeight = GridHeight(group.bundles.size()) + 60;
    // The body is a tray of the group's colour under its header.
    Object& body = Kit::Rect(root, "Body", Anchor::Top, {ListWidth, bodyHeight}, {0, -PoolHeaderHeight});
    Image& tray = body.Add<Image>();
    tray.sprite = Sprite::Load("images/ui/tray");
    // Slicing needs a border; a sprite that failed to load or has none keeps the image's default
    // type.
    if (tray.sprite && tray.sprite->border != glm::vec4(0)) tray.type = Image::Type::Sliced;
    tray.raycastTarget = false;
    Object& grid = Grid(body, group.bundles.size());
    grid.transform.Layout().anchoredPosition = {0, -30};
    for (IAPBundle* bundle : group.bundles)
        if (bundle) BundleCard(grid, *bundle, bundle == catalogue.ticketBundle);
    pool.sectionObj = &body;
}

// Puts the section's title in the list, then its bundles, and for Packs the pool groups after
// them. The title comes even when the section has no bundles, and it is returned as the rectangle
// that OpenTab snaps to and CurrentSection measures.
Object& BuildSection(Object& list, const SectionLook& look, const ShopCatalogue& catalogue) {
    Object& title = SectionTitle(list, look.entry);
    for (const ShopCatalogue::SectionBundles& section : catalogue.sections) {
        // The catalogue holds the section as a number, so the values of IAPShopUI::Section are
        // tied to its data: Special is 0 and Packs is 3. Renumbering the enum would move bundles
        // to other sections.
        if (section.section != static_cast<int>(look.section)) continue;
        Object& grid = Grid(list, section.bundles.size());
        for (IAPBundle* bundle : section.bundles)
            if (bundle) BundleCard(grid, *bundle, bundle == catalogue.ticketBundle);
    }
    if (look.section == Section::Packs)
        for (const ShopCatalogue::PoolGroup& group : catalogue.poolGroups) PoolGroup(list, group, catalogue);
    return title;
}

void SectionButtons(Object& screen, IAPShopUI& shop) {
    Object& row = Kit::Rect(screen, "Section Buttons", Anchor::Top, {ListWidth, 120}, {0, -TopBarHeight - 150});
    auto& layout = row.Add<HorizontalLayoutGroup>();
    layout.spacing = 16;
    layout.childAlignment = Alignment::MiddleCentre;
    for (const SectionLook& look : Sections) {
        Button& button =
            MakeButton(row, std::string("Section-") + look.entry,
                       {.colour = ButtonColour::Utility, .label = " ", .size = {236, 110}}, Anchor::Centre);
        if (Label* caption = button.GetObject().GetInChildren<Label>(true))
            LocalizedLabel::On(*caption, Text(look.entry));
        auto& section = button.GetObject().Add<UI::IAPSectionButton>();
        section.section = look.section;
        section.image = button.GetObject().Find("Face")->Get<Image>();
        // IAPSectionButton::Awake saves the colour it finds on the image as the unselected one, so
        // it has to be set before that runs.
        section.image->color = Theme::Hex(0xB8A8E0);
        section.pressedColor = Theme::White;
        shop.buttons.emplace_back(&section);
    }
}

void FeedbackPopup(Object& root, IAPShopUI& shop) {
    Object& layer = Kit::Rect(root, "Feedback", Anchor::Stretch, {0, 0});
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    // Above the offer popups, which sort at Popups - 10, so feedback on a purchase made from an
    // offer is not hidden behind them.
    canvas.sortingOrder = CanvasOrder::Popups - 5;
    Image& background = Kit::Fill(layer, "FeedbackBackground", Theme::Hex(0x170C3C, 0.5f), Anchor::Stretch, {0, 0});
    // The popup is a child of the background, so switching the background off hides both, as the
    // feedback sequences do at their end.
    Object& popup = Kit::Rect(background.GetObject(), "FeedbackPopup", Anchor::Centre, {860, 360});
    Object& body = Panel(popup, "Panel", Anchor::Stretch, {0, 0});
    Label& text = BodyText(body, "Text", "", Theme::Text::Body, Anchor::Stretch, {0, 0});
    shop.feedbackTxt = &LocalizedLabel::On(text);
    shop.feedbackBackgroundImg = &background;
    shop.feedbackPopupTrans = &popup;
    // Hidden and at zero scale is the rest state that HideFeedbackInstantly also leaves, and
    // ShowFeedback grows the popup from there.
    background.GetObject().SetActive(false);
    popup.transform.SetLocalScale(glm::vec3(0));
}

IAPShopUI& BuildScreen(Scene& scene, const ShopCatalogue& catalogue) {
    Object& root = scene.CreateObject("Shop Screen");
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = CanvasOrder::Screens + 4;
    Object& screen = Kit::Rect(root, "Screen", Anchor::Stretch, {0, 0});
    Kit::ScreenBackdrop(screen);
    Object& heading = Kit::Rect(screen, "Heading", Anchor::Top, {900, 10}, {0, -TopBarHeight - 30});
    Object& ribbon = Ribbon(heading, "", 900);
    if (Label* title = ribbon.GetInChildren<Label>(true)) LocalizedLabel::On(*title, Text("title"));

    auto& shop = root.Add<IAPShopUI>();
    shop.canvas = &canvas;
    shop.rvNotSeenLStr = Text("rvNotSeen");
    SectionButtons(screen, shop);
    const float listTop = TopBarHeight + 290;
    // The view is shortened by both bars and then shifted to sit between them. With a listTop of
    // 500 and a TabBarHeight of 200 it loses 710 and moves down 150, which leaves 505 free at the
    // top and 205 at the bottom.
    Object& view = Kit::Rect(screen, "ShopList", Anchor::Stretch, {0, -(listTop + TabBarHeight + 10)},
                             {0, (TabBarHeight - listTop) / 2});
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollRect>();
    Object& content = Kit::Rect(view, "Content", Anchor::StretchTop, {0, 0});
    auto& column = content.Add<VerticalLayoutGroup>();
    column.spacing = 30;
    // The deep bottom padding lets the last section scroll further up towards the reference point.
    column.padding = {.top = 10, .bottom = 400};
    column.childAlignment = Alignment::UpperCentre;
    // The content's height follows its children, so the scroll range grows when a pool group
    // opens.
    content.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.content = &content;
    scroll.viewport = &view;
    shop.scrollRect = &scroll;
    shop.content = &content;
    // A child of the view and not of the content, so it stays still while the list moves. SnapTo
    // lines sections up with its y of -10.
    shop.showTrans = &Kit::Rect(view, "Show Point", Anchor::Top, {10, 10}, {0, -10});
    for (const SectionLook& look : Sections)
        shop.sections.emplace_back(look.section, &BuildSection(content, look, catalogue));
    FeedbackPopup(root, shop);
    return shop;
}

// Builds one offer's popup and hands its parts to SpecialOfferUI. The bundle must not be null, as
// it is used at once; BuildShop tests it before the call.
void OfferPopup(Object& layer, const ShopCatalogue::Offer& offer) {
    Object& root = Kit::Rect(layer, "Offer " + offer.bundle->AssetName(), Anchor::Stretch, {0, 0});
    Image& dim = Kit::Fill(root, "Dim", Theme::Dim, Anchor::Stretch, {0, 0});
    Object& popup = Kit::Rect(root, "Popup", Anchor::Centre, {920, 1060});
    Object& body = Panel(popup, "Panel", Anchor::Stretch, {0, 0});
    Object& ribbon = Ribbon(body, " ");
    auto& ui = root.Add<SpecialOfferUI>();
    ui.bundle = offer.bundle;
    ui.priorityIndex = offer.priorityIndex;
    ui.background = &dim;
    ui.popupTrans = &popup;
    ui.titleTxt = ribbon.GetInChildren<Label>(true);
    LocalizedLabel::On(BodyText(body, "Tagline", "", Theme::Text::Body, Anchor::StretchTop, {0, 90}, {0, -80}),
                       Text("offerTagline"));
    Object& row = Kit::Rect(body, "Products", Anchor::Centre, {820, 420}, {0, 40});
    auto& layout = row.Add<HorizontalLayoutGroup>();
    layout.spacing = 30;
    layout.childAlignment = Alignment::MiddleCentre;
    const auto& products = offer.bundle->Products();
    // At most three products are shown: three slots of 250 with two gaps of 30 take 810 of the
    // row's 820.
    for (size_t i = 0; i < products.size() && i < 3; ++i) {
        Object& slot = Well(row, "Slot", Anchor::Centre, {250, 340});
        Image& icon = Kit::Rect(slot, "Icon", Anchor::Centre, {200, 200}, {0, 40}).Add<Image>();
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        Label& amount = DisplayText(slot, "Amount", "", Theme::Text::Counter, Anchor::Bottom, {240, 80}, {0, 20});
        // The key is the product's index in the bundle. Each product shown gets one slot, though
        // the map allows more.
        ui.productRewDict[static_cast<int>(i)].push_back({&icon, &amount});
    }
    Button& buy = MakeButton(body, "OfferBuyButton", {.colour = ButtonColour::Ribbon, .label = " ", .size = {480, 170}},
                             Anchor::Bottom, {0, 10});
    Object& face = *buy.GetObject().Find("Face");
    Image& priceIcon = Kit::Rect(face, "PriceIcon", Anchor::Left, {90, 90}, {50, 6}).Add<Image>();
    priceIcon.raycastTarget = false;
    ui.priceIcon = &priceIcon;
    ui.priceTxt = &DisplayText(face, "Price", "", Theme::Text::Button, Anchor::Stretch, {-140, 0}, {45, 6});
    ui.buyButton = &buy;
    ui.closeButtonMini =
        &IconButton(popup, "OfferCloseButton", Icon::Close, ButtonColour::Utility, 120, Anchor::TopRight, {10, 10});
}

// Finds the Shop button by searching the scene's roots, so the tab bar must be in the scene before
// BuildShop runs; a button added later gets neither lock nor badges.
void DressShopTab(Scene& scene) {
    for (const auto& root : scene.Roots())
        for (TabBarTool::TabBarButton* button : root->GetAllInChildren<TabBarTool::TabBarButton>(true)) {
            if (button->tab != TabBarTool::Tab::Shop) continue;
            auto& lock = button->GetObject().Add<ShopUnlockCondition>();
            lock.warningMessage = Text("lockedShop");
            lock.warningMessageTutorial = {"TabBar", "lockedTutorial"};
            // The tab's badge sits on its icon.
            Object* badge = button->iconImg ? button->iconImg->GetObject().Find("Badge") : nullptr;
            // A button without an icon or a badge keeps the lock just added and goes without the
            // alert and video badges.
            if (!badge) continue;
            badge->Add<ShopTabAlertBadge>();
            // The video badge sits where the free one does and shows only while that one is hidden.
            Image& free = SpriteImage(*badge->Parent(), "FreeBadge", "badge", Anchor::TopRight, {60, 60}, {22, 12});
            IconImage(free.GetObject(), Icon::Video, Anchor::Centre, 40);
            free.GetObject().SetActive(false);
            free.GetObject().Add<ShopTabFreeBadge>();
        }
}

}  // namespace

void BuildShop(Scene& scene) {
    // Managers and tab lock are made before the catalogue is looked up, so they exist even when
    // there is none. In that case no screen is built, and the static calls of IAPShopUI do
    // nothing.
    Object& managers = scene.CreateObject("Shop Managers");
    managers.Add<IAPManager>().connectingLStr = Text("connecting");
    managers.Add<SpecialOffersManager>();
    DressShopTab(scene);
    const ShopCatalogue* catalogue = ShopCatalogue::Find();
    if (!catalogue) return;
    BuildScreen(scene, *catalogue);
    Object& offers = scene.CreateObject("Special Offers");
    auto& canvas = offers.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = CanvasOrder::Popups - 10;
    for (const ShopCatalogue::Offer& offer : catalogue->offers)
        if (offer.bundle) OfferPopup(offers, offer);
}

}  // namespace IAPSystem
