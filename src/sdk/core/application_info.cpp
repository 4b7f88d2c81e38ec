/*
 * Answers questions about the running application: its platform name, the root folders for SDK
 * paths and the versions of known modules. Platform and paths are read from the shared static
 * fields on each call, so those must be set before the first use.
 */
#include "sdk/core/application_info.h"

#include <map>

namespace Kivo::Sdk::Foundation {

std::string ApplicationInfo::RuntimePlatformName() {
    switch (Platform) {
        case TargetRuntimePlatform::Android: return "android";
        case TargetRuntimePlatform::IOs: return "ios";
        default: return "unsupported";
    }
}

std::string ApplicationInfo::UserAgent() {
    std::string name = RuntimePlatformName();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The constexpr constructor lets these be initialised at compile time, so other static
// initialisers can use them in any order.
const TargetDirectory TargetDirectory::None{Kind::None};
const TargetDirectory TargetDirectory::Persistent{Kind::Persistent};
const TargetDirectory TargetDirectory::Cache{Kind::Cache};
const TargetDirectory TargetDirectory::StreamingAssets{Kind::StreamingAssets};

std::filesystem::path TargetDirectory::Root() const {
    switch (_kind) {
        case Kind::Persistent: return ApplicationInfo::PersistentDataPath / "Kivo";
        case Kind::Cache: return ApplicationInfo::TemporaryCachePath / "Kivo";
        case Kind::StreamingAssets: return ApplicationInfo::StreamingAssetsPath;
        // An empty root leaves joined parts relative: "a" and "b" give a/b.
        default: return {};
    }
}

std::optional<std::string> SdkInfo::GetModuleVersionString(std::string_view moduleId) {
    static const std::map<std::string, std::string, std::less<>> versions = {
        {"rov.eruzazare.vad-avur", "4.12.0"},
    };
    // The transparent comparator looks the view up without building a string.
    const auto found = versions.find(moduleId);
    if (found == versions.end()) return std::nullopt;
    return found->second;
}

}  // namespace Kivo::Sdk::Foundation
