/*
 * Drives the reward claim screen through a shop world. Rewards are queued in a callback handed to
 * Open, the screen and a tab bar are built on one canvas, and the tests then tap, switch tabs or
 * buy a bundle and look at what shows. The button and both badges are read from the live objects,
 * while changes of the button's state arrive through a static event that the fixture subscribes to
 * and must release. The version comparison is checked without any world.
 */
#include "ui/rewards/reward_claim_ui.h"

#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/reward.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/save/collection_rules.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/iap_product.h"
#include "packs/shop/shop_fixture.h"
#include "support/game_shaders.h"
#include "support/ui_fixture.h"
#include "ui/kit/buttons.h"
#include "ui/kit/layers.h"
#include "ui/popup/popup_fixture.h"
#include "ui/rewards/reward_claim_view.h"
#include "ui/rewards/update_reward_manager.h"
#include "ui/tab_bar/tab_badges.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/tab_bar_view.h"

namespace {

class RewardClaimUITest : public ShopTest {
protected:
    GameShaders shaders;  // the cells show card rewards as cards

    void OpenWithClaims(const std::function<void(SaveLoadManager&)>& prepare = {}) {
        Open(prepare, [this] {
            Object& canvas = Object::Create("Claims");
            canvas.Add<Canvas>();
            claims = &MakeRewardClaimUI(canvas, 20);
            tabs = &TabBarTool::BuildTabBar(canvas);
        });
        // Subscribed after Open has built the screen, so states records only changes raised from
        // here on. The owner passed here is the key that TearDown removes by.
        RewardClaimUI::OnButtonStateChanged.Add(this, [this](bool shown) { states.push_back(shown); });
        RunUiPasses(*world, this);
    }
    // The event is static and outlives the fixture, so a handler left behind would push into the
    // states vector of a destroyed test.
    void TearDown() override {
        RewardClaimUI::OnButtonStateChanged.RemoveAll(this);
        ShopTest::TearDown();
    }
    /// Presses and releases the pointer on the middle of a named object of the screen.
    void Tap(const std::string& name) {
        // The path starts at the canvas that OpenWithClaims creates, so that call has to come
        // first.
        Object* target = world->ActiveScene().Find("Claims/RewardClaims/" + name);
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // after a missing name.
        ASSERT_NE(target, nullptr) << name;
        const auto corners = target->transform.WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and
        // (300, 120) give (200, 80).
        const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Input::QueuePointer(Input::PointerEvent::Kind::Down, middle);
        // A frame runs between press and release so that the two are handled as separate steps of
        // one click.
        RunFrames(1);
        Input::QueuePointer(Input::PointerEvent::Kind::Up, middle);
        RunFrames(1);
    }
    bool ButtonShown() const { return claims->openButton->GetObject().ActiveSelf(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& reward : claims->Rewards()) names.push_back(reward->DisplayName().ToString());
        return names;
    }

    // A path that finds nothing reads as hidden, so a false result alone does not prove the path
    // right. The test that uses it first sees the same path give true.
    bool BadgeShown(const char* path) const {
        const Object* badge = world->ActiveScene().Find(path);
        return badge && badge->ActiveSelf();
    }
    // Answers for the first Home badge found under the tab bar, and false when there is none. The
    // search is asked to include inactive objects, because a hidden badge is one of the two
    // answers wanted.
    bool HomeBadgeShown() const {
        for (const auto* badge : tabs->GetObject().GetAllInChildren<VisualNotifications::HomeTabAlertBadge>(true))
            return badge->GetObject().ActiveSelf();
        return false;
    }

