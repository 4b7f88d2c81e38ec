/*
 * Runs HTTP requests on a worker thread through one curl multi handle and passes the results back
 * through shared call states. `Send` queues a state with its request and wakes the worker, which
 * makes a `Transfer` of it, lets curl drive it and lists the ended call as finished; `Poll`
 * empties that list and runs the callbacks on its caller's thread. The worker's mutex guards both
 * queues and each state's mutex its result and callback. A state's mutex may be taken while the
 * worker's is held, never the other way round.
 */
#include "platform/http/http.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/log.h"

namespace {

/// Lets any thread rouse the worker from its wait; after shutdown it does nothing.
struct Waker {
    std::mutex mutex;
    CURLM* multi = nullptr;

    void Wake() {
        // Held across the wakeup, so that the multi handle can't be cleaned up between the null
        // test and the call.
        std::lock_guard lock(mutex);
        if (multi) curl_multi_wakeup(multi);
    }
};

}  // namespace

struct HttpCallState {
    std::mutex mutex;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
    HttpResult result;
    Http::Callback onDone;
    // Weak, so a handle that outlives the client finds nothing to wake.
    std::weak_ptr<Waker> waker;

    /// The first result wins; later ones (a transfer ending after its cancellation) are dropped.
    bool Finish(HttpResult&& outcome) {
        std::lock_guard lock(mutex);
        if (done) return false;
        result = std::move(outcome);
        // Stored after the result with release order, paired with the acquire in `IsDone`, so
        // `Result` can read without the lock.
        done.store(true, std::memory_order_release);
        return true;
    }

    Http::Callback TakeCallback() {
        std::lock_guard lock(mutex);
        // Emptied under the lock, so only one of two competing threads gets the callable; it is
        // run or destroyed after the lock is released.
        return std::exchange(onDone, nullptr);
    }
};

bool HttpCall::IsDone() const { return _state && _state->done.load(std::memory_order_acquire); }

const HttpResult& HttpCall::Result() const {
    if (!IsDone()) throw std::logic_error("The HTTP call has not finished");
    return _state->result;
}

void HttpCall::Cancel() {
    if (!_state) return;
    _state->cancelled = true;
    _state->TakeCallback();
    // False when the call had already ended, and then the worker has nothing to stop.
    if (_state->Finish({HttpFailure::Cancelled, "Cancelled"})) {
        if (const auto waker = _state->waker.lock()) waker->Wake();
    }
}

namespace {

HttpFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::InvalidUrl;
        // Everything else lands here, too many redirects included.
        default: return HttpFailure::ConnectionError;
    }
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For " text/html\r\n" the first kept index is 1 and the last 9, so 9 - 1 + 1 = 9 characters
    // remain.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// One request on the worker: owns the curl handle and everything the handle points into.
class Transfer {
public:
    Transfer(std::shared_ptr<HttpCallState> state, HttpRequest request)
        : _state(std::move(state)), _request(std::move(request)), _easy(curl_easy_init()) {}

