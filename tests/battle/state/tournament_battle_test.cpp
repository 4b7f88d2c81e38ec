/*
 * Plays whole battles on the fixture's board: decks are given as lists of powers, cards are tapped
 * or damaged, and game time is run forward until the phase, slots, log or money can be checked.
 * Waits are sums of the battle's own delays, so a changed delay in the battle moves the moments
 * these tests look at. Several tests listen to static events and must remove their handlers before
 * their locals go. Others start a second battle in the same world to see what the first one leaves
 * behind.
 */
#include <gmock/gmock.h>

#include "app/battle_links.h"
#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/battle_fixture.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/attack_phase.h"
#include "battle/state/tournament_battle_settings.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "collection/catalogue/card_data.h"
#include "collection/currencies/currency.h"
#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "engine/scene/object.h"
#include "support/debug_switches.h"
#include "support/log_capture.h"

namespace {

using namespace TournamentBattle;

// The phase is compared by its full type name, so renaming or moving a phase class means changing
// these strings too.
constexpr const char* PlayerTurn = "TournamentBattle::Phases::PlayerAttackPhase";
constexpr const char* OpponentTurn = "TournamentBattle::Phases::OpponentAttackPhase";

TEST_F(BattleTest, TheFirstEntryOfADeckIsDrawnFirstAndFillsTheLowestSlot) {
    OpenBattle();
    StartBattle(Deck({10, 20, 30, 40, 45, 50}), Deck({5, 15, 25, 35, 45, 60}));
    ASSERT_EQ(PhaseName(), PlayerTurn);
    EXPECT_EQ(PlayerSlot(0)->Power(), 10);
    EXPECT_EQ(PlayerSlot(1)->Power(), 20);
    EXPECT_EQ(PlayerSlot(2)->Power(), 30);
    EXPECT_EQ(OpponentSlot(2)->Power(), 25);
    EXPECT_EQ(battle->Player->Deck->Cards().size(), 3u);
    // The pile is drawn from its back, so it holds the deck's remaining entries in reverse: 50,
    // 45, 40.
    EXPECT_EQ(battle->Player->Deck->Cards().back()->Power(), 40) << "the next card drawn is the fourth entry";
    // Three cards a side side by side, none over another.
    const float gap = PlayerSlot(1)->GetTransform().Position().x - PlayerSlot(0)->GetTransform().Position().x;
    EXPECT_GT(gap, TournamentBattleGround::CardSize.x);
}

TEST_F(BattleTest, ATapOnAnAttackerThenOnATargetStrikesAndTheLoserLeavesAfterItsDeathWindow) {
    OpenBattle();
    StartBattle(Deck({10, 40, 30, 5, 5, 5}), Deck({15, 25, 30, 20, 15, 15}));
    Card* attacker = PlayerSlot(1);
    Card* target = OpponentSlot(1);
    // Counts the log lines so far that contain the text. The log is not emptied between taps, so
    // the numbers below are running totals.
    auto count = [this](std::string_view line) {
        return std::ranges::count_if(log.lines,
                                     [&](const std::string& l) { return l.find(line) != std::string::npos; });
    };
    TapCard(*target);
    EXPECT_EQ(count("Selected opponent"), 0) << "a target means nothing before an attacker";
    TapCard(*attacker);
    TapCard(*attacker);
    TapCard(*target);
    EXPECT_EQ(count("Selected opponent"), 0) << "the second tap on the chosen attacker dropped it";
    TapCard(*attacker);
    TapCard(*target);
    // Two of the three taps on the attacker chose it; the one that dropped it logs no selection.
    EXPECT_EQ(count("Selected player"), 2);
    EXPECT_EQ(count("Selected opponent"), 1);
    RunSeconds(0.2f + 0.4f);
    // Both cards strike at once: 40 - 25 leaves 15, while 25 - 40 stops at 0 and does not go
    // negative.
    EXPECT_EQ(attacker->Power(), 15) << "it takes the target's 25";
    EXPECT_EQ(target->Power(), 0);
    EXPECT_EQ(OpponentSlot(1), target) << "a card at 0 keeps its slot through the death window";
    RunSeconds(1.3f + 0.5f + 0.5f);
    // The old pointer is compared by address here and not read, since its card has left the board.
    EXPECT_NE(OpponentSlot(1), target);
    ASSERT_NE(OpponentSlot(1), nullptr) << "the refill brings the opponent's next card";
    // The first three entries were dealt at the start, so the refill is the fourth, 20.
    EXPECT_EQ(OpponentSlot(1)->Power(), 20);
    RunSeconds(1.5f);
    EXPECT_EQ(PhaseName(), OpponentTurn);
}

/// A death ability that strikes the card's killer back, as a haunting card does.
class StrikeBackOnDeath final : public AbilityBehaviour {
public:
    // Points at a counter in the test, because the behaviour itself is moved into the ability that
    // owns it.
    int* runs = nullptr;
    std::vector<AbilityActivationTime> ActivationTimes() const override { return {AbilityActivationTime::Death}; }
    Routine Execute(CardRef card, CardRef target) const override {
        // Counts before the check on the two cards, so a run whose killer is already gone would be
        // counted as well.
        ++*runs;
        if (card && target) co_await Phases::AttackPhase::Damage(*target, 20, true, card.Get());
    }
    void Fields(Archive&) override {}
};

// Guards against an endless exchange: mine dies of the 50 and strikes theirs for 20, theirs (15)
// dies and strikes mine, which is already down, and there it ends.
TEST_F(BattleTest, TwoCardsThatStrikeTheirKillersBackOnDeathEachDieOnce) {
    OpenBattle();
    StartBattle(Deck({10, 20, 30, 5, 5, 5}), Deck({15, 25, 30, 20, 15, 15}));
    int deaths = 0, strikes = 0;
    TournamentBattleCard::OnDie.Add(this, [&deaths](TournamentBattleCard&) { ++deaths; });
    TournamentBattleAbility haunting;
    auto behaviour = std::make_unique<StrikeBackOnDeath>();
    behaviour->runs = &strikes;
    haunting.extraBehaviour = std::move(behaviour);
    Card& mine = *PlayerSlot(0);
    Card& theirs = *OpponentSlot(0);
    // The ability is put on copies, so the card data the decks point to stays as it was. The
    // copies and the ability must outlive the routine started below.
    CardData ownCopy = *mine.cardData, theirCopy = *theirs.cardData;
    ownCopy.ability = theirCopy.ability = &haunting;
    mine.cardData = &ownCopy;
    theirs.cardData = &theirCopy;
    // The damage starts directly instead of through taps; theirs is passed as the attacker so that
    // the death has a killer to strike back at.
    battle->StartRoutine(Phases::AttackPhase::Damage(mine, 50, true, &theirs));
    // Long enough for both death windows and for any further strike to show up in the counts.
    RunSeconds(12);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(strikes, 2) << "each death strikes back once; the strike at a card already down kills nothing";
    EXPECT_EQ(PlayerSlot(0), nullptr);
    // The event is static and the handler holds a reference to a local counter, so it must be gone
    // before the test returns.
    TournamentBattleCard::OnDie.RemoveAll(this);
}

TEST_F(BattleTest, TheScriptedTutorialRunsOnlyOnTheTutorialsOwnDecks) {
    OpenBattle(0);
    ASSERT_NE(TournamentBattleTutorial::CurrentTutorial(), nullptr);
    StartBattle(Deck({10, 20, 30, 5, 5, 5}), Deck({15, 25, 30, 20, 15, 15}));
    EXPECT_EQ(PhaseName(), PlayerTurn) << "any other decks fight a normal battle";

    // Leaving the normal battle has not used the tutorial up: the next start with its own decks
    // still enters the scripted phase.
    Leave();
    RunFrames(2);
    StartBattle(TutorialDeck(true), TutorialDeck(false));
    EXPECT_EQ(PhaseName(), "TournamentBattle::Phases::TutorialPhase");
}

TEST_F(BattleTest, ALostBattleReportsItsEndWithTheBoardIntactAndItsResultAfterTheCleanUp) {
    OpenBattle();
    StartBattle(Deck({10, 20, 30, 5, 5, 5}), Deck({15, 25, 30, 20, 15, 15}));
    std::vector<std::string> heard;
    TournamentBattleState::OnBattleEnd.Add(this, [&](BattleMatchResult) {
        // The board is counted inside the handler, at the moment of the event, which fixes the
        // order of the event and the clean-up.
        heard.push_back("end with " + std::to_string(battle->Player->Ground->NotNullCardsNow().size()) + " cards");
    });
    TournamentBattleState::OnBattleResult.Add(this, [&](BattleMatchResult result) {
        heard.push_back(std::string("result ") + std::string(BattleMatchResultName(result)) + " with " +
                        std::to_string(battle->Player->Ground->NotNullCardsNow().size()) + " cards");
    });
    battle->Debug_GameCompleted(BattleMatchResult::Lose);
    // The two waits stop at 3.4 s and 3.6 s, on either side of the 3.5 s delay.
    RunSeconds(3.4f);
    EXPECT_THAT(heard, ::testing::ElementsAre("end with 3 cards")) << "no payout: the result follows 3.5 s later";
    RunSeconds(0.2f);
    EXPECT_THAT(heard, ::testing::ElementsAre("end with 3 cards", "result Lose with 0 cards"));
    TournamentBattleState::OnBattleEnd.RemoveAll(this);
    TournamentBattleState::OnBattleResult.RemoveAll(this);
}

TEST_F(BattleTest, AChallengeMatchPaysItsWinTwiceAndTheNextBattlePaysSingle) {
    OpenBattle();
    StartBattle(Deck({10, 20, 30, 5, 5, 5}), Deck({15, 25, 30, 20, 15, 15}));
    const int before = Money();
    // Set after the start and before the end, when the payout reads it.
    battle->SetChallengeMatch(true);
    battle->Debug_GameCompleted(BattleMatchResult::Win);
    RunSeconds(1.1f);
    // Cards still in the pile count as survivors: three on the board and three undrawn make 20 +
    // 10 + 10 + 5 + 5 + 5 = 55.
    EXPECT_EQ(Money() - before, 2 * 55) << "six surviving cards, doubled";
    // Lets the first battle finish completely, since its flag is cleared on the way out.
    RunSeconds(8);
    EXPECT_FALSE(battle->ChallengeMatch()) << "the flag lasts one battle, whichever mode plays the next";

    Leave();
    RunFrames(2);
    StartBattle(Deck({10, 20, 30}), Deck({15, 25, 30}));
    const int second = Money();
    battle->Debug_GameCompleted(BattleMatchResult::Win);
    RunSeconds(1.1f);
    // Three cards pay 20 + 10 + 10 = 40; a flag left over would make it 80.
    EXPECT_EQ(Money() - second, 40);
}

TEST_F(BattleTest, TheDebugFlowsNextBattleDealsItsOwnDecksAfterABattleWonMidTurn) {
    OpenBattle();
    const DebugSwitchesKept kept;
    GameDesign::Debug().flowModifier = DebugSettings::FlowModifier::TournamentBattle;
    // The opponent's cards hold 30 power together, less than the weakest player card, so no player
    // card can fall and slot 0 is there for both blows.
    StartBattle(Deck({80, 60, 50}), Deck({5, 10, 15}));
    // Looks for the first filled slot, because slots empty for good once the opponent has no pile
    // to refill from.
    const auto strikeTheFirstOpponent = [this] {
        for (int slot = 0; slot < 3; ++slot)
            if (Card* target = OpponentSlot(slot)) {
                TapCard(*PlayerSlot(0));
                TapCard(*target);
                return;
            }
    };
    // Each blow kills its target, and the opponent's own strike kills its attacker: the second blow leaves the
    // opponent without cards, and the battle is won inside the player's turn.
    strikeTheFirstOpponent();
    RunSeconds(10);
    ASSERT_EQ(PhaseName(), PlayerTurn);
    strikeTheFirstOpponent();
    // The blow, the refill that finds the opponent out, the 3.5 s of the end; the next battle's piles, its draws.
    RunSeconds(3 + 6 + 2.2f + 6 * 0.45f + 1.5f);
    // No StartBattle was called for this second battle: the debug flow started it and dealt its
    // decks.
    ASSERT_EQ(PhaseName(), PlayerTurn);
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(PlayerSlot(slot), nullptr);
        // A refill still running from the won battle would move the new cards, so their positions
        // are checked and not just their presence.
        EXPECT_NEAR(PlayerSlot(slot)->GetTransform().Position().x, battle->Player->Ground->GetCardPos(slot).x, 0.01f)
            << "each card lies in its own slot, not where the won battle's last refill sent it";
    }
}

