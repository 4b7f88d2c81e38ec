/*
 * Each batch moves through three places: `_queue`, a local in `Serve` while it is written, then
 * `_finished`, from which `Collect` runs the callbacks. Both threads reach the two lists, the
 * count and the stop flag under `_mutex`, while encryption, disk work and callbacks happen outside
 * it. Without a thread, `Write` does the whole job before it returns.
 */
#include "core/saves/save_writer.h"

#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"

SaveWriter::SaveWriter(std::filesystem::path folder, std::string password, bool background)
    : _folder(std::move(folder)), _password(std::move(password)) {
    if (background) _thread = std::thread([this] { Serve(); });
}

SaveWriter::~SaveWriter() {
    if (!_thread.joinable()) return;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SaveWriter::Write(std::vector<File> files, Done done) {
    if (!_thread.joinable()) {
        done(WriteNow(files));
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _queue.push_back({std::move(files), std::move(done), {}});
        // Raised under the same lock as the push and lowered only once the batch is in
        // `_finished`, so `Finish` cannot see zero while an outcome is still to come.
        ++_unfinished;
    }
    _wake.notify_one();
}

void SaveWriter::Collect() {
    std::vector<Batch> finished;
    {
        std::lock_guard lock(_mutex);
        finished.swap(_finished);
    }
    // Run unlocked, so that a `done` may call `Write` again without a deadlock.
    for (Batch& batch : finished) batch.done(batch.error);
}

void SaveWriter::Finish() {
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _unfinished == 0; });
    }
    Collect();
}

std::string SaveWriter::WriteNow(const std::vector<File>& files) const {
    try {
        std::vector<Files::Pending> pending;
        // Everything is encrypted before the disk is touched, so a failure here leaves the old
        // files alone.
        for (const File& file : files) pending.push_back({file.path, Cryptor::Encrypt(file.json, _password)});
        Files::CreateFolders(_folder);
        Files::WriteAll(pending, _folder / JournalName);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

void SaveWriter::Serve() {
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;  // stopping, with everything written
            batch = std::move(_queue.front());
            _queue.pop_front();
        }
        batch.error = WriteNow(batch.files);
        std::lock_guard lock(_mutex);
        _finished.push_back(std::move(batch));
        if (--_unfinished == 0) _idle.notify_all();
    }
}
