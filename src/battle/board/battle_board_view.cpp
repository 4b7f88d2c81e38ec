/*
 * Builds the battle's scenery and objects in code and wires them together by reference as they are
 * made. BuildBoard is the root: it lays floor, felt, stitching and side lights from one shared
 * BoardKit, then builds the two sides, and last hands the filled state to the HUD and the
 * tutorial. Player things lie at negative z and opponent things at positive z, so most placements
 * differ only in sign. No card is built along with the board; each pile gets a factory that makes
 * a dressed card on demand. That factory starts from BuildBareBattleCard, which holds the card's
 * logic and pointer handling without its looks.
 */
#include "battle/board/battle_board_view.h"

#include <memory>
#include <string>

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_card_ui.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/board/tournament_battle_hand.h"
#include "battle/board/tournament_battle_play_mat.h"
#include "battle/hud/battle_hud_view.h"
#include "battle/hud/tournament_battle_audio_player.h"
#include "battle/hud/tournament_battle_haptic_feedback.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/battle_tutorial_view.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "collection/views/completed_card_ui.h"
#include "core/camera/virtual_camera.h"
#include "core/services/device/horizontal_fov.h"
#include "core/services/device/screen_shake.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/physics/pickable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/minigame_table_view.h"
#include "modes/ascension/ui/ascension_card_views.h"
#include "ui/kit/anchor.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace TournamentBattle {

namespace {

using Kit::Theme::Hex;
using MiniGameTable::Shape;

/// The mat holds both rows with room for the piles beside them.
constexpr glm::vec2 MatSize{27.5f, 54};
/// The rows' centres: the opponent's far from the player, the player's near.
constexpr float RowZ = 7.6f;
/// Piles stand at the mat's outer corners, clear of the rows.
constexpr glm::vec3 PlayerPile{8.6f, 0, -20.5f}, OpponentPile{-8.6f, 0, 20.5f};

using Props::Lit;

std::shared_ptr<Material> Unlit(glm::vec4 colour, BlendMode blend = BlendMode::Alpha) {
    return Props::Glow(colour, blend);
}

// Meshes and materials that the scenery pieces share. Each kit makes its own set, so pass an
// existing one by reference where possible. The slab and slot meshes are one unit wide and deep
// and get their real size from the scale, which stretches the corners too: the slot's 0.1 radius
// on a 7.3 by 9.8 well becomes 0.73 across and 0.98 along.
struct BoardKit {
    std::shared_ptr<const Mesh> cube = std::make_shared<Mesh>(MeshBuilder::Box());
    std::shared_ptr<const Mesh> slab =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.06f}));
    std::shared_ptr<const Mesh> slot = std::make_shared<Mesh>(
        MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.1f, .cornerSegments = 6}));
    std::shared_ptr<Material> plank = Lit(Hex(0xA8623C), 0.2f);
    std::shared_ptr<Material> plankGroove = Lit(Hex(0x5A2C26), 0.1f);
    std::shared_ptr<Material> rim = Lit(Kit::Theme::Ink, 0.3f);
    std::shared_ptr<Material> gold = Lit(Kit::Theme::Gold, 0.7f);
    std::shared_ptr<Material> slotShade = Unlit(Hex(0x0E0624, 0.35f));
};

/// A flat slab, turned to lie on the floor: `size` is its width, depth and thickness, its top at `top`.
MeshRenderer& Slab(Object& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                   std::shared_ptr<const Material> material, glm::vec2 at, float top, glm::vec3 size) {
    // The mesh's thickness runs along its own z, and the quarter turn about x stands that axis
    // upright, so the scale is given before the turn as width, depth, thickness. The centre lies
    // half a thickness under the wanted top: a top of 0.06 with thickness 0.02 is centred at 0.05.
    return Shape(parent, std::move(name), std::move(mesh), std::move(material), {at.x, top - size.z / 2, at.y},
                 {size.x, size.y, size.z}, {90, 0, 0}, false);
}

