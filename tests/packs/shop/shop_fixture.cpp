/*
 * Writes a catalogue of two sets and three pack pools, builds a shop scene over it and records
 * what the shop asks of the rest of the game. The shop's outgoing links are replaced by handlers
 * that add a line of text to popups, so tests can check both which requests came and in what
 * order. Open may be called again for a restart over the same data, and Leave and ComeBack switch
 * between the shop and an empty state. The pointers to scene objects hold only until the next
 * Open.
 */
#include "packs/shop/shop_fixture.h"

#include "app/main_scene.h"
#include "collection/economy/economy.h"
#include "collection/save/collection_rules.h"
#include "core/camera/camera_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "packs/shop/neon_light_flicker.h"
#include "packs/shop/shop_ui.h"
#include "packs/shop/shop_window.h"
#include "support/camera_pose.h"

namespace {

// The buy and play buttons both come from here and so get the same rectangle; only their names
// differ.
Button& MakeButton(Object& canvas, const char* name) {
    Object& object = AddRect(canvas, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 100});
    object.Add<Image>();
    return object.Add<Button>();
}

}  // namespace

void ShopTest::SetUp() {
    AuthoredWorldTest::SetUp();
    // Pools A and B belong to the first set and C to the second, so going from B to C also crosses
    // from one set to the next.
    Write("ScriptableData/Global Data",
          R"({"type": "GlobalData", "sets": ["ScriptableData/Sets/First", "ScriptableData/Sets/Second"]})");
    Write("ScriptableData/Sets/First", R"({"type": "CardSet", "guid": "set-first",
        "packPools": ["ScriptableData/PackPools/A", "ScriptableData/PackPools/B"]})");
    Write("ScriptableData/Sets/Second",
          R"({"type": "CardSet", "guid": "set-second", "packPools": ["ScriptableData/PackPools/C"]})");
    // The three prices differ, so a price on display tells which pool it belongs to.
    const std::pair<const char*, int> pools[] = {{"A", 50}, {"B", 60}, {"C", 80}};
    // Each name yields three assets that point at each other by path: A gives the pool A, the pack
    // pack-A at price 50 and the promo box box-A.
    for (const auto& [name, cost] : pools) {
        const std::string id(name);
        Write("ScriptableData/PackPools/" + id, R"({"type": "PackPool", "progressionPack": "ScriptableData/Packs/)" +
                                                    id + R"(", "promoBox": "ScriptableData/PromoBoxes/Box)" + id +
                                                    "\"}");
        Write("ScriptableData/Packs/" + id, R"({"type": "CardPackData", "guid": "pack-)" + id + R"(", "price": )" +
                                                std::to_string(cost) + R"(, "packPool": "ScriptableData/PackPools/)" +
                                                id + "\"}");
        Write("ScriptableData/PromoBoxes/Box" + id, R"({"type": "PromoBoxData", "guid": "box-)" + id + "\"}");
    }
    for (const char* kind : {"Money", "Gem", "Ticket", "Trophy"})
        Write(std::string("ScriptableData/Currencies/") + kind,
              std::string(R"({"type": ")") + kind + R"(", "guid": "currency-)" + kind + "\"}");
    StartEconomy();
    // Kept as a member because each Open assigns it to the shop's links again. Open does not empty
    // popups, so the list runs on across restarts within one test.
    recording = {
        .promoBoxRewardPopup = [this](PromoBoxData& box) { popups.push_back("promo box " + box.guid); },
        .packPoolUnlockedPopup = [this](PackPool& pool) { popups.push_back("pool " + pool.AssetName()); },
        .setCompletedPopup = [this] { popups.push_back("set completed"); },
        .newSetUnlockedPopup = [this] { popups.push_back("new set"); },
        .selectHomeTab = [this] { popups.push_back("home tab"); },
    };
}

// The links are static and their handlers hold this fixture's address, so they have to be cleared
// before the fixture is destroyed. The world goes first, while its objects can still use them.
void ShopTest::TearDown() {
    world.reset();
    ShopState::links = {};
    GameStateManager::links = {};
    CollectionHooks::canUnlockPackPool = nullptr;
    CollectionHooks::unlocksPromoBox = nullptr;
    AuthoredWorldTest::TearDown();
}

