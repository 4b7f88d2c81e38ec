/*
 * Builds the whole match-cards table in code: the cloth, camera, walls, spots, pile area, guide
 * and sounds. BuildMatchCardsGame creates the objects and hands them to the state's references,
 * and the spawner receives BuildCard as its factory, so cards are made when a level asks for them.
 * Meshes and materials come from one shared kit. The positions at the top belong together, and
 * moving one means checking it against the walls and the zone line.
 */
#include "minigames/physical/match_cards/match_cards_game_view.h"

#include <memory>
#include <string>

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/localisation/localized_string.h"
#include "engine/particles/particle_component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "minigames/physical/common/physical_table_view.h"
#include "minigames/physical/match_cards/match_cards_audio_player.h"
#include "minigames/physical/match_cards/match_cards_game_state.h"
#include "minigames/physical/match_cards/match_cards_logic.h"
#include "minigames/physical/match_cards/match_cards_physic.h"
#include "minigames/physical/match_cards/match_cards_spawner.h"
#include "minigames/physical/match_cards/match_cards_tutorial.h"
#include "ui/kit/anchor.h"
#include "ui/kit/theme.h"

namespace {

constexpr glm::vec2 ClothSize{56, 96};
constexpr glm::vec3 CardSize{6.3f, 8.8f, 0.2f};
// The spots lie 7.5 beyond the zone line on the player's side, and the pile on the other. With
// cards 6.3 wide, 8.4 between the centres leaves a gap of 2.1 between two placed cards.
constexpr float SpotsZ = -25, SpotsApart = 8.4f, ZoneLine = -17.5f;
constexpr glm::vec3 PileAt{0, 12, 4};
constexpr glm::vec3 ReturnAt{0, 5, -8};
constexpr glm::vec3 CameraOffset{0, 88, -27};
constexpr glm::vec3 CameraTarget{0, 0, -4};

constexpr auto Sound = &Audio::Data::AudioData::Named;

// The plate is a unit shape that each use scales to its own size, so one mesh serves the mat, the
// rims, the wells and the line.
struct MatchKit {
    std::shared_ptr<const Mesh> plate =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.08f}));
    std::shared_ptr<Material> mat = Props::Lit(Kit::Theme::Wood, 0.35f);
    std::shared_ptr<Material> matEdge = Props::Lit(Kit::Theme::WoodShade, 0.3f);
    std::shared_ptr<Material> well = Props::Lit(Kit::Theme::LeafShade * glm::vec4(0.5f, 0.6f, 0.58f, 1), 0.05f);
    std::shared_ptr<Material> rim = Props::Lit(Kit::Theme::Gold, 0.7f);
    std::shared_ptr<Material> line = Props::Glow(Kit::Theme::Hex(0xFFF4DC, 0.16f), BlendMode::Alpha);
};

const MatchKit& Parts() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid for all users.
    static const MatchKit kit;
    return kit;
}

/// One face of a card: a whole card whose back is taken away, so two back to back show the card either way up.
CompletedCard& Face(Object& card, std::string name, float at, bool turned) {
    CompletedCard& face = CardViews::BuildCompletedCard(card, std::move(name));
    face.GetTransform().SetLocalPosition({0, 0, at});
    // Half a turn about y points this face's art away from the other's, and the small offset along
    // z keeps the two from lying in the same plane.
    if (turned) face.GetTransform().SetLocalEulerAngles({0, 180, 0});
    if (Object* back = face.GetObject().Find("Graphic/Back")) back->SetActive(false);
    return face;
}

MatchCardsGame::MatchCardsLogic& BuildCard(Object& parent) {
    Object& root = parent.AddChild("Card");
    ClickTarget& click = PhysicalTable::CardBody(root, CardSize);
    auto& physic = root.Add<MatchCardsGame::MatchCardsPhysic>();
    auto& logic = root.Add<MatchCardsGame::MatchCardsLogic>();
    // The click target only reports the drag; the physics component hears its start and end and
    // does the moving.
    click.onDragStart.Add(&physic, &MatchCardsGame::MatchCardsPhysic::OnClickDown);
    click.onDragEnd.Add(&physic, &MatchCardsGame::MatchCardsPhysic::OnClickUp);
    logic.front = Face(root, "Front", -0.04f, false);
    logic.back = Face(root, "Back", 0.04f, true);
    logic.particles = MiniGameTable::SparkleBurst(root, "Match Burst", 43);
    return logic;
}

MeshRenderer& Plate(Object& parent, std::string name, const std::shared_ptr<Material>& material, glm::vec2 size,
                    glm::vec3 at, float thickness = 0.02f) {
    // The quarter turn about x lays the plate flat, so size.y runs along the table's z and the
    // thickness points up.
    return MiniGameTable::Shape(parent, std::move(name), Parts().plate, material, at, {size.x, size.y, thickness},
                                {90, 0, 0}, false);
}

