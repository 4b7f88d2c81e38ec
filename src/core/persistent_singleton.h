#pragma once

#include "engine/scene/object.h"
#include "engine/scene/world.h"

/// The one instance of a manager that lives for the whole run. `Claim` is called from the manager's `Awake`: the
/// first copy becomes the instance, moves to the top of the hierarchy and survives scene loads; a later copy destroys
/// its own object and reports false, so its `Awake` stops there. `Release` goes in the destructor, which also runs when
/// the world itself goes.
template <class T>
class PersistentSingleton {
public:
    static T* Get() { return _instance; }

    static bool Claim(T& self) {
        if (_instance) {
            Destroy(self.GetObject());
            return false;
        }
        _instance = &self;
        Object& object = self.GetObject();
        object.SetParent(nullptr);
        World::Current().KeepAcrossScenes(object);
        return true;
    }

    static void Release(T& self) {
        if (_instance == &self) _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};
