/*
 * Drives the collection rules on a small catalogue and checks both their answers and the raw save
 * behind them. A card goes from a queue or an opened pack into the pending fields of the save,
 * then into the owned map, and stays in the list of new cards until it is sleeved. The rules keep
 * this state in the save sections, so separate CollectionRules objects over the same sections see
 * each other's changes. The later tests cover a restart in the middle of a pack and the repairs
 * made by Start.
 */
#include <gtest/gtest.h>

#include "collection/catalogue/global_data.h"
#include "collection/collection_fixture.h"
#include "engine/data/json.h"

namespace {

using CollectionRulesTest = CollectionTest;

std::vector<std::string> Guids(const std::vector<SaveScriptable<CardData>>& references) {
    std::vector<std::string> guids;
    for (const auto& reference : references) guids.push_back(reference.g);
    return guids;
}

TEST_F(CollectionRulesTest, AFirstCopyIsNewAndSortedInTheAlbumAFurtherCopyUpgrades) {
    CollectionRules rules = Rules();
    EXPECT_TRUE(rules.AddCard(Card("H2")));
    EXPECT_TRUE(rules.AddCard(Card("C3")));
    EXPECT_FALSE(rules.AddCard(Card("C3")));
    EXPECT_EQ(rules.GetCardUpgradesAmount(Card("C3")), 1);
    EXPECT_EQ(rules.GetCardUpgradesAmount(Card("H2")), 0);
    // -1 means not owned, which keeps it apart from 0, a single copy without an upgrade.
    EXPECT_EQ(rules.GetCardUpgradesAmount(Card("H3")), -1);
    EXPECT_EQ(Guids(save.newCards), (std::vector<std::string>{"card-C3", "card-H2"})) << "by card index";
    EXPECT_EQ(rules.GetCurrentCollection(), Cards({"H2", "C3"})) << "in the order obtained";
    EXPECT_TRUE(save.Dirty());

    LogCapture log;
    rules.RemoveNewCard(Card("C3"));
    // The second removal finds nothing: it logs a message and leaves the remaining new cards
    // alone.
    rules.RemoveNewCard(Card("C3"));
    EXPECT_TRUE(log.Has("New cards doesn't contains C3"));
    EXPECT_EQ(rules.GetNewCards(), Cards({"H2"}));
}

TEST_F(CollectionRulesTest, TheEvolutionTierOwnsTheEvolvedCardAndSwapsItIntoTheDeck) {
    CollectionRules rules = Rules();
    // H1 sits in slot 0 of the deck. When its third copy evolves it, the slot is kept and its
    // reference changes from H1 to E1.
    tournaments.playerDeck.cards = {Card("H1")->GetSave<CardData>(), Card("C1")->GetSave<CardData>()};
    rules.AddCard(Card("H1"));
    rules.AddCard(Card("H1"));
    EXPECT_FALSE(rules.HasCard(Card("E1")));
    rules.AddCard(Card("H1"));  // upgrades 1 -> 2 through the tier that evolves
    EXPECT_TRUE(rules.HasCard(Card("E1")));
    EXPECT_EQ(rules.GetCardUpgradesAmount(Card("H1")), 2);
    EXPECT_EQ(rules.GetNewCards(), Cards({"H1", "E1"}));
    EXPECT_EQ(tournaments.playerDeck.cards[0].g, "card-E1");
    EXPECT_TRUE(tournaments.Dirty());

    // A further copy of H1 still counts on H1 and not on its evolution, which stays at 0.
    rules.AddCard(Card("H1"));
    EXPECT_EQ(rules.GetCardUpgradesAmount(Card("H1")), 3) << "not capped at the tier count";
    EXPECT_EQ(rules.GetCardUpgradesAmount(Card("E1")), 0);
    EXPECT_EQ(rules.GetAllCardsForDeckBuilding(), Cards({"E1"})) << "only the latest owned stage";
}

TEST_F(CollectionRulesTest, PromoCardsGadgetsAndOutOfSetCardsAreOwnedWithTheirMessages) {
    CollectionRules rules = Rules();
    LogCapture log;
    rules.AddPromoCard(Card("Promo1"));
    // D1 belongs to set 1 while the position is set 0. The message is just a notice, and the card
    // is owned all the same.
    rules.AddCard(Card("D1"));
    EXPECT_TRUE(log.Has("Trying to add a card of an unlocked set!"));
    EXPECT_TRUE(rules.HasCard(Card("D1")));
    EXPECT_EQ(rules.GetCurrentPromoCards(), Cards({"Promo1"}));
    EXPECT_TRUE(rules.GetCurrentCollection().empty()) << "promo cards are not the collection";
    EXPECT_EQ(rules.GetNewCards(), Cards({"D1"})) << "promo cards are never sleeved";
    rules.AddCard(Card("C1"));
    EXPECT_EQ(rules.GetAllCardsForDeckBuilding(), Cards({"D1", "C1"}));
}

TEST_F(CollectionRulesTest, PagesCountOnlySleevedCardsWhileTheSetCountsOwnedOnes) {
    CollectionRules rules = Rules();
    rules.GetAllCards(0);
    const CardSet& meadow = GlobalData::GetSet(0);
    EXPECT_TRUE(rules.HasCompletedSet(meadow));
    EXPECT_FALSE(rules.IsSetCompleted(0));
    // GetNewCards gives a list of resolved cards, separate from the references in save.newCards,
    // so RemoveNewCard can shrink the latter during the loop.
    for (CardData* card : rules.GetNewCards())
        if (card != Card("E1")) rules.RemoveNewCard(card);
    EXPECT_TRUE(rules.IsPageCompleted(0, 0));
    EXPECT_FALSE(rules.IsPageCompleted(0, 1)) << "E1, card 13, is still to sleeve";
    EXPECT_EQ(rules.NumberOfCompletedPages(0), 1);
    rules.RemoveNewCard(Card("E1"));
    EXPECT_TRUE(rules.IsSetCompleted(0));
}

TEST_F(CollectionRulesTest, QueuesRemoveOneCopyAndReportWhatIsMissing) {
    CollectionRules rules = Rules();
    rules.AddPacks({Pack("M1Progression"), Pack("M1Super"), Pack("M1Progression")});
    // The first match goes: Progression, Super, Progression becomes Super, Progression. Removing
    // the last match would leave the opposite order.
    rules.RemovePack(Pack("M1Progression"));
    EXPECT_EQ(rules.GetAllPacks(), (std::vector{Pack("M1Super"), Pack("M1Progression")}));
    LogCapture log;
    rules.RemoveSingleCard(Card("C1"));
    rules.RemovePromoBox(nullptr);
    EXPECT_TRUE(log.Has("Trying to remove a singleCard that wasn't in the queue!"));
    EXPECT_TRUE(log.Has("Trying to remove a promoBox that wasn't in the queue!"));
    rules.AddStarterPack(2);
    rules.AddStarterPack(2);
    EXPECT_EQ(save.starterPacksBought, std::vector<int32_t>{2});
}

TEST_F(CollectionRulesTest, AnUnpackedPackSurvivesARestartAndEntersTheCollectionOnlyWhenCommitted) {
    save.currentPackPoolIndex = 1;
    // A counter of 0 marks the first pack of a pool, so the leftover schedule {99} must be
    // replaced.
    save.hitTimelineCounter = 0;
    save.hitPacks = {99};
    Random::Seed(17);
    Rules().Unpack(Pack("M2Progression"));
    EXPECT_EQ(save.hitPacks.size(), 6u) << "the first pack of a pool draws its schedule";
    // Four draws are followed by two fixed entries, and for the 22 packs of this pool the first of
    // those is 22 - 1 = 21.
    EXPECT_EQ(save.hitPacks[4], 21);
    EXPECT_EQ(save.hitTimelineCounter, 1);
    EXPECT_EQ(player.GetGameLoopPhase(), GameLoopPhase::Unpack);
    EXPECT_TRUE(Rules().GetAllCollection().empty());

    const std::string written = Json::Write(save);
    CollectionSave restarted;
    Json::Read(written, restarted, "CollectionData");
    restarted.Start();
    // Rules over the restored save have to find the pending pack there, with nothing carried over
    // from the first instance but the player and tournament sections.
    CollectionRules again({&restarted, &player, &tournaments});
    std::vector<CardData*> cards, cardsBefore;
    std::vector<ExtraCards::Data::ExtraCardData*> extras, extrasBefore;
    EXPECT_EQ(again.GetCurrentPack(cards, extras), Pack("M2Progression"));
    Rules().GetCurrentPack(cardsBefore, extrasBefore);
    EXPECT_EQ(cards, cardsBefore);
    EXPECT_EQ(extras, extrasBefore);
    EXPECT_EQ(cards.size() + extras.size(), 3u);

    // With the counter at 1 the pool is already running, so a short schedule like this one must
    // survive the next pack. The change is made to save and not to restarted, where the first pack
    // is still pending.
    save.hitPacks = {1, 2, 3};
    save.hitTimelineCounter = 1;
    Rules().Unpack(Pack("M2Progression"));
    EXPECT_EQ(save.hitPacks, (std::vector<int32_t>{1, 2, 3})) << "a running pool keeps its schedule";

    again.RemovePackCards();
    // Both lists may still hold the earlier pack, so the call has to empty them as well, and &&
    // makes it run before they are looked at.
    EXPECT_TRUE(again.GetCurrentPack(cards, extras) == nullptr && cards.empty() && extras.empty());
    for (CardData* card : cardsBefore) EXPECT_TRUE(again.HasCard(card));
    // The guid stays after the commit, so this field alone does not mean that a pack is waiting.
    EXPECT_EQ(restarted.currentPack.g, "pack-M2Progression");
}

TEST_F(CollectionRulesTest, ASameCardTwiceInAPackCountsOnceNewAndOnceAsADuplicate) {
    save.currentPack = Pack("M1Progression")->GetSave<CardPackData>();
    // The pair is written straight into the save because a draw can't be relied on to repeat a
    // card. The first copy is new with 0 upgrades; the second raises it to 1 and adds no further
    // entry to newCards.
    save.currentPackCards = {Card("C2")->GetSave<CardData>(), Card("C2")->GetSave<CardData>()};
    Rules().RemovePackCards();
    EXPECT_EQ(Rules().GetCardUpgradesAmount(Card("C2")), 1);
    EXPECT_EQ(save.newCards.size(), 1u);
}

TEST_F(CollectionRulesTest, StartClampsThePositionAndRebuildsTheSetIndexes) {
    save.currentSetIndex = 7;
    save.currentPackPoolIndex = -1;
    save.cards.Add(Card("D2")->GetSave<CardData>(), {});
    save.cards.Add(Card("C1")->GetSave<CardData>(), {});
    // Empties the derived index, so that GetCollection can answer only from what Start rebuilds
    // out of save.cards.
    save._cardsBySet.clear();
    Rules().Start();
    EXPECT_EQ(save.currentSetIndex, 1);
    EXPECT_EQ(save.currentPackPoolIndex, 0);
    EXPECT_EQ(Rules().GetCollection(1), Cards({"D2"}));
    EXPECT_EQ(Rules().GetCollection(0), Cards({"C1"}));
}

// Only a damaged save names an object of another kind where a card, a gadget or a pack belongs: the start drops it,
// naming the field and the guid, and keeps the entries of the right kind.
TEST_F(CollectionRulesTest, StartDropsReferencesToObjectsOfAnotherKindWithAWarning) {
    LogCapture log;
    const std::string gadget = Gadget()->guid;
    save.cards.Add(SaveScriptable<CardData>(gadget), {2});
    save.cards.Add(Card("C1")->GetSave<CardData>(), {1});
    save.newCards = {SaveScriptable<CardData>(Pack("M1Progression")->guid), Card("C1")->GetSave<CardData>()};
    save.gadgets = {SaveScriptable<GadgetData>(Card("C2")->guid)};
    save.currentPack = SaveScriptable<CardPackData>(gadget);
    // Cleared so that the flag checked at the end can come only from Start dropping references.
    save.SetDirty(false);
    Rules().Start();

    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    // An assertion that stops the test, since the lookup on the next line needs the surviving
    // entry.
    ASSERT_EQ(save.cards.Count(), 1u);
    EXPECT_EQ(save.cards.At(Card("C1")->GetSave<CardData>()).upgradesAmount, 1);
    EXPECT_EQ(Guids(save.newCards), std::vector<std::string>{Card("C1")->guid});
    EXPECT_TRUE(save.gadgets.empty());
    EXPECT_TRUE(save.currentPack.g.empty());
    EXPECT_EQ(Rules().GetCollection(0), Cards({"C1"}));
    EXPECT_TRUE(log.Has("CollectionSave: cards names \"" + gadget + "\", a GadgetData, not a CardData: it is dropped"));
    EXPECT_TRUE(log.Has("CollectionSave: currentPack names \"" + gadget + "\""));
    EXPECT_TRUE(save.Dirty()) << "the drops are written at the end of the frame";
}

TEST_F(CollectionRulesTest, OpeningABoxOrASingleCardWaitsInTheSaveAndSetsThePhase) {
    CollectionRules rules = Rules();
    rules.Unpack(Card("S1"));
    EXPECT_EQ(rules.GetCurrentSingleCard(), Card("S1"));
    EXPECT_EQ(player.GetGameLoopPhase(), GameLoopPhase::SingleCardUnpack);
    EXPECT_FALSE(rules.HasCard(Card("S1")));
    bool raised = false;
    CollectionSave::OnSetUnlocked.Add(this, [&] { raised = true; });
    rules.AddNewSet();
    // The event is static and the handler refers to the local variable raised, so it has to be
    // removed before the test returns.
    CollectionSave::OnSetUnlocked.RemoveAll(this);
    EXPECT_TRUE(raised);
    EXPECT_EQ(save.currentSetIndex, 1);
    EXPECT_EQ(rules.NumberOfUnlockedSets(), 2);
}

}  // namespace
