#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "sdk/config/patching.h"

/// The A/B patch source: turns the remote variables of the A/B answer into configuration patches through a table of
/// bindings (variable name -> config id and property path). A new A/B config hash gives a new patch and asks for a
/// catalog update. A variable whose text holds a JSON object is merged as that object.
namespace Kivo::Sdk::OrvexConfiguration {

struct ConfigBinding {
    std::string CohorixVariableName;
    std::string ConfigId;
    std::string ConfigPropertyPath;

    bool IsValid() const;
    void Fields(Archive& archive) {
        archive("CohorixVariableName", CohorixVariableName);
        archive("ConfigId", ConfigId);
        archive("ConfigPropertyPath", ConfigPropertyPath);
    }
};

struct CohorixBindingsConfig {
    static constexpr const char* ConfigId = "sdk-cohorix-bindings";
    std::vector<ConfigBinding> Bindings;
    void Fields(Archive& archive) { archive("Bindings", Bindings); }
};

struct CohorixConfig {
    static constexpr const char* ConfigId = "sdk-cohorix";
    std::vector<ConfigBinding> ConfigBindings;
    void Fields(Archive& archive) { archive("ConfigBindings", ConfigBindings); }
};

/// Valid bindings, shallowest path first; a second binding of one property is dropped with a warning, and overlapping
/// ones are kept with a warning.
class BindingsRegistry {
public:
    BindingsRegistry() = default;
    explicit BindingsRegistry(const std::vector<ConfigBinding>& bindings);
    const std::vector<ConfigBinding>& SortedBindings() const { return _sortedBindings; }

private:
    std::vector<ConfigBinding> _sortedBindings;
};

class CohorixPatchSource final : public Configuration::IPatchSource {
public:
    std::string Name() const override { return "Kivo.Sdk.OrvexConfiguration.CohorixPatchSource"; }
    int DefaultPatchPriority() const override { return 10; }
    std::string PatchGuid() const override { return _patchGuid; }
    void Initialize() override;
    Task<Configuration::Patch> ReadPatchAsync() override;
    void Deinitialize() override;

    const BindingsRegistry& Registry() const { return _bindingsRegistry; }

private:
    void OnConfigUpdated();

    BindingsRegistry _bindingsRegistry;
    std::optional<std::string> _configHash;
    std::string _patchGuid = Configuration::EmptyGuid;
};

}  // namespace Kivo::Sdk::OrvexConfiguration
