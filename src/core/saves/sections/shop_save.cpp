/*
 * Keeps the shop's state as plain lists searched from the front, and marks the section dirty in
 * its mutating methods.
 */
#include "core/saves/sections/shop_save.h"

#include <algorithm>
#include <climits>

void ShopSave::SetStarterPackBought(bool bought) {
    starterPackBought = bought;
    SetDirty();
}

// The pointer refers into the vector, so adding or removing a timer can invalidate it; look it up
// again afterwards.
TimerPriceSaveData* ShopSave::GetTimerPriceSave(std::string_view guid) {
    const auto found = std::ranges::find(timerPricesSave, guid, &TimerPriceSaveData::guid);
    return found == timerPricesSave.end() ? nullptr : &*found;
}

// No duplicate check is made: a second timer with the same guid sits behind the first, which is
// the one lookups return.
TimerPriceSaveData& ShopSave::AddNewTimerPriceSave(std::string guid, LongDateTime timer) {
    timerPricesSave.push_back({std::move(guid), timer});
    SetDirty();
    return timerPricesSave.back();
}

void ShopSave::RemoveTimerSave(std::string_view guid) {
    if (timerPricesSave.empty()) return;
    std::erase_if(timerPricesSave, [&](const TimerPriceSaveData& timer) { return timer.guid == guid; });
    SetDirty();
}

void ShopSave::AddSpecialOfferShown(SaveScriptable<IAPSystem::IAPBundle> bundle) {
    specialOffersShown.push_back(std::move(bundle));
    SetDirty();
}

void ShopSave::ResetSpecialOffers() {
    specialOffersShown.clear();
    SetDirty();
}

void ShopSave::Start() {
    // The upper bound is the type's own maximum, so only negative values change: -5 becomes 0.
    for (TimerPriceSaveData& timer : timerPricesSave)
        KeepInRange("timer of " + timer.guid, timer.timer.value, 0, INT64_MAX);
}

void ShopSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("starterPackBought", starterPackBought);
    archive("timerPricesSave", timerPricesSave);
    archive("specialOffersShown", specialOffersShown);
}
