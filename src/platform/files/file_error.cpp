/*
 * Derives both the message and the kind of a disk fault from one errno value, so callers can
 * branch on the kind without parsing text.
 */
#include "platform/files/file_error.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

namespace {

// A full disk and a used-up quota both count as NoSpace. Codes without a kind of their own become
// Other, though the message still gives the system's wording for them.
FileError::Kind KindOf(int error) {
    switch (error) {
        case ENOENT: return FileError::Kind::NotFound;
        case ENOSPC:
        case EDQUOT: return FileError::Kind::NoSpace;
        case EACCES:
        case EPERM: return FileError::Kind::PermissionDenied;
        case EROFS: return FileError::Kind::ReadOnly;
        case EISDIR: return FileError::Kind::IsAFolder;
        case ENOTDIR: return FileError::Kind::NotAFolder;
        default: return FileError::Kind::Other;
    }
}

}  // namespace

FileError::FileError(std::string_view operation, const std::filesystem::path& path, int error)
    : std::runtime_error(
          fmt::format("Can't {} {}: {}", operation, path.string(), std::system_category().message(error))),
      _kind(KindOf(error)),
      _path(path) {}
