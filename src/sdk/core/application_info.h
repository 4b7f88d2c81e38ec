#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Facts about the running application that the SDK reports and builds paths from, set once by the SDK's start-up
/// before anything reads them. The SDK speaks for the Android build of the game.
namespace Kivo::Sdk::Foundation {

enum class TargetRuntimePlatform { Android, IOs, Unsupported };

struct ApplicationInfo {
    static inline bool IsEditor = false;
    /// A build for the team rather than the store: vendor services switch their logs and test modes on.
    static inline bool IsDevelopmentBuild = false;
    static inline std::string ApplicationVersion = "1.0.0";
    static inline std::string ApplicationBuildNumber = "1";
    static inline std::string ApplicationIdentifier = "com.foilbound.game";
    static inline TargetRuntimePlatform Platform = TargetRuntimePlatform::Android;
    /// The folder that outlives the run (the game's data folder).
    static inline std::filesystem::path PersistentDataPath;
    /// Read-only files shipped with the application (the assets folder).
    static inline std::filesystem::path StreamingAssetsPath;
    static inline std::filesystem::path TemporaryCachePath;

    static std::string RuntimePlatformName();
    /// "ANDROID" on Android.
    static std::string UserAgent();
};

/// A root folder that relative SDK paths are joined to.
class TargetDirectory {
public:
    static const TargetDirectory None;
    static const TargetDirectory Persistent;  // the persistent data folder joined with "Kivo"
    static const TargetDirectory Cache;
    static const TargetDirectory StreamingAssets;

    template <class... Parts>
    std::filesystem::path ToPath(const Parts&... parts) const {
        std::filesystem::path path = Root();
        ((path /= std::filesystem::path(parts)), ...);
        return path;
    }
    std::filesystem::path Root() const;

private:
    enum class Kind { None, Persistent, Cache, StreamingAssets };
    explicit constexpr TargetDirectory(Kind kind) : _kind(kind) {}
    Kind _kind;
};

/// Versions of the SDK's modules by module id.
struct SdkInfo {
    static std::optional<std::string> GetModuleVersionString(std::string_view moduleId);
};

}  // namespace Kivo::Sdk::Foundation
