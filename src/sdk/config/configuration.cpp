/*
 * Loads the JSON catalog, merges the patches of all sources into it and passes changed configs on
 * to their handles. Config holds the one ConfigService, which owns the ConfigCatalog and the store
 * of weak handle references. Start-up and RequestCatalogUpdate both end in UpdateCatalog:
 * UpdateAsync merges and reports the modified ids, then each affected config is read again and its
 * live handles are notified. The catalog must be loaded before sources start, and a source must be
 * started before its patch is read.
 */
#include "sdk/config/configuration.h"

#include <algorithm>

#include "engine/tasks/tasks.h"
#include "platform/files/files.h"
#include "platform/log.h"
#include "sdk/config/config_reader.h"
#include "sdk/config/json_merge.h"
#include "sdk/core/application_info.h"

namespace Kivo::Sdk::Configuration {

// The list is built on the first call, so types can be registered even while other files' statics
// are being initialized.
std::vector<ConfigInfo::Entry>& ConfigInfo::Types() {
    static std::vector<Entry> types;
    return types;
}

// The first entry with the id wins, and an unknown id gives null. The pointer leads into the list,
// so it is good only until another type is added.
const ConfigInfo::Entry* ConfigInfo::GetConfigType(std::string_view id) {
    for (const Entry& entry : Types())
        if (entry.id == id) return &entry;
    return nullptr;
}

void WeakHandleStore::Add(std::type_index type, const std::shared_ptr<INotifyConfigChanged>& handle) {
    _handleReferences[type].push_back(handle);
}

// Stays true once a handle of the type was added, even after all have gone, since Live removes
// expired references but not the type's entry.
bool WeakHandleStore::Contains(std::type_index type) const { return _handleReferences.contains(type); }

std::vector<std::shared_ptr<INotifyConfigChanged>> WeakHandleStore::Live(std::type_index type) {
    std::vector<std::shared_ptr<INotifyConfigChanged>> live;
    const auto found = _handleReferences.find(type);
    if (found == _handleReferences.end()) return live;
    auto& references = found->second;
    // Going backwards, an erase shifts only references already visited. The result therefore lists
    // the newest handle first.
    for (size_t i = references.size(); i-- > 0;) {
        if (auto handle = references[i].lock())
            live.push_back(std::move(handle));
        else
            references.erase(references.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return live;
}

struct ConfigCatalog::Document {
    Json catalog;
    bool loaded = false;
};

ConfigCatalog::ConfigCatalog(std::vector<std::shared_ptr<IPatchSource>> patchSources)
    : _document(std::make_unique<Document>()),
      _patchSources(std::move(patchSources)),
      _logger(Logging::LoggerFactory::Create("Kivo.Sdk.Configuration.ConfigCatalog")) {}

// Defined here because destroying the unique_ptr needs the complete Document type.
ConfigCatalog::~ConfigCatalog() = default;

// An empty text counts as an empty catalog. The document is replaced only after both checks, so a
// text that throws leaves the earlier one in force.
void ConfigCatalog::Load(std::string_view text) {
    Json parsed = ParseJson(text.empty() ? "{}" : text);
    if (!parsed.is_object()) throw JsonShapeError("The configuration catalog is not a JSON object");
    _document->catalog = std::move(parsed);
    _document->loaded = true;
}

// Returns false when nothing is loaded, the entry is missing or not an object, or reading throws.
// In the last case fields may already have written some members, so the target must be discarded.
bool ConfigCatalog::ReadEntry(std::string_view configId, const std::function<void(Archive&)>& fields) {
    if (!_document->loaded) return false;
    const auto found = _document->catalog.find(std::string(configId));
    if (found == _document->catalog.end() || !found->is_object()) return false;
    try {
        ConfigReader reader(*found);
        fields(reader);
        return true;
    } catch (const std::exception& error) {
        _logger->LogError("The config '" + std::string(configId) + "' can't be read: " + error.what());
        return false;
    }
}

std::string ConfigCatalog::EntryText(std::string_view configId) const {
    const auto found = _document->catalog.find(std::string(configId));
    return found == _document->catalog.end() ? "null" : DumpJson(*found);
}

// Compares sets, so the order of the sources is irrelevant and several sources that share one id
// count once.
bool ConfigCatalog::AreNewPatchesAvailable() const {
    std::set<std::string> current;
    for (const auto& source : _patchSources) current.insert(source->PatchGuid());
    return current != _appliedPatchGuids;
}

// With an explicit list the position is the priority: for the list A, B, A gets 0 and B gets 1, so
// B is applied later and overrides A.
int ConfigCatalog::PriorityOf(const IPatchSource& source) {
    const auto patching = Read<PatchingConfig>();
    if (!patching || patching->UseAllPatchSources) return source.DefaultPatchPriority();
    const auto& included = patching->IncludedPatchSources;
    const auto found = std::ranges::find(included, source.Name());
    return found == included.end() ? -1 : static_cast<int>(found - included.begin());
}

Task<PatchingResult> ConfigCatalog::UpdateAsync() {
    // An empty result tells the caller that nothing was modified; a second update never runs
    // alongside the first.
    if (_isCatalogUpdateInProgress || _patchSources.empty()) co_return PatchingResult{};
    _isCatalogUpdateInProgress = true;
    // The destructor lowers the flag on every way out, including an exception from a source's
    // read, which would otherwise block all later updates.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{_isCatalogUpdateInProgress};

    // All reads are started before the wait. The results keep the order of the sources, so
    // patches[i] belongs to _patchSources[i], which the ranking below relies on.
    std::vector<Task<Patch>> reads;
    for (const auto& source : _patchSources) reads.push_back(source->ReadPatchAsync());
    const std::vector<Patch> patches = co_await Tasks::WhenAll(std::move(reads));

    struct Ranked {
        int priority;
        size_t order;
    };
    // The ranks are all taken before the first merge, so a patch that alters PatchingConfig
    // affects the order from the next update on. Priorities 10, 5, 10 give the order 1, 0, 2.
    std::vector<Ranked> ranked;
    for (size_t i = 0; i < patches.size(); ++i) ranked.push_back({PriorityOf(*_patchSources[i]), i});
    // Lowest first; equal priorities keep the order of the sources.
    std::ranges::sort(ranked, [](const Ranked& a, const Ranked& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });

    PatchingResult result;
    for (const Ranked& entry : ranked) {
        for (const MergePatchOperation& operation : patches[entry.order].Operations) {
            // Caught per operation, so one that fails doesn't hold back the rest of its patch or
            // the other sources.
            try {
                if (JsonMerger::Apply(_document->catalog, operation))
                    result.ModifiedConfigIds.insert(operation.TargetConfigId);
            } catch (const std::exception& error) {
                Log::Error("Failed to apply patch operation 'MergePatchOperation'\nConfig Id: {}\nSource: {}\n{}",
                           operation.TargetConfigId, _patchSources[entry.order]->Name(), error.what());
            }
        }
    }
    // Takes the ids from the patches that were read, not from the sources now: a source that
    // renewed its id during the wait still counts as having a new patch.
    _appliedPatchGuids.clear();
    for (const Patch& patch : patches) _appliedPatchGuids.insert(patch.Guid);
    co_return result;
}

// The sources are kept here to start and stop them, and in the catalog to read them. The copy must
// be made before the move, so _patchSources has to be declared ahead of _configCatalog.
ConfigService::ConfigService(std::string catalogText, std::vector<std::shared_ptr<IPatchSource>> patchSources)
    : _catalogText(std::move(catalogText)),
      _patchSources(patchSources),
      _configCatalog(std::move(patchSources)),
      _logger(Logging::LoggerFactory::Create("Kivo.Sdk.Configuration.ConfigService")) {}

void ConfigService::CheckInitialized() const {
    if (!_isInitialized) throw std::logic_error("ConfigService is not initialized.");
}

Task<void> ConfigService::Initialize() {
    if (_isInitialized) co_return;
    _configCatalog.Load(_catalogText);
    // Set before the sources start, because a source may call RequestCatalogUpdate as soon as it
    // is subscribed, and that throws while the flag is false.
    _isInitialized = true;
    for (const auto& source : _patchSources) source->Initialize();
    co_await UpdateCatalog();
    Initialized.Raise();
}

void ConfigService::Deinitialize() {
    for (const auto& source : _patchSources) source->Deinitialize();
    _isInitialized = false;
}

void ConfigService::RequestCatalogUpdate() {
    CheckInitialized();
    if (!_configCatalog.IsUpdatePossible() || _patchSources.empty()) return;
    RunRequestedUpdate();
}

// RequestCatalogUpdate drops the returned task, so nobody would see a failure that isn't logged
// here.
Task<void> ConfigService::RunRequestedUpdate() {
    try {
        co_await UpdateCatalog();
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Error updating catalog: {}", error.what());
    }
}

Task<void> ConfigService::UpdateCatalog() {
    const PatchingResult result = co_await _configCatalog.UpdateAsync();
    for (const std::string& id : result.ModifiedConfigIds) {
        const ConfigInfo::Entry* entry = ConfigInfo::GetConfigType(id);
        // Configs without a registered type, or for which no handle was ever added, are skipped
        // before the cost of reading them.
        if (!entry || !_handleStore.Contains(entry->type)) continue;
        // A value the server broke keeps every handle on its last good one.
        const std::shared_ptr<const void> config = entry->read(_configCatalog);
        if (!config) continue;
        // All handles of a type receive the same shared object. Live returns owning pointers, so a
        // handle released by a listener survives until the loop ends.
        for (const auto& handle : _handleStore.Live(entry->type)) handle->NotifyConfigChange(entry->type, config);
    }
    // Raised after every update, even one that modified nothing.
    CatalogUpdated.Raise();
}

Task<void> Config::Initialize(std::vector<std::shared_ptr<IPatchSource>> patchSources) {
    std::string text;
    const auto path = Foundation::TargetDirectory::StreamingAssets.ToPath("Kivo/Configuration/Catalog.json");
    try {
        text = Files::Read(path);
    } catch (const std::exception&) {
        // The text stays empty, which Load takes as an empty catalog, so start-up goes on and
        // patches can still add to it.
        Logging::LoggerFactory::Create("Kivo.Sdk.Configuration.Config")->LogWarning("ConfigCatalog.json not found.");
    }
    return InitializeFromText(std::move(text), std::move(patchSources));
}

Task<void> Config::InitializeFromText(std::string catalogText,
                                      std::vector<std::shared_ptr<IPatchSource>> patchSources) {
    if (IsInitialized()) co_return;
    // Stored before it is initialized, since sources such as CohorixPatchSource call
    // Config::GetHandle while they start.
    _service = std::make_unique<ConfigService>(std::move(catalogText), std::move(patchSources));
    co_await _service->Initialize();
    Initialized.Raise();
}

void Config::Deinitialize() {
    if (!_service) return;
    // The sources are stopped while the service still exists, so their event subscriptions end
    // before it is destroyed.
    _service->Deinitialize();
    _service.reset();
}

}  // namespace Kivo::Sdk::Configuration
