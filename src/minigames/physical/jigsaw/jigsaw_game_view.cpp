/*
 * Assembles the jigsaw scene in code: the table, camera and walls, the state object with its
 * target and spawner, then the timer screen, the guide and the sounds. BuildJigsawGame is the
 * entry point and joins the parts by setting references on the state. The builders of pieces and
 * completed cards are only stored there as callbacks, which the spawner and the state call during
 * play. The tray, wells, highlights and piece rims are all scaled copies of one plate mesh kept in
 * JigsawKit.
 */
#include "minigames/physical/jigsaw/jigsaw_game_view.h"

#include <memory>
#include <string>

#include "collection/views/card_graphic.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/localisation/localized_string.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/game_timer.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "minigames/physical/common/physical_table_view.h"
#include "minigames/physical/jigsaw/card_logic.h"
#include "minigames/physical/jigsaw/card_physic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/physical/jigsaw/jigsaw_audio_player.h"
#include "minigames/physical/jigsaw/jigsaw_card_spawner.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"
#include "minigames/physical/jigsaw/jigsaw_tutorial.h"
#include "minigames/physical/jigsaw/jigsaw_ui.h"
#include "minigames/physical/jigsaw/jumbo_card.h"
#include "minigames/physical/jigsaw/jumbo_card_animation.h"
#include "minigames/physical/jigsaw/partial_card_graphic.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/buttons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

constexpr glm::vec2 ClothSize{40, 70};
// A quarter of a 6.3 by 8.8 card, so 3.15 by 4.4. CardTarget's default spacings are the same
// numbers: centres one spacing apart put two pieces edge to edge, so change them together.
constexpr glm::vec3 PieceSize{6.3f / 2, 8.8f / 2, 0.2f};
/// The target lies at the player's edge; the zone it is dropped into reaches a little beyond it.
constexpr glm::vec3 TargetAt{0, 0.1f, -15.5f};
constexpr float ZoneLine = -9.5f;
/// The pile is dropped over the far half, clear of the guide's line under the hint, and thrown-back pieces land across
/// its near edge.
constexpr glm::vec3 PileAt{0, 8, 1.5f};
constexpr glm::vec3 ReturnAt{0, 2, -2};
constexpr glm::vec3 CameraOffset{0, 55, -16};
constexpr glm::vec3 CameraTarget{0, 0, -3.5f};

constexpr auto Sound = &Audio::Data::AudioData::Named;

struct JigsawKit {
    // A unit plate that callers scale to size. The corner radius scales with it, separately on
    // each axis: on the 9.5 by 12 tray, 0.1 becomes 0.95 by 1.2.
    std::shared_ptr<const Mesh> plate =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.1f}));
    std::shared_ptr<Material> tray = Props::Lit(Kit::Theme::Wood, 0.35f);
    std::shared_ptr<Material> trayEdge = Props::Lit(Kit::Theme::WoodShade, 0.3f);
    std::shared_ptr<Material> well = Props::Lit(Kit::Theme::LeafShade * glm::vec4(0.5f, 0.6f, 0.58f, 1), 0.05f);
    std::shared_ptr<Material> highlight = Props::Glow(Kit::Theme::Hex(0xFFD23F, 0.75f), BlendMode::Alpha);
    std::shared_ptr<Material> line = Props::Glow(Kit::Theme::Hex(0xFFF4DC, 0.16f), BlendMode::Alpha);
};

// The kit is created on the first call, so no mesh or material is made before a builder asks for
// one, and it then lives until the program ends.
const JigsawKit& Parts() {
    static const JigsawKit kit;
    return kit;
}

// Makes a thin plate, 0.02 thick. With `flat` it is turned 90 degrees about X, so size.y runs
// along the table's depth instead of upwards.
MeshRenderer& Plate(Object& parent, std::string name, const std::shared_ptr<Material>& material, glm::vec2 size,
                    glm::vec3 at, bool flat = true) {
    return MiniGameTable::Shape(parent, std::move(name), Parts().plate, material, at, {size.x, size.y, 0.02f},
                                flat ? glm::vec3(90, 0, 0) : glm::vec3(0), false);
}

