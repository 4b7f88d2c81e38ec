/*
 * Runs the first-level guide from game events. `Awake` subscribes and switches the object off,
 * `OnEnter` switches it on at level 0 or destroys it, and `_doTutorial` then tells the base class
 * whether a demonstration is due. Releases and match checks turn that flag off and on until the
 * level ends.
 */
#include "minigames/physical/match_cards/match_cards_tutorial.h"

#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/match_cards/match_cards_game_state.h"
#include "minigames/physical/match_cards/match_cards_logic.h"
#include "minigames/physical/match_cards/match_cards_physic.h"
#include "ui/tutorial/virtual_hand.h"

namespace MatchCardsGame {

namespace {

glm::vec2 ScreenPoint(glm::vec3 world) {
    const Camera* camera = Camera::Main();
    // Without a main camera the point falls back to the screen's origin.
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

}  // namespace

void MatchCardsTutorial::Awake() {
    MatchCardsPhysic::OnCardReleased.Add(this, &MatchCardsTutorial::CardReleased);
    MatchCardsGameState::OnAfterMatchCheck.Add(this, &MatchCardsTutorial::AfterMatchCheck);
    // A level ends won or skipped; either way its guide leaves with it, not under the end screen.
    ProgressionManager::OnGameCompleted.Add(this, &MatchCardsTutorial::OnLevelCleared);
    LevelGameState::OnLevelCleared.Add(this, &MatchCardsTutorial::OnLevelCleared);
    // Entering is heard through the game instance, so the state has to exist before this guide
    // wakes.
    if (MatchCardsGameState* game = MatchCardsGameState::Instance()) {
        game->OnEnter.Add(this, &MatchCardsTutorial::OnEnter);
        game->OnDispose.Add(this, &MatchCardsTutorial::OnDispose);
    }
    GetObject().SetActive(false);
}

void MatchCardsTutorial::OnDestroy() {
    // The hand is a shared instance, so it is hidden here rather than left on screen. The static
    // events outlive the guide as well and must drop it.
    HideTutorial();
    MatchCardsPhysic::OnCardReleased.RemoveAll(this);
    MatchCardsGameState::OnAfterMatchCheck.RemoveAll(this);
    ProgressionManager::OnGameCompleted.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
    if (MatchCardsGameState* game = MatchCardsGameState::Instance()) {
        game->OnEnter.RemoveAll(this);
        game->OnDispose.RemoveAll(this);
    }
}

void MatchCardsTutorial::OnEnter() {
    if (SaveLoadManager::Instance().minigamesSave.GetGameLevel("MatchCardsGameState") != 0) {
        _doTutorial = false;
        Destroy(GetObject());
        return;
    }
    _doTutorial = true;
    GetObject().SetActive(true);
    ShowText();
}

Routine MatchCardsTutorial::DrawTutorial() {
    co_await Wait::NextFrame();
    VirtualHand* hand = VirtualHand::Instance();
    MatchCardsGameState* game = MatchCardsGameState::Instance();
    if (!hand || !game) co_return;
    hand->Show();
    glm::vec3 target{0.f};
    MatchCardsLogic* next = game->GetTutorialMove(target);
    // With no move to show, the demonstrations stop until a match check sets the flag again.
    if (!next) {
        HideTutorial();
        _doTutorial = false;
        co_return;
    }
    // Held as a `Ref` so that the loop notices when the card is destroyed between two drags.
    Ref<MatchCardsLogic> card = *next;
    const glm::vec2 to = ScreenPoint(target);
    while (card) {
        // The start is read anew on every pass because the card may have shifted in the pile; the
        // end point stays as first computed.
        co_await hand->DragFromTo(ScreenPoint(card->GetTransform().Position()), to, DragSeconds);
        co_await Wait::NextFrame();
    }
}

void MatchCardsTutorial::CardReleased(bool returnToBoard) {
    HideTutorial();
    // A card going back to the table leaves the flag alone, so the hand may return; one going to a
    // spot pauses it until `AfterMatchCheck`.
    if (!returnToBoard) _doTutorial = false;
}

void MatchCardsTutorial::AfterMatchCheck() {
    // The event is static and also reaches a guide that is switched off, which must not be armed
    // again.
    if (!GetObject().ActiveInHierarchy()) return;
    _doTutorial = true;
    // Read afresh, since the player may already be holding the pointer when the check ends.
    _isClicking = Input::PointerHeld();
}

void MatchCardsTutorial::OnLevelCleared() {
    // Two events lead here; once the first has switched the guide off, a second does nothing.
    if (!GetObject().ActiveInHierarchy()) return;
    EndTutorial();
    GetObject().SetActive(false);
}

void MatchCardsTutorial::OnDispose() { Destroy(GetObject()); }

void MatchCardsTutorial::ShowText() {
    if (tutorialText) PunchText(*tutorialText);
}

void MatchCardsTutorial::EndTutorial() {
    HideTutorial();
    _doTutorial = false;
}

}  // namespace MatchCardsGame
