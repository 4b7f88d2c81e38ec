#include "packs/shop/home_shop_view.h"
#include "core/services/device/horizontal_fov.h"

#include <memory>
#include <string>

#include "collection/catalogue/card_pack_data.h"
#include "collection/views/card_prop_setters.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/pack_views.h"
#include "core/camera/virtual_camera.h"
#include "core/design/game_design.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "packs/shop/hit_distribution_display.h"
#include "packs/shop/neon_light_flicker.h"
#include "packs/shop/shop_audio_player.h"
#include "packs/shop/shop_state.h"
#include "packs/shop/shop_tutorial.h"
#include "packs/shop/shop_ui.h"
#include "packs/shop/shop_window.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

using namespace Kit;

/// The cabinet's measures, in world units: x across, y up, z away from the shopper.
namespace Cabinet {
constexpr float Width = 27, Height = 30, Depth = 8;
constexpr float Plinth = 3;
constexpr float ShelfY = 16.2f;
constexpr float SlotSpacing = 8.4f;
constexpr int PacksPerBox = 5;
}  // namespace Cabinet

/// The shop's wood and paint are mostly matte.
std::shared_ptr<Material> Lit(glm::vec4 colour, float smoothness = 0.2f, const char* shader = "standard") {
    return Props::Lit(colour, smoothness, shader);
}

/// Lit from within: lamps and neon tubes, which no light shades.
std::shared_ptr<Material> Glowing(glm::vec4 colour) { return Lit(colour, 0, "standard:UNLIT"); }

std::shared_ptr<Material> Clear(glm::vec4 colour, BlendMode blend = BlendMode::Alpha) {
    auto material =
        std::make_shared<Material>(ShaderLibrary::Current().Get("standard"), RenderState::Transparent(blend));
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", 0.9f);
    return material;
}

std::shared_ptr<Material> Rug() {
    auto material = std::make_shared<Material>(ShaderLibrary::Current().Get("standard"),
                                               RenderState::Transparent(BlendMode::Alpha));
    material->SetTexture("_BaseMap", Sprite::Load("images/ui/well")->SharedTexture());
    material->SetColor("_BaseColor", Theme::Utility);
    return material;
}

/// Colours a pack box's panels with the frame colour of the pack it holds, whenever the shop gives it another.
class PackBoxTint : public Component {
public:
    Ref<CardPackBox> box;
    std::vector<Ref<MeshRenderer>> panels;

private:
    void LateUpdate() override {
        CardPackData* pack = box ? box->PackData() : nullptr;
        if (pack == _tinted || !pack) return;
        _tinted = pack;
        for (const auto& panel : panels) panel->properties.SetColor("_BaseColor", pack->Graphics.ItemFrameColor);
    }

    CardPackData* _tinted = nullptr;
};

/// The shop's shared shapes and finishes.
struct ShopKit {
    std::shared_ptr<const Mesh> cube = std::make_shared<Mesh>(MeshBuilder::Box());
    std::shared_ptr<const Mesh> quad = std::make_shared<Mesh>(MeshBuilder::Quad());
    // The shelf shows its packs a hand's width wide, where an eighth of the opening's triangles look the same. On a
    // software renderer each triangle costs its set-up on the one thread that feeds the rasteriser, and a small one
    // is shaded over whole blocks of pixels it barely touches.
    std::shared_ptr<const Mesh> pack = std::make_shared<Mesh>(MeshBuilder::Pack({.columns = 16, .rows = 12}));
    std::shared_ptr<Material> wood = Lit(Theme::Wood, 0.3f);
    std::shared_ptr<Material> woodShade = Lit(Theme::WoodShade, 0.2f);
    std::shared_ptr<Material> inside = Lit(Theme::Hex(0x5A2E6E), 0.1f);
    std::shared_ptr<Material> wall = Lit(Theme::Night, 0.05f);
    std::shared_ptr<Material> wallStripe = Lit(Theme::Hex(0x3D2270), 0.05f);
    std::shared_ptr<Material> floor = Lit(Theme::Hex(0xB06A35), 0.25f);
    std::shared_ptr<Material> rug = Rug();
    std::shared_ptr<Material> awning = Lit(Theme::Ribbon, 0.3f);
    std::shared_ptr<Material> awningLight = Lit(Theme::Cream, 0.3f);
    std::shared_ptr<Material> gold = Lit(Theme::Gold, 0.7f);
    std::shared_ptr<Material> lamp = Glowing(Theme::Hex(0xFFF2C4));
    std::shared_ptr<Material> tube = Glowing(Theme::Hex(0x7FF3FF));
    std::shared_ptr<Material> signBoard = Lit(Theme::NightShade, 0.4f);
    std::shared_ptr<Material> halo = Props::WithPicture(Props::Glow(Theme::White), "images/stage/spotlight");
    std::shared_ptr<Material> glass = Clear(Theme::Hex(0xBFE6FF, 0.22f));
    std::shared_ptr<Material> plastic = Clear(Theme::Hex(0xFFFFFF, 0.16f));
    std::shared_ptr<Material> packArt = Lit(Theme::White, 0.6f);
    std::shared_ptr<Material> packBack = Lit(Theme::Hex(0xD9D2E9), 0.7f);
    std::shared_ptr<Material> boxArt = Lit(Theme::White, 0.3f);
    std::shared_ptr<Material> boxPanel = Lit(Theme::White, 0.25f);
};

