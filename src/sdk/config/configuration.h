#pragma once

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/archive.h"
#include "engine/events/event.h"
#include "engine/tasks/task.h"
#include "sdk/config/patching.h"
#include "sdk/core/logging.h"

/// The SDK's typed configuration. Every module reads its settings as a plain object through a handle of its config
/// type; the values come from one shipped catalog (a JSON object keyed by config id), patched at run time. A handle
/// announces a newer value with `UpdateAvailable` and its owner takes it with `UpdateConfig` when it is ready.
///
/// A config type has `static constexpr const char* ConfigId` and lists its members in `Fields(Archive&)`; it is
/// registered once with `ConfigInfo::Register<T>()`. Reading is forgiving: a member of the wrong JSON kind keeps its
/// built-in value, and a config that can't be read at all comes out default-made (or, after an update, keeps its last
/// good value). Main thread only.
namespace Kivo::Sdk::Configuration {

class ConfigNotInitializedException : public std::logic_error {
public:
    ConfigNotInitializedException()
        : std::logic_error(
              "Configuration has not been initialized. Call 'Config.Initialize' before accessing Config.") {}
};

class InvalidConfigTypeException : public std::logic_error {
public:
    InvalidConfigTypeException(std::string_view type, std::string_view reason)
        : std::logic_error("Type " + std::string(type) + " is an invalid config type. " + std::string(reason)) {}
};

class ConfigCatalog;

/// The registry of config types: which C++ type reads which catalog entry.
class ConfigInfo {
public:
    struct Entry {
        std::string id;
        std::type_index type;
        std::function<std::shared_ptr<const void>(ConfigCatalog&)> read;
    };

    template <class T>
    static void Register();
    static const Entry* GetConfigType(std::string_view id);
    static std::vector<Entry>& Types();
};

/// Told of a config's new value; the value is a T of the handle's type.
class INotifyConfigChanged {
public:
    virtual ~INotifyConfigChanged() = default;
    virtual void NotifyConfigChange(std::type_index type, std::shared_ptr<const void> config) = 0;
};

template <class T>
class ConfigHandle final : public INotifyConfigChanged {
public:
    explicit ConfigHandle(std::shared_ptr<const T> config) : _config(config), _latestConfig(std::move(config)) {}

    Event<> UpdateAvailable;

    const T& Config() const { return *_config; }
    bool IsUpToDate() const { return _isUpToDate; }
    void UpdateConfig() {
        _config = _latestConfig;
        _isUpToDate = true;
    }
    /// The newest value known to the handle, shared by every handle of the type after one update.
    const std::shared_ptr<const T>& LatestConfig() const { return _latestConfig; }

    void NotifyConfigChange(std::type_index type, std::shared_ptr<const void> config) override {
        if (type != std::type_index(typeid(T))) {
            Logging::LoggerFactory::Create("Kivo.Sdk.Configuration.ConfigHandle")
                ->LogWarning("Failed to notify config change.\nThe value is not a " +
                             Logging::LoggerFactory::CategoryOf(typeid(T)));
            return;
        }
        _latestConfig = std::static_pointer_cast<const T>(config);
        _isUpToDate = false;
        UpdateAvailable.Raise();
    }

private:
    std::shared_ptr<const T> _config;
    std::shared_ptr<const T> _latestConfig;
    bool _isUpToDate = true;
};

template <class T>
using IConfigHandle = ConfigHandle<T>;

/// Weak references to the live handles of each type, in the order they were made. Never keeps a handle alive.
class WeakHandleStore {
public:
    void Add(std::type_index type, const std::shared_ptr<INotifyConfigChanged>& handle);
    /// Whether any handle of the type was ever made.
    bool Contains(std::type_index type) const;
    /// Newest first; dead references are dropped on the way.
    std::vector<std::shared_ptr<INotifyConfigChanged>> Live(std::type_index type);

private:
    std::unordered_map<std::type_index, std::vector<std::weak_ptr<INotifyConfigChanged>>> _handleReferences;
};

struct PatchingResult {
    std::set<std::string> ModifiedConfigIds;
};

/// The live catalog JSON, patched in place.
class ConfigCatalog {
public:
    explicit ConfigCatalog(std::vector<std::shared_ptr<IPatchSource>> patchSources);
    ~ConfigCatalog();

