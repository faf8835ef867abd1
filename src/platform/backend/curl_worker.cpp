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

namespace quorvex::platform {
namespace {

constexpr int kIdlePollMilliseconds = 60'000;
constexpr long kMaxRedirects = 5;

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
    const std::string host = part;
    curl_free(part);
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

/// Holds libcurl's process-wide state, which it counts references to.
class CurlLibrary {
public:
    CurlLibrary() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not start");
    }
    ~CurlLibrary() { curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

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
        if (result == CURLE_WRITE_ERROR) return Fail("The reply is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        done({.status = int(status), .body = std::move(reply)});
    }

    void Fail(std::string reason) { done({.error = std::move(reason)}); }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetRoute() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long(request.followRedirects));
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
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
            AddHeader("Expect:");
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            Set(CURLOPT_POSTFIELDS, request.body.c_str());
            Set(CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.reply.size() + count > transfer.request.maxReplyBytes) return 0;
        transfer.reply.append(bytes, count);
        return count;
    }

    HttpRequest request;
    CurlWorker::Callback done;
    std::string reply;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

class CurlWorker::Loop {
public:
    ~Loop() {
        stopping = true;
        curl_multi_wakeup(multi.get());
        thread.join();
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
        curl_multi_wakeup(multi.get());
    }

private:
    void Run() {
        while (!stopping) {
            StartWaiting();
            int stillRunning = 0;
            curl_multi_perform(multi.get(), &stillRunning);
            FinishCompleted();
            curl_multi_poll(multi.get(), nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
        StartWaiting();
        while (!running.empty()) Take(running.begin()->first)->Fail("The request was cancelled");
    }

    void StartWaiting() {
        const std::scoped_lock lock(mutex);
        for (auto& transfer : std::exchange(waiting, {})) {
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(multi.get(), handle);
            running.emplace(handle, std::move(transfer));
        }
    }

    void FinishCompleted() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            const CURLcode result = message->data.result;  // The message dies when its transfer is taken out.
            Take(message->easy_handle)->Finish(result);
        }
    }

    std::unique_ptr<Transfer> Take(CURL* handle) {
        curl_multi_remove_handle(multi.get(), handle);
        return std::move(running.extract(handle).mapped());
    }

    CurlLibrary library;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::atomic<bool> stopping = false;
    std::thread thread{[this] { Run(); }};
};

CurlWorker::CurlWorker() = default;
CurlWorker::~CurlWorker() = default;

void CurlWorker::Send(HttpRequest request, Callback done) {
    if (!loop) loop = std::make_unique<Loop>();
    loop->Add(std::make_unique<Transfer>(std::move(request), std::move(done)));
}

HttpResponse SendAndWait(HttpRequest request) {
    std::promise<HttpResponse> reply;
    auto future = reply.get_future();
    CurlWorker worker;
    worker.Send(std::move(request), [&reply](HttpResponse response) { reply.set_value(std::move(response)); });
    return future.get();
}

}  // namespace quorvex::platform
