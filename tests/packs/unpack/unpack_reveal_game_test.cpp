/*
 * Plays packs through the pointer and checks what the reveal does to the cards, the money and the
 * save. Static events of the two reveal games are written into one list of strings, so a test can
 * compare the order in which things happened across both. Most tests open a pack, tear it and then
 * step through the phases: Waiting, then SwipeCard, or RevealHitCard for a new hit. Further tests
 * end the world partway, swipe the wrong way, hold a press across two packs, and check the spin
 * table without any scene.
 */
#include "packs/unpack/unpack_reveal_game.h"

#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/unpacked_card.h"
#include "core/saves/sections/player_save.h"
#include "engine/scene/object.h"
#include "packs/unpack/extra_cards_reveal_game.h"
#include "packs/unpack/unpack_card_spawner.h"
#include "packs/unpack/unpack_fixture.h"
#include "packs/unpack/unpack_state.h"

namespace {

using Phase = UnpackRevealGame::Phase;

class UnpackRevealTest : public UnpackTest {
protected:
    void SetUp() override {
        UnpackTest::SetUp();
        UnpackRevealGame::OnCardRevealed.Add(this, [this](UnpackedCard& card) { Note("revealed", card); });
        UnpackRevealGame::OnHitCard.Add(this, [this](UnpackedCard& card) { Note("hit", card); });
        UnpackRevealGame::OnHitCardTap.Add(this, [this] { events.push_back("tap"); });
        UnpackRevealGame::OnHitCardRevealVfx.Add(this, [this] { events.push_back("burst"); });
        UnpackRevealGame::OnCardSwiped.Add(this, [this](UnpackedCard& card) { Note("swiped", card); });
        UnpackRevealGame::OnCompleted.Add(this, [this] { events.push_back("completed"); });
        ExtraCardsRevealGame::OnExtraCardsRevealEnd.Add(this, [this] { events.push_back("extras done"); });
    }
    // The events are static and outlive this object, so each handler added in SetUp must have its
    // RemoveAll here; one left behind would be called on a destroyed fixture. They go before the
    // world does, so nothing raised while it ends reaches the list.
    void TearDown() override {
        UnpackRevealGame::OnCardRevealed.RemoveAll(this);
        UnpackRevealGame::OnHitCard.RemoveAll(this);
        UnpackRevealGame::OnHitCardTap.RemoveAll(this);
        UnpackRevealGame::OnHitCardRevealVfx.RemoveAll(this);
        UnpackRevealGame::OnCardSwiped.RemoveAll(this);
        UnpackRevealGame::OnCompleted.RemoveAll(this);
        ExtraCardsRevealGame::OnExtraCardsRevealEnd.RemoveAll(this);
        UnpackTest::TearDown();
    }
    void Note(const char* what, UnpackedCard& card) {
        events.push_back(std::string(what) + " " + card.cardData->cardName);
    }

    /// Owns C1 (so it comes as a duplicate Common) and holds 10 Money.
    static void OwnC1(SaveLoadManager& store) {
        // Passed to Open as `prepare`, so it runs when the store is awake but the scene is not yet
        // built. The C1 in the pack is then the second copy.
        CollectionRules::Current().AddCard(Card("C1"));
        store.playerSave.SetCurrency(*CurrencyManager::GetCurrency<::Money>(), 10, true);
    }
    /// Swipes the extra card, then plays the cards to the end, tapping each face-down hit over.
    void FinishReveal() {
        // The commit empties the stored cards and so ends the loop. The limit of 20 rounds stops a
        // reveal that is stuck, and the checks after it then fail.
        for (int guard = 0; guard < 20 && CollectionRules::Current().Save().currentPackCards.size() > 0; ++guard) {
            if (reveal->Enabled() && reveal->CurrentPhase() == Phase::RevealHitCard) Tap();
            // The phase is read again because the tap above may have changed it.
            if (reveal->Enabled() && reveal->CurrentPhase() == Phase::SwipeCard) SwipeRight();
            // While the reveal game is off and an extra card is still out, the swipe belongs to
            // the extra card.
            if (!reveal->Enabled() && !spawner->ExtraCards().empty()) SwipeRight();
            RunSeconds(1);
        }
    }
    // A first copy counts as 0 and a second as 1, so a card paid out twice would show here.
    int Upgrades(const char* card) const { return CollectionRules::Current().GetCardUpgradesAmount(Card(card)); }

