/*
 * Passes a component's requests on to the world: changes of its enabled state, and routines, which
 * are started with the component as owner so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

Transform& Component::GetTransform() const { return _object->transform; }

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroying && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Under an inactive object the outcome equals _running, so the flag changes and nothing is
    // reported.
    if (_awake && IsActiveAndEnabled() != _running) World::Current().ActiveChanged(*this, !_running);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Asks about the object alone: a disabled component may still start routines.
    if (!_object->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '{}' is inactive", _object->name);
        return {};
    }
    return World::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { World::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { World::Current().Routines().StopAllOf(*this); }
