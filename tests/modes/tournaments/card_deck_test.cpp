/*
 * Checks the player's tournament deck in two ways: by calling its building and editing operations
 * directly, and by running the migration step that pays old tournament wins and then builds a
 * deck. The deck lives inside the tournaments save section, so editing it marks that section
 * dirty. A handler on the static change event counts notifications, which lets a test tell a
 * refused edit from one that went through.
 */
#include <gmock/gmock.h>

#include "collection/collection_fixture.h"
#include "collection/rewards/reward.h"
#include "modes/progression/pack_pools_progression.h"
#include "modes/tournaments/card_deck.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/tournaments/tournament_types.h"

namespace {

using ::testing::ElementsAre;
using Tournaments::CardDeck;

/// The deck over the small catalogue; C1-C6 and the hits are worth 30, H1 grows with its upgrades.
class CardDeckTest : public CollectionTest {
protected:
    void SetUp() override {
        RegisterRewardTypes();
        RegisterTournamentTypes();
        // Rewards follow match order, so a progress of 2 pays Promo1 and C1 and leaves C2 unpaid.
        Write("ScriptableData/Tournaments/Cup", R"({"type": "TournamentData", "guid": "cup", "matches": [
            {"reward": {"type": "SingleCardReward", "cardReward": "ScriptableData/Cards/Promo1"}},
            {"reward": {"type": "SingleCardReward", "cardReward": "ScriptableData/Cards/C1"}},
            {"reward": {"type": "SingleCardReward", "cardReward": "ScriptableData/Cards/C2"}}]})");
        CollectionTest::SetUp();
        CardDeck::OnDeckChanged.Add(this, [this] { ++changes; });
    }
    void TearDown() override {
        // The event is static and the handler captures this fixture, so it must be removed before
        // the fixture is destroyed.
        CardDeck::OnDeckChanged.RemoveAll(this);
        TournamentSave::links = {{{"ToPackPoolsProgression"}}};
        CollectionTest::TearDown();
    }

    CardDeck& Deck() { return tournaments.playerDeck; }
    void Own(std::initializer_list<const char*> names) {
        for (const char* name : names) Rules().AddCardToGlobalCollection(Card(name));
    }
    // A reference that resolves to no card becomes a question mark, so the list keeps the deck's
    // length and order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& card : Deck().cards) names.push_back(card.Value() ? card.Value()->cardName : "?");
        return names;
    }

    int changes = 0;
    LogCapture log;
};

TEST_F(CardDeckTest, AnAutoDeckTakesTheStrongestCardsStrongestFirstAndEqualsInCollectionOrder) {
    Own({"C1", "C2", "C3", "H1", "C4", "C5", "C6", "H2"});
    // The extra copy lifts H1 above 30, so it leads. Seven cards tie at 30 for the other four
    // places, and C5, C6 and H2 miss out.
    Rules().AddCard(Card("H1"));
    Deck().PlayerAutoDeck(5);
    EXPECT_THAT(Names(), ElementsAre("H1", "C1", "C2", "C3", "C4"));
    EXPECT_EQ(changes, 2) << "once emptied, once built";
    EXPECT_TRUE(tournaments.Dirty());
}

TEST_F(CardDeckTest, ReplacingNeedsTheOldCardAndRefusesOneAlreadyInTheDeck) {
    Deck().ChangeDeck({Card("C1"), Card("C2")});
    // Building the deck raises the event too, so the count restarts here and the two refusals
    // below must leave it at 0.
    changes = 0;
    Deck().ReplaceCard(*Card("C1"), *Card("C2"));
    EXPECT_TRUE(log.Has("Deck already contain C2"));
    // C4 is not in the deck either, so only the missing old card can cause this refusal.
    Deck().ReplaceCard(*Card("C3"), *Card("C4"));
    EXPECT_TRUE(log.Has("Deck don't contain C3"));
    EXPECT_EQ(changes, 0);
    // The new card takes the place of the old one, so H2 comes first rather than last.
    Deck().ReplaceCard(*Card("C1"), *Card("H2"));
    EXPECT_THAT(Names(), ElementsAre("H2", "C2"));
    Deck().RemoveCard(*Card("C6"));
    EXPECT_EQ(changes, 1) << "removing a card the deck lacks does nothing";
}

