#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider_component.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"
#include "frame_bench.h"

namespace {

/// The physics of the largest dragged-card pile: `range(0)` thin cards of `range(1)` hundredths of a unit wide (the
/// jigsaw's 24 quarters, match-cards' 16 whole cards) dropped in a loose heap on the table, settled, then one card
/// dragged through the heap by velocity, shoving the others, as a finger does. Each iteration is one fixed step of
/// 0.02 s at the game's gravity and substeps; the game runs 50 of them a second, about one a drawn frame.
/// Where the `i`th of `count` cards starts over the heap, and how it lies.
glm::vec3 HeapPosition(int i, int count) {
    const float angle = static_cast<float>(i) * 2.39996f;
    const float radius = std::sqrt(static_cast<float>(i) / static_cast<float>(count)) * 7;
    return {std::cos(angle) * radius, 1 + 0.35f * static_cast<float>(i), std::sin(angle) * radius};
}

glm::quat HeapRotation(int i) {
    const float angle = static_cast<float>(i) * 2.39996f;
    return glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)) * glm::angleAxis(angle, glm::vec3(0, 0, 1)) *
           glm::angleAxis(glm::radians(static_cast<float>(i % 5) * 9), glm::vec3(1, 0, 0));
}

/// Back and forth across the heap at the drag height, one pass a second.
glm::vec3 DragTarget(int step) {
    const float phase = static_cast<float>(step) * 0.02f * 6.2831853f;
    return {std::sin(phase) * 9, 1, std::cos(phase * 0.5f) * 4};
}

/// Drives its card as a finger does: each physics step, the velocity that brings it to the drag point.
class Finger : public Component {
    void FixedUpdate() override {
        RigidBody& body = *GetObject().Get<RigidBody>();
        body.SetVelocity((DragTarget(_step++) - body.Position()) / 0.02f);
    }
    int _step = 0;
};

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
        card.position = HeapPosition(i, count);
        card.rotation = HeapRotation(i);
        cards.push_back(world.CreateBody(card));
    }
    world.Simulate(100);

    Physics::Body& dragged = *cards.front();
    int step = 0;
    for (auto _ : state) {
        dragged.SetLinearVelocity((DragTarget(step++) - dragged.Position()) / 0.02f);
        world.Step(world.FixedStep());
    }
    state.counters["cards"] = static_cast<double>(count);
}

/// The same pile as the game holds it, cards as objects with rigid bodies and colliders, timed as whole frames of
/// the physics system (objects synced in and out around each step) with nothing else to do; `physicsMs` is the
/// physics of one frame, which must stay under 1 ms.
void DraggedCardPileFrame(benchmark::State& state) {
    FrameBench frame;
    Object& table = Object::Create("Table");
    table.transform.SetPosition({0, -1, 0});
    table.Add<BoxCollider>().SetSize({200, 2, 200});
    const auto count = static_cast<int>(state.range(0));
    const float width = static_cast<float>(state.range(1)) / 100;
    for (int i = 0; i < count; ++i) {
        Object& card = Object::Create("Card");
        card.transform.SetPosition(HeapPosition(i, count));
        card.transform.SetRotation(HeapRotation(i));
        card.Add<RigidBody>();
        card.AddChild("Collider").Add<BoxCollider>().SetSize({width, width * 8.8f / 6.3f, 0.2f});
        if (i == 0) card.Add<Finger>();
    }
    PhysicsSystem::Instance().TakeStepMilliseconds();
    frame.Time(state);
    state.counters["physicsMs"] =
        benchmark::Counter(PhysicsSystem::Instance().TakeStepMilliseconds(), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(DraggedCardPile)->Args({24, 315})->Args({16, 630})->Unit(benchmark::kMicrosecond);
BENCHMARK(DraggedCardPileFrame)->Args({24, 315})->Args({16, 630})->Unit(benchmark::kMicrosecond);
