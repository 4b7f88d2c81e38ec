#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/component.h"

class SavableScriptableObject;

/// The guid registry: every `SavableScriptableObject` below "ScriptableData", by guid. It wakes first of all the
/// managers (the save store resolves guids while it loads), fills itself once and never changes afterwards. It lives
/// for the whole run; a second copy destroys itself.
///
/// Two objects with one guid are an authoring fault: the second is reported and left out, and the first keeps the
/// guid. The objects after it are registered as usual, so the saves that name them keep what they hold.
class ScriptableSaveManager final : public Component {
public:
    ~ScriptableSaveManager() override;

    static constexpr int ExecutionOrder = -999;

    /// Throws when no registry has woken yet.
    static ScriptableSaveManager& Instance();
    static bool Exists();

    /// The object, or null with the warning "ScriptableSaveManager: GUID "<guid>" not present in dictionary".
    SavableScriptableObject* GetFromGuid(std::string_view guid) const;
    /// The object, or null without a word: for callers that report a missing one themselves.
    SavableScriptableObject* Find(std::string_view guid) const;
    size_t Count() const { return _guidToScriptable.size(); }

private:
    void Awake() override;
    void Fill();

    std::unordered_map<std::string, SavableScriptableObject*> _guidToScriptable;
};
