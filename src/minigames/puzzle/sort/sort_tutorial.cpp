/*
 * Runs the sort game's first-level guide from the game's events, with two flags as its state.
 * Entering the game calls Reset, which either starts the guide or destroys it for good. While it
 * guides, _doTutorial and _movingCard decide through DemonstrationDue whether a hint may show, and
 * DrawTutorial works the hand. Picking a stack or moving cards hides the hand, and clearing the
 * level ends the guide.
 */
#include "minigames/puzzle/sort/sort_tutorial.h"

#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/sort/sort_game_state.h"
#include "ui/tutorial/virtual_hand.h"

namespace SortGame {

void SortTutorial::Awake() {
    // Enter and dispose are events of the game instance, so they need it to exist; the others are
    // static and can be hooked without it.
    if (SortGameState* game = SortGameState::Instance()) {
        game->OnEnter.Add(this, &SortTutorial::Reset);
        game->OnDispose.Add(this, &SortTutorial::OnDispose);
    }
    SortGameState::OnCardsMoved.Add(this, &SortTutorial::OnCardsMoved);
    SortGameState::OnAfterCardsMoved.Add(this, &SortTutorial::AfterCardsMoved);
    SortGameState::OnStackSelected.Add(this, &SortTutorial::OnStackSelected);
    ProgressionManager::OnGameCompleted.Add(this, &SortTutorial::OnGameCompleted);
    LevelGameState::OnLevelCleared.Add(this, &SortTutorial::OnGameCompleted);
    // Comes after the subscriptions: the object sleeps from here until OnEnter calls Reset, which
    // wakes it.
    GetObject().SetActive(false);
}

void SortTutorial::OnDestroy() {
    HideTutorial();
    if (SortGameState* game = SortGameState::Instance()) {
        game->OnEnter.RemoveAll(this);
        game->OnDispose.RemoveAll(this);
    }
    SortGameState::OnCardsMoved.RemoveAll(this);
    SortGameState::OnAfterCardsMoved.RemoveAll(this);
    SortGameState::OnStackSelected.RemoveAll(this);
    ProgressionManager::OnGameCompleted.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
}

void SortTutorial::Reset() {
    // Destroying the object also runs OnDestroy, which takes the subscriptions off, so later
    // entries no longer reach Reset.
    if (SaveLoadManager::Instance().minigamesSave.GetGameLevel("SortGameState") != 0) {
        _doTutorial = false;
        Destroy(GetObject());
        return;
    }
    _doTutorial = true;
    // A move cut short by leaving the game could leave this set, and no hint would show again.
    _movingCard = false;
    GetObject().SetActive(true);
    ShowText();
}

void SortTutorial::ShowText() {
    if (!tutorialText) return;
    tutorialText->GetObject().SetActive(true);
    tutorialText->SetText(tutorialString);
    PunchText(*tutorialText);
}

void SortTutorial::HideText() {
    if (tutorialText) tutorialText->GetObject().SetActive(false);
}

Routine SortTutorial::DrawTutorial() {
    co_await Wait::NextFrame();
    VirtualHand* hand = VirtualHand::Instance();
    SortGameState* game = SortGameState::Instance();
    if (!hand || !game) co_return;
    hand->Show();
    Transform* target = nullptr;
    // With no move to point at, the guide gives up: clearing _doTutorial makes DemonstrationDue
    // false from then on.
    if (!game->GetHintMove(target)) {
        HideTutorial();
        _doTutorial = false;
        co_return;
    }
    // The hinted card may vanish while the hand taps on it.
    const Ref<Object> pointed(&target->GetObject());
    for (;;) {
        const Camera* camera = Camera::Main();
        if (!camera || !pointed) co_return;
        // Worked out anew before each tap, so the hand follows a card or camera that has moved. A
        // card at z = 0 is projected from z = -3.
        const glm::vec3 screen =
            camera->WorldToScreenPoint(pointed->transform.Position() + glm::vec3(0, 0, -HandOffset));
        hand->Teleport(glm::vec2(screen));
        co_await hand->Tap();
    }
}

void SortTutorial::OnStackSelected() { HideTutorial(); }

void SortTutorial::OnCardsMoved() {
    HideTutorial();
    _movingCard = true;
}

void SortTutorial::AfterCardsMoved() { _movingCard = false; }

void SortTutorial::OnGameCompleted() {
    // Both events are shared with other minigames, so only a completion that comes while the sort
    // game is the current state counts.
    if (!dynamic_cast<SortGameState*>(GameStateManager::State())) return;
    HideTutorial();
    _doTutorial = false;
    GetObject().SetActive(false);
}

void SortTutorial::EndTutorial() {
    HideTutorial();
    _doTutorial = false;
}

void SortTutorial::OnDispose() { Destroy(GetObject()); }

}  // namespace SortGame
