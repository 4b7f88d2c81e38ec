/*
 * Checks which cards each pack recipe gives and in which order it uses the random generator. Most
 * tests seed the generator, replay the expected draws by hand, seed it again and compare the
 * opened pack with the replay. The save's pool index and the lucky spin gate decide whether extra
 * cards and tickets may appear, so tests set them before unpacking. Later tests cover upgrades,
 * evolutions, rarity order and how currency cards fly.
 */
#include <gtest/gtest.h>

#include "collection/collection_fixture.h"
#include "collection/packs/card_comparers.h"
#include "collection/packs/unpack_util.h"

namespace {

using Result = CardPackData::UnpackResult;

/// The expected draws are replayed by hand on the global generator, call by call, in the order the recipes make
/// them (each candidate list in pool order minus the cards already drawn), so a change in the number or order of
/// draws fails these tests.
class RecipeTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        save.currentPackPoolIndex = 1;  // outside the first pool, so extra cards may come
    }

    /// Index-th remaining card after removing `taken`.
    static CardData* Pick(std::vector<CardData*> candidates, const std::vector<CardData*>& taken, int count) {
        // The candidates arrive by value, so removing the taken cards does not disturb the
        // caller's list. The remaining order matters, because the drawn index points into it.
        std::erase_if(candidates, [&](CardData* c) { return std::ranges::find(taken, c) != taken.end(); });
        EXPECT_EQ(static_cast<int>(candidates.size()), count);
        // Exactly one draw per call, even for a single candidate, which keeps the replay in step
        // with the recipe.
        return candidates[static_cast<size_t>(Random::Range(0, count))];
    }
};

TEST_F(RecipeTest, AProgressionHitPackIsANewHitMaybeANonTicketExtraCardAndCommons) {
    CardPackData& pack = *Pack("M2Progression");
    const std::vector<CardData*> hits = Cards({"H1", "H2", "H3"});
    const std::vector<CardData*> commons = Cards({"C1", "C2", "C3", "C4", "C5", "C6"});
    int withExtra = 0;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        std::vector<CardData*> cards;
        cards.push_back(Pick(hits, {}, 3));
        // The lucky spin is closed: the ticket card is refused, Money5 weighs 30 against an empty 70.
        const bool extra = Random::Range(0.f, 100.f) < 30.f;
        // A pack holds three items, so an extra card replaces one common. The hit is not among the
        // commons, hence six candidates for the first and five for the second.
        for (int i = 0; i < (extra ? 1 : 2); ++i) cards.push_back(Pick(commons, cards, 6 - i));
        const uint64_t draws = Random::DrawCount();

        Random::Seed(seed);
        const Result result = pack.Unpack({}, 7, true, false);
        EXPECT_EQ(result.Cards, cards) << "seed " << seed;
        EXPECT_EQ(result.ExtraCards,
                  extra ? std::vector{Extra("Money5")} : std::vector<ExtraCards::Data::ExtraCardData*>{});
        // Equal cards could still hide a surplus draw at the end, so the count is compared too:
        // three draws with an extra card, four without.
        EXPECT_EQ(Random::DrawCount(), draws);
        withExtra += extra;
    }
    // Both outcomes must occur over the seeds, or one branch of the replay would go untested.
    EXPECT_GT(withExtra, 0);
    EXPECT_LT(withExtra, 40);
}

TEST_F(RecipeTest, ANonHitPackMayGiveAnUpgradingDuplicateOrANewPreviousHit) {
    // H1 is owned with two tiers left; the others are not, so the only upgrade candidate is H1.
    Rules().AddCard(Card("H1"));
    const std::set<const CardData*> owned = Owned();
    CardPackData& pack = *Pack("M2Progression");
    const std::vector<CardData*> commons = Cards({"C1", "C2", "C3", "C4", "C5", "C6"});
    int duplicates = 0, previousHits = 0;
    for (uint64_t seed = 0; seed < 60; ++seed) {
        Random::Seed(seed);
        std::vector<CardData*> cards;
        if (Random::Value() < 0.3f) {
            cards.push_back(Pick({Card("H1")}, {}, 1));
            ++duplicates;
        } else if (Random::Value() < 0.1f) {
            cards.push_back(Card("P1"));
            // P1 is the sole candidate, but choosing it still costs a draw. Leaving this out would
            // shift everything that follows.
            Random::Range(0, 1);
            ++previousHits;
        }
        const bool extra = Random::Range(0.f, 100.f) < 30.f;
        // Commons fill whatever is left of three: a duplicate plus an extra card leaves one, and a
        // pack with neither leaves three.
        const int fill = 3 - static_cast<int>(cards.size()) - (extra ? 1 : 0);
        for (int i = 0; i < fill; ++i) cards.push_back(Pick(commons, cards, 6 - i));
        const uint64_t draws = Random::DrawCount();

        Random::Seed(seed);
        const Result result = pack.Unpack(owned, 4, false, false);
        EXPECT_EQ(result.Cards, cards) << "seed " << seed;
        EXPECT_EQ(Random::DrawCount(), draws);
    }
    EXPECT_GT(duplicates, 0);
    EXPECT_GT(previousHits, 0);
}

