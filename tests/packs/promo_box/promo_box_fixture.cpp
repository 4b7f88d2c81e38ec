/*
 * Writes a small card catalogue, builds a promo-box scene over it and plays it with a simulated
 * pointer. SetUp writes the data once for each test; Open then wakes the saves, lets the test
 * change them, links the states, builds the objects and runs one frame. The pointer helpers queue
 * events and run the frames that take them up. A second Open drops the old world but keeps the
 * data folder, which is how tests play a restart. The pointers state, box and shelf are set anew
 * by each Open and must not be kept across one.
 */
#include "packs/promo_box/promo_box_fixture.h"

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/economy/economy.h"
#include "collection/save/collection_rules.h"
#include "collection/views/single_card.h"
#include "core/camera/camera_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/animation/animator_component.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_camera.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "packs/promo_box/promo_box_item.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/promo_box/promo_box_view.h"
#include "packs/shelf/collection_shelf_state.h"
#include "support/camera_pose.h"

namespace {

// Makes a bare object at a world position, for links that need a place and no model.
Object& Mark(const std::string& name, glm::vec3 position) {
    Object& mark = Object::Create(name);
    mark.transform.SetPosition(position);
    return mark;
}

// Builds the JSON text of one card: C1 with Common gets the guid card-C1 and the rarity path
// ending in Rarities/Common. Names go in unescaped, so they must hold no quotes or backslashes.
std::string Card(const std::string& name, const std::string& rarity) {
    return R"({"type": "CardData", "guid": "card-)" + name + R"(", "cardName": ")" + name +
           R"(", "set": "ScriptableData/Sets/First", "rarity": "ScriptableData/Rarities/)" + rarity + "\"}";
}

}  // namespace

void PromoBoxTest::SetUp() {
    AuthoredWorldTest::SetUp();
    Write("ScriptableData/Global Data", R"({"type": "GlobalData", "sets": ["ScriptableData/Sets/First"],
        "promoCardRarity": "ScriptableData/Rarities/Promo", "commonCardRarity": "ScriptableData/Rarities/Common"})");
    Write("ScriptableData/Rarities/Promo", R"({"type": "CardRarityData", "guid": "rarity-promo", "index": 9})");
    Write("ScriptableData/Rarities/Common", R"({"type": "CardRarityData", "guid": "rarity-common", "index": 0})");
    // The order of these lists gives the shelf's indexes. The box's promo card and gadget both
    // stand second, so tests look for them at index 1, with Promo2 and Vase at index 0.
    Write("ScriptableData/Sets/First", R"({"type": "CardSet", "guid": "set-first",
        "cards": ["ScriptableData/Cards/C1", "ScriptableData/Cards/C2", "ScriptableData/Cards/N1"],
        "promoCards": ["ScriptableData/Cards/Promo2", "ScriptableData/Cards/Promo"],
        "gadgets": ["ScriptableData/Gadgets/Vase", "ScriptableData/Gadgets/Lamp"],
        "packPools": ["ScriptableData/PackPools/A"]})");
    for (const char* name : {"C1", "C2", "N1"})
        Write(std::string("ScriptableData/Cards/") + name, Card(name, "Common"));
    for (const char* name : {"Promo", "Promo2"})
        Write(std::string("ScriptableData/Cards/") + name, Card(name, "Promo"));
    // N1 is the pool's only card and is not among the box's single cards, so tests can tell a
    // pack's card from the box's own.
    Write("ScriptableData/CardPools/A-commons", R"({"type": "CardPool", "cards": ["ScriptableData/Cards/N1"]})");
    Write("ScriptableData/PackPools/A", R"({"type": "PackPool", "promoBox": "ScriptableData/PromoBoxes/Box",
        "progressionPack": "ScriptableData/Packs/P1", "poolsByType": {"_list": [{"key": 2, "value":
        ["ScriptableData/CardPools/A-commons"]}]}})");
    // The pool names P1 and the box, and both packs name the pool, so these assets refer to each
    // other in a circle, by path.
    for (const char* name : {"P1", "P2"})
        Write(std::string("ScriptableData/Packs/") + name, std::string(R"({"type": "CardPackData", "guid": "pack-)") +
                                                               name +
                                                               R"(", "packPool": "ScriptableData/PackPools/A"})");
    Write("ScriptableData/Gadgets/Lamp",
          R"({"type": "GadgetData", "guid": "gadget-lamp", "gadget": "gadgets/lantern"})");
    Write("ScriptableData/Gadgets/Vase",
          R"({"type": "GadgetData", "guid": "gadget-vase", "gadget": "gadgets/dew-bottle"})");
    // Items are visited in this order, packs first: P1, P2, C1, C2, Promo and then Lamp.
    Write("ScriptableData/PromoBoxes/Box", R"({"type": "PromoBoxData", "guid": "box",
        "cardPacks": ["ScriptableData/Packs/P1", "ScriptableData/Packs/P2"],
        "singleCards": ["ScriptableData/Cards/C1", "ScriptableData/Cards/C2", "ScriptableData/Cards/Promo"],
        "gadget": "ScriptableData/Gadgets/Lamp"})");
    for (const char* kind : {"Money", "Gem", "Ticket", "Trophy"})
        Write(std::string("ScriptableData/Currencies/") + kind,
              std::string(R"({"type": ")") + kind + R"(", "guid": "currency-)" + kind + "\"}");
    // The economy starts only after the currency files above have been written.
    StartEconomy();
    // The collection's load fix-up indexes the owned cards by set, as the game's start links it.
    LinkCollectionSave();
}

