/*
 * Plays the type battle, in which the opponent lays a card and the player must answer with one
 * whose type beats it. `SetUp` writes three types that beat each other in a ring and registers the
 * table builder; `StartBattle` picks the level, starts the state and waits until the opponent's
 * first card lies on the table. From there tests choose an answer with `Answer`, which reads the
 * opponent's placed card, and play it with `TapCard`. Refused answers, finished levels, skips and
 * a set without possible answers are checked through the hands, the turn counter and the save.
 */
#include <gmock/gmock.h>

#include "collection/catalogue/battle_type_data.h"
#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/pickable.h"
#include "engine/scene/object.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/minigame_fixture.h"
#include "minigames/physical/type_battle/battle_game_card.h"
#include "minigames/physical/type_battle/battle_game_hand.h"
#include "minigames/physical/type_battle/battle_game_state.h"

using namespace BattleGame;

namespace {

constexpr glm::vec3 Centre{4500, 0, 0};

// Press and release both go to the card, so a tap passes through two handlers. The container is a
// child of the card, so it moves along with it.
BattleGameCard& BareCard(Object& hand) {
    Object& root = hand.AddChild("Card");
    auto& card = root.Add<BattleGameCard>();
    root.Add<Pickable>().size = {6.3f, 8.8f, 0.4f};
    auto& target = root.Add<ClickTarget>();
    target.onMouseDown.Add(&card, &BattleGameCard::OnClickTargetMouseDown);
    target.onMouseUp.Add(&card, &BattleGameCard::OnClickTargetMouseUp);
    card.cardContainer = &root.AddChild("Container");
    return card;
}

/// The type battle beside memory, over three types in a ring (Fire beats Leaf, Leaf beats Water, Water beats
/// Fire): cards 0 to 2 are Fire, Leaf and Water; level 0 deals three cards, level 1 one card, level 2 two.
class BattleGameTest : public MiniGameTest {
protected:
    // Types and cards are written before `AddGame` names them. The types refer to each other in a
    // circle, so some paths point to files written a few lines later; that works because nothing
    // is loaded until the loop opens.
    void SetUp() override {
        MiniGameTest::SetUp();
        Write("ScriptableData/Types/Fire", R"({"type": "BattleTypeData", "title": "Fire",
            "winAgainst": ["ScriptableData/Types/Leaf"]})");
        Write("ScriptableData/Types/Leaf", R"({"type": "BattleTypeData", "title": "Leaf",
            "winAgainst": ["ScriptableData/Types/Water"]})");
        Write("ScriptableData/Types/Water", R"({"type": "BattleTypeData", "title": "Water",
            "winAgainst": ["ScriptableData/Types/Fire"]})");
        const char* types[] = {"Fire", "Leaf", "Water"};
        // The remainder spreads eight cards over the three types: cards 0, 3 and 6 are Fire, 1, 4
        // and 7 Leaf, 2 and 5 Water. The card without a battle type in a later test comes from
        // overwriting these files.
        for (int i = 0; i < 8; ++i)
            Write("ScriptableData/Cards/Card" + std::to_string(i),
                  R"({"type": "CardData", "guid": "card-Card)" + std::to_string(i) + R"(", "cardName": "Card)" +
                      std::to_string(i) + R"(", "cardIndex": )" + std::to_string(i + 1) +
                      R"(, "colorCategory": 0, "battleType": "ScriptableData/Types/)" + types[i % 3] + "\"}");
        AddGame("Battle", R"("levelsSettings": [{"numberOfCards": 3, "numberOfTypes": 3, "helpDelay": 1},
                {"numberOfCards": 1, "numberOfTypes": 3, "helpDelay": 1},
                {"numberOfCards": 2, "numberOfTypes": 3, "helpDelay": 1}],
            "desiredTypesProgression": ["ScriptableData/Types/Fire", "ScriptableData/Types/Leaf",
                "ScriptableData/Types/Water"])");
        buildTable = [this] {
            Object& root = AddTable("TypeBattle", "BattleGame", Centre, {0, 92, -26});
            Object& stateObject = root.AddChild("TypeBattle State");
            game = &stateObject.Add<BattleGameState>();
            game->table = &stateObject.AddChild("Bursts");
            game->playerHand = &Hand(stateObject, BattleGameState::Side::Player, {0, 5, -19}, {0, 0.8f, -5});
            game->opponentHand = &Hand(stateObject, BattleGameState::Side::Opponent, {0, 5, 16}, {0, 0.8f, 5.5f});
        };
    }

    // The opponent's hand is turned 180 degrees about y so that it faces the player's. The place
    // target is added beside the hand and not under it, so it keeps its own position and the
    // hand's children are only its cards, which the skip test counts.
    BattleGameHand& Hand(Object& parent, BattleGameState::Side side, glm::vec3 at, glm::vec3 place) {
        Object& root = parent.AddChild("Hand");
        root.transform.SetLocalPosition(at);
        root.transform.SetLocalEulerAngles({90, side == BattleGameState::Side::Opponent ? 180.f : 0.f, 0});
        auto& hand = root.Add<BattleGameHand>();
        hand.side = side;
        hand.cardPrefab = [](Object& handObject) -> BattleGameCard& { return BareCard(handObject); };
        Object& target = parent.AddChild("Place");
        target.transform.SetLocalPosition(place);
        target.transform.SetLocalEulerAngles({90, 0, 0});
        hand.placeTarget = &target;
        return hand;
    }

    void StartBattle(int level = 0) {
        OpenLoop([&](SaveLoadManager& store) {
            store.minigamesSave.UnlockGame("BattleGameState");
            // The unlock comes first because `front` needs a non-empty list. The level chosen here
            // decides how many cards are dealt: 3, 1 or 2.
            store.minigamesSave.gamesProgress.front().level = level;
        });
        GameStateManager::SetState<BattleGameState>(true);
        // The deal waits, the cards come in, then the opponent plays and its card lands.
        RunSeconds(game->startDelay + BattleGameState::DealWait + 1.4f);
    }

    // Needs a card already placed by the opponent, so it is only usable once the opponent has
    // played, as it has when `StartBattle` returns.
    const BattleTypeData* Theirs() const { return game->opponentHand->PlacedCard()->Data()->battleType; }
    // Empty entries in the hand are skipped. A wrong answer is any card that doesn't beat theirs,
    // a card of the same type included: against Fire, Water is right, while Fire and Leaf are both
    // wrong. Throws if the hand has no such card.
    BattleGameCard& Answer(bool right) const {
        for (const auto& card : game->playerHand->Cards())
            if (card && card->Data()->battleType->Beats(Theirs()) == right) return *card;
        throw std::logic_error("no such answer");
    }
    void TapCard(const BattleGameCard& card) { Tap(card.GetTransform().Position()); }

    BattleGameState* game = nullptr;
};

