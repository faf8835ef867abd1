/*
 * Runs all requests of a worker on one thread, through libcurl's multi interface. Send wraps a
 * request in a Transfer on the caller's thread, and Loop queues it under a mutex. The loop's
 * thread then moves it into `running`, drives it, and takes it out again to call its callback.
 * Shutdown takes the same way out, with an error as the answer, so no callback is dropped.
 */
#include "platform/backend/curl_worker.h"

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <dlfcn.h>

namespace quorvex::platform {
namespace {

// Only an upper bound on one sleep: traffic, libcurl's own timers and multiWakeup end it sooner.
constexpr int kIdlePollMilliseconds = 60'000;
constexpr long kMaxRedirects = 5;

/// libcurl, and the thirty libraries that come with it, are loaded by the first request rather than at the start of
/// every run: most runs never go online, and loading them cost some 10 ms before the first frame.
class CurlFunctions {
public:
    // The static is built once even if several threads arrive together. If building it throws, the
    // next call tries again.
    static const CurlFunctions& Get() {
        static const CurlFunctions library;
        return library;
    }

private:
    // Loaded for good: libcurl stays until the process ends.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);

public:
    // Members are initialised in the order they are declared, so `handle` has to stay above every
    // pointer that Find looks up.
    decltype(&curl_easy_cleanup) easyCleanup = Find<&curl_easy_cleanup>("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easyGetinfo = Find<&curl_easy_getinfo>("curl_easy_getinfo");
    decltype(&curl_easy_init) easyInit = Find<&curl_easy_init>("curl_easy_init");
    decltype(&curl_easy_setopt) easySetopt = Find<&curl_easy_setopt>("curl_easy_setopt");
    decltype(&curl_easy_strerror) easyStrerror = Find<&curl_easy_strerror>("curl_easy_strerror");
    decltype(&curl_free) release = Find<&curl_free>("curl_free");
    decltype(&curl_multi_add_handle) multiAddHandle = Find<&curl_multi_add_handle>("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) multiCleanup = Find<&curl_multi_cleanup>("curl_multi_cleanup");
    decltype(&curl_multi_info_read) multiInfoRead = Find<&curl_multi_info_read>("curl_multi_info_read");
    decltype(&curl_multi_init) multiInit = Find<&curl_multi_init>("curl_multi_init");
    decltype(&curl_multi_perform) multiPerform = Find<&curl_multi_perform>("curl_multi_perform");
    decltype(&curl_multi_poll) multiPoll = Find<&curl_multi_poll>("curl_multi_poll");
    decltype(&curl_multi_remove_handle) multiRemoveHandle = Find<&curl_multi_remove_handle>("curl_multi_remove_handle");
    decltype(&curl_multi_wakeup) multiWakeup = Find<&curl_multi_wakeup>("curl_multi_wakeup");
    decltype(&curl_slist_append) slistAppend = Find<&curl_slist_append>("curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll = Find<&curl_slist_free_all>("curl_slist_free_all");
    decltype(&curl_url) url = Find<&curl_url>("curl_url");
    decltype(&curl_url_cleanup) urlCleanup = Find<&curl_url_cleanup>("curl_url_cleanup");
    decltype(&curl_url_get) urlGet = Find<&curl_url_get>("curl_url_get");
    decltype(&curl_url_set) urlSet = Find<&curl_url_set>("curl_url_set");

    decltype(&curl_global_cleanup) globalCleanup = Find<&curl_global_cleanup>("curl_global_cleanup");
    decltype(&curl_global_init) globalInit = Find<&curl_global_init>("curl_global_init");

private:
    CurlFunctions() = default;

    template <auto Function>
    decltype(Function) Find(const char* name) {
        void* found = handle ? dlsym(handle, name) : nullptr;
        // dlerror tells of the latest failure. If dlopen failed, dlsym is not called, so the
        // message is still the one about the library itself.
        if (const char* why = found ? nullptr : dlerror(); !found) {
            throw std::runtime_error(std::string("libcurl could not be loaded: ") + (why ? why : name));
        }
        return reinterpret_cast<decltype(Function)>(found);
    }
};

const CurlFunctions& Curl() {
    return CurlFunctions::Get();
}

/// Holds libcurl's process-wide state, which it counts references to.
class CurlLibrary {
public:
    CurlLibrary() {
        if (Curl().globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not start");
    }
    ~CurlLibrary() { Curl().globalCleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(Curl().url(), Curl().urlCleanup);
    char* part = nullptr;
    if (Curl().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (Curl().urlGet(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
    // The part belongs to libcurl's allocator, so it is copied and then given back with curl_free.
    const std::string host = part;
    Curl().release(part);
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

/// One request on its way. libcurl points into it, so it stays where it is made.
class Transfer {
public:
    Transfer(HttpRequest toSend, CurlWorker::Callback whenDone)
        : request(std::move(toSend)), done(std::move(whenDone)) {
        if (!easy) throw std::runtime_error("libcurl could not make a request");
        SetRoute();
        SetContent();
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return easy.get(); }

    void Finish(CURLcode result) {
        // Receive causes this code by refusing bytes beyond the limit. An HTTP status such as 404
        // is no failure to libcurl and goes on to the `done` call below.
        if (result == CURLE_WRITE_ERROR) return Fail("The reply is too large");
        if (result != CURLE_OK) return Fail(Curl().easyStrerror(result));
        long status = 0;
        Curl().easyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        done({.status = int(status), .body = std::move(reply)});
    }

    void Fail(std::string reason) { done({.error = std::move(reason)}); }

private:
    // easySetopt is variadic and converts nothing, so a number must already have the type that the
    // option reads. That is why numbers are passed as long here.
    template <typename Value>
    void Set(CURLoption option, Value value) {
        Curl().easySetopt(Handle(), option, value);
    }

    void SetRoute() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began encrypted must not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long(request.followRedirects));
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Covers the whole transfer, name look-up and connecting included. libcurl takes 0 as no
        // limit.
        Set(CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
        // Keeps libcurl from using signals for its time-outs, which does not go well with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving a request up waits for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
    }

    void SetContent() {
        if (!request.authorization.empty()) AddHeader("Authorization: " + request.authorization);
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            AddHeader("Content-Type: application/json");
            // A header without a value removes the one libcurl would add. With "Expect:
            // 100-continue", a larger body would first wait for the server's consent.
            AddHeader("Expect:");
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // libcurl keeps this pointer and does not copy the body, so request.body must stay
            // unchanged until the transfer ends. POSTFIELDS alone would also make every request a
            // POST, hence the method set above.
            Set(CURLOPT_POSTFIELDS, request.body.c_str());
            Set(CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    // slistAppend returns the head of the list, which stays the same after the first line. Without
    // the release, reset would free the very list it is given.
    void AddHeader(const std::string& line) { headers.reset(Curl().slistAppend(headers.release(), line.c_str())); }

    // Runs on the loop's thread, once for each piece that arrives. Returning less than `count`
    // makes libcurl abort with CURLE_WRITE_ERROR. With a limit of 1,048,576 bytes and 1,048,000
    // held, a piece of 576 still fits and one of 577 ends the transfer.
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.reply.size() + count > transfer.request.maxReplyBytes) return 0;
        transfer.reply.append(bytes, count);
        return count;
    }

    HttpRequest request;
    CurlWorker::Callback done;
    std::string reply;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, Curl().slistFreeAll};
    // Declared last so that it is destroyed first, while the headers and the request it points
    // into still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{Curl().easyInit(), Curl().easyCleanup};
};

}  // namespace

// Other threads touch only `waiting`, under the mutex, and `stopping`; `running` belongs to the
// loop's thread alone.
class CurlWorker::Loop {
public:
    // The flag is set before the wake-up, so the woken thread sees it. Because of the join, a
    // worker must not be destroyed from inside one of its own callbacks.
    ~Loop() {
        stopping = true;
        Curl().multiWakeup(multi.get());
        thread.join();
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
        Curl().multiWakeup(multi.get());
    }

private:
    void Run() {
        while (!stopping) {
            StartWaiting();
            int stillRunning = 0;
            Curl().multiPerform(multi.get(), &stillRunning);
            FinishCompleted();
            // A wake-up sent before the poll begins is remembered and ends it at once, so a
            // request added since StartWaiting does not sit out the sleep.
            Curl().multiPoll(multi.get(), nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
        // Requests queued since the last round are taken in too, so that they are answered like
        // the open ones.
        StartWaiting();
        while (!running.empty()) Take(running.begin()->first)->Fail("The request was cancelled");
    }

    void StartWaiting() {
        const std::scoped_lock lock(mutex);
        for (auto& transfer : std::exchange(waiting, {})) {
            CURL* handle = transfer->Handle();
            Curl().multiAddHandle(multi.get(), handle);
            // Only the pointer moves; the Transfer keeps its address, which libcurl already holds.
            running.emplace(handle, std::move(transfer));
        }
    }

    void FinishCompleted() {
        int left = 0;
        while (const CURLMsg* message = Curl().multiInfoRead(multi.get(), &left)) {
            const CURLcode result = message->data.result;  // The message dies when its transfer is taken out.
            Take(message->easy_handle)->Finish(result);
        }
    }

    // The handle must be in `running`. It leaves the multi handle first, since the caller destroys
    // the Transfer, and the easy handle with it, right after the callback.
    std::unique_ptr<Transfer> Take(CURL* handle) {
        Curl().multiRemoveHandle(multi.get(), handle);
        return std::move(running.extract(handle).mapped());
    }

    // Comes first so that libcurl is started before `multi` is made and shut down after it is
    // gone.
    CurlLibrary library;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{Curl().multiInit(), Curl().multiCleanup};
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::atomic<bool> stopping = false;
    // Must stay the last member: Run starts at once and uses all the others.
    std::thread thread{[this] { Run(); }};
};

// Defined here because destroying `loop` needs the complete Loop type.
CurlWorker::CurlWorker() = default;
CurlWorker::~CurlWorker() = default;

void CurlWorker::Send(HttpRequest request, Callback done) {
    // The loop comes before the Transfer, so libcurl's global state is set up before the first
    // easy handle. No lock guards this, so calls to Send on one worker must not overlap.
    if (!loop) loop = std::make_unique<Loop>();
    loop->Add(std::make_unique<Transfer>(std::move(request), std::move(done)));
}

HttpResponse SendAndWait(HttpRequest request) {
    std::promise<HttpResponse> reply;
    auto future = reply.get_future();
    // Declared after the promise, so it is destroyed first: its join lets the callback finish with
    // `reply` before that goes away.
    CurlWorker worker;
    worker.Send(std::move(request), [&reply](HttpResponse response) { reply.set_value(std::move(response)); });
    return future.get();
}

}  // namespace quorvex::platform
