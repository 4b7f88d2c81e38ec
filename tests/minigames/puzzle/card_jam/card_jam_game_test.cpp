/*
 * Plays the card jam minigame through simulated taps and frames, then checks the bar, the money,
 * the save, the end screen and the tutorial guide. The fixture writes the level settings and
 * stores a builder for a bare table; a test may rewrite the settings or prepare the save before
 * StartCardJam opens the loop and enters the state. From then on taps and elapsed time drive the
 * game, while static game events append letters to a string, so one comparison covers both which
 * events came and their order. The last test needs no scene: it plays the puzzle's plain model,
 * with ints for kinds.
 */
#include <gmock/gmock.h>

#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/end_game_ui.h"
#include "minigames/framework/game_ui.h"
#include "minigames/minigame_fixture.h"
#include "minigames/puzzle/card_jam/card_jam_column.h"
#include "minigames/puzzle/card_jam/card_jam_game_animator.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/card_jam/card_jam_puzzle.h"
#include "minigames/puzzle/card_jam/card_jam_slot.h"
#include "minigames/puzzle/card_jam/card_jam_tutorial.h"
#include "minigames/puzzle/card_jam/card_jam_ui.h"
#include "minigames/puzzle/card_jam/jam_card.h"
#include "minigames/puzzle/memory/memory_game_state.h"
#include "support/camera_pose.h"
#include "ui/counters/currency_ui.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

constexpr glm::vec3 Centre{2700, 0, 0};

JamCard& BareCard(Object& column) {
    Object& root = column.AddChild("Card");
    root.Add<CardJamGameAnimator>();
    auto& card = root.Add<JamCard>();
    card.lockedObj = &root.AddChild("Lock");
    Object& click = root.AddChild("Click");
    click.Add<Pickable>().size = {6.3f, 0.3f, 8.8f};
    // The pick box sits on a child, so the click must be handed on to the card on the root. It is
    // the pointer's release that counts, not its press.
    click.Add<ClickTarget>().onMouseUp.Add(&card, &JamCard::OnClick);
    return card;
}

CardJamSlot& BareSlot(Object& bar) {
    Object& root = bar.AddChild("Slot");
    auto& slot = root.Add<CardJamSlot>();
    Object& marker = root.AddChild("Card Place");
    // A card that lands here is expected to take this 0.7 times the bar's own scale; the tall
    // screen test relies on the number.
    marker.transform.SetLocalScale(glm::vec3(0.7f));
    slot.cardPosTrans = &marker;
    return slot;
}

/// Card jam beside memory: level 0 deals three triples in order round four columns (A A A B / B B C / C C), into
/// a bar of `slots`; level 1 deals at random.
class CardJamGameTest : public MiniGameTest {
protected:
    // Five slots are the default. The table is not built here: buildTable just stores how to build
    // it, so a test can still call WriteSettings with another slot count before it starts the
    // game.
    void SetUp() override {
        MiniGameTest::SetUp();
        WriteSettings(5);
        buildTable = [this] {
            Object& root = Object::Create("CardJam Game");
            root.transform.SetPosition(Centre);
            Camera& pose = AddCameraPose(root, "CardJamGame", {0, 110, -30}, Centre + glm::vec3(0, 0, 6));
            Object& stateObject = root.AddChild("CardJam State");
            cardJam = &stateObject.Add<CardJamGameState>();
            cardJam->cameraPose = &pose.GetObject();
            Object& columns = stateObject.AddChild("Columns");
            Object& bar = stateObject.AddChild("Bar");
            bar.transform.SetLocalPosition({0, 0, -16});
            cardJam->table = &columns;
            cardJam->columnsContainer = &columns;
            cardJam->slotsContainer = &bar;
            cardJam->jamCardPrefab = [](Object& parent) -> JamCard& { return BareCard(parent); };
            cardJam->columnPrefab = [](Object& parent) -> CardJamColumn& {
                return parent.AddChild("Column").Add<CardJamColumn>();
            };
            cardJam->slotPrefab = [](Object& parent) -> CardJamSlot& { return BareSlot(parent); };
            Object& panel = Object::Create("GameOver");
            panel.Add<Canvas>();
            panel.Add<CanvasGroup>();
            gameOver = &panel.Add<CardJamUI>();
            cardJam->cardJamUI = gameOver;
            AddHand();
            guide = &Object::Create("CardJam Tutorial").Add<CardJamTutorial>();
        };
        // Letters in the record: T and the count for a cleared group, L for a tapped card that is
        // not free, J for a jam. The events are static, so the handlers are registered under this
        // fixture to be found again in TearDown.
        CardJamGameState::OnCoupleCompleted.Add(this, [this](int count) { events += "T" + std::to_string(count); });
        JamCard::OnLockedCardSelected.Add(this, [this] { events += "L"; });
        CardJamGameState::OnJammed.Add(this, [this] { events += "J"; });
    }
    // The handlers capture this fixture. One left on a static event would write into a destroyed
    // object when a later test raises that event.
    void TearDown() override {
        CardJamGameState::OnCoupleCompleted.RemoveAll(this);
        JamCard::OnLockedCardSelected.RemoveAll(this);
        CardJamGameState::OnJammed.RemoveAll(this);
        MiniGameTest::TearDown();
    }

