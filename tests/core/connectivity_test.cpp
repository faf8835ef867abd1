/*
 * Checks how a loss or return of the network is announced. The sandbox device supplies the
 * reachability that the checker looks at from time to time, while a second routine judges by the
 * answers of an HTTP transport. Both report through the same event, collected in `changes`.
 */
#include "core/connectivity/internet_connection_checker.h"
#include "platform/backend/http_transport.h"
#include "platform/sandbox/sandbox_device.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using testing::ElementsAre;

// Replies inside `Start` with whatever `status` holds then, so a test can change the outcome
// between two probes.
struct FixedWeb final : platform::HttpTransport {
    FixedWeb() : HttpTransport([] { return true; }) {}
    void Start(platform::HttpRequest, Promise<platform::HttpResponse> reply) override { reply({.status = status}); }
    int status = platform::http_status::kServerError;
};

class ConnectivityTest : public test::AppTest {
protected:
    // Members are initialized before this body runs, so `checker` is already on its node when the
    // device is provided.
    ConnectivityTest() {
        Provide<platform::Device>(device);
        InternetConnectionChecker::OnInternetConnectionChanged().Subscribe(
            app->lifetime, [this](bool online) { changes.push_back(online); });
        EXPECT_TRUE(InternetConnectionChecker::InternetConnectionON());
    }

    void RunWith(bool online, float seconds) {
        device->SetNetworkReachable(online);
        RunFor(seconds);
    }

    std::shared_ptr<platform::SandboxDevice> device = std::make_shared<platform::SandboxDevice>("id", "en", true);
    InternetConnectionChecker& checker = NewNode().Add<InternetConnectionChecker>();
    std::vector<bool> changes;
};

TEST_F(ConnectivityTest, EachChangeThatLastsUntilACheckIsAnnouncedOnce) {
    // Offline for 0–4 s and 6–9.5 s, online between: each drop ends or is still unchecked, so
    // nothing is announced. By 10.5 s a check has found the second one.
    RunWith(false, 4);
    RunWith(true, 2);
    RunWith(false, 3.5f);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(InternetConnectionChecker::InternetConnectionON());
    RunWith(false, 1);
    EXPECT_FALSE(InternetConnectionChecker::InternetConnectionON());
    RunWith(false, 10);
    RunWith(true, 10);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ConnectivityTest, TheProbeCountsAnyAnswerAndLeavesTheFlagAlone) {
    const auto web = std::make_shared<FixedWeb>();
    checker.StartRoutine(checker.CheckConnectionRoutine(web));
    RunFor(6);
    web->status = platform::http_status::kNoAnswer;
    RunFor(10);
    // A server error is still an answer and counts as online; only the missing answer counts as
    // offline. The shared flag stays true throughout.
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_TRUE(InternetConnectionChecker::InternetConnectionON());
}

}  // namespace
}  // namespace quorvex::core
