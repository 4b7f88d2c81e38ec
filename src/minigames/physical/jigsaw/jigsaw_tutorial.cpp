/*
 * Guides the player through the first level with a line of text and a moving hand. Awake
 * subscribes to the game's events and hides the guide; OnEnter then either arms it, turning on the
 * target's GoToCorrectSpot, or destroys it. DrawTutorial moves the hand from the next piece to its
 * slot, over and over, and a piece added to or taken from the target hides the guide. EndTutorial
 * also turns GoToCorrectSpot off again.
 */
#include "minigames/physical/jigsaw/jigsaw_tutorial.h"

#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/jigsaw/card_logic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"
#include "minigames/physical/jigsaw/jumbo_card.h"
#include "ui/tutorial/virtual_hand.h"

namespace JigsawGame {

namespace {

glm::vec2 ScreenPoint(glm::vec3 world) {
    const Camera* camera = Camera::Main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

CardTarget* Target() {
    JigsawGameState* game = JigsawGameState::Instance();
    return game ? game->target.Get() : nullptr;
}

}  // namespace

void JigsawTutorial::Awake() {
    if (JigsawGameState* game = JigsawGameState::Instance()) {
        game->OnEnter.Add(this, &JigsawTutorial::OnEnter);
        game->OnDispose.Add(this, &JigsawTutorial::OnDispose);
    }
    CardTarget::OnCardAdded.Add(this, &JigsawTutorial::OnCardAdded);
    CardTarget::OnCardRemoved.Add(this, &JigsawTutorial::OnCardRemoved);
    JumboCard::OnCreated.Add(this, &JigsawTutorial::OnCardCreated);
    ProgressionManager::OnGameCompleted.Add(this, &JigsawTutorial::OnGameCompleted);
    LevelGameState::OnLevelCleared.Add(this, &JigsawTutorial::OnGameCompleted);
    HideText();
    // Switched off only after subscribing: OnEnter arrives through the event and switches the
    // object back on.
    GetObject().SetActive(false);
}

void JigsawTutorial::OnDestroy() {
    HideTutorial();
    if (JigsawGameState* game = JigsawGameState::Instance()) {
        game->OnEnter.RemoveAll(this);
        game->OnDispose.RemoveAll(this);
    }
    // The state may be gone by now, hence the check above, but these events are static and outlive
    // the guide, so its handlers must always be removed.
    CardTarget::OnCardAdded.RemoveAll(this);
    CardTarget::OnCardRemoved.RemoveAll(this);
    JumboCard::OnCreated.RemoveAll(this);
    ProgressionManager::OnGameCompleted.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
}

void JigsawTutorial::OnEnter() {
    CardTarget* target = Target();
    if (SaveLoadManager::Instance().minigamesSave.GetGameLevel("JigsawGameState") != 0 || !target) {
        _doTutorial = false;
        if (target) target->GoToCorrectSpot = false;
        Destroy(GetObject());
        return;
    }
    _doTutorial = true;
    target->GoToCorrectSpot = true;
    GetObject().SetActive(true);
    // Taken on entry, so the state must have spawned the level's pieces by then.
    _allCards = JigsawGameState::Instance()->cardList;
}

Routine JigsawTutorial::DrawTutorial() {
    co_await Wait::Seconds(StartDelay);
    ShowText();
    VirtualHand* hand = VirtualHand::Instance();
    if (hand) hand->Show();
    CardTarget* target = Target();
    CardLogic* next = target ? target->GetNextCard(_allCards) : nullptr;
    if (!next) {
        EndTutorial();
        co_return;
    }
    // Held as a Ref because the piece may be destroyed while the routine waits; the loop then ends
    // instead of reading a dead piece.
    Ref<CardLogic> piece = *next;
    // The slot's point is worked out once, but the piece's is read again for each drag, since the
    // piece can move.
    const glm::vec2 to = ScreenPoint(target->targets[next->index]->transform.Position());
    while (hand && piece) {
        co_await hand->DragFromTo(ScreenPoint(piece->GetTransform().Position()), to, DragSeconds);
        // Gives up a frame between drags, so the loop can't spin without end if a drag returns at
        // once.
        co_await Wait::NextFrame();
    }
}

void JigsawTutorial::OnCardAdded() { HideTutorial(); }

void JigsawTutorial::OnCardRemoved() { HideTutorial(); }

void JigsawTutorial::OnCardCreated(JumboCard& /*card*/) { HideText(); }

void JigsawTutorial::OnGameCompleted() {
    // These events come from the framework the minigames share, so they count only while the
    // jigsaw is the current state.
    if (!_doTutorial || GameStateManager::State() != JigsawGameState::Instance()) return;
    EndTutorial();
    GetObject().SetActive(false);
}

void JigsawTutorial::OnDispose() { Destroy(GetObject()); }

void JigsawTutorial::ShowText() {
    if (!tutorialText) return;
    tutorialText->GetObject().SetActive(true);
    PunchText(*tutorialText);
}

void JigsawTutorial::HideText() {
    if (tutorialText) tutorialText->GetObject().SetActive(false);
}

void JigsawTutorial::HideTutorial() {
    FirstLevelGuide::HideTutorial();
    HideText();
}

void JigsawTutorial::EndTutorial() {
    HideTutorial();
    _doTutorial = false;
    if (CardTarget* target = Target()) target->GoToCorrectSpot = false;
}

}  // namespace JigsawGame
