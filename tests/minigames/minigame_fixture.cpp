/*
 * Builds the shared ground for mini-game tests: a small catalogue of cards, a design with the
 * memory game, and a scene with managers, table, HUD and end screen. SetUp only writes assets and
 * sets global hooks; the world comes up in OpenLoop, so a test can change files or add a game
 * between the two. StartMemory goes on from there until the cards can be played. The remaining
 * helpers tap through the real camera and input queue and read cards or saved money back.
 */
#include "minigames/minigame_fixture.h"

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "core/design/game_design.h"
#include "core/l10n/localized_label.h"
#include "core/services/random/random.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/end_game_ui.h"
#include "minigames/framework/game_ui.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/memory/memory_game_card.h"
#include "minigames/puzzle/memory/memory_game_state.h"
#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"
#include "support/camera_pose.h"
#include "support/hint_hand.h"
#include "ui/counters/currency_ui.h"

namespace {

constexpr glm::vec3 Centre{1800, 0, 0};
// Entry i is the colour of card i. Tests count on eight cards in six colours, so changing this
// list changes what they must expect.
constexpr int Colours[] = {0, 0, 1, 1, 2, 3, 4, 5};

// Makes a card with no artwork, only what play needs: a body the pointer can hit, a click target
// that passes the release on to the card, and the child that turns.
MemoryGame::MemoryGameCard& BareCard(Object& table) {
    Object& root = table.AddChild("Card");
    auto& card = root.Add<MemoryGame::MemoryGameCard>();
    root.Add<Pickable>().size = {6.3f, 0.4f, 8.8f};
    root.Add<ClickTarget>().onMouseUp.Add(&card, &MemoryGame::MemoryGameCard::OnClickUp);
    card.turn = &root.AddChild("Turn");
    return card;
}

}  // namespace

void MiniGameTest::SetUp() {
    ShopTest::SetUp();
    RegisterGridPatternTypes();
    std::string cards;
    for (size_t i = 0; i < std::size(Colours); ++i) {
        const std::string name = "Card" + std::to_string(i);
        // Card0, for example, gets the guid "card-Card0", index 1 and colour 0: names count from
        // zero, card indices from one.
        Write("ScriptableData/Cards/" + name, R"({"type": "CardData", "guid": "card-)" + name + R"(", "cardName": ")" +
                                                  name + R"(", "cardIndex": )" + std::to_string(i + 1) +
                                                  R"(, "colorCategory": )" + std::to_string(Colours[i]) + "}");
        // Collects the quoted paths for the set's JSON array, with a comma before each one but the
        // first.
        cards += (cards.empty() ? "\"" : ", \"") + std::string("ScriptableData/Cards/") + name + "\"";
    }
    Write("ScriptableData/Sets/First",
          R"({"type": "CardSet", "guid": "set-first", "cards": [)" + cards +
              R"(], "packPools": ["ScriptableData/PackPools/A", "ScriptableData/PackPools/B"]})");
    Write("ScriptableData/GameDesign", R"({"type": "GameDesign",
        "gameSettingsList": ["ScriptableData/Design/Memory"]})");
    Write("ScriptableData/Design/Memory", R"({"type": "MemorySettings", "gameType": {"fullName": "MemoryGameState"},
        "unlockedAt": {"packPool": "ScriptableData/PackPools/A", "packIndex": 0}, "hintText": "memoryHint",
        "levelsSettings": [{"numberOfCouples": 2}, {"numberOfCouples": 3}],
        "challengeLevelsSettings": [{"numberOfCouples": 4}]})");
    Write("ScriptableData/Design/Patterns", R"({"type": "GridPatternCollection",
        "patterns": ["ScriptableData/Design/Square"]})");
    // The cells are two apart because a card covers two; the four places fit the two couples of
    // the first level.
    Write("ScriptableData/Design/Square", R"({"type": "GridPattern", "gridData": {"positions": [
        {"x": 0, "y": 0, "z": 0}, {"x": 2, "y": 0, "z": 0}, {"x": 0, "y": 0, "z": 2}, {"x": 2, "y": 0, "z": 2}]}})");
    GameDesign::Reset();
    // Sends the choice of settings through the shared generator, so seeding Random also fixes
    // which one is chosen.
    GameSettings::RandomIndex = [](int count) { return Random::Range(0, count); };
    MiniGameUtility::Initialize();
}

