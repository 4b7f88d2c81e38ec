/*
 * Plays the mahjong minigame by simulated taps on a small layered table and checks picks, matches,
 * hints, dealing, payment, the guide and the skip. The fixture writes a grid pattern and the level
 * rows, stores a table builder and collects static game events as letters in a string. Tests ask
 * the state which cards can be picked: Free filters its card list through FreeCard, FreeTriple
 * finds a kind with three such cards, and MatchFreeTriple taps them. A match drops its cards from
 * that list at once while their objects still fly, so the list and the table's children can differ
 * for a while.
 */
#include <gmock/gmock.h>

#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_object.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/end_game_ui.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/minigame_fixture.h"
#include "minigames/puzzle/mahjong/mahjong_card_animator.h"
#include "minigames/puzzle/mahjong/mahjong_game_card.h"
#include "minigames/puzzle/mahjong/mahjong_game_state.h"
#include "minigames/puzzle/mahjong/mahjong_tutorial_ui.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

using MahjongGame::MahjongGameCard;

constexpr glm::vec3 Centre{2400, 0, 0};

/// Two ground cards lie free and two lie under a card each: four free at the start.
constexpr const char* Corners = R"([{"x": 0, "y": 0, "z": 0}, {"x": 2, "y": 0, "z": 0}, {"x": 0, "y": 0, "z": 2},
    {"x": 2, "y": 0, "z": 2}, {"x": 0, "y": 1, "z": 0}, {"x": 2, "y": 1, "z": 2}])";

MahjongGameCard& BareCard(Object& table) {
    Object& root = table.AddChild("Card");
    root.Add<MahjongGame::MahjongCardAnimator>();
    Object& click = root.AddChild("Click");
    click.Add<Pickable>().size = {6.3f, 0.4f, 8.8f};
    auto& target = click.Add<ClickTarget>();
    auto& card = root.Add<MahjongGameCard>();
    // The pick box is on the child and the card component on the root, so the pointer's release
    // has to be passed on here.
    target.onMouseUp.Add(&card, &MahjongGameCard::OnClick);
    card.selectedObj = &root.AddChild("Picked");
    card.lockedObj = &root.AddChild("Lock");
    return card;
}

class MahjongGameTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // The game row names the collection and the collection names the pattern, each by path, so
        // the paths in these writes must agree.
        Write("ScriptableData/Design/MahjongPatterns", R"({"type": "GridPatternCollection",
            "patterns": ["ScriptableData/Design/Corners"]})");
        Write("ScriptableData/Design/Corners",
              std::string(R"({"type": "GridPattern", "gridData": {"positions": )") + Corners + "}}");
        // Two couples mean two groups of three, the six cells of the pattern. The second level
        // asks for three groups, nine cards, for which no pattern is written.
        AddGame("Mahjong", R"("levelsSettings": [{"numberOfCouples": 2}, {"numberOfCouples": 3}],
            "challengeLevelsSettings": [{"numberOfCouples": 2}],
            "patternCollection": "ScriptableData/Design/MahjongPatterns")");
        buildTable = [this] {
            Object& root = AddTable("Mahjong", "MahjongGame", Centre, {0, 60, -20});
            Object& stateObject = root.AddChild("Mahjong State");
            mahjong = &stateObject.Add<MahjongGameState>();
            mahjongTable = &stateObject.AddChild("Cards");
            mahjong->table = mahjongTable;
            mahjong->mahjongCardPrefab = [](Object& parent) -> MahjongGameCard& { return BareCard(parent); };
            AddHand();
            guide = &Object::Create("Mahjong Tutorial").Add<MahjongGame::MahjongTutorialUI>();
        };
        // Letters in the record: S for a card picked, D for the picks dropped, M for a match, E
        // for the level's end. Unpicking a card by tapping it again leaves no letter.
        MahjongGameState::OnCardSelected.Add(this, [this] { events += "S"; });
        MahjongGameState::OnCardsDeselected.Add(this, [this] { events += "D"; });
        MahjongGameState::OnMatch.Add(this, [this] { events += "M"; });
        MahjongGameState::OnGameEnd.Add(this, [this] { events += "E"; });
    }
    // The handlers capture this fixture and sit on static events, so they have to come off before
    // it is destroyed.
    void TearDown() override {
        MahjongGameState::OnCardSelected.RemoveAll(this);
        MahjongGameState::OnCardsDeselected.RemoveAll(this);
        MahjongGameState::OnMatch.RemoveAll(this);
        MahjongGameState::OnGameEnd.RemoveAll(this);
        MiniGameTest::TearDown();
    }

    // The guide is left alive here. The 0.7 s run after the enter counts towards the times the
    // guide tests check.
    void StartMahjong(const std::function<void(SaveLoadManager&)>& prepare = {}) {
        OpenLoop(prepare);
        GameStateManager::SetState<MahjongGameState>(true);
        RunSeconds(0.7f);
    }
    const MinigamesSave& Save() const { return SaveLoadManager::Instance().minigamesSave; }

    // The pointers come from the state's list and not from the table's children, so a matched card
    // still in flight is not reported. Without a kind, free cards of any kind are listed.
    std::vector<MahjongGameCard*> Free(const CardData* kind = nullptr) const {
        std::vector<MahjongGameCard*> free;
        for (const auto& card : mahjong->cards)
            if (card.mahjongCard && mahjong->FreeCard(card.logicPosition) && (!kind || card.cardData == kind))
                free.push_back(card.mahjongCard.Get());
        return free;
    }
    /// The kind with three free cards.
    const CardData* FreeTriple() const {
        for (MahjongGameCard* card : Free())
            if (Free(card->cardData).size() >= 3) return card->cardData;
        // Check for null before passing the result on: Free takes null as no filter, not as an
        // empty answer.
        return nullptr;
    }
    void TapCard(const MahjongGameCard& card) { Tap(card.GetTransform().Position()); }
    /// A covered card shows only its near edge beside the card lying on it.
    void TapNearEdge(const MahjongGameCard& card) { Tap(card.GetTransform().Position() + glm::vec3(0, 0, -4.1f)); }
    void MatchFreeTriple() {
        const CardData* kind = FreeTriple();
        ASSERT_NE(kind, nullptr);
        // The triple is listed before the first tap, because the third tap takes these cards out
        // of the state's list.
        const auto triple = Free(kind);
        for (int i = 0; i < 3; ++i) TapCard(*triple[static_cast<size_t>(i)]);
    }

    MahjongGameState* mahjong = nullptr;
    Object* mahjongTable = nullptr;
    Ref<MahjongGame::MahjongTutorialUI> guide;
    std::string events;
};