    // The same row serves level 0, level 1 and the challenge, so the levels differ in how they
    // deal and not in size. Three couples stand for three groups of three, nine cards.
    void WriteSettings(int slots) {
        const std::string row = R"({"couplesAmount": 3, "columnsAmount": 4, "slotsAmount": )" + std::to_string(slots) +
                                R"(, "spacing": {"x": 7.2, "y": 0, "z": 9.4}})";
        AddGame("CardJam", R"("slotsSpacing": 5.1, "levelsSettings": [)" + row + ", " + row +
                               R"(], "challengeLevelsSettings": [)" + row + "]");
    }

    /// Enters card jam at its saved level (0 unless `prepare` says otherwise), the guide off unless asked for.
    void StartCardJam(const std::function<void(SaveLoadManager&)>& prepare = {}, bool guided = false) {
        OpenLoop([&](SaveLoadManager& store) {
            // Unlocking comes first, so that prepare can complete a level with card jam already
            // among the unlocked games.
            store.minigamesSave.UnlockGame("CardJamGameState");
            if (prepare) prepare(store);
        });
        if (!guided) {
            // A living guide refuses taps on cards it does not point at, so free play needs it
            // gone before the state is entered. The one frame lets the destruction take effect.
            Destroy(guide->GetObject());
            RunFrames(1);
        }
        GameStateManager::SetState<CardJamGameState>(true);
        RunSeconds(0.8f);
    }

    const MinigamesSave& Save() const { return SaveLoadManager::Instance().minigamesSave; }
    // The column must still hold a card, since the front one is dereferenced without a check.
    JamCard& Front(int column) const { return *cardJam->Columns()[static_cast<size_t>(column)]->Cards().front(); }
    void TapCard(const JamCard& card) { Tap(card.GetTransform().Position()); }
    /// Taps a column's front card and lets it land.
    void Take(int column) {
        TapCard(Front(column));
        // Time for the flight into the bar, so Bar() can be read straight afterwards.
        RunSeconds(0.45f);
    }
    /// What the bar holds, left to right, as the names of the kinds ("Card3"); "-" for a free slot.
    std::string Bar() const {
        // Each entry ends with a space, the last one included, so expected strings must end with
        // one too.
        std::string bar;
        for (const auto& slot : cardJam->Slots())
            bar += (slot->Card ? slot->Card->cardData->cardName : std::string("-")) + " ";
        return bar;
    }
    std::string Kind(int column) const { return Front(column).cardData->cardName; }

    CardJamGameState* cardJam = nullptr;
    CardJamUI* gameOver = nullptr;
    Ref<CardJamTutorial> guide;
    std::string events;
};

