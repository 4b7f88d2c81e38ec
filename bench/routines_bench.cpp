#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "frame_bench.h"

namespace {

/// Wakes every frame, does a little and waits again, as a countdown or a polling routine does.
class Ticker : public Component {
    void Start() override { StartRoutine(Tick()); }

    Routine Tick() {
        for (;;) {
            ++_ticks;
            co_await Wait::NextFrame();
        }
    }

    int64_t _ticks = 0;
};

void Routines(benchmark::State& state) {
    FrameBench frame;
    for (int64_t i = 0; i < state.range(0); ++i) Object::Create("Timer").Add<Ticker>();
    frame.Time(state);
}

}  // namespace

BENCHMARK(Routines)->Apply(FrameSizes);
