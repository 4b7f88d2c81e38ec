/*
 * Builds a playable battle for tests out of data files written on the spot and a scene put
 * together in code. SetUp writes the cards, the tutorial and the design settings; OpenBattle then
 * opens a world and builds the board in it, and StartBattle hands over the decks and runs time
 * until the player can act. The calls have to come in that order, because StartBattle and the slot
 * getters go through the battle pointer that OpenBattle fills. Decks refer to cards by path, so
 * they can hold only cards that SetUp has written.
 */
#include "battle/battle_fixture.h"

#include <cmath>

#include "battle/board/battle_board_view.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/board/tournament_battle_hand.h"
#include "battle/state/battle_state_types.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "battle/tutorial/tournament_battle_tutorial_ui.h"
#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "minigames/framework/click_manager.h"
#include "support/camera_pose.h"

namespace {

using namespace TournamentBattle;

constexpr glm::vec3 Centre{3000, 0, 0};
// These are the powers Deck() can be asked for: each has its own card file, and a power missing
// here has none to load. Add a value here before using it in a test.
constexpr int Powers[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 80};
// Six powers a side, in the order the cards are listed in the tutorial's decks; the loops in SetUp
// and TutorialDeck count on exactly six.
constexpr int TutorialPlayer[] = {20, 40, 30, 35, 35, 35}, TutorialOpponent[] = {15, 25, 30, 20, 15, 15};

std::string PowerCard(int power) { return "ScriptableData/Battle/Power" + std::to_string(power); }

std::string TutorialCard(bool player, int index) {
    return std::string("ScriptableData/Battle/Tutorial") + (player ? "Player" : "Opponent") + std::to_string(index);
}

// Builds one side under the board and links its pile, hand and ground to the actor. The two sides
// mirror each other along z: the player's parts lie at negative z, the opponent's at positive z.
// The positions are local, so they follow the board wherever its root is put.
TournamentBattleActor& Side(Object& board, TournamentBattleSide side) {
    const bool player = side == TournamentBattleSide::Player;
    Object& root = board.AddChild(player ? "Player" : "Opponent");
    auto& actor = root.Add<TournamentBattleActor>();
    actor.Side = side;
    Object& pile = root.AddChild("Deck");
    pile.transform.SetLocalPosition({8.6f, 0, player ? -20.5f : 20.5f});
    auto& deck = pile.Add<TournamentBattleDeck>();
    // The pile makes its cards through this function, so every card dealt is a bare one without
    // art.
    deck.cardPrefab = [](Object& parent) -> TournamentBattleCard& { return BuildBareBattleCard(parent, "Card"); };
    actor.Deck = deck;
    actor.Hand = root.AddChild("Hand").Add<TournamentBattleHand>();
    Object& ground = root.AddChild("Ground");
    ground.transform.SetLocalPosition({0, 0, player ? -7.6f : 7.6f});
    auto& slots = ground.Add<TournamentBattleGround>();
    slots.defendingCardsScale = 1;
    actor.Ground = slots;
    return actor;
}

}  // namespace

void BattleTest::SetUp() {
    ShopTest::SetUp();
    RegisterBattleStateTypes();
    // Power 5, for example, becomes a card with guid "power-5", name "Power 5" and baseRealPower
    // 5. No ability is written, so a fight between these cards turns on their powers alone.
    for (int power : Powers)
        Write(PowerCard(power), R"({"type": "CardData", "guid": "power-)" + std::to_string(power) +
                                    R"(", "cardName": "Power )" + std::to_string(power) + R"(", "baseRealPower": )" +
                                    std::to_string(power) + "}");
    std::string decks[2];
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i) {
            const bool player = side == 0;
            const int power = player ? TutorialPlayer[i] : TutorialOpponent[i];
            // Counting on across the sides keeps the guids apart: the player's cards get 0 to 5,
            // the opponent's 6 to 11.
            Write(TutorialCard(player, i), R"({"type": "CardData", "guid": "tutorial-)" + std::to_string(side * 6 + i) +
                                               R"(", "baseRealPower": )" + std::to_string(power) + "}");
            // Collects the quoted paths as the inside of a JSON array, with a comma before each
            // but the first.
            decks[side] += (i ? ", \"" : "\"") + TutorialCard(player, i) + "\"";
        }
    std::string steps;
    // Twelve phases, Phase1 to Phase12, which differ in type alone and share one message.
    for (int i = 1; i <= 12; ++i)
        steps += (i > 1 ? ", " : "") + std::string(R"({"type": "Phase)") + std::to_string(i) +
                 R"(", "message": {"table": "Battle", "entry": "step"}})";
    Write("ScriptableData/Battle/Tutorial", R"({"type": "TournamentBattleTutorialData", "playerDeck": [)" + decks[0] +
                                                R"(], "opponentDeck": [)" + decks[1] + R"(], "phases": [)" + steps +
                                                "]}");
    Write("ScriptableData/Design/Battle", R"({"type": "TournamentBattleSettings", "groundCards": 3,
        "TournamentBattleTutorialData": "ScriptableData/Battle/Tutorial"})");
    Write("ScriptableData/GameDesign",
          R"({"type": "GameDesign", "tournamentBattleSettings": "ScriptableData/Design/Battle"})");
    // Comes after the last write, so that settings loaded from here on are the ones just written.
    GameDesign::Reset();
}

