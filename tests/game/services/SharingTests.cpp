/*
 * Follows a run's GIF from the game-over screen through the share screen to whoever receives it.
 * On Android the file itself is handed to the share chooser, while on Device::Other it is uploaded
 * and the link is shared. The upload tests put an HTTP server on a thread of its own, whose
 * answers each test sets beforehand and whose received forms it reads afterwards. They also check
 * that the key appears in no log entry they collect, and that the screen can be used again after a
 * failure or a cancelled upload.
 */
#include "BrambleFramework/settings/BrambleManager.h"
#include "ServicesTest.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/foundation/Stats.h"
#include "game/services/sharing/Gfycat.h"
#include "game/services/sharing/Giphy.h"
#include "platform/sharing/ShareChooser.h"
#include "support/DeepJson.h"
#include "support/EventSpy.h"
#include "support/HttpPeer.h"

#include <future>
#include <set>

namespace {

using Texts = std::vector<std::string>;

class Sharing : public ServicesTest {
protected:
    /// Plays to the game-over screen, opens the share screen and waits for its GIF.
    void OpenShareScreen(Device device) {
        // Uploads configures its host in SetUp, before this call, and needs those settings to be
        // still there afterwards.
        Configure(R"({"capture": {"headless": true}})");
        SwitchOn(device);
        Boot();
        if (device == Device::Other) {
            // Taking the expected error here leaves the log clear, so later calls of TakeErrors
            // return only what the test itself caused.
            EXPECT_EQ(TakeErrors(), Texts{"Unhandled operating system version for Other"});
        }
        Settings::SetHighDetail(false);
        StartRun();
        EndRun();
        Reopen();
    }

    void Reopen() {
        Tap("GameOverMenu/BtnShare");
        ASSERT_TRUE(RunUntilReally([] { return CanTap("ShareMenu/BtnShare"); }, 120));
    }

    static float Bar(std::string_view name) { return FindUi(name)->Get<Slider>()->Value; }

    EventSpy<ShareItem> Shared{ShareChooser::OnShared};
};

TEST_F(Sharing, TheScreenPreviewsTheKnockoutAndHandsOverItsGif) {
    OpenShareScreen(Device::Android);
    EXPECT_EQ(Bar("SldRender"), 1);
    EXPECT_FALSE(FindUi("ShareMenu/TxtWait"));
    // The set owns the textures it has met. None is freed during the loop, so a new texture cannot
    // reuse an old address and be counted as the same one.
    std::set<std::shared_ptr<Texture>> previewed;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        previewed.insert(FindUi("CapPreview")->Get<RawImage>()->Source);
        // Often enough to draw every frame of the preview.
        if (frame % 3 == 0)
            Graphics::CaptureScreen();
    }
    // The preview repeats: 240 frames show 30 different textures. A null source would have been
    // counted as one of them, hence the next check.
    EXPECT_EQ(previewed.size(), 30u);
    EXPECT_FALSE(previewed.contains(nullptr));
    // Only the frame on show is held by the driver as well.
    EXPECT_LE(std::ranges::count_if(previewed, &Texture::IsWithDriver), 1);

    Tap("ShareMenu/BtnShare");
    RunFrames();
    ASSERT_EQ(Shared.Count(), 1);
    EXPECT_EQ(Shared.Last().Message(), "Zonk! Look at my tumble! @tumblerun #tumblerun  https://example.com/tumblerun");
    EXPECT_EQ(Shared.Last().MimeType, "image/gif");
    // A file that cannot be read becomes an empty string, which fails the checks below instead of
    // throwing.
    const std::string gif = ReadFile(Shared.Last().File).value_or("");
    EXPECT_TRUE(gif.starts_with("GIF89a") && gif.ends_with(';'));
    EXPECT_GT(gif.size(), 100'000u);
    EXPECT_EQ(Stats::TotalShare, 1);

    PressKey(Key::Escape);
    EXPECT_TRUE(Closes("ShareMenu"));
}

TEST_F(Sharing, AnUploadWithoutItsSettingsEndsInTheErrorMessage) {
    // This fixture configures only the capture, so the upload has neither a server nor a key.
    OpenShareScreen(Device::Other);
    Tap("ShareMenu/BtnShare");
    Tap("ModalMsgMenu/BtnOk");
    EXPECT_EQ(TakeErrors().size(), 1u);
    WaitFor("ShareMenu/BtnShare");
    // A failed upload does not count as a share.
    EXPECT_EQ(Stats::TotalShare, 0);
}

/// With an image host on loopback.
class Uploads : public Sharing {
protected:
    // One value serves as the API key, as the ticket's secret and as text in some replies, so
    // ExpectNoKeyIn notices a leak from any of them.
    static constexpr const char* SecretKey = "k3yOfThirteen";
    // Not an HTTP status, so it cannot be mistaken for an answer. A request given it waits in its
    // handler until TearDown, and the game has to end it by its timeout or by cancelling.
    static constexpr int Hang = 0;

