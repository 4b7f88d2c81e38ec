/*
 * Checks that a file write either replaces the whole file or leaves the old one, under bad paths,
 * missing permission, a full disk and a kill. New content is staged beside the target and then
 * renamed over it, so many tests end by listing the folder to show that no staged copy remains.
 * Cases that would harm the test process run in a forked child, which reports by text. Batches
 * follow the same path for several files, with an optional journal that lets FinishWriteAll
 * complete one that was interrupted.
 */
#include "platform/files/files.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/child_process.h"
#include "support/paths.h"

namespace fs = std::filesystem;

namespace {

// Sorted because directory order is unspecified. The list holds every entry, so comparing it whole
// also catches leftover staged copies and journals.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Runs the action and returns the kind of its FileError, checking that the error carries `path`
// and names it in the message. Other exceptions pass through; no exception at all marks the test
// failed.
FileError::Kind FailureOf(const std::function<void()>& action, const fs::path& path) {
    try {
        action();
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), path);
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        return error.GetKind();
    }
    ADD_FAILURE() << "no FileError for " << path;
    return {};
}

/// A child's checks, reported as text because the test's assertions don't reach across fork.
std::string Expect(bool condition, std::string_view what) { return condition ? "" : std::string(what); }

}  // namespace

TEST(Files, WritesAndReplacesWholeFiles) {
    TempFolder temp;
    const fs::path file = temp.Path() / "Data.dat";
    // The length is given because the text holds a zero byte, at which the string would otherwise
    // end after "a".
    const std::string binary("a\0b\xff\n", 5);

    // The longer content goes first, so a replacement that failed to shorten the file would leave
    // its tail behind.
    Files::Write(file, std::string(100'000, 'x'));
    Files::Write(file, binary);

    EXPECT_EQ(Files::Read(file), binary);
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"Data.dat"});
}

TEST(Files, SaysWhatFailedAndWhere) {
    TempFolder temp;
    const fs::path folder = temp.Path() / "folder";
    const fs::path plain = temp.Path() / "plain";
    fs::create_directory(folder);
    Files::Write(plain, "text");

    struct Case {
        std::string name;
        std::function<void()> action;
        fs::path path;
        FileError::Kind kind;
    };
    // The expected path is the one the caller passed, even where the obstacle lies higher up:
    // creating plain/a/b fails because of `plain` but reports plain/a/b. The actions capture by
    // reference, so the paths above must outlive this table.
    const std::vector<Case> cases{
        {"read a missing file", [&] { Files::Read(temp.Path() / "none"); }, temp.Path() / "none",
         FileError::Kind::NotFound},
        {"read a folder", [&] { Files::Read(folder); }, folder, FileError::Kind::IsAFolder},
        {"write into a missing folder", [&] { Files::Write(temp.Path() / "none/x", "y"); }, temp.Path() / "none/x",
         FileError::Kind::NotFound},
        {"write over a folder", [&] { Files::Write(folder, "y"); }, folder, FileError::Kind::IsAFolder},
        {"write below a file", [&] { Files::Write(plain / "x", "y"); }, plain / "x", FileError::Kind::NotAFolder},
        {"create a folder over a file", [&] { Files::CreateFolders(plain); }, plain, FileError::Kind::NotAFolder},
        {"create a folder below a file", [&] { Files::CreateFolders(plain / "a/b"); }, plain / "a/b",
         FileError::Kind::NotAFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(c.action, c.path), c.kind);
    }
    // None of the refused calls may have changed anything or left a staged copy.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Files::Read(plain), "text");
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"folder", "plain"}));
}

TEST(Files, CreatesMissingFoldersAndToleratesExistingOnes) {
    TempFolder temp;
    Files::CreateFolders(temp.Path() / "a/b/c");
    Files::CreateFolders(temp.Path() / "a/b/c");
    EXPECT_TRUE(fs::is_directory(temp.Path() / "a/b/c"));
}

