/*
 * Writes a small catalogue to disk, puts a chosen pack straight into the save and builds the
 * opening scene around it. Open and Restart both end the old world, wake the store and call Build;
 * they differ in that Open first deletes the saved data. Build fills in the state, spawner and
 * reveal pointers afresh, so a pointer into the scene kept from before either call is dangling.
 * The pointer helpers queue one event and run one frame, and the longer gestures are made from
 * them.
 */
#include "packs/unpack/unpack_fixture.h"

#include "app/collection_links.h"
#include "app/pack_opening_links.h"
#include "collection/catalogue/card_data.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/economy/economy.h"
#include "collection/extra_cards/completed_extra_card.h"
#include "collection/views/pack_views.h"
#include "collection/views/unpacked_card.h"
#include "core/camera/camera_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/animation/animator_component.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "packs/unpack/extra_cards_reveal_game.h"
#include "packs/unpack/pack_model_view.h"
#include "packs/unpack/unpack_card_spawner.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "packs/unpack/unpack_reveal_game_vfx.h"
#include "packs/unpack/unpack_state.h"
#include "support/camera_pose.h"
#include "support/ui_fixture.h"

namespace {

// The guid is the name with "card-" in front, the same form Open stores, so C1 is saved as
// "card-C1". The name goes into the JSON unescaped and must hold no quotes or backslashes.
std::string CardFile(const std::string& name, const char* rarity, int index) {
    return R"({"type": "CardData", "guid": "card-)" + name + R"(", "cardName": ")" + name +
           R"(", "set": "ScriptableData/Sets/First", "cardIndex": )" + std::to_string(index) +
           R"(, "rarity": "ScriptableData/Rarities/)" + rarity + "\"}";
}

}  // namespace

void UnpackTest::SetUp() {
    AuthoredWorldTest::SetUp();
    Write("ScriptableData/Global Data", R"({"type": "GlobalData", "sets": ["ScriptableData/Sets/First"],
        "commonCardRarity": "ScriptableData/Rarities/Common"})");
    Write("ScriptableData/Rarities/Common", R"({"type": "CardRarityData", "index": 0})");
    Write("ScriptableData/Rarities/Rare", R"({"type": "CardRarityData", "index": 1})");
    Write("ScriptableData/Sets/First", R"({"type": "CardSet", "guid": "set-first",
        "packPools": ["ScriptableData/PackPools/P"]})");
    // The pool lists just the two hits. Open names its cards outright, so which cards a test gets
    // does not depend on a draw from here.
    Write("ScriptableData/CardPools/Hits", R"({"type": "CardPool",
        "cards": ["ScriptableData/Cards/H1", "ScriptableData/Cards/H2"]})");
    Write("ScriptableData/PackPools/P", R"({"type": "PackPool", "progressionPack": "ScriptableData/Packs/P",
        "cardPoolsByType": {"_list": [{"key": 0, "value": ["ScriptableData/CardPools/Hits"]}]}})");
    Write("ScriptableData/Packs/P", R"({"type": "CardPackData", "guid": "pack-P", "price": 50,
        "packPool": "ScriptableData/PackPools/P"})");
    Write("ScriptableData/Cards/C1", CardFile("C1", "Common", 1));
    Write("ScriptableData/Cards/C2", CardFile("C2", "Common", 2));
    Write("ScriptableData/Cards/H1", CardFile("H1", "Rare", 3));
    Write("ScriptableData/Cards/H2", CardFile("H2", "Rare", 4));
    Write("ScriptableData/ExtraCards/Money5", R"({"type": "CurrencyECData", "guid": "extra-money5",
        "currency": "ScriptableData/Currencies/Money", "amount": 5})");
    for (const char* kind : {"Money", "Gem", "Ticket", "Trophy"})
        Write(std::string("ScriptableData/Currencies/") + kind,
              std::string(R"({"type": ")") + kind + R"(", "guid": "currency-)" + kind + "\"}");
    StartEconomy();
    LinkCollectionRules();
    LinkPackOpening();
    GameStateManager::links.shopState = &typeid(HomeStand);
    // Looks the store up at the time of the call and captures nothing, because Open and Restart
    // wake a new one.
    GameStateManager::links.savedGameLoopPhase = [] {
        return static_cast<int32_t>(SaveLoadManager::Instance().playerSave.GetGameLoopPhase());
    };
}

void UnpackTest::TearDown() {
    // The world ends while the links are still set. The links, the instant setup flag and the
    // input are static and would otherwise carry over into the next test.
    world.reset();
    GameStateManager::links = {};
    UnpackState::SetupPackInstantly = false;
    Input::Reset();
    AuthoredWorldTest::TearDown();
}

void UnpackTest::Open(const std::vector<std::string>& cards, bool withExtraCard,
                      const std::function<void(SaveLoadManager&)>& prepare) {
    world.reset();
    // Has to come before Wake, or a second Open in the same test would load the save of the first.
    std::filesystem::remove_all(data.Path() / "saveData");
    SaveLoadManager& store = Wake();
    CollectionSave& collection = store.collectionSave;
    // Must match the guid SetUp wrote for Packs/P; the extra card below is tied to its file in the
    // same way.
    collection.currentPack.g = "pack-P";
    collection.currentPackCards.clear();
    for (const std::string& card : cards) collection.currentPackCards.emplace_back("card-" + card);
    collection.currentPackExtraCards.clear();
    if (withExtraCard) collection.currentPackExtraCards.emplace_back("extra-money5");
    store.playerSave.SetGameLoopPhase(GameLoopPhase::Unpack);
    // Runs after the pack and the phase are set, so it can override them, and before the sections
    // are marked dirty, so its changes are covered too.
    if (prepare) prepare(store);
    collection.SetDirty();
    store.playerSave.SetDirty();
    Build();
}

