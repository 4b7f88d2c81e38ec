/*
 * Taps the virtual hand on a card that beats the opponent's during the first level. Turn starts,
 * clicks, refused answers and clears set or drop the `_doTutorial` flag, which `DemonstrationDue`
 * reports to the base class, while `DrawTutorial` does the tapping. `Awake` subscribes and then
 * goes inactive; `OnEnter` wakes the guide or destroys it, depending on the saved level.
 */
#include "minigames/physical/type_battle/battle_game_tutorial.h"

#include "core/saves/save_load_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/physical/type_battle/battle_game_card.h"
#include "minigames/physical/type_battle/battle_game_hand.h"
#include "minigames/physical/type_battle/battle_game_state.h"
#include "ui/tutorial/virtual_hand.h"

using BattleGame::BattleGameCard;
using BattleGame::BattleGameHand;

namespace {

/// Towards the viewer, so the fingertip sits on the card's face.
constexpr glm::vec3 HandOffset{0, 0, -2};

}  // namespace

void BattleGameTutorial::Awake() {
    // These two events belong to the state object, so it must exist by now: without it `OnEnter`
    // is not heard and nothing here switches the guide on.
    if (BattleGameState* game = BattleGameState::Instance()) {
        game->OnEnter.Add(this, &BattleGameTutorial::OnEnter);
        game->OnDispose.Add(this, &BattleGameTutorial::OnDispose);
    }
    BattleGameState::OnTurnStart.Add(this, &BattleGameTutorial::OnTurnStart);
    BattleGameHand::OnCardClicked.Add(this, &BattleGameTutorial::OnCardClicked);
    BattleGameCard::OnAttackFail.Add(this, &BattleGameTutorial::OnAttackFail);
    LevelGameState::OnLevelCleared.Add(this, &BattleGameTutorial::OnLevelCleared);
    GetObject().SetActive(false);
}

void BattleGameTutorial::OnDestroy() {
    HideTutorial();
    if (BattleGameState* game = BattleGameState::Instance()) {
        game->OnEnter.RemoveAll(this);
        game->OnDispose.RemoveAll(this);
    }
    BattleGameState::OnTurnStart.RemoveAll(this);
    BattleGameHand::OnCardClicked.RemoveAll(this);
    BattleGameCard::OnAttackFail.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
}

void BattleGameTutorial::OnEnter() {
    if (SaveLoadManager::Instance().minigamesSave.GetGameLevel("BattleGameState") != 0) {
        Destroy(GetObject());
        return;
    }
    GetObject().SetActive(true);
}

void BattleGameTutorial::OnDispose() { Destroy(GetObject()); }

void BattleGameTutorial::OnTurnStart() {
    const BattleGameState* game = BattleGameState::Instance();
    // Turn index 0 is the opponent's, which gives false and hides the hand; index 1 is the
    // player's and gives true.
    _doTutorial = game && game->TurnSide() == BattleGameState::Side::Player;
    if (!_doTutorial) HideTutorial();
}

// The click on the refused card cleared the flag, so it is set again to bring the hand back.
void BattleGameTutorial::OnAttackFail() { _doTutorial = true; }

void BattleGameTutorial::OnCardClicked() {
    _doTutorial = false;
    _isClicking = false;
    HideTutorial();
}

void BattleGameTutorial::OnLevelCleared() {
    _doTutorial = false;
    HideTutorial();
}

Routine BattleGameTutorial::DrawTutorial() {
    co_await Wait::NextFrame();
    VirtualHand* hand = VirtualHand::Instance();
    const BattleGameState* game = BattleGameState::Instance();
    const Camera* camera = Camera::Main();
    const Transform* move = game ? game->GetHintMove() : nullptr;
    // With no winning card to point at, or no hand or camera, the routine ends before showing
    // anything.
    if (!hand || !camera || !move) co_return;
    hand->Teleport(glm::vec2(camera->WorldToScreenPoint(move->Position() + HandOffset)));
    hand->Show();
    // The loop has no exit of its own: it runs until the routine is stopped from outside.
    for (;;) co_await hand->Tap();
}