TEST_F(CardJamGameTest, FreeCardsTappedByPointerJoinTheirCopiesTriplesFlyOffPayingAndTheLastEndsTheLevelOnce) {
    // Nine cards go round the columns as A A A B, then B B C C, then a last C, so column 0 holds
    // A, B and C from front to back. The takes below follow from that.
    StartCardJam();
    ASSERT_EQ(cardJam->SpawnedCards.size(), 9u);
    const std::string a = Kind(0), b = Kind(3);
    ASSERT_EQ(Kind(1), a);
    ASSERT_EQ(Kind(2), a);
    const int before = Money();
    const int saved = SavedMoney();

    Take(3);
    Take(0);
    EXPECT_EQ(Bar(), b + " " + a + " - - - ");
    // The column's next card is still sliding to the front: a tap there only shakes it.
    TapCard(Front(1));
    RunFrames(1);
    // The old front card was tapped a frame ago and has already left the column's list, so front()
    // now names the card that lay behind it.
    const JamCard& next = *cardJam->Columns()[1]->Cards().front();
    EXPECT_FALSE(next.Free()) << "freed only once it has arrived";
    TapCard(next);
    EXPECT_EQ(events, "L");
    RunSeconds(0.5f);
    EXPECT_EQ(Bar(), b + " " + a + " " + a + " - - ");
    EXPECT_EQ(Kind(0), b);
    Take(0);
    EXPECT_EQ(Bar(), b + " " + b + " " + a + " " + a + " - ") << "a copy goes beside its kind, the rest move right";

    // This third A fills the fifth and last slot (B B A A A), yet no J is recorded: a full bar
    // that holds a triple is not a jam.
    Take(2);
    RunSeconds(0.5f);
    // The steps fit dividing what is left by the steps left, rounded down: 25/9 = 2, 23/8 = 2,
    // 21/7 = 3.
    EXPECT_EQ(Money() - before, 7) << "three steps of 25 in nine: 2, 2 and 3";
    EXPECT_EQ(SavedMoney(), saved) << "steps are written only at the finish";
    EXPECT_EQ(events, "LT3");
    EXPECT_EQ(Bar(), b + " " + b + " - - - ") << "the bar closes up after the triple";
    // C B C C: the B clears with the pair in the bar, the C's clear last.
    for (const int column : {0, 1, 2, 3}) Take(column);
    // With the 0.45 s inside Take, about 1.45 s have passed since the last tap, still within the 2
    // s wait. The 1.5 s run further down goes past it.
    RunSeconds(1);
    EXPECT_EQ(events, "LT3T3T3");
    EXPECT_EQ(Save().LevelTotal(), 0) << "the level ends 2 s after its last triple";
    RunSeconds(1.5f);
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(SavedMoney(), saved + 25);
    EXPECT_EQ(Save().LevelTotal(), 1);
    EXPECT_TRUE(endScreen->Visible());
    EXPECT_EQ(endScreen->moneyRewardText->Text(), "25");
    EXPECT_TRUE(endScreen->particles->ActiveSelf()) << "confetti for a won level";
    EXPECT_FALSE(gameOver->Visible());
}

TEST_F(CardJamGameTest, OnATallScreenAWideBarIsLaidSmallerAndACardInItTakesItsPlacesSize) {
    const glm::ivec2 screen = Screen::Size();
    Screen::SetSize({540, 1260});
    // Centre to centre, seven slots span 6 x 5.1 = 30.6 while four columns span 3 x 7.2 = 21.6.
    // The settings have to be written before the loop opens.
    WriteSettings(7);  // seven slots reach wider than four columns
    StartCardJam();
    const float scale = cardJam->slotsContainer->transform.LocalScale().x;
    EXPECT_LT(scale, 0.95f) << "the bar alone would set the width, leaving the columns small";
    EXPECT_GE(scale, CardJamGameState::MinBarScale);
    Take(0);
    ASSERT_TRUE(cardJam->Slots()[0]->Card);
    // The card takes the world scale of its place, the marker's 0.7 times the bar's scale: with a
    // bar laid at 0.8 that would be 0.56.
    EXPECT_NEAR(cardJam->Slots()[0]->Card->GetTransform().LossyScale().x, 0.7f * scale, 1e-3f);
    Screen::SetSize(screen);
}

TEST_F(CardJamGameTest, ABarFullWithoutATripleTakesBackWhatTheLevelPaidShowsThePanelAndFinishesOnce) {
    // With three slots the bar is full after three cards, so the level goes on or is lost by
    // whether those three match.
    WriteSettings(3);
    StartCardJam([](SaveLoadManager& store) { store.playerSave.CompleteTutorial(); });
    const int before = Money();
    const int saved = SavedMoney();
    // A A A fills the bar as well, but it clears as a triple, so play goes on with 7 paid. That
    // gives the later jam something to take back.
    Take(0);
    Take(1);
    Take(2);
    RunSeconds(0.5f);
    ASSERT_EQ(Money() - before, 7) << "three steps of 25 in nine";
    // B B C fills the three slots with no triple in them.
    Take(3);
    Take(0);
    Take(2);
    RunSeconds(0.5f);
    ASSERT_EQ(Bar().find('-'), std::string::npos) << Bar();
    EXPECT_EQ(events, "T3J");
    EXPECT_EQ(Money(), before) << "the level nets nothing";
    EXPECT_EQ(SavedMoney(), saved);
    EXPECT_TRUE(gameOver->Visible());
    EXPECT_TRUE(endScreen->Visible());
    EXPECT_EQ(endScreen->moneyRewardText->Text(), "0") << "the end screen shows what the level paid";
    EXPECT_FALSE(endScreen->particles->ActiveSelf()) << "no confetti for a lost level";
    EXPECT_EQ(Save().LevelTotal(), 1) << "a lost level is a finished one";
    EXPECT_EQ(Save().GetGameLevel("CardJamGameState"), 1);
    // The tapped card is still in its column. The wait then outlasts the 2 s finish delay, so a
    // second finish or a late payment would show in the checks below.
    TapCard(Front(0));
    RunSeconds(2.5f);
    EXPECT_EQ(Save().LevelTotal(), 1);
    EXPECT_EQ(Money(), before);
}