    // The routes are registered before the server listens. The system picks a free port, so the
    // settings can be written only after binding. Listening blocks, hence the thread, and the loop
    // waits until the server can take requests.
    void SetUp() override {
        // A promise gives out its future only once. The shared future is copied into the handler,
        // so several hanging requests can wait for the same release.
        const auto released = Release.get_future().share();
        Server.Post("/v1/gfycats", [this](const httplib::Request&, httplib::Response& reply) {
            const std::scoped_lock lock(Lock);
            reply.body = Ticket;
        });
        // The pattern matches both "/" and "/v1/gifs", so one handler collects the forms of both
        // hosts.
        Server.Post("/(v1/gifs)?", [=, this](const auto&, httplib::Response& reply,
                                             const httplib::ContentReader& read) {
            std::vector<httplib::MultipartFormData> parts;
            // The first callback opens a part when its headers arrive, and the second appends
            // content, which may come in several pieces. The comma expressions return true, which
            // tells the reader to go on.
            read([&](const httplib::MultipartFormData& part) { return parts.push_back(part), true; },
                 [&](const char* bytes, std::size_t count) { return parts.back().content.append(bytes, count), true; });
            {
                const std::scoped_lock lock(Lock);
                Forms.push_back(parts);
                reply.status = Status;
                reply.body = Body;
            }
            // The wait is outside the locked block. Held during the wait, the lock would stop the
            // test from changing the answer or reading the forms while a request hangs.
            if (reply.status == Hang)
                released.wait();
        });
        const int port = Server.bind_to_any_port("127.0.0.1");
        Serving = std::thread([this] { Server.listen_after_bind(); });
        while (!Server.is_running())
            std::this_thread::yield();
        Configure(Format(R"({{"upload": {{"server": "{0}", "site": "https://gifs.test", "user": "me", "key": "{1}"}},
                            "spareUpload": {{"server": "{0}", "dropServer": "{0}"}}, "http": {{"timeoutSeconds": 3}} }})",
                         Format("http://127.0.0.1:{0}", port), SecretKey));
    }

    // Hanging handlers are released first, as the serving thread cannot finish before they return
    // and the join would wait for ever. The join must come before the members are destroyed,
    // because destroying a running std::thread ends the program.
    void TearDown() override {
        Release.set_value();
        Server.stop();
        Serving.join();
    }

    void AnswerTicketsWith(std::string body) {
        const std::scoped_lock lock(Lock);
        Ticket = std::move(body);
    }

    void AnswerWith(int status, std::string body = {}) {
        const std::scoped_lock lock(Lock);
        Status = status;
        Body = std::move(body);
    }

    std::vector<std::vector<httplib::MultipartFormData>> Received() {
        const std::scoped_lock lock(Lock);
        return Forms;
    }

    void TapAndAwaitTheUpload() {
        Tap("ShareMenu/BtnShare");
        // Real time has to pass here, as the answer comes from another thread. The two frames
        // after it let the game act on the result.
        ASSERT_TRUE(RunUntilReally([] { return !Giphy::IsUploading; }));
        RunFrames(2);
    }

    void ExpectNoKeyIn(const Texts& log) {
        for (const std::string& entry : log)
            EXPECT_EQ(entry.find(SecretKey), std::string::npos) << entry;
    }

private:
    httplib::Server Server;
    std::thread Serving;
    std::promise<void> Release;
    // Guards Status, Body, Ticket and Forms, which the server's threads and the test both use.
    std::mutex Lock;
    int Status = 200;
    std::string Body;
    std::string Ticket = Format(R"({{"gfyname": "Tumble", "secret": "{0}"}})", SecretKey);
    std::vector<std::vector<httplib::MultipartFormData>> Forms;
};

TEST_F(Uploads, TheHostGetsFourPartsAndItsLinkIsSharedUntilTheRestart) {
    OpenShareScreen(Device::Other);
    BrambleManager::Settings().DbgGame = true;
    // The reply repeats the key, so that logging it unmasked would be noticed below.
    AnswerWith(200, Format(R"({{"data": {{"id": "abc9"}}, "key": "{0}"}})", SecretKey));
    TapAndAwaitTheUpload();

    const auto form = Received().at(0);
    Texts parts;
    // The file part is listed by its file name, and its bytes are compared separately with the GIF
    // on disk.
    for (const auto& part : form)
        parts.push_back(Format("{0}={1}", part.name, part.filename.empty() ? part.content : part.filename));
    ASSERT_EQ(parts, (Texts{"api_key=k3yOfThirteen", "username=me", "tags=tumblerun,me", "file=ZonkImg.gif"}));
    EXPECT_EQ(form[3].content_type, "image/gif");
    EXPECT_TRUE(form[3].content == ReadFile(Launch.DataDir / "ZonkImg.gif"));
    ASSERT_EQ(Shared.Count(), 1);
    EXPECT_EQ(Shared.Last().Link, "https://gifs.test/gifs/abc9");
    ExpectNoKeyIn(TakeLog(Console::Level::Info));

    WaitFor("ShareMenu/BtnShare");
    EXPECT_EQ(Bar("SldUpload"), 1);
    // The link is already known: the share count rises to 2 while the host has still received one
    // form. The restart then clears the link.
    TapAndAwaitTheUpload();
    EXPECT_EQ(Shared.Count(), 2);
    EXPECT_EQ(Received().size(), 1u);
    Tap("ShareMenu/BtnClose");
    Restart();
    EXPECT_EQ(Giphy::Link, "");
}

