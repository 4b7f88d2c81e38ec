/*
 * Covers the shop's bundles from their prices and products up to the marks on the shop tab. A
 * bundle asks its products and its price whether it can be bought and answers with a result, a
 * reason and a message. Free bundles depend on a timer kept in the shop save, which Enable()
 * reads, so the tests store a timer first and enable the bundle afterwards. The tab badges and the
 * tab lock are then checked against the tutorial, the catalogue and those timers.
 */
#include <gmock/gmock.h>

#include "collection/catalogue/card_rarity_data.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "liveops/feature_world.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/iap_manager.h"
#include "liveops/shop/iap_product.h"
#include "liveops/shop/shop_tab_lock.h"
#include "platform/clock.h"
#include "support/paths.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

using namespace IAPSystem;
using Purchase::Reason;

class IAPBundleTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        // Supplies the text settings for refused purchases; the timer's own message is named by
        // table and entry.
        Write("ScriptableData/IAPSystem/Config/Messages", R"({"type": "PurchasableResultMessages",
            "timerNotRefreshedLStr": {"table": "Shop", "entry": "timer"}})");
        Write("ScriptableData/Currencies/Gem", R"({"type": "Gem", "guid": "currency-gem"})");
        Write("ScriptableData/Cards/Tuffet", R"({"type": "CardData", "guid": "card-tuffet"})");
        // Has two separate grounds for refusal, a price of 500 gems and a card the player may
        // already own, so the first test can see which one wins.
        Write("ScriptableData/Bundles/Owned Card For Gems", R"({"type": "IAPBundle", "guid": "bundle-card",
            "displayName": "Tuffet", "price": {"type": "CurrencyPrice", "currency": "ScriptableData/Currencies/Gem",
            "amount": 500}, "products": [{"type": "CurrencyProduct", "amount": 5},
            {"type": "SingleCardProduct", "cardData": "ScriptableData/Cards/Tuffet"}]})");
        Write("ScriptableData/Bundles/Free", R"({"type": "IAPBundle", "guid": "bundle-free", "displayName": "Free",
            "price": {"type": "TimerPrice", "refreshTimeInMinutes": 240}})");
        // Has a price in stages but no product that could tell the stage.
        Write("ScriptableData/Bundles/Unstaged", R"({"type": "IAPBundle", "guid": "bundle-unstaged",
            "displayName": "Unstaged", "price": {"type": "DynamicCurrencyPrice", "prices": [10, 20]}})");
        store = &Wake();
    }

    // Calls OnAwake() by hand but leaves Enable() to the test, because enabling reads the timer
    // and has to follow any change to it.
    static IAPBundle& Bundle(const std::string& name) {
        IAPBundle& bundle = *Resources::Load<IAPBundle>("ScriptableData/Bundles/" + name);
        bundle.OnAwake();
        return bundle;
    }

    SaveLoadManager* store = nullptr;
};

TEST_F(IAPBundleTest, AProductsRefusalWinsOverThePrices) {
    IAPBundle& bundle = Bundle("Owned Card For Gems");
    EXPECT_EQ(bundle.Products()[0]->Description(), "X5");
    EXPECT_EQ(bundle.Price()->PriceString(), "500");
    // The player has no gems and does not own the card yet, so the price alone refuses.
    EXPECT_EQ(bundle.Purchasable().ReasonState(), Reason::NotEnoughGems);
    // Now both grounds apply. The gems are still missing, yet the answer has to name the card,
    // since earning gems would not help.
    store->collectionSave.cards.Set(SaveScriptable<CardData>("card-tuffet"), {});
    const auto result = bundle.Purchasable();
    EXPECT_EQ(result.ResultState(), Purchase::Result::Failure);
    EXPECT_EQ(result.ReasonState(), Reason::CardAlreadyOwned);
    EXPECT_EQ(result.Message(), "Card Already Owned");
}

// The shop's own words and the pool groups' rarity names follow the language; they once stayed in English.
TEST_F(IAPBundleTest, TheShopsWordsAndRarityNamesReadInTheSelectedLanguage) {
    // Reads the game's own translation files, so this also fails if an entry is missing there.
    Localisation::SetFolder(TestSourcesPath().parent_path() / "assets/l10n");
    Write("ScriptableData/Rarities/Rare", R"({"type": "CardRarityData", "displayName": "Rare"})");
    const IAPBundle& free = Bundle("Free");
    const Data::Product::NoAdsProduct noAds;
    const CardRarityData& rare = *Resources::Load<CardRarityData>("ScriptableData/Rarities/Rare");
    // The same objects are asked in both rounds, so a text remembered from the first language
    // would show up in the second.
    for (const auto& [language, freeText, noAdsText, rareText] :
         {std::tuple{"en", "FREE", "NO ADS", "Rare"}, std::tuple{"es", "GRATIS", "SIN ANUNCIOS", "Rara"}}) {
        ASSERT_TRUE(Localisation::SetSelectedLocale(language));
        EXPECT_EQ(free.Price()->PriceString(), freeText) << language;
        EXPECT_EQ(noAds.Description(), noAdsText) << language;
        EXPECT_EQ(rare.Name(), rareText) << language;
    }
    // The folder and the chosen language are static and would otherwise carry over to later tests.
    Localisation::Reset();
}

