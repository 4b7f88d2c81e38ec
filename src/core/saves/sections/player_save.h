#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/saves/game_loop_phase.h"
#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"
#include "engine/events/event.h"

class Currency;

/// What the player section needs of the features above the core; `app/` fills it in before the save store wakes.
/// A missing hook gives the neutral result noted beside it.
struct PlayerSaveLinks {
    /// The currency object of a kind (the currency index); null when there is none.
    std::function<const SavableScriptableObject*(std::type_index kind)> currencyOfKind;
    /// The Money currency, for the new save's starting balance; none gives no balance.
    std::function<const SavableScriptableObject*()> money;
    /// "1.2.1 (43)"; none gives the empty text.
    std::function<std::string()> buildVersion;
    /// Applies at most one level-up to the pair and says whether it did; none never levels up.
    std::function<bool(int32_t& level, int32_t& experience)> checkLevelUp;
    /// Level and experience that the current pack position stands for; none fails the migration that needs it.
    std::function<std::pair<int32_t, int32_t>()> levelForPackPosition;
    /// The remote variable FIRST_IS; none gives its default, 200.
    std::function<int()> firstInterstitialDelay;
    /// The level-up analytics event, with the new level.
    std::function<void(int32_t level)> levelUpEvent;
};

/// The player's save section ("PlayerData.dat"): resume point, tutorial flag, level and experience, currency
/// balances, the no-ads and rating flags, the first-interstitial delay and the lucky-spin flags. Every operation that
/// changes it marks it dirty. Two migration steps: balances into the current dictionary, then levels recomputed
/// from the pack position.
class PlayerSave final : public SaveData {
public:
    static inline PlayerSaveLinks links;
    static inline Event<> OnNoAdsBought;
    static inline Event<> OnTutorialCompleted;

    /// The last reward build version of a save that predates it.
    static constexpr const char* FirstRewardBuildVersion = "1.2.1 (43)";
    static constexpr int StartingMoney = 75;
    static constexpr int DefaultFirstInterstitialDelay = 200;

    /// Play time left, in seconds, before the first interstitial may show; the ads service counts it down and stores
    /// it without marking the section.
    float timeToStartInterstitialAds = 0;
    bool ratingDone = false;

    GameLoopPhase GetGameLoopPhase() const { return gameLoopPhase; }
    /// Marks dirty only when the phase changes.
    void SetGameLoopPhase(GameLoopPhase phase);

    bool TutorialCompleted() const { return tutorialCompleted; }
    /// Raises `OnTutorialCompleted` on every call.
    void CompleteTutorial();

    const std::string& LastRewardBuildVersion() const { return lastRewardBuildVersion; }
    void UpdateLastRewardBuildVersion();

    int32_t Level() const { return level; }
    int32_t Experience() const { return experience; }
    /// Adds experience and applies at most one level-up; true when the level rose.
    bool AddExperience(int32_t exp);

    bool FirstLuckySpinTicketReceived() const { return firstLuckySpinTicketReceived; }
    void SetFirstLuckySpinTicketReceived(bool received);
    bool LuckySpinTutorialDone() const { return luckySpinTutorialDone; }
    void SetLuckySpinTutorialDone(bool done);

    bool NoAds() const { return noAds; }
    /// Setting true raises `OnNoAdsBought`, also when it was true already.
    void SetNoAds(bool value);

    using CurrencyRef = SaveScriptable<Currency>;

    /// The balance; 0 when the currency has no entry.
    int32_t GetCurrency(const CurrencyRef& currency) const;
    int32_t GetCurrency(const SavableScriptableObject& currency) const {
        return GetCurrency(CurrencyRef(currency.guid));
    }
    /// The balance of the currency of a kind; -1 when the game has no currency of that kind.
    int32_t GetCurrency(std::type_index kind) const;
    template <class Kind>
    int32_t GetCurrency() const {
        return GetCurrency(std::type_index(typeid(Kind)));
    }

    /// Stores the balance as it is, adding the entry when missing.
    void SetCurrency(const CurrencyRef& currency, int32_t value, bool setDirty);
    void SetCurrency(const SavableScriptableObject& currency, int32_t value, bool setDirty) {
        SetCurrency(CurrencyRef(currency.guid), value, setDirty);
    }

    /// False for a currency without an entry, whatever the amount.
    bool HasCurrency(const CurrencyRef& currency, int32_t amount) const;
    bool HasCurrency(const SavableScriptableObject& currency, int32_t amount) const {
        return HasCurrency(CurrencyRef(currency.guid), amount);
    }
    bool HasCurrency(std::type_index kind, int32_t amount) const;
    template <class Kind>
    bool HasCurrency(int32_t amount) const {
        return HasCurrency(std::type_index(typeid(Kind)), amount);
    }

    const SDictionary<CurrencyRef, int32_t>& Currencies() const { return currenciesDict; }

    std::vector<Step> UpdateFunctions() override;
    void Init() override;
    void Start() override;
    void Fields(Archive& archive) override;

private:
    /// Balances as saved before the current dictionary, in the layout of the old engine's own dictionaries: keys and
    /// values in two lists paired by position. Only the first migration reads it, and it is written back as read.
    struct LegacyCurrencies {
        std::vector<CurrencyRef> m_Keys;
        std::vector<int32_t> m_Values;

        void Fields(Archive& archive) {
            archive("m_Keys", m_Keys);
            archive("m_Values", m_Values);
        }
    };

    void ToSDictionary();
    void ToNewLevelSystem();

    GameLoopPhase gameLoopPhase = GameLoopPhase::Home;
    bool tutorialCompleted = false;
    std::string lastRewardBuildVersion;
    int32_t level = 0;
    int32_t experience = 0;
    SDictionary<CurrencyRef, int32_t> currenciesDict;
    bool firstLuckySpinTicketReceived = false;
    bool luckySpinTutorialDone = false;
    bool noAds = false;
    LegacyCurrencies currencies;
};