TEST(Files, KeepsOldContentWhenFolderIsReadOnly) {
    TempFolder temp;
    const fs::path folder = temp.Path() / "locked";
    fs::create_directory(folder);
    Files::Write(folder / "Data.dat", "old");
    Files::Write(temp.Path() / "secret", "hidden");
    // Others may enter and list both folders but not write in them, so a child that has left root
    // can reach Data.dat yet can't stage a new copy beside it.
    fs::permissions(temp.Path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_exec | fs::perms::others_read);
    fs::permissions(temp.Path() / "secret", fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_CHILD_PASSES([&]() -> std::string {
        if (!DropPrivileges()) return "skip: can't give up root here";
        // The returned kind is compared here because an expectation that fails inside FailureOf
        // would be recorded in the child's memory and lost with it.
        if (FailureOf([&] { Files::Write(folder / "Data.dat", "new"); }, folder / "Data.dat") !=
            FileError::Kind::PermissionDenied) {
            return "writing in a read-only folder was not refused as a permission fault";
        }
        if (FailureOf([&] { Files::Read(temp.Path() / "secret"); }, temp.Path() / "secret") !=
            FileError::Kind::PermissionDenied) {
            return "reading an unreadable file was not refused as a permission fault";
        }
        return Expect(Files::Read(folder / "Data.dat") == "old", "the old content was lost");
    });
    // Back in the parent: the refused write must not have left a staged copy in the folder.
    EXPECT_EQ(Names(folder), std::vector<std::string>{"Data.dat"});
}

TEST(Files, KeepsOldContentWhenTheDiskIsFull) {
    TempFolder temp;
    EXPECT_CHILD_PASSES([&]() -> std::string {
        // A private 64 KiB memory disk, seen by this child alone.
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return "skip: no private mounts here";
        }
        // Mounts are made private before the small disk is added; otherwise it could spread to the
        // namespace the child came from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", temp.Path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            return "skip: can't mount a small disk here";
        }
        // Written after the mount, which hides the folder's earlier content, so that the old file
        // lies on the small disk too.
        const fs::path file = temp.Path() / "Data.dat";
        Files::Write(file, "old");
        try {
            // 200,000 bytes can't fit in 65,536, however little the old file takes.
            Files::Write(file, std::string(200'000, 'n'));
            return "a write larger than the disk succeeded";
        } catch (const FileError& error) {
            if (error.GetKind() != FileError::Kind::NoSpace) return std::string("wrong kind: ") + error.what();
        }
        if (Files::Read(file) != "old") return "the old content was lost";
        return Expect(Names(temp.Path()) == std::vector<std::string>{"Data.dat"}, "the staged copy was left behind");
    });
}

TEST(Files, KeepsOldContentWhenKilledMidWrite) {
    TempFolder temp;
    const fs::path file = temp.Path() / "Data.dat";
    Files::Write(file, "old");

    // Calls RunInChild directly, because here a killed child is the wanted outcome and
    // EXPECT_CHILD_PASSES would count it as a failure.
    const ChildOutcome outcome = RunInChild([&]() -> std::string {
        // Past this size the kernel kills the writer in the middle of its write.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 100,000 bytes cross the 4,096-byte limit, and the default action of SIGXFSZ ends the
        // process with no cleanup by destructors.
        Files::Write(file, std::string(100'000, 'n'));
        return "the write was not stopped";
    });

    EXPECT_EQ(outcome.killedBy, SIGXFSZ) << outcome.message;
    EXPECT_EQ(Files::Read(file), "old");
    // Whatever the killed child left staged must neither block the next write nor outlast it.
    Files::Write(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"Data.dat"});
}

TEST(Files, WriteAllReplacesInOrderAndStopsAtTheFirstFailure) {
    TempFolder temp;
    const fs::path a = temp.Path() / "a", b = temp.Path() / "b", c = temp.Path() / "c";
    Files::Write(a, "old a");
    // A folder named `b` lets "new b" be staged but not renamed into place. The batch therefore
    // fails at its second rename, with `a` already replaced and `c` not yet reached.
    fs::create_directory(b);
    Files::Write(c, "old c");

    EXPECT_THROW(Files::WriteAll(std::vector<Files::Pending>{{a, "new a"}, {b, "new b"}, {c, "new c"}}), FileError);
    EXPECT_EQ(Files::Read(a), "new a");
    EXPECT_EQ(Files::Read(c), "old c");

    // A file that can't even be staged stops the batch before anything is replaced.
    EXPECT_THROW(Files::WriteAll(std::vector<Files::Pending>{{a, "newer a"}, {temp.Path() / "none/x", ""}}), FileError);
    // Still "new a": staging covers the whole batch before the first rename, so a bad last entry
    // protects the earlier files.
    EXPECT_EQ(Files::Read(a), "new a");
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"a", "b", "c"}));

    Files::WriteAll(std::vector<Files::Pending>{{a, "last a"}, {c, "last c"}});
    EXPECT_EQ(Files::Read(a) + Files::Read(c), "last alast c");
}