    RewardClaimUI* claims = nullptr;
    TabBarTool::TabBar* tabs = nullptr;
    std::vector<bool> states;
};

TEST_F(RewardClaimUITest, QueuedBoxesPacksAndCardsEachGetACellInThatOrder) {
    // Written before the world opens, because the callback below loads this card by its path.
    Write("ScriptableData/Cards/Solo", R"({"type": "CardData", "guid": "card-solo", "cardName": "Solo"})");
    OpenWithClaims([](SaveLoadManager& store) {
        store.playerSave.CompleteTutorial();
        CollectionRules rules = CollectionRules::Current();
        rules.AddSingleCard(Resources::Load<CardData>("ScriptableData/Cards/Solo"));
        rules.AddPack(Pack("A"));
        rules.AddPack(Pack("A"));
        rules.AddPromoBox(Box("BoxA"));
    });
    // One card, two packs and one box make four cells. The kinds were added as card, packs, box
    // but are listed as box at 0, packs at 1 and 2, card at 3, so the list has its own order and
    // does not follow the queue.
    ASSERT_EQ(claims->Rewards().size(), 4u);
    EXPECT_NE(dynamic_cast<const PromoboxReward*>(claims->Rewards()[0].get()), nullptr);
    EXPECT_EQ(Names()[1], Names()[2]) << "two queued copies give two cells";
    EXPECT_NE(dynamic_cast<const SingleCardReward*>(claims->Rewards()[3].get()), nullptr);
    EXPECT_TRUE(ButtonShown()) << "the tutorial is done and Home is the tab";

    EXPECT_TRUE(BadgeShown("Claims/RewardClaims/ClaimsButton/Badge")) << "the button's badge mirrors it";

    // The list is opened first so that the tab switch has both an open banner and a visible button
    // to hide.
    Tap("ClaimsButton");
    EXPECT_TRUE(claims->bannerObj->ActiveSelf());
    tabs->SelectTab(TabBarTool::Tab::Shop);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(claims->bannerObj->ActiveSelf());
    EXPECT_EQ(states.back(), false);
    EXPECT_FALSE(BadgeShown("Claims/RewardClaims/ClaimsButton/Badge"));
    EXPECT_TRUE(HomeBadgeShown()) << "away from Home, the Home tab tells that a reward waits";
    tabs->SelectTab(TabBarTool::Tab::Home);
    EXPECT_FALSE(HomeBadgeShown()) << "its own tab hides it";
}

// Nothing completes the tutorial here, so the button's return rests on the Home selection. Leaving
// the shop first proves that it starts out hidden.
TEST_F(RewardClaimUITest, LeavingTheShopHidesTheButtonAndSelectingHomeShowsItEvenBeforeTheTutorial) {
    OpenWithClaims([](SaveLoadManager&) { CollectionRules::Current().AddPack(Pack("A")); });
    Leave();
    EXPECT_FALSE(ButtonShown());
    tabs->SelectTab(TabBarTool::Tab::Home);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(RewardClaimUITest, PacksBoughtAwayFromHomeShowTheButtonOnReturningToHome) {
    OpenWithClaims([](SaveLoadManager& store) { store.playerSave.CompleteTutorial(); });
    // The purchase is made with another tab selected, so the list has to pick up the new packs by
    // the time Home is back.
    tabs->SelectTab(TabBarTool::Tab::Shop);
    IAPSystem::IAPBundle bundle;
    auto packs = std::make_unique<IAPSystem::Data::Product::PackProduct>();
    packs->cardPack = Pack("A");
    packs->amount = 2;
    // The bundle takes ownership here and the local pointer is empty afterwards, so the product's
    // fields are filled in first.
    bundle.products.push_back(std::move(packs));
    bundle.ApplyBoughtBundle();
    tabs->SelectTab(TabBarTool::Tab::Home);
    // One product with an amount of 2 gives two rewards, one for each copy, rather than one reward
    // that stands for both.
    EXPECT_EQ(claims->Rewards().size(), 2u);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(RewardClaimUITest, TheOpenListCoversTheTabBarAndTheSideButtonsAboveIt) {
    OpenWithClaims([](SaveLoadManager& store) {
        store.playerSave.CompleteTutorial();
        CollectionRules::Current().AddPack(Pack("A"));
    });
    // A home-screen button on a layer of its own over the tab bar, as the daily tasks' button is.
    Object& side = Object::Create("Side");
    Canvas& canvas = side.Add<Canvas>();
    canvas.overrideSorting = true;
    // Twenty above the tab bar's order, so a list placed just over the bar would still leave this
    // button touchable.
    canvas.sortingOrder = Kit::CanvasOrder::TabBar + 20;
    const Object& button =
        Kit::IconButton(side, "SideButton", Kit::Icon::Star, Kit::ButtonColour::Ribbon, 140, Anchor::Centre, {0, 0})
            .GetObject();
    // The first button found in the bar stands for the whole bar in the check below.
    const Object& tab = tabs->GetObject().GetInChildren<Button>()->GetObject();
    RunUiPasses(*world, this);
    // Shows that the button is free before the list opens, so the later false result can only come
    // from opening the list.
    EXPECT_TRUE(EventSystem::IsUncovered(button));

    Tap("ClaimsButton");
    RunUiPasses(*world, this);
    EXPECT_FALSE(EventSystem::IsUncovered(button)) << "the side button takes no touch meant for the list";
    EXPECT_FALSE(EventSystem::IsUncovered(tab));
}

TEST(UpdateRewardManager, VersionsCompareAsWholeNumbersPartByPartAsFarAsBothGo) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // "1.10" beats "1.9" because 10 is greater than 9 as a number, though text order would say
    // otherwise. "1.2" equals "1.2.0" because comparing stops where the shorter one ends.
    for (const Case& c : {Case{"1.3.0", "1.2.1", 1}, Case{"1.2.9", "1.3.0", -1}, Case{"1.3.0", "1.3.0", 0},
                          Case{"1.2", "1.2.0", 0}, Case{"1.10", "1.9", 1}})
        EXPECT_EQ(UpdateRewardManager::CompareVersions(c.a, c.b), c.expected) << c.a << " against " << c.b;
    // The build number in brackets and the space before it are cut off; a version without them
    // comes back unchanged.
    EXPECT_EQ(UpdateRewardManager::GetVersion("1.2.1 (43)"), "1.2.1");
    EXPECT_EQ(UpdateRewardManager::GetVersion("1.3.0"), "1.3.0");
}

}  // namespace

TEST_F(RewardClaimUITest, AnAppliedRewardShowsAsACurrencysCounterParticlesOrFliesIntoTheList) {
    OpenWithClaims();
    std::vector<int> particles;
    // The handler writes to a local vector through a reference, so it has to be removed before
    // this test returns.
    CurrencyManager::OnCurrencyUIParticles.Add(
        this, [&](const Currency&, int delta, int, glm::vec3, float) { particles.push_back(delta); });
    int shown = 0;
    // Money granted while its counter was away: the counter is told of it, so it catches up with the balance.
    CurrencyReward money(CurrencyManager::GetCurrency<::Money>(), 150);
    claims->ShowApplied(money, [&] { ++shown; });
    // Checked before any frame runs: the counter is told at once, while the callback has until the
    // end of the wait below.
    EXPECT_EQ(particles, std::vector<int>{150});
    EXPECT_FALSE(claims->fakeBackImg->raycastTarget) << "no catcher for Money";
    RunSeconds(1.1f);
    EXPECT_EQ(shown, 1);
    // A queued item is not claimed here: it flies into the list's button and waits there.
    CountingReward gift;
    claims->ShowApplied(gift, [&] { ++shown; });
    EXPECT_TRUE(claims->fakeBackImg->raycastTarget);
    RunSeconds(3);
    // After three seconds the gift has reported back through its callback without being claimed,
    // and it has raised no particle event, so that list still holds only the 150.
    EXPECT_EQ(gift.claims, 0);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(particles.size(), 1u);
    CurrencyManager::OnCurrencyUIParticles.RemoveAll(this);
}