MeshRenderer& Block(Object& parent, std::string name, const ShopKit& kit, std::shared_ptr<const Material> material,
                    glm::vec3 position, glm::vec3 size, bool shadows = true) {
    return Props::Piece(parent, std::move(name), kit.cube, std::move(material), position, size, shadows);
}

/// A canvas in the world, `pixels` wide and high at `unitsPerPixel`, facing the shopper.
Object& WorldCanvas(Object& parent, std::string name, glm::vec3 position, glm::vec2 pixels, float unitsPerPixel) {
    Object& sign = parent.AddChild(std::move(name));
    auto& canvas = sign.Add<Canvas>();
    canvas.mode = Canvas::Mode::World;
    sign.transform.MakeRect().sizeDelta = pixels;
    sign.transform.SetLocalPosition(position);
    sign.transform.SetLocalScale(glm::vec3(unitsPerPixel));
    return sign;
}

Label& WorldLabel(Object& canvas, std::string name, std::string text, Theme::Text role, glm::vec2 size,
                  glm::vec2 offset = {0, 0}) {
    return DisplayText(canvas, std::move(name), std::move(text), role, Anchor::Centre, size, offset);
}

void BuildRoom(Object& root, const ShopKit& kit) {
    Object& room = root.AddChild("Room");
    Block(room, "Wall", kit, kit.wall, {0, 30, 7}, {140, 90, 1}, false);
    for (int i = -8; i <= 8; i += 2)
        Block(room, "Stripe", kit, kit.wallStripe, {i * 4.f, 30, 6.4f}, {3.2f, 90, 0.2f}, false);
    Block(room, "Floor", kit, kit.floor, {0, -0.5f, -50}, {140, 1, 120}, false);
    // A round-cornered rug in front of the cabinet, where the shopper stands.
    Object& rug = room.AddChild("Rug");
    rug.transform.SetLocalPosition({0, 0.05f, -24});
    rug.transform.SetLocalEulerAngles({90, 0, 0});
    rug.transform.SetLocalScale({46, 34, 1});
    auto& mat = rug.Add<MeshRenderer>();
    mat.mesh = kit.quad;
    mat.material = kit.rug;
    mat.castsShadows = false;
}

