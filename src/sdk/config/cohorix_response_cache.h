#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "sdk/config/cohorix_data.h"
#include "sdk/core/logging.h"

/// The last processed answer of the live-ops service, kept in "<data dir>/Kivo/cohorix/remote-config-cache.json" so
/// that the next start begins from it before any request. One lock, shared by every cache object, keeps a read and
/// a write, or two writes, from overlapping. Neither operation fails: faults are logged, and a file that can't be
/// used counts as no cache. Both may run on any thread.
namespace Kivo::Sdk::Cohorix {

class ICohorixResponseCache {
public:
    virtual ~ICohorixResponseCache() = default;
    virtual void Save(const CohorixResponseData& data) = 0;
    virtual std::optional<CohorixResponseData> Load() = 0;
};

class CohorixResponseCache final : public ICohorixResponseCache {
public:
    explicit CohorixResponseCache(std::shared_ptr<Logging::ILogger> logger);

    void Save(const CohorixResponseData& data) override;
    std::optional<CohorixResponseData> Load() override;

    static std::filesystem::path CacheFilePath();

private:
    std::shared_ptr<Logging::ILogger> _logger;
};

}  // namespace Kivo::Sdk::Cohorix