TEST_F(BattleGameTest, EveryExchangeOffersAWinningAnswerAWrongOneBouncesAndTheLevelTakesTwoTurnsACard) {
    StartBattle();
    ASSERT_EQ(game->CardsInHand(), 3);
    const int before = Money();
    for (int exchange = 0; exchange < 3; ++exchange) {
        ASSERT_EQ(game->TurnSide(), BattleGameState::Side::Player) << exchange;
        // The opponent takes the even turns and the player the odd ones, so the player's turns are
        // 1, 3 and 5, and three cards a side make six turns.
        EXPECT_EQ(game->TurnIndex(), 2 * exchange + 1);
        if (exchange == 0) {
            BattleGameCard& wrong = Answer(false);
            TapCard(wrong);
            // Long enough for the refused card to fly out and bounce back into the hand, where it
            // can be played again.
            RunSeconds(2.2f);
            EXPECT_EQ(game->TurnIndex(), 1) << "a refused answer does not end the turn";
            EXPECT_FALSE(wrong.IsPlaced());
            EXPECT_EQ(Money(), before);
        }
        // Looked up anew each time round, because the opponent has laid another card and the hand
        // is one shorter.
        BattleGameCard& right = Answer(true);
        TapCard(right);
        // A second card tapped while the first is in play stays in the hand.
        for (const auto& other : game->playerHand->Cards())
            if (other && other.Get() != &right) {
                TapCard(*other);
                break;
            }
        // The first part lets the answer strike and the exchange end, the second lets the opponent
        // lay its next card, so the next pass starts on the player's turn again.
        RunSeconds(2.2f + 1.4f);
        EXPECT_EQ(game->playerHand->Cards().size(), static_cast<size_t>(2 - exchange)) << "one card a turn";
        // The extra card tapped above must not be waiting to be played on a later turn either.
        for (const auto& other : game->playerHand->Cards()) EXPECT_FALSE(other->IsPlaced());
    }
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1);
    EXPECT_FALSE(game->Running());
}