TEST_F(Uploads, EveryFailureLeavesTheScreenUsable) {
    struct Case {
        int Status;
        std::string Body;
        std::string Logged;
        bool TellsThePlayer;
    };
    const std::string badReply = "Giphy upload response error. JSON: ";
    // The expected address stops before the port, which changes between runs. In the fourth case
    // the leading space is trimmed and the key is masked, so " {oops" plus the key is logged as
    // "{oops ***". The last reply is refused because its id holds path and query characters. Only
    // the first three cases, where no usable answer came at all, open the message box.
    const std::vector<Case> cases{
        {500, "", "WWW error response from http://127.0.0.1", true},
        {200, "", "Empty response from http://127.0.0.1", true},
        {Hang, "", "WWW error response from http://127.0.0.1", true},
        {200, " {oops k3yOfThirteen\n", badReply + "{oops ***", false},
        {200, R"({"meta": 1})", badReply, false},
        {200, R"({"data": []})", badReply, false},
        {200, R"({"data": {"id": ""}})", badReply, false},
        {200, R"({"data": {"id": "../x?y"}})", badReply, false},
    };
    OpenShareScreen(Device::Other);
    // The screen is opened once for all eight cases, so each tap also proves that the failure
    // before it left the button working.
    for (const Case& failure : cases) {
        SCOPED_TRACE(Format("{0} {1}", failure.Status, failure.Body));
        AnswerWith(failure.Status, failure.Body);
        TapAndAwaitTheUpload();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(failure.Logged)));
        ASSERT_EQ(FindUi("ModalMsgMenu") != nullptr, failure.TellsThePlayer);
        if (failure.TellsThePlayer)
            Tap("ModalMsgMenu/BtnOk");
    }

    // Cancelled by closing the screen, and then by leaving the game.
    AnswerWith(Hang);
    for (const bool byClosing : {true, false}) {
        Tap("ShareMenu/BtnShare");
        RunFrames(5);
        EXPECT_TRUE(Giphy::IsUploading);
        EXPECT_FALSE(CanTap("ShareMenu/BtnShare"));
        if (byClosing) {
            Tap("ShareMenu/BtnClose");
        } else {
            // Losing the focus and gaining it again stands for leaving the game and coming back.
            // Either way of cancelling closes the share screen, so it is opened again for the next
            // step.
            Engine->SetFocus(false);
            Engine->SetFocus(true);
        }
        RunFrames();
        EXPECT_FALSE(Giphy::IsUploading);
        ASSERT_TRUE(Closes("ShareMenu"));
        Reopen();
    }
    EXPECT_EQ(Shared.Count(), 0);

    AnswerWith(200, R"({"data": {"id": "atLast"}})");
    TapAndAwaitTheUpload();
    EXPECT_EQ(Shared.Count(), 1);
}

TEST_F(Uploads, TheSpareHostIsSentTheFileUnderItsTicketAndTheSecretIsNotLogged) {
    SwitchOn(Device::Other);
    const std::string file = Temp.Path() / "clip.gif";
    ASSERT_FALSE(WriteFile(file, "pixels"));
    Spawn<Component>().StartRoutine(Gfycat::Upload(file, "", "", "", {}));
    ASSERT_TRUE(RunUntilReally([] { return !Gfycat::IsUploading; }));

    // The ticket decides the form: its secret is the first part's content, and its "gfyname" is
    // the name of the part that carries the file.
    const auto form = Received().at(0);
    EXPECT_EQ(form.at(0).content, SecretKey);
    EXPECT_EQ(form.at(1).name + "=" + form.at(1).content, "Tumble=pixels");
    const Texts log = TakeLog(Console::Level::Info);
    EXPECT_EQ(log.back(), "Form upload complete!");
    ExpectNoKeyIn(log);
}

TEST_F(Uploads, ASpareHostsTicketThatNestsTooDeeplyIsNeitherFollowedNorLogged) {
    SwitchOn(Device::Other);
    const std::string file = Temp.Path() / "clip.gif";
    ASSERT_FALSE(WriteFile(file, "pixels"));
    // The ticket does hold a name, but it is refused as a whole for the nesting under "a", so no
    // form reaches the server.
    AnswerTicketsWith(DeepJson(R"({"gfyname": "Tumble", "a": )", "}"));
    Spawn<Component>().StartRoutine(Gfycat::Upload(file, "", "", "", {}));
    ASSERT_TRUE(RunUntilReally([] { return !Gfycat::IsUploading; }));

    EXPECT_THAT(Received(), testing::IsEmpty());
    EXPECT_THAT(TakeLog(Console::Level::Info), testing::Contains("Response: not a JSON object"));
}

} // namespace
