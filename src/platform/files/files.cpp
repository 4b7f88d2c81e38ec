#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Files {
namespace {

namespace fs = std::filesystem;

/// Closes a descriptor when it goes; `Close` reports the error a delayed write may only show there.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

private:
    int _fd;
};

fs::path StagingPath(const fs::path& path) {
    fs::path staging = path;
    staging += ".tmp";
    return staging;
}

void WriteAllBytes(int fd, std::string_view content, const fs::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw FileError("write", path, errno);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Writes the staged copy and flushes it; on failure removes it and throws, naming the file it stands for.
fs::path Stage(const Pending& file) {
    const fs::path staging = StagingPath(file.path);
    Descriptor fd(::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) throw FileError("write", file.path, errno);
    try {
        WriteAllBytes(fd.Get(), file.content, file.path);
        if (::fsync(fd.Get()) != 0) throw FileError("write", file.path, errno);
        if (!fd.Close()) throw FileError("write", file.path, errno);
    } catch (...) {
        ::unlink(staging.c_str());
        throw;
    }
    return staging;
}

/// Makes the renames themselves survive a power cut. Best effort: some file systems refuse to sync a folder.
void SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

void Discard(std::span<const fs::path> staged) {
    for (const auto& path : staged) ::unlink(path.c_str());
}

/// Stages every file; when one fails, the ones already staged go too.
std::vector<fs::path> StageAll(std::span<const Pending> files) {
    std::vector<fs::path> staged;
    try {
        for (const auto& file : files) staged.push_back(Stage(file));
    } catch (...) {
        Discard(staged);
        throw;
    }
    return staged;
}

/// Renames the staged files over their own, in order; stops at the first failure, discarding the rest.
void PutInPlace(std::span<const Pending> files, std::span<const fs::path> staged) {
    std::set<fs::path> folders;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(staged[i].c_str(), files[i].path.c_str()) != 0) {
            const int error = errno;
            Discard(staged.subspan(i));
            throw FileError("replace", files[i].path, error);
        }
        folders.insert(files[i].path.parent_path());
    }
    for (const auto& folder : folders) SyncFolder(folder);
}

/// Removes a file that may be missing.
void Remove(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw FileError("remove", path, errno);
}

}  // namespace

std::string Read(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) throw FileError("read", path, errno);
    struct stat info{};
    if (::fstat(fd.Get(), &info) != 0) throw FileError("read", path, errno);
    if (S_ISDIR(info.st_mode)) throw FileError("read", path, EISDIR);

    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw FileError("read", path, errno);
        if (count == 0) return content;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

void Write(const fs::path& path, std::string_view content) {
    const Pending file{path, std::string(content)};
    WriteAll(std::span(&file, 1));
}

void WriteAll(std::span<const Pending> files) { PutInPlace(files, StageAll(files)); }

void WriteAll(std::span<const Pending> files, const fs::path& journal) {
    if (files.size() < 2) return WriteAll(files);
    std::string names;
    for (const auto& file : files) {
        if (file.path.parent_path() != journal.parent_path())
            throw std::invalid_argument("A batch's files lie beside its journal: " + file.path.string());
        names += file.path.filename().string() + '\n';
    }
    // A journal left by an earlier batch must not name this batch's staged files before they are all staged.
    Remove(journal);
    const std::vector<fs::path> staged = StageAll(files);
    try {
        Write(journal, names);
    } catch (...) {
        Discard(staged);
        throw;
    }
    try {
        PutInPlace(files, staged);
    } catch (...) {
        ::unlink(journal.c_str());
        throw;
    }
    Remove(journal);
}

std::vector<std::string> FinishWriteAll(const fs::path& journal) {
    std::error_code missing;
    if (!fs::exists(fs::symlink_status(journal, missing))) return {};
    const fs::path folder = journal.parent_path();
    std::vector<std::string> finished;
    std::istringstream names(Read(journal));
    for (std::string name; std::getline(names, name);) {
        // Only a plain name of a file beside the journal.
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) continue;
        const fs::path staged = StagingPath(folder / name);
        std::error_code absent;
        if (!fs::is_regular_file(fs::symlink_status(staged, absent))) continue;
        if (::rename(staged.c_str(), (folder / name).c_str()) != 0) throw FileError("replace", folder / name, errno);
        finished.push_back(name);
    }
    SyncFolder(folder);
    Remove(journal);
    return finished;
}

void CreateFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A file in the way reads as "exists" to some libraries; it is the same fault as a file among the parents.
    if (error == std::errc::file_exists || (!error && !fs::is_directory(folder, error))) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) throw FileError("create the folder", folder, error.value());
}

fs::path KeepAside(const fs::path& path, std::string_view suffix) {
    fs::path aside = path;
    aside += fmt::format(".{}", suffix);
    std::error_code ignored;
    for (int copy = 2; fs::exists(aside, ignored) || fs::is_symlink(aside, ignored); ++copy) {
        aside = path;
        aside += fmt::format(".{}-{}", suffix, copy);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) throw FileError("keep aside", path, errno);
    return aside;
}

fs::path ProgramFile(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && self.is_absolute()) return self;
    return fs::absolute(argv0);
}

}  // namespace Files
