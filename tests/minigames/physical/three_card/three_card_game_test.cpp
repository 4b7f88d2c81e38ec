/*
 * Runs the three-card game from the shop: the player is shown a prize between two decoys, the
 * cards are shuffled, and a tap picks one. `SetUp` writes the catalogue and design as data files,
 * `OpenGame` fills the save and builds the scene, `Play` starts a round and waits out the intro,
 * and `Tap` goes through the camera and the queued pointer. The outcome of a pick is a roll made
 * at the tap, so tests pin it with `SetChances` and check that the tapped card's contents were
 * swapped to fit. The prize is chosen from the cards the player lacks and remembered between
 * calls.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/battle_match_result.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "core/design/economy_settings.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/click_target.h"
#include "minigames/physical/three_card/three_card_game_card.h"
#include "minigames/physical/three_card/three_card_game_state.h"
#include "packs/shop/shop_fixture.h"
#include "packs/shop/shop_state.h"
#include "support/camera_pose.h"

namespace {

using ThreeCardGame::ThreeCardGameCard;

constexpr glm::vec3 Centre{5100, 0, 0};
/// Long enough for the deal, the look, the gather, three shuffles and the deal back.
constexpr float IntroSeconds = 0.7f + 3.0f + 1.5f + 0.9f + 0.3f + 1.5f + 0.1f + 0.4f + 0.3f;

ThreeCardGameCard& BareCard(Object& parent) {
    Object& root = parent.AddChild("Card");
    auto& card = root.Add<ThreeCardGameCard>();
    root.Add<Pickable>().size = {6.3f, 0.4f, 8.8f};
    root.Add<ClickTarget>().onMouseUp.Add(&card, &ThreeCardGameCard::OnClickUp);
    return card;
}

/// Six cards in the first pool's commons; the player owns the first `owned` of them. The game is built as the game
/// builds it, without art, and picks are tapped through the pointer at the cards' places on the screen.
class ThreeCardGameTest : public ShopTest {
protected:
    // The JSON files must be in place before anything loads them, and `GameDesign::Reset` comes
    // last so that the next access reads this test's design and not one kept from before.
    void SetUp() override {
        ShopTest::SetUp();
        std::string cards;
        for (int i = 0; i < 6; ++i) {
            const std::string name = "Card" + std::to_string(i);
            Write("ScriptableData/Cards/" + name, R"({"type": "CardData", "guid": "card-)" + name +
                                                      R"(", "cardName": ")" + name + R"(", "cardIndex": )" +
                                                      std::to_string(i + 1) + "}");
            // Builds one quoted, comma-separated list that both the set and the pool reuse; the
            // empty check keeps a comma from appearing before the first entry.
            cards += (cards.empty() ? "\"" : ", \"") + std::string("ScriptableData/Cards/") + name + "\"";
        }
        Write("ScriptableData/Sets/First", R"({"type": "CardSet", "guid": "set-first", "cards": [)" + cards +
                                               R"(], "packPools": ["ScriptableData/PackPools/A"]})");
        Write("ScriptableData/CardPools/Commons", R"({"type": "CardPool", "cards": [)" + cards + "]}");
        Write("ScriptableData/PackPools/A", R"({"type": "PackPool", "progressionPack": "ScriptableData/Packs/A",
            "cardPoolsByType": {"_list": [{"key": 2, "value": ["ScriptableData/CardPools/Commons"]}]}})");
        Write("ScriptableData/GameDesign",
              R"({"type": "GameDesign", "threeCardGameSettings": "ScriptableData/Design/ThreeCard"})");
        // There is a single row of early-match chances, 0.9 and 1.0, on top of the base pair 0.3
        // and 0.6. The chance test depends on there being exactly one.
        Write("ScriptableData/Design/ThreeCard", R"({"type": "ThreeCardGameSettings",
            "firstRevealProbability": 0.3, "secondRevealProbability": 0.6,
            "firstMatchesProbabilities": [{"firstRevealProbability": 0.9, "secondRevealProbability": 1.0}]})");
        GameDesign::Reset();
    }

    // The world goes first, so that its objects are destroyed while the input and design they use
    // are still as the test left them.
    void TearDown() override {
        world.reset();
        Input::Reset();
        GameDesign::Reset();
        ShopTest::TearDown();
    }

    // Tests compare these pointers with the ones the game returns, and one edits the loaded card,
    // so they rely on `Load` giving the same object for the same path.
    static CardData* Card(int i) { return Resources::Load<CardData>("ScriptableData/Cards/Card" + std::to_string(i)); }
    static CollectionRules Rules() { return CollectionRules::Current(); }

    // The save is filled in the first callback and the scene built in the second. Cards 0 to
    // `owned` - 1 belong to the player, so `OpenGame(4)` leaves cards 4 and 5 missing.
    void OpenGame(int owned, int wins = 5) {
        Open(
            [&](SaveLoadManager& store) {
                for (int i = 0; i < owned; ++i) Rules().AddCard(Card(i));
                for (int i = 0; i < wins; ++i)
                    store.trophyRoadSave.CompleteMatch(TournamentBattle::BattleMatchResult{});
            },
            [this] {
                Object::Create("Managers").Add<ClickManager>();
                Object& root = Object::Create("Three Card Game");
                root.transform.SetPosition(Centre);
                AddCameraPose(root, "ThreeCardGame", {0, 60, -20}, Centre);
                game = &root.AddChild("Three Card State").Add<ThreeCardGameState>();
                game->cardPrefab = [](Object& parent) -> ThreeCardGameCard& { return BareCard(parent); };
            });
        // Queued pointer events are taken up in `Input::BeginFrame`, so it is hooked to the
        // world's input step; without it `Tap` would have no effect.
        world->OnInput.Add(this, [] { Input::BeginFrame(); });
        // Counting starts after the world is open, so the tests see only entries made from here
        // on, such as the return when a game ends.
        shop->OnEnter.Add(this, [this] { ++shopEntries; });
    }

    void Play() {
        // Asking for the prize before the state starts fixes it: `GetCard` keeps its choice while
        // the player lacks the card, so the round deals the one stored here.
        prize = game->GetCard();
        GameStateManager::SetState<ThreeCardGameState>(true);
        // The parts of `IntroSeconds` add up to 8.7 s, after which the cards must accept taps. If
        // they don't, the assertion below leaves only `Play`, and the calling test goes on.
        RunSeconds(IntroSeconds);
        ASSERT_TRUE(game->Cards().front()->Interactable());
    }

    void Tap(const ThreeCardGameCard& card) {
        // The screen point is computed once and used for both press and release, each followed by
        // a frame so that they arrive as separate events.
        const glm::vec2 at(Camera::Main()->WorldToScreenPoint(card.GetTransform().Position()));
        Input::QueuePointer(Input::PointerEvent::Kind::Down, at);
        RunFrames(1);
        Input::QueuePointer(Input::PointerEvent::Kind::Up, at);
        RunFrames(1);
    }

    // Throws when no card matches, since a reference can't stand for "none".
    ThreeCardGameCard& CardShowing(bool isPrize) const {
        for (const auto& card : game->Cards())
            if (card->IsNew() == isPrize) return *card;
        throw std::runtime_error("no such card on the table");
    }

    void SetChances(float first, float second) {
        ThreeCardGameSettings& settings = *GameDesign::ThreeCard();
        // The rows for early matches take precedence over the base chances, so they are cleared to
        // make the two values below count whatever the number of wins. With 1 and 1 a pick must
        // hit, with 0 and 0 it must miss.
        settings.firstMatchesProbabilities.clear();
        settings.firstRevealProbability = first;
        settings.secondRevealProbability = second;
    }

    ThreeCardGameState* game = nullptr;
    CardData* prize = nullptr;
    int shopEntries = 0;
};

TEST_F(ThreeCardGameTest, ThePrizeIsAMissingCardKeptUntilOwnedAndAnyPoolCardOnceNoneIsMissing) {
    OpenGame(4);
    CardData* first = game->GetCard();
    // The choice between the two missing cards is random, so the later expectations are worked out
    // from whichever one came first.
    EXPECT_THAT(first, testing::AnyOf(Card(4), Card(5)));
    EXPECT_EQ(game->GetCard(), first) << "kept while the player still lacks it";
    Rules().AddCard(first);
    EXPECT_EQ(game->GetCard(), first == Card(4) ? Card(5) : Card(4)) << "owned now: the one still missing";
    Rules().AddCard(game->GetCard());
    // The expected card is the same as two lines up: owning it too doesn't trigger a new choice,
    // since there is nothing missing to choose instead.
    EXPECT_EQ(game->GetCard(), first == Card(4) ? Card(5) : Card(4)) << "none missing: the one remembered";
}

TEST_F(ThreeCardGameTest, AnEarlierHitIsOfferedOnlyWhileThePlayerCanStillUpgradeIt) {
    // These files replace the fixture's pools and have to be written before `OpenGame`, so that
    // the catalogue loads them: one card in the first pool and one in the second.
    Write("ScriptableData/CardPools/Commons", R"({"type": "CardPool", "cards": ["ScriptableData/Cards/Card0"]})");
    Write("ScriptableData/CardPools/Hits", R"({"type": "CardPool", "cards": ["ScriptableData/Cards/Card4"]})");
    Write("ScriptableData/PackPools/A", R"({"type": "PackPool", "progressionPack": "ScriptableData/Packs/A",
        "cardPoolsByType": {"_list": [{"key": 2, "value": ["ScriptableData/CardPools/Commons"]},
                                      {"key": 1, "value": ["ScriptableData/CardPools/Hits"]}]}})");
    OpenGame(0);
    // Two tiers mean three copies to finish the card: the first makes it owned, the next two
    // upgrade it. After two copies it is still offered, after three it is not.
    Card(4)->upgradeTiers = {{.realPowerIncrement = 5}, {.realPowerIncrement = 5}};
    const auto offered = [] { return GlobalData::GetThreeCardGameCards().cards; };
    EXPECT_THAT(offered(), testing::ElementsAre(Card(0), Card(4))) << "not owned yet";
    Rules().AddCard(Card(4));
    Rules().AddCard(Card(4));
    EXPECT_THAT(offered(), testing::ElementsAre(Card(0), Card(4))) << "one upgrade of two";
    Rules().AddCard(Card(4));
    EXPECT_THAT(offered(), testing::ElementsAre(Card(0))) << "fully upgraded, nothing left to win";
}

TEST_F(ThreeCardGameTest, TheFirstPicksChanceFollowsTheWinsRowAndFallsBackToTheBaseOnePastIt) {
    OpenGame(4, 0);
    // The one row covers 0 and 1 wins, and from 2 on the base chance of 0.3 applies. No guess has
    // been made, so it is the first pick's chance that comes back.
    for (const auto& [wins, chance] : {std::pair{0, 0.9f}, {1, 0.9f}, {2, 0.3f}, {7, 0.3f}}) {
        SaveLoadManager::Instance().trophyRoadSave.wins = wins;
        EXPECT_FLOAT_EQ(game->GuessProbability(), chance) << wins << " wins";
    }
}

TEST_F(ThreeCardGameTest, ThePrizeIsDealtInTheMiddleBetweenOwnedDecoysAndNeverAsItsOwnDecoy) {
    OpenGame(6);  // everything owned: the prize is an owned card, and must still not be dealt twice
    Play();
    ASSERT_EQ(game->Cards().size(), 3u);
    std::set<CardData*> dealt;
    int prizes = 0;
    for (const auto& card : game->Cards()) {
        dealt.insert(card->Data());
        prizes += card->IsNew();
    }
    // Cards are collected as pointers in a set, so three entries prove that no card was dealt
    // twice.
    EXPECT_EQ(dealt.size(), 3u);
    EXPECT_EQ(prizes, 1);
    EXPECT_TRUE(dealt.contains(prize));
    // The outer slots lie equally far on either side of the middle. The distance of 6.8 equals a
    // card's width of 6.3 plus the 0.5 passed as the last argument.
    EXPECT_NEAR(ThreeCardGameState::RowX(0, 0, 0.5f), -6.8f, 1e-5f);
    EXPECT_NEAR(ThreeCardGameState::RowX(2, 0, 0.5f), 6.8f, 1e-5f);
}

TEST_F(ThreeCardGameTest, WithOneOwnedCardTheSecondDecoyComesFromThePoolsOtherCards) {
    OpenGame(1);
    Play();
    ASSERT_EQ(game->Cards().size(), 3u);
    int owned = 0;
    for (const auto& card : game->Cards()) {
        EXPECT_TRUE(card->IsNew() == (card->Data() == prize));
        owned += Rules().HasCard(card->Data());
    }
    // Exactly one owned card on the table: the prize is missing from the collection, one decoy is
    // the player's single card, and the other decoy had to come from cards not owned.
    EXPECT_EQ(owned, 1);
}

TEST_F(ThreeCardGameTest, ATapOnADecoyWinsThePrizeWhenTheRollSaysSoAndTheGameGoesHomeOnce) {
    OpenGame(3);
    Play();
    // Set after the intro and before the tap, so the roll for this pick already uses the new
    // chances.
    SetChances(1, 1);
    ThreeCardGameCard& decoy = CardShowing(false);
    Tap(decoy);
    // Only the two frames of the tap have run, so the swap is checked long before the card has
    // turned over.
    EXPECT_TRUE(decoy.IsNew()) << "the tapped card took the prize's contents before the reveal";
    EXPECT_EQ(decoy.Data(), prize);
    RunSeconds(2.5f);
    EXPECT_TRUE(Rules().HasCard(prize));
    EXPECT_EQ(game->Prize(), nullptr);
    RunSeconds(8);
    EXPECT_EQ(shopEntries, 1);
    // Ending the game again by hand must do nothing, as it has already gone back to the shop.
    game->EndGame();
    RunSeconds(1);
    EXPECT_EQ(shopEntries, 1) << "a game ends once";
}

TEST_F(ThreeCardGameTest, ATapOnThePrizeMissesWhenTheRollSaysSoAndWithoutAVideoTheGameEnds) {
    OpenGame(3);
    Play();
    SetChances(0, 0);
    ThreeCardGameCard& shown = CardShowing(true);
    Tap(shown);
    EXPECT_FALSE(shown.IsNew()) << "a decoy was swapped in under the tap";
    EXPECT_EQ(game->Guesses(), 1);
    // After a pick the whole table is locked, the untouched cards included, so a second tap can't
    // count as another guess.
    EXPECT_TRUE(std::ranges::none_of(game->Cards(), [](const auto& card) { return card->Interactable(); }));
    RunSeconds(12);
    EXPECT_FALSE(Rules().HasCard(prize));
    EXPECT_EQ(shopEntries, 1) << "no video to offer another pick for";
}

}  // namespace