void BattleTest::TearDown() {
    // The world goes first, while the input and time its objects use are still in place. The time
    // scale is put back to 1 so that a battle which changed it can't slow down or speed up the
    // next test.
    world.reset();
    Input::Reset();
    Time::SetTimeScale(1);
    GameDesign::Reset();
    ShopTest::TearDown();
}

void BattleTest::OpenBattle(int stage) {
    // The first function sets the tutorial stage in the save, the second builds the scene. The
    // stage is captured by value and cast straight to the enum, so the caller must pass one of its
    // numbers.
    Open(
        [stage](SaveLoadManager& store) {
            store.tournamentsSave.SetTutorialState(static_cast<TournamentSave::BattleTutorial>(stage));
        },
        [this] {
            Object::Create("Clicks").Add<ClickManager>();
            Object& root = Object::Create("Battle Board");
            root.transform.SetPosition(Centre);
            AddCameraPose(root, "TournamentBattle", {0, 66, -14}, Centre);
            Object& stateObject = root.AddChild("Tournament Battle");
            battle = &stateObject.Add<TournamentBattleState>();
            battle->Player = Side(stateObject, TournamentBattleSide::Player);
            battle->Opponent = Side(stateObject, TournamentBattleSide::Opponent);
            Object& canvas = Object::Create("Tutorial Canvas");
            canvas.Add<Canvas>();
            Object& overlay = canvas.AddChild("Overlay");
            overlay.Add<CanvasGroup>();
            auto& ui = overlay.Add<TournamentBattleTutorialUI>();
            // Hidden once its components are on it; the tutorial driver gets its reference to the
            // overlay afterwards.
            overlay.SetActive(false);
            Object::Create("Tutorial").Add<TournamentBattleTutorial>().UI = ui;
        });
    // Starts a new input frame whenever the world reaches its input step, which lets TapCard's
    // press and release fall in different frames.
    world->OnInput.Add(this, [] { Input::BeginFrame(); });
}

void BattleTest::StartBattle(std::vector<DeckCardData> player, std::vector<DeckCardData> opponent) {
    // Passing false keeps the given order, so a test can tell which cards are drawn first.
    battle->SetPlayerDeck(player, false);
    battle->SetOpponentDeck(opponent, false);
    GameStateManager::SetState<TournamentBattleState>(true);
    // Both piles are complete after 2.15 s; three draws a side take 0.4 s each; the player's turn then takes 0.7 s
    // to switch the pointer on.
    RunSeconds(2.2f + 6 * 0.45f + 0.3f + 0.8f);
}

std::vector<DeckCardData> BattleTest::Deck(const std::vector<int>& powers) {
    std::vector<DeckCardData> deck;
    // The entries carry no upgrades and no perk, so a card fights with the power in its file.
    for (int power : powers) deck.emplace_back(Resources::Load<CardData>(PowerCard(power)), 0, nullptr);
    return deck;
}

std::vector<DeckCardData> BattleTest::TutorialDeck(bool player) {
    std::vector<DeckCardData> deck;
    for (int i = 0; i < 6; ++i) deck.emplace_back(Resources::Load<CardData>(TutorialCard(player, i)), 0, nullptr);
    return deck;
}

// Presses and releases in two separate frames. The screen point is worked out once beforehand, so
// both events hit the same spot even if the card starts to move after the press.
void BattleTest::TapCard(const Card& card) {
    const glm::vec2 screen(Camera::Main()->WorldToScreenPoint(card.GetTransform().Position()));
    Input::QueuePointer(Input::PointerEvent::Kind::Down, screen);
    RunFrames(1);
    Input::QueuePointer(Input::PointerEvent::Kind::Up, screen);
    RunFrames(1);
}

BattleTest::Card* BattleTest::PlayerSlot(int slot) const { return battle->Player->Ground->CardAt(slot); }

BattleTest::Card* BattleTest::OpponentSlot(int slot) const { return battle->Opponent->Ground->CardAt(slot); }

// Gives an empty string while the battle is in no phase, so a test can compare names without
// checking for null.
std::string BattleTest::PhaseName() const { return battle->CurrentPhase() ? battle->CurrentPhase()->ToString() : ""; }