void BuildCarcass(Object& cabinet, const ShopKit& kit) {
    using namespace Cabinet;
    const float half = Width / 2;
    Block(cabinet, "Back", kit, kit.inside, {0, Height / 2, Depth / 2}, {Width, Height, 0.6f});
    Block(cabinet, "Left Side", kit, kit.wood, {-half, Height / 2, 0}, {1, Height, Depth});
    Block(cabinet, "Right Side", kit, kit.wood, {half, Height / 2, 0}, {1, Height, Depth});
    Block(cabinet, "Top", kit, kit.wood, {0, Height, 0}, {Width + 1.4f, 1.2f, Depth + 0.8f});
    Block(cabinet, "Plinth", kit, kit.wood, {0, Plinth / 2, 0}, {Width + 1.4f, Plinth, Depth + 0.8f});
    for (int i = -1; i <= 1; ++i) {
        Block(cabinet, "Drawer", kit, kit.woodShade, {i * 8.6f, Plinth / 2, -Depth / 2 - 0.45f}, {7.6f, 1.9f, 0.2f});
        Block(cabinet, "Knob", kit, kit.gold, {i * 8.6f, Plinth / 2, -Depth / 2 - 0.7f}, {0.7f, 0.7f, 0.4f});
    }
    Block(cabinet, "Shelf", kit, kit.wood, {0, ShelfY, -0.2f}, {Width, 0.9f, Depth - 0.4f});
    Block(cabinet, "Shelf Lip", kit, kit.woodShade, {0, ShelfY - 0.2f, -Depth / 2 - 0.1f}, {Width, 1.4f, 0.4f});
    Block(cabinet, "Base Lip", kit, kit.woodShade, {0, Plinth + 0.1f, -Depth / 2 - 0.1f}, {Width, 1.2f, 0.4f});
    for (int i = -1; i <= 1; ++i)
        Block(cabinet, "Lamp", kit, kit.lamp, {i * SlotSpacing, Height - 0.75f, -1}, {3.4f, 0.3f, 1.2f}, false);
}

void BuildAwning(Object& cabinet, const ShopKit& kit) {
    Object& awning = cabinet.AddChild("Awning");
    awning.transform.SetLocalPosition({0, Cabinet::Height + 1.9f, -Cabinet::Depth / 2 - 1.2f});
    awning.transform.SetLocalEulerAngles({-28, 0, 0});
    constexpr int Stripes = 9;
    const float stripe = (Cabinet::Width + 3) / Stripes;
    for (int i = 0; i < Stripes; ++i) {
        const float x = (i - (Stripes - 1) / 2.f) * stripe;
        Block(awning, "Stripe", kit, i % 2 ? kit.awningLight : kit.awning, {x, 0, 0}, {stripe, 0.5f, 6});
        // The scalloped hem.
        Block(awning, "Scallop", kit, i % 2 ? kit.awningLight : kit.awning, {x, -0.6f, -3},
              {stripe * 0.8f, 1.4f, 0.4f});
    }
}

void BuildSign(Object& cabinet, const ShopKit& kit) {
    Object& sign = cabinet.AddChild("Neon Sign");
    sign.transform.SetLocalPosition({0, Cabinet::Height + 8.2f, 1});
    Block(sign, "Board", kit, kit.signBoard, {0, 0, 0.6f}, {24, 7.4f, 0.6f});
    // The tube around the board.
    Block(sign, "Tube Top", kit, kit.tube, {0, 3.4f, 0}, {23, 0.35f, 0.35f}, false);
    Block(sign, "Tube Bottom", kit, kit.tube, {0, -3.4f, 0}, {23, 0.35f, 0.35f}, false);
    Block(sign, "Tube Left", kit, kit.tube, {-11.5f, 0, 0}, {0.35f, 7.15f, 0.35f}, false);
    Block(sign, "Tube Right", kit, kit.tube, {11.5f, 0, 0}, {0.35f, 7.15f, 0.35f}, false);
    Block(sign, "Star", kit, kit.gold, {0, 4.6f, 0}, {1.6f, 1.6f, 0.4f})
        .GetObject()
        .transform.SetLocalEulerAngles({0, 0, 45});
    // The tubes and letters bloom: a soft pink light spills over the wall around the board and over the letters.
    MeshRenderer& halo = Props::Piece(sign, "Halo", kit.quad, kit.halo, {0, 0, 1.2f}, {46, 24, 1}, false);
    // The flicker dims the halo through its own colour, so the colour lives on the renderer.
    halo.properties.SetColor("_BaseColor", Theme::Hex(0xFF5FC8, 0.6f));

    Object& canvas = WorldCanvas(sign, "Letters", {0, 0, -0.3f}, {1100, 320}, 0.02f);
    Image& glow = Kit::Fill(canvas, "Glow", Theme::Hex(0xFF5FC8, 0.2f), Anchor::Centre, {1300, 420});
    glow.sprite = Sprite::Load("images/stage/spotlight");
    Label& letters = WorldLabel(canvas, "Title", "Foilbound", Theme::Text::Hero, {1100, 300});
    Label::Style style = letters.GetStyle();
    style.size = style.maxSize = 230;
    style.outlineColour = Theme::Hex(0xB0106E);
    letters.SetStyle(style);
    letters.color = Theme::Hex(0xFF9CE4);

    auto& flicker = sign.Add<NeonLightFlicker>();
    flicker.textRenderer = &letters;
    flicker.glowRenderer = &halo;
    flicker.glowSprite = &glow;
    // Our glow is brighter than the defaults: the sign reads from across the room.
    flicker.glowSpriteRange = {0, 0.35f};
    flicker.glowMatRange = {0, 0.6f};
}

