/*
 * Builds a small demo scene in code and lets the player replay its card deal. One Dealer component
 * ties it together: the world builder fills its card list and confetti reference, and the
 * interface builder wires a button to its Deal method. The dealer must therefore exist before
 * either builder runs, and its list must be full before its Start deals the first hand.
 */
#include "app/showcase.h"

#include "app/game.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "sdk/core/banner_safe_area.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/progression_map/progression_map_button.h"

namespace {

// Each name is also the end of an image path, and the order matters: it sets a card's place on the
// table, and the first and last get the foil.
constexpr const char* Cards[] = {"kindlit", "tuffet", "pearlotl", "wattlet", "floeby", "velvesper"};

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha. 0xC9803F has 201, 128 and 63, which
// gives about (0.79, 0.50, 0.25, 1).
glm::vec4 Hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, 1.f};
}

/// Deals the table's cards into a fan, and again each time the button is pressed.
class Dealer : public Component {
public:
    std::vector<Ref<Object>> cards;
    Ref<ParticleEmitter> confetti;

    void Deal() {
        for (size_t i = 0; i < cards.size(); ++i) {
            // A card that has gone leaves its slot empty, and the others keep their own places and
            // delays.
            if (!cards[i]) continue;
            Transform& card = cards[i]->transform;
            // A press during a deal would otherwise leave the old jump and turn pulling against
            // the new ones.
            Tweens::Kill(*cards[i]);
            // Two rows of three, each card turned a little, as if dealt by hand.
            const float column = static_cast<float>(i % 3) - 1;
            const float row = i < 3 ? 1.f : -1.f;
            // Every card snaps back to the same point off the table's near side, already flat, so
            // a new deal looks the same wherever the cards were.
            card.SetLocalPosition({0, 6, -24});
            card.SetLocalEulerAngles({90, 0, 0});
            // Each card rests 0.06 higher than the one before, so no two lie at the same height.
            // For i = 5, column is 1 and row is -1, so it rests at (7.1, 0.35, -5.4) after a delay
            // of 0.6 seconds.
            const glm::vec3 rest{column * 7.1f, 0.05f + 0.06f * static_cast<float>(i), row * 5.4f};
            const float delay = 0.12f * static_cast<float>(i);
            Tweens::Jump(card, rest, 3, 1, 0.7f, true).Delay(delay).Ease(Ease::OutQuad);
            // The jump and the turn share one delay and length, so a card lands as it stops
            // turning. Only the middle angle changes: card 0 ends at -6 - 3 = -9 degrees and card
            // 5 at 6 + 3 = 9.
            Tweens::LocalRotate(card, glm::vec3(90, column * 6 - row * 3, 0), 0.7f).Delay(delay);
        }
        // The last card lands, and the table celebrates, unless the table has gone by then.
        if (confetti)
            Tweens::NewSequence()
                .AppendInterval(0.12f * static_cast<float>(cards.size()) + 0.5f)
                .AppendCallback([this] {
                    // The emitter is tested again because it may have gone during the wait. For
                    // six cards that wait is 0.72 + 0.5 = 1.22 seconds, and the last card settles
                    // at 0.6 + 0.7 = 1.3, so the burst opens just as it touches down.
                    if (confetti) confetti->Restart();
                })
                .LinkTo(*this);
    }

private:
    void Start() override { Deal(); }
};

// The returned pointer shares ownership, so the texture outlives the sprite handle used to reach
// it.
std::shared_ptr<const Texture> Art(const std::string& path) { return Sprite::Load(path)->SharedTexture(); }

// The meshes and materials that the cards share. The kit itself lives only while the world is
// built; the renderers hold shared pointers that keep its parts alive afterwards.
struct TableKit {
    std::shared_ptr<const Mesh> card = std::make_shared<Mesh>(MeshBuilder::Card());
    std::shared_ptr<const Mesh> table = std::make_shared<Mesh>(MeshBuilder::Box({120, 1, 120}));
    std::shared_ptr<Material> face = std::make_shared<Material>(ShaderLibrary::Current().Get("card"));
    std::shared_ptr<Material> foil = std::make_shared<Material>(ShaderLibrary::Current().Get("card:SHINY"));
    // Uses the same shader as the face but stays a separate material, because its texture is set
    // on the material itself and would otherwise reach the faces too.
    std::shared_ptr<Material> back = std::make_shared<Material>(ShaderLibrary::Current().Get("card"));
    std::shared_ptr<Material> rim = std::make_shared<Material>(ShaderLibrary::Current().Get("standard"));
    std::shared_ptr<Material> wood = std::make_shared<Material>(ShaderLibrary::Current().Get("standard"));

