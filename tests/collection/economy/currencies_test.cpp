/*
 * Exercises the currency index, balance changes and the events they raise, on the economy
 * fixture's world and save store. Changes go through CurrencyManager by currency class, and the
 * result is read back from the player's save section. Listeners are registered on static events
 * under the address of a local object, so a test has to remove them before that object goes away.
 * The last test leaves the fixture aside and indexes the currencies among the baked assets.
 */
#include <gtest/gtest.h>

#include <set>

#include "collection/currencies/currency_manager.h"
#include "collection/economy/economy_fixture.h"
#include "engine/render/scene_components.h"
#include "engine/scene/transform.h"
#include "support/paths.h"

namespace {

using CurrenciesTest = EconomyTest;

struct Raised {
    int modified = 0, uiUpdated = 0, lastDelta = 0;
};

// The object's address is the key for removal and the handlers hold a reference to it, so
// StopListening must run before it leaves scope.
void Listen(Raised& raised) {
    CurrencyManager::OnCurrencyModified.Add(&raised, [&raised](const Currency&, int delta) {
        ++raised.modified;
        raised.lastDelta = delta;
    });
    CurrencyManager::OnCurrencyUIUpdated.Add(&raised, [&raised](const Currency&, int) { ++raised.uiUpdated; });
}

void StopListening(Raised& raised) {
    CurrencyManager::OnCurrencyModified.RemoveAll(&raised);
    CurrencyManager::OnCurrencyUIUpdated.RemoveAll(&raised);
}

TEST_F(CurrenciesTest, TheIndexFindsEachKindAndANewPlayerStartsWithMoney) {
    EXPECT_EQ(CurrencyManager::GetCurrency<Gem>()->guid, "cur-Gem");
    EXPECT_EQ(CurrencyManager::GetCurrency<Trophy>()->guid, "cur-Trophy");
    // Nothing was saved or granted beforehand, so 75 is the balance a new player begins with.
    EXPECT_EQ(Player().GetCurrency<Money>(), 75);
    EXPECT_EQ(Player().GetCurrency<Ticket>(), 0);
}

TEST_F(CurrenciesTest, ADuplicateOrAMissingKindLeavesTheIndexEmpty) {
    Money first, second;
    Gem gem;
    Ticket ticket;
    Trophy trophy;
    // One repeated kind is enough to reject the index, even though all four kinds are present.
    CurrencyManager::Initialize({&first, &gem, &second, &ticket, &trophy});
    EXPECT_TRUE(log.Has("There are duplicate currencies in Resources!"));
    EXPECT_EQ(CurrencyManager::GetCurrency<Money>(), nullptr);
    EXPECT_TRUE(log.Has("No currency found for Money"));

    CurrencyManager::Initialize({&first, &trophy});
    EXPECT_TRUE(log.Has("There are missing currencies in Resources: Gem, Ticket"));
    // Trophy was passed in, yet it is not found: an incomplete list yields no index at all rather
    // than a partial one.
    EXPECT_EQ(CurrencyManager::GetCurrency<Trophy>(), nullptr);
    CurrencyManager::ModifyCurrency<Money>(10);
    EXPECT_EQ(Player().GetCurrency(first), 0);
}

TEST_F(CurrenciesTest, SpendingMayGoBelowZeroAndOnlyLossesUpdateTheCountersAtOnce) {
    Raised raised;
    Listen(raised);
    // Listening has already begun, and the counts of 1 further down show that setting a balance
    // directly raises neither event.
    Player().SetCurrency(*CurrencyManager::GetCurrency<Money>(), 150, true);
    CurrencyManager::ModifyCurrency<Money>(-200);
    EXPECT_EQ(Player().GetCurrency<Money>(), -50);
    EXPECT_EQ(raised.modified, 1);
    EXPECT_EQ(raised.uiUpdated, 1);
    EXPECT_EQ(raised.lastDelta, -200);

    // A change of zero still counts as a modification, so the count goes from 1 to 3 over these
    // two calls. Neither is a loss, so the counter update stays at 1.
    CurrencyManager::ModifyCurrency<Gem>(0);
    CurrencyManager::ModifyCurrency<Gem>(30);
    EXPECT_EQ(raised.modified, 3);
    EXPECT_EQ(raised.uiUpdated, 1);
    EXPECT_EQ(Player().GetCurrency<Gem>(), 30);
    StopListening(raised);
}

TEST_F(CurrenciesTest, AChangeWithoutDirtLeavesTheSectionClean) {
    // Saving first gives a clean section to start from. This is an assertion because the checks
    // below would mean nothing if it failed.
    ASSERT_TRUE(SaveLoadManager::Instance().TryToSave());
    CurrencyManager::ModifyCurrency<Ticket>(3, false);
    EXPECT_EQ(Player().GetCurrency<Ticket>(), 3);
    EXPECT_FALSE(Player().Dirty());
    CurrencyManager::ModifyCurrency<Ticket>(1);
    EXPECT_TRUE(Player().Dirty());
}

TEST_F(CurrenciesTest, IconsFlyFromTheGivenPointOrOneUnitInFrontOfTheMainCamera) {
    world.Build([] {
        Object& camera = Object::Create("Main Camera");
        camera.Add<Camera>();
        // With no rotation the camera looks along positive z, so one unit in front of z = -10 is z
        // = -9.
        camera.transform.SetPosition({1, 2, -10});
    });
    std::vector<glm::vec3> starts;
    std::vector<int> multipliers;
    CurrencyManager::OnCurrencyUIParticles.Add(&starts,
                                               [&](const Currency&, int, int multiplier, glm::vec3 position, float) {
                                                   starts.push_back(position);
                                                   multipliers.push_back(multiplier);
                                               });
    const int before = Player().GetCurrency<Money>();
    CurrencyManager::ModifyCurrencyParticles<Money>(40, 3);
    CurrencyManager::ModifyCurrencyParticles<Money>(5, 1, glm::vec3(4, 5, 6));
    // Removed ahead of the assertion, which leaves the test on failure; the handler refers to the
    // local vectors and must not survive them.
    CurrencyManager::OnCurrencyUIParticles.RemoveAll(&starts);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], glm::vec3(1, 2, -9));
    EXPECT_EQ(starts[1], glm::vec3(4, 5, 6));
    EXPECT_EQ(multipliers, (std::vector<int>{3, 1}));
    // Flying icons are display only: neither call changes the balance.
    EXPECT_EQ(Player().GetCurrency<Money>(), before);
}

}  // namespace

namespace {

// Runs without the fixture, so it registers the types, selects the assets and cleans up by itself.
TEST(ShippedCurrencies, OneObjectOfEachKindShipsAndIndexesCleanly) {
    LogCapture log;
    RegisterEconomyTypes();
    UseAssets(BakedAssetsPath());
    CurrencyManager::Initialize();
    std::set<std::string> guids;
    for (std::type_index kind : CurrencyManager::Kinds()) {
        const Currency* currency = CurrencyManager::GetCurrency(kind);
        ASSERT_NE(currency, nullptr) << kind.name();
        guids.insert(currency->guid);
        EXPECT_TRUE(currency->Icon.IsSet());
    }
    // The set drops repeats, so a guid shared by two currencies would leave fewer than four.
    EXPECT_EQ(guids.size(), 4u);
    // The index is emptied first, so that it doesn't point at assets the next call drops.
    CurrencyManager::Initialize({});
    Resources::Clear();
}

}  // namespace
