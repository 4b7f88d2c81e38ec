/*
 * Builds a card's readable face and the revealed card's overlay as trees of UI objects. Small
 * helpers make a placed picture, a line of text or a sliced banner; the builders combine these and
 * store the ones that change later in the CompletedCardUI or UnpackedCardUI they return. Nothing
 * about a particular card is read while building, so pictures and text that depend on the card
 * start unset. The face has to exist before the overlay, which is made as its child and keeps a
 * reference to its component. PrepareFace stands apart: it builds nothing and only readies
 * pictures.
 */
#include "collection/views/card_face_view.h"

#include "collection/upgrades/duplicate_banner.h"
#include "collection/views/completed_card_ui.h"
#include "collection/views/unpacked_card_ui.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "ui/kit/icons.h"
#include "ui/kit/theme.h"

namespace CardViews {

namespace {

namespace Theme = Kit::Theme;

// The card's face in its own units: 252 x 352, origin at the centre, y up; the art window is 12 units in.
Object& Place(Object& parent, std::string name, glm::vec2 centre, glm::vec2 size) {
    // Anchors and pivot all sit at the middle, so `centre` is the offset from the parent's centre
    // to the child's, whatever their sizes. A child at x -86 in a parent at x 3 therefore lies at
    // x -83 on the face.
    return AddRect(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
}

Image& Picture(Object& parent, std::string name, glm::vec2 centre, glm::vec2 size, const Sprite* sprite = nullptr) {
    auto& image = Place(parent, std::move(name), centre, size).Add<Image>();
    image.sprite = sprite;
    // The face is only looked at: its pictures and words take no pointer hits, so a press reaches
    // whatever lies behind them.
    image.raycastTarget = false;
    return image;
}

// What every face shows, whatever its card.
const Sprite* BannerPicture() { return Sprite::Load("images/ui/banner"); }
const Sprite* PillPicture() { return Sprite::Load("images/frames/ability_pill"); }

/// The kit's banner, sliced thin enough for the card's small badges, in `colour`, on `object`.
Image& BannerOn(Object& object, float borderScale, glm::vec4 colour = Theme::White) {
    auto& banner = object.Add<Image>();
    banner.sprite = BannerPicture();
    banner.type = Image::Type::Sliced;
    banner.borderScale = borderScale;
    banner.color = colour;
    banner.raycastTarget = false;
    return banner;
}

Label& Words(Object& parent, std::string name, glm::vec2 centre, glm::vec2 size, Label::Style style,
             std::string text = {}) {
    auto& label = Place(parent, std::move(name), centre, size).Add<Label>();
    // With wrapping off, a long text has to shrink through the style's auto size instead of
    // breaking onto a second line that the box has no room for.
    style.wrap = false;
    label.SetStyle(style);
    label.SetText(std::move(text));
    label.raycastTarget = false;
    label.color = Theme::White;
    return label;
}

// `size` is the ceiling and half of it the floor: the card's name, at 28, may shrink to 14 in a
// long translation.
Label::Style Display(float size, HorizontalAlignment horizontal = HorizontalAlignment::Centre) {
    return {.size = size,
            .weight = 900,
            .horizontal = horizontal,
            .autoSize = true,
            .minSize = size * 0.5f,
            .maxSize = size,
            .outlined = true,
            .outlineColour = Theme::Ink};
}

Label::Style Small(float size, HorizontalAlignment horizontal) {
    return {.size = size,
            .weight = 800,
            .horizontal = horizontal,
            .autoSize = true,
            .minSize = size * 0.6f,
            .maxSize = size,
            .characterSpacing = 0.05f};
}

void BuildPower(Object& face, CompletedCardUI& ui) {
    // The number is a child of the seal, so it moves and scales with it. The upgrade side in the
    // card view builder depends on this nesting: it takes the label's parent as the seal and its
    // grandparent as the face.
    Image& seal = Picture(face, "Power", {79, -66}, {84, 84});
    ui.powerSeal = seal;
    Label::Style number = Display(41);
    // Raises the floor from the style's own 41 * 0.5 = 20.5.
    number.minSize = 22;
    ui.powerText = Words(seal.GetObject(), "PowerText", {0, 1}, {70, 50}, number);
}

void BuildAbility(Object& face, CompletedCardUI& ui) {
    Image& pill = Picture(face, "Ability", {3, -127}, {212, 32}, PillPicture());
    ui.abilityIconContainer = pill.GetObject();
    // Measured from the pill's centre, the icon spans -101 to -71 and the name's box begins at 21
    // - 81 = -60, which leaves 11 units between them.
    ui.abilityIcon = Picture(pill.GetObject(), "AbilityIcon", {-86, 0}, {30, 30});
    // The name starts a little clear of the icon, so the two never touch.
    Label& name = Words(pill.GetObject(), "AbilityText", {21, 0}, {162, 26}, Small(17, HorizontalAlignment::Left));
    name.color = Theme::Ink;
    ui.abilityText = name;
}

void BuildShinyBadge(Object& face, CompletedCardUI& ui) {
    Object& badge = Place(face, "ShinyBadge", {0, 150}, {96, 30});
    ui.shinyBadge = badge.Add<CanvasGroup>();
    BannerOn(badge, 0.12f, Theme::Gold);
    Label& word = Words(badge, "Label", {8, 1}, {70, 24}, Display(17), "SHINY");
    Localize(word.GetObject(), LocalizedString("Cards", "card-shiny"));
    ui.shinyBadgeStar = Picture(badge, "Star", {-40, 2}, {30, 30}, Kit::SpriteOf(Kit::Icon::Star));
    // The streak waits out of sight: it spans -162 to -138, while the badge's left edge is at -48.
    // The mask added to the badge below hides it until it is moved across.
    Object& glow = Place(badge, "Glow", {-150, 0}, {24, 40});
    auto& streak = glow.Add<Image>();
    streak.color = Theme::Hex(0xFFFFFF, 0.45f);
    streak.raycastTarget = false;
    ui.shinyBadgeGlow = glow;
    badge.Add<RectMask>();
}

CompletedCardUI& BuildFace(Object& card) {
    Object& face = Place(card, "Face UI", {0, 0}, {252, 352});
    face.Add<CanvasGroup>();
    auto& ui = face.Add<CompletedCardUI>();
    // The plate fills the whole face, so it is added first and the later siblings go on top of it.
    ui.plateImage = Picture(face, "Plate", {0, 0}, {252, 352});
    // At 62 units wide the icon reaches x -129 and y 179, 3 units past the card's left and top
    // edges. That works because the face carries no mask; clipping the face would cut the icon.
    ui.elementIcon = Picture(face, "Element", {-98, 148}, {62, 62});
    Image& badge = Picture(face, "RarityBadge", {98, 148}, {52, 52});
    ui.rarityBadgeImage = badge;
    // The name's box spans -105 to 33 and the power seal begins at 79 - 42 = 37, so even a full
    // line stops short of the seal.
    ui.nameText = Words(face, "Name", {-36, -90}, {138, 38}, Display(28, HorizontalAlignment::Left));
    BuildPower(face, ui);
    BuildAbility(face, ui);
    Label& rarity = Words(face, "RarityText", {-42, -155}, {124, 16}, Small(11.5f, HorizontalAlignment::Left));
    rarity.color = Theme::Cream;
    // The rarity is kept as a localized label because its words are translated; the serial below
    // is kept as a plain label.
    ui.rarityBadgeText = rarity.GetObject().Add<LocalizedLabel>();
    Label& serial = Words(face, "Serial", {62, -155}, {90, 16}, Small(11.5f, HorizontalAlignment::Right));
    serial.color = Theme::Hex(0xCDB8F5);
    ui.serialText = serial;
    BuildShinyBadge(face, ui);
    return ui;
}

UnpackedCardUI& BuildOverlay(Object& face, CompletedCardUI& main) {
    Object& overlay = Place(face, "Reveal UI", {0, 0}, {252, 352});
    overlay.Add<CanvasGroup>();
    auto& ui = overlay.Add<UnpackedCardUI>();
    ui.mainUI = main;

    // The duplicate banner waits off the card's left edge, clipped by the card.
    Object& strip = Place(overlay, "DuplicateStrip", {0, 30}, {252, 60});
    strip.Add<RectMask>();
    // The banner spans -636 to -404 and the strip's left edge is at -126, so none of it shows at
    // first. At x 0 it would sit inside the strip with 10 units free on either side.
    Object& banner = Place(strip, "DuplicateBanner", {-520, 0}, {232, 44});
    banner.Add<CanvasGroup>();
    banner.Add<UpgradeSystem::DuplicateBanner>();
    BannerOn(banner, 0.15f, Theme::Utility);
    Label& duplicate = Words(banner, "Label", {0, 2}, {190, 32}, Display(22), "DUPLICATE");
    Localize(duplicate.GetObject(), LocalizedString("Cards", "card-duplicate"));
    ui.duplicateBanner = banner;

    Image& stamp = BannerOn(Place(overlay, "NewBadge", {-84, 104}, {92, 34}), 0.12f);
    stamp.GetObject().transform.SetLocalEulerAngles({0, 0, 12});
    Label& fresh = Words(stamp.GetObject(), "Label", {0, 2}, {70, 26}, Display(22), "NEW");
    Localize(fresh.GetObject(), LocalizedString("Cards", "card-new"));
    ui.newCardBadge = stamp;

    // The rarity's name rises from behind the card's top edge.
    Object& sky = AddRect(overlay, "RarityStrip", {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {120, 90});
    sky.Add<RectMask>();
    // Its top edge is pinned to the strip's bottom edge, so it hangs wholly below the strip and is
    // clipped away until it is moved up. The strip stretches to the card's 252 units plus 120,
    // which is 372 and enough for the banner's 300.
    Object& rarity = AddRect(sky, "RarityBanner", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0}, {300, 80});
    ui.cardRarityTextTransform = rarity;
    Label& rarityWords = Words(rarity, "Label", {0, 0}, {300, 70}, Display(52));
    rarityWords.color = Theme::Gold;
    ui.cardRarityText = rarityWords.GetObject().Add<LocalizedLabel>();

    // Centred at -206 and 40 high, the bar runs from -186 to -226, so it starts 10 units below the
    // card's bottom edge at -176.
    Image& shade = Picture(overlay, "PercentageBack", {0, -206}, {300, 40});
    shade.color = Theme::NightShade;
    ui.playersPercentageBackground = shade;
    Label& share = Words(overlay, "Percentage", {0, -206}, {290, 32}, Display(20));
    ui.playersPercentageText = share.GetObject().Add<LocalizedLabel>();
    return ui;
}

}  // namespace

// Each is built as one build, so its components wake together once they are wired, wherever it is made.
CompletedCardUI& BuildFaceUI(Object& card) {
    CompletedCardUI* built = nullptr;
    // The pointer is filled inside the build and read right after it, so the function must have
    // run by the time Build returns.
    World::Current().Build([&] { built = &BuildFace(card); });
    return *built;
}

UnpackedCardUI& BuildRevealOverlay(Object& face, CompletedCardUI& main) {
    UnpackedCardUI* built = nullptr;
    World::Current().Build([&] { built = &BuildOverlay(face, main); });
    return *built;
}

void PrepareFace(const CardData& card) {
    // Either shared picture may be absent; it is then skipped and the card's own pictures are
    // still prepared.
    for (const Sprite* picture : {BannerPicture(), PillPicture()})
        if (picture) picture->Prepare();
    CompletedCardUI::PreparePictures(card);
}

}  // namespace CardViews