/// A piece: its body, its quarter on both faces, and between them the dark rim that flashes as it joins.
JigsawGame::CardLogic& BuildPiece(Object& parent) {
    Object& root = parent.AddChild("Piece");
    ClickTarget& click = PhysicalTable::CardBody(root, PieceSize);
    auto& logic = root.Add<JigsawGame::CardLogic>();
    auto& physic = root.Add<JigsawGame::CardPhysic>();
    auto& graphic = root.Add<JigsawGame::PartialCardGraphic>();
    logic.cardPhysic = physic;
    logic.cardGraphic = graphic;
    click.onDragStart.Add(&physic, &JigsawGame::CardPhysic::OnClickDown);
    click.onDragEnd.Add(&physic, &JigsawGame::CardPhysic::OnClickUp);

    Object& rim = root.AddChild("Rim");
    // Each rim has a material of its own instead of one from the kit, so a flash on one piece
    // leaves the other rims as they are.
    auto rimMaterial = Props::Glow({0, 0, 0, 1}, BlendMode::Alpha);
    // The rim is 0.3 larger than the piece each way, so 0.15 shows on every side. Its 0.12
    // thickness is less than the 0.2 between the two faces, which keeps it from covering them.
    MeshRenderer& shadow = MiniGameTable::Shape(rim, "Shadow", Parts().plate, rimMaterial, {0, 0, 0},
                                                {PieceSize.x + 0.3f, PieceSize.y + 0.3f, 0.12f}, {0, 0, 0}, false);
    graphic.shadowParent = rim;
    graphic.shadow = shadow;
    CardGraphic& front = CardViews::BuildCardQuarter(root, "Front");
    front.GetTransform().SetLocalPosition({0, 0, -0.1f});
    CardGraphic& back = CardViews::BuildCardQuarter(root, "Back");
    back.GetTransform().SetLocalPosition({0, 0, 0.1f});
    // Half a turn about Y makes the back face away from the front; without it both quarters would
    // face the same way.
    back.GetTransform().SetLocalEulerAngles({0, 180, 0});
    graphic.faces = {front, back};
    return logic;
}

// Leaves position, rotation and card unset, as NewCard fills them in once the object is built.
JigsawGame::JumboCard& BuildJumboCard(Object& parent) {
    Object& root = parent.AddChild("Completed Card");
    auto& jumbo = root.Add<JigsawGame::JumboCard>();
    jumbo.view = CardViews::BuildCompletedCard(root, "View");
    Object& confetti = root.AddChild("Confetti");
    // Local -Z points up once NewCard has laid the card flat, so the burst starts one unit above
    // it.
    confetti.transform.SetLocalPosition({0, 0, -1});
    ParticleSettings burst = ParticlePresets::Confetti();
    // The burst must not go off as the card appears: it neither plays on awake nor starts active,
    // and waits to be started through confettiVFX.
    burst.playOnAwake = false;
    auto& emitter = confetti.Add<ParticleEmitter>(burst, 31);
    emitter.texture = ParticleArt::Confetti();
    confetti.SetActive(false);
    jumbo.confettiVFX = emitter;
    return jumbo;
}

