#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/tasks/tasks.h"
#include "platform/log.h"
#include "platform/window_image.h"

namespace TaskDetail {
namespace {

/// A few threads for file reads, parsing and unpacking pictures, up to half the cores; started on first use and
/// joined at exit, dropping work not begun.
class WorkerPool {
public:
    WorkerPool() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned count = std::clamp(cores / 2, 1u, 8u);
        for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this] { Serve(); });
    }

    ~WorkerPool() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _queue.clear();
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    void Submit(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
            ++_unfinished;
        }
        _wake.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _unfinished == 0; });
    }

private:
    void Serve() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                if (_stopping) break;
                work = std::move(_queue.front());
                _queue.pop_front();
            }
            // The work records its own exceptions; anything else must not end the thread.
            Log::Guarded("worker thread", work);
            std::lock_guard lock(_mutex);
            if (--_unfinished == 0) _idle.notify_all();
        }
        PixelImage::ReleaseThreadState();
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    int _unfinished = 0;  // queued or running
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}

}  // namespace

void Submit(std::function<void()> work) { Pool().Submit(std::move(work)); }

}  // namespace TaskDetail

void Tasks::WaitForWorkers() { TaskDetail::Pool().WaitUntilIdle(); }