void Floor(Object& room, const BoardKit& kit) {
    constexpr int Planks = 9;
    constexpr float Width = 10.5f;
    for (int i = 0; i < Planks; ++i) {
        // Centres the row of planks on x = 0: with nine planks of 10.5, the first stands at (0 -
        // 4) * 10.5 = -42 and the last at 42. The count has to stay odd for a plank to lie in the
        // middle.
        const float x = (static_cast<float>(i) - (Planks - 1) / 2.f) * Width;
        Shape(room, "Plank", kit.cube, kit.plank, {x, -1.2f, 0}, {Width - 0.35f, 1, 140}, {0, 0, 0}, false);
        // Each plank is drawn 0.35 narrower than its step, and the groove fills exactly that gap,
        // centred on the border between two planks. It sits 0.1 lower, so it reads as a recess.
        Shape(room, "Groove", kit.cube, kit.plankGroove, {x + Width / 2, -1.3f, 0}, {0.35f, 1, 140}, {0, 0, 0}, false);
    }
}

/// The felt: rose at the opponent's end, violet in the middle, teal at the player's, laid as bands across.
void Felt(Object& board, const BoardKit& kit) {
    constexpr int Bands = 26;
    const glm::vec4 rose = Hex(0xD8508E), violet = Hex(0x5A55D6), teal = Hex(0x25B0C8);
    const float depth = MatSize.y / Bands;
    for (int i = 0; i < Bands; ++i) {
        // Samples the colour at the band's middle, counting from the player's end. Band 0 gives t
        // = 0.5 / 26, about 0.02, which is nearly pure teal; band 13 gives about 0.52, so the
        // second mix has gone some 4% of the way from violet to rose. Each half of t is stretched
        // to a full 0 to 1 mix.
        const float t = (static_cast<float>(i) + 0.5f) / Bands;
        const glm::vec4 colour = t < 0.5f ? glm::mix(teal, violet, t * 2) : glm::mix(violet, rose, t * 2 - 1);
        const float z = -MatSize.y / 2 + depth * (static_cast<float>(i) + 0.5f);
        // Every band needs its own material because its colour is its own. The extra 0.01 of depth
        // makes neighbours overlap slightly, so that no seam opens between them.
        Shape(board, "Felt", kit.cube, Lit(colour, 0.05f), {0, -0.2f, z}, {MatSize.x, 0.4f, depth + 0.01f}, {0, 0, 0},
              false);
    }
    // Wider than the felt by 0.6 on each side and with its top 0.15 under the cloth, so only a
    // border of it shows.
    Slab(board, "Mat Rim", kit.slab, kit.rim, {0, 0}, -0.15f, {MatSize.x + 1.2f, MatSize.y + 1.2f, 0.5f});
}

/// The mat's gold stitching: a dashed line just inside its edge, and the line between the two halves.
void Stitching(Object& board, const BoardKit& kit) {
    constexpr float Inset = 1.1f, Dash = 1.1f, Gap = 0.8f, Lift = 0.03f;
    const float w = MatSize.x / 2 - Inset, d = MatSize.y / 2 - Inset;
    // The loop tests where a dash starts, not where it ends, so the last one may run past w. With
    // w = 12.65 and a step of 1.9, the fourteenth dash starts at 12.05 and ends at 13.15, still
    // inside the mat's half width of 13.75. Check this margin again when changing the inset, dash
    // or gap.
    for (float x = -w; x < w; x += Dash + Gap) {
        for (float z : {-d, d})
            Shape(board, "Stitch", kit.cube, kit.gold, {x + Dash / 2, Lift, z}, {Dash, 0.04f, 0.22f}, {0, 0, 0}, false);
    }
    for (float z = -d; z < d; z += Dash + Gap) {
        for (float x : {-w, w})
            Shape(board, "Stitch", kit.cube, kit.gold, {x, Lift, z + Dash / 2}, {0.22f, 0.04f, Dash}, {0, 0, 0}, false);
    }
    Shape(board, "Half Line", kit.cube, kit.gold, {0, Lift, 0}, {MatSize.x - 1.4f, 0.05f, 0.4f}, {0, 0, 0}, false);
}

