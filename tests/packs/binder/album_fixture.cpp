/*
 * Builds and drives the album for its tests: stores first, then the prepared save, then the scene,
 * then frames on a virtual clock. The static links, resources and save folder are set before a
 * world exists and cleared after it has gone. Finger gestures are queued pointer events with
 * frames run between them, and the higher helpers, such as PushWaitingCard, are made of these
 * gestures and of waits on the binder's state.
 */
#include "packs/binder/album_fixture.h"

#include <cmath>

#include "app/album_links.h"
#include "app/collection_links.h"
#include "app/game.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/save/collection_rules.h"
#include "collection/unlock/pack_pool_util.h"
#include "core/camera/camera_manager.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "packs/binder/album_view.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/binder_page.h"
#include "packs/binder/binder_sleeve_simulation.h"
#include "packs/binder/binder_state.h"
#include "support/camera_pose.h"
#include "support/ui_fixture.h"

namespace {

// Shared by Start and Restart, so both wake the save on the same three objects.
void Stores() {
    Object::Create("Registry").Add<ScriptableSaveManager>();
    Object::Create("Card Database").Add<ScriptableDB>();
    Object::Create("SaveLoadManager").Add<SaveLoadManager>();
}

}  // namespace

void AlbumTest::SetUp() {
    RegisterGameTypes();
    Resources::Clear();
    Resources::SetRoot(BakedAssetsPath());
    GameDesign::Reset();
    LinkCollectionRules();
    PackPoolUtil::Reset();
    // Has to come before Start, which creates the SaveLoadManager. The folder belongs to the test,
    // so no save is inherited from another one.
    SaveLoadManager::Configure(data.Path(), "test-password15");
}

void AlbumTest::TearDown() {
    // The world goes first, while the links, input and resources its objects may still use are in
    // place.
    world.reset();
    GameStateManager::links = {};
    CollectionHooks::canUnlockPackPool = nullptr;
    CollectionHooks::unlocksPromoBox = nullptr;
    Input::Reset();
    GameDesign::Reset();
    Resources::Clear();
}

void AlbumTest::Start(const std::function<void(SaveLoadManager&)>& prepare) {
    world = std::make_unique<World>(clock);
    RunUiPasses(*world, this);
    world->Build(Stores);
    SaveLoadManager& store = SaveLoadManager::Instance();
    // Runs after the store is awake and before the album is built, so the album starts from the
    // prepared sections. An empty function leaves the save as loaded.
    if (prepare) prepare(store);
    LinkAlbum();
    // Set after LinkAlbum, so this is the value that stands, and before the GameStateManager is
    // created below.
    GameStateManager::links.shopState = &typeid(AlbumHomeState);
    world->Build([this] {
        Scene& scene = world->ActiveScene();
        Object& lens = scene.CreateObject("Main Camera");
        Object& managers = scene.CreateObject("State Managers");
        managers.Add<CameraManager>().mainCamera = &lens.Add<Camera>();
        managers.Add<GameStateManager>();
        Object& home = scene.CreateObject("Home");
        home.Add<AlbumHomeState>();
        AddCameraPose("AlbumHome", {}, &home);
        state = &BuildAlbum(scene);
    });
    binder = state->binder.Get();
    world->RunFrame();
}

SaveLoadManager& AlbumTest::Restart() {
    // Ends the old world before the new one is made, so the two never exist together. The clock
    // and folder carry on, but `state` and `binder` still refer to the old world and must not be
    // used afterwards.
    world.reset();
    world = std::make_unique<World>(clock);
    world->Build(Stores);
    return SaveLoadManager::Instance();
}

void AlbumTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame();
}

void AlbumTest::RunSeconds(float seconds) {
    // Rounds up, so a part of a frame is run as a whole one and the wait is not cut short.
    RunFrames(static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)));
}

bool AlbumTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < seconds * VirtualClock::FramesPerSecond; ++frame) {
        // Asked before the frame is run, so a condition that already holds costs no time.
        if (done()) return true;
        world->RunFrame();
    }
    // Records the failure without leaving the test; the caller has to act on the returned false.
    ADD_FAILURE() << "waited " << seconds << " s in vain";
    return false;
}

void AlbumTest::Own(SaveLoadManager& store, int setIndex, const std::vector<int>& owned,
                    const std::vector<int>& fresh) {
    CollectionRules rules(CollectionRules::CurrentSections());
    for (int number : owned) rules.AddCardToGlobalCollection(Card(setIndex, number));
    // A fresh number is only listed as new here; to be owned as well it must also stand in
    // `owned`.
    for (int number : fresh) rules.AddNewCard(Card(setIndex, number)->guid);
    store.collectionSave.SetDirty();
}

CardData* AlbumTest::Card(int setIndex, int number) {
    // Card 1 is index 0. Number 0 would wrap to the largest size_t, so numbers start at 1.
    return GlobalData::GetSet(setIndex).cards.at(static_cast<size_t>(number - 1));
}

CollectionRules AlbumTest::Rules() { return CollectionRules::Current(); }

glm::vec2 AlbumTest::OnScreen(glm::vec3 world) { return glm::vec2(Camera::Main()->WorldToScreenPoint(world)); }

void AlbumTest::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
    using Kind = Input::PointerEvent::Kind;
    Input::QueuePointer(Kind::Down, from);
    RunFrames(1);
    // At least one move is made even for zero seconds, which then jumps straight to the end point.
    const int steps = std::max(1, static_cast<int>(seconds * VirtualClock::FramesPerSecond));
    for (int step = 1; step <= steps; ++step) {
        // The fraction reaches exactly 1 on the last step, so the finger is at `to` before it
        // lifts; step 3 of 4 lies at 0.75 of the way.
        Input::QueuePointer(Kind::Move, glm::mix(from, to, static_cast<float>(step) / steps));
        RunFrames(1);
    }
    Input::QueuePointer(Kind::Up, to);
    RunFrames(1);
}

void AlbumTest::Tap(glm::vec2 screen) {
    Input::QueuePointer(Input::PointerEvent::Kind::Down, screen);
    // The press gets a frame of its own, so the press and the release are not handled in the same
    // one.
    RunFrames(1);
    Input::QueuePointer(Input::PointerEvent::Kind::Up, screen);
    RunFrames(1);
}

BinderCard* AlbumTest::WaitingCard() const {
    BinderPage* page = binder->CurrentPage();
    // Without a page or a running sleeve simulation there is no waiting card, so the slots are not
    // searched.
    if (!page || !binder->simulation->IsActive()) return nullptr;
    for (const auto& slot : page->cards)
        if (slot && slot->InSleeveGame()) return slot.Get();
    return nullptr;
}

void AlbumTest::PushWaitingCard() {
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([this] { return WaitingCard() != nullptr; }));
    RunSeconds(0.3f);
    // The start point is read once and the drag does not follow the card, so it is taken after the
    // short wait above.
    const glm::vec2 from = OnScreen(WaitingCard()->graphic->transform.Position());
    // Screen y grows upwards, so subtracting moves the finger down: 0.3 x 1170 = 351 pixels in
    // half a second.
    Drag(from, from - glm::vec2(0, 0.3f * 1170), 0.5f);
}