TEST_F(RecipeTest, ASuperPackHoldsAHitANewSpecialAGemCardANewCommonAndACommon) {
    CardPackData& pack = *Pack("M1Super");
    const std::vector<CardData*> commons = Cards({"C1", "C2", "C3", "C4", "C5", "C6"});
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        std::vector<CardData*> cards;
        cards.push_back(Pick(Cards({"H1", "H2", "H3"}), {}, 3));
        cards.push_back(Pick(Cards({"S1", "S2"}), {}, 2));
        // The result is ignored, but the draw must be made so that the two commons after it match.
        Random::Range(0.f, 50.f);  // only Gem20 passes the gem filter, so it comes whatever the draw
        cards.push_back(Pick(commons, cards, 6));
        // The first common is already in the pack, so five candidates remain.
        cards.push_back(Pick(commons, cards, 5));

        Random::Seed(seed);
        const Result result = pack.Unpack({}, 3, true, false);
        EXPECT_EQ(result.Cards, cards) << "seed " << seed;
        EXPECT_EQ(result.ExtraCards, std::vector{Extra("Gem20")});
    }
}

TEST_F(RecipeTest, TheShopPackRollsItsOwnHitAndCountsAsPack999) {
    save.currentPackPoolIndex = 0;
    save.hitTimelineCounter = 4;
    save.hitPacks = {1, 5, 9, 13, 19, 23};
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        // The shop pack's own roll is the first draw after the seed, so one replayed value
        // foretells it.
        const bool hit = Random::Value() < 0.2f;
        Random::Seed(seed);
        // A new capture for each seed, so that a hit logged earlier cannot satisfy this round's
        // check.
        LogCapture log;
        // Unpacking moves the counter to 5, which is a scheduled hit, so it is put back to 4 for
        // each seed.
        save.hitTimelineCounter = 4;
        // Called without arguments, this entry works out hit and pack number itself instead of
        // taking them from the test.
        Pack("M1Shop")->Unpack();
        EXPECT_EQ(save.hitTimelineCounter, 5) << "the entry still moves the position";
        // The shorter text also matches a hit message, so the next check is the one that tells the
        // two apart.
        EXPECT_TRUE(log.Has(hit ? "Pack 999 is a Hit!" : "Pack 999 is"));
        EXPECT_EQ(log.Has("Pack 999 is a Hit!"), hit) << "seed " << seed << ": scheduled pack 4 is no hit";
    }
}

TEST_F(RecipeTest, TheFirstTwoPacksOfTheGameNeverHoldAnExtraCard) {
    save.currentPackPoolIndex = 0;
    for (int counter : {1, 2}) {
        save.hitTimelineCounter = counter;
        Random::Seed(9);
        const Result result = Pack("M1Progression")->Unpack({}, counter, true, false);
        EXPECT_TRUE(result.ExtraCards.empty());
        EXPECT_EQ(result.Cards.size(), 3u);
        // One draw for the hit and two for the commons.
        EXPECT_EQ(Random::DrawCount(), 3u) << "no extra-card draw at all";
    }
    // Not a hit: the previous-hit roll is drawn even though M1 lists no previous hits.
    save.hitTimelineCounter = 2;
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        const bool duplicate = Random::Value() < 0.3f;
        // A duplicate costs its roll and three card draws. Otherwise the failed duplicate roll and
        // the previous-hit roll come first, which makes five.
        const uint64_t draws = duplicate ? 1 + 3 : 2 + 3;  // no owned hit: the duplicate is a common
        Random::Seed(seed);
        EXPECT_EQ(Pack("M1Progression")->Unpack({}, 2, false, false).Cards.size(), 3u);
        EXPECT_EQ(Random::DrawCount(), draws) << "seed " << seed;
    }
}

