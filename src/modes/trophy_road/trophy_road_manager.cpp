/*
 * Carries a trophy-road match through a chain of calls that spans several screens.
 * OnTrophyRoadMatch sets ChallengeMatch and NextOpponentDeck, which StartMatch later reads, so
 * preparation has to come first. The battle's result event then leads through OnMatchResult to
 * NextFlowHandler, which picks the next state. Progress is settled separately: CheckUnlockedReward
 * works on the trophies left in the save, and _waitingForBetterPackRV carries a win over to it.
 */
#include "modes/trophy_road/trophy_road_manager.h"

#include "battle/battle_match_result.h"
#include "battle/deck_generator/deck_generator.h"
#include "battle/prematch/pre_match_ui.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tab/battle_selector.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "battle/tutorial/tournament_battle_tutorial_data.h"
#include "collection/catalogue/card_data.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/reward.h"
#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/states/game_state_manager.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/ads/rv_trophy_road_superpack.h"
#include "liveops/analytics/sdk_events.h"
#include "minigames/physical/three_card/three_card_game_state.h"
#include "modes/tournaments/card_deck.h"
#include "modes/trophy_road/league_order.h"
#include "modes/trophy_road/league_tier.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/rewards/reward_claim_ui.h"
#include "ui/transitions/transition_ui.h"

