/*
 * Plays the memory minigame by simulated taps and checks pairs, misses, skips, dealing, payment
 * and a challenge level. Dealing, tapping and finding cards come from the shared base fixture:
 * Pair(true) gives two cards that match and Pair(false) two that do not, so a test need not know
 * the layout. Much depends on elapsed time, so a test runs part of an animation, looks, then runs
 * past its end and looks again.
 */
#include <gmock/gmock.h>

#include "collection/save/collection_rules.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/end_game_ui.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/minigame_fixture.h"
#include "minigames/puzzle/memory/memory_game_card.h"
#include "minigames/puzzle/memory/memory_game_state.h"

namespace {

using MemoryGame::MemoryGameCard;

class MemoryGameTest : public MiniGameTest {
protected:
    const MinigamesSave& Save() const { return SaveLoadManager::Instance().minigamesSave; }
    // Looks at the table's direct children; an empty table counts as still.
    bool AnythingMovesOnTheTable() const {
        for (const auto& card : table->Children())
            if (Tweens::IsTweening(*card)) return true;
        return false;
    }
};

TEST_F(MemoryGameTest, APairTappedByPointerMergesAndPaysItsStepsAndTheLastPairFinishesTheLevelOnce) {
    StartMemory();
    ASSERT_EQ(Cards().size(), 4u);
    const int before = Money();
    const int saved = SavedMoney();

    auto [first, second] = Pair(true);
    TapCard(*first);
    TapCard(*second);
    RunSeconds(1.5f);
    // The steps fit dividing what is left by the steps left, rounded down: 25/4 = 6 and 19/3 = 6
    // here, then 13/2 = 6 and 7 for the last pair, 25 together.
    EXPECT_EQ(Money() - before, 12) << "two steps of 25 in four: 6 and 6";
    EXPECT_EQ(SavedMoney(), saved) << "steps are written only when the level finishes";
    EXPECT_EQ(Cards().size(), 2u);

    auto [third, fourth] = Pair(true);
    TapCard(*third);
    TapCard(*fourth);
    // This look comes about 1.5 s after the taps, inside the 2 s wait; the next one, at about 2.5
    // s, is past it.
    RunSeconds(1.5f);
    EXPECT_EQ(Save().LevelTotal(), 0) << "the level ends 2 s after the last merge";
    RunSeconds(1);
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(SavedMoney(), saved + 25);
    EXPECT_EQ(Save().LevelTotal(), 1);
    EXPECT_EQ(Save().GetGameLevel("MemoryGameState"), 1);
    EXPECT_FALSE(ClickManager::Instance()->Active());
    EXPECT_TRUE(endScreen->Visible());
    EXPECT_TRUE(CollectionRules::Current().Player().TutorialCompleted()) << "the first level ever ends the tutorial";

    // A skip paid after the end finishes nothing and pays nothing.
    memory->OnRewardedVideo(true);
    RunFrames(2);
    EXPECT_EQ(Save().LevelTotal(), 1);
    EXPECT_EQ(Money() - before, 25);
}

TEST_F(MemoryGameTest, ATwoCardMissTurnsBackAndAThirdTapTurnsAShownMissBackAtOnce) {
    StartMemory();
    auto [first, second] = Pair(false);
    TapCard(*first);
    TapCard(*second);
    // At 0.6 s both cards have turned up and still show the miss. At 1.8 s the shake and the turn
    // back are over.
    RunSeconds(0.6f);
    EXPECT_TRUE(first->Revealed());
    EXPECT_TRUE(second->Revealed());
    RunSeconds(1.2f);
    EXPECT_FALSE(first->Revealed()) << "shaken, then turned face down";
    EXPECT_FALSE(second->Revealed());

    TapCard(*first);
    TapCard(*second);
    // The same miss again, now interrupted while both cards still show.
    RunSeconds(0.55f);
    MemoryGameCard* third = nullptr;
    // Four cards lie on the table, so two qualify; the loop keeps the later one, and either would
    // do.
    for (MemoryGameCard* card : Cards())
        if (card != first && card != second) third = card;
    TapCard(*third);
    // Just past the 0.35 s fast turn, so a slower way back would still show the cards face up.
    RunSeconds(0.4f);
    EXPECT_FALSE(first->Revealed()) << "a fast turn of 0.35 s, without waiting for the shake";
    EXPECT_FALSE(second->Revealed());
    EXPECT_TRUE(third->Revealed());
}

TEST_F(MemoryGameTest, ASkipInMidPlayPaysTheRestOnceAndLeavesACleanTable) {
    StartMemory();
    const int before = Money();
    auto [first, second] = Pair(true);
    TapCard(*first);
    TapCard(*second);
    RunSeconds(0.6f);            // the pair is merging, a step not yet paid
    TapCard(*Pair(true).first);  // one card of the other pair, turning
    memory->OnRewardedVideo(true);
    RunFrames(1);
    EXPECT_EQ(table->ChildCount(), 0u);
    EXPECT_TRUE(memory->Cards().empty());
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(Save().LevelTotal(), 1);
    // Longer than the merge and the 2 s wait before a finish, so anything the skip failed to stop
    // would pay or finish again by now.
    RunSeconds(3);
    EXPECT_EQ(Money() - before, 25) << "nothing left running pays a step later";
    EXPECT_EQ(Save().LevelTotal(), 1);
    EXPECT_FALSE(AnythingMovesOnTheTable());
}

TEST_F(MemoryGameTest, ASkipBeforeTheDealPaysThisLevelsOwnPrizeAndNoCardIsDealt) {
    OpenLoop();
    // An earlier level left part of its prize unpaid.
    ProgressionManager::InitRewardSequence(5);
    // Pays one step of five and leaves four open in the shared reward sequence. Entering memory
    // has to replace that rest with its own prize, even when the skip comes before the deal.
    ProgressionManager::GiveNextReward({0, 0, 0});
    // Read after the old step is paid, so the 25 checked below belongs to the new level alone.
    const int before = Money();
    GameStateManager::SetState<MemoryGameState>(true);
    RunFrames(2);
    memory->OnRewardedVideo(true);
    // Gives a deal still pending from the enter time to happen, so the empty table shows that the
    // skip cancelled it.
    RunSeconds(3);
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(table->ChildCount(), 0u);
    EXPECT_EQ(Save().LevelTotal(), 1);
}

TEST_F(MemoryGameTest, ALevelWithNoPatternOfItsSizeIsLoggedAndLaidInAPlainGrid) {
    // One completed level moves memory to its second, which needs six cards, a size the test
    // patterns do not offer.
    StartMemory([](SaveLoadManager& store) {
        store.minigamesSave.UnlockGame("MemoryGameState");
        store.minigamesSave.CompleteLevel();
    });
    EXPECT_TRUE(log.Has("There is no suitable grid pattern!"));
    ASSERT_EQ(Cards().size(), 6u);
    std::vector<glm::vec3> places;
    for (MemoryGameCard* card : Cards()) places.push_back(card->GetTransform().Position());
    // Compares each pair of places once, 15 pairs for six cards. Starting j behind i keeps a card
    // from being measured against itself.
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_GT(glm::distance(places[i], places[j]), 6.f) << "no two cards on one place";
}

TEST_F(MemoryGameTest, TapsBeforeTheCardsTurnFaceDownAreIgnored) {
    OpenLoop();
    GameStateManager::SetState<MemoryGameState>(true);
    RunSeconds(1.7f);
    // The cards are already dealt at 1.7 s but play has not begun. Had it begun, the tap below
    // would be an ordinary move and the test would show nothing.
    ASSERT_FALSE(memory->GameStarted());
    TapCard(*Cards().front());
    RunSeconds(0.1f);
    EXPECT_TRUE(std::ranges::none_of(Cards(), [](const MemoryGameCard* card) { return card->Merging(); }));
    RunSeconds(2.5f);
    EXPECT_TRUE(memory->GameStarted());
    EXPECT_TRUE(std::ranges::none_of(Cards(), [](const MemoryGameCard* card) { return card->Revealed(); }));
}

TEST_F(MemoryGameTest, TheSpaceKeyPlaysAPairOnlyWhileTheDesignersCheatsAreOn) {
    StartMemory();
    // Counts the face-up cards afresh at each call, so it can be used before and after the cheat.
    const auto revealed = [this] {
        return std::ranges::count_if(Cards(), [](const MemoryGameCard* card) { return card->Revealed(); });
    };
    Input::QueueKey("space");
    RunFrames(2);
    EXPECT_EQ(revealed(), 0);
    GameDesign::Debug().progressionShopButtons = true;
    Input::QueueKey("space");
    RunFrames(2);
    GameDesign::Debug().progressionShopButtons = false;
    EXPECT_EQ(revealed(), 2);
    RunSeconds(3);
    EXPECT_EQ(Cards().size(), 2u) << "the two it turned were a pair";
}

}  // namespace

