/*
 * Moves the guide through its phases as game events arrive. Entering the state either shows the
 * first line or destroys the guide, the game start switches to the second line and sets
 * _doTutorial, and completion or a cleared level puts everything away. DemonstrationDue reports
 * _doTutorial to the base class, while DrawTutorial asks the game state for a hint and places the
 * shared hand on it.
 */
#include "minigames/puzzle/memory/memory_tutorial.h"

#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/memory/memory_game_state.h"
#include "ui/tutorial/virtual_hand.h"

namespace MemoryGame {

void MemoryTutorial::Awake() {
    // OnEnter is what leads to Reset here, so the game state must already exist when the guide
    // wakes; otherwise the guide stays inactive.
    if (MemoryGameState* game = MemoryGameState::Instance()) {
        game->OnEnter.Add(this, &MemoryTutorial::Reset);
        game->OnDispose.Add(this, &MemoryTutorial::OnDispose);
    }
    MemoryGameState::OnGameStart.Add(this, &MemoryTutorial::OnGameStart);
    ProgressionManager::OnGameCompleted.Add(this, &MemoryTutorial::OnGameCompleted);
    LevelGameState::OnLevelCleared.Add(this, &MemoryTutorial::OnGameCompleted);
    GetObject().SetActive(false);
}

void MemoryTutorial::OnDestroy() {
    HideTutorial();
    Unsubscribe();
}

void MemoryTutorial::Unsubscribe() {
    if (MemoryGameState* game = MemoryGameState::Instance()) {
        game->OnEnter.RemoveAll(this);
        game->OnDispose.RemoveAll(this);
    }
    // These events are static and outlive the guide, so handlers left on them would be called on a
    // destroyed object.
    MemoryGameState::OnGameStart.RemoveAll(this);
    ProgressionManager::OnGameCompleted.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
}

void MemoryTutorial::Reset() {
    if (SaveLoadManager::Instance().minigamesSave.GetGameLevel("MemoryGameState") != 0) {
        // Destroying the object also unsubscribes it through OnDestroy, so after entering at level
        // 3, say, no later event reaches it.
        Destroy(GetObject());
        return;
    }
    GetObject().SetActive(true);
    ShowText(memorizePhaseString);
}

void MemoryTutorial::OnGameStart() {
    // The event is static and can fire while the guide is put away; a hidden guide must not set
    // _doTutorial.
    if (!GetObject().ActiveInHierarchy()) return;
    _doTutorial = true;
    ShowText(matchPhaseString);
}

void MemoryTutorial::ShowText(const LocalizedString& text) {
    if (!tutorialText) return;
    tutorialText->GetObject().SetActive(true);
    tutorialText->SetText(text);
    PunchText(*tutorialText);
}

void MemoryTutorial::HideText() {
    if (tutorialText) tutorialText->GetObject().SetActive(false);
}

Routine MemoryTutorial::DrawTutorial() {
    co_await Wait::NextFrame();
    VirtualHand* hand = VirtualHand::Instance();
    MemoryGameState* game = MemoryGameState::Instance();
    if (!hand || !game) co_return;
    hand->Show();
    Transform* target = nullptr;
    switch (game->GetHintMove(target)) {
        case MemoryGameState::HintResult::ValidHint: {
            // The card may merge away while the hand taps on it.
            const Ref<Object> card(&target->GetObject());
            // The screen position is worked out anew before each tap, so the hand follows both
            // card and camera. The loop ends by itself only when one of them is gone.
            for (;;) {
                const Camera* camera = Camera::Main();
                if (!camera || !card) co_return;
                // A little towards the viewer, so the fingertip sits on the card's face rather than its far edge.
                const glm::vec3 screen = camera->WorldToScreenPoint(card->transform.Position() + glm::vec3(0, 0, -2));
                hand->Teleport(glm::vec2(screen));
                co_await hand->Tap();
                co_await Wait::NextFrame();
            }
        }
        case MemoryGameState::HintResult::AllRevealed:
            hand->Hide();
            HideText();
            _doTutorial = false;
            break;
        // Unlike AllRevealed, these results keep _doTutorial set, so a later demonstration can ask
        // for a new hint.
        default: hand->Hide(); break;
    }
}

void MemoryTutorial::OnGameCompleted() {
    // Both events that lead here are shared by the level games, so another game's completion must
    // not hide this guide.
    if (!dynamic_cast<MemoryGameState*>(GameStateManager::State())) return;
    HideTutorial();
    HideText();
    _doTutorial = false;
    GetObject().SetActive(false);
}

void MemoryTutorial::EndTutorial() {
    HideTutorial();
    HideText();
    _doTutorial = false;
}

void MemoryTutorial::OnDispose() { Destroy(GetObject()); }

}  // namespace MemoryGame
