/*
 * Runs the hand and text guide of the mahjong game's first level. Entering the game calls `Reset`,
 * which either destroys the guide or starts it after a delay; `StartTutorial` then sets the flag
 * that `DemonstrationDue` reports to the base class, and `DrawTutorial` is the routine that moves
 * the hand. The end of the game or of the level clears the flag again.
 */
#include "minigames/puzzle/mahjong/mahjong_tutorial_ui.h"

#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/puzzle/mahjong/mahjong_game_state.h"
#include "ui/tutorial/virtual_hand.h"

namespace MahjongGame {

namespace {

constexpr float StartDelay = 2, HintDelay = 0.3f;
/// Towards the viewer, so the fingertip sits on the card's face rather than on the card lying over its far edge.
constexpr glm::vec3 HandOffset{0, 0, -2};

}  // namespace

void MahjongTutorialUI::Awake() {
    if (MahjongGameState* game = MahjongGameState::Instance()) {
        game->OnEnter.Add(this, &MahjongTutorialUI::Reset);
        game->OnDispose.Add(this, &MahjongTutorialUI::OnDispose);
    }
    // These two events are static and outlive this object, so `OnDestroy` has to take the handlers
    // off again.
    MahjongGameState::OnGameEnd.Add(this, &MahjongTutorialUI::OnGameEnd);
    LevelGameState::OnLevelCleared.Add(this, &MahjongTutorialUI::OnGameEnd);
    HideText();
    GetObject().SetActive(false);
}

void MahjongTutorialUI::OnDestroy() {
    HideTutorial();
    if (MahjongGameState* game = MahjongGameState::Instance()) {
        game->OnEnter.RemoveAll(this);
        game->OnDispose.RemoveAll(this);
    }
    MahjongGameState::OnGameEnd.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
}

void MahjongTutorialUI::Reset() {
    // Level 0 is the first level; at a later one there is nothing to teach.
    if (SaveLoadManager::Instance().minigamesSave.GetGameLevel("MahjongGameState") != 0) {
        _doTutorial = false;
        Destroy(GetObject());
        return;
    }
    GetObject().SetActive(true);
    CoroutineUtility::Delay(*this, StartDelay, [this] { StartTutorial(); });
}

void MahjongTutorialUI::StartTutorial() {
    if (tutorialText) {
        tutorialText->GetObject().SetActive(true);
        tutorialText->SetText(tutorialString);
        PunchText(*tutorialText);
    }
    _doTutorial = true;
}

Routine MahjongTutorialUI::DrawTutorial() {
    co_await Wait::NextFrame();
    co_await Wait::Seconds(HintDelay);
    VirtualHand* hand = VirtualHand::Instance();
    MahjongGameState* game = MahjongGameState::Instance();
    Transform* target = game ? game->GetHintMove() : nullptr;
    if (!hand || !target) {
        HideTutorial();
        co_return;
    }
    // The card may fly off while the hand taps on it; the next routine then finds the next hint.
    const Ref<Object> card(&target->GetObject());
    hand->Show();
    for (;;) {
        const Camera* camera = Camera::Main();
        if (!camera || !card) co_return;
        // Worked out anew for each tap, so the hand follows a card or camera that has moved.
        hand->Teleport(glm::vec2(camera->WorldToScreenPoint(card->transform.Position() + HandOffset)));
        co_await hand->Tap();
        co_await Wait::NextFrame();
    }
}

void MahjongTutorialUI::OnGameEnd() {
    // `OnLevelCleared` belongs to the shared base class, so it can arrive while this guide is
    // idle; it is then ignored.
    if (!GetObject().ActiveInHierarchy()) return;
    HideTutorial();
    _doTutorial = false;
    HideText();
}

void MahjongTutorialUI::HideText() {
    if (tutorialText) tutorialText->GetObject().SetActive(false);
}

void MahjongTutorialUI::OnDispose() { Destroy(GetObject()); }

}  // namespace MahjongGame
