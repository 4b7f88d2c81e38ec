#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "frame_bench.h"

namespace {

// Each object glides back and forth for ever, so every frame advances every tween.
void RunningTweens(benchmark::State& state) {
    FrameBench frame;
    for (int64_t i = 0; i < state.range(0); ++i) {
        Object& object = Object::Create("Card");
        const float x = static_cast<float>(i % 100);
        Tweens::Move(object.transform, {x, 10.f, 0.f}, 1.5f).Yoyo().Forever();
    }
    frame.Time(state);
}

}  // namespace

BENCHMARK(RunningTweens)->Name("Tweens")->Apply(FrameSizes);
