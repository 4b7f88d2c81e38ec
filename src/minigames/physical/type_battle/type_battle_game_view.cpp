/*
 * Assembles the battle's objects in code and wires them to the components that run it.
 * `BuildTypeBattleGame` lays the table first, then adds the state and hands it its two hands and
 * its hint panel, and only then the turn line, the guide and the sounds. Cards and hint icons are
 * not built here: the hands and the helper receive functions that make them on demand. Table
 * pieces hang under the game's root, while the panel, turn line and guide hang on the overlay
 * canvas.
 */
#include "minigames/physical/type_battle/type_battle_game_view.h"

#include <memory>
#include <string>

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_presets.h"
#include "engine/physics/pickable.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/physical/type_battle/battle_game_audio_player.h"
#include "minigames/physical/type_battle/battle_game_card.h"
#include "minigames/physical/type_battle/battle_game_hand.h"
#include "minigames/physical/type_battle/battle_game_helper.h"
#include "minigames/physical/type_battle/battle_game_state.h"
#include "minigames/physical/type_battle/battle_game_tutorial.h"
#include "minigames/physical/type_battle/battle_game_ui.h"
#include "ui/kit/anchor.h"
#include "ui/kit/icons.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

using namespace BattleGame;

namespace {

constexpr glm::vec2 ClothSize{44, 84};
/// On tall screens the view reaches past the far hand's end of the cloth: the felt runs on this far beyond it.
constexpr float FarReach = 16;
constexpr glm::vec3 CameraOffset{0, 92, -26};
/// The hands lie at the near and far ends, their played cards meet in the middle. A fan steps down towards the
/// table from its hand's origin, card over card, so the hands are held above it.
constexpr glm::vec3 PlayerHandAt{0, 5, -19}, OpponentHandAt{0, 5, 16};
// The places' centres are 10.5 apart along z and a rim is 10.1 long, so 0.4 of cloth shows between
// the two rims.
constexpr glm::vec3 PlayerPlaceAt{0, 0.8f, -5}, OpponentPlaceAt{0, 0.8f, 5.5f};
constexpr float BadgeSize = 2.6f;

constexpr auto Sound = &Audio::Data::AudioData::Named;

using Props::Glow;
using Props::Piece;

// Adds a burst that waits for its cue: `playOnAwake` is off and the object starts inactive, so
// whoever plays it has to wake it. The settings come by value, so this change does not reach the
// caller's copy.
ParticleEmitter& Burst(Object& card, std::string name, ParticleSettings settings, unsigned seed) {
    Object& burst = card.AddChild(std::move(name));
    settings.playOnAwake = false;
    auto& emitter = burst.Add<ParticleEmitter>(settings, seed);
    burst.SetActive(false);
    return emitter;
}

// Builds one card under a hand. The root carries the pick box, the mouse events and the bursts;
// the container below it carries what is seen of the card, so the card can move that part without
// shifting the area that takes the press.
BattleGameCard& BuildCard(Object& hand) {
    Object& root = hand.AddChild("Card");
    auto& card = root.Add<BattleGameCard>();
    root.Add<Pickable>().size = {6.3f, 8.8f, 0.4f};
    auto& target = root.Add<ClickTarget>();
    target.onMouseDown.Add(&card, &BattleGameCard::OnClickTargetMouseDown);
    target.onMouseExit.Add(&card, &BattleGameCard::OnClickTargetMouseExit);
    target.onMouseUp.Add(&card, &BattleGameCard::OnClickTargetMouseUp);

    Object& container = root.AddChild("Container");
    card.cardContainer = &container;
    // Static, so one mesh and one glow material serve every card. The mesh is a unit plate,
    // stretched to size by each piece's scale.
    static const auto plate =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 0.02f, .cornerRadius = 0.1f}));
    static const auto glow = Glow(Kit::Theme::Gold * glm::vec4(1, 1, 1, 0.85f));
    // The glow is 7.3 by 9.8 against the 6.3 by 8.8 pick box, so it stands out 0.5 on each side. A
    // card lies with its local -z up, which puts +0.05 just beneath it.
    MeshRenderer& selected = Piece(container, "Selected", plate, glow, {0, 0, 0.05f}, {7.3f, 9.8f, 1}, false);
    card.selectedObject = &selected.GetObject();
    CardViews::BuildCompletedCard(container, "View");
    Object& badge = container.AddChild("Type Badge");
    // 4.4 is half the card's height, so the badge straddles the top edge: its centre is at 4.4 +
    // 0.78 = 5.18 and its lower edge at 3.88. The negative z lifts it above the face.
    badge.transform.SetLocalPosition({0, 4.4f + BadgeSize * 0.3f, -0.2f});
    auto& icon = badge.Add<SpriteRenderer>();
    // Makes a sprite 128 pixels wide span `BadgeSize`: 128 / 2.6 is about 49 pixels to the unit.
    icon.pixelsPerUnit = 128 / BadgeSize;
    card.typeBadge = &icon;

    card.coloredConfetti = &Burst(root, "Hit Confetti", ParticlePresets::Confetti(), 31);
    card.hitParticles = &Burst(root, "Hit Sparkles", ParticlePresets::SparkleRing(), 37);
    ParticleSettings rainbow = ParticlePresets::Confetti();
    rainbow.startColour = {Kit::Theme::Gold, Kit::Theme::Ribbon};
    card.rainbowConfetti = &Burst(root, "Win Confetti", rainbow, 41);
    return card;
}

