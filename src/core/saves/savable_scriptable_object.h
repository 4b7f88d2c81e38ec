#pragma once

#include <string>

#include "engine/data/resources.h"

template <class T>
struct SaveScriptable;

/// Base of the authored objects that saves refer to. Its `guid` is given when the object is authored and is unique
/// among all of them; a save stores it in place of the object (see `SaveScriptable`).
class SavableScriptableObject : public Asset {
public:
    std::string guid;

    void Fields(Archive& archive) override { archive("guid", guid); }

    /// A saved reference to this object, as a T.
    template <class T>
    SaveScriptable<T> GetSave() const {
        return SaveScriptable<T>(guid);
    }
};
