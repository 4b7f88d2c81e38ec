/*
 * Tests the particle simulation alone, with no world, object or renderer. Most tests start from
 * settings under which nothing moves or appears, switch on the one feature in question, play a
 * system with a constant seed and step it by hand. Results are then compared with values worked
 * out on paper: counts from rates and bursts, positions from motion formulas. Lifetimes are often
 * long so that counts only add up; where particles do die, the stopped notice is followed as well.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// Particles that stand still where they start, one at a time unless a test asks for more.
ParticleSettings Still() {
    // Particles outlive most tests by far, and the rate of 0 leaves emission to whatever bursts or
    // rate a test sets.
    ParticleSettings s;
    s.duration = 1.f;
    s.startSpeed = FloatRange::Constant(0.f);
    s.startLifetime = FloatRange::Constant(10.f);
    s.rateOverTime = 0.f;
    s.shape = {.type = EmitterShape::Point};
    return s;
}

void Simulate(ParticleSystem& system, float seconds, float step = 1.f / 60.f,
              const glm::mat4& toWorld = glm::mat4(1.f)) {
    // The last step is cut to the time left: 0.04 s in steps of 1/60 runs two whole steps and one
    // of about 0.0067 s. The small slack stops rounding in the running sum from adding a sliver of
    // a step.
    for (float done = 0.f; done < seconds - 1e-5f; done += step) system.Update(std::min(step, seconds - done), toWorld);
}

std::vector<float> Heights(const ParticleSystem& system) {
    std::vector<float> heights;
    for (const auto& instance : system.Instances()) heights.push_back(instance.position.y);
    // Sorted because the order in which a system stores its particles is not part of what is
    // tested.
    std::ranges::sort(heights);
    return heights;
}

TEST(ParticleSystem, EmitsAtItsRateWhateverTheFrameRate) {
    ParticleSettings s = Still();
    s.rateOverTime = 30.f;
    s.duration = 0.25f;  // the long frame spans several cycles
    s.startSpeed = FloatRange::Constant(2.f);
    s.shape = {.type = EmitterShape::Box, .boxSize = glm::vec3(0.f), .rotation = {-90.f, 0.f, 0.f}};  // straight up
    ParticleSystem smooth(s, 1), jerky(s, 1);
    smooth.Play();
    jerky.Play();
    // The same 0.95 s passes in 57 small steps for one system and in a single step for the other.
    Simulate(smooth, 0.95f);
    jerky.Update(0.95f);
    // 30 a second for 0.95 s makes 28.5, and the half particle is not yet due.
    EXPECT_EQ(smooth.ParticleCount(), 28);
    EXPECT_EQ(jerky.ParticleCount(), 28);
    // Each particle is as far along as the time since its emission, however the frames fell.
    const auto a = Heights(smooth), b = Heights(jerky);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-4f);
    // The highest is the oldest: emitted at 1/30 s and rising at 2 a second, it has climbed about
    // 1.833.
    EXPECT_NEAR(a.back(), 2.f * (0.95f - 1.f / 30.f), 1e-4f);  // the first came due a thirtieth in
}

TEST(ParticleSystem, BurstsFallDueEachCycle) {
    ParticleSettings s = Still();
    // The first burst fires at 0.5, 0.6 and 0.7 s, making 21 a cycle; the second adds 2 at 1 s,
    // for 23 in a one-shot. Looping to 2.55 s gives two full cycles and one more burst: 42 + 7 =
    // 49.
    s.bursts = {{.time = 0.5f, .minCount = 7, .maxCount = 7, .cycles = 3, .interval = 0.1f},
                {.time = 1.f, .minCount = 2, .maxCount = 2}};
    struct Case {
        bool looping;
        float seconds;
        int expected;
    };
    // The burst at the very end of a cycle belongs to a one-shot's last frame, and to nothing when looping.
    for (const auto& [looping, seconds, expected] : {Case{false, 0.45f, 0},
                                                     {false, 0.55f, 7},
                                                     {false, 0.75f, 21},
                                                     {false, 1.f, 23},
                                                     {false, 3.f, 23},
                                                     {true, 0.75f, 21},
                                                     {true, 1.75f, 42},
                                                     {true, 2.55f, 49}}) {
        s.looping = looping;
        ParticleSystem system(s, 1);
        system.Play();
        Simulate(system, seconds, 0.05f);
        // Particles live 10 s, longer than any case runs, so the count equals all that were ever
        // emitted.
        EXPECT_EQ(system.ParticleCount(), expected) << looping << " after " << seconds;
    }

    // A burst count between two ends takes either end and everything between.
    s.bursts = {{.time = 0.f, .minCount = 1, .maxCount = 3}};
    // The seeds are the same on each run, so the set of counts is repeatable and not left to luck.
    std::set<int> counts;
    for (int seed = 0; seed < 40; ++seed) {
        ParticleSystem system(s, seed);
        system.Play();
        system.Update(0.1f);
        counts.insert(system.ParticleCount());
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

TEST(ParticleSystem, PlayStopAndTheStoppedNotice) {
    ParticleSettings s = Still();
    s.looping = false;
    s.startLifetime = FloatRange::Constant(1.5f);
    s.startDelay = FloatRange::Constant(0.2f);
    s.bursts = {{.time = 0.f, .minCount = 5, .maxCount = 5}};
    ParticleSystem system(s, 3);
    int stopped = 0;
    system.SetOnStopped([&] { ++stopped; });

    system.Update(1.f);
    EXPECT_EQ(stopped, 0) << "a system never played never stops";
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    // Counted from Play, the burst comes at 0.2 s, emission ends at 1.2 s and the five particles
    // die at 1.7 s. The steps below stop at 0.15, 0.25, 1.25 and 1.75 s, on either side of each
    // event.
    Simulate(system, 0.15f);
    EXPECT_EQ(system.ParticleCount(), 0) << "waits out its start delay";
    Simulate(system, 0.1f);
    EXPECT_EQ(system.ParticleCount(), 5);
    Simulate(system, 1.f);  // the one-shot's duration ends while its particles still live
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(stopped, 0);
    Simulate(system, 0.5f);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stopped, 1);
    Simulate(system, 1.f);
    EXPECT_EQ(stopped, 1) << "once";

    // Stopping a looping system lets its particles finish; the notice comes when the last has died.
    s.looping = true;
    s.startDelay = {};
    s.startLifetime = FloatRange::Constant(0.5f);
    s.rateOverTime = 20.f;
    ParticleSystem looping(s, 3);
    // Adds to the same counter, which stands at 1 from the first system, so the checks below go on
    // from there.
    looping.SetOnStopped([&] { ++stopped; });
    looping.Play();
    Simulate(looping, 2.f);
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_TRUE(looping.IsAlive());
    // The youngest particles were born just before Stop and live 0.5 s: some remain after 0.45 s
    // and none after 0.55 s.
    Simulate(looping, 0.45f);
    EXPECT_GT(looping.ParticleCount(), 0);
    EXPECT_EQ(stopped, 1);
    Simulate(looping, 0.1f);
    EXPECT_EQ(stopped, 2);

    // Stop-and-clear empties at once; the notice follows in the next update and may play the system again,
    // as a pooled effect taken again at once would.
    looping.SetOnStopped([&] {
        ++stopped;
        looping.Play();
    });
    looping.Play();
    Simulate(looping, 0.5f);
    looping.StopAndClear();
    EXPECT_EQ(looping.ParticleCount(), 0);
    // The counter has not moved yet: clearing alone sends no notice.
    EXPECT_EQ(stopped, 2);
    looping.Update(0.05f);
    EXPECT_EQ(stopped, 3);
    EXPECT_TRUE(looping.IsEmitting());
    // The update that sent the notice does not count towards the new run: 0.1 s at 20 a second
    // gives 2, where 0.15 s would give 3.
    looping.Update(0.1f);
    EXPECT_EQ(looping.ParticleCount(), 5 + 2);  // its burst, then its rate

    // Drops the living particles and begins again from the burst at time 0, without passing
    // through the stopped state.
    looping.Restart();
    EXPECT_EQ(looping.ParticleCount(), 0);
    looping.Update(0.1f);
    EXPECT_EQ(looping.ParticleCount(), 5 + 2);
    EXPECT_EQ(stopped, 3) << "a restart is not a stop";
}

TEST(ParticleSystem, KeepsToItsCapacityAndRepeatsForASeed) {
    ParticleSettings s = Still();
    // A rate of 1000 for one second would far exceed 50, and nothing dies within that second, so
    // the limit alone decides the count.
    s.maxParticles = 50;
    s.rateOverTime = 1000.f;
    s.shape = {.type = EmitterShape::Sphere, .radius = 2.f};
    s.startSize = {0.5f, 2.f};
    ParticleSystem a(s, 42), b(s, 42), other(s, 43);
    for (auto* system : {&a, &b, &other}) {
        system->Play();
        Simulate(*system, 1.f);
    }
    EXPECT_EQ(a.ParticleCount(), 50);
    EXPECT_EQ(a.Instances().size(), 50u);
    // Floats are compared exactly and in order. That works because both systems take identical
    // steps and draw the same random numbers.
    const auto same = [](const ParticleSystem& x, const ParticleSystem& y) {
        return std::ranges::equal(x.Instances(), y.Instances(), [](const auto& p, const auto& q) {
            return p.position == q.position && p.size == q.size && p.colour == q.colour;
        });
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, other));
}

TEST(ParticleSystem, ParticlesFlyFallAndSlow) {
    ParticleSettings s = Still();
    s.bursts = {{.time = 0.f, .minCount = 1, .maxCount = 1}};
    s.shape = {.type = EmitterShape::Box, .boxSize = glm::vec3(0.f)};  // along +z
    s.startSpeed = FloatRange::Constant(3.f);
    s.gravityModifier = 1.f;
    ParticleSystem falling(s, 1);
    falling.Play();
    // Short steps keep simulated motion near the exact curve. If speed is updated once a step,
    // falling is off by about 9.81 x step / 2: 0.02 at 1/240 s, within the margin of 0.03, but
    // 0.08 at 1/60 s.
    Simulate(falling, 1.f, 1.f / 240.f);
    const glm::vec3 fell = falling.Instances()[0].position;
    EXPECT_NEAR(fell.z, 3.f, 1e-3f);
    EXPECT_NEAR(fell.y, -0.5f * 9.81f, 0.03f);

    s.gravityModifier = 0.f;
    s.drag = 2.f;
    s.velocityOverLifetime = {1.f, 0.f, 0.f};
    ParticleSystem slowed(s, 1);
    slowed.Play();
    Simulate(slowed, 1.f, 1.f / 240.f);
    const glm::vec3 slid = slowed.Instances()[0].position;
    // With a drag of 2 the speed is 3·e^(-2t), and summed over one second that gives 1.5·(1 -
    // e^(-2)), about 1.297.
    EXPECT_NEAR(slid.z, 3.f / 2.f * (1.f - std::exp(-2.f)), 0.01f);
    EXPECT_NEAR(slid.x, 1.f, 1e-3f) << "the added velocity does not slow";
}

TEST(ParticleSystem, LocalParticlesFollowTheObjectAndWorldParticlesStay) {
    ParticleSettings s = Still();
    s.bursts = {{.time = 0.f, .minCount = 1, .maxCount = 1}};
    s.startSize = FloatRange::Constant(0.5f);
    // The particle is born under the first matrix and updated under the second, which moves it and
    // doubles its scale. It starts at the emitter's origin, so the scale cannot shift a local one:
    // it lands exactly on (0, 7, 0).
    const glm::mat4 here = glm::translate(glm::mat4(1.f), {5.f, 0.f, 0.f});
    const glm::mat4 there = glm::scale(glm::translate(glm::mat4(1.f), {0.f, 7.f, 0.f}), glm::vec3(2.f));
    for (const auto space : {SimulationSpace::Local, SimulationSpace::World}) {
        s.simulationSpace = space;
        ParticleSystem system(s, 1);
        system.Play();
        system.Update(0.1f, here);
        EXPECT_EQ(system.Instances()[0].position, glm::vec3(5.f, 0.f, 0.f));
        system.Update(0.1f, there);
        const auto& moved = system.Instances()[0];
        EXPECT_EQ(moved.position,
                  space == SimulationSpace::Local ? glm::vec3(0.f, 7.f, 0.f) : glm::vec3(5.f, 0.f, 0.f));
        // Holds in both spaces: 0.5 x 2 = 1 even for the world particle that stayed behind.
        EXPECT_EQ(moved.size, glm::vec2(1.f)) << "sizes follow the object's scale";
    }
}

TEST(ParticleSystem, LifetimeCurvesShapeEachParticle) {
    ParticleSettings s = Still();
    // A life of 2 s makes the share of life t half the age. The aspect of 0.5 gives a start size
    // of 2 x 1. At 0.6 s, t is 0.3: the size is 1.4 x 0.7, the rotation 90 - 54 = 36 degrees and
    // the colour (0.7, 0.5, 0, 0.7).
    s.startLifetime = FloatRange::Constant(2.f);
    s.bursts = {{.time = 0.f, .minCount = 1, .maxCount = 1}};
    s.startSize = FloatRange::Constant(2.f);
    s.startAspect = FloatRange::Constant(0.5f);
    s.startRotation = FloatRange::Constant(90.f);
    s.rotationOverLifetime = FloatRange::Constant(-90.f);
    s.startColour = ColourRange::Constant({1.f, 0.5f, 0.f, 1.f});
    s.sizeOverLifetime = Curve::Linear(0.f, 1.f, 1.f, 0.f);
    s.colourOverLifetime = {.keys = {{0.f, glm::vec4(1.f)}, {1.f, {0.f, 1.f, 1.f, 0.f}}}};
    s.tilesX = 2;
    s.tilesY = 2;
    s.tileCycles = 1.f;
    ParticleSystem system(s, 1);
    system.Play();

    struct Moment {
        float age;
        glm::vec4 uvRect;
    };
    float done = 0.f;
    // One pass over four tiles in a life shows tile floor(4t): ages 0.1, 0.6, 1 and 1.9 give 0, 1,
    // 2 and 3. Tiles run left to right from the top row, and v = 0 is at the bottom, so the top
    // row spans v 0.5 to 1.
    for (const auto& [age, uvRect] : {Moment{0.1f, {0.f, 0.5f, 0.5f, 1.f}},
                                      {0.6f, {0.5f, 0.5f, 1.f, 1.f}},
                                      {1.f, {0.f, 0.f, 0.5f, 0.5f}},
                                      {1.9f, {0.5f, 0.f, 1.f, 0.5f}}}) {
        // Ages in the table are absolute, so only the difference is simulated; they have to be in
        // rising order.
        system.Update(age - done);
        done = age;
        const float t = age / 2.f;
        const auto& p = system.Instances()[0];
        EXPECT_NEAR(p.size.x, 2.f * (1.f - t), 1e-5f) << age;
        EXPECT_NEAR(p.size.y, 1.f * (1.f - t), 1e-5f) << age;
        EXPECT_NEAR(p.rotation, glm::radians(90.f - 90.f * age), 1e-5f) << age;
        EXPECT_NEAR(glm::distance(p.colour, glm::vec4(1.f - t, 0.5f, 0.f, 1.f - t)), 0.f, 1e-5f) << age;
        EXPECT_EQ(p.uvRect, uvRect) << age;
    }

    // A palette start colour takes each of its colours and nothing between them.
    const std::array palette{glm::vec4(1.f, 0.f, 0.f, 1.f), glm::vec4(0.f, 1.f, 0.f, 1.f),
                             glm::vec4(0.f, 0.f, 1.f, 1.f)};
    s.startColour = {.gradient = Gradient::Palette(palette)};
    s.colourOverLifetime = {};
    // Sixty draws over three colours make it very unlikely that one is missed, and the seed keeps
    // the outcome the same.
    s.bursts[0].minCount = s.bursts[0].maxCount = 60;
    ParticleSystem confetti(s, 9);
    confetti.Play();
    confetti.Update(0.1f);
    std::set<std::array<float, 4>> seen;
    // Colours are copied into arrays because a set needs an ordering, which glm vectors do not
    // have.
    for (const auto& p : confetti.Instances()) seen.insert({p.colour.r, p.colour.g, p.colour.b, p.colour.a});
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& colour : palette) EXPECT_TRUE(seen.contains({colour.r, colour.g, colour.b, colour.a}));
}

TEST(ParticleSystem, PrewarmStartsALoopInFullFlow) {
    ParticleSettings s = Still();
    s.rateOverTime = 20.f;
    s.startLifetime = FloatRange::Constant(0.5f);
    s.prewarm = true;
    ParticleSystem system(s, 1);
    system.Play();
    // No time passes here, so whatever is alive comes from the prewarm. At 20 a second and 0.5 s
    // of life that is 10, give or take one on the edge of being born or dying.
    system.Update(0.f);
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
}

TEST(ParticleSystem, RefusesSettingsThatCannotWork) {
    for (const auto change : std::initializer_list<void (*)(ParticleSettings&)>{
             [](auto& s) { s.duration = 0.f; }, [](auto& s) { s.maxParticles = -1; }, [](auto& s) { s.tilesY = 0; }}) {
        // Starts from working settings each time, so the exception can only come from the one
        // value that was changed. The constructor itself must throw, before anything is played.
        ParticleSettings s = Still();
        change(s);
        EXPECT_THROW(ParticleSystem(s, 1), std::invalid_argument);
    }
}

}  // namespace