/// The shaded wells each ground slot shows while it is empty.
void SlotWells(Object& board, const BoardKit& kit, const TournamentBattleGround& ground) {
    for (int i = 0; i < 3; ++i) {
        // The ground gives its slot positions in the world, while the well is placed relative to
        // the board, so the board's position is taken off. A plain subtraction is enough only as
        // long as the board is neither turned nor scaled.
        const glm::vec3 at = ground.GetCardPos(i) - board.transform.Position();
        Slab(board, "Slot Well", kit.slot, kit.slotShade, {at.x, at.z}, 0.06f, {7.3f, 9.8f, 0.02f});
    }
}

// Hangs a one-shot emitter under the parent on a holder of its own. The holder starts inactive and
// does not play on waking, so nothing is seen until the card switches the holder on and starts the
// emitter.
ParticleEmitter& Effect(Object& parent, std::string name, ParticleSettings settings,
                        const std::shared_ptr<const Texture>& texture) {
    Object& holder = parent.AddChild(std::move(name));
    settings.playOnAwake = false;
    settings.looping = false;
    auto& emitter = holder.Add<ParticleEmitter>(settings, 17);
    emitter.texture = texture;
    holder.SetActive(false);
    return emitter;
}

ParticleSettings HitSparks() {
    ParticleSettings sparks = ParticlePresets::SparkleRing();
    sparks.startColour = {Kit::Theme::Gold, Hex(0xFFFFFF)};
    sparks.startSize = {1.2f, 2.4f};
    sparks.shape.scale = glm::vec3(0.4f);
    // In world space the sparks already in the air stay where they were thrown while the card
    // moves on beneath them.
    sparks.simulationSpace = SimulationSpace::World;
    return sparks;
}

ParticleSettings HealSparks() {
    ParticleSettings sparks = ParticlePresets::SparkleRing();
    sparks.startColour = {Kit::Theme::Leaf, Hex(0xD8FFB0)};
    sparks.simulationSpace = SimulationSpace::World;
    return sparks;
}

ParticleSettings SelectionGlow() {
    ParticleSettings glow = ParticlePresets::SparkleRing();
    glow.looping = true;
    glow.duration = 1;
    glow.bursts.clear();
    glow.rateOverTime = 14;
    glow.startColour = {Kit::Theme::Gold, Hex(0xFFF4DC)};
    return glow;
}

/// An ascension card's perk mark, as its previews wear it: an outline round the ability for an ability perk and the
/// perk's icon at the corner. The overlay colours a raised power itself, so the mark leaves the power label alone.
void BuildPerkMark(Object& canvas) {
    // The same height as the overlay canvas, from which the mark's sizes are taken as fractions:
    // the outline comes to about 232 by 46 and the icon to about 77 square, hanging some 18
    // outside the corner. Change it together with the canvas size.
    constexpr float Height = 352;
    auto& mark = canvas.Add<AscensionCardUI>();
    Object& outline =
        Kit::Rect(canvas, "Ability Outline", Anchor::Bottom, {Height * 0.66f, Height * 0.13f}, {0, Height * 0.13f});
    Kit::SpriteImage(outline, "Glow", "panel", Anchor::Stretch, {16, 16}).color = Hex(0xFFD23F, 0.55f);
    // Outline and icon both start hidden. The AscensionCardUI that refers to them is given the
    // card's perk in TournamentBattleCard::Setup.
    outline.SetActive(false);
    mark.abilityOutline = &outline;
    Image& icon = Kit::Picture(canvas, "Perk Icon", "images/ui/icon_ascension", Anchor::TopLeft,
                               {Height * 0.22f, Height * 0.22f}, {-Height * 0.05f, Height * 0.05f});
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    icon.GetObject().SetActive(false);
    mark.perkIcon = icon;
}