TEST_F(MahjongGameTest, TriplesTappedByPointerFlyOffPayTheirStepsAndTheLastFinishesTheLevelOnce) {
    StartMahjong();
    ASSERT_EQ(mahjong->cards.size(), 6u);
    EXPECT_EQ(mahjong->couplesCount, 2);
    EXPECT_EQ(Free().size(), 4u) << "the two cards under the corners are covered";
    const int before = Money();
    const int saved = SavedMoney();

    MatchFreeTriple();
    EXPECT_EQ(events, "SSSM");
    EXPECT_EQ(mahjong->cards.size(), 3u) << "a match leaves the table at once";
    EXPECT_EQ(Free().size(), 3u) << "and frees what lay under it";
    RunSeconds(1);
    // The steps fit dividing what is left by the steps left, rounded down: 25/6 = 4, 21/5 = 4,
    // 17/4 = 4.
    EXPECT_EQ(Money() - before, 12) << "three steps of 25 in six";
    EXPECT_EQ(SavedMoney(), saved);

    MatchFreeTriple();
    EXPECT_EQ(events, "SSSMSSSEM") << "the level's end is told before its last match";
    // The two looks fall about 1.5 s and 2.5 s after the last match, one on each side of the 2 s
    // wait.
    RunSeconds(1.5f);
    EXPECT_EQ(Save().LevelTotal(), 0) << "the level ends 2 s after the last match";
    RunSeconds(1);
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(SavedMoney(), saved + 25);
    EXPECT_EQ(Save().GetGameLevel("MahjongGameState"), 1);
    EXPECT_EQ(mahjongTable->ChildCount(), 0u) << "every card flew off and was destroyed";
    EXPECT_TRUE(endScreen->Visible());
}

TEST_F(MahjongGameTest, ACoveredCardOrAnotherKindDropsThePicksAndAPickedCardTappedAgainIsUnpicked) {
    StartMahjong();
    const CardData* kind = FreeTriple();
    ASSERT_NE(kind, nullptr);
    const auto triple = Free(kind);
    MahjongGameCard* other = nullptr;
    // Four cards are free and three of them are the triple, so one card of the other kind remains
    // to be found.
    for (MahjongGameCard* card : Free())
        if (card->cardData != kind) other = card;
    MahjongGameCard* covered = nullptr;
    for (const auto& card : mahjong->cards)
        if (!mahjong->FreeCard(card.logicPosition)) covered = card.mahjongCard.Get();
    ASSERT_TRUE(other && covered);

    TapCard(*triple[0]);
    TapCard(*triple[1]);
    // Three taps leave two letters, since taking a pick back raises neither S nor D.
    TapCard(*triple[1]);
    EXPECT_TRUE(triple[0]->Selected());
    EXPECT_FALSE(triple[1]->Selected()) << "only the card tapped again is unpicked";
    EXPECT_EQ(events, "SS");

    TapCard(*triple[1]);
    TapCard(*other);
    EXPECT_EQ(events, "SSSD");
    EXPECT_TRUE(mahjong->SelectedCards().empty());
    EXPECT_FALSE(other->Selected()) << "the card of the other kind is not picked";

    TapCard(*triple[0]);
    // The pick box is 8.8 deep, so its near edge lies 4.4 from the centre. TapNearEdge aims 4.1
    // out, 0.3 inside that edge, where the covering card does not catch the tap.
    TapNearEdge(*covered);
    EXPECT_EQ(events, "SSSDSD");
    EXPECT_FALSE(covered->Selected());
    EXPECT_EQ(mahjong->cards.size(), 6u);
}