TEST_F(BattleGameTest, AHandOfOneIsDealtAndPlayedWithoutDividingByZero) {
    StartBattle(1);
    ASSERT_EQ(game->CardsInHand(), 1);
    // A fan that spreads cards over the gaps between them has no gap for a single card, and 0 / 0
    // would give a NaN angle. Reading the roll of the only card shows it stays finite.
    const glm::vec3 pose = game->playerHand->Cards().front()->GetTransform().LocalEulerAngles();
    EXPECT_TRUE(std::isfinite(pose.z));
    TapCard(Answer(true));
    // One answer empties the hand, so the level must finish after a single exchange.
    RunSeconds(3);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1);
}

TEST_F(BattleGameTest, AnOpponentWithNothingToPlayEndsTheLevelRatherThanHanging) {
    // Only Leaf cards have a type: a Leaf answer needs a Water opponent, which the set lacks.
    for (int i = 0; i < 8; ++i)
        if (i % 3 != 1) Write("ScriptableData/Cards/Card" + std::to_string(i), R"({"type": "CardData"})");
    // Only cards 1, 4 and 7 keep a type, and the files are replaced before the loop opens. With
    // nothing but Leaf in the set, no card the opponent could lay has an answer that beats it.
    StartBattle(2);
    RunSeconds(3);
    EXPECT_FALSE(game->Running());
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1) << "finished, not hung";
}

TEST_F(BattleGameTest, TheSpaceKeyPlaysTheRightAnswerOnlyWhileTheDesignersCheatsAreOn) {
    StartBattle();
    // The key is tried first with the cheats off, which also shows that the opponent's waiting
    // card doesn't draw an answer by itself.
    Input::QueueKey("space");
    RunFrames(2);
    EXPECT_EQ(game->playerHand->PlacedCard(), nullptr);
    GameDesign::Debug().progressionShopButtons = true;
    Input::QueueKey("space");
    RunFrames(2);
    // The flag is shared by the whole process, so it is switched back before the `ASSERT_NE`,
    // which leaves the test on failure and would otherwise let the cheat leak into later tests.
    GameDesign::Debug().progressionShopButtons = false;
    ASSERT_NE(game->playerHand->PlacedCard(), nullptr);
    EXPECT_TRUE(game->playerHand->PlacedCard()->Data()->battleType->Beats(Theirs()));
}

TEST_F(BattleGameTest, ASkipWhileAnAnswerFliesClearsBothHandsPaysTheRestAndPlaysNoMoreTurns) {
    StartBattle();
    const int before = Money();
    TapCard(Answer(true));
    // Half a second puts the skip in the middle of the flight, before the strike has paid or ended
    // the turn.
    RunSeconds(0.5f);
    game->OnRewardedVideo(true);
    RunFrames(2);
    EXPECT_EQ(Money() - before, 25);
    EXPECT_TRUE(game->playerHand->Cards().empty());
    EXPECT_TRUE(game->opponentHand->Cards().empty());
    // The hand's list being empty isn't enough: the card objects must also be gone from the scene,
    // the one in flight among them.
    EXPECT_EQ(game->playerHand->GetObject().Children().size(), 0u);
    const int turn = game->TurnIndex();
    // Three seconds would be enough for the interrupted strike to land, so an unchanged turn,
    // money and level total show that it was cancelled and the level wasn't finished twice.
    RunSeconds(3);
    EXPECT_EQ(game->TurnIndex(), turn) << "the strike that was under way never lands";
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1);
}

}  // namespace