/// The battle overlay laid over the card's readable face: the ability's glow and sub text, and the damage number.
TournamentBattleCardUI& BuildCardOverlay(CompletedCard& view) {
    Object& canvas = view.GetObject().AddChild("Battle Overlay");
    canvas.transform.MakeRect().sizeDelta = {252, 352};
    // The card view faces -z, so a small negative offset puts the overlay just in front of the
    // printed face.
    canvas.transform.SetLocalPosition({0, 0, -0.12f});
    // Maps canvas units to world units: 6.3 / 252 = 0.025, so the 252 by 352 canvas covers 6.3 by
    // 8.8, the same footprint as the pick box in BuildBareBattleCard.
    canvas.transform.SetLocalScale(glm::vec3(6.3f / 252));
    canvas.Add<Canvas>().mode = Canvas::Mode::World;
    canvas.Add<CanvasGroup>();
    auto& overlay = canvas.Add<TournamentBattleCardUI>();
    // Starts with zero alpha, so it is present but unseen until something raises it.
    Image& glow = Kit::Fill(canvas, "Ability Glow", Hex(0xFFE27A, 0), Anchor::Stretch, {0, 0});
    glow.raycastTarget = false;
    overlay.abilityActivationGlow = glow;
    overlay.abilitySubText =
        Kit::DisplayText(canvas, "Ability Sub Text", "", Kit::Theme::Text::Small, Anchor::Bottom, {220, 40}, {0, 62});
    Object& popup = Kit::Rect(canvas, "Damage Popup", Anchor::Centre, {200, 110}, {0, 30});
    overlay.damagePopupCanvasGroup = popup.Add<CanvasGroup>();
    Label& damage = Kit::DisplayText(popup, "Damage Text", "", Kit::Theme::Text::Hero, Anchor::Stretch, {0, 0});
    damage.color = Hex(0xFF5A45);
    overlay.damageText = damage;
    BuildPerkMark(canvas);
    return overlay;
}

// Dresses a bare card. The visible face hangs under a separate body, so the hurt shake and the
// tutorial's rise can move it alone while the root keeps its place with the pick box, the shadow
// and the selection plate.
TournamentBattleCard& BuildCardParts(Object& parent) {
    auto& card = BuildBareBattleCard(parent, "Battle Card");
    Object& root = card.GetObject();
    Object& body = root.AddChild("Body");
    card.body = body;
    // The view faces -z; turned onto its back it lies face up on the cloth.
    CompletedCard& view = CardViews::BuildCompletedCard(body, "View");
    view.GetTransform().SetLocalEulerAngles({90, 0, 0});
    view.GetTransform().SetLocalPosition({0, 0.1f, 0});
    BuildCardOverlay(view);
    const BoardKit kit;
    card.fakeShadow =
        Slab(root, "Shadow", kit.slot, Unlit(Hex(0x0E0624, 0.4f)), {0.35f, -0.45f}, -0.05f, {6.5f, 9, 0.02f})
            .GetObject();
    Object& selected = Slab(root, "Selected", kit.slot, Unlit(Hex(0xFFD23F, 0.55f), BlendMode::Additive), {0, 0}, 0.02f,
                            {7.1f, 9.6f, 0.02f})
                           .GetObject();
    selected.SetActive(false);
    card.selectedObject = selected;
    // Hit Sparks and Hit Burst share their settings but stay two emitters: the card moves its
    // bursts to a world point, such as the card it strikes, while hitParticles and buffParticles
    // play where they hang.
    card.glowParticles = Effect(root, "Glow", SelectionGlow(), ParticleArt::Sparkle());
    card.hitParticles = Effect(root, "Hit Sparks", HitSparks(), ParticleArt::Sparkle());
    card.buffParticles = Effect(root, "Buff Sparkle", HealSparks(), ParticleArt::Sparkle());
    card.hitBurst = Effect(root, "Hit Burst", HitSparks(), ParticleArt::Sparkle());
    card.healBurst = Effect(root, "Heal Burst", HealSparks(), ParticleArt::Sparkle());
    ParticleSettings confetti = ParticlePresets::Confetti();
    card.coloredConfetti = Effect(root, "Confetti", confetti, ParticleArt::Confetti());
    return card;
}