/// The two spots on a wooden mat at the player's edge, each a sunken well in a gold rim.
/// Only the spots are children of the returned parent: the state takes its children for its spots.
Object& BuildSpots(Object& state) {
    Object& mat = PhysicalTable::Marker(state, "Spots Mat", {0, 0.2f, SpotsZ});
    // The lower plate measures 20.2 by 12.2 and the upper 19.4 by 11.4, so a darker border shows
    // around the top. Set back by 0.2 in z, that border is 0.6 wide on the player's side and 0.2
    // on the far one.
    Plate(mat, "Mat", Parts().matEdge, {SpotsApart * 2 + 3.4f, CardSize.y + 3.4f}, {0, -0.45f, -0.2f}, 0.4f);
    Plate(mat, "Mat Top", Parts().mat, {SpotsApart * 2 + 2.6f, CardSize.y + 2.6f}, {0, -0.3f, 0}, 0.4f);
    Object& spots = PhysicalTable::Marker(state, "Spots", {0, 0.2f, SpotsZ});
    for (int i = 0; i < MatchCardsGameState::SpotCount; ++i) {
        // Spot 0 lies at x -4.2 and spot 1 at 4.2. The state numbers the spots by child order, so
        // creating them in another order would swap them.
        Object& spot = PhysicalTable::Marker(spots, "Spot (" + std::to_string(i) + ")",
                                             {(i == 0 ? -0.5f : 0.5f) * SpotsApart, 0, 0});
        Plate(spot, "Rim", Parts().rim, {CardSize.x + 0.9f, CardSize.y + 0.9f}, {0, -0.1f, 0});
        // The well lies 0.04 above the rim and is 0.5 smaller in both directions, which leaves a
        // gold border of 0.25 on each side.
        Plate(spot, "Well", Parts().well, {CardSize.x + 0.4f, CardSize.y + 0.4f}, {0, -0.06f, 0});
    }
    return spots;
}

// The guide hangs under the overlay and not under the state's object, which switches itself off in
// Awake and would take the guide with it.
void BuildGuide(Object& overlay) {
    Object& guide = Kit::Rect(overlay, "MatchCards Tutorial", Anchor::Stretch, {0, 0});
    auto& tutorial = guide.Add<MatchCardsGame::MatchCardsTutorial>();
    tutorial.tutorialText = &MiniGameTable::GuideText(guide, 860, LocalizedString("MiniGames", "match-cards-tutorial"));
}

}  // namespace

void BuildMatchCardsGame(Scene& scene, Object& overlay) {
    Object& root = MiniGameTable::GameRoot(scene, "MatchCards Game", MatchCardsTableCentre, ClothSize);
    // Three times the cloth each way, 168 by 288, so the floor reaches well past the cloth's
    // edges.
    PhysicalTable::Floor(root, ClothSize * 3.f);
    Object& pose = MiniGameTable::CameraPose(root, "MatchCards Camera", CameraOffset,
                                             MatchCardsTableCentre + CameraTarget, "MatchCardsGame");

    Object& stateObject = root.AddChild("MatchCards State");
    auto& state = stateObject.Add<MatchCardsGameState>();
    state.table = stateObject.AddChild("Cards");
    // The walls are worked out from the pose's camera, so the pose has to be built first and must
    // carry a Camera.
    state.bounds =
        PhysicalTable::Walls(stateObject, *pose.Get<Camera>(), {.left = 80, .top = 1100, .right = 80, .bottom = 450});
    // The state lists its spots once, in Awake, so this reference has to be in place before that
    // runs.
    state.cardTargets = BuildSpots(stateObject);
    state.bottomCollider = PhysicalTable::Marker(stateObject, "Zone Line", {0, 0, ZoneLine});
    // The visible line shares its z with the marker above, which BottomWallZ reads. A change to
    // goToTargetOffset would move the limit but not the drawn line. At 48 wide it stops 4 short of
    // the cloth on either side.
    Plate(stateObject, "Zone Mark", Parts().line, {ClothSize.x - 8, 0.3f}, {0, 0.03f, ZoneLine});
    // Directly above the pile, at height 15 against the pile's 12, so a respawned card drops back
    // onto it. The state's CheckLayout expects this point, the return point and the spawn area to
    // lie within the walls.
    state.respawnPositionTr = PhysicalTable::Marker(stateObject, "Respawn", PileAt + glm::vec3(0, 3, 0));
    state.returnTweenDistanceTr = PhysicalTable::Marker(stateObject, "Return Point", ReturnAt);
    PhysicCardsSpawnerArea& area = PhysicalTable::SpawnArea(stateObject, PileAt, 9, 2);
    auto& spawner = area.GetObject().Add<MatchCardsGame::MatchCardsSpawner>();
    // Each call builds a complete new card under the parent it is given; there is no template
    // object in the scene to copy.
    spawner.cardPrefab = [](Object& parent) -> MatchCardsGame::MatchCardsLogic& { return BuildCard(parent); };
    state.spawner = spawner;
    BuildGuide(overlay);

    // The sounds sit on their own object under the root, apart from the state's object, so they
    // are not switched off along with it.
    auto& sounds = root.AddChild("MatchCards Sounds").Add<MatchCardsAudioPlayer>();
    sounds.pickUpAudio = Sound("CardLift");
    sounds.cardOnTargetAudio = Sound("JamLand");
    sounds.matchOkAudio = Sound("MatchChime");
    sounds.matchFailAudio = Sound("MissThud");
}