Object& Door(Object& cabinet, const ShopKit& kit, const char* name, float side) {
    using namespace Cabinet;
    Object& hinge = cabinet.AddChild(name);
    hinge.transform.SetLocalPosition({side * (Width / 2 + 0.3f), Plinth + (Height - Plinth) / 2, -Depth / 2 - 0.6f});
    const float width = Width / 2 - 0.2f, height = Height - Plinth - 0.6f;
    const float middle = -side * width / 2;
    Block(hinge, "Stile Out", kit, kit.wood, {-side * 0.5f, 0, 0}, {1, height, 0.6f});
    Block(hinge, "Stile In", kit, kit.wood, {-side * (width - 0.5f), 0, 0}, {1, height, 0.6f});
    Block(hinge, "Rail Top", kit, kit.wood, {middle, height / 2 - 0.5f, 0}, {width, 1, 0.6f});
    Block(hinge, "Rail Bottom", kit, kit.wood, {middle, -height / 2 + 0.5f, 0}, {width, 1, 0.6f});
    Block(hinge, "Handle", kit, kit.gold, {-side * (width - 1.4f), 0, -0.5f}, {0.4f, 2.4f, 0.4f});
    Block(hinge, "Glass", kit, kit.glass, {middle, 0, 0}, {width - 1.6f, height - 1.6f, 0.1f}, false);
    return hinge;
}

CardPackBox& PackBox(Object& shelf, const ShopKit& kit, int slot) {
    Object& object = shelf.AddChild("Pack Box " + std::to_string(slot + 1));
    object.transform.SetLocalPosition({(slot - 1) * Cabinet::SlotSpacing, Cabinet::ShelfY + 0.45f, -0.6f});
    // The box faces the shopper, so its forward axis is the way it slides out when chosen; inside it +z is the front.
    object.transform.SetLocalEulerAngles({0, 180, 0});
    auto& box = object.Add<CardPackBox>();
    auto& look = object.Add<CardPackBoxGraphic>();
    box.packBoxGraphic = &look;
    auto& tint = object.Add<PackBoxTint>();
    tint.box = &box;
    const auto panel = [&](const char* name, glm::vec3 at, glm::vec3 size) {
        tint.panels.emplace_back(&Block(object, name, kit, kit.boxPanel, at, size));
    };
    panel("Bottom", {0, 0.2f, 0}, {7.6f, 0.4f, 5});
    panel("Back", {0, 4.6f, -2.3f}, {7.6f, 9.2f, 0.4f});
    panel("Left", {-3.6f, 2.4f, 0}, {0.4f, 4.8f, 5});
    panel("Right", {3.6f, 2.4f, 0}, {0.4f, 4.8f, 5});
    panel("Front", {0, 1.6f, 2.4f}, {7.6f, 3.2f, 0.4f});
    // The band is deep enough for a pack's name on two lines, so a long one keeps a size that reads from the door.
    Block(object, "Band", kit, kit.signBoard, {0, 1.6f, 2.65f}, {7.2f, 2.6f, 0.1f}, false);

    // Packs stand one behind the other: graphic 0 at the front goes first.
    for (int i = 0; i < Cabinet::PacksPerBox; ++i) {
        Object& pack = object.AddChild("Pack " + std::to_string(i + 1));
        const float lean = i % 2 ? 2.5f : -2.5f;
        pack.transform.SetLocalPosition({lean * 0.12f, 3.6f + 0.32f * i, 1.2f - 0.75f * i});
        pack.transform.SetLocalEulerAngles({-10, 180, lean});
        pack.transform.SetLocalScale(glm::vec3(0.62f));
        box.packsGraphics.emplace_back(&CardViews::DressPackModel(pack, {kit.pack, kit.packArt, kit.packBack}));
    }

    Object& title = WorldCanvas(object, "Title", {0, 1.6f, 2.75f}, {700, 250}, 0.01f);
    title.transform.SetLocalEulerAngles({0, 180, 0});
    Label& name = WorldLabel(title, "Name", "", Theme::Text::Small, {680, 240});
    Label::Style style = name.GetStyle();
    style.autoSize = true;
    style.maxSize = 88;
    // A long pack name ("Sobre de Hondonada Musgosa") takes the band's two lines rather than shrinking on one.
    style.wrap = true;
    style.lineSpacing = 0.8f;
    name.SetStyle(style);
    look.titleText = &name.GetObject().Add<LocalizedLabel>();

    Object& tag = WorldCanvas(shelf, "Price Tag " + std::to_string(slot + 1),
                              {(slot - 1) * Cabinet::SlotSpacing, Cabinet::ShelfY - 0.3f, -Cabinet::Depth / 2 - 0.4f},
                              {300, 110}, 0.017f);
    Well(tag, "Pill", Anchor::Centre, {280, 100});
    IconImage(tag, Icon::Coin, Anchor::Left, 70, {22, 0});
    look.priceText = &WorldLabel(tag, "Price", "", Theme::Text::Counter, {170, 100}, {30, 0});
    return box;
}

