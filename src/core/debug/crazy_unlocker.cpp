/*
 * Ties a button to a debug switch; pressing it calls the unlock hooks that are set, then starts a
 * routine that alternates two game states and finally loads another scene.
 */
#include "core/debug/crazy_unlocker.h"

#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

void CrazyUnlocker::Awake() {
    if (!GameDesign::Debug().progressionShopButtons) {
        Destroy(GetObject());
        return;
    }
    if (coverObj) coverObj->SetActive(false);
    if (button) button->OnClick.Add(this, &CrazyUnlocker::OnCrazyButtonPressed);
}

void CrazyUnlocker::OnCrazyButtonPressed() {
    const DebugSwitchLinks& links = DebugSettings::links;
    if (links.completeTutorial) links.completeTutorial();
    if (links.unlockAllCollection) links.unlockAllCollection();
    StartRoutine(ResetStates());
}

Routine CrazyUnlocker::ResetStates() {
    if (coverObj) coverObj->SetActive(true);
    if (fillImg) fillImg->SetFillAmount(0);
    for (int left = Rounds; left > 0;) {
        GameStateManager::SetState(GameStateManager::links.binderState, true);
        // Each state is given its own end of frame before the next replaces it, so the 100 rounds
        // take 200 waits.
        co_await Wait::EndOfFrame();
        GameStateManager::SetState(GameStateManager::links.shopState, true);
        co_await Wait::EndOfFrame();
        --left;
        // `left` is already lowered, so the fill runs from 0.01 after the first round to 1 after
        // the last.
        if (fillImg) fillImg->SetFillAmount(1.f - static_cast<float>(left) / Rounds);
    }
    World::Current().LoadScene(SceneAfterUnlock);
}
