#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/world.h"

namespace {

/// The physics of the largest dragged-card pile: `range(0)` thin cards of `range(1)` hundredths of a unit wide (the
/// jigsaw's 24 quarters, match-cards' 16 whole cards) dropped in a loose heap on the table, settled, then one card
/// dragged through the heap by velocity, shoving the others, as a finger does. Each iteration is one fixed step of
/// 0.02 s at the game's gravity and substeps; the game runs 50 of them a second, about one a drawn frame.
void DraggedCardPile(benchmark::State& state) {
    Physics::World world;
    Physics::BodySettings floor;
    floor.shape = Physics::Box{{200, 2, 200}};
    floor.type = Physics::BodyType::Static;
    floor.position = {0, -1, 0};
    const auto table = world.CreateBody(floor);

    const auto count = static_cast<int>(state.range(0));
    const float width = static_cast<float>(state.range(1)) / 100;
    std::vector<std::unique_ptr<Physics::Body>> cards;
    for (int i = 0; i < count; ++i) {
        Physics::BodySettings card;
        card.shape = Physics::Box{{width, width * 8.8f / 6.3f, 0.2f}};
        const float angle = static_cast<float>(i) * 2.39996f;
        const float radius = std::sqrt(static_cast<float>(i) / static_cast<float>(count)) * 7;
        card.position = {std::cos(angle) * radius, 1 + 0.35f * static_cast<float>(i), std::sin(angle) * radius};
        card.rotation = glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)) *
                        glm::angleAxis(angle, glm::vec3(0, 0, 1)) *
                        glm::angleAxis(glm::radians(static_cast<float>(i % 5) * 9), glm::vec3(1, 0, 0));
        cards.push_back(world.CreateBody(card));
    }
    world.Simulate(100);

    Physics::Body& dragged = *cards.front();
    int step = 0;
    for (auto _ : state) {
        // Back and forth across the heap at the drag height, one pass a second.
        const float phase = static_cast<float>(step++) * 0.02f * 6.2831853f;
        const glm::vec3 target{std::sin(phase) * 9, 1, std::cos(phase * 0.5f) * 4};
        dragged.SetLinearVelocity((target - dragged.Position()) / 0.02f);
        world.Step(world.FixedStep());
    }
    state.counters["cards"] = static_cast<double>(count);
}

}  // namespace

BENCHMARK(DraggedCardPile)->Args({24, 315})->Args({16, 630})->Unit(benchmark::kMicrosecond);