void ShopTest::Open(const std::function<void(SaveLoadManager&)>& prepare, const std::function<void()>& alsoBuild) {
    world.reset();
    // These point into the world that was just dropped; left in place, they would also make Shown
    // count more than three boxes.
    boxes.clear();
    SaveLoadManager& store = Wake();
    if (prepare) prepare(store);
    LinkHomeShop();
    // Assigned after LinkHomeShop, so the recording handlers are the ones in place when the scene
    // is built, whatever that call has set.
    ShopState::links = recording;
    world->Build([this, &alsoBuild] {
        Object& managers = Object::Create("Managers");
        Object& lens = Object::Create("Main Camera");
        managers.Add<CameraManager>().mainCamera = &lens.Add<Camera>();
        managers.Add<GameStateManager>();
        Object& root = Object::Create("Shop");
        AddCameraPose("Shop", {0, 10, -50}, &root);
        AddCameraPose("Away", {50, 10, -50}, &root);
        root.AddChild("Away State").Add<AwayState>();
        shop = &root.AddChild("Shop State").Add<ShopState>();
        // Each of the three slots gets a pack box and a promo box at the same index of the shop's
        // two lists; the pack boxes stand at x 0, 10 and 20.
        for (int slot = 0; slot < 3; ++slot) {
            Object& object = root.AddChild("Box " + std::to_string(slot));
            object.transform.SetLocalPosition({slot * 10.f, 0, 0});
            auto& box = object.Add<CardPackBox>();
            // Each box gets its full number of pack models from the start; Shown then counts those
            // that are switched on.
            for (int i = 0; i < Capacity; ++i)
                box.packsGraphics.emplace_back(&object.AddChild("Pack " + std::to_string(i)).Add<CardPackGraphic>());
            shop->cardBoxes.emplace_back(&box);
            boxes.push_back(&box);
            Object& model = root.AddChild("Promo " + std::to_string(slot));
            auto& graphic = model.Add<PromoBoxGraphic>();
            graphic.TopBox = &model.AddChild("Top");
            graphic.Plastic = &model.AddChild("Plastic");
            shop->promoBoxes.emplace_back(&graphic);
        }
        window = &root.Add<ShopWindow>();
        window->leftGlass = &root.AddChild("Left Glass");
        window->rightGlass = &root.AddChild("Right Glass");

        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        Object& sign = AddRect(canvas, "Sign", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {600, 200});
        letters = &sign.Add<Label>();
        letters->color = {1, 0.4f, 0.8f, 1};
        neon = &sign.Add<NeonLightFlicker>();
        neon->textRenderer = letters;

        Object& home = Object::Create("Home");
        home.Add<Canvas>();
        ui = &home.Add<ShopUI>();
        buy = &MakeButton(home, "BuyButton");
        play = &MakeButton(home, "PlayButton");
        buyGlow = &home.AddChild("Buy Glow");
        playGlow = &home.AddChild("Play Glow");
        price = &AddRect(home, "Price", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<Label>();
        ui->buyButton = buy;
        ui->playButton = play;
        ui->buyGlow = buyGlow;
        ui->playGlow = playGlow;
        ui->buyButtonText = price;
        // Runs last inside the same build, so a test's own objects can use the shop, the window
        // and the buttons, and are there for the first frame.
        if (alsoBuild) alsoBuild();
    });
    // The first frame runs here, so the scene has started by the time the test goes on.
    world->RunFrame();
}

// Rounds up to whole frames, so no wait is shorter than the time asked for.
void ShopTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)));
}

void ShopTest::Leave() { GameStateManager::SetState<AwayState>(true); }

void ShopTest::ComeBack() { GameStateManager::SetState<ShopState>(true); }

PackPool* ShopTest::Pool(const std::string& name) {
    return Resources::Load<PackPool>("ScriptableData/PackPools/" + name);
}
CardPackData* ShopTest::Pack(const std::string& name) {
    return Resources::Load<CardPackData>("ScriptableData/Packs/" + name);
}
// Takes the name with its prefix, such as BoxA, while Pool and Pack take the bare letter.
PromoBoxData* ShopTest::Box(const std::string& name) {
    return Resources::Load<PromoBoxData>("ScriptableData/PromoBoxes/" + name);
}

// Gives the number of switched-on packs for each box in slot order, so {1, 0, 1} means one pack in
// the first and last slots and none in the middle.
std::vector<int> ShopTest::Shown() const {
    std::vector<int> shown;
    for (const CardPackBox* box : boxes) {
        int count = 0;
        for (const auto& graphic : box->packsGraphics) count += graphic->GetObject().ActiveSelf() ? 1 : 0;
        shown.push_back(count);
    }
    return shown;
}

// The leading colons are needed: inside this class the plain name finds this method and not the
// currency type.
int ShopTest::Money() const { return SaveLoadManager::Instance().playerSave.GetCurrency<::Money>(); }