TEST_F(BattleTest, TheDebugFlowTakesItsTestDecksInOrderOnlyWhenBothAreWhole) {
    OpenBattle();
    LinkBattle();
    const auto cards = [](const std::vector<DeckCardData>& deck) {
        std::vector<CardData*> list;
        for (const DeckCardData& entry : deck) list.push_back(entry.cardData);
        return list;
    };
    // The powers are in no sorted order, so both a shuffle and a sort would show in the comparison
    // below.
    const std::vector<CardData*> whole = cards(Deck({80, 10, 60, 5, 50, 15}));
    const std::vector<CardData*> fiveCards = cards(Deck({5, 10, 15, 20, 25}));
    TournamentBattleSettings& settings = TournamentBattleState::Settings();
    // Hands over one pair of decks that must be refused. The capture is made before the call so
    // that it hears the warning.
    const auto hand = [&](std::vector<CardData*> player, std::vector<CardData*> opponent, const char* warning) {
        settings.testingPlayerDeck = std::move(player);
        settings.testingOpponentDeck = std::move(opponent);
        const LogCapture log;
        DebugSettings::links.handTestDecks();
        EXPECT_TRUE(log.Has(warning)) << warning;
        EXPECT_TRUE(battle->PlayerDeck().empty() && battle->OpponentDeck().empty()) << "neither deck is handed over";
    };
    // The refusals come before the accepted pair, as they expect both of the battle's decks to be
    // still empty. Five cards are one short of a whole deck.
    hand(fiveCards, whole, "There aren't enough cards in player deck!");
    hand(whole, fiveCards, "There aren't enough cards in opponent deck!");

    settings.testingPlayerDeck = whole;
    settings.testingOpponentDeck = cards(Deck({45, 40, 35, 30, 25, 20}));
    DebugSettings::links.handTestDecks();
    EXPECT_EQ(cards(battle->PlayerDeck()), settings.testingPlayerDeck) << "unshuffled, in authored order";
    EXPECT_EQ(cards(battle->OpponentDeck()), settings.testingOpponentDeck);
    for (const DeckCardData& entry : battle->PlayerDeck()) EXPECT_EQ(entry.upgradesAmount, 0);
}

}  // namespace
