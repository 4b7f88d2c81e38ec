/*
 * Fills static function slots through which live events ask for popups, popups open the events
 * view, and mini-games ask whether a challenge level is being played; running it again only
 * assigns the same functions.
 */
#include "app/live_events_links.h"

#include "battle/tab/battle_selector.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/live_events/game_events_manager.h"
#include "minigames/framework/progression_manager.h"
#include "ui/popup/popup_requests_helper.h"

void LinkLiveEvents() {
    using UI::Popup::PopupRequestsHelper;
    GameEvents::GameEventData::links.challengeLevelUnlockedPopup = [](const std::string& game) {
        PopupRequestsHelper::ChallengeLevelTierUnlocked(game);
    };
    GameEvents::GameEventData::links.tournamentUnlockedPopup = [](const Tournaments::TournamentData& tournament) {
        PopupRequestsHelper::TournamentTierUnlocked(tournament);
    };
    // Writes only the shared battle type; moving to the battle tab is not done here.
    PopupRequestsHelper::links.showEventBattles = [] {
        BattleSelector::BattleType = BattleSelector::BattleUiType::Events;
    };
    ProgressionManager::links.isDoingChallengeLevelEvent = [] {
        return GameEvents::GameEventsManager::IsDoingChallengeLevelEvent();
    };
}
