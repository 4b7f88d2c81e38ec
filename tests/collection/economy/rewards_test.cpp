/*
 * Checks what each kind of reward does when it is granted (Apply) and when it is shown or opened
 * (Claim). The fixture replaces the links to the collection section and the screens with recorders
 * that append to one list, so a test can compare both the calls and their order. Rewards that
 * change the game state find no such state here, and the resulting log line proves that the change
 * was requested. The last test drives the rewarded-video offer through the same recorders.
 */
#include <gtest/gtest.h>

#include "collection/economy/economy_fixture.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/rewards/rv_super_pack.h"
#include "core/states/game_state_manager.h"
#include "engine/data/json.h"
#include "engine/localisation/localisation.h"
#include "support/paths.h"

namespace {

/// Records, in order, what rewards ask of the collection section and the screens: "addPack M1-pack", "logo", ...
class RewardsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto record = [this](const char* what) {
            // The inner lambda copies the pointer to the literal, which lives for the whole
            // program, so it remains valid after SetUp returns. The target list is reached through
            // this.
            return [this, what](const SavableScriptableObject& item) {
                calls.push_back(std::string(what) + " " + item.guid);
            };
        };
        Reward::links.addPack = record("addPack");
        Reward::links.removePack = record("removePack");
        Reward::links.unpackPack = record("unpackPack");
        Reward::links.addSingleCard = record("addCard");
        Reward::links.removeSingleCard = record("removeCard");
        Reward::links.unpackCard = record("unpackCard");
        Reward::links.addPromoBox = record("addBox");
        Reward::links.removePromoBox = record("removeBox");
        Reward::links.unpackPromoBox = record("unpackBox");
        Reward::links.enqueueCardPack = record("enqueuePack");
        Reward::links.enqueueSingleCard = record("enqueueCard");
        Reward::links.movePromoBoxToUnpackPosition = record("flyBox");
        // Shiny yields whatever the test put in shinyCards, read at the moment of the draw. Other
        // kinds yield an empty list, which is how the case without candidates is produced.
        Reward::links.luckySpinCandidates = [this](RewardLinks::LuckyCardType type) {
            return type == RewardLinks::LuckyCardType::Shiny ? shinyCards : std::vector<CardData*>{};
        };
        GameStateManager::links = {};
        GameStateManager::links.logoInOut = [this](std::function<void()> middle) {
            calls.emplace_back("logo");
            // The middle step runs at once instead of partway through an animation, so whatever a
            // claim does behind the logo is finished when Claim returns.
            middle();
        };
        GameStateManager::links.goToNextState = [this] { calls.emplace_back("next"); };
    }

    void TearDown() override {
        GameStateManager::links = {};
        RvSuperPack::links = {};
        // The gift flag is static and would otherwise carry over from the super pack test. The
        // links go too, since they capture that test's locals by reference.
        RvSuperPack::SetCurrentPackIsGift(false);
        EconomyTest::TearDown();
    }

    using Calls = std::vector<std::string>;
    Calls calls;
    std::vector<CardData*> shinyCards;
};

TEST_F(RewardsTest, APackRewardQueuesEveryCopyAndOpensOneNowAndTheRestAfterIt) {
    PackReward reward(Pack("M2"), 3);
    reward.Apply();
    EXPECT_EQ(calls, (Calls{"addPack M2-pack", "addPack M2-pack", "addPack M2-pack"}));
    calls.clear();
    reward.Claim();
    // One of the three packs leaves the shelf and is opened, and the other two are queued. The
    // queueing comes before the unpack call, so the rest are already waiting when the first one
    // opens.
    EXPECT_EQ(calls, (Calls{"removePack M2-pack", "enqueuePack M2-pack", "enqueuePack M2-pack", "unpackPack M2-pack"}));
    EXPECT_TRUE(log.Has("doesn't contains state of type UnpackState"));
    EXPECT_EQ(reward.Icon().path, "images/packs/M2");

    calls.clear();
    // An amount of zero adds no pack at all.
    PackReward(Pack("M2"), 0).Apply();
    EXPECT_TRUE(calls.empty());
}

