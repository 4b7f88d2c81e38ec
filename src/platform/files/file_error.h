#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A failed disk operation: what was being done, to which path, and why, in words a log reader can act on
/// ("Can't write /data/saveData/PlayerData.dat: No space left on device").
class FileError : public std::runtime_error {
public:
    enum class Kind { NotFound, NoSpace, PermissionDenied, ReadOnly, IsAFolder, NotAFolder, Other };

    /// `error` is the errno value the system reported.
    FileError(std::string_view operation, const std::filesystem::path& path, int error);

    Kind GetKind() const { return _kind; }
    const std::filesystem::path& Path() const { return _path; }

private:
    Kind _kind;
    std::filesystem::path _path;
};