PromoBoxGraphic& PromoBox(Object& shelf, const ShopKit& kit, int slot) {
    Object& object = shelf.AddChild("Promo Box " + std::to_string(slot + 1));
    object.transform.SetLocalPosition({(slot - 1) * Cabinet::SlotSpacing, Cabinet::Plinth + 0.5f, -0.4f});
    object.transform.SetLocalEulerAngles({0, slot == 1 ? 0.f : (slot == 0 ? 6.f : -6.f), 0});
    auto& graphic = object.Add<PromoBoxGraphic>();
    MeshRenderer& bottom = Block(object, "Bottom Box", kit, kit.boxArt, {0, 4, 0}, {6.6f, 8, 4.2f});
    MeshRenderer& top = Block(object, "Top Box", kit, kit.boxArt, {0, 8.4f, 0}, {6.9f, 0.9f, 4.5f});
    Block(object, "Plastic", kit, kit.plastic, {0, 4.5f, 0}, {7.1f, 9.2f, 4.7f}, false);
    graphic.BottomBox = &bottom.GetObject();
    graphic.TopBox = &top.GetObject();
    graphic.Plastic = object.Find("Plastic");
    graphic.boxBottomRenderer = &bottom;
    graphic.boxTopRenderer = &top;
    return graphic;
}

/// A light that breathes over a button's face, under its caption, so the eye finds the one to press.
Object& Glow(Button& button, const char* sprite) {
    Object& face = *button.GetObject().Find("Face");
    Image& light = SpriteImage(face, "Glow", sprite, Anchor::Stretch, {0, 0});
    light.GetObject().SetSiblingIndex(0);
    light.raycastTarget = false;
    light.color = Theme::Hex(0xFFFFFF, 0);
    Ref<Image> target(&light);
    Tweens::Value(0, 0.28f, 0.7f,
                  [target](float alpha) {
                      if (target) target->color.a = alpha;
                  })
        .Ease(Ease::InOutSine)
        .Yoyo()
        .Forever()
        .LinkTo(light.GetObject());
    return light.GetObject();
}

