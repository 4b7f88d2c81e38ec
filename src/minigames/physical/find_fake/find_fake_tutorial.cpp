/*
 * Guides the player through the first level by reading the magnifier's state each frame and
 * turning it into one of three phases. Entering the level wakes the object, a delay then hands it
 * the glass, and from there `Update` picks the line of text and starts or stops the tapping hand.
 * A null `_magGlass` means the guide is not running, which keeps `Update` idle during the delay.
 */
#include "minigames/physical/find_fake/find_fake_tutorial.h"

#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/physical/find_fake/find_fake_game_state.h"
#include "minigames/physical/find_fake/find_fake_spot.h"
#include "minigames/physical/find_fake/magnify_glass.h"
#include "ui/tutorial/virtual_hand.h"

using FindFake::FindFakeSpot;

void FindFakeTutorial::Awake() {
    if (FindFakeGameState* game = FindFakeGameState::Instance()) game->OnEnter.Add(this, &FindFakeTutorial::OnEnter);
    FindFakeSpot::OnSpotFilled.Add(this, &FindFakeTutorial::EndTutorial);
    LevelGameState::OnLevelCleared.Add(this, &FindFakeTutorial::EndTutorial);
    // The handlers are added first, since it is the enter event that makes this object active
    // again.
    GetObject().SetActive(false);
}

void FindFakeTutorial::OnDestroy() {
    StopHand();
    if (FindFakeGameState* game = FindFakeGameState::Instance()) game->OnEnter.RemoveAll(this);
    FindFakeSpot::OnSpotFilled.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
}

void FindFakeTutorial::OnEnter() {
    if (SaveLoadManager::Instance().minigamesSave.GetGameLevel("FindFakeGameState") != 0) return;
    GetObject().SetActive(true);
    if (text) text->GetObject().SetActive(false);
    CoroutineUtility::Delay(*this, StartDelay, [this] { StartTutorial(); });
}

void FindFakeTutorial::StartTutorial() {
    FindFakeGameState* game = FindFakeGameState::Instance();
    _magGlass = game ? game->magGlass.Get() : nullptr;
    // No phase has this number, so the first `CheckPhaseIdx` is sure to set the text.
    _shownIdx = -1;
    if (text) text->GetObject().SetActive(true);
}

void FindFakeTutorial::Update() {
    const FindFake::MagnifyGlass* glass = _magGlass.Get();
    if (!glass) return;
    // Rest wins over closeness: a glass that is let go near the flaw gives phase 0, not 2.
    _idx = !glass->IsMoving() ? 0 : glass->Hooked() ? 2 : 1;
    CheckPhaseIdx();
}

void FindFakeTutorial::CheckPhaseIdx() {
    if (text && _idx != _shownIdx) text->SetText(messages[static_cast<size_t>(_idx)]);
    _shownIdx = _idx;
    if (_idx != 0) {
        StopHand();
    } else if (!_handCo.IsRunning()) {
        // This runs every frame, so the check keeps a single tapping routine alive.
        _handCo = StartRoutine(CO_HandTap());
    }
}

Routine FindFakeTutorial::CO_HandTap() {
    co_await Wait::Seconds(HandDelay);
    VirtualHand* hand = VirtualHand::Instance();
    if (!hand) co_return;
    hand->Show();
    for (;;) {
        const Camera* camera = Camera::Main();
        // Tested again after each tap, because the phase, the camera or the glass may have changed
        // while the routine waited.
        if (_idx != 0 || !camera || !_magGlass) {
            hand->Hide();
            co_return;
        }
        hand->Teleport(glm::vec2(camera->WorldToScreenPoint(_magGlass->AwakePos())));
        co_await hand->Tap();
    }
}

void FindFakeTutorial::StopHand() {
    if (_handCo.IsRunning()) StopRoutine(_handCo);
    _handCo = {};
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
}

void FindFakeTutorial::EndTutorial() {
    // These events also come when no guide is active; returning here leaves the shared hand alone
    // then.
    if (!GetObject().ActiveSelf()) return;
    StopHand();
    _magGlass = nullptr;
    GetObject().SetActive(false);
}
