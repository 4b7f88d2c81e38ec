/*
 * Implements the fixture that the save tests share: it registers the test kinds, points the store
 * at a temporary folder and builds worlds that stand for runs of the game. A test may write save
 * files and set hooks first, then calls `Wake` to load them and `RunFrame` to have changes
 * written; `Restart` drops the world and loads again from the files. The sections' hooks are
 * static, so they are cleared both before and after each test.
 */
#include "core/saves/save_fixture.h"

#include "core/l10n/l10n.h"
#include "core/saves/sections/collection_save.h"
#include "core/saves/sections/game_events_save.h"
#include "core/saves/sections/game_tasks_save.h"
#include "core/saves/sections/minigames_save.h"
#include "core/saves/sections/trophy_road_save.h"
#include "core/services/error_analytics.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"
#include "support/paths.h"
#include "support/ui_fixture.h"

namespace {

/// Leaves a section's hooks as this floor knows them, whatever a test of a higher floor linked before: its steps
/// named and unlinked, nothing run after its init or start.
template <class Links>
void Unlink(Links& links) {
    links.steps = {};
    links.init = {};
    links.start = {};
}

void UnlinkSections() {
    Unlink(CollectionSave::links);
    Unlink(GameEventsSave::links);
    Unlink(GameTasksSave::links);
    Unlink(MinigamesSave::links);
    Unlink(TrophyRoadSave::links);
    TrophyRoadSave::links.isChallengeMatch = {};
    PlayerSave::links = {};
}

}  // namespace

void SaveStoreTest::SetUp() {
    // An asset is made as the class registered under its type name, so the kinds are registered
    // before any asset is loaded.
    Types::Register<TestCurrency>("TestCurrency");
    Types::Register<TestCard>("TestCard");
    Types::Register<TestTask>("TestTask");
    Types::Register<TestEvent>("TestEvent");
    Types::Register<L10n>("L10n");
    Ascension::RegisterSaveTypes();
    UseAssets(TestSourcesPath() / "core/fixtures/saves");
    ErrorAnalytics::Reset();
    SaveLoadManager::Configure(data.Path(), Password);
    UnlinkSections();
    // This has to follow `UnlinkSections`, which empties all the player section's hooks, this one
    // included.
    PlayerSave::links.money = [] { return Resources::Load<TestCurrency>("ScriptableData/Currencies/Money"); };
}

void SaveStoreTest::TearDown() {
    // The world goes first, so its components are gone before the hooks are cleared.
    world.reset();
    UnlinkSections();
    ErrorAnalytics::Reset();
}

SaveLoadManager& SaveStoreTest::Wake() {
    // The new world is constructed before the assignment destroys the old one. That is why
    // `Restart` resets the pointer first: two stores must not exist at once.
    world = std::make_unique<World>(clock);
    SaveLoadManager* store = nullptr;
    world->Build([&] {
        Object::Create("SaveLoadManager").Add<SaveLoadManager>();
        Object::Create("ScriptableSaveManager").Add<ScriptableSaveManager>();
    });
    store = &SaveLoadManager::Instance();
    return *store;
}

void SaveStoreTest::WakeWithUi(const std::function<void(Object& canvas)>& build) {
    Wake();
    RunUiPasses(*world, this);
    // The canvas is filled in a second build, when the store is already awake, so components made
    // by `build` can use it.
    world->Build([&build] {
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        build(canvas);
    });
    RunFrame();
}

SaveLoadManager& SaveStoreTest::Restart() {
    world.reset();
    return Wake();
}

std::string SaveStoreTest::Decrypted(const std::string& name) const {
    return Cryptor::Decrypt(Files::Read(FileOf(name)), Password);
}

void SaveStoreTest::WriteSave(const std::string& name, const std::string& json) const {
    // The store creates this folder only when it first writes, so a file placed before the wake
    // needs it made here.
    Files::CreateFolders(SaveFolder());
    Files::Write(FileOf(name), Cryptor::Encrypt(json, Password));
}

const TestCurrency& SaveStoreTest::Money() const {
    return *Resources::Load<TestCurrency>("ScriptableData/Currencies/Money");
}

const TestCurrency& SaveStoreTest::Gem() const {
    return *Resources::Load<TestCurrency>("ScriptableData/Currencies/Gem");
}
