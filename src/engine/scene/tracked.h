#pragma once

#include <cstdint>
#include <vector>

/// Names one living engine object (an `Object` or a `Component`) so that weak handles can tell whether it is still
/// there. A slot's generation grows each time its owner goes, so an id never matches a later owner of the same slot.
struct LifetimeId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const LifetimeId&) const = default;
};

/// Base of everything a `Ref<T>` can point at. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifetimeId Id() const { return _id; }

private:
    LifetimeId _id;
};
