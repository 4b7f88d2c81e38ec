/*
 * Turns one gain into a timed run of pooled icons. `Fly` queues a `Launch` for each icon and ends
 * with `onFinished`; `Launch` takes an icon from the pool, plays its path, reports the landing and
 * releases it. The callbacks and the pool's builder keep `this`, so the spray must stay at its
 * address and outlive its sequences.
 */
#include "ui/counters/icon_spray.h"

#include <algorithm>
#include <memory>

#include "core/services/random/random.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

// A delta of 40 at multiplier 2 gives 2 * 15 = 30 icons; a delta of zero or less still counts as
// one unit and gives 2.
int IconSpray::IconCount(int delta, int multiplier) { return multiplier * std::max(1, std::min(delta, 15)); }

glm::vec2 IconSpray::ScreenPointOf(glm::vec3 world) {
    const Camera* camera = Camera::Main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

IconSpray::IconSpray(ObjectPoolUtil::Builder<Image> iconTemplate, Object& container)
    : _pool(ObjectPoolUtil::CreateBasicPool<Image>(
          [this, build = std::move(iconTemplate)](Object& parent) -> Image& {
              Image& icon = build(parent);
              // Noted as an icon is built, because `Launch` may later give pooled icons another
              // scale.
              _templateScale = icon.GetTransform().LocalScale();
              return icon;
          },
          container)) {}

Sequence IconSpray::Fly(Flight flight) {
    // The callbacks read the flight after `Fly` has returned, so they share ownership of it.
    auto shared = std::make_shared<Flight>(std::move(flight));
    Sequence spawns = Tweens::NewSequence();
    // At multiplier 2 the gap halves to 0.005 s, so a unit's icons still take 0.01 s together. The
    // lower bound of 1 prevents a division by zero.
    const float gap = 0.01f / static_cast<float>(std::max(shared->multiplier, 1));
    const int count = IconCount(shared->delta, shared->multiplier);
    for (int i = 0; i < count; ++i) {
        spawns.AppendCallback([this, shared, i, count] { Launch(*shared, i, count); });
        spawns.AppendInterval(gap);
    }
    // At full distance the last icon's path takes under 0.34 + 0.4 + 0.64 = 1.38 s, so it lands
    // before `onFinished` runs.
    spawns.AppendInterval(1.4f);
    spawns.AppendInterval(0.5f);
    spawns.AppendCallback([shared] {
        if (shared->onFinished) shared->onFinished();
    });
    return spawns;
}

void IconSpray::Launch(const Flight& flight, int index, int count) {
    Image& icon = _pool.Get();
    Transform& transform = icon.GetTransform();
    // Scale, sprite, position and colour are all set anew, as a reused icon still carries those of
    // its last flight.
    transform.SetLocalScale(flight.scale.value_or(_templateScale));
    icon.sprite = flight.sprite;

    const glm::vec3 from(flight.from, 0);
    const glm::vec3 scatter = from + glm::vec3(Random::InsideUnitCircle(), 0) * (flight.range * Screen::Size().y);
    transform.SetPosition(from + (scatter - from) * 0.1f);
    icon.color = glm::vec4(1, 1, 1, 0);

    // Far flights take the whole time; short hops are quicker.
    const float f = std::min(1.f, glm::distance(from, flight.to) / 1000.f);
    const float n = static_cast<float>(count);
    Tweens::Fade(icon, 1, f * 0.02f).Delay(f * 0.003f).Ease(Ease::InCirc);
    Tweens::NewSequence()
        .Append(Tweens::Move(transform, scatter, f * 0.34f).Ease(Ease::OutBack))
        .AppendInterval(f * static_cast<float>(index) * 0.4f / n)
        .Append(Tweens::Move(transform, flight.to, f * 0.64f).Ease(Ease::InSine))
        .AppendCallback([this, &icon, landed = flight.onLanded, index, count] {
            if (landed) landed(index, count);
            _pool.Release(icon);
        });
}