TEST_F(IAPBundleTest, AFreeBundleWaitsItsPeriodAndForgetsItsTimerWhenTheTimeHasCome) {
    IAPBundle& bundle = Bundle("Free");
    bundle.Enable();
    EXPECT_TRUE(bundle.Purchasable().Succeeded());
    store->shopSave.AddNewTimerPriceSave(bundle.guid,
                                         LongDateTime::FromUtc(clock.UtcNow() + std::chrono::minutes(240)));
    bundle.Enable();
    // One second into the period 3 h 59 min 59 s remain, and the message drops the seconds: "3h
    // 59m".
    clock.Shift(std::chrono::seconds(1));
    const auto waiting = bundle.Purchasable();
    EXPECT_EQ(waiting.ReasonState(), Reason::TimerNotRefreshed);
    EXPECT_EQ(waiting.Message(), "3h 59m");
    // Together with the second before, this passes the end of the period by one second.
    clock.Shift(std::chrono::minutes(240));
    // Enabling after the end removes the stored timer as well as freeing the bundle, so the save
    // does not collect expired entries.
    bundle.Enable();
    EXPECT_TRUE(bundle.Purchasable().Succeeded());
    EXPECT_EQ(store->shopSave.GetTimerPriceSave(bundle.guid), nullptr);
}

TEST_F(IAPBundleTest, TheRemainingTimeShowsHoursAndMinutesButNoDays) {
    using namespace std::chrono;
    // Each part is cut off, not rounded: 239 min 30 s reads "3h 59m" and 59 s reads as nothing.
    // Whole days are left out, so 25 h shows only its one hour, and the space after the hours
    // stays even when no minutes follow.
    for (auto [left, text] : {std::pair<microseconds, std::string>{minutes(239) + seconds(30), "3h 59m"},
                              {seconds(59), ""},
                              {hours(25), "1h "},
                              {minutes(45), "45m"}})
        EXPECT_EQ(Purchase::TimerPrice::RemainingText(left), text) << text;
}

TEST_F(IAPBundleTest, ADynamicPriceWithoutAStageProductAsksTheMissingStagePrice) {
    IAPBundle& bundle = Bundle("Unstaged");
    bundle.Enable();
    // Neither authored stage, 10 or 20, may be used by guesswork. The fallback of 999 is charged
    // and the log names the bundle to correct.
    EXPECT_EQ(bundle.Price()->PriceString(), "999");
    EXPECT_TRUE(log.Has("IDynamicPriceable interface not found in products. Please check products of bundle Unstaged"));
}

TEST_F(IAPBundleTest, TheIncomeBoostAddsAFifthRoundedUpOnceOwned) {
    using Data::Product::CurrencyIncrementPercentProduct;
    // Without the starter pack the amount passes through unchanged.
    EXPECT_EQ(CurrencyIncrementPercentProduct::Handle(25), 25);
    store->shopSave.SetStarterPackBought(true);
    // A fifth more, rounded up: 25 gives 30, 7 gives 8.4 and so 9, 1 gives 1.2 and so 2, while 0
    // stays 0.
    for (auto [amount, boosted] : {std::pair{25, 30}, {7, 9}, {1, 2}, {0, 0}})
        EXPECT_EQ(CurrencyIncrementPercentProduct::Handle(amount), boosted) << amount;
}

