/*
 * Assembles the mahjong table in the scene and wires its parts together. `BuildMahjongGame` sets
 * up the state with its card parent and camera pose, then the guide and the sounds; no card is
 * built here, as the state gets a function that makes one finished card per call. A card is a root
 * carrying an animator, flat tinted plates, a face view, a burst and a pick box whose release
 * event leads to the card's `OnClick`. The plates of all cards share one kit of mesh and
 * materials, made on first use.
 */
#include "minigames/puzzle/mahjong/mahjong_game_view.h"

#include <memory>
#include <string>

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/camera/virtual_camera.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_component.h"
#include "engine/physics/pickable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/puzzle/mahjong/mahjong_audio_player.h"
#include "minigames/puzzle/mahjong/mahjong_card_animator.h"
#include "minigames/puzzle/mahjong/mahjong_game_card.h"
#include "minigames/puzzle/mahjong/mahjong_game_state.h"
#include "minigames/puzzle/mahjong/mahjong_tutorial_ui.h"
#include "ui/kit/anchor.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

/// Wide enough for five cards of the ground layer and deep enough for six rows.
constexpr glm::vec2 ClothSize{52, 100};
/// Framed from further out for the larger levels, the view reaches past the far end of the grid's cloth on tall
/// screens: the felt runs on this far beyond it.
constexpr float FarReach = 20;
// Width and depth of a card lying flat. The shadow, glow, lock and pick box are all sized from it,
// but the card view is built without it, so a change here does not resize the face.
constexpr glm::vec2 CardSize{6.3f, 8.8f};

// Unlit, so a tint looks the same wherever the card lies.
std::shared_ptr<Material> Overlay(glm::vec4 colour, BlendMode blend) {
    auto material =
        std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT"), RenderState::Transparent(blend));
    material->SetColor("_BaseColor", colour);
    return material;
}

/// What every card of the heap shares: one rounded plate mesh and the overlays' materials.
struct CardKit {
    // One unit plate serves every size, because `Plate` scales it. The corners scale with it: at
    // card size the 0.08 radius becomes about 0.5 across and 0.7 along the card.
    std::shared_ptr<const Mesh> plate =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.08f}));
    std::shared_ptr<Material> shadow = Overlay(Kit::Theme::Hex(0x0B2416, 0.35f), BlendMode::Alpha);
    std::shared_ptr<Material> lock = Overlay(Kit::Theme::Hex(0x1A0E2E, 0.5f), BlendMode::Alpha);
    std::shared_ptr<Material> glow = Overlay(Kit::Theme::Gold * glm::vec4(1, 1, 1, 0.9f), BlendMode::Additive);
};

// Built at the first call rather than at program start, because the materials need the current
// shader library. The kit then lives until the program ends.
const CardKit& Kit() {
    static const CardKit kit;
    return kit;
}

// Lays a shared plate flat under `parent`: the quarter turn about x points its thin axis upwards,
// so `size.y` runs along z, and the 0.02 scale flattens the unit thickness. Plates cast no shadows
// of their own.
Object& Plate(Object& parent, std::string name, const std::shared_ptr<Material>& material, glm::vec2 size,
              float height) {
    Object& object = parent.AddChild(std::move(name));
    object.transform.SetLocalPosition({0, height, 0});
    object.transform.SetLocalEulerAngles({90, 0, 0});
    object.transform.SetLocalScale({size.x, size.y, 0.02f});
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = Kit().plate;
    renderer.material = material;
    renderer.castsShadows = false;
    return object;
}

constexpr auto Sound = &Audio::Data::AudioData::Named;

MahjongGame::MahjongGameCard& BuildCard(Object& table) {
    Object& root = table.AddChild("Card");
    auto& animator = root.Add<MahjongGame::MahjongCardAnimator>();
    animator.shadowObject = &Plate(root, "Shadow", Kit().shadow, CardSize + glm::vec2(0.6f), -0.15f);
    // Pushed right and towards the viewer so the shadow shows on two sides only. It is 6.9 wide
    // against the card's 6.3, so it reaches 3.8 to the right, past the card's 3.15, but only 3.1
    // to the left, where the card hides it.
    animator.shadowObject->transform.SetLocalPosition({0.35f, -0.15f, -0.45f});
    // Under the card, so only its rim glows round the face.
    Object& glow = Plate(root, "Picked", Kit().glow, CardSize + glm::vec2(1.2f), -0.12f);
    // The card view faces -z; turned onto its back it lies face up.
    CompletedCard& view = CardViews::BuildCompletedCard(root, "View");
    view.GetTransform().SetLocalEulerAngles({90, 0, 0});
    animator.graphic = &view.GetObject();
    Object& lock = Plate(view.GetObject(), "Lock", Kit().lock, CardSize, 0);
    // The lock hangs from the view, so it moves with the face. In the view's space the face looks
    // along -z, which makes -0.12 a small step above it, and the plate's own quarter turn is
    // undone because the view is already turned.
    lock.transform.SetLocalPosition({0, 0, -0.12f});
    lock.transform.SetLocalEulerAngles({0, 0, 0});
    animator.particles = &MiniGameTable::SparkleBurst(root, "Match Burst", 13);

    Object& click = root.AddChild("Click");
    // The pick box sits under the root, not the view, so moving the graphic alone leaves the
    // tappable area in place.
    click.Add<Pickable>().size = {CardSize.x, 0.4f, CardSize.y};
    auto& target = click.Add<ClickTarget>();
    auto& card = root.Add<MahjongGame::MahjongGameCard>();
    target.onMouseUp.Add(&card, &MahjongGame::MahjongGameCard::OnClick);
    card.selectedObj = &glow;
    card.lockedObj = &lock;
    return card;
}

void BuildGuide(Object& overlay) {
    // The guide gets an object of its own because the tutorial component switches off, and later
    // destroys, the object it sits on.
    Object& guide = Kit::Rect(overlay, "Mahjong Tutorial", Anchor::Stretch, {0, 0});
    auto& tutorial = guide.Add<MahjongGame::MahjongTutorialUI>();
    tutorial.tutorialText = &MiniGameTable::GuideText(guide);
}

}  // namespace

void BuildMahjongGame(Scene& scene, Object& overlay) {
    Object& root = MiniGameTable::GameRoot(scene, "Mahjong Game", MahjongTableCentre, ClothSize, FarReach);

    Object& stateObject = root.AddChild("Mahjong State");
    // The state comes first: the pose below reads its `cameraOffset`, and the guide's `Awake`
    // looks up its instance.
    auto& state = stateObject.Add<MahjongGameState>();
    Object& cards = stateObject.AddChild("Cards");
    Object& pose = MiniGameTable::CameraPose(root, "Mahjong Camera", state.cameraOffset,
                                             MahjongTableCentre + glm::vec3(0, 0, 1.5f), "MahjongGame");
    state.cameraPose = &pose;

    state.table = &cards;
    state.patternCollection = Resources::Load<GridPatternCollection>(MahjongPatternsPath);
    state.maxColumns = MahjongMaxColumns;
    state.mahjongCardPrefab = [](Object& table) -> MahjongGame::MahjongGameCard& { return BuildCard(table); };
    BuildGuide(overlay);

    auto& sounds = root.AddChild("Mahjong Sounds").Add<MahjongAudioPlayer>();
    sounds.cardSelectedAudio = Sound("TileClick");
    sounds.cardsDeselectedAudio = Sound("MissThud");
    sounds.matchAudio = Sound("TripleChime");
}
