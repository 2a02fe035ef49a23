/*
 * Sends WebGet requests to a loopback server and to files in a scratch folder, and checks when and
 * how they end. A request becomes done while frames run, so the tests either step the TestRun
 * themselves or let AwaitWeb do it before they read a response. Servers and folders are set up
 * before the first request is made.
 */
#include "engine/system/web.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/system/files.h"
#include "harness/test_run.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using namespace testing;
using namespace std::chrono_literals;

TEST(Web, FollowsARedirectAndAnswersOnlyAtTheStartOfAFrame) {
    LoopbackServer server;
    // The length is given because the text holds a zero byte: built from the literal alone, the
    // string would end after PNG.
    const std::string bytes("PNG\0\xff", 5);
    server.Serve("/old", {.status = 302, .location = "/new"});
    server.Serve("/new", {.body = bytes});
    TestRun run;

    const WebRequest request = WebGet(server.Url("/old?platform=x"));
    // Real time passes here but no frame runs, so the request must still be pending however
    // quickly the server answered.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(AwaitWeb(run));
    EXPECT_EQ(request.Response().error, "");
    EXPECT_EQ(request.Response().body, bytes);
    EXPECT_EQ(request.Response().Header("CONTENT-LENGTH"), "5");
    EXPECT_THAT(server.Requests(), ElementsAre("/old?platform=x", "/new"));
}

TEST(Web, EveryKindOfTroubleEndsInAnErrorWithoutABody) {
    const ScratchFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "secret", "mine"));
    ASSERT_TRUE(WriteFileAtomically(folder / "long", std::string(101, 'x')));
    LoopbackServer server;
    server.Serve("/broken", {.body = "sorry", .status = 500});
    server.Serve("/long", {.body = std::string(101, 'x'), .chunked = true});
    server.Serve("/slow", {.hangs = true});
    // The file's 4 bytes would fit the limit of 100, so size cannot explain the error: a redirect
    // from the server to a local file has to be refused.
    server.Serve("/sly", {.status = 302, .location = "file://" + folder / "secret"});
    server.Serve("/round", {.status = 302, .location = "/round"});
    TestRun run;

    std::map<std::string, WebRequest> requests;
    for (const std::string& url :
         {server.Url("/missing"), server.Url("/broken"), server.Url("/long"), server.Url("/slow"), server.Url("/sly"),
          server.Url("/round"), "file://" + folder / "long", "file://" + folder / "missing", "file://" + folder.Path(),
          std::string("http://127.0.0.1:1/"), std::string("gopher://127.0.0.1/"), std::string()}) {
        // The long bodies hold 101 bytes, one over this limit. The hanging server gets a short
        // time so that the test need not wait 8 seconds for it.
        requests[url] = WebGet(url, {.seconds = url.ends_with("slow") ? 0.2F : 8, .bytes = 100});
    }
    ASSERT_TRUE(AwaitWeb(run));
    for (const auto& [url, request] : requests) {
        EXPECT_FALSE(request.Response().Ok()) << url;
        EXPECT_EQ(request.Response().body, "") << url;
    }
}

TEST(Web, ARequestsTimeRunsFromWhenItHasAConnection) {
    // Four connections to a server, each answer a third of the limit late: the last of four rounds comes after it.
    LoopbackServer server;
    server.Serve("/slow", {.body = "late", .seconds = 0.3F});
    TestRun run;
    std::vector<WebRequest> requests;
    // The rounds end at about 0.3, 0.6, 0.9 and 1.2 s. Were the limit of 1 s counted from this
    // call, the last four requests would fail.
    for (int request = 0; request < 16; ++request) requests.push_back(WebGet(server.Url("/slow"), {.seconds = 1}));
    ASSERT_TRUE(AwaitWeb(run));
    for (const WebRequest& request : requests) EXPECT_EQ(request.Response().error, "");
    EXPECT_THAT(server.Requests(), SizeIs(16));
}

TEST(Web, ALocalFileArrivesInTheNextFrame) {
    const ScratchFolder folder;
    // The percent sign and the space must reach the file system as they stand, without URL
    // decoding.
    ASSERT_TRUE(WriteFileAtomically(folder / "100% index.txt", "start"));
    TestRun run;
    const WebRequest request = WebGet("file://" + folder / "100% index.txt");
    EXPECT_FALSE(request.IsDone());
    run.Step();
    EXPECT_EQ(request.Response().body, "start");
}

TEST(Web, AServerThatNeverAnswersHoldsUpNeitherFramesNorTheExit) {
    LoopbackServer server;
    server.Serve("/slow", {.hangs = true});
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope makes run end with the request still open, so the time measured below
        // includes that shutdown. It must not wait out the 60 s limit.
        TestRun run;
        const WebRequest request = WebGet(server.Url("/slow"), {.seconds = 60});
        while (server.Requests().empty() && !request.IsDone()) run.Step();
        run.Step(10);
        EXPECT_FALSE(request.IsDone());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace hall