TEST_F(MahjongGameTest, TheHintNamesAnUnpickedCardOfTheKindWithTheMostFreeCards) {
    StartMahjong();
    const CardData* kind = FreeTriple();
    Transform* hint = mahjong->GetHintMove();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetObject().Get<MahjongGameCard>()->cardData, kind) << "a free triple before a lone card";
    const auto triple = Free(kind);
    TapCard(*triple[0]);
    TapCard(*triple[1]);
    ASSERT_NE(mahjong->GetHintMove(), nullptr);
    // With two of the three picked, one card completes the match, so the hint can be compared with
    // that exact transform and not just by kind.
    EXPECT_EQ(mahjong->GetHintMove(), &triple[2]->GetTransform());
}

TEST_F(MahjongGameTest, ALevelWithNoPatternOfItsSizeIsLoggedAndLaidInOneLayer) {
    StartMahjong([](SaveLoadManager& store) {
        store.minigamesSave.UnlockGame("MahjongGameState");
        store.minigamesSave.CompleteLevel();
    });
    EXPECT_TRUE(log.Has("There is no suitable grid pattern for size 9!"));
    ASSERT_EQ(mahjong->cards.size(), 9u);
    // As many free cards as cards on the table means that no card lies on another.
    EXPECT_EQ(Free().size(), 9u);
    EXPECT_EQ(mahjong->couplesCount, 3);
}

TEST_F(MahjongGameTest, ADealPlacesWhatFitsAndSaysHowManyKindsFoundAPlace) {
    StartMahjong();
    // The kinds are read back from the dealt table so the deals below work with real card data.
    // They stand in the order they first appear, and the dealing order checked further down is
    // this order.
    std::vector<CardData*> kinds;
    for (const auto& card : mahjong->cards)
        if (std::ranges::find(kinds, card.cardData) == kinds.end()) kinds.push_back(card.cardData);
    ASSERT_EQ(kinds.size(), 2u);
    const auto deal = [&](std::vector<GridCell> cells) {
        // Positions run parallel to cells, so both need the same length. They can all be Centre,
        // because the checks ask about freedom by cell and not by place in the world.
        return mahjong->GenerateLevel(kinds, cells, std::vector<glm::vec3>(cells.size(), Centre));
    };
    struct Case {
        const char* what;
        std::vector<GridCell> cells;
        int placed;
    };
    // In the last case the upper cards sit at z 1 and so overlap the cards at z 0 and z 2 below
    // them. Just the two upper cards are free, too few for a group of three, so nothing is placed.
    const Case cases[] = {
        {"three free cards freeing nothing are left to the last kind", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 1},
        {"six flat cards take both kinds", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0, 2}, {2, 0, 2}, {4, 0, 2}}, 2},
        {"two cards straddling four leave only two free",
         {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {2, 0, 2}, {0, 1, 1}, {2, 1, 1}},
         0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deal(c.cells), c.placed) << c.what;
        // A deal replaces the one before it: the counts run 3, 6, 0 and do not add up.
        EXPECT_EQ(mahjong->cards.size(), static_cast<size_t>(c.placed * 3)) << c.what;
    }
    // Matched in dealing order, each triple is free once those dealt before it are gone.
    for (int round = 0; round < 50; ++round) {
        // Free at the start are both upper cards and two on the ground. If the first kind took
        // both ground cards and one upper, the other upper card would still cover one and the
        // second kind would have two free cards. So the first kind has to get both upper cards and
        // one from the ground, in each of the fifty deals.
        ASSERT_EQ(deal({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {2, 0, 2}, {0, 1, 0}, {2, 1, 2}}), 2);
        for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
            for (const auto& card : mahjong->cards)
                if (card.cardData == *kind) ASSERT_TRUE(mahjong->FreeCard(card.logicPosition));
            // Erasing the kind does to the list what a match does, without taps. FreeCard then
            // judges the next kind against the cards that remain.
            std::erase_if(mahjong->cards, [&](const auto& card) { return card.cardData == *kind; });
        }
    }
}