/// A whole card, built at once so that its parts wake together and find one another.
TournamentBattleCard& BuildCard(Object& parent) {
    TournamentBattleCard* card = nullptr;
    // The reference is read straight after this call, so the callback has to run before Build
    // returns and must not be deferred.
    World::Current().Build([&] { card = &BuildCardParts(parent); });
    return *card;
}

/// The number of cards left, on a dark pill beside the pile.
void CountLabel(TournamentBattleDeck& deck, bool player) {
    Object& holder = deck.GetObject().AddChild("Cards Amount");
    holder.transform.MakeRect().sizeDelta = {110, 76};
    // Flat on the cloth beside the pile, so the tutorial's veil covers it with the rest of the board.
    holder.transform.SetLocalPosition({player ? -5.6f : 5.6f, 0.45f, 0});
    holder.transform.SetLocalEulerAngles({90, 0, 0});
    holder.transform.SetLocalScale(glm::vec3(0.026f));
    holder.Add<Canvas>().mode = Canvas::Mode::World;
    Image& pill = Kit::SpriteImage(holder, "Pill", "track", Anchor::Stretch, {0, 0});
    pill.raycastTarget = false;
    deck.cardsAmountText = Kit::DisplayText(holder, "Amount", "6", Kit::Theme::Text::Counter, Anchor::Stretch, {0, 0});
    deck.cardsAmountContainer = holder;
}

// Makes one side under the board and fills the actor's references. Both sides share this code and
// differ only in names and in the sign of their positions, so a layout change made here stays
// mirrored.
TournamentBattleActor& BuildSide(Object& board, const BoardKit& kit, TournamentBattleSide side) {
    const bool player = side == TournamentBattleSide::Player;
    Object& root = board.AddChild(player ? "Player" : "Opponent");
    auto& actor = root.Add<TournamentBattleActor>();
    actor.Side = side;
    Object& pileObject = root.AddChild(player ? "Player Deck" : "Opponent Deck");
    pileObject.transform.SetLocalPosition(player ? PlayerPile : OpponentPile);
    Slab(pileObject, "Pile Well", kit.slot, kit.slotShade, {0, 0}, 0.06f, {7.3f, 9.8f, 0.02f});
    auto& deck = pileObject.Add<TournamentBattleDeck>();
    // A function rather than a stored object: each call builds a complete new card under the
    // parent it is given.
    deck.cardPrefab = [](Object& parent) -> TournamentBattleCard& { return BuildCard(parent); };
    CountLabel(deck, player);
    actor.Deck = deck;
    Object& handObject = root.AddChild(player ? "Player Hand" : "Opponent Hand");
    handObject.transform.SetLocalPosition({0, 4, player ? -26.f : 26.f});
    actor.Hand = handObject.Add<TournamentBattleHand>();
    Object& groundObject = root.AddChild(player ? "Player Ground" : "Opponent Ground");
    groundObject.transform.SetLocalPosition({0, 0, player ? -RowZ : RowZ});
    auto& ground = groundObject.Add<TournamentBattleGround>();
    // Whole cards with a clear gap: the slots sit 7.3 apart, so three cards never touch.
    ground.defendingCardsScale = 1;
    ground.defendingCardsXOffset = 1;
    actor.Ground = ground;
    return actor;
}

