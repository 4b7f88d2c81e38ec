/*
 * Carries an ascension run from unlock to score, with the save section as the state passed between
 * steps. A shop entry may unlock the mode, buying a run stores a fresh deck, and building a match
 * stores the opponent and the offer. Starting a match turns both stored decks into card copies for
 * the battle and moves the match index on. The result handler therefore scores the index before
 * the current one and then returns to the shop.
 */
#include "modes/ascension/ascension_manager.h"

#include <algorithm>

#include "battle/deck_card_data.h"
#include "battle/deck_generator/deck_generator.h"
#include "battle/state/tournament_battle_state.h"
#include "collection/catalogue/card_data.h"
#include "collection/currencies/currency_manager.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/game_util.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/analytics/sdk_events.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/prematch_phases.h"
#include "modes/ascension/run_cards.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/tab_bar/tab_bar.h"

namespace Ascension {

namespace {

using Data::AscensionCardData;
using TournamentBattle::BattleMatchResult;
using TournamentBattle::DeckCardData;
using TournamentBattle::TournamentBattleState;

}  // namespace

AscensionManager::AscensionManager() = default;
AscensionManager::~AscensionManager() { Release(); }

AscensionSave& AscensionManager::Save() { return SaveLoadManager::Instance().ascensionSave; }

const Data::AscensionSettings& AscensionManager::Settings() {
    // Settings are looked up on each call and must exist; a missing asset stops the step with an
    // exception instead of running it on defaults.
    const auto* settings = GameDesign::AscensionSettings<Data::AscensionSettings>();
    if (!settings) throw std::logic_error("No ascension settings are authored");
    return *settings;
}

void AscensionManager::Awake() {
    // A duplicate leaves before it subscribes to anything, and since it never becomes _instance,
    // its OnDestroy has nothing to undo.
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.Add(this, &AscensionManager::CheckUnlock);
}

void AscensionManager::OnDestroy() {
    if (_instance != this) return;
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.RemoveAll(this);
    ListenForResult(false);
    Release();
}

void AscensionManager::Release() {
    // Runs from both OnDestroy and the destructor. The comparison makes the second call do nothing
    // and keeps a duplicate from clearing the real instance.
    if (_instance == this) _instance = nullptr;
}

void AscensionManager::CheckUnlock() {
    AscensionSave& save = Save();
    // The saved level counts from 0, the unlock level from 1.
    if (save.IsUnlocked() ||
        !Data::AscensionSettings::CanBeUnlocked(SaveLoadManager::Instance().playerSave.Level() + 1))
        return;
    // Set before the message is requested, so the next shop entry returns early and the message is
    // not requested twice.
    save.SetIsUnlocked(true);
    Log::Info("[ASCENSION] Unlocked");
    const Data::AscensionSettings& settings = Settings();
    UI::Popup::PopupRequestsHelper::SimpleMessage(
        settings.TitleLStr(), settings.UnlockMessageLStr(), Sprite::Load(settings.PrewiewSprite().path), [] {
            if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SelectTab(TabBarTool::Tab::Ascension);
        });
}

void AscensionManager::BuyNewGame(bool free) {
    const Data::AscensionSettings& settings = Settings();
    // Settings without a currency make the run cost nothing, even when `free` is false.
    if (!free && settings.GetCurrency())
        CurrencyManager::ModifyCurrency(*settings.GetCurrency(), -settings.CurrencyAmount(), true);
    Save().BuyNewGame(GenerateNewDeck());
    Log::Info("[ASCENSION] Run bought{}", free ? " (free)" : "");
}

std::vector<AscensionCardData> AscensionManager::GenerateNewDeck() const {
    const Data::AscensionSettings& settings = Settings();
    // One pool serves all rarities, so a card picked or an ability used up under one rarity stays
    // out for the next.
    std::vector<CardData*> pool = RunCards::Pool();
    std::vector<AscensionCardData> deck;
    std::vector<const CardData*> picked;
    for (const auto& [rarity, count] : settings.BaseDeck()) {
        for (int i = 0; i < count; ++i) {
            std::vector<CardData*> candidates;
            for (CardData* card : pool)
                if (card->rarity == rarity) candidates.push_back(card);
            // Running out of cards throws instead of returning a short deck.
            if (candidates.empty()) throw std::runtime_error("No card is left for a run deck's rarity");
            CardData* card = GameUtil::GetRandomElement(candidates);
            deck.emplace_back(*card, RunCards::DrawPower(settings, rarity), true);
            picked.push_back(card);
            std::erase(pool, card);
            const auto sameAbility = [&](const CardData* other) { return RunCards::SameAbility(*card, *other); };
            // The new card is already in `picked`, so it counts itself. With a limit of 2, the
            // second card of an ability brings the count to 2 and its remaining cards leave the
            // pool.
            if (std::ranges::count_if(picked, sameAbility) >= settings.MaxAbilityRepetitions())
                std::erase_if(pool, sameAbility);
        }
    }
    return deck;
}

void AscensionManager::BuildNextMatch() {
    AscensionSave& save = Save();
    if (save.PhaseSave()) return;
    const Data::AscensionSettings& settings = Settings();
    // The index counts from 0: with 5 matches, 0 to 4 can be built, and 5 means that the run has
    // no match left.
    if (save.MatchIdx() < 0 || save.MatchIdx() >= settings.NumberOfMatches()) {
        Log::Warning("[ASCENSION] No match {} to build", save.MatchIdx());
        return;
    }
    const Data::MatchSettings& match = settings.MatchSettingsList()[static_cast<size_t>(save.MatchIdx())];
    const int targetPower = match.OpponentDeckPowerRange().RandomValue();
    std::vector<AscensionCardData> opponent;
    for (const DeckCardData& entry : TournamentBattle::DeckGenerator::Generate(targetPower, false))
        opponent.emplace_back(*entry.cardData, entry.RealPower(), false);
    save.SetOpponentDeck(std::move(opponent));
    // The phase is optional; a match without one gets only its opponent deck.
    if (match.PrematchPhase()) match.PrematchPhase()->GenerateSave(save);
    Log::Info("[ASCENSION] Match {} built against {} power", save.MatchIdx() + 1, targetPower);
}

void AscensionManager::SwitchCards(const std::vector<AscensionCardData>& oldPair,
                                   const std::vector<AscensionCardData>& newPair) {
    // With nothing to give away the new pair is not added either, so the deck doesn't grow.
    if (oldPair.empty()) return;
    AscensionSave& save = Save();
    // These point into the saved deck itself, so they must be used before that deck changes. Cards
    // match by their catalogue card alone, whatever their power.
    std::vector<const AscensionCardData*> leaving;
    for (const AscensionCardData& card : save.PlayerDeck())
        if (std::ranges::any_of(oldPair, [&](const AscensionCardData& old) { return old.cardData == card.cardData; }))
            leaving.push_back(&card);
    save.SwitchCards(leaving, newPair);
    Log::Info("[ASCENSION] Switched {} cards", leaving.size());
}

void AscensionManager::StartMatch() {
    AscensionSave& save = Save();
    TournamentBattleState* battle = TournamentBattleState::Instance();
    if (!battle) throw std::logic_error("An ascension match needs the battle");
    // The last battle's copies are kept until this point because its deck entries point at them.
    _matchCards.clear();
    const auto entries = [&](const std::vector<AscensionCardData>& cards) {
        std::vector<DeckCardData> deck;
        for (const AscensionCardData& card : cards) {
            std::unique_ptr<CardData> copy = card.CardData();
            if (!copy) continue;
            // The entry keeps a raw pointer to the copy. Moving the unique_ptr into _matchCards,
            // or the growth of that vector, leaves the card itself where it is, so the pointer
            // stays good.
            deck.emplace_back(copy.get(), -1, save.PerkFor(card));
            _matchCards.push_back(std::move(copy));
        }
        // Shuffles the battle's entries only; the saved deck keeps its order.
        GameUtil::Shuffle(deck);
        return deck;
    };
    std::vector<DeckCardData> player = entries(save.PlayerDeck());
    std::vector<DeckCardData> rival = entries(save.OpponentDeck());
    battle->SetChallengeMatch(false);
    battle->SetPlayerDeck(player, true);
    battle->SetOpponentDeck(rival, true);
    SDKEvents::AscensionBattleStart(save.MatchIdx());
    GameStateManager::SetState<TournamentBattleState>(true);
    ListenForResult(true);
    // Moves the match index on, so the order around it matters: the analytics call above still
    // reports the first match as 0, while the log below shows it as 1.
    save.PreSaveMatchProgression();
    Log::Info("[ASCENSION] Match {} of {} started", save.MatchIdx(), Settings().NumberOfMatches());
}

void AscensionManager::OnMatchResult(BattleMatchResult result) {
    // Done first, so that one started match is scored once.
    ListenForResult(false);
    AscensionSave& save = Save();
    // StartMatch has already moved the index on: a saved index of 3 means that match 2, the third,
    // was played.
    const int played = save.MatchIdx() - 1;
    const auto& matches = Settings().MatchSettingsList();
    // If the saved index no longer fits a played match, for example 0, which gives -1, the result
    // earns 0 points instead of reading outside the list.
    const bool known = played >= 0 && played < std::ssize(matches);
    const int points =
        result == BattleMatchResult::Win && known ? matches[static_cast<size_t>(played)].VictoryPoints() : 0;
    // Raised before the points are added, so a listener that reads the save here still finds the
    // old total.
    OnBattleResult.Raise(points);
    SDKEvents::AscensionBattleCompleted(played, result, points);
    save.SetPoints(save.Points() + points);
    Log::Info("[ASCENSION] Match {} ended: {} points", played + 1, points);
    GameStateManager::SetStateWithTransition<ShopState>();
    if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
        ads->TryToShowInterstitialAd(Advertising::Interstitial::AfterAscensionMatch);
}

void AscensionManager::ListenForResult(bool listen) {
    // Repeated calls change nothing, which keeps the manager to one subscription and lets
    // OnDestroy ask for false at any time.
    if (listen == _listening) return;
    _listening = listen;
    if (listen)
        TournamentBattleState::OnBattleResult.Add(this, &AscensionManager::OnMatchResult);
    else
        TournamentBattleState::OnBattleResult.Remove(this, &AscensionManager::OnMatchResult);
}

}  // namespace Ascension
