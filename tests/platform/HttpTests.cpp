/*
 * Runs HttpRequest against an httplib server that lives in the test's own process on a loopback
 * port. SetUp gives the server one handler for each behaviour wanted, lets it listen on a second
 * thread and returns once it is running. The tests then start a request, wait with RunUntilReally
 * until it is done, and compare its reply, error text or progress. TearDown must free the blocked
 * handler before it stops the server and joins the thread.
 */
#include "BrambleFramework/util/Waiting.h"
#include "platform/http/HttpRequest.h"
#include "support/EngineTest.h"
#include "support/HttpPeer.h"

#include <fmt/format.h>

#include <future>

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

namespace {

class Http : public EngineTest {
protected:
    void SetUp() override {
        Configure(R"({"http": {"timeoutSeconds": 2, "maxReplyBytes": 1000}})");
        StartEngine();
        Server.Post("/form", [](const Request&, Response& reply, const httplib::ContentReader& read) {
            std::string parts;
            std::size_t bytes = 0;
            // The first callback opens a part and the second gets its content, perhaps in several
            // pieces, so the bytes are summed over all parts. Returning true asks for more.
            read(
                [&](const httplib::MultipartFormData& part) {
                    parts += fmt::format("{}({},{}) ", part.name, part.filename, part.content_type);
                    return true;
                },
                [&](const char*, std::size_t count) { return bytes += count, true; });
            reply.set_content(fmt::format("{}{}", parts, bytes), "text/plain");
        });
        Server.Get("/here", [](const Request&, Response&) {});
        Server.Post("/refuse", [](const Request&, Response& reply) { reply.status = 500; });
        // 307 would have the client post again to /form. The failure test expects "307" as the
        // error, so the redirect must not be followed.
        Server.Post("/move", [](const Request&, Response& reply) { reply.set_redirect("/form", 307); });
        Server.Post("/long", [](const Request&, Response& reply) { reply.body.assign(1001, 'x'); });
        // The future is shared because a handler has to be copyable and because several requests
        // may wait on it.
        Server.Post("/hang", [this, released = Release.get_future().share()](const Request&, Response&) {
            Hanging = true;
            released.wait();
        });
        Port = Server.bind_to_any_port("127.0.0.1");
        Serving = std::thread([this] { Server.listen_after_bind(); });
        ASSERT_TRUE(RunUntilReally([this] { return Server.is_running(); }));
    }

    void TearDown() override {
        // Comes first, since a handler still waiting would hold up the end of the server's thread
        // and join() would hang.
        Release.set_value();
        Server.stop();
        Serving.join();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", Port, path); }

    httplib::Server Server;
    std::thread Serving;
    std::promise<void> Release;
    std::atomic<bool> Hanging = false;
    int Port = 0;
};

TEST_F(Http, PostsAFormInOrder) {
    const HttpRequest request = HttpRequest::PostForm(
        Url("/form"), {{"key", "k"}, {"account", "me"}, {"file", std::string(300000, '\0'), "Run.gif", "image/gif"}});
    ASSERT_TRUE(RunUntilReally([&] { return request.IsDone(); }));
    EXPECT_EQ(request.Error(), std::nullopt);
    // One byte of "k", two of "me" and 300000 of the file make 300003.
    EXPECT_EQ(request.Reply(), "key(,) account(,) file(Run.gif,image/gif) 300003");
}

TEST_F(Http, EveryFailureEndsWithItsReason) {
    const std::pair<std::string, std::string> cases[] = {
        {Url("/refuse"), "500"},
        {Url("/move"), "307"},
        {Url("/long"), "longer than 1000"},
        {Url("/hang"), "Timeout"},
        {"file:///etc/hosts", "protocol"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpRequest request = HttpRequest::Post(url, "text/plain", "body");
        ASSERT_TRUE(RunUntilReally([&] { return request.IsDone(); }));
        // A request that ends without an error yields "", which contains none of the reasons, so
        // the case fails.
        EXPECT_THAT(request.Error().value_or(""), HasSubstr(reason)) << url;
    }
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::string identity = Temp.Path() / "identity.pem";
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout {0}.key "
                                      "-out {0} 2>/dev/null",
                                      identity)
                              .c_str()),
              0);
    httplib::SSLServer impostor(identity.c_str(), (identity + ".key").c_str());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { impostor.listen_after_bind(); });

    const HttpRequest request = HttpRequest::Get(fmt::format("https://127.0.0.1:{}/", port));
    // EXPECT rather than ASSERT: leaving here would skip stop(), and the jthread would wait for
    // ever as it is destroyed. Waiting for is_running() also ensures that stop() finds a running
    // server.
    EXPECT_TRUE(RunUntilReally([&] { return request.IsDone() && impostor.is_running(); }));
    EXPECT_THAT(request.Error().value_or(""), HasSubstr("certificate"));
    impostor.stop();
}

TEST_F(Http, ShowsProgressAndCanBeDroppedHalfWay) {
    std::optional request = HttpRequest::Post(Url("/hang"), "text/plain", "body");
    // Hanging shows that the handler was entered, so the request is dropped while the server still
    // owes its reply.
    ASSERT_TRUE(RunUntilReally([&] { return Hanging && request->UploadProgress() == 1; }));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->DownloadProgress(), 0);
    request.reset();
    RunFrames();
}

TEST_F(Http, TheConnectionTestTellsAnAnswerFromAFailure) {
    Component& host = SceneObject::Create("Host").Add<Component>();
    // No handler serves /missing, so the server answers 404: an answer of that kind counts as
    // unreachable.
    for (const auto& [path, expected] : {std::pair{"/here", true}, {"/missing", false}}) {
        std::optional<bool> reached;
        host.StartRoutine(Util::IsInternetAvailable(Url(path), [&](bool result) { reached = result; }));
        ASSERT_TRUE(RunUntilReally([&] { return reached.has_value(); }));
        EXPECT_EQ(reached, expected);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Failed to connect to " + Url("/missing"))));
}

} // namespace
