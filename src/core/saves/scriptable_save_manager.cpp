#include "core/saves/scriptable_save_manager.h"

#include <stdexcept>

#include "core/persistent_singleton.h"
#include "core/saves/savable_scriptable_object.h"
#include "platform/log.h"

using Singleton = PersistentSingleton<ScriptableSaveManager>;

ScriptableSaveManager& ScriptableSaveManager::Instance() {
    if (!Singleton::Get()) throw std::logic_error("The guid registry is used before it has woken");
    return *Singleton::Get();
}

bool ScriptableSaveManager::Exists() { return Singleton::Get() != nullptr; }

SavableScriptableObject* ScriptableSaveManager::GetFromGuid(std::string_view guid) const {
    SavableScriptableObject* found = Find(guid);
    if (!found) Log::Warning("ScriptableSaveManager: GUID \"{}\" not present in dictionary", guid);
    return found;
}

SavableScriptableObject* ScriptableSaveManager::Find(std::string_view guid) const {
    const auto found = _guidToScriptable.find(std::string(guid));
    return found == _guidToScriptable.end() ? nullptr : found->second;
}

void ScriptableSaveManager::Awake() {
    if (!Singleton::Claim(*this)) return;
    Fill();
}

// Also when the world itself goes, which destroys objects without their OnDestroy.
ScriptableSaveManager::~ScriptableSaveManager() { Singleton::Release(*this); }

void ScriptableSaveManager::Fill() {
    for (SavableScriptableObject* object : Resources::LoadAll<SavableScriptableObject>("ScriptableData")) {
        // Stopping here would leave every later object unregistered, and the sections' fix-ups would drop whatever
        // the saves hold of them.
        if (!_guidToScriptable.emplace(object->guid, object).second)
            Log::Error("ScriptableSaveManager: an item with the same key has already been added. Key: '{}' ({})",
                       object->guid, object->AssetPath());
    }
}