TEST_F(CardJamGameTest, ASkipWhileATripleFliesStopsItPaysTheRestOnceAndLeavesACleanTable) {
    StartCardJam();
    const int before = Money();
    Take(0);
    Take(1);
    // TapCard and not Take, because the third A must still be in the air three frames later when
    // the skip arrives.
    TapCard(Front(2));
    RunFrames(3);
    cardJam->OnRewardedVideo(true);
    // Cards and slots are destroyed by the skip; the frames let them leave their parents before
    // the children are counted.
    RunFrames(2);
    EXPECT_EQ(cardJam->Table().ChildCount(), 0u);
    EXPECT_EQ(cardJam->slotsContainer->ChildCount(), 0u);
    EXPECT_TRUE(cardJam->SpawnedCards.empty());
    EXPECT_EQ(Money() - before, 25) << "the whole prize, once";
    EXPECT_EQ(Save().LevelTotal(), 1);
    // Three seconds outlast the flight and the 2 s wait before a finish, so a callback left over
    // from either would change the money or the level count.
    RunSeconds(3);
    EXPECT_EQ(Money() - before, 25) << "no triple lands and no finish follows after the skip";
    EXPECT_EQ(Save().LevelTotal(), 1);
    // The third A never landed, so the triple was never reported and no T was recorded.
    EXPECT_EQ(events, "");
}

TEST_F(CardJamGameTest, TheFirstLevelsGuideLetsOnlyItsCardGoHidesUnderAFingerAndPraisesTheEnd) {
    StartCardJam({}, true);
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->Guiding());
    // StartCardJam has already used 0.8 s, so the hand is looked for at 2.3 s and, after the next
    // run, at 2.8 s: one look on each side of the 2.5 s mark.
    RunSeconds(1.5f);
    EXPECT_FALSE(HandShown()) << "the hand comes 2.5 s after the enter";
    RunSeconds(0.5f);
    ASSERT_TRUE(HandShown());
    const JamCard& first = *cardJam->SpawnedCards.front();
    // The hand should point 2 units from the card's centre towards its near edge. Both points are
    // compared in screen pixels, with 120 of slack.
    const glm::vec2 aim(Camera::Main()->WorldToScreenPoint(first.GetTransform().Position() + glm::vec3(0, 0, -2)));
    EXPECT_LT(glm::distance(glm::vec2(virtualHand->hand->transform.Position()), aim), 120.f);

    Take(3);
    EXPECT_EQ(Bar(), "- - - - - ") << "a card the hand does not point at takes no tap";
    // The press lands in a corner of the screen and stays down until the Up below is queued, so it
    // acts as a resting finger and not as a tap on a card.
    Input::QueuePointer(Input::PointerEvent::Kind::Down, {5, 5});
    RunSeconds(1);
    EXPECT_FALSE(HandShown()) << "a finger on the screen keeps the hand away";
    Input::QueuePointer(Input::PointerEvent::Kind::Up, {5, 5});
    RunSeconds(0.7f);
    EXPECT_TRUE(HandShown());

    // In deal order every triple comes whole.
    for (size_t i = 0; i < cardJam->SpawnedCards.size(); ++i) {
        // The order is A A A B B B C C C, and each card has reached the front of its column when
        // its turn comes: index 4, a B, lies behind index 0. The pause lets the column slide up
        // and the guide move on to the next card. The list keeps its nine entries during the loop,
        // and those already tapped are not read again.
        RunSeconds(0.7f);
        TapCard(*cardJam->SpawnedCards[i]);
    }
    RunSeconds(0.7f);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(events, "T3T3T3");
    RunSeconds(2);
    // The guide may be destroyed or merely done by now, so the reference is tested before it is
    // asked.
    EXPECT_FALSE(guide && guide->Guiding()) << "it goes 1.5 s after the praise";
    EXPECT_EQ(Save().LevelTotal(), 1);
}