// Gives each half of the mat a light of its own, hidden at first. The lights are additive, so they
// brighten the cloth without covering it, and they lie at 0.08, just over the slot wells at 0.06,
// which keeps the two surfaces from coinciding.
void PlayMat(Object& board, const BoardKit& kit) {
    auto& mat = board.Add<TournamentBattlePlayMat>();
    mat.sideColor = Hex(0xFFF4DC, 0.16f);
    auto half = [&](const char* name, float z) -> MeshRenderer& {
        // Each light is 25.2 deep and centred 13.5 from the middle, so it reaches from 0.9 to 26.1
        // and leaves the gold half line and the mat's edge clear.
        MeshRenderer& image = Slab(board, name, kit.slab, Unlit(mat.sideColor, BlendMode::Additive), {0, z}, 0.08f,
                                   {MatSize.x - 2.4f, MatSize.y / 2 - 1.8f, 0.02f});
        image.GetObject().SetActive(false);
        return image;
    };
    mat.playerSideImage = half("Player Side Light", -MatSize.y / 4);
    mat.opponentSideImage = half("Opponent Side Light", MatSize.y / 4);
}

// Sets the battle's view as a pose with a lens of its own. The lens is not the main camera; the
// pose is known by its VirtualCamera identifier, so that string must match whatever asks for it.
void CameraPose(Object& root) {
    Object& pose = root.AddChild("Battle Camera");
    pose.transform.SetLocalPosition({0, 66, -14});
    // The target is a world point, so the root must already stand at the board's centre. From 66
    // up and 14 towards the player, the view tilts about 12 degrees off straight down.
    pose.transform.LookAt(BattleBoardCentre + glm::vec3(0, 0, 0.5f));
    auto& lens = pose.Add<Camera>();
    lens.main = false;
    HorizontalFOV::KeepReferenceFraming(lens, 50);
    pose.Add<VirtualCamera>().identifier = "TournamentBattle";
}

}  // namespace

// The order matters: the root is placed before the camera aims, the sides exist before the wells
// read their grounds, and the state has both sides and the shake before the HUD and tutorial
// builders receive it.
void BuildBoard(Scene& scene) {
    Object& root = scene.CreateObject("Battle Board");
    root.transform.SetPosition(BattleBoardCentre);
    CameraPose(root);

    Object& stateObject = root.AddChild("Tournament Battle");
    auto& state = stateObject.Add<TournamentBattleState>();
    const BoardKit kit;
    Object& board = stateObject.AddChild("Board");
    Floor(board, kit);
    Felt(board, kit);
    Stitching(board, kit);
    PlayMat(board, kit);
    state.Player = BuildSide(board, kit, TournamentBattleSide::Player);
    state.Opponent = BuildSide(board, kit, TournamentBattleSide::Opponent);
    SlotWells(board, kit, *state.Player->Ground);
    SlotWells(board, kit, *state.Opponent->Ground);
    auto& shake = stateObject.AddChild("Screen Shake").Add<ScreenShake>();
    // The shake is aimed at the board, which carries the scenery and both sides, and not at the
    // camera pose.
    shake.target = &board;
    state.ScreenShake = shake;

    BuildBattleHud(scene, state);
    BuildBattleTutorial(scene, state);
    stateObject.AddChild("Battle Haptics").Add<TournamentBattleHapticFeedback>();
    BuildBattleSounds(stateObject);
}

}  // namespace TournamentBattle

void BuildBattleBoard(Scene& scene) { TournamentBattle::BuildBoard(scene); }

TournamentBattle::TournamentBattleCard& BuildBareBattleCard(Object& parent, std::string name) {
    using TournamentBattle::TournamentBattleCard;
    Object& root = parent.AddChild(std::move(name));
    auto& card = root.Add<TournamentBattleCard>();
    // The pick box lies flat like the card: 6.3 wide, 8.8 deep and only 0.4 high. It belongs to
    // the root, so it does not follow the body when that is shaken or raised.
    root.Add<Pickable>().size = {6.3f, 0.4f, 8.8f};
    auto& target = root.Add<ClickTarget>();
    // The click target and the card it calls sit on the same object and so go away together.
    target.onMouseDown.Add(&card, &TournamentBattleCard::OnClickTargetMouseDown);
    target.onMouseUp.Add(&card, &TournamentBattleCard::OnClickTargetMouseUp);
    target.onMouseExit.Add(&card, &TournamentBattleCard::OnClickTargetMouseExit);
    return card;
}
