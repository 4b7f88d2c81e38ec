/*
 * Flies a ring of sparkles out from one point while rays turn behind them. Awake hides the parts;
 * Play puts them back to the start and builds one sequence whose tweens are inserted at fixed
 * times, so that they overlap.
 */
#include "liveops/live_events/ui/sparkle_burst_ui.h"

#include <cmath>
#include <numbers>

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace GameEvents::UI {

namespace {

// Sparkles leave at even angles, every other one a little shorter and smaller, so the ring doesn't read as a clock.
glm::vec3 Heading(size_t index, size_t count, float distance) {
    // The quarter step turns the ring off the axes: of 12 sparkles, the first leaves at 7.5
    // degrees and the second at 37.5.
    const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(index) + 0.25f) / static_cast<float>(count);
    const float reach = index % 2 ? distance * 0.7f : distance;
    return {std::cos(angle) * reach, std::sin(angle) * reach, 0};
}

}  // namespace

void SparkleBurstUI::Awake() { Reset(); }

void SparkleBurstUI::Reset() {
    for (auto& sparkle : sparkles) {
        sparkle->GetTransform().SetLocalPosition({0, 0, 0});
        sparkle->SetAlpha(0);
    }
    if (rays) rays->SetAlpha(0);
}

void SparkleBurstUI::Play() {
    // Killed before the reset, or the old tweens would go on moving the parts just put back.
    _sequence.Kill();
    Reset();
    _sequence = Tweens::NewSequence();
    for (size_t i = 0; i < sparkles.size(); ++i) {
        Image& sparkle = *sparkles[i];
        const float size = i % 2 ? 0.7f : 1.f;
        sparkle.GetTransform().SetLocalScale(glm::vec3(size * 0.4f));
        sparkle.SetAlpha(1);
        _sequence.Insert(0, Tweens::LocalMove(sparkle.GetTransform(), Heading(i, sparkles.size(), distance), duration)
                                .Ease(Ease::OutCubic));
        _sequence.Insert(0, Tweens::Scale(sparkle.GetTransform(), size, duration * 0.4f).Ease(Ease::OutBack));
        // With a duration of 1.2, sparkles fade from 0.6 to 1.2 seconds.
        _sequence.Insert(duration * 0.5f, Tweens::Fade(sparkle, 0.f, duration * 0.5f));
    }
    if (rays) {
        _sequence.Insert(0, Tweens::Fade(*rays, 0.85f, duration * 0.3f));
        _sequence.Insert(
            0, Tweens::LocalRotateBy(rays->GetTransform(), {0, 0, 1}, -90, duration * 2.5f).Ease(Ease::Linear));
        // The rays outlast the sparkles: they fade from 1.92 to 3 seconds, ending together with
        // their turn.
        _sequence.Insert(duration * 1.6f, Tweens::Fade(*rays, 0.f, duration * 0.9f));
    }
}

}  // namespace GameEvents::UI
