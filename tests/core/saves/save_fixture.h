#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/saves/savable_scriptable_object.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/live_events/game_event_data.h"
#include "platform/clock.h"
#include "support/log_capture.h"
#include "support/paths.h"

/// Authored kinds that the fixture folder holds: two currencies, a card, a daily task and a live event.
struct TestCurrency : SavableScriptableObject {
    std::string kind;
    void Fields(Archive& archive) override {
        SavableScriptableObject::Fields(archive);
        archive("kind", kind);
    }
};
struct TestCard : SavableScriptableObject {};
struct TestTask : GameTasks::Task {
    void SetDescriptionTxt(LocalizedLabel&) const override {}
    AssetReference Icon() const override { return {}; }
    void Run() override {}
    void Destroy() override {}
};
struct TestEvent : GameEvents::GameEventData {
    LocalizedString DisplayName() const override { return {}; }
    bool IsNull() const override { return false; }
    void OnUnlock(Component&) override {}
    bool CanBeUnlocked() const override { return false; }
};

/// A data folder, the fixture's authored objects, and a world that can be torn down and made again to stand for a
/// restart of the game. `Wake` builds the guid registry and the save store as the game does.
class SaveStoreTest : public ::testing::Test {
public:
    static constexpr const char* Password = "test-password15";

protected:
    TempFolder data;
    LogCapture log;
    VirtualClock clock{UtcTime{std::chrono::seconds(1'800'000'000)}};
    std::unique_ptr<World> world;

    void SetUp() override;
    void TearDown() override;

    /// A new world with the registry and the store woken in it.
    SaveLoadManager& Wake();
    /// Wakes the store on a 540 x 1170 screen with the UI passes, lets `build` fill a fresh screen canvas as one
    /// build, and runs the first frame.
    void WakeWithUi(const std::function<void(Object& canvas)>& build);
    /// Ends the world (nothing is written then) and wakes a new one.
    SaveLoadManager& Restart();
    void RunFrame() { world->RunFrame(); }

    std::filesystem::path SaveFolder() const { return data.Path() / "saveData"; }
    std::filesystem::path FileOf(const std::string& name) const { return SaveFolder() / name; }
    /// The JSON text a save file holds.
    std::string Decrypted(const std::string& name) const;
    /// Writes a save file as the game would, from JSON text.
    void WriteSave(const std::string& name, const std::string& json) const;

    const TestCurrency& Money() const;
    const TestCurrency& Gem() const;
};
