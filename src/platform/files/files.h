#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_error.h"

/// Whole-file reading and crash-safe writing. A write stages the new content in a sibling "<name>.tmp", flushes it
/// to the disk, then renames it over the old file, so a kill, a power cut or a full disk at any step leaves either
/// the old content or the new, never a mix. Every failure throws FileError and leaves no staged file behind.
namespace Files {

std::string Read(const std::filesystem::path& path);

/// The folder must exist.
void Write(const std::filesystem::path& path, std::string_view content);

struct Pending {
    std::filesystem::path path;
    std::string content;
};

/// Stages every file before replacing any, then renames them in the order given: when it fails, the files before
/// the failure hold their new content and the rest their old.
void WriteAll(std::span<const Pending> files);

/// The same for files that must change together, all in the folder of `journal`: once every file is staged, their
/// names are written to `journal` before any is renamed, and it is removed once all are in place. A kill or a power
/// cut during the renames leaves it behind, and `FinishWriteAll` at the next start puts the other staged files in
/// place; before it the staged files are never used. So after a kill the folder holds the whole batch or none of
/// it. A rename that fails is reported as `WriteAll` reports it, and the journal goes with the rest of the batch.
void WriteAll(std::span<const Pending> files, const std::filesystem::path& journal);

/// Completes the batch that `journal` names, if a kill left one: renames each staged file it lists into place, then
/// removes the journal. Returns the names of the files it put in place; none when there is no journal.
std::vector<std::string> FinishWriteAll(const std::filesystem::path& journal);

/// Creates the folder and any missing parents; nothing when it exists.
void CreateFolders(const std::filesystem::path& folder);

/// Renames a file that could not be used to "<name>.<suffix>" (then "<name>.<suffix>-2" and so on, so none is lost)
/// so that a fresh one can take its place while it stays there to be looked at. Returns the new path.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view suffix);

/// The running program's own file. The system is asked first, since `argv0` may be a bare name that was looked up
/// on the PATH (as a desktop launcher starts it); `argv0` made absolute is the answer when the system has none.
std::filesystem::path ProgramFile(const char* argv0);

}  // namespace Files
