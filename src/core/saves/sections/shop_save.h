#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/saves/long_date_time.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

namespace IAPSystem {
class IAPBundle;
}

/// A running free-claim timer of one shop bundle; saved in the shop section and aliased by the timer price.
struct TimerPriceSaveData {
    /// The bundle's guid.
    std::string guid;
    LongDateTime timer;
    void Fields(Archive& archive) {
        archive("guid", guid);
        archive("timer", timer);
    }
};

/// The shop economy's section ("ShopData.dat"): the income boost, the running free-claim timers and the special
/// offers shown this round. No migration steps; a reference to a removed bundle stays and resolves to
/// none.
class ShopSave final : public SaveData {
public:
    bool starterPackBought = false;
    std::vector<TimerPriceSaveData> timerPricesSave;
    std::vector<SaveScriptable<IAPSystem::IAPBundle>> specialOffersShown;

    bool StarterPackBought() const { return starterPackBought; }
    void SetStarterPackBought(bool bought);

    /// The first timer of the bundle with that guid, or null.
    TimerPriceSaveData* GetTimerPriceSave(std::string_view guid);
    TimerPriceSaveData& AddNewTimerPriceSave(std::string guid, LongDateTime timer);
    /// Removes every timer of that guid; marks dirty whenever the list was not empty.
    void RemoveTimerSave(std::string_view guid);

    void AddSpecialOfferShown(SaveScriptable<IAPSystem::IAPBundle> bundle);
    void ResetSpecialOffers();

    std::vector<Step> UpdateFunctions() override { return {}; }
    /// A timer that ends before the earliest time a file can hold is repaired to it: that timer has run out.
    void Start() override;
    void Fields(Archive& archive) override;
};
