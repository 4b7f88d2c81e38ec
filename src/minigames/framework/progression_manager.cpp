/*
 * Runs the money side and the end of a level, and tracks which games are still to be unlocked. A
 * level goes from BeginLevel through an optional InitRewardSequence and its paid steps to
 * FinishGame, which marks the save and chooses what follows the end screen. That level state is
 * static and works without an instance, whereas the list of pending games belongs to the component
 * and is filled in Awake. Unlocking writes to the save and leaves the list alone, so lookups check
 * both.
 */
#include "minigames/framework/progression_manager.h"

#include <algorithm>
#include <stdexcept>

#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/level/player_level_manager.h"
#include "collection/level/player_level_progression_data.h"
#include "collection/save/collection_rules.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/shop/iap_product.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/end_game_ui.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"

namespace {

PackId PositionOf(const AuthoredPackPosition& position) {
    PackPool* pool = position.packPool.empty() ? nullptr : Resources::Load<PackPool>(position.packPool);
    return PackId(pool, position.packIndex);
}

// Null while no save manager exists; callers then treat no game as unlocked.
MinigamesSave* Minigames() { return SaveLoadManager::Exists() ? &SaveLoadManager::Instance().minigamesSave : nullptr; }

}  // namespace

void ProgressionManager::Awake() {
    _instance = this;
    _miniGamesToUnlock.clear();
    const MinigamesSave* save = Minigames();
    // Every game the save lacks waits here, reached or not: a game reached in a run that ended before the shop
    // was entered again still unlocks on the next entry. Two games may share a position.
    for (const GameSettings* settings : GameDesign::GameSettingsList()) {
        // A missing settings entry and one without a mini-game type both end up as an empty
        // optional and are skipped.
        const auto type = settings ? settings->MiniGameType() : std::nullopt;
        if (!type || (save && save->IsUnlocked(*type))) continue;
        _miniGamesToUnlock.push_back({PositionOf(settings->unlockedAt), std::string(*type)});
    }
    // Kept in position order, authored order among equals.
    for (size_t i = 1; i < _miniGamesToUnlock.size(); ++i)
        for (size_t j = i; j > 0 && _miniGamesToUnlock[j].position < _miniGamesToUnlock[j - 1].position; --j)
            std::swap(_miniGamesToUnlock[j], _miniGamesToUnlock[j - 1]);
}

void ProgressionManager::BeginLevel() {
    _currentReward = IAPSystem::Data::Product::CurrencyIncrementPercentProduct::Handle(MiniGameMoneyReward);
    // No steps exist until InitRewardSequence is called, so GetNextReward returns 0 and
    // GiveNextReward throws.
    _remainingNumberOfTimesToGiveTheReward = 0;
    _levelRunning = true;
    _levelPaid = 0;
    _levelLost = false;
}

// Starts the prize again from the full, possibly boosted, amount and splits it into steps. It
// leaves the level's paid total as it is, so call it before the first step is paid. A negative
// count becomes 0.
void ProgressionManager::InitRewardSequence(int numberOfRewards) {
    _currentReward = IAPSystem::Data::Product::CurrencyIncrementPercentProduct::Handle(MiniGameMoneyReward);
    _remainingNumberOfTimesToGiveTheReward = std::max(0, numberOfRewards);
}

int ProgressionManager::GetNextReward() {
    if (_remainingNumberOfTimesToGiveTheReward <= 0) return 0;
    return _currentReward / _remainingNumberOfTimesToGiveTheReward;
}

// The one place where level Money is paid, which keeps the total behind LevelPaid in line with the
// balance. The false leaves the player section unmarked until FinishGame.
void ProgressionManager::Pay(int amount, int multiplier, std::optional<glm::vec3> position) {
    _levelPaid += amount;
    CurrencyManager::ModifyCurrency<Money>(amount, false);
    CurrencyManager::ModifyCurrencyParticles<Money>(amount, multiplier, position, 0.1f);
}

void ProgressionManager::GiveNextReward(glm::vec3 position) {
    // Also keeps the division below from dividing by zero.
    if (_remainingNumberOfTimesToGiveTheReward <= 0)
        throw std::out_of_range("You cannot call the GiveNextReward function more that 'numberOfRewards' times");
    // Dividing what is left by the steps left carries the rounding forward, so the steps add up to
    // the exact prize: 25 in four steps pays 6, 6, 6 and 7. With more steps than Money the early
    // ones pay 0.
    const int amount = _currentReward / _remainingNumberOfTimesToGiveTheReward;
    Log::Info("Give Reward {}/{} ({})", amount, _currentReward, _remainingNumberOfTimesToGiveTheReward);
    _currentReward -= amount;
    --_remainingNumberOfTimesToGiveTheReward;
    Pay(amount, 2, position);
}

