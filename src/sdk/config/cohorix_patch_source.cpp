/*
 * Turns stored remote values into the operations of one configuration patch, using a binding table
 * that is built once in Initialize. From then on the ConfigUpdated event drives the work:
 * OnConfigUpdated compares hashes, takes a new patch id and requests a catalog update, and that
 * update calls ReadPatchAsync. Each read looks the raw values up afresh in the store, so only the
 * table, the last hash and the patch id are kept between calls.
 */
#include "sdk/config/cohorix_patch_source.h"

#include <algorithm>
#include <set>

#include "platform/log.h"
#include "sdk/config/configuration.h"
#include "sdk/config/orvex_config.h"
#include "sdk/core/identifiers.h"
#include "sdk/core/sdk_json.h"

namespace Kivo::Sdk::OrvexConfiguration {

bool ConfigBinding::IsValid() const {
    return !CohorixVariableName.empty() && !ConfigId.empty() &&
           Configuration::PropertyPath::Parse(ConfigPropertyPath).has_value();
}

// Operations are applied in the order of this list, so a binding with a one-part path comes before
// one with a two-part path beneath it, and the more specific value is merged on top.
BindingsRegistry::BindingsRegistry(const std::vector<ConfigBinding>& bindings) {
    struct Parsed {
        ConfigBinding binding;
        Configuration::PropertyPath path;
    };
    std::vector<Parsed> valid;
    for (const auto& binding : bindings)
        if (binding.IsValid())
            valid.push_back({binding, *Configuration::PropertyPath::Parse(binding.ConfigPropertyPath)});
    // Indexes are sorted instead of entries so that the original position can break ties: depths
    // 2, 1, 2 give the order 1, 0, 2.
    std::vector<size_t> order(valid.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const size_t depthA = valid[a].path.parts.size(), depthB = valid[b].path.parts.size();
        return depthA != depthB ? depthA < depthB : a < b;
    });
    // These point into valid, which must not grow from here on, or they would dangle.
    std::vector<const Parsed*> added;
    for (const size_t index : order) {
        const Parsed& next = valid[index];
        // Equal path texts have equal depth, so the binding met first is the one listed first, and
        // it wins.
        const auto same = std::ranges::find_if(added, [&](const Parsed* earlier) {
            return earlier->binding.ConfigId == next.binding.ConfigId &&
                   earlier->binding.ConfigPropertyPath == next.binding.ConfigPropertyPath;
        });
        if (same != added.end()) {
            Log::Warning(
                "Cohorix parameter '{}' and '{}' are bound to the same config property '{}.{}'. The binding "
                "'{}' will be ignored.",
                next.binding.CohorixVariableName, (*same)->binding.CohorixVariableName, next.binding.ConfigId,
                next.binding.ConfigPropertyPath, next.binding.CohorixVariableName);
            continue;
        }
        // Testing one direction is enough: nothing already added is deeper than next, so next
        // can't be a proper prefix of it.
        for (const Parsed* earlier : added) {
            if (earlier->binding.ConfigId != next.binding.ConfigId || !earlier->path.IsPrefixOf(next.path)) continue;
            Log::Warning(
                "Inconsistent property binding detected. Cohorix parameter '{}' and '{}' modify overlapping "
                "config properties:\n'{}' and\n'{}'.",
                earlier->binding.CohorixVariableName, next.binding.CohorixVariableName,
                earlier->binding.ConfigPropertyPath, next.binding.ConfigPropertyPath);
        }
        added.push_back(&next);
    }
    for (const Parsed* parsed : added) _sortedBindings.push_back(parsed->binding);
}

// The table is built only here, so bindings that change later have no effect until the next
// Initialize. ConfigService loads the catalog before it starts its sources, which is why configs
// can be read at this point.
void CohorixPatchSource::Initialize() {
    KivoGames::Orvex::Config::ConfigUpdated.Add(this, &CohorixPatchSource::OnConfigUpdated);
    std::vector<ConfigBinding> bindings = Configuration::Config::GetHandle<CohorixBindingsConfig>()->Config().Bindings;
    // The handle holds the config, so it is kept while its bindings are read.
    const auto cohorix = Configuration::Config::GetHandle<CohorixConfig>();
    const auto& more = cohorix->Config().ConfigBindings;
    // Appended last, so at equal depth a duplicate from CohorixConfig loses to one from
    // CohorixBindingsConfig.
    bindings.insert(bindings.end(), more.begin(), more.end());
    _bindingsRegistry = BindingsRegistry(bindings);
}

void CohorixPatchSource::Deinitialize() { KivoGames::Orvex::Config::ConfigUpdated.RemoveAll(this); }

void CohorixPatchSource::OnConfigUpdated() {
    const auto& hash = KivoGames::Orvex::Config::SegmentationIdentifiers().ConfigHash;
    // _configHash starts without a value, so the first hash text to arrive counts as new.
    if (hash == _configHash) return;
    _configHash = hash;
    // The id has to change before the request, because ReadPatchAsync stamps the patch with it and
    // the catalog compares ids to tell whether a patch is new.
    _patchGuid = KivoGames::KivoPlumo::NewGuidText();
    Configuration::Config::RequestCatalogUpdate();
}

namespace {

/// A text that holds a JSON object is merged as the object.
std::string Unwrapped(const std::string& raw) {
    // The raw text "{\"a\":1}", quotes included, becomes {"a":1}. A raw value that is already an
    // object, or a string holding just a number such as "5", is returned unchanged.
    try {
        const Json value = ParseJson(raw);
        if (!value.is_string()) return raw;
        const Json inner = ParseJson(value.get<std::string>());
        return inner.is_object() ? DumpJson(inner) : raw;
    } catch (const JsonShapeError&) {
        // Reached by ordinary strings too: the content of "hello" is not JSON, so the raw text is
        // kept.
        return raw;
    }
}

}  // namespace

Task<Configuration::Patch> CohorixPatchSource::ReadPatchAsync() {
    Configuration::Patch patch{_patchGuid, {}};
    const auto& store = KivoGames::Orvex::Config::Store();
    for (const auto& binding : _bindingsRegistry.SortedBindings()) {
        const auto raw = store.RawValue(binding.CohorixVariableName);
        // A variable without a value adds no operation, so this source leaves its property alone.
        if (!raw) continue;
        // Parse can be dereferenced unchecked because the registry kept only bindings that passed
        // IsValid.
        patch.Operations.push_back(
            {binding.ConfigId, *Configuration::PropertyPath::Parse(binding.ConfigPropertyPath), Unwrapped(*raw)});
    }
    co_return patch;
}

}  // namespace Kivo::Sdk::OrvexConfiguration
