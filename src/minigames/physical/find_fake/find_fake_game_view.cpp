#include "minigames/physical/find_fake/find_fake_game_view.h"

#include <algorithm>
#include <memory>
#include <string>

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/input/input.h"
#include "engine/particles/particle_component.h"
#include "engine/physics/physics_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/physical/find_fake/find_fake_audio_player.h"
#include "minigames/physical/find_fake/find_fake_card.h"
#include "minigames/physical/find_fake/find_fake_card_animator.h"
#include "minigames/physical/find_fake/find_fake_deck.h"
#include "minigames/physical/find_fake/find_fake_game_state.h"
#include "minigames/physical/find_fake/find_fake_spot.h"
#include "minigames/physical/find_fake/find_fake_tutorial.h"
#include "minigames/physical/find_fake/magnify_glass.h"
#include "ui/kit/anchor.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

using namespace FindFake;

namespace {

constexpr glm::vec2 ClothSize{40, 80};
/// The row above the middle, the deck at the player's left and the glass resting between them, off the row.
constexpr glm::vec3 ScanAt{0, 0, 5}, DeckAt{-8, 0, -14}, GlassRestAt{1.5f, 0.3f, -8};
/// The lens's radius, and how high above the cards it works.
constexpr float LensRadius = 3, LensHeight = GlassRestAt.y + MagnifyGlass::AwakeOffset.y;
/// The flaw lies just over the card's face; its picture is about a fifteenth of the card's width.
constexpr float FlawLift = 0.06f, FlawSize = 0.42f;
/// The lens's picture is square, and a little finer than the lens shows it: about a seventh of the screen's height.
int LensPixels() { return std::clamp(static_cast<int>(static_cast<float>(Screen::Height()) * 0.18f), 128, 512); }
constexpr const char* FlawPictures[] = {"images/minigames/flaw_smudge", "images/minigames/flaw_scratch",
                                        "images/minigames/flaw_crack", "images/minigames/flaw_blot",
                                        "images/minigames/flaw_star"};

constexpr auto Sound = &Audio::Data::AudioData::Named;

using Props::Glow;
using Props::Lit;
using Props::Piece;

/// A flat world canvas lying face up at `position` in `parent`, `pixels` wide and high, `scale` units a pixel.
Object& FlatCanvas(Object& parent, std::string name, glm::vec3 position, glm::vec2 pixels, float scale) {
    Object& holder = parent.AddChild(std::move(name));
    holder.transform.MakeRect().sizeDelta = pixels;
    holder.transform.SetLocalPosition(position);
    holder.transform.SetLocalEulerAngles({90, 0, 0});
    holder.transform.SetLocalScale(glm::vec3(scale));
    holder.Add<Canvas>().mode = Canvas::Mode::World;
    return holder;
}

Image& Picture(Object& parent, std::string name, const char* sprite, glm::vec2 size, glm::vec4 colour) {
    Object& object = Kit::Rect(parent, std::move(name), Anchor::Centre, size);
    auto& image = object.Add<Image>();
    image.sprite = Sprite::Load(sprite);
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

/// The flaw with its gauge. The gauge floats at the lens's working height right over the flaw, so it rings the
/// lens exactly when the lens is held over it.
FindFakeSpot& BuildFlaw(Object& card) {
    Object& flaw = card.AddChild("Flaw");
    flaw.transform.SetLocalPosition({0, FlawLift, 0});
    flaw.transform.SetLocalEulerAngles({90, 0, 0});
    auto& picture = flaw.Add<SpriteRenderer>();
    picture.pixelsPerUnit = 64 / FlawSize;
    auto& spot = flaw.Add<FindFakeSpot>();
    for (const char* path : FlawPictures)
        if (const Sprite* sprite = Sprite::Load(path)) spot.spotsSprites.push_back(sprite);
    // The flaw's own -z faces up; the canvas lies in its plane, raised to the lens.
    Object& gauge = flaw.AddChild("Gauge");
    gauge.transform.MakeRect().sizeDelta = {256, 256};
    gauge.transform.SetLocalPosition({0, 0, -(LensHeight - FlawLift) - 0.3f});
    gauge.transform.SetLocalScale(glm::vec3((LensRadius + 0.45f) * 2 / 256));
    gauge.Add<Canvas>().mode = Canvas::Mode::World;
    Image& ring = Picture(gauge, "Gauge Ring", "images/minigames/lens_gauge", {256, 256}, Kit::Theme::Confirm);
    ring.type = Image::Type::Filled;
    ring.fill = {.method = FillMethod::Radial360, .amount = 0, .origin = FillOrigin::Top, .clockwise = true};
    spot.radialFill = &ring;
    return spot;
}

/// The red stamp that comes down on a found fake: a holder at the stamp's full size, whose scale the landing
/// animates, with the stamp's canvas in it.
Object& BuildTag(Object& card) {
    Object& holder = card.AddChild("Fake Tag");
    holder.transform.SetLocalPosition({0, 0.5f, 0});
    Object& tag = FlatCanvas(holder, "Stamp Canvas", {0, 0, 0}, {320, 128}, 0.018f);
    tag.Add<CanvasGroup>();
    Picture(tag, "Stamp", "images/minigames/fake_stamp", {320, 128}, Kit::Theme::White);
    Label& word = Kit::DisplayText(tag, "Stamp Text", "", Kit::Theme::Text::Title, Anchor::Centre, {300, 110});
    Label::Style style = word.GetStyle();
    style.outlined = false;
    style.outlineColour = Kit::Theme::EmberShade;
    word.SetStyle(style);
    word.color = Kit::Theme::EmberShade;
    word.GetObject().Add<LocalizedLabel>().SetText(LocalizedString("MiniGames", "findfake-tag"));
    return holder;
}

FindFakeCard& BuildCard(Object& deck) {
    Object& root = deck.AddChild("Card");
    auto& animator = root.Add<FindFakeCardAnimator>();
    // The card view faces -z; turned onto its back it lies face up.
    CompletedCard& view = CardViews::BuildCompletedCard(root, "View");
    view.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& card = root.Add<FindFakeCard>();
    card.Spot = &BuildFlaw(root);
    animator.fakeTag = &BuildTag(root);
    animator.particles = &MiniGameTable::SparkleBurst(root, "Found Burst", 29);
    return card;
}

void SetLayer(Object& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.Children()) SetLayer(*child, layer);
}

/// The glass: a gold rim round the lens, a wooden handle towards the player's right, a sheen, the arrow and the
/// lens camera. The glass is on a layer of its own that its camera leaves out.
MagnifyGlass& BuildGlass(Object& parent) {
    Object& root = parent.AddChild("Magnifier");
    root.transform.SetLocalPosition(GlassRestAt);
    auto& glass = root.Add<MagnifyGlass>();
    glass.indicatorRadius = LensRadius + 1.1f;

    const auto disc = std::make_shared<Mesh>(
        MeshBuilder::Card({.size = {2, 2}, .thickness = 0.1f, .cornerRadius = 1, .cornerSegments = 16}));
    const auto box = std::make_shared<Mesh>(MeshBuilder::Box());
    Object& body = root.AddChild("Glass Body");
    const auto flat = [&](std::string name, float radius, float lift, std::shared_ptr<Material> material) {
        MeshRenderer& piece = Piece(body, std::move(name), disc, material, {0, lift, 0}, glm::vec3(radius), false);
        piece.GetTransform().SetLocalEulerAngles({90, 0, 0});
        return &piece;
    };
    flat("Rim Outline", LensRadius + 0.62f, 0, Lit(Kit::Theme::Ink, 0.2f));
    flat("Rim", LensRadius + 0.45f, 0.06f, Lit(Kit::Theme::Gold, 0.8f));
    flat("Rim Shade", LensRadius + 0.12f, 0.1f, Lit(Kit::Theme::GoldShade, 0.6f));

    glass.lensTarget = std::make_shared<RenderTarget>(glm::ivec2(LensPixels()), RenderTarget::Options{.samples = 1});
    auto lensMaterial = Lit(Kit::Theme::White, 0, "standard:UNLIT");
    lensMaterial->SetTexture("_BaseMap", glass.lensTarget->ColorTexture());
    flat("Lens", LensRadius, 0.14f, lensMaterial);
    MeshRenderer* sheen = flat("Sheen", LensRadius * 0.5f, 0.17f, Glow(Kit::Theme::Hex(0xFFFFFF, 0.16f)));
    sheen->GetTransform().SetLocalPosition({-LensRadius * 0.35f, 0.17f, LensRadius * 0.35f});
    sheen->GetTransform().SetLocalScale({LensRadius * 0.55f, LensRadius * 0.3f, 1});
    sheen->GetTransform().SetLocalEulerAngles({90, -40, 0});

    Object& handle = body.AddChild("Handle");
    handle.transform.SetLocalEulerAngles({0, 135, 0});
    const float out = LensRadius + 0.4f;
    Piece(handle, "Collar", box, Lit(Kit::Theme::GoldShade, 0.6f), {0, 0, out + 0.5f}, {1.3f, 0.5f, 1.1f});
    Piece(handle, "Grip Outline", box, Lit(Kit::Theme::Ink, 0.2f), {0, -0.05f, out + 3}, {1.3f, 0.4f, 4.3f});
    Piece(handle, "Grip", box, Lit(Kit::Theme::Wood, 0.35f), {0, 0, out + 3}, {1, 0.5f, 4});

    Object& hud = root.AddChild("Lens Centre");
    glass.indicatorHud = &hud;
    Object& arrow = root.AddChild("Lens Arrow");
    glass.indicatorTrans = &arrow;
    Object& arrowPicture = arrow.AddChild("Arrow Picture");
    // The arrow's forward is world up; the picture is turned to face up, its tip along the arrow's up.
    arrowPicture.transform.SetLocalEulerAngles({0, 180, 0});
    arrowPicture.transform.SetLocalPosition({0, 0, 0.25f});
    auto& arrowSprite = arrowPicture.Add<SpriteRenderer>();
    arrowSprite.sprite = Sprite::Load("images/minigames/lens_arrow");
    arrowSprite.pixelsPerUnit = 96 / 2.2f;
    SetLayer(root, Physics::Layers().Add("Magnifier"));

    Object& lens = root.AddChild("Lens Camera");
    lens.transform.SetLocalEulerAngles({90, 0, 0});
    auto& camera = lens.Add<Camera>();
    camera.main = false;
    camera.depth = -1;
    camera.fieldOfView = 56;
    camera.nearClip = 0.05f;
    camera.farClip = 60;
    camera.target = glass.lensTarget.get();
    camera.drawsWorldCanvases = true;
    camera.cullingMask = ~(1u << root.layer);
    camera.clearColor = Kit::Theme::LeafShade;
    return glass;
}

void BuildGuide(Object& overlay) {
    Object& guide = Kit::Rect(overlay, "FindFake Tutorial", Anchor::Stretch, {0, 0});
    auto& tutorial = guide.Add<FindFakeTutorial>();
    tutorial.text = &MiniGameTable::GuideText(guide, 230);
}

}  // namespace