// Builds a hand and the place its played card goes to. The hand starts empty, and makes its cards
// later through `cardPrefab`.
BattleGameHand& BuildHand(Object& parent, std::string name, BattleGameState::Side side, glm::vec3 at,
                          glm::vec3 placeAt) {
    Object& root = parent.AddChild(std::move(name));
    root.transform.SetLocalPosition(at);
    // Both hands lie face up; the opponent's is turned to face the player across the table.
    root.transform.SetLocalEulerAngles({90, side == BattleGameState::Side::Opponent ? 180.f : 0.f, 0});
    auto& hand = root.Add<BattleGameHand>();
    hand.side = side;
    hand.cardPrefab = [](Object& handObject) -> BattleGameCard& { return BuildCard(handObject); };
    hand.cardsPositionOffsetXRange = {5.8f, 4.5f};
    // The opponent's fan is flatter than the player's: a smaller arch, and a tilt running from 6
    // to -6 degrees rather than from 9 to -9.
    hand.cardsSinOffsetY = side == BattleGameState::Side::Player ? 1.2f : 0.8f;
    hand.cardsRotationRange = side == BattleGameState::Side::Player ? RangeFloat{9, -9} : RangeFloat{6, -6};
    // The place is the hand's sibling, not its child, so it takes on neither the hand's position
    // nor the opponent's half turn.
    Object& place = parent.AddChild(root.name + " Place");
    place.transform.SetLocalPosition(placeAt);
    place.transform.SetLocalEulerAngles({90, 0, 0});
    hand.placeTarget = &place;
    return hand;
}

/// The two places in the middle, a glowing mat under each.
void BuildPlaces(Object& parent) {
    static const auto plate =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 0.02f, .cornerRadius = 0.1f}));
    const auto mat = Glow(Kit::Theme::Hex(0x1B1040, 0.35f), BlendMode::Alpha);
    const auto rim = Glow(Kit::Theme::Gold * glm::vec4(1, 1, 1, 0.5f), BlendMode::Alpha);
    // The mat lies 0.02 above the rim so that the two do not flicker through each other, and is
    // 0.6 smaller both ways, which leaves a border of 0.3 all round.
    for (const glm::vec3& at : {PlayerPlaceAt, OpponentPlaceAt}) {
        MeshRenderer& edge = Piece(parent, "Place Rim", plate, rim, {at.x, 0.04f, at.z}, {7.6f, 10.1f, 1}, false);
        edge.GetTransform().SetLocalEulerAngles({90, 0, 0});
        MeshRenderer& inner = Piece(parent, "Place Mat", plate, mat, {at.x, 0.06f, at.z}, {7, 9.5f, 1}, false);
        inner.GetTransform().SetLocalEulerAngles({90, 0, 0});
    }
}

