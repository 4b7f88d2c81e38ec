/*
 * Tests the rules of the sort puzzle without a scene: dealing, moving, the win and stuck checks,
 * shuffling and restarting. Each element carries a Token that records the calls it gets, so a test
 * can check both where an element lies and what its payload was told. Positions come either from
 * the game's own random deals or from Lay, which sets them by hand. The fixture owns the payloads,
 * and the game holds only raw pointers to them.
 */
#include <gmock/gmock.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/services/random/random.h"
#include "minigames/puzzle/sort/sort_puzzle.h"
#include "support/log_capture.h"

namespace {

using SortGame::Element;
using SortGame::ElementPtr;

/// A payload that writes down what it is told.
struct Token : SortGame::ISortable {
    int kind = 0;
    std::vector<std::tuple<int, int, int>> told;  // stack, position, place in the moved group (-1 for a deal)
    void OnStackSet(int stackId, int position) override { told.emplace_back(stackId, position, -1); }
    void OnStackChange(int stackId, int position, int inGroup) override {
        told.emplace_back(stackId, position, inGroup);
    }
};

class SortPuzzleTest : public ::testing::Test {
protected:
    // A fixed seed makes each test draw the same deals on every run.
    void SetUp() override { Random::Seed(7); }

    // The vector holds owning pointers, so when it grows the Tokens stay where they are and the
    // raw pointers handed out earlier remain valid.
    Token* Make(int kind) {
        tokens.push_back(std::make_unique<Token>());
        tokens.back()->kind = kind;
        return tokens.back().get();
    }
    /// Lays stacks from kinds, bottom first, each element with a payload of its own.
    void Lay(const std::vector<std::vector<int>>& stacks, int capacity) {
        // Replaces the whole position. Adding elements here tells the payloads nothing, so their
        // records start empty and later hold only what the tested move reported.
        game.Stacks.assign(stacks.size(), SortGame::Stack<Token*>(capacity));
        for (size_t s = 0; s < stacks.size(); ++s)
            for (int kind : stacks[s]) {
                auto element = std::make_shared<Element<Token*>>(kind);
                element->SetValue(Make(kind));
                game.Stacks[s].Add(element);
            }
    }
    std::vector<int> Kinds(int stack) const {
        std::vector<int> kinds;
        for (int p = 0; p < game.Stacks[stack].Count(); ++p) kinds.push_back(game.Stacks[stack][p]->Id());
        return kinds;
    }