// The world goes first, while the links its objects may use are still set. The links and the input
// are static, so without the resets they would carry over into the next test.
void PromoBoxTest::TearDown() {
    world.reset();
    GameStateManager::links = {};
    Input::Reset();
    AuthoredWorldTest::TearDown();
}

// The parameter is there so that Claim can be passed to Open as it stands; the rules reach the
// save through their own current instance.
void PromoBoxTest::Claim(SaveLoadManager& store) {
    (void)store;
    CollectionRules::Current().Unpack(Load<PromoBoxData>("ScriptableData/PromoBoxes/Box"));
}

// The order matters here: the old world has to go before the saves wake again, and the saves have
// to be ready before the scene's states read them.
void PromoBoxTest::Open(const std::function<void(SaveLoadManager&)>& prepare) {
    world.reset();
    Input::Reset();
    // A fixed size makes the fractions given to Drag the same pixels on each run: 0.2 of the width
    // is 108.
    Screen::SetSize({540, 1170});
    SaveLoadManager& store = Wake();
    if (prepare) prepare(store);
    // Starting from empty links means that nothing set by an earlier Open stays behind.
    GameStateManager::links = {};
    // Type information lives as long as the program, so keeping its address is fine.
    GameStateManager::links.promoBoxState = &typeid(PromoBoxState);
    GameStateManager::links.unpackState = &typeid(FakeUnpackState);
    GameStateManager::links.singleCardUnpackState = &typeid(FakeSingleCardState);
    GameStateManager::links.binderState = &typeid(FakeBinderState);
    // The phase is read when the manager asks for it, not when the link is made, so a later change
    // in the save is seen.
    GameStateManager::links.savedGameLoopPhase = [] {
        return static_cast<int32_t>(SaveLoadManager::Instance().playerSave.GetGameLoopPhase());
    };
    // Each Open makes a new world, so this has to be added again; it is what lets queued pointer
    // events be taken up as frames run.
    world->OnInput.Add(this, [] { Input::BeginFrame(); });
    world->Build([this] {
        Object& managers = Object::Create("Managers");
        Object& lens = Object::Create("Main Camera");
        managers.Add<CameraManager>().mainCamera = &lens.Add<Camera>();
        managers.Add<GameStateManager>();
        // Each pose is named after its state's type without the ending State, and the poses stand
        // at least 300 apart along x, so no two states share a view.
        for (const auto& [id, at] : {std::pair<std::string, glm::vec3>{"FakeUnpack", {300, 0, 0}},
                                     {"FakeSingleCard", {600, 0, 0}},
                                     {"FakeBinder", {900, 0, 0}},
                                     {"CollectionShelf", {1500, 10, -50}}})
            AddCameraPose(id, at);
        Object::Create("Unpack").Add<FakeUnpackState>();
        Object::Create("Single").Add<FakeSingleCardState>();
        Object::Create("Binder").Add<FakeBinderState>();
        AddCameraPose("PromoBox", {1200, 10, -40}).GetObject().Add<PromoBoxCamera>();

        Object& model = Object::Create("Promo Box Model");
        model.transform.SetPosition({1200, 0, 0});
        auto& graphic = model.Add<PromoBoxGraphic>();
        graphic.BottomBox = &model.AddChild("Bottom Box");
        graphic.TopBox = &model.AddChild("Top Box");
        Object& plastic = model.AddChild("Plastic");
        for (const char* part : {"Plastic Upper", "Plastic Lower", "Plastic Seam", "Plastic Blade"})
            plastic.AddChild(part);
        graphic.Plastic = &plastic;
        box = &model.Add<PromoBox>();
        box->graphic = &graphic;
        box->Animator = &model.Add<AnimatorComponent>(PromoBoxAnimation());
        // There is one slot for each item the box data lists: 2 packs, 3 cards and 1 gadget, the 6
        // a newly claimed box counts.
        for (int i = 0; i < 2; ++i) box->promoPackItems.emplace_back(&model.AddChild("Pack").Add<CardPackItem>());
        for (int i = 0; i < 3; ++i) box->singleCardItems.emplace_back(&model.AddChild("Card").Add<SingleCardItem>());
        box->gadgetItem = &model.AddChild("Gadget").Add<GadgetItem>();

        Object& shelfObject = Object::Create("Shelf");
        shelf = &shelfObject.Add<CollectionShelfState>();
        shelf->ShowPlaceholder = &Mark("Show", {1500, 10, -30});
        // Stands in for a prefab by making a bare card as a child of the parent it is handed, so
        // tests can find the card by counting children.
        shelf->singleCardPrefab = [](Object& parent) -> SingleCard& {
            return parent.AddChild("Promo Card").Add<SingleCard>();
        };
        // Two places of each kind match the set's two promo cards and two gadgets, index for
        // index. They stand at x 1490 and 1500, and each locked mesh shares the position of its
        // card's place.
        for (int i = 0; i < 2; ++i) {
            shelf->promoCardPlaceholders.emplace_back(&Mark("Promo Place", {1490.f + i * 10, 20, 0}));
            shelf->promoCardLockedMeshes.emplace_back(&Mark("Promo Locked", {1490.f + i * 10, 20, 0}));
            shelf->gadgetPlaceholders.emplace_back(&Mark("Gadget Place", {1490.f + i * 10, 5, 0}));
        }

        state = &Object::Create("Promo Box State").Add<PromoBoxState>();
        state->promoBox = box;
        state->PackShowTrans = &Mark("Pack Show", {1200, 10, -20});
        state->SingleCardShowTrans = &Mark("Card Show", {1500, 10, -20});
        state->BottomBoxPlaceholder = &Mark("Bottom Place", {1510, 0, -10});
        state->TopBoxPlaceholder = &Mark("Top Place", {1490, 0, -10});
    });
    // One frame has run when Open returns, so a test can ask for the current state and phase at
    // once.
    world->RunFrame();
}

