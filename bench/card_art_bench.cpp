#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <fstream>

#include "engine/bundles/bundles.h"
#include "engine/host/host.h"
#include "engine/render/texture.h"
#include "engine/tasks/task.h"
#include "platform/clock.h"

namespace {

int64_t ResidentBytes() {
    int64_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

int64_t Texels(const std::vector<BundleHandle>& loads) {
    int64_t bytes = 0;
    for (const BundleHandle& load : loads)
        for (const BundleAsset& asset : load.Assets())
            if (const auto* texture = asset.Object<std::shared_ptr<Texture>>())
                bytes += int64_t{(*texture)->Size().x} * (*texture)->Size().y * 4;
    return bytes;
}

}  // namespace

/// The boot's preload of all card art, as the game does it: every set's label of the baked bundles read and
/// unpacked on the worker threads and uploaded as textures on the main thread, through an offscreen host. Reports
/// the pictures, their texels and what the process grew by.
static void CardArtPreload(benchmark::State& state) {
    VirtualClock clock{UtcTime{std::chrono::seconds(1'800'000'000)}};
    int64_t grew = 0;  // the first run's growth: later runs reuse memory the allocator kept
    for (auto _ : state) {
        state.PauseTiming();
        Host host(clock, {.assets = BAKED_ASSETS, .offscreen = true, .silent = true});
        const int64_t before = ResidentBytes();
        state.ResumeTiming();
        std::vector<Task<BundleHandle>> loading;
        for (const std::string& label : Bundles::Labels())
            if (label.starts_with("Set-")) loading.push_back(Bundles::LoadLabel(label));
        while (!std::ranges::all_of(loading, [](const auto& load) { return load.IsDone(); })) host.Frame(false);
        state.PauseTiming();
        std::vector<BundleHandle> loads;
        for (const auto& load : loading) loads.push_back(load.Result());
        int64_t pictures = 0;
        for (const BundleHandle& load : loads) pictures += static_cast<int64_t>(load.Assets().size());
        state.counters["pictures"] = static_cast<double>(pictures);
        state.counters["texelMB"] = static_cast<double>(Texels(loads)) / 1e6;
        grew = std::max(grew, ResidentBytes() - before);
        state.counters["grewMB"] = static_cast<double>(grew) / 1e6;
        state.ResumeTiming();
    }
}
BENCHMARK(CardArtPreload)->Unit(benchmark::kMillisecond)->Iterations(3);