void ProgressionManager::GiveRemainingReward() {
    // After two of four steps of a 25 prize this pays 13; with no sequence started it pays the
    // whole prize. No position is passed, as the payment belongs to no single step.
    Pay(_currentReward, 1, std::nullopt);
    _remainingNumberOfTimesToGiveTheReward = 0;
}

// Moves no Money itself; it only clears the total and sets the flag, which stays set until the
// next BeginLevel.
void ProgressionManager::LoseLevel() {
    _levelPaid = 0;
    _levelLost = true;
}

void ProgressionManager::FinishGame() {
    if (!_levelRunning) {
        Log::Warning("FinishGame called with no level running; the level has already finished");
        return;
    }
    // Cleared before the event is raised, so a listener that calls FinishGame again is turned away
    // by the check above.
    _levelRunning = false;
    // Both challenge answers are read before OnGameCompleted, so whatever its listeners change
    // cannot alter the branch taken below.
    const bool challengeEvent = links.isDoingChallengeLevelEvent && links.isDoingChallengeLevelEvent();
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    const bool challenge = challenges && challenges->IsDoingChallengeLevel();
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(false);
    OnGameCompleted.Raise();
    SaveLoadManager& store = SaveLoadManager::Instance();
    store.minigamesSave.CompleteLevel();
    // The steps changed the balance without marking it; this is the mark that gets the level's
    // Money saved.
    store.playerSave.SetDirty();
    UI::EndGameUI* endScreen = UI::EndGameUI::Instance();
    if (endScreen) endScreen->ShowUI();
    if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
        ads->TryToShowInterstitialAd(Advertising::Interstitial::LevelCompleted);
    // The order of the cases matters. A live event's level comes first and so never completes the
    // tutorial, and an unfinished tutorial comes before an ordinary challenge. These three cases
    // hide the end screen on their own; only a normal level shows buttons and waits for the
    // player.
    if (challengeEvent) {
        if (endScreen) endScreen->HideDelayed();
    } else if (!store.playerSave.TutorialCompleted()) {
        store.playerSave.CompleteTutorial();
        GameStateManager::SetStateWithTransition<ShopState>();
        if (endScreen) endScreen->HideDelayed();
    } else if (challenge) {
        if (endScreen) endScreen->HideDelayed();
    } else if (endScreen) {
        endScreen->ShowButtons();
    }
}

bool ProgressionManager::CanUnlockNewGame(std::string& game) const {
    game.clear();
    const MinigamesSave* save = Minigames();
    for (const PendingGame& pending : _miniGamesToUnlock) {
        // The list is not shortened when a game is unlocked, so the save is checked again here;
        // otherwise the same game would be offered repeatedly. As the list is in position order,
        // the first match is the earliest game.
        if (!pending.position.IsElapsed() || (save && save->IsUnlocked(pending.game))) continue;
        game = pending.game;
        return true;
    }
    return false;
}

void ProgressionManager::UnlockGame(std::string_view fullName) {
    SaveLoadManager::Instance().minigamesSave.UnlockGame(fullName);
    // Raised after the save has changed, so listeners already find the game unlocked.
    OnGameUnlocked.Raise();
}

void ProgressionManager::DebugGetNextPackCards(int repetitions) {
    CollectionRules rules = CollectionRules::Current();
    for (int i = 0; i < repetitions; ++i) {
        // Looked up on each pass, not once before the loop. Without a pool the unpack is skipped,
        // but the rest of the pass still runs.
        const PackPool* pool = rules.CurrentPackPool();
        SimulateUnpack(pool ? pool->progressionPack : nullptr);
        PromoBoxData* box = nullptr;
        if (CollectionHooks::unlocksPromoBox &&
            CollectionHooks::unlocksPromoBox(PromoBoxState::GetUnpackedBoxes(rules.Save().promoBoxSave), box) && box)
            rules.AddPromoBox(box);
        rules.SleeveAllNewCards();
        // At most one game is unlocked per pass, so two games reached together take two passes.
        if (std::string game; CanUnlockNewGame(game)) UnlockGame(game);
    }
    rules.Save().SetDirty();
    GameStateManager::SetState<ShopState>(true);
}

void ProgressionManager::SimulateUnpack(CardPackData* pack) {
    if (!pack) return;
    CollectionRules::Current().SimulateUnpack(pack);
    const PlayerLevelProgressionData* levels = PlayerLevelProgressionData::Instance();
    // Without level data the pack is still opened, but it gives 0 experience.
    const int experience = levels ? levels->GetExperienceObtained(*pack) : 0;
    PlayerLevelManager::AddExperience(experience);
    PlayerLevelManager::AddExperienceParticles(experience, 1, std::nullopt, 0.1f);
}
