/*
 * Runs HttpClient against a small HTTP server owned by the fixture and checks result, status,
 * error text, body, progress and file handling of GET requests. A request returned by Get advances
 * while its client is polled, so the tests drive it through PollUntil or Fetch, and the last one
 * leaves that to the application's frame loop. Tests that watch completion or progress call Get
 * themselves, because Fetch returns after the request has ended. Bodies go either to memory or to
 * a file in a directory made for the test, and failed downloads must leave no file there.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/TinyHttpServer.h"

namespace NetTest {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Two of the ten characters take two bytes in UTF-8, so the body is 12 bytes long and a mix-up of
// characters and bytes would show in bytesReceived.
const std::string GREETING = "Grüß dich!";
// An even length, so that half of it, 10000 of 20000 bytes, gives a progress of exactly 0.5f.
const std::string HALF_BODY(20000, 'x');

HttpGetOptions Into(const fs::path& file) {
    HttpGetOptions options;
    options.file = file;
    return options;
}

// Binary mode keeps the bytes as they are on disk for an exact comparison. A file that can't be
// opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // After status, reason, body and headers, the fifth value says after how many bytes the
        // server pauses, as /halb uses it below.
        server.Route("/hallo", {200, "OK", GREETING, {"Content-Type: text/plain; charset=utf-8"}, {}, {}});
        server.Route("/weiter", {302, "Found", "", {"Location: /hallo"}, {}, {}});
        // Redirects to itself, so following it ends only at the client's redirect limit.
        server.Route("/kreis", {302, "Found", "", {"Location: /kreis"}, {}, {}});
        server.Route("/halb", {200, "OK", HALF_BODY, {}, HALF_BODY.size() / 2, {}});
        // Process id and test name together keep test processes that run at the same time out of
        // each other's files.
        dir = fs::temp_directory_path() / ("quillet-http-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Polls until the condition holds; the limit only guards against a hang (about 10 s of waiting).
    bool PollUntil(const std::function<bool()>& condition) {
        // The condition is tested before each Poll and once more for the return value, so it may
        // run again after it has held and must tolerate that.
        for (int i = 0; i < 2000 && !condition(); ++i) client.Poll(5);
        return condition();
    }
    // Starts a request on the fixture's client and polls it to its end. A request that never
    // finishes is recorded as a failure with its URL but is still returned, so the caller's checks
    // run on it all the same.
    std::shared_ptr<HttpRequest> Fetch(const std::string& url, HttpGetOptions options = {}) {
        auto request = client.Get(url, std::move(options));
        EXPECT_TRUE(PollUntil([&] { return request->isDone(); })) << url;
        return request;
    }

    // Declared before the client, so it is destroyed after it: the client never outlives the
    // server it talks to.
    TinyHttpServer server;
    HttpClient client;
    fs::path dir;
};

TEST_F(HttpClientTest, SuccessInMemoryAndIntoAFile) {
    auto request = client.Get(server.Url("/hallo"));
    int completions = 0;
    // Success adds 1 and any other result 100, so a sum of 1 proves a single, successful
    // completion. Adding the handler after Get is early enough, since the request completes during
    // a later Poll.
    request->completed.AddOnce([&](HttpRequest& r) { completions += r.result() == HttpResult::Success ? 1 : 100; });
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), GREETING);
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_TRUE(request->error().empty());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(client.activeCount(), 0u);

    const fs::path file = dir / "gruss.txt";
    auto saved = Fetch(server.Url("/hallo"), Into(file));
    EXPECT_EQ(saved->result(), HttpResult::Success);
    EXPECT_EQ(ReadFile(file), GREETING);
    // A body written to a file is not kept in memory as well, yet bytesReceived still counts its
    // 12 bytes.
    EXPECT_TRUE(saved->data().empty());
    EXPECT_EQ(saved->bytesReceived(), GREETING.size());
}

TEST_F(HttpClientTest, NotFoundIsAnHttpErrorWithStatusAndMessageAndLeavesNoFile) {
    const fs::path file = dir / "fehlt.txt";
    // No route exists for this path, so the server answers 404. The body of such an answer must
    // not end up in the file the caller asked for.
    auto request = Fetch(server.Url("/fehlt"), Into(file));
    EXPECT_EQ(request->result(), HttpResult::HttpError);
    EXPECT_TRUE(request->isHttpError());
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->error(), "404 Not Found");
    EXPECT_FALSE(fs::exists(file));
    // A single request on the server shows that the client does not retry after an HTTP error.
    EXPECT_EQ(server.requests("/fehlt"), 1);
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
    // Nothing listens on this port, so no answer arrives and the response code stays 0.
    auto request = Fetch("http://127.0.0.1:" + std::to_string(TinyHttpServer::ClosedPort()) + "/hallo");
    EXPECT_EQ(request->result(), HttpResult::NetworkError);
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_NE(request->error().find("connect"), std::string::npos) << request->error();
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimit) {
    struct Case {
        const char* path;
        int maxRedirects;
        HttpResult expected;
    };
    // With a limit of 0 even the one redirect of /weiter is too many. Exceeding the limit counts
    // as a network error although the server answered properly.
    const Case cases[] = {
        {"/weiter", 5, HttpResult::Success},
        {"/weiter", 0, HttpResult::NetworkError},
        {"/kreis", 5, HttpResult::NetworkError},
    };
    for (const Case& c : cases) {
        HttpGetOptions options;
        options.maxRedirects = c.maxRedirects;
        auto request = Fetch(server.Url(c.path), options);
        EXPECT_EQ(request->result(), c.expected) << c.path << " " << c.maxRedirects << ": " << request->error();
        if (c.expected == HttpResult::Success) {
            EXPECT_EQ(request->text(), GREETING);
        }
    }
    // The first request plus the five redirects allowed make six; the case with /kreis runs once.
    EXPECT_EQ(server.requests("/kreis"), 6);
}

// Answers a hostile or broken server gives: more than the caller can hold, less than it promised, and a
// reason phrase made to flood or colour the log.
TEST_F(HttpClientTest, HostileAnswersFailWithoutFillingMemoryOrTheLog) {
    const std::string big(5000, 'x');
    server.Route("/gross", {200, "OK", big, {}, {}, {}});
    server.Route("/endlos", {200, "OK", big, {}, {}, ""});
    server.Route("/kurz", {200, "OK", "nur ein Teil", {}, {}, "5000"});
    // The phrase holds an escape and a bell character and 5000 letters, so both the filtering and
    // the shortening of the error text are put to the test.
    server.Route("/laut", {500, "\x1b[31mKaputt\x07" + std::string(5000, 'A'), "", {}, {}, {}});
    struct Case {
        const char* path;
        bool intoFile;
        const char* expected;
    };
    const Case cases[] = {
        {"/gross", false, "larger than 1000 bytes"},
        {"/gross", true, "larger than 1000 bytes"},
        {"/endlos", false, "larger than 1000 bytes"},
        {"/endlos", true, "larger than 1000 bytes"},
        {"/kurz", false, ""},
        {"/kurz", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.intoFile ? " into a file" : ""));
        // The cases share one file name, so a file left behind by one would also disturb those
        // after it.
        HttpGetOptions options = c.intoFile ? Into(dir / "antwort") : HttpGetOptions{};
        options.maxBodyBytes = 1000;
        auto request = Fetch(server.Url(c.path), options);
        EXPECT_EQ(request->result(), HttpResult::NetworkError) << request->error();
        EXPECT_NE(request->error().find(c.expected), std::string::npos) << request->error();
        EXPECT_LE(request->data().size(), 1000u);
        EXPECT_FALSE(fs::exists(dir / "antwort"));
    }

    auto loud = Fetch(server.Url("/laut"));
    EXPECT_EQ(loud->result(), HttpResult::HttpError);
    // The two control characters are gone, while the printable rest of the colour sequence,
    // "[31m", stays.
    EXPECT_TRUE(loud->error().starts_with("500 [31mKaputtAAA")) << loud->error();
    EXPECT_LE(loud->error().size(), 110u);
    // The parameter is unsigned because a byte from 0x80 up would be negative as a signed char and
    // would wrongly count as below 0x20.
    EXPECT_EQ(std::count_if(loud->error().begin(), loud->error().end(),
                            [](unsigned char c) { return c < 0x20 || c == 0x7f; }),
              0);

    // The default limit still takes an ordinary download.
    EXPECT_EQ(Fetch(server.Url("/gross"))->text(), big);
}

TEST_F(HttpClientTest, ProgressRisesUntilDone) {
    auto request = client.Get(server.Url("/halb"));
    // Records the progress before the first Poll, which has to be 0.
    std::vector<float> seen{request->progress()};
    ASSERT_TRUE(PollUntil([&] {
        seen.push_back(request->progress());
        return request->progress() >= 0.5f;
    }));
    // The server holds back the second half: the request is exactly half way.
    EXPECT_EQ(request->progress(), 0.5f);
    EXPECT_FALSE(request->isDone());
    // Has to come after the half-way checks: once released, the server sends the other 10000 bytes
    // and the request can finish.
    server.Release();
    ASSERT_TRUE(PollUntil([&] {
        seen.push_back(request->progress());
        return request->isDone();
    }));
    seen.push_back(request->progress());
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    // Equal neighbours are allowed, so polls that bring no new data do not break the order.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(request->text(), HALF_BODY);
}

TEST_F(HttpClientTest, AbortMidDownloadLeavesNoFile) {
    const fs::path file = dir / "halb.bin";
    auto request = client.Get(server.Url("/halb"), Into(file));
    int completions = 0;
    auto counting = request->completed.AddScoped([&](HttpRequest&) { ++completions; });
    ASSERT_TRUE(PollUntil([&] { return request->progress() >= 0.5f; }));
    // The file is there while the download runs, which gives the check after Abort its meaning.
    EXPECT_TRUE(fs::exists(file));

    // Abort takes effect before it returns: result, removed file and the completion report are all
    // checked without another Poll.
    request->Abort();
    EXPECT_EQ(request->result(), HttpResult::Aborted);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(client.activeCount(), 0u);
    // A second Abort and a later Poll must not report the completion again.
    request->Abort();
    client.Poll();
    EXPECT_EQ(completions, 1);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsQuietlyAndRemovesTheFile) {
    const fs::path file = dir / "halb.bin";
    // A client of its own, because the fixture's has to live until the end of the test. PollUntil
    // polls the fixture's client, hence the separate loop below.
    auto own = std::make_unique<HttpClient>();
    auto request = own->Get(server.Url("/halb"), Into(file));
    int completions = 0;
    auto counting = request->completed.AddScoped([&](HttpRequest&) { ++completions; });
    for (int i = 0; i < 2000 && request->progress() < 0.5f; ++i) own->Poll(5);
    ASSERT_EQ(request->progress(), 0.5f);

    // The request outlives its client through the shared pointer. It ends as aborted, but unlike
    // with Abort its handlers are not called, and aborting it afterwards changes nothing.
    own.reset();
    EXPECT_EQ(request->result(), HttpResult::Aborted);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(completions, 0);
    request->Abort();
    EXPECT_EQ(completions, 0);
}

TEST_F(HttpClientTest, StalledTransferTimesOut) {
    HttpGetOptions options;
    // The server is never released here, so the transfer stands still after 10000 bytes until the
    // 0.2 seconds are over.
    options.timeoutSeconds = 0.2;
    auto request = Fetch(server.Url("/halb"), options);
    EXPECT_EQ(request->result(), HttpResult::NetworkError);
    // The first letter is left out so that both "Timeout" and "timeout" match.
    EXPECT_NE(request->error().find("imeout"), std::string::npos) << request->error();
}

TEST_F(HttpClientTest, UnwritableFileFailsAtTheNextPoll) {
    // The folder "kein" is never created, so the file can't be opened. Get still returns a request
    // that is not done, which leaves the caller time to add a handler before the failure is
    // reported.
    auto request = client.Get(server.Url("/hallo"), Into(dir / "kein" / "ordner.txt"));
    EXPECT_FALSE(request->isDone());
    client.Poll();
    EXPECT_EQ(request->result(), HttpResult::NetworkError);
    EXPECT_NE(request->error().find("ordner.txt"), std::string::npos);

    // Aborted before that Poll, it completes once, as aborted.
    int completions = 0;
    auto aborted = client.Get(server.Url("/hallo"), Into(dir / "kein" / "ordner.txt"));
    auto counting = aborted->completed.AddScoped([&](HttpRequest&) { ++completions; });
    aborted->Abort();
    client.Poll();
    EXPECT_EQ(aborted->result(), HttpResult::Aborted);
    EXPECT_EQ(completions, 1);
}

TEST_F(HttpClientTest, MainClientCompletesInsideTheFrameLoopOnTheMainThread) {
    ApplicationOptions options;
    options.targetFrameRate = 0;
    Application app(options);
    // The test never polls this client; running the application has to do it.
    auto request = HttpClient::Main().Get(server.Url("/hallo"));
    std::int64_t completedInFrame = 0;
    std::thread::id completedOn;
    auto watching = request->completed.AddScoped([&](HttpRequest&) {
        completedInFrame = Time::frameCount();
        completedOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(app.RunUntil([&] { return request->isDone(); }, 10.0));
    EXPECT_EQ(request->text(), GREETING);
    // The variable starts at 0, so a larger value shows both that the handler ran and that a frame
    // was under way.
    EXPECT_GT(completedInFrame, 0);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace NetTest
