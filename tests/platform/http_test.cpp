/*
 * Tests the HTTP layer against servers on this machine: how failed transfers are reported, whether
 * a stuck request delays others, and how addresses are escaped and split. Fixture tests share an
 * echo server whose handler can be made to wait, while the others build what they need.
 */
#include <future>

#include <gmock/gmock.h>

#include "backend/backend_server.h"
#include "platform/backend/curl_worker.h"
#include "support/temp_dir.h"

namespace quorvex::platform {
namespace {

using backend::HttpServer;
using testing::HasSubstr;

/// Echoes the body of each request, but holds "/slow" back until it is destroyed.
class HttpTest : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so a waiting handler is let go
    // before the server has to shut down.
    ~HttpTest() override { release.set_value(); }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    // Declared last because its handler uses released: members are destroyed in reverse order, so
    // the server goes first.
    HttpServer server{{}, 1000, [this](const HttpRequest& request) {
                          if (request.url == "/slow") released.wait();
                          return HttpResponse{.status = 200, .body = request.body};
                      }};
};

TEST_F(HttpTest, FailuresAreAnswersToo) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens.
    const std::string deadUrl = HttpServer({}, 0, {}).Url();
    // The server echoes the five bytes of "12345", one more than the reply limit of 4.
    const std::vector<std::pair<HttpRequest, std::string>> cases{
        {{.url = deadUrl}, "connect"},
        {{.url = server.Url() + "/slow", .timeout = std::chrono::milliseconds(50)}, "Timeout"},
        {{.method = "PUT", .url = server.Url(), .body = "12345", .maxReplyBytes = 4}, "too large"},
        {{.url = "file:///dev/zero"}, "protocol"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = SendAndWait(request);
        EXPECT_EQ(response.status, http_status::kNoAnswer) << request.url;
        EXPECT_THAT(response.error, HasSubstr(reason));
    }
}

TEST_F(HttpTest, AHungRequestHoldsUpNeitherOthersNorTheEnd) {
    // Declared outside the block because the worker's end fills it in. It may be read only after
    // the worker is destroyed.
    HttpResponse hung;
    std::promise<HttpResponse> quick;
    {
        CurlWorker worker;
        worker.Send({.url = server.Url() + "/slow", .timeout = std::chrono::hours(1)},
                    [&](HttpResponse response) { hung = response; });
        worker.Send({.method = "POST", .url = server.Url(), .body = "hello"},
                    [&](HttpResponse response) { quick.set_value(response); });
        // Waits for the echo while "/slow" is still held back, which proves that the two requests
        // overlap.
        EXPECT_EQ(quick.get_future().get().body, "hello");
    }
    EXPECT_THAT(hung.error, HasSubstr("cancelled"));
}

TEST_F(HttpTest, AUsedPortIsRefused) {
    EXPECT_THAT([&] { HttpServer({.port = server.Port()}, 0, {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
}

TEST(BackendServerTest, TellsTheSenderOfAHugeBodyWhyNot) {
    const test::TempDir dir;
    const backend::BackendServer server({.dataDir = dir.Path()});
    // The body is 5 << 20 bytes, or 5 MiB. The sender must get a real status, not the broken
    // connection that would be reported as no answer.
    const auto response =
        SendAndWait({.method = "PUT", .url = server.Url() + "/v2/account", .body = std::string(5 << 20, ' ')});
    EXPECT_EQ(response.status, http_status::kTooLarge);
}

TEST(UrlTest, EscapingLeavesOnlyTheUnreservedAndTheTargetUndoesIt) {
    const std::string awkward = "a b/c?d&e=f%g~h.i_j-k\xC3\xA7";
    const std::string escaped = EscapeUrl(awkward);
    EXPECT_EQ(escaped, "a%20b%2Fc%3Fd%26e%3Df%25g~h.i_j-k%C3%A7");

    // The path is split before it is unescaped, so the escaped slash stays inside its segment.
    // Malformed escapes such as "%2x%" are kept as they are.
    const HttpTarget target("http://127.0.0.1:8080/v2/" + escaped + "?id=" + escaped + "&broken=%2x%");
    EXPECT_THAT(target.Segments(), testing::ElementsAre("v2", awkward));
    EXPECT_EQ(target.Parameter("id"), awkward);
    EXPECT_EQ(target.Parameter("broken"), "%2x%");
}

}  // namespace
}  // namespace quorvex::platform
