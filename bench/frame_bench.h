#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "allocation_count.h"
#include "engine/scene/world.h"
#include "platform/clock.h"

/// A world on a virtual 60 Hz clock for timing whole frames, with nothing drawn. Build the scene, then `Time` runs a
/// few frames to settle (pending starts, joining the update lists) and times `RunFrame` alone. Each case reports the
/// heap allocations of a steady frame (`allocs`, which should read 0) and its size as N for the complexity fit.
class FrameBench {
public:
    FrameBench() = default;

    void Time(benchmark::State& state) {
        for (int i = 0; i < SettlingFrames; ++i) _world.RunFrame();
        const uint64_t before = AllocationCount();
        for (auto _ : state) _world.RunFrame();
        const auto allocations = static_cast<double>(AllocationCount() - before);
        state.counters["allocs"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
        state.SetComplexityN(state.range(0));
    }

private:
    static constexpr int SettlingFrames = 3;

    VirtualClock _clock{UtcTime{std::chrono::seconds(1'800'000'000)}};
    World _world{_clock};
};

/// The sizes every case runs at, so the cost per frame can be seen to grow in step with the work.
inline void FrameSizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}