/// The wooden tray with its four wells; each well carries its slot and the slot's gold highlight.
JigsawGame::CardTarget& BuildTarget(Object& state) {
    Object& root = PhysicalTable::Marker(state, "Target", TargetAt);
    auto& target = root.Add<JigsawGame::CardTarget>();
    // Two pieces each way plus 3.2 of wood: 6.3 + 3.2 = 9.5 wide and 8.8 + 3.2 = 12 deep. Half
    // that depth from the target's centre, -15.5 + 6, gives -9.5, the same z as ZoneLine.
    const glm::vec2 tray{PieceSize.x * 2 + 3.2f, PieceSize.y * 2 + 3.2f};
    MiniGameTable::Shape(root, "Tray", Parts().plate, Parts().tray, {0, -0.2f, 0}, {tray.x, tray.y, 0.4f}, {90, 0, 0});
    // The edge shows 0.3 beyond the tray on each side. Both are equally thick, so its top lies
    // 0.15 below the tray's and the two surfaces don't flicker against each other.
    MiniGameTable::Shape(root, "Tray Edge", Parts().plate, Parts().trayEdge, {0, -0.35f, 0},
                         {tray.x + 0.6f, tray.y + 0.6f, 0.4f}, {90, 0, 0});
    for (int i = 0; i < JigsawGame::CardTarget::SlotCount; ++i) {
        // No position is set here: all four slots start at the tray's centre until the target lays
        // them out.
        Object& slot = root.AddChild("Slot (" + std::to_string(i) + ")");
        Plate(slot, "Well", Parts().well, {PieceSize.x + 0.3f, PieceSize.y + 0.3f}, {0, 0.02f, 0});
        // The highlight pops by its scale, so its plate, sized by its own scale, sits one level down.
        Object& highlight = slot.AddChild("Highlight");
        // Lies just above the well, at 0.05 against 0.02, and reaches 0.45 further on each side,
        // so it also shows as a border around it.
        Plate(highlight, "Glow", Parts().highlight, {PieceSize.x + 1.2f, PieceSize.y + 1.2f}, {0, 0.05f, 0});
        target.targets[i] = slot;
        target.graphicTargets[i] = highlight;
    }
    // Parented to the state and not to the tray, so its z counts from the table's centre, as the
    // printed mark's does.
    target.bottomCollider = PhysicalTable::Marker(state, "Zone Line", {0, 0, ZoneLine});
    // The zone's edge is printed faintly on the cloth, so the player sees how far to bring a piece.
    Plate(state, "Zone Mark", Parts().line, {ClothSize.x - 6, 0.25f}, {0, 0.03f, ZoneLine});
    target.targetCenter = PhysicalTable::Marker(root, "Completed Card Place", {0, 3, 0});
    return target;
}

Label& BuildTimerScreen(Object& overlay, JigsawGame::JigsawUI*& screen) {
    Object& root = Kit::Rect(overlay, "Jigsaw Timer Screen", Anchor::Stretch, {0, 0});
    auto& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = Kit::CanvasOrder::Screens + 40;
    Object& badge = Kit::Well(root, "Timer Badge", Anchor::Top, {300, 110}, {0, -330});
    Label& timer =
        Kit::DisplayText(badge, "Timer Text", "", Kit::Theme::Text::Counter, Anchor::Stretch, {0, 0}, {0, 0});
    Object& backdrop = Kit::Backdrop(root, "Game Over Backdrop");
    Object& panelRoot = Kit::Rect(root, "Game Over", Anchor::Stretch, {0, 0});
    auto& group = panelRoot.Add<CanvasGroup>();
    // This group spans the whole screen. If it took input or blocked rays from the start, it could
    // catch the drags meant for the table before the time is up.
    group.interactable = false;
    group.blocksRaycasts = false;
    Object& panel = Kit::Panel(panelRoot, "Game Over Panel", Anchor::Centre, {860, 460});
    Object& ribbon = Kit::Ribbon(panel, " ");
    // The ribbon is made with a blank title; the LocalizedLabel added to its label supplies the
    // words.
    if (Label* title = ribbon.GetInChildren<Label>(true))
        title->GetObject().Add<LocalizedLabel>().SetText(LocalizedString("MiniGames", "jigsaw-time-up"));
    Button& next = Kit::PrimaryButton(panel, "JigsawContinueButton", " ", Anchor::Bottom, {0, 60});
    if (Label* label = next.GetObject().GetInChildren<Label>(true))
        label->GetObject().Add<LocalizedLabel>().SetText(LocalizedString("MiniGames", "end-continue"));
    screen = &root.Add<JigsawGame::JigsawUI>();
    screen->timerBadge = badge;
    screen->timerText = timer;
    screen->gameOverBackdrop = backdrop.Get<Image>();
    screen->gameOverPanel = group;
    screen->continueButton = next;
    screen->timer = root.Add<GameTimer>();
    return timer;
}