void MiniGameTest::TearDown() {
    // The world goes first, while the hooks and assets its objects may use are still there; the
    // base fixture, set up first, is taken down last.
    world.reset();
    Input::Reset();
    GameSettings::RandomIndex = nullptr;
    GameDesign::Reset();
    ShopTest::TearDown();
}

// The name serves three times: "Sort" gives the file Design/Sort, the type "SortSettings" and the
// state "SortGameState". The fields are bare JSON members placed after a comma, so they can't be
// empty. The game list is rewritten on each call, so a second call leaves only memory and the
// newest game.
void MiniGameTest::AddGame(const std::string& game, const std::string& fields) {
    Write("ScriptableData/GameDesign", R"({"type": "GameDesign", "gameSettingsList":
        ["ScriptableData/Design/Memory", "ScriptableData/Design/)" +
                                           game + R"("]})");
    Write("ScriptableData/Design/" + game, R"({"type": ")" + game + R"(Settings", "gameType": {"fullName": ")" + game +
                                               R"(GameState"}, "unlockedAt": {"packPool": "ScriptableData/PackPools/A",
        "packIndex": 0}, )" + fields + "}");
    GameDesign::Reset();
}

Object& MiniGameTest::AddTable(const std::string& name, const std::string& id, glm::vec3 centre,
                               glm::vec3 cameraOffset) {
    Object& root = Object::Create(name + " Game");
    root.transform.SetPosition(centre);
    AddCameraPose(root, id, cameraOffset, centre);
    return root;
}

void MiniGameTest::AddHand() { virtualHand = &AddHintHand(); }

// The leading :: reaches the free function, which this member's name hides. AddHand must have run,
// as the pointer is followed unchecked.
bool MiniGameTest::HandShown() const { return ::HandShown(*virtualHand); }

