/*
 * Builds a store whose three closures share one list through a `shared_ptr`, so copies of the
 * store see the same volumes.
 */
#include "core/services/audio/volume_store.h"

#include <algorithm>
#include <memory>

namespace Audio {

VolumeStore VolumeStore::InMemory() {
    using Volumes = std::vector<std::pair<std::string, float>>;
    auto volumes = std::make_shared<Volumes>();
    auto find = [volumes](const std::string& mixer) {
        // A linear search over a vector keeps the groups in the order `all` promises.
        return std::ranges::find(*volumes, mixer, &Volumes::value_type::first);
    };
    return {
        .get =
            [volumes, find](const std::string& mixer) {
                if (const auto found = find(mixer); found != volumes->end()) return found->second;
                // Reading also adds: an unknown group asked for once is listed by `all` at 1.
                volumes->emplace_back(mixer, 1.f);
                return 1.f;
            },
        .set =
            [volumes, find](const std::string& mixer, float volume) {
                if (const auto found = find(mixer); found != volumes->end())
                    found->second = volume;
                else
                    volumes->emplace_back(mixer, volume);
            },
        .all = [volumes] { return *volumes; },
    };
}

}  // namespace Audio
