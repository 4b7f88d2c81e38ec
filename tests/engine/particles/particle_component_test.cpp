/*
 * Runs particle emitters as components of a live test world and checks what the rest of the engine
 * sees of them: when they play, where their particles are and when they report that they have
 * stopped. The fixture supplies the world; a test creates an object, adds the emitter with
 * settings and a seed, advances frames, then reads the particle count or instances. Stopping is
 * observed through a small listener component that hides its object. The last test needs no world:
 * it hands one made-up instance straight to the quad builder and checks the vertices.
 */
#include "engine/particles/particle_component.h"

#include <gtest/gtest.h>

#include "engine/particles/particle_drawing.h"
#include "engine/render/mesh.h"
#include "engine/render/scene_components.h"
#include "engine/text/allocation_counter.h"
#include "engine/time/time.h"
#include "support/world_fixture.h"

namespace {

// A steady fountain of local particles that live one second.
ParticleSettings Fountain() {
    // At 30 a second and one second of life the count levels off at about 30. With no speed and a
    // point shape, particles sit exactly on the emitter's origin, so their positions can be
    // compared with the object's.
    ParticleSettings s;
    s.startLifetime = FloatRange::Constant(1.f);
    s.startSpeed = FloatRange::Constant(0.f);
    s.rateOverTime = 30.f;
    s.shape.type = EmitterShape::Point;
    return s;
}

// A quick one-shot puff that a pool hands out and takes back.
ParticleSettings Puff() {
    // Emission lasts 0.2 s and a particle lives 1 s, so the last one is gone about 1.2 s after
    // Play.
    ParticleSettings s = Fountain();
    s.looping = false;
    s.duration = 0.2f;
    s.playOnAwake = false;
    return s;
}

// An effect that goes back to its pool (here: hides itself) when it stops.
class PooledEffect : public Component {
public:
    int returned = 0;

protected:
    // Looks the emitter up on the same object, so the emitter has to be added before this
    // component.
    void Awake() override { GetObject().Require<ParticleEmitter>().OnStopped.Add(this, &PooledEffect::Return); }

private:
    // Runs inside the emitter's stopped notice, so the object goes inactive while that notice is
    // still being delivered.
    void Return() {
        ++returned;
        GetObject().SetActive(false);
    }
};

class ParticleEmitters : public WorldTest {
protected:
    // Renderers leave the draw list when disabled, which a world that goes does not do.
    ~ParticleEmitters() override {
        // A derived destructor's body runs before the base fixture is torn down, so the world is
        // still there to walk through.
        for (const auto& root : world.ActiveScene().Roots()) root->SetActive(false);
    }
};

TEST_F(ParticleEmitters, PlaysOnAwakeAndFollowsItsObject) {
    Object& object = Object::Create("Fountain");
    auto& emitter = object.Add<ParticleEmitter>(Fountain(), 3);
    EXPECT_TRUE(emitter.IsPlaying());
    EXPECT_NE(object.Get<MeshRenderer>(), nullptr) << "it draws through a renderer of its own";
    RunSeconds(0.5f);
    // 30 a second for 0.5 s makes 15; the margin of 2 absorbs how emissions fall on frame edges.
    EXPECT_NEAR(emitter.ParticleCount(), 15, 2);

    object.transform.SetPosition({10, 0, 0});
    RunFrames(1);
    for (const auto& particle : emitter.System().Instances())
        EXPECT_FLOAT_EQ(particle.position.x, 10) << "local particles move with the object in the same frame";
}

TEST_F(ParticleEmitters, RunsOnScaledTimeAndWaitsWhileHidden) {
    Object& object = Object::Create("Fountain");
    auto& emitter = object.Add<ParticleEmitter>(Fountain(), 3);
    RunSeconds(0.5f);
    const int count = emitter.ParticleCount();
    Time::SetTimeScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(emitter.ParticleCount(), count);
    // The scale has to be back at 1 before the object is hidden, or the unchanged count below
    // would only show frozen time again.
    Time::SetTimeScale(1);
    object.SetActive(false);
    // Had the emitter kept running, two seconds would have taken the count from about 15 to its
    // level of about 30.
    RunSeconds(2);
    EXPECT_EQ(emitter.ParticleCount(), count) << "an inactive effect neither emits nor ages";
    emitter.Stop();
    object.SetActive(true);
    EXPECT_TRUE(emitter.IsPlaying()) << "playing on awake again";
}

TEST_F(ParticleEmitters, AStoppedEffectReturnsToItsPoolOnceAndCanBeTakenAgain) {
    Object& object = Object::Create("Puff");
    object.Add<ParticleEmitter>(Puff(), 5);
    auto& pooled = object.Add<PooledEffect>();
    auto& emitter = object.Require<ParticleEmitter>();
    RunSeconds(1);
    EXPECT_EQ(pooled.returned, 0) << "never played, never stopped";

    emitter.Play();
    RunSeconds(0.5f);
    EXPECT_EQ(pooled.returned, 0) << "its particles still live";
    // Two seconds after Play in total, well past the 1.2 s at which the last particle can die.
    RunSeconds(1.5f);
    EXPECT_EQ(pooled.returned, 1);
    EXPECT_FALSE(object.ActiveSelf());

    object.SetActive(true);
    emitter.Play();
    RunFrames(2);
    emitter.StopAndClear();
    // The stopped notice is sent by an update and not by StopAndClear itself, hence this one
    // frame.
    RunFrames(1);
    EXPECT_EQ(pooled.returned, 2) << "clearing stops it at once";
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitters, ASteadyEffectAllocatesNothingAFrame) {
    auto& emitter = Object::Create("Fountain").Add<ParticleEmitter>(Fountain(), 3);
    // Longer than one lifetime, so births and deaths balance and the count no longer climbs while
    // allocations are being watched.
    RunSeconds(1.5f);
    MeshData quads;
    // A first build lets the mesh grow its buffers before the count is taken; the loop then has to
    // reuse them.
    ParticleDrawing::BuildQuads(emitter.System().Instances(), {1, 0, 0}, {0, 1, 0}, glm::mat4(1.f), quads);
    const size_t before = AllocationCounter::Count();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        ParticleDrawing::BuildQuads(emitter.System().Instances(), {1, 0, 0}, {0, 1, 0}, glm::mat4(1.f), quads);
    }
    EXPECT_EQ(AllocationCounter::Count(), before);
    // Guards against an emitter with no particles, which would pass the allocation check without
    // doing any work.
    EXPECT_GT(emitter.ParticleCount(), 20);
}