TEST_F(RewardsTest, ACurrencyIsGrantedOnApplyAndOnlyFliesOnClaim) {
    Money& money = *CurrencyManager::GetCurrency<Money>();
    std::vector<int> multipliers;
    CurrencyManager::OnCurrencyUIParticles.Add(&multipliers, [&](const Currency&, int, int multiplier, glm::vec3,
                                                                 float) { multipliers.push_back(multiplier); });
    // Amounts on either side of a step in the particle multiplier: 5 flies with 1 and 6 with 3.
    CurrencyReward five(&money, 5), six(&money, 6);
    five.Apply();
    six.Apply();
    // Taken between Apply and Claim. The 75 is the starting money and 11 is 5 + 6; the later
    // comparison shows that claiming adds nothing more.
    const int balance = Player().GetCurrency(money);
    five.Claim();
    six.Claim();
    CurrencyManager::OnCurrencyUIParticles.RemoveAll(&multipliers);
    EXPECT_EQ(balance, 75 + 11);
    EXPECT_EQ(Player().GetCurrency(money), balance);
    EXPECT_EQ(multipliers, (std::vector<int>{1, 3}));
}

TEST_F(RewardsTest, CurrentPoolRewardsFollowThePoolAsItIsWhenAsked) {
    CurrentPackReward pack;
    CurrentSuperPackReward super;
    EXPECT_EQ(pack.PackData(), Pack("M1"));
    // The rewards were built while M1 was current. Moving the player changes their answer, so a
    // reward kept across a pool change gives the pack of the new pool.
    PlaceAt("M3", 2);
    EXPECT_EQ(pack.PackData(), Pack("M3"));
    EXPECT_EQ(super.PackData(), Pack("M3", true));
    super.Apply();
    super.Claim();
    EXPECT_EQ(calls, (Calls{"addPack M3-super", "removePack M3-super", "unpackPack M3-super"}));
}

TEST_F(RewardsTest, ALuckySpinCardIsDrawnOnApplyAndForgottenOnClaim) {
    // With a single candidate the draw has one possible result, so the test needs no seed.
    shinyCards = {Card(5)};
    LuckySpinCardReward reward(LuckySpinCardReward::CardType::Shiny);
    EXPECT_TRUE(reward.IsAvailable());
    EXPECT_EQ(reward.DisplayName().ToString(), "SHINY");
    // The locale is global state. It is reset before the project's own translations are loaded and
    // again after the Spanish check, so that later text is not affected by it.
    Localisation::Reset();
    Localisation::SetFolder(TestSourcesPath().parent_path() / "assets/l10n");
    ASSERT_TRUE(Localisation::SetSelectedLocale("es"));
    EXPECT_EQ(reward.DisplayName().ToString(), "BRILLO") << "the wheel and its popups name the kind in Spanish too";
    Localisation::Reset();
    reward.Apply();
    EXPECT_EQ(reward.Card(), Card(5));
    // Queueing needs the card drawn by Apply and must come before Claim, which clears it.
    reward.EnqueueCard();
    reward.Claim();
    EXPECT_EQ(reward.Card(), nullptr);
    EXPECT_EQ(calls, (Calls{"addCard card5", "enqueueCard card5", "removeCard card5", "unpackCard card5"}));
    EXPECT_TRUE(log.Has("doesn't contains state of type SingleCardUnpackState"));
}

TEST_F(RewardsTest, ALuckySpinCardWithoutCandidatesGrantsNothing) {
    LuckySpinCardReward reward(LuckySpinCardReward::CardType::Upgrade);
    EXPECT_FALSE(reward.IsAvailable());
    // No card was drawn, so queueing and claiming have nothing to work on. Claim also skips the
    // state change, as the absent log line shows.
    reward.Apply();
    reward.EnqueueCard();
    reward.Claim();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(log.Has("SingleCardUnpackState"));
}

TEST_F(RewardsTest, APromoBoxOfTheCurrentSetFliesFromTheShelfAndAnotherSetsOpensBehindTheLogo) {
    PromoboxReward(Box("M2")).Claim();
    // In both cases the box is removed and handed over for unpacking first. Then the route splits:
    // M2 belongs to the player's current set and its box flies from the shelf, while D1 belongs to
    // another set and goes through the logo transition.
    EXPECT_EQ(calls, (Calls{"removeBox M2-box", "unpackBox M2-box", "flyBox M2-box"}));
    calls.clear();
    PromoboxReward(Box("D1")).Claim();
    EXPECT_EQ(calls, (Calls{"removeBox D1-box", "unpackBox D1-box", "logo"}));
    EXPECT_TRUE(log.Has("doesn't contains state of type PromoBoxState"));
}

/// An authored object that holds rewards of any kind, as tasks, events and the trophy road do.
struct RewardHolder {
    // Owning base pointers let one list mix kinds. The "type" entry in the data selects the class
    // to create.
    std::vector<std::unique_ptr<Reward>> rewards;
    // The same function serves reading and writing, so the key and the field cannot drift apart.
    void Fields(Archive& archive) { archive("rewards", rewards); }
};