    TableKit() {
        back->SetTexture("_MainTex", Art("images/showcase/card_back"));
        rim->SetColor("_BaseColor", Hex(0x2B1238));
        wood->SetColor("_BaseColor", Hex(0xC9803F));
    }
};

// Adds a child that draws one sub-mesh of the shared card mesh. The art goes into the renderer's
// own properties and not the material, so cards with different pictures can share one material.
// Without art, the material's own settings apply.
void Part(Object& parent, const char* name, const TableKit& kit, std::shared_ptr<const Material> material, int subMesh,
          const std::shared_ptr<const Texture>& art = nullptr) {
    Object& part = parent.AddChild(name);
    auto& renderer = part.Add<MeshRenderer>();
    renderer.mesh = kit.card;
    renderer.material = std::move(material);
    renderer.subMesh = subMesh;
    if (art) renderer.properties.SetTexture("_MainTex", art);
}

Object& Card(Object& table, const TableKit& kit, const char* name, int index) {
    Object& card = table.AddChild(std::string("Card ") + name);
    const auto art = Art(std::string("images/showcase/card_") + name);
    // The legendary and the mythic wear foil.
    const bool shiny = index == 0 || index == 5;
    // The sub-mesh numbers 0, 1 and 2 must match the order in which the card mesh builder lays out
    // face, back and rim.
    Part(card, "Face", kit, shiny ? kit.foil : kit.face, 0, art);
    Part(card, "Back", kit, kit.back, 1);
    Part(card, "Rim", kit, kit.rim, 2);
    if (shiny) {
        // Found by name, so it relies on the "Face" given to the part above.
        MeshRenderer& face = card.Find("Face")->Require<MeshRenderer>();
        face.properties.SetFloat("_Shiny_Value_1", 0.8f);
        face.properties.SetFloat("_Shiny_Value_2", 2);
        // Legends sparkle.
        Object& sparkles = card.AddChild("Sparkles");
        // A card lying flat is turned 90 degrees about X, which points its local -Z upwards, so
        // the sparkles hang 0.3 above it.
        sparkles.transform.SetLocalPosition({0, 0, -0.3f});
        auto& ring = sparkles.Add<ParticleEmitter>(ParticlePresets::SparkleRing(), 7 + index);
        ring.texture = ParticleArt::Sparkle();
    }
    return card;
}

void BuildWorld(Scene& scene, Dealer& dealer) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.transform.SetPosition({0, 47, -29});
    // Aims from the camera's current position, so the position has to be set first.
    camera.transform.LookAt({0, 0, -1.5f});
    camera.Add<Camera>().fieldOfView = 46;

    Object& light = scene.CreateObject("Light");
    light.transform.SetEulerAngles({55, 35, 0});
    light.Add<DirectionalLight>();

    const TableKit kit;
    Object& table = scene.CreateObject("Table");
    Object& top = table.AddChild("Top");
    // The box is 1 thick, and lowering it by half puts its upper side at height 0, from which the
    // cards' resting heights are measured.
    top.transform.SetLocalPosition({0, -0.5f, 0});
    auto& wood = top.Add<MeshRenderer>();
    wood.mesh = kit.table;
    wood.material = kit.wood;
    wood.castsShadows = false;
    // The count must match the name table. The order of this list is the order in which the cards
    // are dealt.
    for (int i = 0; i < 6; ++i) dealer.cards.emplace_back(&Card(table, kit, Cards[i], i));

    Object& burst = table.AddChild("Confetti");
    burst.transform.SetLocalPosition({0, 4, 0});
    burst.transform.SetLocalScale(glm::vec3(1.6f));
    ParticleSettings confetti = ParticlePresets::Confetti();
    auto& emitter = burst.Add<ParticleEmitter>(confetti, 2026);
    emitter.texture = ParticleArt::Confetti();
    dealer.confetti = &emitter;

    // A sign painted on the table: text in the world.
    Object& sign = table.AddChild("Sign");
    // Raised slightly off the table top, since two surfaces at the same height would flicker
    // through each other.
    sign.transform.SetLocalPosition({0, 0.02f, 13.f});
    sign.transform.SetLocalEulerAngles({90, 0, 0});
    sign.transform.SetLocalScale(glm::vec3(0.02f));
    auto& canvas = sign.Add<Canvas>();
    canvas.mode = Canvas::Mode::World;
    // At the scale of 0.02 this canvas covers 22 by 4 units of the world.
    sign.transform.MakeRect().sizeDelta = {1100, 200};
    auto& words = sign.Add<Label>();
    words.SetStyle({.size = 110, .weight = 900, .outlined = true});
    words.SetText("Six of the best");
    words.raycastTarget = false;
}