    // Declared before the game, so it is destroyed after it and the stacks never outlive the
    // payloads they point to.
    std::vector<std::unique_ptr<Token>> tokens;
    SortGame::SortGame<Token*> game;
    std::function<Token*(int)> make = [this](int kind) { return Make(kind); };
};

TEST_F(SortPuzzleTest, ARandomDealIsValidAndTellsEveryPayloadItsPlaceStackByStackBottomUp) {
    for (int round = 0; round < 30; ++round) {
        // Cleared each round so that the count below covers this deal alone: four of each of three
        // kinds, 12 in all.
        tokens.clear();
        ASSERT_TRUE(game.CreateFullyRandom(4, 4, 15, make, 3));
        ASSERT_EQ(tokens.size(), 12u) << "one payload per element, for the deal that stands";
        size_t next = 0;
        bool differentTops = false;
        for (int s = 0; s < 4; ++s) {
            ASSERT_GT(game.Stacks[s].Count(), 0) << "no stack is left empty";
            // Comparing with stack 0 is enough, for if any two tops differ, at least one of them
            // differs from stack 0.
            differentTops |= game.Stacks[s].TopId() != game.Stacks[0].TopId();
            for (int p = 0, run = 0; p < game.Stacks[s].Count(); ++p) {
                // Counts like neighbours from the bottom up and starts again at 1 on a change:
                // 0,0,1 gives 1, 2, 1.
                run = p > 0 && game.Stacks[s][p]->Id() == game.Stacks[s][p - 1]->Id() ? run + 1 : 1;
                EXPECT_LT(run, 3) << "no run of elementsPerType - 1 alike";
                Token* token = game.Stacks[s][p]->Value();
                EXPECT_EQ(token, tokens[next++].get()) << "made in stack order";
                EXPECT_EQ(token->kind, game.Stacks[s][p]->Id());
                EXPECT_EQ(token->told, (std::vector<std::tuple<int, int, int>>{{s, p, -1}}));
            }
        }
        EXPECT_TRUE(differentTops);
    }
}

TEST_F(SortPuzzleTest, DealsThatCanNeverBeValidStopAfterTwentyAndTheLastStands) {
    // Runs of one break the rule when a kind has two elements; one stack always shows one top.
    for (const auto& [stacks, perType, types] : {std::tuple{3, 2, 3}, std::tuple{1, 3, 2}}) {
        tokens.clear();
        // The counter runs on across deals, so only the difference belongs to this case.
        const auto draws = Random::DrawCount();
        ASSERT_TRUE(game.CreateFullyRandom(stacks, perType, 15, make, types));
        EXPECT_EQ(tokens.size(), static_cast<size_t>(perType * types));
        // Both cases deal 6 elements, so more than 114 draws must have been made, which a single
        // accepted deal would not come near.
        EXPECT_GT(Random::DrawCount() - draws, 19u * static_cast<uint64_t>(perType * types))
            << "twenty deals were drawn";
    }
}

TEST_F(SortPuzzleTest, ADealBeyondTheStacksCapacityIsRefusedAndLeavesThePositionAlone) {
    ASSERT_TRUE(game.CreateFullyRandom(3, 3, 15, make, 2));
    // Taken from a deal that succeeded, so the end of the test can show that three refusals left
    // it untouched.
    const auto before = game.Stacks[0].Count();
    LogCapture log;
    EXPECT_FALSE(game.CreateFullyRandom(2, 4, 3, make, 2)) << "8 elements into 6 places";
    EXPECT_FALSE(game.CreateRandom(2, 3, 3, make, 3, 5)) << "three kinds need three stacks";
    EXPECT_FALSE(game.CreateRandom(3, 4, 3, make, 3, 5)) << "a kind of four overflows a stack of three";
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(game.NumberOfStacks(), 3);
    EXPECT_EQ(game.Stacks[0].Count(), before);
}

TEST_F(SortPuzzleTest, AMoveCarriesWhatFitsInReverseAndTellsEachCardItsNewPlace) {
    // With a capacity of 7, stack 1 has two places left for the run of three on stack 0.
    Lay({{0, 1, 1, 1}, {2, 2, 2, 2, 2}, {}}, 7);
    ASSERT_TRUE(game.Move(0, 1, false)) << "no colour rule: any stack with room";
    EXPECT_EQ(Kinds(0), (std::vector<int>{0, 1})) << "a run of 3 onto 2 free places moves 2";
    EXPECT_EQ(Kinds(1), (std::vector<int>{2, 2, 2, 2, 2, 1, 1}));
    // Stack 1 held places 0 to 4, so the first card to arrive lies at 5 and the second at 6.
    Token* formerTop = game.Stacks[1][5]->Value();
    EXPECT_EQ(formerTop->told, (std::vector<std::tuple<int, int, int>>{{1, 5, 0}})) << "the former top lands lowest";
    EXPECT_EQ(game.Stacks[1][6]->Value()->told, (std::vector<std::tuple<int, int, int>>{{1, 6, 1}}));

    EXPECT_FALSE(game.Move(0, 1, false)) << "onto a full stack nothing moves";
    EXPECT_FALSE(game.Move(2, 0, false)) << "from an empty stack nothing moves";
    EXPECT_FALSE(game.Move(0, 1, true)) << "the colour rule refuses a different kind";
    // After the first move stack 0 is 0,1, so its top run is a single 1 and that alone goes
    // across.
    EXPECT_TRUE(game.Move(0, 2, true)) << "an empty stack takes any kind";
    EXPECT_EQ(Kinds(2), (std::vector<int>{1}));
}

TEST_F(SortPuzzleTest, WinAndStuckTestsReadTheTopRuns) {
    struct Case {
        std::vector<std::vector<int>> stacks;
        int capacity;
        bool win;
        bool stuck;
    };
    // Each row gives the stacks bottom first, their common capacity, and the expected win and
    // stuck answers. Empty stacks count as won, so a cleared table is both won and stuck.
    const Case cases[] = {
        {{{}, {}}, 4, true, true},
        {{{1, 0, 0, 0}, {}}, 4, true, false},  // below the top run nothing is looked at; the run may go aside
        {{{0, 1}, {0, 1}}, 2, false, true},    // full: nowhere to go
        {{{0, 1}, {1}}, 2, false, false},
        {{{0, 1, 1}, {0, 1}}, 3, false, true},  // the run of two does not fit whole
        {{{0, 0, 0}, {}}, 4, true, true},       // a lone run onto an empty stack of its size is pointless
        {{{0, 0, 0}, {}}, 4, true, false},      // onto a larger one it counts
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Comes before Lay because it also builds stacks, which Lay then replaces; only the size
        // of a complete run carries over.
        game.CreateRandom(1, 3, 3, make, 0, 0);  // sets three alike as a complete run
        Lay(c.stacks, c.capacity);
        // The last two rows hold the same cards, and only this larger capacity turns the answer
        // from stuck to movable.
        if (i == std::size(cases) - 1) game.Stacks[1].Capacity = 5;
        EXPECT_EQ(game.CheckWin(), c.win) << i;
        EXPECT_EQ(game.CheckNoMoreMoves(), c.stuck) << i;
    }
}

TEST_F(SortPuzzleTest, AReverseDealKeepsEveryElementAndRestartBringsItBack) {
    // Three kinds of three fill three stacks and leave the fourth free, so the twenty reverse
    // moves have somewhere to go.
    ASSERT_TRUE(game.CreateRandom(4, 3, 3, make, 3, 20));
    int elements = 0;
    for (int s = 0; s < 4; ++s) elements += game.Stacks[s].Count();
    EXPECT_EQ(elements, 9);
    EXPECT_FALSE(game.CheckWin()) << "twenty reverse moves leave it unsolved";
    const std::vector<int> dealt = Kinds(0);
    for (int s = 0; s < 4; ++s)
        for (int p = 0; p < game.Stacks[s].Count(); ++p)
            EXPECT_EQ(game.Stacks[s][p]->Value()->told.back(), std::make_tuple(s, p, -1));
    // Moves between every ordered pair with the colour rule off, to disturb the position before
    // Restart; the refused moves do not matter.
    for (int from = 0; from < 4; ++from)
        for (int to = 0; to < 4; ++to)
            if (from != to) game.Move(from, to, false);
    game.Restart();
    EXPECT_EQ(Kinds(0), dealt);
}

TEST_F(SortPuzzleTest, AShuffleWithNoReverseMoveLeftStopsAtOnce) {
    // Two full stacks of one place each leave no room anywhere, so not even the first of the five
    // steps can be made.
    Lay({{0}, {1}}, 1);
    LogCapture log;
    game.Shuffle(5);
    EXPECT_TRUE(log.Has("Shuffle completed at step 0."));
    EXPECT_EQ(Kinds(0), std::vector<int>{0});
    EXPECT_EQ(Kinds(1), std::vector<int>{1});
}

}  // namespace
