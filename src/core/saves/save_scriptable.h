#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/savable_scriptable_object.h"
#include "core/saves/save_data.h"
#include "core/saves/scriptable_save_manager.h"
#include "engine/data/archive.h"
#include "platform/log.h"

/// A saved reference to an authored `SavableScriptableObject` of kind T, by guid: {"g":"<guid>"}. An empty guid
/// refers to nothing; a guid that the registry does not hold reads as nothing too, with the registry's warning. The
/// sections' fix-ups ask `Missing`, `Stranger` or `Dangles` instead, which warn in the section's name.
/// Two references are equal when their guids are, so they serve as dictionary keys. T may be only declared where
/// a reference is merely stored; `Value` needs it defined.
template <class T>
struct SaveScriptable {
    std::string g;

    SaveScriptable() = default;
    explicit SaveScriptable(std::string guid) : g(std::move(guid)) {}

    /// The object, or null. An object of another kind under this guid is a fault and throws.
    T* Value() const {
        SavableScriptableObject* found = Resolve();
        if (!found) return nullptr;
        T* typed = dynamic_cast<T*>(found);
        if (!typed)
            throw DataError("The guid \"" + g + "\" names a " + Types::Readable(typeid(*found)) + ", not a " +
                            Types::Readable(typeid(T)));
        return typed;
    }

    /// For the fix-ups of `section`'s `Start`, where T is defined: true when the guid names an object of another
    /// kind, as only a damaged save can. The warning names the section, the field, the guid and both kinds, and the
    /// section is marked dirty, so that the drop is written at the end of the first frame.
    bool Stranger(SaveData& section, std::string_view field) const {
        SavableScriptableObject* found = g.empty() ? nullptr : Find();
        if (!found || dynamic_cast<T*>(found)) return false;
        Log::Warning("{}: {} names \"{}\", a {}, not a {}: it is dropped", section.Name(), field, g,
                     Types::Readable(typeid(*found)), Types::Readable(typeid(T)));
        section.SetDirty();
        return true;
    }

    /// For the fix-ups of `section`'s `Start` that drop what no longer exists: true for an empty guid, and for one
    /// that the registry does not hold, which a warning names with the section and the field. The section is marked
    /// dirty, so that the drop is written at the end of the first frame and the next start reads it without a word.
    bool Missing(SaveData& section, std::string_view field) const {
        if (g.empty()) return true;
        if (Find()) return false;
        Log::Warning("{}: {} names \"{}\", a GUID not present in dictionary: it is dropped", section.Name(), field, g);
        section.SetDirty();
        return true;
    }

    /// For the fix-ups that drop what no longer resolves, where T is defined: `Missing` or `Stranger`.
    bool Dangles(SaveData& section, std::string_view field) const {
        return Missing(section, field) || Stranger(section, field);
    }

    /// True for an empty guid (the registry is not asked) or one the registry does not hold.
    bool IsNull() const { return g.empty() || !Resolve(); }

    void Fields(Archive& archive) { archive("g", g); }

    bool operator==(const SaveScriptable&) const = default;

private:
    SavableScriptableObject* Resolve() const { return ScriptableSaveManager::Instance().GetFromGuid(g); }
    SavableScriptableObject* Find() const { return ScriptableSaveManager::Instance().Find(g); }
};

template <class T>
struct std::hash<SaveScriptable<T>> {
    size_t operator()(const SaveScriptable<T>& reference) const { return std::hash<std::string>{}(reference.g); }
};

/// Drops the references of `field` that `Dangles` would, keeping the others in order.
template <class T>
void DropDangling(SaveData& section, std::string_view field, std::vector<SaveScriptable<T>>& references) {
    std::erase_if(references, [&](const SaveScriptable<T>& reference) { return reference.Dangles(section, field); });
}

/// The objects the references name, in order, leaving out those that resolve to nothing.
template <class T>
std::vector<T*> Resolved(const std::vector<SaveScriptable<T>>& references) {
    std::vector<T*> objects;
    for (const SaveScriptable<T>& reference : references)
        if (T* object = reference.Value()) objects.push_back(object);
    return objects;
}

/// Removes the first reference to `object`; false when there is none (or `object` is null).
template <class T>
bool RemoveFirst(std::vector<SaveScriptable<T>>& references, const T* object) {
    const auto found = std::ranges::find_if(
        references, [&](const SaveScriptable<T>& reference) { return object && reference.Value() == object; });
    if (found == references.end()) return false;
    references.erase(found);
    return true;
}
