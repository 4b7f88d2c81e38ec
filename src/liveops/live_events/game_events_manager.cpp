/*
 * Moves live events from locked to unlocked to completed, writing each step to the events save.
 * Shop entry, a trophy-road tier or the forced first tournament leads into `Unlock`. A won
 * challenge level, a finished tournament or an expired timer leads into `Complete`, which also
 * completes the carrying tier. `Awake` loads the events and maps the tiers before it subscribes,
 * and `OnDestroy` undoes the subscriptions. The challenge level in progress is held in memory,
 * between `StartChallengeLevel` and its completion callback.
 */
#include "liveops/live_events/game_events_manager.h"

#include <algorithm>

#include "battle/state/tournament_battle_state.h"
#include "battle/tab/battle_selector.h"
#include "collection/rewards/reward.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"
#include "liveops/ads/rv_double_reward.h"
#include "liveops/live_events/game_event_data.h"
#include "minigames/framework/challenge_level_manager.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/tournaments/tournament_manager.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/tab_bar/tab_bar.h"

namespace GameEvents {

namespace {

// The hit timeline's count at which the first tournament opens, whatever its authored position.
constexpr int FirstTournamentAtPack = 2;

// Gives null both for an event of another kind and for a tournament event with no tournament set,
// so callers need just one test.
const Tournaments::TournamentData* TournamentOf(const GameEventData& event) {
    const auto* tournamentEvent = dynamic_cast<const TournamentEventData*>(&event);
    return tournamentEvent ? tournamentEvent->Tournament() : nullptr;
}

}  // namespace

void GameEventsManager::Awake() {
    // A second copy leaves before it subscribes to anything, and `OnDestroy` then skips it because
    // it never became `_instance`.
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    // The save pointer and the event list must be set before `UnlockLostTournaments`, which reads
    // both.
    _eventsSave = &SaveLoadManager::Instance().gameEventsSave;
    _allEvents = Resources::LoadAll<GameEventData>(ResourceFolder);
    MapEventTiers();
    UnlockLostTournaments();
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.Add(this, &GameEventsManager::OnShopEnter);
    TabBarTool::TabBar::OnTabSelected.Add(this, &GameEventsManager::OnTabSelected);
    Tournaments::TournamentManager::OnTournamentCompleted.Add(this, &GameEventsManager::OnTournamentCompleted);
}

void GameEventsManager::OnDestroy() {
    if (_instance != this) return;
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.RemoveAll(this);
    if (auto* battle = TournamentBattle::TournamentBattleState::Instance()) battle->OnInit.RemoveAll(this);
    TabBarTool::TabBar::OnTabSelected.RemoveAll(this);
    Tournaments::TournamentManager::OnTournamentCompleted.RemoveAll(this);
    ChallengeLevelManager::OnChallengeLevelCompleted.RemoveAll(this);
    Release();
}

void GameEventsManager::Release() {
    // Reached from `OnDestroy` and again from the destructor; the comparison keeps a duplicate
    // from clearing the real instance.
    if (_instance == this) _instance = nullptr;
}

void GameEventsManager::MapEventTiers() {
    for (TrophyRoad::TrophyRoadLeagueData* league : TrophyRoad::TrophyRoadManager::AllLeagues())
        for (const auto& tier : league->tiers) {
            if (!TrophyRoad::CarriesAnEvent(*tier)) continue;
            GameEventData* event = TrophyRoad::CarriedEvent(*tier);
            // An authoring fault costs that one tier its completion, not every other tier theirs.
            if (!event) {
                Log::Error("Tier {} of {} carries no event: it is left out", tier->guid, league->AssetName());
                continue;
            }
            // `emplace` keeps the first entry. If tiers A and B both carry event E, E stays mapped
            // to A, B is logged, and completing E completes A alone.
            if (!_eventTiers.emplace(event, tier.get()).second)
                Log::Error("Tier {} of {} carries {}, which another tier carries: it is left out", tier->guid,
                           league->AssetName(), event->AssetName());
        }
}

TrophyRoad::TrophyRoadLeagueTier* GameEventsManager::TierOf(const GameEventData& event) const {
    const auto found = _eventTiers.find(&event);
    return found == _eventTiers.end() ? nullptr : found->second;
}

void GameEventsManager::UnlockLostTournaments() {
    TournamentSave& tournaments = SaveLoadManager::Instance().tournamentsSave;
    for (GameEventData* event : _allEvents) {
        const Tournaments::TournamentData* tournament = TournamentOf(*event);
        // Needs an event that is unlocked and not completed, with its tournament absent from the
        // tournament section. A completed event is passed over, so a finished tournament is not
        // reopened here.
        if (!tournament || !_eventsSave->IsUnlocked(*event) || _eventsSave->IsCompleted(*event) ||
            tournaments.HasUnlocked(*tournament))
            continue;
        Log::Warning("The open event {} names the tournament {}, which the saves had lost: it starts again",
                     event->AssetName(), tournament->AssetName());
        tournaments.UnlockTournament(*tournament);
    }
}

bool GameEventsManager::IsDoingChallengeLevelEvent() { return _instance && _instance->_challengeLevelEvent; }

bool GameEventsManager::HasUnlockedAndActiveEvents() {
    // Asks the save directly, so it can answer before a manager has woken, as long as the save
    // manager exists.
    return SaveLoadManager::Exists() && SaveLoadManager::Instance().gameEventsSave.HasUnlockedAndActiveEvents();
}

bool GameEventsManager::HasUnlockedEvents() {
    return SaveLoadManager::Exists() && SaveLoadManager::Instance().gameEventsSave.HasUnlockedEvents();
}

std::vector<GameEventData*> GameEventsManager::UnlockedEvents() {
    std::vector<GameEventData*> unlocked;
    if (!_instance) return unlocked;
    std::ranges::copy_if(_instance->_allEvents, std::back_inserter(unlocked),
                         [](const GameEventData* event) { return _instance->_eventsSave->IsUnlocked(*event); });
    return unlocked;
}

int GameEventsManager::CompletedTournamentEventsAmount() {
    if (!SaveLoadManager::Exists()) return 0;
    const auto& entries = SaveLoadManager::Instance().gameEventsSave.unlockedEvents;
    return static_cast<int>(std::ranges::count_if(entries, [](const auto& entry) {
        // The key is resolved to its event. A challenge event, or a key that resolves to null,
        // makes the cast null and is not counted.
        return entry.second.isCompleted && dynamic_cast<const TournamentEventData*>(entry.first.Value());
    }));
}

bool GameEventsManager::HasUncompletedEvents() {
    if (!_instance) return false;
    return std::ranges::any_of(_instance->_allEvents, [](const GameEventData* event) {
        return _instance->_eventsSave->IsUnlocked(*event) && !_instance->_eventsSave->IsCompleted(*event);
    });
}

void GameEventsManager::UnlockEvent(GameEventData& event) {
    if (_instance) _instance->Unlock(event);
}

void GameEventsManager::Unlock(GameEventData& event) {
    if (event.IsNull()) return;
    // Recorded before the branch below, so both completion and the event's own unlock work on an
    // event already marked as unlocked.
    _eventsSave->UnlockEvent(event);
    // A tournament finished through another of its events has nothing left to offer this one, not even its popup.
    const Tournaments::TournamentData* tournament = TournamentOf(event);
    if (tournament && SaveLoadManager::Instance().tournamentsSave.HasCompleted(*tournament))
        Complete(event);
    else
        event.OnUnlock(*this);
}

void GameEventsManager::OnShopEnter() {
    // While a promo box is unlocking the whole pass is skipped, and `_lockedEvents` keeps the
    // result of the previous shop entry.
    if (const PromoBoxState* promoBox = PromoBoxState::Instance(); promoBox && promoBox->IsUnlocking) return;
    // Matches a count of exactly 2: at 1 or 3 nothing is forced and the authored positions decide.
    // It runs before the loop, which then finds the forced event already unlocked and passes over
    // it.
    if (SaveLoadManager::Instance().collectionSave.hitTimelineCounter == FirstTournamentAtPack) ForceFirstTournament();
    _lockedEvents.clear();
    for (GameEventData* event : _allEvents) {
        if (_eventsSave->IsUnlocked(*event)) continue;
        if (event->CanBeUnlocked())
            Unlock(*event);
        else
            _lockedEvents.push_back(event);
    }
}

void GameEventsManager::ForceFirstTournament() {
    PRTournamentEventData* first = nullptr;
    // The strict comparison keeps the earlier event in list order when two share the lowest
    // position.
    for (GameEventData* event : _allEvents)
        if (auto* tournament = dynamic_cast<PRTournamentEventData*>(event))
            if (!first || tournament->UnlockableAt() < first->UnlockableAt()) first = tournament;
    // The shop can be entered again while the count is still 2. Returning here keeps such a visit
    // from disabling the tab bar a second time.
    if (!first || _eventsSave->IsUnlocked(*first)) return;
    // The player is led to the battle tab by the tournament's popup alone, until the first battle begins.
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SetInteractable(false);
    if (auto* battle = TournamentBattle::TournamentBattleState::Instance()) {
        // Removing first leaves a single subscription, however often this runs.
        battle->OnInit.RemoveAll(this);
        battle->OnInit.Add(this, &GameEventsManager::OnBattleInit);
    }
    Unlock(*first);
}

void GameEventsManager::OnBattleInit() {
    // Works once: it unsubscribes, then gives back the tab bar that `ForceFirstTournament`
    // disabled. Later battles do not reach it.
    if (auto* battle = TournamentBattle::TournamentBattleState::Instance()) battle->OnInit.RemoveAll(this);
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SetInteractable(true);
}

void GameEventsManager::OnTabSelected(TabBarTool::Tab tab) {
    if (tab != TabBarTool::Tab::BattleSelector) return;
    // The battle tab can show other views; expiry is checked just when the events view is the one
    // selected.
    if (BattleSelector::BattleType != BattleSelector::BattleUiType::Events) return;
    // Time runs out unseen; it is the events view that finds an expired event and closes it.
    for (GameEventData* event : _allEvents) {
        if (!event->IsTemporary() || _eventsSave->IsCompleted(*event)) continue;
        if (_eventsSave->IsExpired(*event)) Complete(*event);
    }
}

void GameEventsManager::StartChallengeLevel(ChallengeLevelEventData& event) {
    if (!_instance) return;
    // Set before the level starts, so `IsDoingChallengeLevelEvent` is already true for code that
    // runs during the start.
    _instance->_challengeLevelEvent = &event;
    if (ChallengeLevelManager* challenges = ChallengeLevelManager::Instance())
        challenges->StartChallengeLevel(event.Game());
    // Starting a level again without finishing the last one would otherwise leave two
    // subscriptions for one completion.
    ChallengeLevelManager::OnChallengeLevelCompleted.RemoveAll(_instance);
    ChallengeLevelManager::OnChallengeLevelCompleted.Add(_instance, &GameEventsManager::OnChallengeLevelCompleted);
}

void GameEventsManager::OnChallengeLevelCompleted() {
    // Unsubscribing first ties one start to one payment; the next start subscribes again.
    ChallengeLevelManager::OnChallengeLevelCompleted.RemoveAll(this);
    ChallengeLevelEventData* event = _challengeLevelEvent;
    if (!event) return;
    GameStateManager::SetStateWithTransition<ShopState>();
    // The reward is applied before the double-reward offer is looked up, so payment does not
    // depend on the popup being available.
    if (event->reward) event->reward->Apply();
    Complete(*event);
    if (event->reward)
        if (Advertising::RVDoubleReward* offer = Advertising::RVDoubleReward::Instance())
            offer->ShowRewardPopup(*event->reward);
    // Cleared last, so `IsDoingChallengeLevelEvent` stays true while the reward is paid, the event
    // completed and the popup requested.
    _challengeLevelEvent = nullptr;
}

void GameEventsManager::OnTournamentCompleted(const Tournaments::TournamentData& tournament) {
    // Compares tournaments by address. If unlocked events A and B and locked event C share the
    // tournament, A and B complete now, and C completes when `Unlock` later finds the tournament
    // finished.
    for (GameEventData* event : _allEvents)
        if (TournamentOf(*event) == &tournament && _eventsSave->IsUnlocked(*event) && !_eventsSave->IsCompleted(*event))
            Complete(*event);
}

void GameEventsManager::Complete(const GameEventData& event) {
    _eventsSave->CompleteEvent(event);
    // Events opened without a trophy-road tier have no entry in the map, and for them the save is
    // the only thing updated.
    if (TrophyRoad::TrophyRoadLeagueTier* tier = TierOf(event))
        SaveLoadManager::Instance().trophyRoadSave.CompleteTier(*tier);
}

}  // namespace GameEvents