    /// Takes the catalog's text; empty counts as "{}". A text that is not a JSON object throws.
    void Load(std::string_view text);

    /// A new T read from its entry, or null when the catalog has none usable.
    template <class T>
    std::shared_ptr<const T> Read() {
        auto config = std::make_shared<T>();
        if (!ReadEntry(T::ConfigId, [&](Archive& archive) { config->Fields(archive); })) return nullptr;
        return config;
    }

    bool AreNewPatchesAvailable() const;
    bool IsUpdatePossible() const { return !_isCatalogUpdateInProgress && AreNewPatchesAvailable(); }
    Task<PatchingResult> UpdateAsync();
    /// The catalog entry as compact JSON, for tools and tests; "null" when absent.
    std::string EntryText(std::string_view configId) const;

private:
    bool ReadEntry(std::string_view configId, const std::function<void(Archive&)>& fields);
    int PriorityOf(const IPatchSource& source);

    struct Document;
    std::unique_ptr<Document> _document;
    std::vector<std::shared_ptr<IPatchSource>> _patchSources;
    std::set<std::string> _appliedPatchGuids;
    bool _isCatalogUpdateInProgress = false;
    std::shared_ptr<Logging::ILogger> _logger;
};

template <class T>
void ConfigInfo::Register() {
    if (GetConfigType(T::ConfigId)) return;
    Types().push_back({T::ConfigId, typeid(T),
                       [](ConfigCatalog& catalog) -> std::shared_ptr<const void> { return catalog.Read<T>(); }});
}

class ConfigService {
public:
    ConfigService(std::string catalogText, std::vector<std::shared_ptr<IPatchSource>> patchSources);

    Event<> CatalogUpdated;
    Event<> Initialized;
    bool IsInitialized() const { return _isInitialized; }

    Task<void> Initialize();
    void Deinitialize();
    void RequestCatalogUpdate();

    template <class T>
    std::shared_ptr<const T> GetConfig() {
        CheckInitialized();
        if (auto config = _configCatalog.template Read<T>()) return config;
        return std::make_shared<const T>();
    }

    template <class T>
    std::shared_ptr<ConfigHandle<T>> GetHandle() {
        ConfigInfo::Register<T>();
        auto handle = std::make_shared<ConfigHandle<T>>(GetConfig<T>());
        _handleStore.Add(typeid(T), handle);
        return handle;
    }

    ConfigCatalog& Catalog() { return _configCatalog; }

private:
    void CheckInitialized() const;
    Task<void> UpdateCatalog();
    Task<void> RunRequestedUpdate();

    std::string _catalogText;
    std::vector<std::shared_ptr<IPatchSource>> _patchSources;
    ConfigCatalog _configCatalog;
    WeakHandleStore _handleStore;
    bool _isInitialized = false;
    std::shared_ptr<Logging::ILogger> _logger;
};

/// The static front door of the typed configuration.
class Config {
public:
    /// Reads "Kivo/Configuration/Catalog.json" from the shipped files (a missing file is a warning and an empty
    /// catalog), makes the service with the given patch sources and awaits its start.
    static Task<void> Initialize(std::vector<std::shared_ptr<IPatchSource>> patchSources);
    /// The same from a catalog text, for tests.
    static Task<void> InitializeFromText(std::string catalogText,
                                         std::vector<std::shared_ptr<IPatchSource>> patchSources);
    static void Deinitialize();

    static bool IsInitialized() { return _service && _service->IsInitialized(); }
    static ConfigService* Service() { return _service.get(); }
    static inline Event<> Initialized;

    template <class T>
    static std::shared_ptr<ConfigHandle<T>> GetHandle() {
        if (!_service) throw ConfigNotInitializedException();
        return _service->GetHandle<T>();
    }

    static void RequestCatalogUpdate() {
        if (IsInitialized()) _service->RequestCatalogUpdate();
    }

private:
    static inline std::unique_ptr<ConfigService> _service;
};

}  // namespace Kivo::Sdk::Configuration
