/*
 * Drives a special offer from a tap on its button to the saved balance. The fixture writes a gem
 * currency and two gem-priced bundles as JSON, then builds a shop manager and an offer popup
 * around the first bundle. The tests add gems, buy through the button or straight through the
 * manager, and read the outcome back from the save store, so they check what was recorded, not
 * what is on screen.
 */
#include <gmock/gmock.h>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "liveops/feature_world.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/iap_manager.h"
#include "liveops/shop/special_offers.h"

namespace {

using namespace IAPSystem;
using Purchase::Reason;

class SpecialOfferTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        // The assets come first because everything below loads them by path, and both bundles name
        // the gem by its path too.
        Write("ScriptableData/IAPSystem/Config/Messages", R"({"type": "PurchasableResultMessages"})");
        Write("ScriptableData/Currencies/Gem", R"({"type": "Gem", "guid": "currency-gem"})");
        Write("ScriptableData/Bundles/Boost", R"({"type": "IAPBundle", "guid": "bundle-boost", "displayName": "Boost",
            "price": {"type": "CurrencyPrice", "currency": "ScriptableData/Currencies/Gem", "amount": 100},
            "products": [{"type": "CurrencyIncrementPercentProduct"}]})");
        Write("ScriptableData/Bundles/No Ads", R"({"type": "IAPBundle", "guid": "bundle-noads", "displayName": "No Ads",
            "price": {"type": "CurrencyPrice", "currency": "ScriptableData/Currencies/Gem", "amount": 10},
            "products": [{"type": "NoAdsSingleProduct"}]})");
        store = &Wake();
        gem = Resources::Load<Currency>("ScriptableData/Currencies/Gem");
        CurrencyManager::Initialize({gem});
        bundle = Resources::Load<IAPBundle>("ScriptableData/Bundles/Boost");
        world->Build([&] {
            Object::Create("Shop").Add<IAPManager>();
            Object& popup = Object::Create("Offer");
            buy = &popup.AddChild("Buy").Add<Button>();
            offer = &popup.Add<SpecialOfferUI>();
            offer->bundle = bundle;
            offer->buyButton = buy;
            offer->Setup();
        });
        bundle->OnAwake();
        RunFrames(1);
    }

    int Gems() const { return store->playerSave.GetCurrency(*gem); }

    SaveLoadManager* store = nullptr;
    Currency* gem = nullptr;
    IAPBundle* bundle = nullptr;
    Button* buy = nullptr;
    SpecialOfferUI* offer = nullptr;
};

TEST_F(SpecialOfferTest, ABuyTakesOneTapAndPaysOnce) {
    // 250 gems could pay the price of 100 twice, so a balance of 150 rather than 50 shows that the
    // second click charged nothing.
    CurrencyManager::ModifyCurrency(*gem, 250);
    offer->Show();
    buy->Click();
    buy->Click();
    EXPECT_EQ(Gems(), 150);
    EXPECT_TRUE(store->shopSave.StarterPackBought());
}

TEST_F(SpecialOfferTest, TheOfferTestsItsPriceJustBeforePaying) {
    CurrencyManager::ModifyCurrency(*gem, 250);
    offer->Show();
    // The offer was affordable when shown; taking 200 away leaves 50, below the price of 100,
    // before the tap.
    CurrencyManager::ModifyCurrency(*gem, -200);
    buy->Click();
    EXPECT_EQ(Gems(), 50) << "nothing is charged that the purse can't pay";
    EXPECT_FALSE(store->shopSave.StarterPackBought());
}

TEST_F(SpecialOfferTest, NoAdsSoldOnceIsRefusedAsAlreadyBought) {
    IAPBundle& noAds = *Resources::Load<IAPBundle>("ScriptableData/Bundles/No Ads");
    noAds.OnAwake();
    CurrencyManager::ModifyCurrency(*gem, 50);
    IAPManager::TryToBuyBundle(noAds);
    EXPECT_TRUE(store->playerSave.NoAds());
    // 40 gems are left and the price is 10, so the refusal can't come from a lack of gems.
    const auto again = noAds.Purchasable();
    EXPECT_EQ(again.ReasonState(), Reason::ProductAlreadyBought);
    IAPManager::TryToBuyBundle(noAds);
    EXPECT_EQ(Gems(), 40);
}

}  // namespace
