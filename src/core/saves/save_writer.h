#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Encrypts and writes batches of save files, each as one with `Files::WriteAll` and the folder's `JournalName`
/// (staged, flushed, then renamed, so that a kill leaves the whole batch or none of it once the store has finished
/// what the journal names), one batch after another in the order handed over. In the background it does so on a thread
/// of its own, so that the frame that saves never waits for the disk; a kill then leaves the files as some earlier
/// batch left them, which is what a kill a moment sooner would have done. Otherwise each batch is written inside
/// `Write`.
///
/// A batch's `done` hears its outcome (an empty error when every file was written) on the main thread, from `Write`
/// itself or from the next `Collect` or `Finish` after the batch. Going, the writer writes everything handed over
/// first, so quitting keeps every save, and drops the outcomes nobody collected.
class SaveWriter {
public:
    struct File {
        std::filesystem::path path;
        std::string json;
    };
    using Done = std::function<void(const std::string& error)>;

    /// The journal of a batch being renamed into place, in the save folder.
    static constexpr const char* JournalName = "Saving.journal";

    SaveWriter(std::filesystem::path folder, std::string password, bool background);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Write(std::vector<File> files, Done done);
    /// Runs the `done` of every batch finished since the last call.
    void Collect();
    /// Waits until every batch handed over is written, then collects: for runs that step virtual time.
    void Finish();

private:
    struct Batch {
        std::vector<File> files;
        Done done;
        std::string error;
    };

    std::string WriteNow(const std::vector<File>& files) const;
    void Serve();

    std::filesystem::path _folder;
    std::string _password;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Batch> _queue;
    std::vector<Batch> _finished;
    int _unfinished = 0;  // queued or being written
    bool _stopping = false;
    std::thread _thread;
};
