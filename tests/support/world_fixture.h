#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/clock.h"

/// A world on a virtual 60 Hz clock, for tests that run frames.
class WorldTest : public ::testing::Test {
protected:
    VirtualClock clock{UtcTime{std::chrono::seconds(1'800'000'000)}};
    World world{clock};

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame();
    }

    /// Runs frames until at least `seconds` of virtual time have passed.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond))); }
};
