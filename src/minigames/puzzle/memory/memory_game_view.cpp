#include "minigames/puzzle/memory/memory_game_view.h"

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/camera/virtual_camera.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_component.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/puzzle/memory/memory_audio_player.h"
#include "minigames/puzzle/memory/memory_game_card.h"
#include "minigames/puzzle/memory/memory_game_state.h"
#include "minigames/puzzle/memory/memory_tutorial.h"
#include "ui/kit/anchor.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

/// Wider than the view, and deep enough for six rows of cards with the deck below them.
constexpr glm::vec2 ClothSize{46, 86};
/// Framed from further out for the larger levels, the view reaches past the far end of the cloth on tall screens:
/// the felt runs on this far beyond it.
constexpr float FarReach = 24;

constexpr auto Sound = &Audio::Data::AudioData::Named;

MemoryGame::MemoryGameCard& BuildCard(Object& table) {
    Object& root = table.AddChild("Card");
    auto& card = root.Add<MemoryGame::MemoryGameCard>();
    root.Add<Pickable>().size = {6.3f, 0.4f, 8.8f};
    auto& target = root.Add<ClickTarget>();
    target.onMouseUp.Add(&card, &MemoryGame::MemoryGameCard::OnClickUp);
    Object& turn = root.AddChild("Turn");
    card.turn = &turn;
    // The card view faces -z; turned onto its back it lies face up on the cloth.
    CompletedCard& view = CardViews::BuildCompletedCard(turn, "View");
    view.GetTransform().SetLocalEulerAngles({90, 0, 0});
    card.view = &view;
    card.particles = &MiniGameTable::SparkleBurst(root, "Merge Burst", 7);
    return card;
}

void BuildGuide(Object& overlay) {
    Object& guide = Kit::Rect(overlay, "Memory Tutorial", Anchor::Stretch, {0, 0});
    auto& tutorial = guide.Add<MemoryGame::MemoryTutorial>();
    tutorial.tutorialText = &MiniGameTable::GuideText(guide);
}

}  // namespace

void BuildMemoryGame(Scene& scene, Object& overlay) {
    Object& root = MiniGameTable::GameRoot(scene, "Memory Game", MemoryTableCentre, ClothSize, FarReach);

    Object& stateObject = root.AddChild("Memory State");
    auto& state = stateObject.Add<MemoryGameState>();
    Object& cards = stateObject.AddChild("Cards");
    Object& pose = MiniGameTable::CameraPose(root, "Memory Camera", {0, 104, -30},
                                             MemoryTableCentre + glm::vec3(0, 0, 1.5f), "MemoryGame");
    state.cameraPose = &pose;

    state.table = &cards;
    // Below the near edge of the view: the cards are dealt in from the player's side of the table.
    state.spawnPosition = &MiniGameTable::Deck(root, {-8, 0, -41});
    state.patternCollection = Resources::Load<GridPatternCollection>(MemoryPatternsPath);
    state.maxColumns = MemoryMaxColumns;
    state.cardPrefab = [](Object& table) -> MemoryGame::MemoryGameCard& { return BuildCard(table); };
    BuildGuide(overlay);

    auto& sounds = root.AddChild("Memory Sounds").Add<MemoryAudioPlayer>();
    sounds.cardClickAudio = Sound("Flip");
    sounds.matchSuccessAudio = Sound("MatchChime");
    sounds.matchFailedAudio = Sound("MissThud");
    sounds.levelCompletedAudio = Sound("Fanfare");
}
