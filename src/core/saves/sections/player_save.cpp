/*
 * Stores the player's own progress: game phase, tutorial flags, level and experience, currency
 * balances and ad settings. Knowledge from other systems, such as the level table, build version
 * and currency lookup, arrives through function links that may be unset, so each use tests its
 * link first. Init() sets up a new save, UpdateFunctions() lists the steps that convert older
 * ones, and Start() fills and prunes the balances.
 */
#include "core/saves/sections/player_save.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

void PlayerSave::SetGameLoopPhase(GameLoopPhase phase) {
    // Setting the same phase again leaves the section clean.
    if (phase == gameLoopPhase) return;
    gameLoopPhase = phase;
    SetDirty();
}

void PlayerSave::CompleteTutorial() {
    tutorialCompleted = true;
    SetDirty();
    OnTutorialCompleted.Raise();
}

void PlayerSave::UpdateLastRewardBuildVersion() {
    lastRewardBuildVersion = links.buildVersion ? links.buildVersion() : std::string();
    SetDirty();
}

bool PlayerSave::AddExperience(int32_t exp) {
    experience += exp;
    // Without the checkLevelUp link, experience still accumulates and the result is false. The
    // event below receives `level` as it stands after this check.
    const bool levelledUp = links.checkLevelUp && links.checkLevelUp(level, experience);
    if (levelledUp && links.levelUpEvent) links.levelUpEvent(level);
    SetDirty();
    return levelledUp;
}

void PlayerSave::SetFirstLuckySpinTicketReceived(bool received) {
    firstLuckySpinTicketReceived = received;
    SetDirty();
}

void PlayerSave::SetLuckySpinTutorialDone(bool done) {
    luckySpinTutorialDone = done;
    SetDirty();
}

void PlayerSave::SetNoAds(bool value) {
    noAds = value;
    // Only switching ads off raises the event; clearing the flag is just saved.
    if (value) OnNoAdsBought.Raise();
    SetDirty();
}

int32_t PlayerSave::GetCurrency(const CurrencyRef& currency) const {
    const int32_t* balance = currenciesDict.TryGet(currency);
    return balance ? *balance : 0;
}

int32_t PlayerSave::GetCurrency(std::type_index kind) const {
    const SavableScriptableObject* currency = links.currencyOfKind ? links.currencyOfKind(kind) : nullptr;
    // Here -1 means that no currency was found for the kind, while a known currency without a
    // balance gives 0.
    return currency ? GetCurrency(*currency) : -1;
}

void PlayerSave::SetCurrency(const CurrencyRef& currency, int32_t value, bool setDirty) {
    currenciesDict.Set(currency, value);
    if (setDirty) SetDirty();
}

bool PlayerSave::HasCurrency(const CurrencyRef& currency, int32_t amount) const {
    const int32_t* balance = currenciesDict.TryGet(currency);
    // A currency without an entry fails even for an amount of 0, although GetCurrency() reports 0
    // for it.
    return balance && *balance >= amount;
}

bool PlayerSave::HasCurrency(std::type_index kind, int32_t amount) const {
    const SavableScriptableObject* currency = links.currencyOfKind ? links.currencyOfKind(kind) : nullptr;
    return currency && HasCurrency(*currency, amount);
}

std::vector<SaveData::Step> PlayerSave::UpdateFunctions() {
    // The steps are listed in order, and Init() sets version 2 to match their number. Keep the two
    // in agreement when adding a step.
    return {[this] { ToSDictionary(); }, [this] { ToNewLevelSystem(); }};
}

void PlayerSave::ToSDictionary() {
    // Keys and values are separate lists, so only complete pairs are copied: three keys with two
    // values give two balances.
    const size_t pairs = std::min(currencies.m_Keys.size(), currencies.m_Values.size());
    for (size_t i = 0; i < pairs; ++i)
        if (!currencies.m_Keys[i].IsNull()) currenciesDict.Set(currencies.m_Keys[i], currencies.m_Values[i]);
    SetDirty();
}

void PlayerSave::ToNewLevelSystem() {
    // Throws instead of falling back to a default, because the next line overwrites both level and
    // experience with what the table returns.
    if (!links.levelForPackPosition) throw std::logic_error("the level table is not linked");
    std::tie(level, experience) = links.levelForPackPosition();
    SetDirty();
}

void PlayerSave::Init() {
    version = 2;
    if (const SavableScriptableObject* money = links.money ? links.money() : nullptr)
        SetCurrency(*money, StartingMoney, false);
    lastRewardBuildVersion = links.buildVersion ? links.buildVersion() : std::string();
    SetDirty();
    const int delay = links.firstInterstitialDelay ? links.firstInterstitialDelay() : DefaultFirstInterstitialDelay;
    timeToStartInterstitialAds = static_cast<float>(delay);
}

void PlayerSave::Start() {
    if (lastRewardBuildVersion.empty()) lastRewardBuildVersion = FirstRewardBuildVersion;
    for (SavableScriptableObject* currency :
         Resources::LoadAll<SavableScriptableObject>("ScriptableData/Currencies/")) {
        const CurrencyRef reference(currency->guid);
        // Gives a currency without an entry a balance of 0 and leaves existing balances untouched.
        if (!currenciesDict.Contains(reference)) currenciesDict.Set(reference, 0);
    }
    // Entries whose currency is reported missing are removed after the fill, so the dictionary
    // ends up following the currencies that exist.
    currenciesDict.RemoveIf(
        [this](const CurrencyRef& currency, int32_t) { return currency.Missing(*this, "currenciesDict"); });
    KeepInRange("level", level, 0, INT32_MAX);
    KeepInRange("experience", experience, 0, INT32_MAX);
}

void PlayerSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("gameLoopPhase", gameLoopPhase);
    archive("tutorialCompleted", tutorialCompleted);
    archive("lastRewardBuildVersion", lastRewardBuildVersion);
    archive("level", level);
    archive("experience", experience);
    archive("currenciesDict", currenciesDict);
    archive("firstLuckySpinTicketReceived", firstLuckySpinTicketReceived);
    archive("luckySpinTutorialDone", luckySpinTutorialDone);
    archive("timeToStartInterstitialAds", timeToStartInterstitialAds);
    archive("noAds", noAds);
    archive("ratingDone", ratingDone);
    // Still archived beside currenciesDict because ToSDictionary() reads the older key and value
    // lists from it.
    archive("currencies", currencies);
}