TEST(Files, KeepAsideNeverOverwritesAnEarlierCopy) {
    TempFolder temp;
    const fs::path file = temp.Path() / "Data.dat";
    Files::Write(file, "first");
    EXPECT_EQ(Files::KeepAside(file, "unreadable"), temp.Path() / "Data.dat.unreadable");
    Files::Write(file, "second");
    // The first copy's name is taken, so the second gets "-2". KeepAside moves the file, which is
    // why a third call finds nothing to keep.
    EXPECT_EQ(Files::KeepAside(file, "unreadable"), temp.Path() / "Data.dat.unreadable-2");

    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Files::Read(temp.Path() / "Data.dat.unreadable"), "first");
    EXPECT_EQ(Files::Read(temp.Path() / "Data.dat.unreadable-2"), "second");
    EXPECT_EQ(FailureOf([&] { Files::KeepAside(file, "unreadable"); }, file), FileError::Kind::NotFound);
}

// What a kill between the renames of a batch leaves: the first file replaced, the second still staged, and the
// journal naming both. Finishing puts the second in place; a staged file that no journal names is never used.
TEST(Files, AJournaledBatchIsFinishedAfterAKillBetweenItsRenames) {
    TempFolder temp;
    const fs::path a = temp.Path() / "a", b = temp.Path() / "b", journal = temp.Path() / "batch.journal";
    Files::WriteAll(std::vector<Files::Pending>{{a, "old a"}, {b, "old b"}}, journal);
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"a", "b"})) << "a finished batch leaves no journal";
    // Without a journal there is nothing to finish, which makes the call harmless after a clean
    // batch.
    EXPECT_TRUE(Files::FinishWriteAll(journal).empty());

    Files::Write(a, "new a");
    // Staged content lies at the target's name plus ".tmp", and the journal lists bare file names,
    // one a line.
    Files::Write(temp.Path() / "b.tmp", "new b");
    Files::Write(journal, "a\nb\n../escape\n");
    Files::Write(temp.Path() / "escape.tmp", "not in the folder");
    // `a` has no staged copy, so it counts as done and isn't reported. `b` is renamed into place
    // and returned. The entry that points out of the folder is passed over, and escape.tmp stays
    // where it is.
    EXPECT_EQ(Files::FinishWriteAll(journal), std::vector<std::string>{"b"});
    EXPECT_EQ(Files::Read(a) + ", " + Files::Read(b), "new a, new b");
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"a", "b", "escape.tmp"}));

    // A kill while staging, before the journal is written: the batch is not there at all.
    fs::remove(temp.Path() / "escape.tmp");
    // With no journal a staged file has no standing: it is not put in place, and the next batch
    // replaces it.
    Files::Write(temp.Path() / "a.tmp", "half");
    EXPECT_TRUE(Files::FinishWriteAll(journal).empty());
    EXPECT_EQ(Files::Read(a), "new a");
    Files::WriteAll(std::vector<Files::Pending>{{a, "last a"}, {b, "last b"}}, journal);
    EXPECT_EQ(Files::Read(a) + ", " + Files::Read(b), "last a, last b");
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"a", "b"}));
}

TEST(Files, AJournaledBatchThatFailsToRenameLeavesNoJournal) {
    TempFolder temp;
    const fs::path a = temp.Path() / "a", b = temp.Path() / "b", journal = temp.Path() / "batch.journal";
    Files::Write(a, "old a");
    fs::create_directory(b);
    Files::Write(b / "inside", "");

    // Unlike a kill, a failed rename is reported to the caller, so the journal and the staged copy
    // of `b` are removed and no later call finishes the batch.
    EXPECT_THROW(Files::WriteAll(std::vector<Files::Pending>{{a, "new a"}, {b, "new b"}}, journal), FileError);
    EXPECT_EQ(Files::Read(a), "new a");
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"a", "b"}));
    // Journaled targets must lie in the journal's own folder. Breaking that is the caller's
    // mistake, hence std::invalid_argument and not FileError.
    EXPECT_THROW(Files::WriteAll(std::vector<Files::Pending>{{a, "x"}, {temp.Path() / "sub/c", "y"}}, journal),
                 std::invalid_argument);
}