    ~Transfer() {
        // The handle goes first, as it still points to the header list.
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Easy() const { return _easy; }
    HttpCallState& State() const { return *_state; }
    const std::shared_ptr<HttpCallState>& SharedState() const { return _state; }

    // Must succeed before the handle joins the multi handle. curl copies the URL but keeps plain
    // pointers to the body, the header list, the error buffer and this object, so the transfer
    // must stay at one address until the handle is cleaned up.
    bool Configure() {
        if (!_easy) return false;
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for time-outs, which is unsafe in a program with several
        // threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
        curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(_easy, CURLOPT_USERAGENT, "Foilbound");
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
        if (_request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(_easy, CURLOPT_POST, 1L);
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
            // With an explicit size, a body that contains zero bytes is sent whole instead of
            // ending at the first one.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        }
        // Without this curl waits for a "100 Continue" before sending a large body, which some servers never send.
        _headers = curl_slist_append(_headers, "Expect:");
        for (const auto& [name, value] : _request.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        return true;
    }

    // Call it once, as it moves the response out. An answer with status 404 still ends in
    // CURLE_OK, so it gives `None` with status 404; the error text is filled only when the
    // transfer itself failed.
    HttpResult Outcome(CURLcode code) {
        if (code != CURLE_OK) {
            const std::string detail = _errorText[0] ? fmt::format(": {}", _errorText) : "";
            return {FailureOf(code), curl_easy_strerror(code) + detail};
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        return {HttpFailure::None, "", std::move(_response)};
    }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        static_cast<Transfer*>(self)->_response.body.append(data, size * count);
        // Any other count would make curl abort the transfer.
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& headers = static_cast<Transfer*>(self)->_response.headers;
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            headers.clear();  // a new answer begins, after a redirect or a "100 Continue"
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return size * count;
    }

    std::shared_ptr<HttpCallState> _state;
    HttpRequest _request;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    HttpResponse _response;
    char _errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace

struct Http::Worker {
    static constexpr const char* ShutDown = "The HTTP client was shut down";

    struct Incoming {
        std::shared_ptr<HttpCallState> state;
        HttpRequest request;
    };

    std::shared_ptr<Waker> waker = std::make_shared<Waker>();
    CURLM* multi = curl_multi_init();

    std::mutex mutex;
    bool stopping = false;
    std::deque<Incoming> incoming;
    std::vector<std::shared_ptr<HttpCallState>> finished;

    std::map<CURL*, std::unique_ptr<Transfer>> active;  // the worker thread's alone
    std::thread thread;

    Worker() {
        if (!multi) throw std::runtime_error("Can't start the HTTP client");
        // Set before the thread starts and before any call can share the waker.
        waker->multi = multi;
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        waker->Wake();
        // From here on the lists have no other user, so `finished` is read without the lock.
        thread.join();
        // Dropped here rather than on the worker, as what a callback holds belongs to the sender's thread.
        for (const auto& state : finished) state->TakeCallback();
        {
            std::lock_guard lock(waker->mutex);
            // Handles may still hold the waker for a moment in `Cancel`; clearing the pointer
            // under its lock turns their wake into nothing before the multi handle goes.
            waker->multi = nullptr;
        }
        curl_multi_cleanup(multi);
    }

    void Run() {
        while (TakeIncoming()) {
            DropCancelled();
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectFinished();
            // Sleeps until there is network activity, a curl time-out, a wakeup or one second has
            // passed. A wakeup that comes before the wait makes it return at once, so a request
            // sent during this pass isn't left waiting.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, transfer] : active) {
            // `TakeIncoming` has already ended the queued calls; this ends those that were
            // running.
            Finish(*transfer, {HttpFailure::Cancelled, ShutDown});
            curl_multi_remove_handle(multi, easy);
        }
        active.clear();
    }

    /// Starts what was sent since the last pass; false once the client is stopping.
    bool TakeIncoming() {
        std::deque<Incoming> taken;
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                for (auto& call : incoming) {
                    // Calls the state directly, as the worker's own `Finish` would lock the mutex
                    // already held here.
                    call.state->Finish({HttpFailure::Cancelled, ShutDown});
                    finished.push_back(call.state);
                }
                incoming.clear();
                return false;
            }
            // Swapped out so that handles are set up without the lock and `Send` isn't held up.
            taken.swap(incoming);
        }
        for (auto& call : taken) {
            auto transfer = std::make_unique<Transfer>(call.state, std::move(call.request));
            if (!transfer->Configure()) {
                Finish(*transfer, {HttpFailure::ConnectionError, "Can't make an HTTP request"});
                continue;
            }
            curl_multi_add_handle(multi, transfer->Easy());
            active.emplace(transfer->Easy(), std::move(transfer));
        }
        return true;
    }

    void DropCancelled() {
        std::erase_if(active, [this](const auto& entry) {
            // An active transfer is done only through `Cancel`, as `CollectFinished` erases the
            // ones it ends. A call cancelled while queued is added and then removed here in the
            // same pass, before curl performs it.
            if (!entry.second->State().done) return false;
            curl_multi_remove_handle(multi, entry.first);
            return true;
        });
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = active.find(message->easy_handle);
            if (found == active.end()) continue;
            // Copied out now, since removing the handle from the multi handle invalidates the
            // message.
            const CURLcode code = message->data.result;
            Finish(*found->second, found->second->Outcome(code));
            curl_multi_remove_handle(multi, found->first);
            active.erase(found);
        }
    }

    void Finish(Transfer& transfer, HttpResult&& result) {
        // A call that `Cancel` ended first isn't listed. The state's lock is released again before
        // the worker's is taken.
        if (!transfer.State().Finish(std::move(result))) return;
        std::lock_guard lock(mutex);
        finished.push_back(transfer.SharedState());
    }
};

Http::Http() {
    static std::once_flag initialised;
    // curl's global set-up is shared by all clients, so it runs once, before the first worker
    // makes its multi handle.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _worker = std::make_unique<Worker>();
}

Http::~Http() = default;

HttpCall Http::Send(HttpRequest request, Callback onDone) {
    auto state = std::make_shared<HttpCallState>();
    state->onDone = std::move(onDone);
    state->waker = _worker->waker;
    {
        std::lock_guard lock(_worker->mutex);
        // The callback and waker are already in place, as the worker may pick the call up as soon
        // as the lock is released.
        _worker->incoming.push_back({state, std::move(request)});
    }
    _worker->waker->Wake();
    return HttpCall(state);
}

void Http::Poll() {
    std::vector<std::shared_ptr<HttpCallState>> finished;
    {
        std::lock_guard lock(_worker->mutex);
        // Swapped out so that callbacks run without the lock and may call `Send`; calls that
        // finish meanwhile wait for the next `Poll`.
        finished.swap(_worker->finished);
    }
    for (const auto& state : finished) {
        // Taken out first, so that a callback holding its own call's handle makes no cycle.
        const auto callback = state->TakeCallback();
        // `cancelled` is tested again because `Cancel` may come after the callback was taken out.
        // A throwing callback is logged and the remaining ones still run.
        if (callback && !state->cancelled) Log::Guarded("an HTTP callback", [&] { callback(state->result); });
    }
}
