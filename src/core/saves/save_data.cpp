#include "core/saves/save_data.h"

#include <fmt/format.h>

#include "core/saves/save_errors.h"
#include "platform/log.h"

void SaveData::CheckVersionUpdate() {
    const std::vector<Step> steps = UpdateFunctions();
    const auto count = static_cast<int32_t>(steps.size());
    const std::string name = Name();
    for (int32_t i = std::max(version, 0); i < count; ++i) {
        Log::Warning("{} updated from version {} to {}", name, i, i + 1);
        try {
            steps[static_cast<size_t>(i)]();
        } catch (const std::exception& error) {
            SaveErrors::Report(
                fmt::format("Error while updating {} from version {} to {}: {}", name, i, i + 1, error.what()));
        }
    }
    version = count;
}

std::string SaveData::Name() const {
    std::string full = Types::Readable(typeid(*this));
    const auto colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}
