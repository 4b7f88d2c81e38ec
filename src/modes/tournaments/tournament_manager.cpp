#include "modes/tournaments/tournament_manager.h"

#include <numeric>

#include "battle/deck_generator/deck_generator.h"
#include "battle/tab/battle_selector.h"
#include "collection/rewards/reward.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/game_util.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/ads/rv_double_reward.h"
#include "liveops/analytics/sdk_events.h"
#include "modes/tournaments/card_deck.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/transitions/transition_ui.h"

namespace Tournaments {

namespace {

int PowerOf(const std::vector<TournamentBattle::DeckCardData>& deck) {
    return std::accumulate(deck.begin(), deck.end(), 0, [](int sum, const TournamentBattle::DeckCardData& entry) {
        return sum + entry.RealPower();
    });
}

// The battle joins here once it is built; until then a match is recorded and paid as it would be, but no battle is
// entered.
void HandDecksToBattle() {}
void EnterBattle() { Log::Warning("Tournament match: no battle state in this build"); }
Event<TournamentBattle::BattleMatchResult>& BattleResults() {
    static Event<TournamentBattle::BattleMatchResult> results;
    return results;
}

}  // namespace

void TournamentManager::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
}

void TournamentManager::Release() {
    Subscribe(false);
    if (_instance == this) _instance = nullptr;
}

TournamentSave& TournamentManager::Save() { return SaveLoadManager::Instance().tournamentsSave; }

void TournamentManager::GenerateOpponentDeck() {
    const int playerTrophies = SaveLoadManager::Instance().trophyRoadSave.GetTrophies();
    const int playerPower = PowerOf(Save().PlayerDeck().Cards());
    const int opponentPower = TrophyRoadSettings::Current().GetOpponentPower(playerTrophies, playerPower, false);
    Log::Info("Generate opponent deck: playerTrophies {}, playerPower {}, -> opponentPower: {})", playerTrophies,
              playerPower, opponentPower);
    _currentOpponentDeck = TournamentBattle::DeckGenerator::Generate(opponentPower, false);
}

void TournamentManager::StartMatch(TournamentData& tournament, int matchIndex) {
    if (matchIndex >= tournament.MatchesAmount()) {
        Log::Warning("Tournament {} has only {} matches!", tournament.AssetName(), tournament.MatchesAmount());
        return;
    }
    _currentTournament = &tournament;
    _currentMatchIndex = matchIndex;
    HandDecksToBattle();
    SDKEvents::TournamentBattleStart(tournament, matchIndex);
    EnterBattle();
    Subscribe(true);
}

void TournamentManager::OnMatchResult(TournamentBattle::BattleMatchResult result) {
    Subscribe(false);
    if (!_currentTournament) return;
    SDKEvents::TournamentBattleCompleted(*_currentTournament, _currentMatchIndex, result);
    if (result != TournamentBattle::BattleMatchResult::Win) {
        UI::Popup::PopupRequestsHelper::MatchLose([] { GameStateManager::SetStateWithTransition<ShopState>(); });
        return;
    }
    PayWin();
}

void TournamentManager::PayWin() {
    TournamentData& tournament = *_currentTournament;
    Save().CompleteMatch(tournament);
    SaveLoadManager::Instance().trophyRoadSave.ConsumeEasyBattle();
    if (Save().HasCompleted(tournament)) OnTournamentCompleted.Raise(tournament);
    Reward* reward = tournament.matches.at(static_cast<size_t>(_currentMatchIndex)).reward.get();
    if (reward) reward->Apply();
    TransitionUI::LogoInOut([reward] {
        TrophyRoad::TrophyRoadManager::SkipTrophyRoadUnlock = true;
        BattleSelector::BattleType = BattleSelector::BattleUiType::Events;
        GameStateManager::SetState<ShopState>(true);
        if (reward && Advertising::RVDoubleReward::Instance())
            Advertising::RVDoubleReward::Instance()->ShowRewardPopup(*reward);
    });
    if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
        ads->TryToShowInterstitialAd(Advertising::Interstitial::AfterTournamentMatch);
}

void TournamentManager::Subscribe(bool subscribe) {
    if (subscribe == _subscribed) return;
    _subscribed = subscribe;
    if (subscribe)
        BattleResults().Add(this, &TournamentManager::OnMatchResult);
    else
        BattleResults().Remove(this, &TournamentManager::OnMatchResult);
}

}  // namespace Tournaments