TEST_F(RecipeTest, OnceTheLuckySpinIsOpenTheFirstPackGivesATicketThenTicketsComeByWeight) {
    bool open = false;
    // The gate reads the local flag on each call, so flipping it later opens the spin without
    // installing the function again.
    LuckySpinGate::isUnlocked = [&] { return open; };
    for (uint64_t seed = 0; seed < 30; ++seed) {
        Random::Seed(seed);
        const Result closed = Pack("M2Progression")->Unpack({}, 5, false, false);
        EXPECT_EQ(std::ranges::count(closed.ExtraCards, Extra("Ticket1")), 0);
    }
    open = true;
    Random::Seed(3);
    // The first pack after opening gives the ticket outright. It also sets the player's flag, so
    // the packs in the loop below fall under the weighted draw.
    EXPECT_EQ(Pack("M2Progression")->Unpack({}, 5, false, false).ExtraCards, std::vector{Extra("Ticket1")});
    EXPECT_TRUE(player.FirstLuckySpinTicketReceived());
    // The flag has to reach the save, so the player must be marked as changed.
    EXPECT_TRUE(player.Dirty());

    int tickets = 0, money = 0;
    for (uint64_t seed = 0; seed < 60; ++seed) {
        Random::Seed(seed);
        for (const auto* extra : Pack("M2Progression")->Unpack({}, 5, false, false).ExtraCards)
            (extra == Extra("Ticket1") ? tickets : money) += 1;
    }
    EXPECT_GT(tickets, 0);
    EXPECT_GT(money, 0);
    EXPECT_LT(tickets + money, 60) << "either may fail to come";
}

TEST_F(RecipeTest, AFullyUpgradedHitGivesWayToItsEvolutionAndThenToACommon) {
    CollectionRules rules = Rules();
    rules.AddCard(Card("H1"));
    // The first copy makes H1 owned and the second is its first upgrade. With two tiers in all, H1
    // stays its own answer until a third copy is added.
    rules.AddCard(Card("H1"));
    EXPECT_EQ(UnpackUtil::SubstituteEvolutions(Card("H1")), Card("H1")) << "one tier still to go";
    rules.AddCard(Card("H1"));  // the evolution tier: E1 is owned now, H1 has 2 of 2
    EXPECT_EQ(UnpackUtil::SubstituteEvolutions(Card("H1")), Card("E1"));
    EXPECT_FALSE(UnpackUtil::FilterDuplicates(Card("H1"), Owned())) << "E1 has no tiers to upgrade";
    EXPECT_TRUE(UnpackUtil::GetAllUpgradableCards().empty());

    std::vector<CardData*> cards;
    Random::Seed(2);
    // With no upgradable card left, the request still yields one card, taken from the commons.
    UnpackUtil::AddUpgradeDuplicateCard(*Pool("M1"), Owned(), cards, false);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->rarity->displayName, "Common");
}

TEST_F(RecipeTest, RarityOrderPutsMissingItemsFirst) {
    const CardComparerByRarity byRarity;
    EXPECT_LT(byRarity.Compare(Card("C1"), Card("H1")), 0);
    EXPECT_GT(byRarity.Compare(Card("H1"), Card("C1")), 0);
    // Equal rarity compares as 0, so this comparer sets no order between two commons.
    EXPECT_EQ(byRarity.Compare(Card("C1"), Card("C2")), 0);
    EXPECT_LT(byRarity.Compare(nullptr, Card("C1")), 0);
    EXPECT_GT(byRarity.Compare(Card("C1"), nullptr), 0);
}

}  // namespace

namespace {

// Uses the collection fixture directly, since it reads authored data and opens no packs.
TEST_F(CollectionTest, CurrencyCardsKnowTheirKindAndHowTheirIconsFly) {
    const auto* gem = dynamic_cast<const ExtraCards::Data::CurrencyECData*>(Extra("Gem20"));
    const auto* ticket = dynamic_cast<const ExtraCards::Data::CurrencyECData*>(Extra("Ticket1"));
    const auto* money = dynamic_cast<const ExtraCards::Data::CurrencyECData*>(Extra("Money5"));
    // A pointer cast gives null when the card is of another kind, so all three are checked before
    // they are used.
    ASSERT_TRUE(gem && ticket && money);
    EXPECT_EQ(gem->CurrencyKind(), "Gem");
    EXPECT_EQ(ticket->CurrencyKind(), "Ticket");
    // The multiplier and range vary by card: the 20 gem card flies with 4 and the wider range
    // 0.25, while a single ticket flies with 1 and 5 money with 2, both at 0.15.
    EXPECT_EQ(std::tuple(gem->ParticlesMultiplier(), gem->ParticlesRange()), std::tuple(4, 0.25f));
    EXPECT_EQ(std::tuple(ticket->ParticlesMultiplier(), ticket->ParticlesRange()), std::tuple(1, 0.15f));
    EXPECT_EQ(std::tuple(money->ParticlesMultiplier(), money->ParticlesRange()), std::tuple(2, 0.15f));
}

}  // namespace