namespace TrophyRoad {

namespace {

// The reached-league popup waits for the bar to start its climb; the super-pack offer for the tier popups to pass.
constexpr float LeagueReachedPopupDelay = 1.9f;
constexpr float SuperPackOfferDelay = 2.f;

// Shared by Awake and OnDestroy, so the listener is removed under the same id it was added with.
const Advertising::RewardedVideoId ChallengeVideo{Advertising::RewardedVideo::TrophyRoadChallengeMatch, ""};

TrophyRoadSave& Save() { return SaveLoadManager::Instance().trophyRoadSave; }

const char* ResultName(TournamentBattle::BattleMatchResult result) {
    switch (result) {
        case TournamentBattle::BattleMatchResult::Win: return "Win";
        case TournamentBattle::BattleMatchResult::Draw: return "Draw";
        case TournamentBattle::BattleMatchResult::Lose: return "Lose";
    }
    // Reached only by a value outside the three cases, which an enum can still hold through a
    // cast.
    return "Unknown";
}

// Sums the real power of the player's deck, upgrades included. References that resolve to no card
// count as nothing, so a partly empty deck gives a lower sum; GenerateOpponentDeck fills the deck
// first.
int PlayerDeckPower() {
    const CollectionRules rules = CollectionRules::Current();
    int power = 0;
    for (const auto& reference : SaveLoadManager::Instance().tournamentsSave.playerDeck.cards)
        if (const CardData* card = reference.Value()) power += card->GetRealPower(rules.GetCardUpgradesAmount(card));
    return power;
}

}  // namespace

void TrophyRoadManager::Awake() {
    _instance = this;
    _allLeagues = LeaguesInOrder();
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.Add(this, &TrophyRoadManager::OnShopEnter);
    // The lambda captures nothing and reads a static flag, so it stays valid after this manager is
    // gone.
    TrophyRoadSave::links.isChallengeMatch = [] { return ChallengeMatch; };
    Advertising::AdsManager::AddListener(ChallengeVideo, this, &TrophyRoadManager::BuyChallengeMatchWithRV);
}

// Undoes the subscriptions made in Awake and any result listener left by a match still in
// progress, so no event calls into a destroyed manager.
void TrophyRoadManager::OnDestroy() {
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.RemoveAll(this);
    ListenForResult(false);
    Advertising::AdsManager::RemoveListener(ChallengeVideo, this);
    Release();
}

void TrophyRoadManager::Release() {
    // An older copy destroyed after a newer one has woken must not clear the newer one's
    // registration. The check also makes the second call, from the destructor after OnDestroy,
    // harmless.
    if (_instance == this) _instance = nullptr;
}

std::vector<TrophyRoadLeagueData*> TrophyRoadManager::AllLeagues() {
    // Without a live manager the list is built afresh, so static callers get the same order either
    // way.
    return _instance ? _instance->_allLeagues : LeaguesInOrder();
}

bool TrophyRoadManager::TrophyRoadUnlocked() {
    const auto leagues = AllLeagues();
    // The empty check has to stay first, because front() on an empty vector is undefined.
    return !leagues.empty() && SaveLoadManager::Exists() &&
           SaveLoadManager::Instance().trophyRoadSave.HasUnlocked(*leagues.front());
}

TrophyRoadLeagueData* TrophyRoadManager::GetCurrentLeague(bool onlyUnlocked, int* leagueIndex) {
    const auto leagues = AllLeagues();
    if (leagues.empty()) return nullptr;
    const TrophyRoadSave& save = SaveLoadManager::Instance().trophyRoadSave;
    const int trophies = save.GetTrophies();
    // The first league is the fallback even when the balance is below its threshold or, with
    // onlyUnlocked, when it is still locked.
    TrophyRoadLeagueData* current = leagues.front();
    int index = 0;
    // With leagues at 0, 500 and 1200 trophies and a balance of 700, the loop takes the first two,
    // breaks at 1200 and returns index 1. The break relies on ascending order. A locked league is
    // skipped rather than ending the search, and the index still counts it.
    for (size_t i = 0; i < leagues.size(); ++i) {
        if (onlyUnlocked && !save.HasUnlocked(*leagues[i])) continue;
        if (leagues[i]->trophiesRequired > trophies) break;
        current = leagues[i];
        index = static_cast<int>(i);
    }
    if (leagueIndex) *leagueIndex = index;
    return current;
}

void TrophyRoadManager::OnShopEnter() { CheckUnlockedLeague(); }

void TrophyRoadManager::CheckUnlockedLeague() {
    SaveLoadManager& saves = SaveLoadManager::Instance();
    if (!saves.playerSave.TutorialCompleted() || !TrophyRoadSettings::TrophyRoadCanBeUnlocked()) return;
    // Tested after the two gates above, so a shop entry they stop leaves the flag set for a later
    // one.
    if (SkipTrophyRoadUnlock) {
        SkipTrophyRoadUnlock = false;
        return;
    }
    const TrophyRoadLeagueData* unlocked = nullptr;
    for (TrophyRoadLeagueData* league : _allLeagues) {
        // Stopping here, rather than skipping, keeps a later league from unlocking ahead of an
        // earlier one.
        if (!league->CanUnlock()) break;
        if (saves.trophyRoadSave.HasUnlocked(*league)) continue;
        saves.trophyRoadSave.UnlockLeague(*league);
        // Overwritten on each pass: if three leagues unlock in one entry, the single popup names
        // the third.
        unlocked = league;
    }
    if (unlocked) ::UI::Popup::PopupRequestsHelper::TrophyRoadUnlocked(*unlocked);
}

void TrophyRoadManager::GenerateOpponentDeck(bool hardMode) {
    SaveLoadManager& saves = SaveLoadManager::Instance();
    const int trophies = saves.trophyRoadSave.GetTrophies();
    // Must precede the power sum, so the opponent is matched to the filled deck.
    saves.tournamentsSave.playerDeck.GiveCardsToFillDeck();
    const int playerPower = PlayerDeckPower();
    const int target = TrophyRoadSettings::Current().GetOpponentPower(trophies, playerPower, hardMode);
    Log::Info("Generate opponent deck: playerTrophies {}, playerPower {}, -> opponentPower: {})", trophies, playerPower,
              target);
    NextOpponentDeck = TournamentBattle::DeckGenerator::Generate(target, false);
}

void TrophyRoadManager::OnTrophyRoadMatch(bool challengeMatch) {
    ChallengeMatch = challengeMatch;
    try {
        GenerateOpponentDeck(challengeMatch);
    } catch (const std::exception& error) {
        // On failure the pre-match screen stays closed and NextOpponentDeck keeps its previous
        // content, since the assignment happens only after Generate returns. ChallengeMatch has
        // already changed by then.
        Log::Error("Trophy road: no opponent for the next match: {}", error.what());
        return;
    }
    if (PreMatchUI* preMatch = PreMatchUI::Instance()) preMatch->ShowFromTrophyRoad(challengeMatch);
}

// The save is marked before the match is prepared, so the pre-match screen opens with the purchase
// already recorded. With no currency authored nothing is charged, even when `free` is false.
void TrophyRoadManager::BuyChallengeMatch(bool free) {
    SDKEvents::ChallengeMatchBought();
    const TrophyRoadSettings& settings = TrophyRoadSettings::Current();
    if (!free && settings.currencyToPlay)
        CurrencyManager::ModifyCurrency(*settings.currencyToPlay, -settings.amountToPlay);
    Save().SetChallengeMatchBought(true);
    OnTrophyRoadMatch(true);
}

void TrophyRoadManager::BuyChallengeMatchWithRV(bool success) {
    if (success)
        BuyChallengeMatch(true);
    else
        OnTrophyRoadMatch(false);
}

void TrophyRoadManager::StartMatch() {
    auto* battle = TournamentBattle::TournamentBattleState::Instance();
    if (!battle) {
        Log::Error("Trophy road: no battle to play its match in");
        return;
    }
    // Granted before the battle and whatever its result; OnMatchResult later only shows it.
    if (ChallengeMatch) {
        if (Reward* guaranteed = TrophyRoadSettings::Current().guaranteedReward.get()) guaranteed->Apply();
    }
    battle->SetChallengeMatch(ChallengeMatch);
    if (const auto* tutorial = TournamentBattle::TournamentBattleTutorial::CurrentTutorial()) {
        std::vector<TournamentBattle::DeckCardData> player = tutorial->PlayerDeck(), rival = tutorial->OpponentDeck();
        battle->SetPlayerDeck(player, false);
        battle->SetOpponentDeck(rival, false);
    } else {
        std::vector<TournamentBattle::DeckCardData> player = Tournaments::PlayerDeck().Cards();
        // A copy, so the battle cannot alter NextOpponentDeck through it.
        std::vector<TournamentBattle::DeckCardData> rival = NextOpponentDeck;
        battle->SetPlayerDeck(player, true);
        battle->SetOpponentDeck(rival, true);
    }
    SDKEvents::TrophyRoadBattleStart(Save().MatchesPlayed());
    GameStateManager::SetState<TournamentBattle::TournamentBattleState>(true);
    // Listening lasts for this one match, as OnMatchResult unsubscribes again; results of battles
    // started elsewhere are therefore not recorded as trophy-road matches.
    ListenForResult(true);
}

void TrophyRoadManager::ListenForResult(bool listen) {
    // Repeated calls change nothing, so a match started while still listening does not add a
    // second handler that would record its result twice.
    if (listen == _listening) return;
    _listening = listen;
    auto& results = TournamentBattle::TournamentBattleState::OnBattleResult;
    if (listen)
        results.Add(this, &TrophyRoadManager::OnMatchResult);
    else
        results.Remove(this, &TrophyRoadManager::OnMatchResult);
}

void TrophyRoadManager::OnMatchResult(TournamentBattle::BattleMatchResult result) {
    // Raised before the save is touched, so listeners see the state from before this match is
    // recorded.
    OnMatchCompleted.Raise(result);
    ListenForResult(false);
    TrophyRoadSave& save = Save();
    // Sent ahead of CompleteMatch, so the count reported does not yet reflect this result being
    // recorded.
    SDKEvents::TrophyRoadBattleCompleted(save.MatchesPlayed(), result);
    save.CompleteMatch(result);
    save.ConsumeEasyBattle();
    Log::Info("Trophy road match completed: {}, {} trophies pending", ResultName(result), save.trophiesObtained);
    // The shared_ptr built from this pointer below uses the aliasing constructor with an empty
    // owner, so releasing it deletes nothing.
    Reward* guaranteed = TrophyRoadSettings::Current().guaranteedReward.get();
    if (!ChallengeMatch || !guaranteed) {
        NextFlowHandler(result);
        return;
    }
    // The settings outlive every popup, so the popup only borrows their reward. Its OK shows the reward, applied as
    // the match began, reaching the counter or the claim list before the match's own flow goes on.
    ::UI::Popup::PopupRequestsHelper::Reward(
        std::shared_ptr<Reward>(std::shared_ptr<Reward>(), guaranteed), [this, result, guaranteed] {
            // Both branches end in NextFlowHandler, so the flow goes on even without a claim
            // screen.
            if (::RewardClaimUI* claims = ::RewardClaimUI::Instance())
                claims->ShowApplied(*guaranteed, [this, result] { NextFlowHandler(result); });
            else
                NextFlowHandler(result);
        });
}

void TrophyRoadManager::NextFlowHandler(TournamentBattle::BattleMatchResult result) {
    // After any result the battle tab opens on the road again, where the match's trophies are banked.
    BattleSelector::BattleType = BattleSelector::BattleUiType::TrophyRoad;
    // A draw takes this path too, and sees the same popup as a loss.
    if (result != TournamentBattle::BattleMatchResult::Win) {
        ::UI::Popup::PopupRequestsHelper::MatchLose([] { GameStateManager::SetStateWithTransition<ShopState>(); });
        return;
    }
    // Spent by the next CheckUnlockedReward, which may turn it into a super-pack offer.
    _waitingForBetterPackRV = true;
    TransitionUI::FadeInOut([] {
        if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
            ads->TryToShowInterstitialAd(Advertising::Interstitial::AfterTrophyRoadMatch);
        GameStateManager::SetState<ThreeCardGameState>(true);
    });
}

void TrophyRoadManager::CheckUnlockedReward() {
    TrophyRoadSave& save = Save();
    // Banking comes first so that the balance read below includes these trophies. The amount is
    // copied beforehand because the log needs it after the save has been told to bank it.
    if (const int pending = save.trophiesObtained; pending != 0) {
        save.GetObtainedTrophies();
        Log::Info("Trophy road: {} trophies banked", pending);
    }
    const int trophies = save.GetTrophies();
    for (TrophyRoadLeagueData* league : _allLeagues) {
        // A balance above a locked league's threshold does not reach it; that waits for a call
        // after the league unlocks.
        if (!save.HasUnlocked(*league)) continue;
        if (trophies >= league->trophiesRequired && !save.HasReached(*league)) {
            save.ReachLeague(*league);
            CoroutineUtility::Delay(*this, LeagueReachedPopupDelay,
                                    [league] { ::UI::Popup::PopupRequestsHelper::TrophyRoadReached(*league); });
        }
        // Ends the whole pass, so later leagues are not even marked as reached until another call.
        // With leagues at 0 and 500 and a balance of 600, a tier unlocked in the first leaves the
        // second for the next opening.
        if (UnlockNextTier(*league, trophies)) return;
    }
    // The exchange clears the flag before the save is asked, so a win gives one chance of an offer
    // even when the save refuses it.
    if (!std::exchange(_waitingForBetterPackRV, false) || !save.CanShowSuperPackRV()) return;
    // Recorded at once, not when the delayed popup appears.
    save.OnShowSuperPackRV();
    CoroutineUtility::Delay(*this, SuperPackOfferDelay, [] {
        if (auto* offer = Advertising::RVTrophyRoadSuperpack::Instance()) offer->ShowRewardPopup();
    });
}

bool TrophyRoadManager::UnlockNextTier(TrophyRoadLeagueData& league, int trophies) {
    TrophyRoadSave& save = Save();
    for (auto& tier : league.tiers) {
        // Tiers that do not qualify are skipped without ending the loop, so the list need not be
        // sorted by trophies.
        if (!tier->CanUnlock(trophies) || save.HasUnlockedTier(*tier)) continue;
        // Marked before OnUnlock runs, so anything that call triggers already finds the tier
        // unlocked and cannot unlock it twice.
        save.UnlockTier(*tier);
        tier->OnUnlock(*this);
        // A tier unlock brings its own follow-up, so the super-pack offer for this win is dropped.
        _waitingForBetterPackRV = false;
        return true;
    }
    return false;
}

}  // namespace TrophyRoad