/// The hint panel stands to the right of the player's place: a line and the winning types' icons below it.
BattleGameHelper& BuildHelper(Object& overlay) {
    Object& root = Kit::Rect(overlay, "Battle Helper", Anchor::Centre, {330, 250}, {345, -150});
    root.Add<CanvasGroup>();
    Kit::SpriteImage(root, "Helper Back", "well", Anchor::Stretch, {0, 0});
    Label& caption =
        Kit::DisplayText(root, "Helper Text", "", Kit::Theme::Text::Small, Anchor::Top, {310, 80}, {0, -14});
    // The caption is created empty because its text comes from the localised string.
    caption.GetObject().Add<LocalizedLabel>().SetText(LocalizedString("MiniGames", "battle-hint"));
    Object& list = Kit::Rect(root, "Helper Icons", Anchor::Bottom, {310, 130}, {0, 24});
    auto& row = list.Add<HorizontalLayoutGroup>();
    row.spacing = 10;
    row.childAlignment = Alignment::MiddleCentre;
    auto& helper = root.Add<BattleGameHelper>();
    helper.listTransform = &list;
    helper.typeImagePrefab = [](Object& parent) -> Image& {
        Object& slot = Kit::Rect(parent, "Type Icon", Anchor::Centre, {100, 100});
        auto& image = slot.Add<Image>();
        // The icons must not catch touches meant for what lies under the panel.
        image.raycastTarget = false;
        image.preserveAspect = true;
        return image;
    };
    return helper;
}

// The component sits on the root and not on the text, because it switches the text's object off
// between turns. On the same object it would be disabled along with it, drop its subscription and
// miss the next turn.
void BuildTurnLine(Object& overlay) {
    Object& root = Kit::Rect(overlay, "Battle Turn", Anchor::Stretch, {0, 0});
    Label& line = Kit::DisplayText(root, "Turn Text", "", Kit::Theme::Text::Hero, Anchor::Centre, {1000, 200}, {0, 80});
    auto& ui = root.Add<BattleGameUI>();
    ui.turnText = &line.GetObject().Add<LocalizedLabel>();
}

}  // namespace

void BuildTypeBattleGame(Scene& scene, Object& overlay) {
    Object& root = MiniGameTable::GameRoot(scene, "TypeBattle Game", TypeBattleTableCentre, ClothSize, FarReach);
    BuildPlaces(root);

    Object& stateObject = root.AddChild("TypeBattle State");
    // Added before the guide, whose `Awake` looks the state up through `Instance` to hear it enter
    // and dispose.
    auto& state = stateObject.Add<BattleGameState>();
    Object& bursts = stateObject.AddChild("Bursts");
    state.table = &bursts;
    state.playerHand =
        &BuildHand(stateObject, "Player Hand", BattleGameState::Side::Player, PlayerHandAt, PlayerPlaceAt);
    state.opponentHand =
        &BuildHand(stateObject, "Opponent Hand", BattleGameState::Side::Opponent, OpponentHandAt, OpponentPlaceAt);
    // The panel lives on the overlay, outside the state's object, so it does not go inactive or
    // get destroyed along with it. The same holds for the turn line and the guide.
    state.Helper = &BuildHelper(overlay);
    MiniGameTable::CameraPose(root, "TypeBattle Camera", CameraOffset, TypeBattleTableCentre + glm::vec3(0, 0, -1),
                              "BattleGame");
    BuildTurnLine(overlay);

    Object& guide = Kit::Rect(overlay, "TypeBattle Tutorial", Anchor::Stretch, {0, 0});
    guide.Add<BattleGameTutorial>();

    auto& sounds = root.AddChild("TypeBattle Sounds").Add<BattleGameAudioPlayer>();
    sounds.playedAudio = Sound("Swipe");
    sounds.selectedAudio = Sound("Tap");
    sounds.hitAudio = Sound("CardStrike");
    sounds.successAudio = Sound("TypeWin");
    sounds.failAudio = Sound("MissThud");
}