void BuildGuide(Object& overlay) {
    Object& guide = Kit::Rect(overlay, "Jigsaw Tutorial", Anchor::Stretch, {0, 0});
    auto& tutorial = guide.Add<JigsawGame::JigsawTutorial>();
    // Under the level's hint, above the pile: between the pile and the frame there is no room for two lines, and
    // over either it hid the pieces or the corners the hand drags them to.
    Label& line = Kit::DisplayLines(guide, "Tutorial Text", "", Kit::Theme::Text::Title, Anchor::Top, {980, 190},
                                    {0, -Kit::TopBarHeight - 190});
    tutorial.tutorialText = &LocalizedLabel::On(line, LocalizedString("MiniGames", "jigsaw-tutorial"));
}

}  // namespace

void BuildJigsawGame(Scene& scene, Object& overlay) {
    Object& root = MiniGameTable::GameRoot(scene, "Jigsaw Game", JigsawTableCentre, ClothSize);
    // Three times the cloth each way, 120 by 210, so the floor goes on well past the cloth's
    // edges.
    PhysicalTable::Floor(root, ClothSize * 3.f);
    // CameraTarget is relative to the table, so the table's centre is added here, while
    // CameraOffset is passed unchanged.
    Object& pose =
        MiniGameTable::CameraPose(root, "Jigsaw Camera", CameraOffset, JigsawTableCentre + CameraTarget, "JigsawGame");

    Object& stateObject = root.AddChild("Jigsaw State");
    auto& state = stateObject.Add<JigsawGameState>();
    // Made under the state object, so whatever is put here is inactive whenever the state's object
    // is.
    state.table = stateObject.AddChild("Pieces");
    // Clear of the top bar and the banner below; the far wall keeps the pile out from under the level's title.
    state.bounds =
        PhysicalTable::Walls(stateObject, *pose.Get<Camera>(), {.left = 60, .top = 900, .right = 60, .bottom = 350});
    state.target = BuildTarget(stateObject);
    // Three units above the pile, at y 11. CheckLayout logs an error when this point or the spawn
    // area lies beyond the walls, so check both after moving PileAt or changing the margins.
    state.respawnPositionTr = PhysicalTable::Marker(stateObject, "Respawn", PileAt + glm::vec3(0, 3, 0));
    state.cardReturnTarget = PhysicalTable::Marker(stateObject, "Return Strip", ReturnAt);
    // RandomCardReturnPos uses half of this to each side, so thrown-back pieces land within 6.5
    // units of the strip's centre.
    state.cardReturnRadius = 13;
    PhysicCardsSpawnerArea& area = PhysicalTable::SpawnArea(stateObject, PileAt, 6, 2);
    // The spawner must share the area's object, because SpawnCards looks for the area there;
    // elsewhere the pieces would be built but not spread out.
    auto& spawner = area.GetObject().Add<JigsawGame::JigsawCardSpawner>();
    // No piece is built yet: the spawner calls this four times for each card when a level starts.
    spawner.cardPrefab = [](Object& parent) -> JigsawGame::CardLogic& { return BuildPiece(parent); };
    state.spawner = spawner;
    state.completedCardPrefab = [](Object& parent) -> JigsawGame::JumboCard& { return BuildJumboCard(parent); };
    root.AddChild("Celebration").Add<JigsawGame::JumboCardAnimation>();

    JigsawGame::JigsawUI* screen = nullptr;
    BuildTimerScreen(overlay, screen);
    // Built after the state, because the tutorial's Awake finds it through
    // JigsawGameState::Instance(). With no instance registered it would skip OnEnter and OnDispose
    // without a word, and the guide would never start.
    BuildGuide(overlay);

    auto& sounds = root.AddChild("Jigsaw Sounds").Add<JigsawAudioPlayer>();
    // Sounds are looked up by name, so these strings have to match the names in the audio data.
    sounds.pickUpAudio = Sound("CardLift");
    sounds.cardAddedAudio = Sound("PieceSnap");
    sounds.cardCompletedAudio = Sound("TripleChime");
}
