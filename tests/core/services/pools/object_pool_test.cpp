/*
 * Checks the object pool's life cycle: items are built on demand, switched on when taken, switched
 * off and kept when returned, and destroyed when there is no room. Built items hang under one
 * container, so its child count shows which still exist, while a counter shows how many were ever
 * made.
 */
#include "core/services/pools/object_pool_util.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/world_fixture.h"

namespace {

struct Coin : Component {};

class ObjectPoolTest : public WorldTest {
protected:
    // Declared before the pool, whose initializer uses it; members are initialized in this order.
    Object& container = Object::Create("Coins");
    int built = 0;
    ObjectPool<Coin> pool = ObjectPoolUtil::CreateBasicPool<Coin>(
        [this](Object& parent) -> Coin& {
            ++built;
            return parent.AddChild("Coin").Add<Coin>();
        },
        container);
};

TEST_F(ObjectPoolTest, TakingActivatesAndReturningDeactivatesTheSameItem) {
    EXPECT_EQ(built, 0);
    Coin& coin = pool.Get();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(coin.GetObject().Parent(), &container);
    EXPECT_TRUE(coin.GetObject().ActiveSelf());

    pool.Release(coin);
    EXPECT_FALSE(coin.GetObject().ActiveSelf());
    EXPECT_EQ(&pool.Get(), &coin);
    EXPECT_TRUE(coin.GetObject().ActiveSelf());
    EXPECT_EQ(built, 1);
}

TEST_F(ObjectPoolTest, ReturningAnItemTwiceThrows) {
    Coin& coin = pool.Get();
    pool.Release(coin);
    EXPECT_THROW(pool.Release(coin), std::logic_error);
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST_F(ObjectPoolTest, PrewarmReplacesWhatThePoolHolds) {
    Coin& out = pool.Get();
    Coin& first = pool.Get();
    Coin& second = pool.Get();
    pool.Release(first);
    pool.Release(second);

    ObjectPoolUtil::Prewarm(pool, 5);
    // Destroyed objects leave their parent in a frame, so the child count is right only after one
    // has run. Three items were built before and five by the prewarm, 8 in all; the five and the
    // one still out make 6 children.
    RunFrames(1);
    EXPECT_EQ(pool.CountInactive(), 5);
    EXPECT_EQ(built, 8);
    EXPECT_EQ(container.ChildCount(), 6u);  // the two held ones went; the one out stays
    pool.Release(out);
    EXPECT_EQ(pool.CountInactive(), 6);
}

TEST_F(ObjectPoolTest, ItemsBeyondTheMaximumAreDestroyedOnReturn) {
    ObjectPool<Coin> small({.create = [this]() -> Coin& { return container.AddChild("Coin").Add<Coin>(); },
                            .onDestroy = [](Coin& coin) { Destroy(coin.GetObject()); }},
                           true, 2, 2);
    Coin& a = small.Get();
    Coin& b = small.Get();
    Coin& c = small.Get();
    small.Release(a);
    small.Release(b);
    // Two are already held, so this third one is destroyed instead of kept.
    small.Release(c);
    RunFrames(1);
    EXPECT_EQ(small.CountInactive(), 2);
    EXPECT_EQ(container.ChildCount(), 2u);
}

TEST_F(ObjectPoolTest, HeldItemsThatWentWithTheirObjectsArePassedOver) {
    Coin& coin = pool.Get();
    pool.Release(coin);
    // Destroys the item behind the pool's back while it is held. The pool must not count it or
    // hand it out, so the next Get builds a second one.
    Destroy(coin.GetObject());
    RunFrames(1);
    EXPECT_EQ(pool.CountInactive(), 0);
    pool.Get();
    EXPECT_EQ(built, 2);
}

}  // namespace