TEST_F(RewardsTest, AuthoredRewardsLoadByKindWithTheirFields) {
    RewardHolder holder;
    Json::Read(R"({"rewards": [
        {"type": "CurrencyReward", "currency": "ScriptableData/Currencies/Gem", "amount": 12},
        {"type": "PackReward", "pack": "ScriptableData/Packs/M2Pack", "amount": 2},
        {"type": "LuckySpinCardReward", "cardType": 1},
        {"type": "CurrentSuperPackReward"}]})",
               holder, "holder");
    // Stops the test here if the count is wrong, since the lines below index the vector directly.
    ASSERT_EQ(holder.rewards.size(), 4u);
    // A cast to a reference throws std::bad_cast for the wrong kind, so each cast is itself a
    // check that the type name produced the right class.
    auto& gems = dynamic_cast<CurrencyReward&>(*holder.rewards[0]);
    EXPECT_EQ(gems.GetCurrency(), CurrencyManager::GetCurrency<Gem>());
    EXPECT_EQ(gems.Amount(), 12);
    EXPECT_EQ(dynamic_cast<PackReward&>(*holder.rewards[1]).Pack(), Pack("M2"));
    EXPECT_EQ(holder.rewards[1]->Amount(), 2);
    EXPECT_EQ(dynamic_cast<LuckySpinCardReward&>(*holder.rewards[2]).LuckyCardType(),
              LuckySpinCardReward::CardType::Shiny);
    EXPECT_EQ(dynamic_cast<CurrentSuperPackReward&>(*holder.rewards[3]).PackData(), Pack("M1", true));
    // Writing must put the type name back, or the saved list could not be loaded by kind again.
    EXPECT_NE(Json::Write(holder).find(R"("type":"PackReward")"), std::string::npos);
}

TEST_F(RewardsTest, ACardIsNamedInPlainText) {
    SingleCardReward card(Card(2));
    EXPECT_EQ(card.DisplayName().ToString(), "Card 2");
    EXPECT_TRUE(Types::IsRegistered("LuckySpinCardReward"));
    EXPECT_TRUE(Types::IsRegistered("CurrentSuperPackReward"));
}

TEST_F(RewardsTest, TheSuperPackOfferComesEveryThirdPackAndCountsEveryVideo) {
    bool ready = true;
    // The links must be in place before the component is built, because building it is what
    // registers the video listener that the test captures.
    RvSuperPack::links.rewardedAvailable = [&] { return ready; };
    std::function<void(bool)> onVideo;
    RvSuperPack::links.addRewardedListener = [&](std::function<void(bool)> callback) { onVideo = std::move(callback); };
    world.Build([] { Object::Create("RvSuperPack").Add<RvSuperPack>(); });
    // Calling an empty std::function would throw, so the test stops if nothing was registered.
    ASSERT_TRUE(onVideo);

    PlaceAt("M1", 4);
    EXPECT_FALSE(RvSuperPack::RvPackReady());
    Collection().hitTimelineCounter = 6;
    // Position 6 brings the offer where 4 did not. Availability of a video is a second condition:
    // with the position unchanged, turning it off withdraws the offer.
    EXPECT_TRUE(RvSuperPack::RvPackReady());
    ready = false;
    EXPECT_FALSE(RvSuperPack::RvPackReady());

    // A video that ends without a reward still raises the counter, but the game just moves on to
    // the next state and no pack is given.
    onVideo(false);
    EXPECT_EQ(Collection().rvSuperPacksCounter, 1);
    EXPECT_EQ(calls, (Calls{"next"}));
    EXPECT_FALSE(RvSuperPack::CurrentPackIsGift());

    calls.clear();
    onVideo(true);
    EXPECT_EQ(Collection().rvSuperPacksCounter, 2);
    EXPECT_TRUE(RvSuperPack::CurrentPackIsGift());
    // The watched video grants and claims the super pack in one go, hence the add followed
    // directly by remove and unpack.
    EXPECT_EQ(calls, (Calls{"addPack M1-super", "removePack M1-super", "unpackPack M1-super"}));

    // A pool met for the first time starts the count again.
    PlaceAt("M2", 0);
    EXPECT_TRUE(RvSuperPack::Instance()->CanObtainOtherPacks());
    // The count of 2 reached in M1 is gone after the move to M2.
    EXPECT_EQ(Collection().rvSuperPacksCounter, 0);
}

}  // namespace