Label& Text(Object& parent, const std::string& text, Label::Style style) {
    auto& label = parent.Add<Label>();
    label.SetStyle(style);
    label.SetText(text);
    // Lets presses pass through the text to what lies beneath, as the deal button's label needs.
    label.raycastTarget = false;
    return label;
}

void BuildShelf(Object& canvas) {
    // The panel is anchored to both sides of the canvas, so its width of -60 means 60 less than
    // the canvas, while its height is a plain 430.
    Object& panel = AddRect(canvas, "Shelf", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {-60, 430});
    auto& frame = panel.Add<Image>();
    frame.sprite = Sprite::Load("images/ui/panel");
    frame.type = Image::Type::Sliced;

    Object& view = AddRect(panel, "Scroll View", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
    view.Add<RectMask>();
    auto& hit = view.Add<Image>();
    // Invisible, but it gives the view a surface to catch drags that start between the cards.
    hit.color = glm::vec4(0);
    auto& scroll = view.Add<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;

    // The zero width is only a start: the fitter below widens the content to what the row prefers.
    Object& content = AddRect(view, "Content", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& row = content.Add<HorizontalLayoutGroup>();
    row.spacing = 28;
    row.padding = {20, 20, 16, 16};
    row.childAlignment = Alignment::MiddleLeft;
    auto& fitter = content.Add<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.content = &content;
    // Two rounds of the six cards make twelve cells, or 12 * 214 + 11 * 28 = 2876 units before
    // padding, which gives the view a long row to scroll.
    for (int copy = 0; copy < 2; ++copy)
        for (const char* name : Cards) {
            Object& cell = AddRect(content, name, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {214, 300});
            cell.Add<Image>().sprite = Sprite::Load(std::string("images/showcase/card_") + name);
        }
}

void BuildInterface(Scene& scene, Dealer& dealer) {
    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();

    Object& title = AddRect(canvas, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {0, 200});
    Text(title, "Foilbound", {.size = 116, .weight = 900, .outlined = true});
    Object& subtitle = AddRect(canvas, "Subtitle", {0, 1}, {1, 1}, {0.5f, 1}, {0, -280}, {-120, 120});
    Text(subtitle, "Six cards on the table, a <color=#FFD23F>shelf</color> to scroll, and a button to deal again.",
         {.size = 40, .weight = 800, .outlined = true});

    BuildShelf(canvas);

    // The button sits just above the banner strip, and keeps clear of it whenever it is up.
    Object& safeArea = AddRect(canvas, "SafeArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    safeArea.Add<KivoGames::KivoPlumo::BannerSafeAreaHelper>();
    Object& deal = AddRect(safeArea, "DealButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {560, 150});
    auto& art = deal.Add<Image>();
    art.sprite = Sprite::Load("images/ui/button_confirm");
    art.type = Image::Type::Sliced;
    auto& button = deal.Add<Button>();
    Object& label = AddRect(deal, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {0, 0});
    Text(label, "Deal again", {.size = 70, .weight = 900, .outlined = true});
    button.face = &deal;
    // The lambda holds only a reference to the dealer, so the dealer must live as long as the
    // button can be pressed.
    button.OnClick.Add(&dealer, [&dealer] { dealer.Deal(); });

    Button& gallery = Kit::UtilityButton(canvas, "GalleryButton", "Kit", Anchor::TopRight, {-40, -40});
    gallery.OnClick.Add(&dealer, [] { World::Current().LoadScene(Game::GalleryScene); });
    Button& cards = Kit::UtilityButton(canvas, "CardsButton", "Cards", Anchor::TopLeft, {40, -40});
    cards.OnClick.Add(&dealer, [] { World::Current().LoadScene(Game::CardGalleryScene); });
    // Placed lower than the gallery button in the same corner, so that the two stack; the shop
    // button does the same on the left.
    UI::ProgressionMap::MakeProgressionMapButton(canvas, Anchor::TopRight, {-40, -170});
    Button& shop = Kit::UtilityButton(canvas, "ShopButton", "Shop", Anchor::TopLeft, {40, -160});
    shop.OnClick.Add(&dealer, [] { World::Current().LoadScene(Game::MainScene); });
}

}  // namespace

void BuildShowcase(Scene& scene) {
    Object& host = scene.CreateObject("Showcase");
    Dealer& dealer = host.Add<Dealer>();
    BuildWorld(scene, dealer);
    BuildInterface(scene, dealer);
}