// Rounds up to whole frames, so at least the time asked for passes; at 60 frames a second, 1.01 s
// would run 61.
void PromoBoxTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)));
}

// Presses in one frame, moves in even steps with one frame each, and lifts in a last frame. From
// 0.2 to 0.9 on a 540 wide screen the pointer goes from 108 to 486.
void PromoBoxTest::Drag(float fromX, float toX, float seconds, bool release) {
    using Kind = Input::PointerEvent::Kind;
    const float y = static_cast<float>(Screen::Height()) / 2, width = static_cast<float>(Screen::Width());
    Input::QueuePointer(Kind::Down, {fromX * width, y});
    RunFrames(1);
    // At least one step is made, so a drag of zero seconds still reaches its end point.
    const int steps = std::max(1, static_cast<int>(seconds * VirtualClock::FramesPerSecond));
    for (int i = 1; i <= steps; ++i) {
        Input::QueuePointer(Kind::Move, {(fromX + (toX - fromX) * static_cast<float>(i) / steps) * width, y});
        RunFrames(1);
    }
    // With the pointer left down, a test can look at a half-done drag and end it later with
    // Release.
    if (!release) return;
    Input::QueuePointer(Kind::Up, {toX * width, y});
    RunFrames(1);
}

// Lifts the pointer where it already is, so the release adds no movement to the drag.
void PromoBoxTest::Release() {
    Input::QueuePointer(Input::PointerEvent::Kind::Up, Input::PointerPosition());
    RunFrames(1);
}

// Press and lift are queued together at mid screen, so both fall into a single frame.
void PromoBoxTest::Tap() {
    using Kind = Input::PointerEvent::Kind;
    const glm::vec2 at{Screen::Width() / 2.f, Screen::Height() / 2.f};
    Input::QueuePointer(Kind::Down, at);
    Input::QueuePointer(Kind::Up, at);
    RunFrames(1);
}

// The template's body is in this source file, so other files can link only the types instantiated
// below; a test that loads another type needs a line added there.
template <class T>
T* PromoBoxTest::Load(const std::string& path) {
    return Resources::Load<T>(path);
}
template CardData* PromoBoxTest::Load<CardData>(const std::string&);
template CardPackData* PromoBoxTest::Load<CardPackData>(const std::string&);
template PromoBoxData* PromoBoxTest::Load<PromoBoxData>(const std::string&);
template GadgetData* PromoBoxTest::Load<GadgetData>(const std::string&);

// Without a current state this gives an empty name, so a comparison fails plainly and no null is
// followed.
std::string PromoBoxTest::StateName() const {
    const GameState* current = GameStateManager::State();
    return current ? current->TypeName() : "";
}
