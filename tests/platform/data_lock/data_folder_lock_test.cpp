/*
 * Checks that a data folder has one holder at a time, within a process and across processes, and
 * that the lock goes when its holder does.
 */
#include "platform/data_lock/data_folder_lock.h"

#include <gtest/gtest.h>

#include "platform/child_process.h"
#include "platform/files/files.h"
#include "support/paths.h"

TEST(DataFolderLock, ASecondHolderFailsWithOneClearLine) {
    TempFolder temp;
    const auto folder = temp.Path() / "data";
    // Held in an optional so that reset() can release the lock in the middle of the test.
    auto first = std::make_optional<DataFolderLock>(folder);

    try {
        DataFolderLock second(folder);
        FAIL() << "a second lock on the same folder was granted";
    } catch (const DataFolderBusy& busy) {
        const std::string message = busy.what();
        EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }

    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(folder));
}

TEST(DataFolderLock, AnotherProcessIsKeptOutUntilTheHolderEnds) {
    TempFolder temp;
    {
        DataFolderLock held(temp.Path());
        // The child inherits a copy of `held` but ends through _exit, so that copy's destructor
        // doesn't run there.
        EXPECT_CHILD_PASSES([&]() -> std::string {
            try {
                DataFolderLock second(temp.Path());
                return "the other process got the lock";
            } catch (const DataFolderBusy&) {
                return "";
            }
        });
    }

    // A holder that dies without letting go still frees the folder.
    EXPECT_CHILD_PASSES([&]() -> std::string {
        // Allocated and never deleted, so no destructor runs and the end of the process is all
        // that can free the lock.
        new DataFolderLock(temp.Path());
        return "";
    });
    EXPECT_NO_THROW(DataFolderLock mine(temp.Path()));
}

TEST(DataFolderLock, ReportsAFolderThatCannotBeMade) {
    TempFolder temp;
    const auto file = temp.Path() / "file";
    Files::Write(file, "x");
    // A folder can't be made below a plain file, and that must show as FileError rather than as a
    // busy folder.
    EXPECT_THROW(DataFolderLock lock(file / "data"), FileError);
}
