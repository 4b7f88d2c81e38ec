/*
 * Carries a tournament match from the choice of an opponent to the payout. Outside the scripted
 * tutorial, `StartMatch` hands over whatever deck `GenerateOpponentDeck` stored last, so the deck
 * has to be generated first. `StartMatch` notes the tournament and match index, switches to the
 * battle and listens for its result. `OnMatchResult` consumes that note and goes on to `PayWin`
 * for a win or to the lose popup otherwise.
 */
#include "modes/tournaments/tournament_manager.h"

#include <numeric>
#include <utility>

#include "battle/deck_generator/deck_generator.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tab/battle_selector.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "battle/tutorial/tournament_battle_tutorial_data.h"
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

// Sums `RealPower` over the entries: powers of 10, 20 and 30 give 60, and an empty deck gives 0.
int PowerOf(const std::vector<TournamentBattle::DeckCardData>& deck) {
    return std::accumulate(deck.begin(), deck.end(), 0, [](int sum, const TournamentBattle::DeckCardData& entry) {
        return sum + entry.RealPower();
    });
}

using TournamentBattle::TournamentBattleState;

/// While the scripted first battle is pending it is fought with its own decks, in their authored order; otherwise with
/// the player's deck against the opponent made for this match, both shuffled.
void HandDecksToBattle(const std::vector<TournamentBattle::DeckCardData>& opponent) {
    TournamentBattleState& battle = *TournamentBattleState::Instance();
    battle.SetChallengeMatch(false);
    if (const auto* tutorial = TournamentBattle::TournamentBattleTutorial::CurrentTutorial()) {
        std::vector<TournamentBattle::DeckCardData> player = tutorial->PlayerDeck(), rival = tutorial->OpponentDeck();
        battle.SetPlayerDeck(player, false);
        battle.SetOpponentDeck(rival, false);
        return;
    }
    // Both decks are local copies, so the shuffles below leave the order in the player's saved
    // deck and in `_currentOpponentDeck` untouched.
    std::vector<TournamentBattle::DeckCardData> player = PlayerDeck().Cards();
    std::vector<TournamentBattle::DeckCardData> rival = opponent;
    GameUtil::Shuffle(player);
    GameUtil::Shuffle(rival);
    battle.SetPlayerDeck(player, true);
    battle.SetOpponentDeck(rival, true);
}

}  // namespace

void TournamentManager::Awake() {
    // The first manager to wake keeps the singleton; a later one leaves `_instance` alone and
    // removes its whole object, children included.
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
}

// Runs from `OnDestroy` and again from the destructor, so both steps must tolerate repetition. The
// ownership test keeps a dying second copy from clearing the pointer to the real manager.
void TournamentManager::Release() {
    Subscribe(false);
    if (_instance == this) _instance = nullptr;
}

TournamentSave& TournamentManager::Save() { return SaveLoadManager::Instance().tournamentsSave; }

// The deck is stored, so the opponent that `CurrentOpponentDeck` shows before the match is the one
// `StartMatch` hands over.
void TournamentManager::GenerateOpponentDeck() {
    const int playerTrophies = SaveLoadManager::Instance().trophyRoadSave.GetTrophies();
    const int playerPower = PowerOf(PlayerDeck().Cards());
    const int opponentPower = TrophyRoadSettings::Current().GetOpponentPower(playerTrophies, playerPower, false);
    Log::Info("Generate opponent deck: playerTrophies {}, playerPower {}, -> opponentPower: {})", playerTrophies,
              playerPower, opponentPower);
    _currentOpponentDeck = TournamentBattle::DeckGenerator::Generate(opponentPower, false);
}

void TournamentManager::StartMatch(TournamentData& tournament, int matchIndex) {
    // A tournament never unlocked has no next match either (its index reads -1).
    if (matchIndex < 0 || matchIndex >= tournament.MatchesAmount()) {
        Log::Warning("Tournament {} has only {} matches!", tournament.AssetName(), tournament.MatchesAmount());
        return;
    }
    if (!TournamentBattle::TournamentBattleState::Instance()) {
        Log::Error("Tournament {}: no battle to play its match in", tournament.AssetName());
        return;
    }
    // Written only after both checks, so a refused start leaves the earlier note as it was, and
    // before subscribing, so the result handler finds its match.
    _currentTournament = &tournament;
    _currentMatchIndex = matchIndex;
    HandDecksToBattle(_currentOpponentDeck);
    SDKEvents::TournamentBattleStart(tournament, matchIndex);
    GameStateManager::SetState<TournamentBattle::TournamentBattleState>(true);
    // If a match is started again before a result came, this keeps the one existing subscription,
    // and the result is credited to the match noted last.
    Subscribe(true);
}

void TournamentManager::OnMatchResult(TournamentBattle::BattleMatchResult result) {
    Subscribe(false);
    // A result is handled once: the match it belongs to is forgotten here.
    TournamentData* tournament = std::exchange(_currentTournament, nullptr);
    // A result that arrives with no match noted is dropped: nothing is reported, recorded or paid.
    if (!tournament) return;
    SDKEvents::TournamentBattleCompleted(*tournament, _currentMatchIndex, result);
    if (result != TournamentBattle::BattleMatchResult::Win) {
        UI::Popup::PopupRequestsHelper::MatchLose([] { GameStateManager::SetStateWithTransition<ShopState>(); });
        return;
    }
    PayWin(*tournament);
}

void TournamentManager::PayWin(TournamentData& tournament) {
    // The win is recorded before `HasCompleted` is asked, so that the last match already counts
    // when completion is decided.
    Save().CompleteMatch(tournament);
    SaveLoadManager::Instance().trophyRoadSave.ConsumeEasyBattle();
    if (Save().HasCompleted(tournament)) OnTournamentCompleted.Raise(tournament);
    // `_currentMatchIndex` is still valid here, since `OnMatchResult` clears only the tournament
    // pointer. The reward stays owned by the tournament's match, and the raw pointer captured
    // below needs that tournament to outlive the transition.
    Reward* reward = tournament.matches.at(static_cast<size_t>(_currentMatchIndex)).reward.get();
    if (reward) reward->Apply();
    TransitionUI::LogoInOut([reward] {
        TrophyRoad::TrophyRoadManager::SkipTrophyRoadUnlock = true;
        BattleSelector::BattleType = BattleSelector::BattleUiType::Events;
        GameStateManager::SetState<ShopState>(true);
        // The reward has been applied by now, so a missing popup service costs the player nothing;
        // a match without a reward skips the popup too.
        if (reward && Advertising::RVDoubleReward::Instance())
            Advertising::RVDoubleReward::Instance()->ShowRewardPopup(*reward);
    });
    if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
        ads->TryToShowInterstitialAd(Advertising::Interstitial::AfterTournamentMatch);
}

void TournamentManager::Subscribe(bool subscribe) {
    // Makes repeated calls harmless: a second `true` cannot add the handler twice, and a `false`
    // without a subscription does nothing.
    if (subscribe == _subscribed) return;
    _subscribed = subscribe;
    if (subscribe)
        TournamentBattle::TournamentBattleState::OnBattleResult.Add(this, &TournamentManager::OnMatchResult);
    else
        TournamentBattle::TournamentBattleState::OnBattleResult.Remove(this, &TournamentManager::OnMatchResult);
}

}  // namespace Tournaments
