/*
 * Checks the sandbox versions of opening links, sharing, store reviews and geolocation. Configure
 * sets the JSON that steers the following calls, for instance to make them fail, and dialogs stay
 * open until a test answers them. A component in the scene counts returns from a pause, which
 * shows whether the player was taken out of the game.
 */
#include "backend/http_server.h"
#include "platform/sandbox/outbound/sandbox_link_opener.h"
#include "platform/sandbox/outbound/sandbox_share_sheet.h"
#include "platform/sandbox/outbound/sandbox_store_review.h"
#include "platform/sandbox/sandbox_geolocation.h"
#include "support/sandbox_test.h"

namespace quorvex::platform {
namespace {

// Counts the calls with paused false, so one trip out of the game and back adds one.
struct ReturnCounter final : Component {
    void OnApplicationPause(bool paused) override { returns += paused ? 0 : 1; }

    int returns = 0;
};

class OutboundTest : public test::SandboxTest {
protected:
    // Allows 60 frames and then throws, because a task that has not ended has no result to return.
    template <typename T>
    T Finish(Task<T> task) {
        EXPECT_FALSE(task.Done()) << "It answered at once";
        for (int frame = 0; frame < 60 && !task.Step(); ++frame) RunFrames();
        if (!task.Done()) throw std::logic_error("It never answered");
        return task.Result();
    }

    ReturnCounter& game = NewNode().Add<ReturnCounter>();
};

TEST_F(OutboundTest, OnlyWebAndMailAddressesReachTheDesktop) {
    std::vector<std::string> launched;
    // Takes the place of the desktop: it notes the address and reports success for https alone.
    // The mail address therefore passes the opener's check but fails to launch.
    SandboxLinkOpener opener([&](const std::string& address) {
        launched.push_back(address);
        return address.starts_with("https");
    });
    // The last two get through, the first of them with its shell characters unchanged. The https
    // address with a line break is refused despite its scheme.
    for (const char* address : {"", "/etc/passwd", "file:///etc/passwd", "--help", "smb://host/share", "app://page",
                                "https://a.example/\nb", "https://a.example/?q=$(id);x", "mailto:help@a.example"}) {
        opener.Open(address);
    }
    RunFrames(2);

    EXPECT_THAT(launched, testing::ElementsAre("https://a.example/?q=$(id);x", "mailto:help@a.example"));
    EXPECT_EQ(game.returns, 1) << "Only a link that was opened takes the player away";
    EXPECT_TRUE(Logged("could not open mailto:"));

    Configure(R"({"links": {"fails": true}})");
    opener.Open("https://b.example");
    RunFrames(2);
    // The configured failure applies before the launch function is called, so the count stays at
    // 2.
    EXPECT_EQ(launched.size(), 2U);
}

TEST_F(OutboundTest, SharingTakesThePlayerAwayUntilTheSheetCloses) {
    SandboxShareSheet sheet;
    Configure(R"({"share": {"fails": true}})");
    sheet.Share("QUORVEX", "Look");
    EXPECT_EQ(Dialog(), "");

    Configure("{}");
    sheet.Share("QUORVEX", "Look");
    RunFor(1);
    // A second has passed with the sheet open, and the return comes when the dialog is answered.
    EXPECT_EQ(game.returns, 0);
    AnswerDialog(false);
    EXPECT_EQ(game.returns, 1);
}

TEST_F(OutboundTest, APreparedReviewIsShownOnce) {
    SandboxStoreReview review;
    Configure(R"({"review": {"prepareFails": true}})");
    EXPECT_EQ(Finish(review.Prepare()), ReviewError::StoreUnavailable);
    // A failed preparation leaves nothing to launch.
    EXPECT_EQ(Finish(review.Launch()), ReviewError::NotPrepared);

    Configure("{}");
    EXPECT_EQ(Finish(review.Prepare()), ReviewError::None);
    // Started in the background because the launch waits for a dialog that this test has to answer
    // itself. Finish would run out of frames here.
    StartTask(App().lifetime, review.Launch());
    RunFrames(2);
    EXPECT_EQ(Dialog(), "SandboxReview");
    AnswerDialog(false);
    // The first launch used up the preparation, so another one needs a new Prepare.
    EXPECT_EQ(Finish(review.Launch()), ReviewError::NotPrepared);
}

TEST_F(OutboundTest, GeolocationAsksAnEndpointOnlyWhenItHasOne) {
    SandboxGeolocation geolocation;
    Configure(R"({"geolocation": {"country": "US", "region": "Virginia"}})");
    EXPECT_EQ(Finish(geolocation.Locate()).region, "Virginia");

    const backend::HttpServer server({}, 0, [](const HttpRequest& request) -> HttpResponse {
        if (request.url == "/html") return {200, "<html>"};
        if (request.url == "/nowhere") return {200, "{}"};
        // The busy reply has a valid body, so refusing it shows that the status is checked too.
        return {request.url == "/busy" ? 429 : 200, R"({"country": "TR", "region": "Izmir"})"};
    });
    const auto locateAt = [&](std::string_view path) {
        // Doubled braces are literal ones in the format string. The two single pairs take the
        // server's address and the path.
        Configure(fmt::format(R"({{"geolocation": {{"endpoint": "{}{}"}}}})", server.Url(), path));
        return Finish(geolocation.Locate());
    };
    EXPECT_EQ(locateAt("/json").country, "TR");
    for (const char* path : {"/html", "/nowhere", "/busy"}) EXPECT_THROW(locateAt(path), std::runtime_error) << path;
}

}  // namespace
}  // namespace quorvex::platform
