/*
 * Gives tests a world that runs on authored files they write themselves. Set-up points the shared
 * asset, save and analytics state at the test's own folders; `Wake` builds the scene on top of it,
 * and tear-down takes both away again. Tracked events are read back from the log's file, not from
 * memory.
 */
#include "support/authored_world.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/game.h"
#include "collection/catalogue/scriptable_db.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "engine/scene/object.h"
#include "platform/device_log/device_log.h"
#include "platform/files/files.h"
#include "sdk/core/analytics.h"
#include "support/paths.h"

void PrintTo(const TrackedEvent& event, std::ostream* out) {
    *out << event.category << " " << event.name << " " << event.parameters;
}

void AuthoredWorldTest::SetUp() {
    RegisterGameTypes();
    UseAssets(assets.Path());
    GameDesign::Reset();
    SaveLoadManager::Configure(data.Path(), "test-password15");
    _analytics = std::make_shared<DeviceLog>(data.Path(), "analytics");
    KivoGames::KivoPlumo::AnalyticsEventTracker::Attach(_analytics);
}

void AuthoredWorldTest::TearDown() {
    // The world goes first, so its objects are destroyed while the tracker, the design and the
    // resources still stand.
    world.reset();
    KivoGames::KivoPlumo::AnalyticsEventTracker::Detach();
    GameDesign::Reset();
    Resources::Clear();
}

SaveLoadManager& AuthoredWorldTest::Wake() {
    world = std::make_unique<World>(clock);
    world->Build([] {
        Object::Create("ScriptableSaveManager").Add<ScriptableSaveManager>();
        Object::Create("Card Database").Add<ScriptableDB>();
        Object::Create("SaveLoadManager").Add<SaveLoadManager>();
    });
    return SaveLoadManager::Instance();
}

void AuthoredWorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame();
}

std::vector<TrackedEvent> AuthoredWorldTest::Tracked() const {
    std::vector<TrackedEvent> events;
    // Until a first event is written there may be no file, which counts as no events.
    if (!std::filesystem::exists(_analytics->Path())) return events;
    std::istringstream lines(Files::Read(_analytics->Path()));
    for (std::string line; std::getline(lines, line);) {
        // The file holds one JSON object to a line; a malformed line throws and so fails the test.
        const auto record = nlohmann::json::parse(line);
        events.push_back({record["category"], record["name"], record["parameters"]});
    }
    return events;
}