void BuildOverlay(Scene& scene) {
    Object& canvasObject = scene.CreateObject("Home Canvas");
    auto& canvas = canvasObject.Add<Canvas>();
    canvas.sortingOrder = 10;
    // The shown buttons stand centred in a row: before the tutorial ends only one of them may show.
    Object& bar = Kit::Rect(canvasObject, "Buttons", Anchor::Bottom, {1040, 220}, {0, 420});
    auto& row = bar.Add<HorizontalLayoutGroup>();
    row.spacing = 30;
    row.childAlignment = Alignment::MiddleCentre;

    Button& buy = MakeButton(bar, "BuyButton", {.colour = ButtonColour::Confirm, .label = "Buy", .size = {500, 200}},
                             Anchor::Centre);
    Object& label = buy.GetObject().GetInChildren<Label>(true)->GetObject();
    Object& face = *label.Parent();
    // The word takes the face's left half, closer to its rim than a plain caption, so that a longer translation
    // ("Comprar") still reads large beside the coin and the price.
    RectLayout& words = label.transform.MakeRect();
    words.sizeDelta.x -= 150;
    words.anchoredPosition += glm::vec2(-114, 0);
    label.Add<LocalizedLabel>().SetText(LocalizedString("General", "shop-buy"));
    IconImage(face, Icon::Coin, Anchor::Centre, 72, {64, 8});
    // The price starts right after the coin, so a short one leaves no gap between them.
    Label& price = DisplayText(face, "Price", "", Theme::Text::Button, Anchor::Centre, {134, 150}, {175, 8});
    Label::Style leftAligned = price.GetStyle();
    leftAligned.horizontal = HorizontalAlignment::Left;
    price.SetStyle(leftAligned);
    Object& buyGlow = Glow(buy, "button_confirm");

    Button& play = MakeButton(
        bar, "PlayButton", {.colour = ButtonColour::Play, .label = "Level 1", .icon = Icon::Play, .size = {500, 200}},
        Anchor::Centre);
    Object& playGlow = Glow(play, "button_play");

    Button& settings = IconButton(canvasObject, "SettingsButton", Icon::Gear, ButtonColour::Utility, 120,
                                  Anchor::TopRight, {-40, -40});

    auto& ui = canvasObject.Add<ShopUI>();
    auto& sounds = canvasObject.AddChild("Home Sounds").Add<ShopAudioPlayer>();
    sounds.buyBtnAudio = Audio::Data::AudioData::Named("Coin");
    sounds.minigameBtnAudio = Audio::Data::AudioData::Named("Tap");
    canvasObject.Add<ShopTutorial>();
    // The designers' switch that shows the cheat buttons shows the hit timeline too, over the bars and the popups.
    Object& timeline = Kit::Rect(canvasObject, "Hit Timeline", Anchor::Stretch, {0, 0});
    auto& layer = timeline.Add<Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = Kit::CanvasOrder::Popups + 30;
    timeline.Add<HitDistributionDisplay>().displayEnabled = GameDesign::Debug().progressionShopButtons;
    settings.OnClick.Add(&ui, &ShopUI::OnSettingsButtonClicked);
    ui.buyButton = &buy;
    ui.playButton = &play;
    ui.buyGlow = &buyGlow;
    ui.playGlow = &playGlow;
    ui.buyButtonText = &price;
    Object& caption = play.GetObject().GetInChildren<Label>(true)->GetObject();
    ui.playTxt = &caption.Add<LocalizedLabel>();
}

}  // namespace

ShopState& BuildHomeShop(Scene& scene) {
    const ShopKit kit;
    Object& root = scene.CreateObject("Home Shop");
    BuildRoom(root, kit);

    Object& stateObject = root.AddChild("Shop State");
    auto& shop = stateObject.Add<ShopState>();
    Object& pose = root.AddChild("Shop Camera");
    pose.transform.SetPosition({0, 16, -112});
    pose.transform.LookAt({0, 13.6f, 0});
    auto& lens = pose.Add<Camera>();
    lens.main = false;
    HorizontalFOV::KeepReferenceFraming(lens, 40);
    pose.Add<VirtualCamera>().identifier = "Shop";
    shop.virtualCamera = &root.AddChild("Pack Camera Anchor");

    Object& cabinet = root.AddChild("Cabinet");
    BuildCarcass(cabinet, kit);
    BuildAwning(cabinet, kit);
    BuildSign(cabinet, kit);
    // The boxes' names read at one size, however long each is.
    auto& names = cabinet.Add<SharedTextSize>();
    for (int slot = 0; slot < 3; ++slot) {
        CardPackBox& box = PackBox(cabinet, kit, slot);
        shop.cardBoxes.emplace_back(&box);
        names.labels.emplace_back(box.packBoxGraphic->titleText->GetObject().Get<Label>());
        shop.promoBoxes.emplace_back(&PromoBox(cabinet, kit, slot));
    }
    auto& window = cabinet.Add<ShopWindow>();
    window.leftGlass = &Door(cabinet, kit, "Left Door", -1);
    window.rightGlass = &Door(cabinet, kit, "Right Door", 1);

    BuildOverlay(scene);
    return shop;
}
