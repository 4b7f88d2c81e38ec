#pragma once

#include <filesystem>
#include <stdexcept>

/// Another copy of the game holds the data folder. The message is the one line to show the player.
class DataFolderBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps the data folder to this copy of the game while it lives, so two copies never write the same saves: an
/// exclusive lock on "<folder>/game.lock", creating the folder when it is missing. The system drops the lock when
/// the process ends, however it ends, so a crash leaves nothing stale. Throws DataFolderBusy when another holder
/// has it, and FileError when the folder or lock file can't be made.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _fd = -1;
};
