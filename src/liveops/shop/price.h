#pragma once

#include <string>
#include <vector>

#include "core/saves/long_date_time.h"
#include "core/services/caches/asset_reference.h"
#include "engine/data/archive.h"
#include "liveops/shop/purchasable_result.h"

class Currency;
struct TimerPriceSaveData;

namespace IAPSystem {
class IAPBundle;
}
namespace IAPSystem::Data::Product {
class SuperHitProductCurrent;
}

namespace IAPSystem::Purchase {

/// What buying a bundle costs, authored inside the bundle, and whether it can be paid now. `Initialize` ties it to its
/// bundle before anything else is asked; `Enable` brings it up to date whenever the shop shows the bundle; `Pay` takes
/// the price and, once it is paid, applies the bundle; `Destroy` releases what `Initialize` registered. `Pay` trusts
/// its caller to have tested `Purchasable` just before.
class Price : public Serializable {
public:
    virtual ~Price() = default;
    virtual AssetReference Icon() const { return {}; }
    virtual std::string PriceString() const = 0;
    virtual PurchasableResult Purchasable() const = 0;
    virtual void Initialize(IAPBundle& bundle) { _bundle = &bundle; }
    virtual void Enable() {}
    virtual void Pay() = 0;
    virtual void Destroy() {}
    IAPBundle* Bundle() const { return _bundle; }

protected:
    IAPBundle* _bundle = nullptr;
};

/// A fixed amount of a currency.
class CurrencyPrice final : public Price {
public:
    Currency* currency = nullptr;
    int amount = 0;

    AssetReference Icon() const override;
    std::string PriceString() const override { return std::to_string(amount); }
    /// The player holds the amount; a shortfall of any currency reads as not enough gems.
    PurchasableResult Purchasable() const override;
    void Pay() override;
    void Fields(Archive& archive) override;
};

/// A currency amount by stage: the stage is the current pool's place in its set, the last price serving every later
/// stage.
class DynamicCurrencyPrice final : public Price {
public:
    /// The price shown and charged when the bundle has no product that gives the stage.
    static constexpr int MissingStagePrice = 999;

    Currency* currency = nullptr;
    std::vector<int> prices;

    AssetReference Icon() const override;
    std::string PriceString() const override { return std::to_string(_currentPrice); }
    PurchasableResult Purchasable() const override;
    /// Finds the stage product once, then reads the stage's price; without one, logs an error and asks 999.
    void Enable() override;
    void Pay() override;
    void Fields(Archive& archive) override;

private:
    int _currentPrice = 0;
    const Data::Product::SuperHitProductCurrent* _dynamicPriceable = nullptr;
};

/// A free claim once every `refreshTimeInMinutes`, timed by a record in the shop section.
class TimerPrice : public Price {
public:
    float refreshTimeInMinutes = 0;

    /// "FREE", in the selected language.
    std::string PriceString() const override;
    /// Free while no timer runs; otherwise the time still to wait, in hours and minutes.
    PurchasableResult Purchasable() const override;
    /// Forgets a timer whose time has come, in the section too.
    void Enable() override;
    /// The period this price last knew of has ended: the next `Enable` frees the bundle.
    bool PeriodOver() const;
    /// Starts the period, then applies the bundle.
    void Pay() override;
    /// "3h 59m": hours when there are some, then minutes when there are some; days are not shown.
    static std::string RemainingText(UtcTime::duration left);
    void Fields(Archive& archive) override { archive("refreshTimeInMinutes", refreshTimeInMinutes); }

protected:
    /// The running period's entry in the shop section, looked up afresh each time: the section's list moves as other
    /// timers are added, so no pointer into it is kept.
    const TimerPriceSaveData* RunningTimer() const;

    bool _timerRunning = false;
};

/// A free claim for a rewarded video, once per period. Paying asks for the video (keyed by the bundle's guid); the
/// period starts and the bundle is applied only when the video pays out.
class RvTimerPrice final : public TimerPrice {
public:
    AssetReference rvAdsIcon;

    ~RvTimerPrice() override { Destroy(); }
    AssetReference Icon() const override { return rvAdsIcon; }
    /// Not while no video is loaded, also while the period runs.
    PurchasableResult Purchasable() const override;
    void Initialize(IAPBundle& bundle) override;
    void Pay() override;
    void Destroy() override;
    void Fields(Archive& archive) override;

private:
    void OnRewardedVideo(bool paidOut);
    bool _listening = false;
};

}  // namespace IAPSystem::Purchase