    std::vector<std::string> events;
};

TEST_F(UnpackRevealTest, APackIsPlayedByPointerAndCommittedWithItsCommonsMoneyInOneFrame) {
    Open({"C1", "H1"}, true, OwnC1);
    TearOpen();
    ASSERT_FALSE(reveal->Enabled());
    // The extra card shows its 5 Money at once; it is written only when it is applied.
    EXPECT_EQ(Money(), 15);
    SwipeRight();
    RunSeconds(0.3f);
    ASSERT_TRUE(reveal->Enabled());
    // The extra card is applied by now, on its own and ahead of the pack's cards, which wait for
    // the end of the reveal.
    EXPECT_TRUE(CollectionRules::Current().Save().currentPackExtraCards.empty());

    // The duplicate Common shows its coin but the Money waits for the commit.
    EXPECT_EQ(reveal->CurrentPhase(), Phase::Waiting);
    EXPECT_EQ(Money(), 15);
    RunSeconds(1);
    ASSERT_EQ(reveal->CurrentPhase(), Phase::SwipeCard);
    SwipeRight();
    RunSeconds(0.2f);

    // The new hit lies face down until a tap spins it over: seven half turns for a Rare.
    ASSERT_EQ(reveal->CurrentPhase(), Phase::RevealHitCard);
    Transform& hit = reveal->CurrentCard()->GetObject().transform;
    // Forward z tells which side is up: -1 is face down and 1 is face up.
    EXPECT_NEAR(hit.Forward().z, -1, 1e-4f);
    Tap();
    EXPECT_EQ(reveal->CurrentPhase(), Phase::Waiting);
    // 1.75 s is the spin time for rarity index 1, as in the spin test at the end. With the other
    // waits the sum is 2.675 s, and by then "revealed H1" must be the latest event.
    RunSeconds(1.75f + 0.15f + 0.125f + 0.25f + 0.3f + 0.1f);
    EXPECT_NEAR(hit.Forward().z, 1, 1e-3f);
    EXPECT_EQ(events.back(), "revealed H1");
    RunSeconds(1);
    ASSERT_EQ(reveal->CurrentPhase(), Phase::SwipeCard);
    SwipeRight();
    RunSeconds(0.5f);

    EXPECT_EQ(events, (std::vector<std::string>{"extras done", "revealed C1", "swiped C1", "hit H1", "tap", "burst",
                                                "revealed H1", "swiped H1", "completed"}));
    // 10 held at the start, 5 from the extra card and 1 for the duplicate C1.
    EXPECT_EQ(Money(), 16);
    EXPECT_EQ(Upgrades("C1"), 1);
    EXPECT_EQ(Upgrades("H1"), 0);
    EXPECT_TRUE(CollectionRules::Current().Save().currentPackCards.empty());
    EXPECT_TRUE(log.Has("Cards reveal game ended"));
    EXPECT_FALSE(reveal->Enabled());
    EXPECT_EQ(spawner->Cards().size(), 0u);
}

TEST_F(UnpackRevealTest, AKillAtAnyStepOfAPackReopensItAndPaysEachThingOnce) {
    // How far the pack gets before the kill; each restart then plays the pack to its end.
    const std::vector<std::function<void()>> steps = {
        [] {},
        [this] { TearOpen(); },
        [this] { SwipeRight(); },
        [this] { RunSeconds(0.3f); },
        [this] { RunSeconds(1.2f); },
        [this] { SwipeRight(); },
        [this] { RunSeconds(0.3f); },
        [this] { Tap(); },
        [this] { RunSeconds(1); },
    };
    // The steps add up: round 0 ends the world right after Open, and round 2 after the pack is
    // torn and the extra card swiped.
    for (size_t killAfter = 0; killAfter < steps.size(); ++killAfter) {
        SCOPED_TRACE(killAfter);
        events.clear();
        // Open deletes the last round's save, so each round starts again from one C1 and 10 Money.
        Open({"C1", "H1"}, true, OwnC1);
        for (size_t step = 0; step <= killAfter; ++step) steps[step]();
        Restart();
        // The save decides what is left to play; with no cards stored there is no pack to tear.
        if (!CollectionRules::Current().Save().currentPackCards.empty()) {
            TearOpen();
            FinishReveal();
        }
        // The total does not depend on the moment of the kill. Either the save still holds 10 and
        // the extra card, or it holds 15 and no extra card; the duplicate then adds 1 in both
        // cases.
        EXPECT_EQ(Money(), 16);
        EXPECT_EQ(Upgrades("C1"), 1);
        EXPECT_EQ(Upgrades("H1"), 0);
        // Once committed, a further restart opens nothing again.
        Restart();
        EXPECT_TRUE(CollectionRules::Current().Save().currentPackCards.empty());
        EXPECT_EQ(Money(), 16);
    }
}

TEST_F(UnpackRevealTest, TheRightWayOnlyRuleShakesAWrongSwipeBackAndATapOnlyNudges) {
    Open({"C1", "C2"}, false, OwnC1);
    // Set after Open, because Open builds a new reveal game and reveal points to nothing before
    // that.
    reveal->correctSwipeOnly = true;
    TearOpen();
    RunSeconds(1);
    ASSERT_EQ(reveal->CurrentPhase(), Phase::SwipeCard);
    UnpackedCard& duplicate = *reveal->CurrentCard();
    // Taken before the first swipe, as both the shake and the nudge are measured against it.
    const glm::vec3 rest = duplicate.GetObject().transform.LocalPosition();

    // A duplicate must leave to the left: to the right it shakes and comes back.
    SwipeRight();
    RunSeconds(0.7f);
    EXPECT_EQ(reveal->CurrentCardIndex(), 0);
    EXPECT_EQ(reveal->CurrentPhase(), Phase::SwipeCard);
    EXPECT_NEAR(glm::distance(duplicate.GetObject().transform.LocalPosition(), rest), 0, 1e-4f);

    Tap();
    RunSeconds(0.4f);
    EXPECT_EQ(reveal->CurrentCardIndex(), 0);
    EXPECT_NEAR(glm::distance(duplicate.GetObject().transform.LocalPosition(), rest), 0, 1e-4f);

    // The same card now goes the way a duplicate must, and the index moves on to C2, which is not
    // owned.
    Drag(0.6f, 0.4f);
    RunSeconds(0.5f);
    EXPECT_EQ(reveal->CurrentCardIndex(), 1);
    // A new card must leave to the right.
    RunSeconds(1);
    Drag(0.6f, 0.4f);
    RunSeconds(0.7f);
    EXPECT_EQ(reveal->CurrentCardIndex(), 1);
    SwipeRight();
    RunSeconds(0.5f);
    EXPECT_EQ(events.back(), "completed");
}

TEST_F(UnpackRevealTest, APressHeldFromTheLastPackDoesNotFlingTheNextPacksFirstCard) {
    Open({"C1", "C2"}, false);
    TearOpen();
    RunSeconds(1);
    ASSERT_EQ(reveal->CurrentPhase(), Phase::SwipeCard);
    Press(0.5f);
    ASSERT_TRUE(reveal->IsSwiping());
    // The next pack's reveal starts while the finger is still down.
    ExtraCardsRevealGame::OnExtraCardsRevealEnd.Raise();
    EXPECT_FALSE(reveal->IsSwiping());
    const glm::vec3 rest = reveal->CurrentCard()->GetObject().transform.LocalPosition();
    MoveTo(0.9f);
    // Compared exactly, with no tolerance: a press that was dropped must not move the card at all,
    // even over 0.4 of the screen.
    EXPECT_EQ(reveal->CurrentCard()->GetObject().transform.LocalPosition(), rest);
    Release(0.9f);
}

TEST(UnpackRevealSpin, RarerHitsSpinLongerAndAlwaysLandFaceUp) {
    struct Case {
        int index;
        float seconds, degrees;
    };
    // The time is 1 s plus 0.75 s per index up to index 4, so index 7 gets the same 4 s. The
    // angles are odd numbers of half turns (540 is 3, 1260 is 7, 2700 is 15); an even number would
    // leave the card face down.
    for (const Case& c : {Case{0, 1, -540}, Case{1, 1.75f, -1260}, Case{2, 2.5f, -1620}, Case{3, 3.25f, -2340},
                          Case{4, 4, -2700}, Case{7, 4, -2700}}) {
        CardRarityData rarity;
        rarity.index = c.index;
        const auto [seconds, degrees] = UnpackRevealGame::GetRotationAnimation(&rarity);
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.index;
        EXPECT_FLOAT_EQ(degrees, c.degrees) << c.index;
    }
}

}  // namespace
