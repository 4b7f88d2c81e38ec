#pragma once

#include <cstdint>

#include "engine/routines/routine.h"
#include "engine/scene/tracked.h"

class Object;
class Transform;

/// Behaviour attached to an object. The engine calls, in this order: `Awake` once, when it wakes (see `Object`);
/// `OnEnable` each time it becomes active and enabled; `Start` once, before its first `Update`, put off until it
/// is first active and enabled; then `FixedUpdate`, `Update` and `LateUpdate` every step or frame while active and
/// enabled; `OnDisable` when it stops being so; `OnDestroy` once, at the end of the frame it was destroyed in.
///
/// A class sets `static constexpr int ExecutionOrder` to wake and update before (lower) or after (higher) others;
/// the default is 0 and ties keep the order of creation. An exception thrown by any of these is logged and goes no
/// further.
///
/// Routines started here belong to this component: they end for good when its object is deactivated or destroyed,
/// and go on while only the component is disabled.
class Component : public Tracked {
public:
    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this component; its first step runs before this returns.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { _skips |= SkipsFixedUpdate; }
    virtual void Update() { _skips |= SkipsUpdate; }
    virtual void LateUpdate() { _skips |= SkipsLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// A child of its object came, went, or was shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Object;
    friend class World;

    enum Skip : uint8_t { SkipsFixedUpdate = 1, SkipsUpdate = 2, SkipsLateUpdate = 4 };

    Object* _object = nullptr;
    int _executionOrder = 0;
    uint64_t _creation = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _running = false;  // between OnEnable and OnDisable
    bool _destroying = false;
    uint8_t _skips = 0;
    uint8_t _listed = 0;  // which update lists hold an entry for it
};
