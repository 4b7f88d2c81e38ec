/*
 * Runs a two-step pointing guide as coroutines driven by events: entering the shop starts the
 * battle-tab step, selecting that tab swaps it for the play-button step, and a pre-match screen
 * ends the guide. `_routine` holds the current step, while `_listeningForTab` and `_guiding`
 * record what Release has to undo. Release can be called repeatedly, so shop exit, the ending and
 * destruction share it. The pre-match listeners have their own flag and are dropped through
 * ListenForPrematch.
 */
#include "modes/trophy_road/trophy_road_tutorial.h"

#include <utility>

#include "battle/prematch/pre_match_ui.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "modes/tournaments/pvp/pvp_ui.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "packs/shop/shop_state.h"
#include "ui/popup/popup_ui.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/transitions/input_blocker_ui.h"
#include "ui/tutorial/virtual_hand.h"

namespace TrophyRoad {

namespace {

using TabBarTool::Tab;
using TabBarTool::TabBar;

// The empty check has to come first, since front() on an empty list is undefined. One match played
// is enough to turn the guide off for good.
bool ShouldGuide() {
    const auto leagues = TrophyRoadManager::AllLeagues();
    const SaveLoadManager& saves = SaveLoadManager::Instance();
    return !leagues.empty() && saves.trophyRoadSave.HasUnlocked(*leagues.front()) &&
           !saves.gameEventsSave.HasUnlockedAndActiveEvents() && saves.trophyRoadSave.MatchesPlayed() <= 0;
}

// Null when there is no tab bar, no battle entry or no button in it; the guide then locks the tabs
// but has nothing to tap.
Object* BattleTabButton() {
    if (!TabBar::Exists()) return nullptr;
    const auto& tabs = TabBar::Instance().Tabs();
    const auto found = tabs.find(Tab::BattleSelector);
    return found != tabs.end() && found->second.TabButton ? &found->second.TabButton->GetObject() : nullptr;
}

void SetTabsInteractable(bool interactable) {
    if (TabBar::Exists()) TabBar::Instance().SetInteractable(interactable);
}

void BlockScreens(bool block) {
    if (::UI::InputBlockerUI* blocker = ::UI::InputBlockerUI::Instance()) block ? blocker->Block() : blocker->Unblock();
}

void ShowHand(bool shown) {
    if (VirtualHand* hand = VirtualHand::Instance()) shown ? hand->Show() : hand->Hide();
}

}  // namespace

void TrophyRoadTutorial::Awake() {
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &TrophyRoadTutorial::OnShopEnter);
        shop->OnExit.Add(this, &TrophyRoadTutorial::OnShopExit);
    }
}

void TrophyRoadTutorial::OnDestroy() {
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.RemoveAll(this);
        shop->OnExit.RemoveAll(this);
    }
    Release();
    ListenForPrematch(false);
}

void TrophyRoadTutorial::OnShopEnter() {
    // A step still running is left alone, so a repeated enter event cannot start a second loop on
    // the same hand.
    if (_routine.IsRunning() || !ShouldGuide()) return;
    // On a battle tab already open the guide moves on to the play button within this call, and that routine is the
    // one to keep.
    const RoutineHandle started = StartRoutine(GoToTrophyRoadTutorial());
    if (!_routine.IsRunning()) _routine = started;
}

void TrophyRoadTutorial::OnShopExit() {
    // Whatever step it was at, leaving the shop hands the screens and the tabs back.
    Release();
    ListenForPrematch(false);
}

void TrophyRoadTutorial::Release() {
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = {};
    if (_listeningForTab) TabBar::OnTabSelected.RemoveAll(this);
    _listeningForTab = false;
    // Clears the flag and tests its old value in one step: a second call, as from OnDestroy after
    // the ending, stops here and does not unblock screens or enable tabs that something else may
    // have locked since.
    if (!std::exchange(_guiding, false)) return;
    BlockScreens(false);
    SetTabsInteractable(true);
    ShowHand(false);
}

void TrophyRoadTutorial::ListenForPrematch(bool listen) {
    // Adds and removes stay paired: asking twice for the same state does nothing, so the handler
    // is never subscribed twice.
    if (listen == _listeningForPrematch) return;
    _listeningForPrematch = listen;
    if (listen) {
        PreMatchUI::OnShow.Add(this, &TrophyRoadTutorial::OnPrematchCanvasShow);
        PVP::UI::PvpUI::OnShow.Add(this, &TrophyRoadTutorial::OnPrematchCanvasShow);
    } else {
        PreMatchUI::OnShow.Remove(this, &TrophyRoadTutorial::OnPrematchCanvasShow);
        PVP::UI::PvpUI::OnShow.Remove(this, &TrophyRoadTutorial::OnPrematchCanvasShow);
    }
}

Routine TrophyRoadTutorial::GoToTrophyRoadTutorial() {
    _guiding = true;
    ShowHand(true);
    if (TabBar::Exists()) TabBar::Instance().SetInteractableExcept(false, {Tab::BattleSelector});
    BlockScreens(true);
    // With the battle tab already open there is no selection to wait for, so the handler is called
    // directly. `_routine` is not yet set to this coroutine, so the handler does not stop its own
    // caller.
    if (TabBar::Exists() && TabBar::Instance().SelectedTab() == Tab::BattleSelector) {
        OnTabSelected(Tab::BattleSelector);
        co_return;
    }
    TabBar::OnTabSelected.Add(this, &TrophyRoadTutorial::OnTabSelected);
    _listeningForTab = true;
    if (Object* tab = BattleTabButton()) co_await TapForever(*tab);
}

void TrophyRoadTutorial::OnTabSelected(Tab tab) {
    if (tab != Tab::BattleSelector) return;
    if (_listeningForTab) TabBar::OnTabSelected.RemoveAll(this);
    _listeningForTab = false;
    // The tab-tapping loop has no end of its own; left running, it would pull the one hand back
    // and forth against the play-button loop.
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = StartRoutine(PlayFirstMatchTutorial());
}

Routine TrophyRoadTutorial::PlayFirstMatchTutorial() {
    _guiding = true;
    ShowHand(true);
    // The road's screen must take touches again for the play button to work, while the whole tab
    // bar, battle tab included, is now locked.
    BlockScreens(false);
    SetTabsInteractable(false);
    ListenForPrematch(true);
    if (playButton) co_await TapForever(playButton->GetObject());
}

// Loops until its target is gone or the routine is stopped. The target is held through a Ref and
// tested again after the popup wait, because it can disappear while the coroutine is suspended.
Routine TrophyRoadTutorial::TapForever(Object& target) {
    VirtualHand* hand = VirtualHand::Instance();
    if (!hand) co_return;
    const Ref<Object> aim(target);
    while (aim) {
        // A popup over the screen is answered first: the hand waits for it to close rather than point through it.
        if (PopupUI::HasRequests()) {
            hand->Hide();
            while (PopupUI::HasRequests()) co_await Wait::NextFrame();
            if (!aim) co_return;
            hand->Show();
        }
        // The position is read anew before each tap, so the hand follows a target that scrolls or
        // moves.
        hand->Teleport(EventSystem::ScreenCentre(*aim));
        co_await hand->Tap();
    }
}

void TrophyRoadTutorial::OnPrematchCanvasShow() {
    // Both screens' events lead here, so the listeners go first and the second screen cannot run
    // the ending again.
    ListenForPrematch(false);
    Release();
    Destroy(*this);
}

}  // namespace TrophyRoad