void UnpackTest::Restart() {
    world.reset();
    Wake();
    Build();
}

void UnpackTest::Build() {
    // Counts entries for this build alone, so a test can ask whether home was entered once since
    // the last Open or Restart.
    homeEntries = 0;
    RunUiPasses(*world, this);
    world->Build([this] {
        Object& managers = Object::Create("Managers");
        Object& lens = Object::Create("Main Camera");
        managers.Add<CameraManager>().mainCamera = &lens.Add<Camera>();
        managers.Add<GameStateManager>();
        AddCameraPose("Unpack", {300, 14, -21});
        AddCameraPose("HomeStand", {0, 16, -112});
        auto& home = Object::Create("Home").Add<HomeStand>();
        home.OnEnter.Add(this, [this] { ++homeEntries; });

        Object& stateObject = Object::Create("Unpack State");
        stateObject.transform.SetPosition({300, 14, 0});
        stateObject.Add<AnimatorComponent>(PackModel::Animation("Pack"));
        Object& pack = stateObject.AddChild("Pack");
        pack.Add<CardPackGraphic>();
        for (const char* part : {"Body", "Top Strip", "Tear Line"}) pack.AddChild(part);
        spawner = &pack.AddChild("Card Spawner").Add<UnpackCardSpawner>();
        // The prefabs are functions that make a bare card under the parent they are given, so no
        // asset is loaded for them.
        spawner->unpackedCardPrefab = [](Object& parent) -> UnpackedCard& {
            return parent.AddChild("Card").Add<UnpackedCard>();
        };
        spawner->extraCardPrefab = [](Object& parent) -> ExtraCards::CompletedExtraCard& {
            return parent.AddChild("Extra Card").Add<ExtraCards::CompletedExtraCard>();
        };
        state = &stateObject.Add<UnpackState>();
        state->spawner = spawner;
        Object& rest = Object::Create("Card Rest");
        // Four units behind the pack, which stands at z 0 while the camera pose is at z -21. The
        // state test expects the cards' parent to end up at this point.
        rest.transform.SetPosition({300, 14, 4});
        spawner->cardPlaceholder = rest;

        Object& games = Object::Create("Reveal Games");
        games.Add<UnpackRevealGameVFX>();
        reveal = &games.Add<UnpackRevealGame>();
        reveal->spawner = spawner;
        games.Add<ExtraCardsRevealGame>().spawner = spawner;
        // Runs last, when state, spawner and reveal already point into the new scene and may be
        // used. It runs again on each rebuild, so it must assign its own pointers every time.
        if (alsoBuild) alsoBuild();
    });
    // One frame passes before the test gets control; by then the opening is expected to be the
    // current state.
    world->RunFrame();
}

void UnpackTest::RunSeconds(float seconds) {
    // Rounds up, so a part of a frame costs a whole one: at 60 frames a second 0.16 s is 9.6 and
    // runs ten.
    RunFrames(static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)));
}

void UnpackTest::QueuePointer(int kind, float x) {
    _x = x;
    // Only x varies; 585 is half of the 1170 height, so 0.5 gives the middle of the screen at
    // (270, 585). The kind arrives as an int because the fixture's header does not include the
    // input types.
    Input::QueuePointer(static_cast<Input::PointerEvent::Kind>(kind), {x * 540.f, 585.f});
}

void UnpackTest::Press(float x) {
    QueuePointer(static_cast<int>(Input::PointerEvent::Kind::Down), x);
    RunFrames(1);
}

void UnpackTest::MoveTo(float x) {
    QueuePointer(static_cast<int>(Input::PointerEvent::Kind::Move), x);
    RunFrames(1);
}

void UnpackTest::Release(float x) {
    QueuePointer(static_cast<int>(Input::PointerEvent::Kind::Up), x);
    RunFrames(1);
}

void UnpackTest::Drag(float from, float to, float seconds) {
    Press(from);
    // At least one step, so the division below is never by zero. At 60 frames a second 0.2 s gives
    // 12 steps, plus a frame each for the press and the release.
    const int steps = std::max(1, static_cast<int>(seconds * VirtualClock::FramesPerSecond));
    // The last step lands on `to`, so the release adds no travel. With zero seconds no move is
    // sent at all, which is what makes Tap a press and release in one place.
    for (int i = 1; i <= steps && seconds > 0; ++i) MoveTo(from + (to - from) * static_cast<float>(i) / steps);
    Release(to);
}

void UnpackTest::TearOpen() {
    Drag(0.3f, 0.6f);
    // The state switches itself off once the cards have arrived. The limit of 300 frames lets a
    // pack that does not open fail its test instead of hanging it.
    for (int frame = 0; frame < 300 && state->Enabled(); ++frame) RunFrames(1);
    RunFrames(1);
}

CardData* UnpackTest::Card(const std::string& name) {
    return Resources::Load<CardData>("ScriptableData/Cards/" + name);
}

// The leading colons are needed: inside this class plain Money is this method and hides the
// currency type. GiveMoney needs them too.
int UnpackTest::Money() const { return SaveLoadManager::Instance().playerSave.GetCurrency<::Money>(); }

void UnpackTest::GiveMoney(SaveLoadManager& store, int money) const {
    store.playerSave.SetCurrency(*CurrencyManager::GetCurrency<::Money>(), money, true);
}