TEST_F(CardJamGameTest, ALaterLevelDestroysTheGuideOnEnter) {
    // The guide is asked for so that the helper leaves it alone. Otherwise the helper, and not the
    // state's entry, would have removed it and the check below would prove nothing.
    StartCardJam([](SaveLoadManager& store) { store.minigamesSave.CompleteLevel(); }, true);
    EXPECT_FALSE(guide);
    // This ends 3.8 s after the enter, well past the 2.5 s at which a first level shows the hand.
    RunSeconds(3);
    EXPECT_FALSE(HandShown());
}

TEST_F(CardJamGameTest, PlayAgainIntoAnotherGameKeepsTheHudUp) {
    StartCardJam([](SaveLoadManager& store) { store.playerSave.CompleteTutorial(); });
    ASSERT_EQ(Save().gamesProgress.size(), 2u);
    ASSERT_EQ(Save().gamesProgress.front().minigameTypeName, "CardJamGameState");
    cardJam->OnRewardedVideo(true);
    RunSeconds(1);
    // Finishing the level moves the index from card jam at 0 to memory at 1, and that is the game
    // play again has to open.
    ASSERT_EQ(Save().currentGameIdx, 1) << "memory is due next";
    endScreen->OnPlayAgainButtonClicked();
    RunSeconds(3);
    ASSERT_EQ(GameStateManager::State(), memory);
    EXPECT_TRUE(hud->GetObject().ActiveSelf()) << "the old game's dispose leaves the HUD to the new one";
    EXPECT_TRUE(hud->moneyCounter->Active());
    // Leaving after the second level takes the HUD's counter away with it, though two levels showed it.
    memory->OnRewardedVideo(true);
    RunSeconds(1);
    ASSERT_TRUE(endScreen->Visible());
    endScreen->OnContinueButtonClicked();
    RunSeconds(3);
    ASSERT_EQ(GameStateManager::State()->TypeName(), "ShopState");
    EXPECT_FALSE(hud->GetObject().ActiveSelf());
    EXPECT_FALSE(hud->moneyCounter->Active()) << "no Money counter is left over the home screen";
}

TEST_F(CardJamGameTest, TheLevelsHintLeavesWithItAndTheNextGameBringsItsOwn) {
    StartCardJam([](SaveLoadManager& store) { store.playerSave.CompleteTutorial(); });
    // Both games show their instruction on this one label, so the reference taken in card jam
    // still serves after the change to memory.
    Object& hint = hud->gameTitleText->GetObject();
    ASSERT_TRUE(hint.ActiveSelf());
    cardJam->OnRewardedVideo(true);
    RunSeconds(1);
    ASSERT_TRUE(endScreen->Visible());
    EXPECT_FALSE(hint.ActiveSelf()) << "the spent instruction does not stand over the end screen";
    endScreen->OnPlayAgainButtonClicked();
    RunSeconds(3);
    ASSERT_EQ(GameStateManager::State(), memory);
    EXPECT_TRUE(hint.ActiveSelf());
}

TEST(CardJamPuzzle, APlanningPlayerClearsWhatAGreedyTakeWouldJam) {
    // Two columns, A B and A B A B, and four slots: pairing the front A's first jams the bar with A A B B, while
    // digging the second column first clears it.
    CardJam::Table table;
    table.columns = {{0, 1}, {0, 1, 0, 1}};
    table.slots = 4;
    // The greedy play runs on a copy, so PlaySensibly below still gets the untouched deal.
    CardJam::Table greedy = table;
    for (const int column : {0, 1, 0, 1}) ASSERT_TRUE(greedy.Take(column));
    EXPECT_EQ(greedy.bar, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_FALSE(greedy.Take(1)) << "a full bar takes no card";
    EXPECT_FALSE(greedy.Won());
    // One order that clears it: column 1 three times gives 0 0 1, column 0 brings the third 0, and
    // the 1 left over is joined by the last card of each column. The bar never holds more than
    // three waiting cards on the way.
    EXPECT_TRUE(CardJam::PlaySensibly(table));
    // A copy goes right behind the last of its kind, which is at index 2, hence 3. A kind the bar
    // does not hold goes to the end, hence 4.
    EXPECT_EQ(CardJam::InsertIndex(std::vector<int>{1, 0, 0, 2}, 0), 3);
    EXPECT_EQ(CardJam::InsertIndex(std::vector<int>{1, 0, 0, 2}, 3), 4);
    // The nine cards 0 0 0 1 1 1 2 2 2 go round three columns, so column 0 gets those at indices
    // 0, 3 and 6, one of each kind.
    const CardJam::Table ordered = CardJam::Table::Deal(3, 3, 5, true);
    EXPECT_EQ(ordered.columns[0], (std::vector<int>{0, 1, 2})) << "a first level deals in order round the columns";
}

}  // namespace