namespace {

// Adds nothing to the memory fixture; it gives the challenge test a suite name of its own.
class ChallengeLevelTest : public MemoryGameTest {};

TEST_F(ChallengeLevelTest, AChallengeDealsFromTheChallengeRowsAndEndsWithoutTheButtons) {
    OpenLoop();
    int completed = 0;
    // The event is static while the counter is a local of this test, so the handler has to be
    // removed before the test returns.
    ChallengeLevelManager::OnChallengeLevelCompleted.Add(this, [&completed] { ++completed; });
    ChallengeLevelManager& challenges = *ChallengeLevelManager::Instance();
    // Starting the challenge also enters the memory game, so no SetState call is needed here.
    challenges.StartChallengeLevel("MemoryGameState");
    RunSeconds(1.2f);
    EXPECT_TRUE(challenges.IsDoingChallengeLevel());
    EXPECT_EQ(Cards().size(), 8u) << "the challenge row deals four pairs";
    memory->OnRewardedVideo(true);
    RunFrames(1);
    EXPECT_FALSE(challenges.IsDoingChallengeLevel());
    EXPECT_EQ(completed, 1);
    // The challenge counts towards the level total like an ordinary level.
    EXPECT_EQ(Save().LevelTotal(), 1);
    EXPECT_FALSE(endScreen->buttonsContainer->ActiveSelf()) << "a challenge shows no continue or play again";
    // With no button to close it, the end screen has to leave by itself, here within a second.
    RunSeconds(1);
    EXPECT_FALSE(endScreen->Visible());
    ChallengeLevelManager::OnChallengeLevelCompleted.RemoveAll(this);
}

}  // namespace
