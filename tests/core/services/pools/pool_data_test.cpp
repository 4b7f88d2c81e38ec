/*
 * Tests pools described by data: a template name, a starting amount and a maximum. Templates are
 * registered by name in a global table, and a PoolManager then creates the pools it is given when
 * the world is built; taking from a pool before that throws. Items go back through their own
 * Release, when their particles stop, or by a timer of their own.
 */
#include "core/services/pools/pool_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/services/pools/particle_effect.h"
#include "core/services/pools/particle_pool_object.h"
#include "core/services/pools/pool_manager.h"
#include "core/services/pools/pool_tester.h"
#include "core/services/random/random.h"
#include "support/world_fixture.h"

namespace {

// Counts both hooks, which also run once each while a starting item is being made and put away.
struct Orb : PooledComponent {
    int taken = 0, returned = 0;
    void GetFromPool() override { ++taken; }
    void ReleaseFromPool() override { ++returned; }
};

/// Stands in for the engine's particle component: stops when told, and says so when its particles are gone.
struct FakeParticles : Component, IParticleEffect {
    Event<> stopped;
    int stops = 0;
    void StopParticles() override { ++stops; }
    Event<>& OnParticlesStopped() override { return stopped; }
};

class PoolDataTest : public WorldTest {
protected:
    void SetUp() override {
        // The name given here doesn't last: the pool renames each item after its template and a
        // running index, such as "Orb 0".
        PoolTemplates::Register<Orb>("Orb", [](Object& parent) -> Orb& { return parent.AddChild("x").Add<Orb>(); });
        PoolTemplates::Register<ParticlePoolObject>("Hit", [](Object& parent) -> ParticlePoolObject& {
            Object& effect = parent.AddChild("x");
            effect.Add<FakeParticles>();
            return effect.Add<ParticlePoolObject>();
        });
        PoolTemplates::Register<PoolTest>(
            "Test", [](Object& parent) -> PoolTest& { return parent.AddChild("x").Add<PoolTest>(); });
    }
    // The template table is global, so it is emptied for the next test.
    void TearDown() override { PoolTemplates::Clear(); }

    // The fixture owns the data. Each one sits behind its own pointer, so references handed out
    // earlier stay valid when the vector grows.
    PoolData& Data(std::string prefab, int startingAmount, int maxAmout = 10000) {
        auto& data = _data.emplace_back(std::make_unique<PoolData>());
        data->prefab = std::move(prefab);
        data->startingAmount = startingAmount;
        data->maxAmout = maxAmout;
        return *data;
    }

    PoolManager& Manager(std::vector<PoolData*> pools) {
        PoolManager* manager = nullptr;
        world.Build([&] {
            manager = &Object::Create("Pools").Add<PoolManager>();
            // Has to happen inside the build, since the manager creates its pools as the build
            // completes.
            manager->pools = std::move(pools);
        });
        return *manager;
    }

private:
    std::vector<std::unique_ptr<PoolData>> _data;
};

TEST_F(PoolDataTest, AManagerMakesEachPoolsStartingItemsUnderAChildNamedAfterItsTemplate) {
    PoolData& orbs = Data("Orb", 3);
    PoolManager& manager = Manager({&orbs});
    Object* holder = manager.GetObject().Find("Orb");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(holder->Child(i).name, "Orb " + std::to_string(i));
        EXPECT_FALSE(holder->Child(i).ActiveSelf());
    }

    Orb& a = orbs.Get<Orb>();
    orbs.Get<Orb>();
    orbs.Get<Orb>();
    // The three starting items are all out, so this one is made on demand and takes the next
    // index, 3.
    Orb& fourth = orbs.Get<Orb>();
    EXPECT_EQ(fourth.GetObject().name, "Orb 3");
    EXPECT_EQ(a.taken, 2);  // once at creation, once now
    a.Release();
    // Once when it was put away after creation, once now.
    EXPECT_EQ(a.returned, 2);
    EXPECT_FALSE(a.GetObject().ActiveSelf());
    EXPECT_THROW(a.Release(), std::logic_error);
}

TEST_F(PoolDataTest, StartingAmountAndMaximumBoundWhatIsMadeAndKept) {
    PoolData& none = Data("Orb", 0);
    // Shares its template with the pool above but has its own limit: of the three items released
    // below, two are kept and the third is destroyed.
    PoolData& small = Data("Orb", 0, 2);
    Manager({&none, &small});
    EXPECT_EQ(none.CountInactive(), 0);
    EXPECT_EQ(none.Get<Orb>().GetObject().name, "Orb 0");

    PooledComponent& a = small.Get();
    PooledComponent& b = small.Get();
    PooledComponent& c = small.Get();
    a.Release();
    b.Release();
    c.Release();
    RunFrames(1);
    EXPECT_EQ(small.CountInactive(), 2);
}

TEST_F(PoolDataTest, MisuseThrowsWithItsReason) {
    PoolData& orbs = Data("Orb", 1);
    try {
        // The data alone is no pool yet. The same object works once the manager below has been
        // built.
        orbs.Get();
        FAIL() << "taking from a pool that was never created";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Pool not initialized via PoolManager");
    }
    Manager({&orbs});
    try {
        // The type asked for must be the one the template was registered with; a base class of it
        // is refused. The untyped Get is the way to take an item as PooledComponent.
        orbs.Get<PooledComponent>();
        FAIL() << "asking for the template's base type";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot get object of type PooledComponent for a pool of type"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(PoolDataTest, AParticleEffectReturnsItselfOnceWhenItsParticlesStop) {
    PoolData& hits = Data("Hit", 1);
    Manager({&hits});
    ParticlePoolObject& hit = hits.Get<ParticlePoolObject>();
    auto& particles = *hit.GetObject().Get<FakeParticles>();

    particles.stopped.Raise();
    EXPECT_FALSE(hit.GetObject().ActiveSelf());
    EXPECT_NO_THROW(particles.stopped.Raise());  // already back: not returned twice
    EXPECT_EQ(hits.CountInactive(), 1);

    // The pool holds a single item, so this is the same object again and `particles` still belongs
    // to it.
    ParticlePoolObject& looping = hits.Get<ParticlePoolObject>();
    looping.StopParticles();
    EXPECT_EQ(particles.stops, 1);
    // Stopping by hand returns the item immediately, without waiting for the event. The event that
    // arrives later must then be ignored, or it would be a second return, which throws.
    EXPECT_FALSE(looping.GetObject().ActiveSelf());
    EXPECT_NO_THROW(particles.stopped.Raise());
}

TEST_F(PoolDataTest, TheDebugTesterTakesItemsThatReturnThemselvesAfterThreeSeconds) {
    // The tester draws random numbers; a fixed seed makes the run repeatable.
    Random::Seed(30);
    PoolData& tests = Data("Test", 2);
    Object& holder = *Manager({&tests}).GetObject().Find("Test");
    PoolTester& tester = Object::Create("Tester").Add<PoolTester>();
    tester.pool = &tests;
    tester.create = true;

    RunSeconds(20);
    tester.create = false;
    EXPECT_GT(holder.ChildCount(), 2u);  // more were needed than were made at the start
    // Longer than the three seconds an item stays out, so with no new ones taken every item is
    // back and the inactive count equals the child count.
    RunSeconds(3.5f);
    EXPECT_EQ(tests.CountInactive(), static_cast<int>(holder.ChildCount()));
    EXPECT_EQ(holder.Child(0).Get<PoolTest>()->number + 1, holder.Child(1).Get<PoolTest>()->number);
}

}  // namespace
