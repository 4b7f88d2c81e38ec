/*
 * Turns the pointer's drag into a signed progress `m`, and `m` into card poses and tween
 * sequences. No state is kept between calls: the caller passes the press position and the resting
 * place each time, and holds the returned sequence to chain onto it.
 */
#include "packs/unpack/card_swipe.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/tweens/tweens.h"

namespace CardSwipe {

namespace {

constexpr glm::vec3 Right{1, 0, 0};
constexpr glm::vec3 Forward{0, 0, 1};

float Side(float m) { return m >= 0 ? 1.f : -1.f; }

}  // namespace

float Progress(float startingX, float swipeLength) {
    // The floor of 1 keeps the division defined at zero width. From 0.60 to 0.45 with a swipe
    // length of 0.15, `m` is -1.
    const float x = Input::PointerPosition().x / static_cast<float>(std::max(Screen::Width(), 1));
    return (x - startingX) / swipeLength;
}

void Follow(Transform& card, glm::vec3 rest, float m) {
    // Only the tilt is clamped: at `m` 1.5 the card stands 3 units right, still tilted by -20
    // degrees.
    card.SetLocalPosition(rest + Right * 2.f * m);
    card.SetLocalEulerAngles({0, 0, -20.f * std::clamp(m, -1.f, 1.f)});
}

Sequence Refuse(Transform& card, glm::vec3 rest, float s) {
    Sequence refuse = Tweens::NewSequence();
    refuse.Append(Tweens::PunchPosition(card, Right * s, 0.2f, 10, 1).Ease(Ease::InCubic));
    refuse.Join(Tweens::ShakeRotation(card, 0.3f, Forward * 2.f, 10, true).Ease(Ease::InCubic));
    refuse.Append(Tweens::LocalMove(card, rest, 0.3f).Ease(Ease::OutSine));
    refuse.Join(Tweens::LocalRotate(card, glm::vec3(0), 0.3f).Ease(Ease::OutSine));
    return refuse;
}

Sequence Fling(Transform& card, glm::vec3 rest, float m) {
    Sequence fling = Tweens::NewSequence();
    fling.Append(Tweens::LocalRotate(card, {0, 0, m <= 0 ? 30.f : -30.f}, 0.3f).Ease(Ease::OutCubic));
    fling.Join(Tweens::LocalMove(card, rest + Right * 20.f * Side(m), 0.3f).Ease(Ease::OutCubic));
    return fling;
}

Sequence Return(Transform& card, glm::vec3 rest, float m) {
    Sequence back = Tweens::NewSequence();
    back.Append(Tweens::LocalMove(card, rest, 0.3f).Ease(Ease::OutSine));
    back.Join(Tweens::LocalRotate(card, glm::vec3(0), 0.3f).Ease(Ease::OutSine));
    // A tap without movement gives `m` 0, which counts as the right side.
    if (std::abs(m) <= 0.1f) {
        const float s = Side(m);
        back.Join(Tweens::PunchPosition(card, Right * s, 0.3f, 2, 1));
        back.Join(Tweens::PunchRotation(card, Forward * (-5.f * s), 0.3f, 2, 1));
    }
    return back;
}

}  // namespace CardSwipe