void MiniGameTest::OpenLoop(const std::function<void(SaveLoadManager&)>& prepare) {
    Open(
        [&](SaveLoadManager& store) {
            // The player owns all eight cards before the test's own preparation runs, so that step
            // can still change or clear anything set up here.
            for (int i = 0; i < static_cast<int>(std::size(Colours)); ++i)
                CollectionRules::Current().AddCard(
                    Resources::Load<CardData>("ScriptableData/Cards/Card" + std::to_string(i)));
            if (prepare) prepare(store);
        },
        [this] {
            Object& managers = Object::Create("MiniGame Managers");
            managers.Add<ProgressionManager>();
            managers.Add<ChallengeLevelManager>();
            managers.Add<MiniGamesUnlockManager>();
            managers.Add<ClickManager>();
            Object& root = AddTable("Memory", "MemoryGame", Centre, {0, 100, -30});
            Object& stateObject = root.AddChild("Memory State");
            memory = &stateObject.Add<MemoryGameState>();
            table = &stateObject.AddChild("Cards");
            memory->table = table;
            memory->patternCollection = Resources::Load<GridPatternCollection>("ScriptableData/Design/Patterns");
            // The state makes its cards by calling this factory with their parent, so no prefab
            // asset is needed.
            memory->cardPrefab = [](Object& parent) -> MemoryGame::MemoryGameCard& { return BareCard(parent); };

            Object& canvas = Object::Create("MiniGame Canvas");
            canvas.Add<Canvas>();
            Object& hudObject = AddRect(canvas, "HUD", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            Object& skipObject = AddRect(hudObject, "SkipButton", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {300, 120});
            skipObject.Add<Image>();
            skip = &skipObject.Add<Button>();
            hud = &hudObject.Add<GameUI>();
            hud->skipButton = skip;
            hud->moneyCounter = &AddRect(canvas, "Money", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {256, 96}).Add<CurrencyUI>();
            Object& hintObject = AddRect(hudObject, "Hint", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
            hintObject.Add<Label>();
            hud->gameTitleText = &hintObject.Add<LocalizedLabel>();
            Object& endObject = AddRect(canvas, "End", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            endObject.Add<Canvas>();
            endObject.Add<CanvasGroup>();
            endScreen = &endObject.Add<UI::EndGameUI>();
            endScreen->buttonsContainer = &endObject.AddChild("Buttons");
            endScreen->moneyRewardText =
                &AddRect(endObject, "Prize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 200}).Add<Label>();
            endScreen->particles = &endObject.AddChild("Confetti");
            // Runs last within the same build, so a test's own table can use the managers and HUD
            // made above. It may be left unset.
            if (buildTable) buildTable();
        });
    // Added only now because the world doesn't exist until Open has returned. Without it, queued
    // taps would not be taken in.
    world->OnInput.Add(this, [] { Input::BeginFrame(); });
}

void MiniGameTest::StartMemory(const std::function<void(SaveLoadManager&)>& prepare) {
    OpenLoop(prepare);
    GameStateManager::SetState<MemoryGameState>(true);
    // The deal waits a second; the cards show for a while and then turn face down one by one.
    RunSeconds(1.1f + 0.2f * 8 + 1 + 0.6f);
    // A failed assertion here only returns from this helper; the calling test records the failure
    // and carries on.
    ASSERT_TRUE(memory->GameStarted());
}

// The parameter is a point in the scene and hides the fixture's world inside this method. Press
// and release each get a frame of their own, and a card answers on the release.
void MiniGameTest::Tap(glm::vec3 world) {
    const glm::vec2 screen(Camera::Main()->WorldToScreenPoint(world));
    Input::QueuePointer(Input::PointerEvent::Kind::Down, screen);
    RunFrames(1);
    Input::QueuePointer(Input::PointerEvent::Kind::Up, screen);
    RunFrames(1);
}

void MiniGameTest::TapCard(const MemoryGame::MemoryGameCard& card) { Tap(card.GetTransform().Position()); }

std::vector<MemoryGame::MemoryGameCard*> MiniGameTest::Cards() const {
    std::vector<MemoryGame::MemoryGameCard*> cards;
    // A handle whose card is gone tests false and is skipped, so callers get live cards only.
    for (const auto& card : memory->Cards())
        if (card) cards.push_back(card.Get());
    return cards;
}

// Finds the first two different cards that are both face down and not merging. Cards match when
// they share the same card data, so passing false finds a sure mismatch. Both pointers are null
// when no such pair is left, and callers have to check before tapping.
std::pair<MemoryGame::MemoryGameCard*, MemoryGame::MemoryGameCard*> MiniGameTest::Pair(bool matching) const {
    const auto cards = Cards();
    for (auto* a : cards)
        for (auto* b : cards)
            if (a != b && !a->Revealed() && !b->Revealed() && !a->Merging() && !b->Merging() &&
                (a->cardData == b->cardData) == matching)
                return {a, b};
    return {nullptr, nullptr};
}

int MiniGameTest::SavedMoney() {
    const std::string json =
        Cryptor::Decrypt(Files::Read(data.Path() / "saveData" / "PlayerData.dat"), "test-password15");
    // Reads the first value after the currency's guid in the file on disk, so money not yet saved
    // doesn't show. The 8 skips the characters of "value": with its quotes and colon, leaving stoi
    // at the number. If the guid is missing, the outer search starts past the end and fails too,
    // which gives -1.
    const auto at = json.find("\"value\":", json.find("currency-Money"));
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + 8));
}