TEST_F(MahjongGameTest, TheFirstLevelsHandTapsTheHintAfterTheLineAndHidesWhileAFingerIsDown) {
    StartMahjong();
    // StartMahjong has used 0.7 s, so the looks fall at 2.2 s and 2.5 s after the enter, on each
    // side of the hand's 2.3 s.
    RunSeconds(1.5f);
    EXPECT_FALSE(HandShown()) << "the line comes 2 s after the enter, the hand 0.3 s later";
    RunSeconds(0.3f);
    ASSERT_TRUE(HandShown());
    const Transform* hint = mahjong->GetHintMove();
    ASSERT_NE(hint, nullptr);
    // The hand is expected 2 units from the card's centre towards its near edge, so the target is
    // shifted before it is turned into screen pixels.
    const glm::vec2 aim(Camera::Main()->WorldToScreenPoint(hint->Position() + glm::vec3(0, 0, -2)));
    EXPECT_LT(glm::distance(glm::vec2(virtualHand->hand->transform.Position()), aim), 120.f);

    Input::QueuePointer(Input::PointerEvent::Kind::Down, {5, 5});
    RunSeconds(1);
    EXPECT_FALSE(HandShown()) << "a finger on the screen keeps the hand away";
    Input::QueuePointer(Input::PointerEvent::Kind::Up, {5, 5});
    RunSeconds(0.5f);
    EXPECT_TRUE(HandShown());

    MatchFreeTriple();
    // The second triple is tapped while the first still flies. That works because the first match
    // has already left the list and uncovered the cards beneath it.
    MatchFreeTriple();
    // The guide still exists at this point and can be asked. Three seconds later the level has
    // ended and the reference is empty.
    EXPECT_FALSE(guide->Guiding()) << "the last triple ends the guide";
    RunSeconds(3);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(guide) << "the level's end destroys it for the run";
}

TEST_F(MahjongGameTest, ALaterLevelDestroysTheGuideOnEnter) {
    StartMahjong([](SaveLoadManager& store) {
        store.minigamesSave.UnlockGame("MahjongGameState");
        store.minigamesSave.CompleteLevel();
    });
    EXPECT_FALSE(guide);
    // This ends 3.7 s after the enter, past the 2.3 s at which a first level shows the hand.
    RunSeconds(3);
    EXPECT_FALSE(HandShown());
}

TEST_F(MahjongGameTest, TheSpaceKeyMatchesAFreeTripleOnlyWhileTheDesignersCheatsAreOn) {
    StartMahjong();
    Input::QueueKey("space");
    RunFrames(2);
    EXPECT_EQ(mahjong->cards.size(), 6u);
    // The same key is pressed as before with this one switch changed. It is turned off again right
    // after the frames that need it, so it does not stay on for later tests.
    GameDesign::Debug().progressionShopButtons = true;
    Input::QueueKey("space");
    RunFrames(2);
    GameDesign::Debug().progressionShopButtons = false;
    EXPECT_EQ(mahjong->cards.size(), 3u);
    EXPECT_EQ(events, "SSSM");
}

TEST_F(MahjongGameTest, ASkipDuringAFlightClearsTheTablePaysTheRestAndFinishesOnce) {
    StartMahjong();
    const int before = Money();
    const auto triple = Free(FreeTriple());
    // A Ref, unlike a raw pointer, tells whether the card still exists. MatchFreeTriple repeats
    // the same search on an unchanged table, so it taps this very card.
    const Ref<MahjongGameCard> flying(*triple[0]);
    MatchFreeTriple();
    RunSeconds(0.3f);
    ASSERT_TRUE(flying);
    // Proves the skip comes in mid-flight; after a landing the checks below could pass without
    // testing an interruption.
    ASSERT_GT(flying->GetTransform().Position().y, 1.f) << "on its way to the match point";
    mahjong->OnRewardedVideo(true);
    RunFrames(2);
    EXPECT_EQ(mahjongTable->ChildCount(), 0u);
    EXPECT_TRUE(mahjong->cards.empty());
    EXPECT_EQ(Money() - before, 25) << "the whole prize, once";
    EXPECT_EQ(Save().LevelTotal(), 1);
    // Long enough for the flight and the 2 s wait before a finish to run out, had the skip left
    // either of them going.
    RunSeconds(3);
    EXPECT_EQ(Money() - before, 25) << "no flight lands after the skip";
    EXPECT_EQ(Save().LevelTotal(), 1);
}

}  // namespace