void BuildFindFakeGame(Scene& scene, Object& overlay) {
    Object& root = MiniGameTable::GameRoot(scene, "FindFake Game", FindFakeTableCentre, ClothSize);

    Object& stateObject = root.AddChild("FindFake State");
    auto& state = stateObject.Add<FindFakeGameState>();
    Object& deckObject = stateObject.AddChild("Deck");
    deckObject.transform.SetLocalPosition(DeckAt);
    auto& deck = deckObject.Add<FindFakeDeck>();
    deck.cardPrefab = [](Object& parent) -> FindFakeCard& { return BuildCard(parent); };
    state.deck = &deck;
    state.table = &deckObject;
    Object& scan = stateObject.AddChild("Scan Row");
    scan.transform.SetLocalPosition(ScanAt);
    state.scanTrans = &scan;
    state.magGlass = &BuildGlass(stateObject);
    state.cameraPose = &MiniGameTable::CameraPose(root, "FindFake Camera", state.cameraOffset,
                                                  FindFakeTableCentre + glm::vec3(0, 0, -1), "FindFakeGame");
    BuildGuide(overlay);

    auto& sounds = root.AddChild("FindFake Sounds").Add<FindFakeAudioPlayer>();
    sounds.dealAudio = Sound("Swipe");
    sounds.hookedAudio = Sound("LensTick");
    sounds.fillAudio = Sound("LensFill");
    sounds.foundAudio = Sound("FakeStamp");
}
