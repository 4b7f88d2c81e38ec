#include "modes/trophy_road/trophy_road_manager.h"

#include "battle/deck_generator/deck_generator.h"
#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"
#include "modes/trophy_road/league_order.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"

namespace TrophyRoad {

namespace {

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
}

void TrophyRoadManager::OnDestroy() {
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.RemoveAll(this);
    Release();
}

void TrophyRoadManager::Release() {
    if (_instance == this) _instance = nullptr;
}

std::vector<TrophyRoadLeagueData*> TrophyRoadManager::AllLeagues() {
    return _instance ? _instance->_allLeagues : LeaguesInOrder();
}

bool TrophyRoadManager::TrophyRoadUnlocked() {
    const auto leagues = AllLeagues();
    return !leagues.empty() && SaveLoadManager::Exists() &&
           SaveLoadManager::Instance().trophyRoadSave.HasUnlocked(*leagues.front());
}

TrophyRoadLeagueData* TrophyRoadManager::GetCurrentLeague(bool onlyUnlocked, int* leagueIndex) {
    const auto leagues = AllLeagues();
    if (leagues.empty()) return nullptr;
    const TrophyRoadSave& save = SaveLoadManager::Instance().trophyRoadSave;
    const int trophies = save.GetTrophies();
    TrophyRoadLeagueData* current = leagues.front();
    int index = 0;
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
    if (SkipTrophyRoadUnlock) {
        SkipTrophyRoadUnlock = false;
        return;
    }
    const TrophyRoadLeagueData* unlocked = nullptr;
    for (TrophyRoadLeagueData* league : _allLeagues) {
        if (!league->CanUnlock()) break;
        if (saves.trophyRoadSave.HasUnlocked(*league)) continue;
        saves.trophyRoadSave.UnlockLeague(*league);
        unlocked = league;
    }
    if (unlocked) UI::Popup::PopupRequestsHelper::TrophyRoadUnlocked(*unlocked);
}

void TrophyRoadManager::GenerateOpponentDeck(bool hardMode) {
    SaveLoadManager& saves = SaveLoadManager::Instance();
    const int trophies = saves.trophyRoadSave.GetTrophies();
    saves.tournamentsSave.playerDeck.GiveCardsToFillDeck();
    const int playerPower = PlayerDeckPower();
    const int target = TrophyRoadSettings::Current().GetOpponentPower(trophies, playerPower, hardMode);
    Log::Info("Generate opponent deck: playerTrophies {}, playerPower {}, -> opponentPower: {})", trophies, playerPower,
              target);
    NextOpponentDeck = TournamentBattle::DeckGenerator::Generate(target, false);
}

}  // namespace TrophyRoad
