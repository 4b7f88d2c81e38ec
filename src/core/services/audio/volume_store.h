#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Where the audio service keeps the linear volume (0 to 1) of each mixer group between runs; in the game, the
/// settings section's `audioMixers`. The three calls are wired once at start-up. `InMemory` keeps them for the run
/// only, for a service that nothing has wired.
namespace Audio {

struct VolumeStore {
    /// The group's volume; a group that has none is given 1, and that is stored.
    std::function<float(const std::string& mixer)> get;
    /// Stores a volume, to be written with the next save.
    std::function<void(const std::string& mixer, float volume)> set;
    /// Every stored (group, volume), in the order they were first stored.
    std::function<std::vector<std::pair<std::string, float>>()> all;

    static VolumeStore InMemory();
};

}  // namespace Audio
