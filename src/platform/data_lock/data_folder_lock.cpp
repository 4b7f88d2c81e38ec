/*
 * Holds the folder through an flock on an open descriptor, so whoever owns _fd owns the lock, and
 * -1 marks an object that holds nothing. Moving passes the descriptor on, and closing it gives the
 * lock up.
 */
#include "platform/data_lock/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/files.h"

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    Files::CreateFolders(folder);
    const auto path = folder / "game.lock";
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and the lock
    // with it.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) throw FileError("open", path, errno);
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;

    // Saved first, because close may change errno.
    const int error = errno;
    ::close(std::exchange(_fd, -1));
    if (error == EWOULDBLOCK) {
        throw DataFolderBusy(
            fmt::format("Another copy of the game is already running on the data folder {}", folder.string()));
    }
    throw FileError("lock", path, error);
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}
