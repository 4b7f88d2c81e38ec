#include "drifter.h"
#include "engine/scene/object.h"
#include "frame_bench.h"

namespace {

void Updates(benchmark::State& state) {
    FrameBench frame;
    for (int64_t i = 0; i < state.range(0); ++i) Object::Create("Card").Add<Drifter>();
    frame.Time(state);
}

// Inactive objects get no Update, so ten thousand of them beside the moving ones should add nothing to the frame.
void UpdatesBesideHidden(benchmark::State& state) {
    FrameBench frame;
    for (int64_t i = 0; i < state.range(0); ++i) Object::Create("Card").Add<Drifter>();
    for (int i = 0; i < 10'000; ++i) {
        Object& hidden = Object::Create("Hidden");
        hidden.Add<Drifter>();
        hidden.AddChild("Face").Add<Drifter>();
        hidden.SetActive(false);
    }
    frame.Time(state);
}

}  // namespace

BENCHMARK(Updates)->Apply(FrameSizes);
BENCHMARK(UpdatesBesideHidden)->Apply(FrameSizes);