TEST_F(IAPBundleTest, TheShopTabBadgeTellsOfAFreeBundleAfterTheTutorialAndTheVideoBadgeGivesItPrecedence) {
    ShopTabAlertBadge* alert = nullptr;
    ShopTabFreeBadge* video = nullptr;
    world->Build([&] {
        Object::Create("Shop").Add<IAPManager>();
        alert = &Object::Create("Badge").Add<ShopTabAlertBadge>();
        video = &Object::Create("Free Badge").Add<ShopTabFreeBadge>();
    });
    RunFrames(1);
    const auto shown = [](const VisualNotifications::VisualNotification* badge) {
        return badge->GetObject().ActiveSelf();
    };
    EXPECT_FALSE(shown(alert)) << "hidden from the start";
    IAPBundle& free = Bundle("Free");
    free.Enable();
    // Raised directly, as no tab bar is built here; the badge reacts to the event alone.
    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Home);
    EXPECT_FALSE(shown(alert)) << "the opening tutorial keeps the shop's marks away";
    store->playerSave.CompleteTutorial();
    // No tab is chosen between this call and the check, so registering has to update the badge by
    // itself.
    IAPManager::RegisterBundle(free);
    EXPECT_TRUE(shown(alert)) << "a newly registered free bundle shows at once";
    // The video badge is asked to decide while a free bundle is available, which is the one case
    // where it must step back.
    video->UpdateStatus();
    EXPECT_FALSE(shown(video)) << "the free badge wins over the video one";
    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Shop);
    EXPECT_FALSE(shown(alert)) << "hidden while the shop is open";

    // Plays the part of a claim: a four-hour timer is stored and the bundle enabled to read it.
    // The return to the home tab makes the badge look again.
    store->shopSave.AddNewTimerPriceSave(free.guid, LongDateTime::FromUtc(clock.UtcNow() + std::chrono::hours(4)));
    free.Enable();
    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Home);
    EXPECT_FALSE(shown(alert)) << "the bundle was taken and its timer runs";
}

TEST_F(IAPBundleTest, TheShopTabWaitsForTheTutorialAndThenForTheCatalogueAndSaysWhichItWaitsFor) {
    ShopUnlockCondition* lock = nullptr;
    LocalizedLabel* banner = nullptr;
    world->Build([&] {
        Object::Create("Shop").Add<IAPManager>();
        // The lock shows its warning through the tab bar's message label, so a bar with a label
        // must exist before ShowWarning() is called.
        TabBarTool::TabBar& bar = Object::Create("Tab Bar").Add<TabBarTool::TabBar>();
        banner = &LocalizedLabel::On(Object::Create("Message").Add<Label>());
        bar.messageTxt = banner;
        lock = &Object::Create("Shop Tab").Add<ShopUnlockCondition>();
        lock->warningMessage = {"Shop", "lockedShop"};
        lock->warningMessageTutorial = {"TabBar", "lockedTutorial"};
    });
    // Returns the key of the text on the banner, or an empty string if none was set. Comparing
    // keys keeps the test independent of any translation.
    const auto warned = [&] {
        lock->ShowWarning();
        const LocalizedString* shown = banner->StringReference();
        return shown ? shown->Entry() : std::string();
    };
    EXPECT_FALSE(lock->IsUnlocked());
    EXPECT_EQ(warned(), "lockedTutorial") << "the tutorial comes first";
    store->playerSave.CompleteTutorial();
    // No frame has run since the shop was built, so the tutorial is over but the catalogue is not
    // ready. This is the only moment that shows the second warning.
    EXPECT_FALSE(lock->IsUnlocked()) << "the catalogue readies itself on the first frame";
    EXPECT_EQ(warned(), "lockedShop");
    RunFrames(1);
    EXPECT_TRUE(IAPManager::Initialized());
    EXPECT_TRUE(lock->IsUnlocked());
}

// A claimed free bundle's period may end while the player is anywhere but the shop: the badge lights then, without
// waiting for the shop to be opened or another tab to be chosen.
TEST_F(IAPBundleTest, TheFreeBadgeLightsWhenAClaimedBundlesPeriodEndsAwayFromTheShop) {
    ShopTabAlertBadge* alert = nullptr;
    world->Build([&] {
        Object::Create("Shop").Add<IAPManager>();
        alert = &Object::Create("Badge").Add<ShopTabAlertBadge>();
    });
    RunFrames(1);
    store->playerSave.CompleteTutorial();
    IAPBundle& free = Bundle("Free");
    // The timer is stored before the bundle is enabled and registered, so the shop learns of a
    // bundle that is already waiting.
    store->shopSave.AddNewTimerPriceSave(free.guid, LongDateTime::FromUtc(clock.UtcNow() + std::chrono::hours(4)));
    free.Enable();
    IAPManager::RegisterBundle(free);
    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Home);
    // Two seconds of frames give the badge time to look for itself, and it has to stay dark while
    // the period runs.
    RunFrames(2 * VirtualClock::FramesPerSecond);
    EXPECT_FALSE(alert->GetObject().ActiveSelf()) << "the period runs";

    // From here on the test neither chooses a tab nor enables the bundle. The badge has to notice
    // the end of the period within a second and a half of frames.
    clock.Shift(std::chrono::hours(4));
    RunFrames(VirtualClock::FramesPerSecond * 3 / 2);
    EXPECT_TRUE(alert->GetObject().ActiveSelf()) << "the bundle is free again";
    EXPECT_TRUE(free.Purchasable().Succeeded());
    // The expired timer is gone although the test never called Enable() again, so noticing the end
    // also cleans up the save.
    EXPECT_EQ(store->shopSave.GetTimerPriceSave(free.guid), nullptr);
}

}  // namespace
