#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "support/log_capture.h"
#include "support/paths.h"

class DeviceLog;
class SaveLoadManager;

/// One analytics event as the stand-in's file records it; `parameters` is the event's compact JSON text.
struct TrackedEvent {
    std::string category;
    std::string name;
    std::string parameters;
    bool operator==(const TrackedEvent&) const = default;
};
void PrintTo(const TrackedEvent& event, std::ostream* out);

/// A folder of authored files, a data folder and a world that wakes the guid registry, the card database and the
/// save store as the game does, with every authored type of the game registered and the SDK's analytics going to the
/// stand-in's file. Write the files first, then `Wake`.
class AuthoredWorldTest : public ::testing::Test {
protected:
    TempFolder assets;
    TempFolder data;
    LogCapture log;
    VirtualClock clock{UtcTime{std::chrono::seconds(1'800'000'000)}};
    std::unique_ptr<World> world;

    void SetUp() override;
    void TearDown() override;

    /// Writes "<path>.json" below the assets folder, where a folder's next listing finds it.
    void Write(const std::string& path, const std::string& json) const {
        assets.WriteAsset(path, json);
        Resources::ForgetListings();
    }
    SaveLoadManager& Wake();
    void RunFrames(int count);

    /// The analytics events written so far, in order.
    std::vector<TrackedEvent> Tracked() const;

private:
    std::shared_ptr<DeviceLog> _analytics;
};