TEST_F(CardDeckTest, TheWorstCardIsTheEarliestOfTheWeakestThatAreWeakerThanTheNewOne) {
    Own({"C1", "C2", "H1"});
    Rules().AddCard(Card("H1"));
    // C2 and C1 tie as weakest, and C2 stands first in the deck although C1 was collected first,
    // so the answer shows that deck order breaks the tie.
    Deck().ChangeDeck({Card("C2"), Card("H1"), Card("C1")});
    EXPECT_EQ(Deck().GetWorstCardThan(Card("H2")), nullptr) << "no card is weaker than an equal";
    Rules().AddCardToGlobalCollection(Card("H3"));
    Rules().AddCard(Card("H3"));
    EXPECT_EQ(Deck().GetWorstCardThan(Card("H1")), Card("C2"));
    EXPECT_EQ(Deck().GetWorstCardThan(nullptr), nullptr);
}

TEST_F(CardDeckTest, AShortCollectionIsToppedUpWithUnownedCommonsThatWaitForNoAlbum) {
    Own({"C1", "H1"});
    Deck().GiveCardsToFillDeck();
    EXPECT_THAT(Names(), ElementsAre("C1", "H1"));
    int commons = 0;
    // Each owned common adds 1. Two cards were owned and a deck takes six, so four of these five
    // are given; the test does not fix which four.
    for (const char* name : {"C2", "C3", "C4", "C5", "C6"}) commons += Rules().HasCard(Card(name));
    EXPECT_EQ(commons, 4);
    EXPECT_FALSE(Rules().HasNewCards());

    const int before = changes;
    Deck().ChangeDeck({Card("C1"), Card("C2"), Card("C3"), Card("C4"), Card("C5"), Card("H1")});
    // The count is put back because ChangeDeck may have raised it, leaving only
    // GiveCardsToFillDeck to be measured.
    changes = before;
    Deck().GiveCardsToFillDeck();
    EXPECT_EQ(changes, before) << "a full deck is left alone";
}

TEST_F(CardDeckTest, AnOlderTournamentSectionGetsItsWonCardsSleevesThemAndBuildsTheDeck) {
    // C1 is left out, so the second match's reward is what completes the first page.
    Own({"C2", "C3", "C4", "C5", "C6", "H1", "H2", "H3"});
    tournaments.tournamentsProgress.Set(SaveScriptable<Tournaments::TournamentData>("cup"), 2);
    LinkPackPoolsProgression();
    TournamentSave::links.steps[0](tournaments);
    EXPECT_TRUE(Rules().HasCard(Card("Promo1")));
    EXPECT_TRUE(Rules().HasCard(Card("C1")));
    EXPECT_FALSE(Rules().HasNewCards()) << "every card waiting for the album is sleeved";
    EXPECT_TRUE(log.Has("Simulate binderPageCompleted 0"));
    EXPECT_EQ(Deck().Count(), 6);
    EXPECT_TRUE(save.Dirty());
    EXPECT_TRUE(tournaments.Dirty());
}

TEST_F(CardDeckTest, TheMigrationSkipsVanishedTournamentsAndPaysNoMoreMatchesThanATournamentHas) {
    // C6 stays missing, so no page completes and no simulated page gift can add a card of its own.
    Own({"C3", "C4", "C5", "H1", "H2", "H3"});
    tournaments.tournamentsProgress.Set(SaveScriptable<Tournaments::TournamentData>("gone"), 4);
    // Seven wins are recorded for a cup of three matches, so payment must stop after Promo1, C1
    // and C2. A second C2 would show up as an upgrade.
    tournaments.tournamentsProgress.Set(SaveScriptable<Tournaments::TournamentData>("cup"), 7);
    LinkPackPoolsProgression();
    TournamentSave::links.steps[0](tournaments);
    EXPECT_TRUE(Rules().HasCard(Card("C2"))) << "the cup's three matches are paid";
    EXPECT_EQ(Rules().GetCardUpgradesAmount(Card("C2")), 0) << "and only those three, once each";
    EXPECT_EQ(Deck().Count(), 6);
}

}  // namespace