TEST(ParticleQuads, FaceTheCameraTurnedAndTintedAsEachParticleSays) {
    const ParticleInstance strip{.position = {1, 2, 3},
                                 .rotation = glm::radians(90.f),
                                 .size = {2, 1},
                                 .colour = {1, 0, 0, 0.5f},
                                 .uvRect = {0.f, 0.f, 0.5f, 1.f}};
    MeshData quads;
    // A camera looking along +x: its right is -z, its up is +y. The mesh sits 1 above the world.
    const glm::mat4 toMesh = glm::translate(glm::mat4(1.f), {0, -1, 0});
    ParticleDrawing::BuildQuads(std::span(&strip, 1), {0, 0, -1}, {0, 1, 0}, toMesh, quads);
    // The centre (1, 2, 3) becomes (1, 1, 3) in the mesh. Turned by 90 degrees, the width of 2
    // runs along +y and the height of 1 along +z, so corner 0 lies at (1, 0, 2.5) and corner 2,
    // opposite it, at (1, 2, 3.5).
    ASSERT_EQ(quads.positions.size(), 4u);
    ASSERT_EQ(quads.indices.size(), 6u);
    // Turned a quarter counter-clockwise, the strip's width runs up the screen.
    EXPECT_NEAR(glm::distance(quads.positions[0], glm::vec3(1, 1 - 1, 3 - 0.5f)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(quads.positions[2], glm::vec3(1, 1 + 1, 3 + 0.5f)), 0, 1e-5f);
    EXPECT_EQ(quads.uvs[2], glm::vec2(0.5f, 1.f));
    EXPECT_EQ(quads.colors[3], strip.colour);
    EXPECT_NEAR(glm::distance(quads.normals[0], glm::vec3(-1, 0, 0)), 0, 1e-5f) << "towards the camera";

    // The second build has the same number of particles, so it must fit into the storage the first
    // one left.
    const auto capacity = quads.positions.capacity();
    ParticleDrawing::BuildQuads(std::span(&strip, 1), {1, 0, 0}, {0, 1, 0}, glm::mat4(1.f), quads);
    EXPECT_EQ(quads.positions.size(), 4u) << "rebuilt, not appended";
    EXPECT_EQ(quads.positions.capacity(), capacity);
}

}  // namespace
