#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"
#include "engine/tasks/task.h"

/// Patches of the typed configuration: each source delivers one patch, a list of "merge this JSON value into that
/// property of that config" operations. The catalog applies every source's patch, lowest priority first, to its live
/// JSON and tells only the handles of the configs that really changed. Values merged once stay until a later
/// operation overwrites them; nothing falls back to the shipped values within a run.
namespace Kivo::Sdk::Configuration {

/// A place inside a config: names separated by ".", "[3]" an array index, "[\"key\"]" a dictionary key; the empty
/// text is the whole config.
struct PropertyPath {
    struct Part {
        enum class Kind { Name, Index, Key };
        Kind kind = Kind::Name;
        std::string name;
        size_t index = 0;
        bool operator==(const Part&) const = default;
    };
    std::vector<Part> parts;

    /// None when the text does not parse.
    static std::optional<PropertyPath> Parse(std::string_view text);
    std::string Text() const;
    bool IsPrefixOf(const PropertyPath& other) const;
};

/// Merges a JSON value (compact text) into a property of a config.
struct MergePatchOperation {
    std::string TargetConfigId;
    PropertyPath Path;
    std::string NewValue;
};

struct Patch {
    std::string Guid;
    std::vector<MergePatchOperation> Operations;
};

class IPatchSource {
public:
    virtual ~IPatchSource() = default;
    virtual std::string Name() const = 0;
    virtual int DefaultPatchPriority() const = 0;
    /// Names the patch the source would deliver now; a new id means a new patch.
    virtual std::string PatchGuid() const = 0;
    virtual void Initialize() = 0;
    virtual Task<Patch> ReadPatchAsync() = 0;
    virtual void Deinitialize() = 0;
};

/// How the sources are ranked: each by its own default, or by its place in `IncludedPatchSources` (−1 when absent).
struct PatchingConfig {
    static constexpr const char* ConfigId = "sdk-config-patching";
    bool UseAllPatchSources = true;
    std::vector<std::string> IncludedPatchSources;

    void Fields(Archive& archive) {
        archive("UseAllPatchSources", UseAllPatchSources);
        archive("IncludedPatchSources", IncludedPatchSources);
    }
};

/// The all-zero GUID that a source's first patch carries.
inline constexpr const char* EmptyGuid = "00000000-0000-0000-0000-000000000000";

}  // namespace Kivo::Sdk::Configuration
