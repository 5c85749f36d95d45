/*
 * Records GIFs and stills of a small known scene and checks the files with outside decoders,
 * gifsicle and stb_image. Film builds the scene and returns the capture component. For a
 * recording, Activate begins grabbing, SaveToGif asks for the file, and the test runs frames until
 * IsRendering turns false before it looks at the result. The windowed fixture repeats the still
 * with a real window on a virtual display, in a process of its own.
 */
#include "BrambleFramework/Capture/CaptureAnim.h"
#include "BrambleFramework/Capture/CaptureImg.h"
#include "BrambleFramework/time/TimeScale.h"
#include "content/kit/Solids.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Display.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"
#include "support/OwnProcess.h"
#include "support/VirtualDisplay.h"

#include <stb_image.h>

#include <regex>

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::MatchesRegex,
    testing::Optional, testing::SizeIs, testing::StartsWith;

/// A camera that sees a red ball in the upper half of a blue picture.
class CaptureTest : public EngineTest {
protected:
    static constexpr int Side = 48;
    static constexpr Color32 Red{255, 0, 0};

    CaptureTest() {
        // Four frames last just over the 0.1 seconds between grabs. The small excess keeps
        // rounding from putting a grab off to a fifth frame.
        FrameTime = 0.1001f / 4;
        // Set in the constructor so that it is in place before the engine starts; without it a
        // recording with no window leaves its frames empty.
        Configure(R"({"capture": {"headless": true}})");
    }

    template <class T>
    T& Film() {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.SetPosition({0, 1, 4});
        // Unlit and without fog, the ball keeps its exact red, which the pixel checks compare
        // with.
        ball.Add<MeshRenderer>(Mesh::Make(Kit::Sphere(0.8f).Data()), Material::Make(Shading::Unlit, Unpack(Red)))
            .Mat->Fogged = false;
        SceneObject& stand = SceneObject::Create("Camera");
        Camera& camera = stand.Add<Camera>();
        camera.Clear = ClearMode::SolidColor;
        camera.Background = Hex(0x0000FF);
        T& capture = stand.Add<T>();
        capture.CapTex = RenderTexture::Make(Side, Side);
        return capture;
    }

    void AwaitWrite(const CaptureAnim& anim) {
        EXPECT_TRUE(RunUntilReally([&] { return !anim.IsRendering(); }, 60));
    }

    static int Grabbed(const CaptureAnim& anim) {
        // Textures can hold empty places for frames that were not drawn, so its size alone would
        // not tell how many were grabbed.
        return int(std::ranges::count_if(anim.Textures(), [](const TexturePtr& frame) { return bool(frame); }));
    }

    /// What gifsicle prints when it is run on `gif`.
    std::string Gifsicle(const std::string& gif, std::string_view arguments) {
        // Each call overwrites the same file. The arguments may carry a whole pipeline, as PixelOf
        // does, in which case the redirection and the exit status belong to its last command.
        const std::string output = Temp.Path() / "gifsicle.out";
        EXPECT_EQ(std::system(fmt::format("gifsicle '{}' {} > '{}'", gif, arguments, output).c_str()), 0);
        return ReadFile(output).value_or("");
    }

    std::vector<std::string> Delays(const std::string& gif) {
        // The text and the pattern need names of their own: the token iterators point into both
        // until the vector is filled.
        const std::string info = Gifsicle(gif, "--info");
        const std::regex delay(R"(delay (\S+))");
        return {std::sregex_token_iterator(info.begin(), info.end(), delay, 1), {}};
    }

    /// The colour of one pixel of one frame, counted from the top left, as gifsicle decodes it.
    Color PixelOf(const std::string& gif, int frame, int x, int y) {
        // The frame is cropped to one pixel and passed through the optimizer, and the first entry
        // of the remaining colour table is read as that pixel's colour.
        const std::string info =
            Gifsicle(gif, fmt::format("--crop {},{}+1x1 '#{}' | gifsicle -O3 | gifsicle --color-info", x, y, frame));
        return Hex(std::stoi(info.substr(info.find("0: #") + 4, 6), nullptr, 16));
    }
};

MATCHER_P(LooksLike, color, "") {
    const Color error = arg - color;
    *result_listener << arg.R << ' ' << arg.G << ' ' << arg.B;
    // The distance allows about 10 of 255 levels, room for the colours a GIF palette shifts. Alpha
    // is not compared.
    return glm::length(Vector3{error.R, error.G, error.B}) < 0.04f;
}

TEST_F(CaptureTest, ARecordingBecomesAnUprightGifThatLoopsForEver) {
    auto& anim = Film<CaptureAnim>();
    anim.Activate();
    EXPECT_EQ(Grabbed(anim), 1);
    TimeScale::Set(0.5f);
    RunFrames(80);
    // Grabs follow the scaled clock: 80 frames last 2.002 seconds, or 1.001 at half speed, which
    // gives ten grabs after the first. The unscaled clock would give about twice as many.
    EXPECT_EQ(Grabbed(anim), 11);

    anim.Cam->Background = Hex(0x00FF00);
    // Saving is asked for with 11 of the 30 frames taken. The recording must run to its end before
    // it is written, and so the last frame shows the new green background.
    anim.SaveToGif();
    EXPECT_TRUE(anim.IsRendering());
    AwaitWrite(anim);
    EXPECT_EQ(anim.Progress(), 1);
    ASSERT_EQ(anim.FilePath(), Launch.DataDir / "Cap.gif");
    // The recording has already been written, so a second request starts nothing.
    anim.SaveToGif();
    EXPECT_FALSE(anim.IsRendering());

    const std::string gif = *anim.FilePath();
    EXPECT_THAT(Gifsicle(gif, "--info"), AllOf(HasSubstr("30 images"), HasSubstr("48x48"), HasSubstr("loop forever")));
    std::vector<std::string> delays(30, "0.10s");
    delays.front() = "0.20s";
    EXPECT_EQ(Delays(gif), delays);
    // Row 13 lies in the upper half and row 35 in the lower, so red above blue shows that the
    // picture is not upside down.
    EXPECT_THAT(PixelOf(gif, 0, 24, 13), LooksLike(Unpack(Red)));
    EXPECT_THAT(PixelOf(gif, 0, 24, 35), LooksLike(Hex(0x0000FF)));
    EXPECT_THAT(PixelOf(gif, 29, 24, 35), LooksLike(Hex(0x00FF00)));
}

TEST_F(CaptureTest, ARecordingThatWasCutShortWritesTheFramesItHas) {
    auto& anim = Film<CaptureAnim>();
    anim.Activate();
    RunFrames(9);
    // Nine frames last about 0.225 seconds, enough for grabs at 0, 0.1 and 0.2. Switching the
    // object off ends the recording but keeps those three, and switching it on does not resume it.
    anim.Owner().SetActive(false);
    anim.Owner().SetActive(true);
    EXPECT_FALSE(anim.IsCapturing());

    anim.SaveToGif();
    AwaitWrite(anim);
    EXPECT_THAT(Delays(anim.FilePath().value()), SizeIs(3));

    anim.Deactivate();
    // Deactivate has thrown the frames away, so there is nothing to write, and the path of the
    // earlier file is forgotten too.
    anim.SaveToGif();
    EXPECT_FALSE(anim.IsRendering() || anim.FilePath());
    EXPECT_THAT(anim.Textures(), IsEmpty());
}

TEST_F(CaptureTest, AWriteGivesWayToAClearANewRecordingDestructionAndQuitting) {
    const auto startWriting = [&](CaptureAnim& anim) {
        anim.SetQuality(1);
        anim.Activate();
        EXPECT_TRUE(RunUntil([&] { return !anim.IsCapturing(); }));
        anim.SaveToGif();
    };
    auto& anim = Film<CaptureAnim>();
    startWriting(anim);
    anim.Clear();
    // IsRendering also turns false when a write is abandoned, so the missing path is what shows
    // that no file was reported.
    AwaitWrite(anim);
    RunFrames();
    EXPECT_FALSE(anim.FilePath());
    EXPECT_THAT(anim.Textures(), IsEmpty());

    startWriting(anim);
    // Starting anew drops the write under way. The 30 grabs take about 2.9 seconds, so 4 are
    // enough to finish them, and neither progress nor a path may leak in from the dropped write.
    anim.Activate();
    AwaitWrite(anim);
    RunSeconds(4);
    EXPECT_EQ(Grabbed(anim), 30);
    EXPECT_EQ(anim.Progress(), 0);
    EXPECT_FALSE(anim.FilePath());

    anim.SaveToGif();
    // From here on there is nothing to compare: the test passes if destroying the object and
    // stopping the engine in the middle of a write neither crash nor hang.
    anim.Owner().Destroy();
    RunFrames();
    startWriting(Film<CaptureAnim>());
    StopEngine();
}

TEST_F(CaptureTest, AGifThatCannotBeWrittenIsReported) {
    auto& anim = Film<CaptureAnim>();
    anim.Count = 2;
    Capture::Filename = "missing/Cap";
    anim.Activate();
    anim.SaveToGif();
    AwaitWrite(anim);
    EXPECT_FALSE(anim.FilePath());
    EXPECT_LT(anim.Progress(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing/Cap.gif")));
}

TEST_F(CaptureTest, WithoutAWindowARecordingDrawsNothingUnlessAsked) {
    StopEngine();
    Configure(R"({"capture": {"headless": null}})");
    StartEngine();
    auto& anim = Film<CaptureAnim>();
    anim.Activate();
    RunSeconds(2.9);
    EXPECT_TRUE(anim.IsCapturing());
    EXPECT_EQ(Grabbed(anim), 0);
}

TEST_F(CaptureTest, BadSettingsAreCorrectedOrRefused) {
    // The bad values are set while the template is built, so the component starts with them and
    // corrects them itself.
    auto& anim = Template("Camera", [](SceneObject& root) {
                     auto& settings = root.Add<CaptureAnim>();
                     settings.Count = 0;
                     settings.Interval = 0;
                 }).InstantiateAs<CaptureAnim>();
    for (int quality : {100, 0, 101})
        anim.SetQuality(quality);
    EXPECT_EQ(std::tuple(anim.Count, anim.FirstInterval, anim.Interval, anim.Quality), std::tuple(2, 0.1f, 0.1f, 100));
    // Two errors come from the corrected count and interval, and two from the refused qualities 0
    // and 101, which leave the accepted 100 in place.
    EXPECT_THAT(TakeErrors(), SizeIs(4));
}

TEST_F(CaptureTest, AStillHasItsTransparencyAndWatermarkAndIsSaved) {
    auto& still = Film<CaptureImg>();
    EXPECT_FALSE(Capture::SaveToPng(still.Tex(), 0));
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    // With an alpha of 1 in 255, scaling the colour by it would turn 9 into 0. Finding the same
    // value in the picture shows that the watermark's colour is kept as it is.
    constexpr Color32 Faint{9, 9, 9, 1};
    Image mark(2, 1, Faint);
    mark.At(1, 0).A = 0;
    still.Watermark = Texture::Make(mark);
    still.UseAlpha = true;
    still.Activate();
    const Image picture = still.Tex()->Pixels();
    EXPECT_EQ(picture.At(24, 13), Red);
    EXPECT_EQ(picture.At(0, Side - 1), Faint);
    EXPECT_EQ(picture.At(1, Side - 1), Pack(Colors::Clear));
    // Taking a still changes the camera for a moment, so its background and target must be back as
    // they were.
    EXPECT_EQ(still.Cam->Background, Hex(0x0000FF));
    EXPECT_FALSE(still.Cam->Target);

    EXPECT_THAT(ReadFile(Capture::SaveToPng(still.Tex(), 3).value()), Optional(StartsWith("\x89PNG")));
    EXPECT_EQ(Capture::SaveToJpg(still.Tex(), 4, 80), Launch.DataDir / "Cap4.jpg");

    // At 64 wide the mark does not fit the 48 wide picture, so it is refused whole and no pixel
    // changes.
    Capture::AddWatermark(Texture::Make(Image(64, 32, Faint)), still.Tex());
    EXPECT_EQ(still.Tex()->Pixels().Pixels, picture.Pixels);
    EXPECT_THAT(TakeErrors(), ElementsAre(MatchesRegex("Watermark 64x32 .* 48x48")));
}

namespace {

/// The same camera while a real window shows the scene, where grabs could be taken from the window instead.
class WindowedCaptureTest : public CaptureTest {
protected:
    // The engine is not started here, because InAWindow starts it in the copied process.
    void SetUp() override {
        ASSERT_TRUE(Desktop.IsUp()) << "Xvfb did not start";
        Launch.Headless = false;
    }

    /// Runs `draw` with the engine in a window, in a copy of this process: the graphics driver leaks a little as it
    /// is unloaded with the window, from a library that is gone by the time the leak check could name it.
    void InAWindow(const std::function<void()>& draw) {
        InOwnProcess([&] {
            // The order matters: the display is opened before the engine and the window, and
            // closed after both. The window outlives the engine that draws to it.
            const Display desk;
            StartEngine();
            Frame.emplace("Capture", Side * 2, Side * 2);
            draw();
            StopEngine();
            Frame.reset();
        });
    }

    /// The colour of one pixel of a PNG or JPG file, counted from the top left.
    static Color PixelOf(const std::string& file, int x, int y) {
        const std::string bytes = ReadFile(file).value_or("");
        int width = 0, height = 0, channels = 0;
        // The last argument asks for four channels whatever the file holds, so the offset below
        // may count 4 bytes a pixel. A missing or unreadable file gives no pixels and ends as
        // Clear, which fails the opaque match.
        const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                                  &channels, 4),
            stbi_image_free);
        if (!pixels || x >= width || y >= height)
            return Colors::Clear;
        const stbi_uc* pixel = pixels.get() + 4 * (y * width + x);
        return Unpack(Color32{pixel[0], pixel[1], pixel[2], pixel[3]});
    }

    VirtualDisplay Desktop{Side * 2, Side * 2};
    std::optional<Window> Frame;
};

MATCHER_P(LooksOpaquely, color, "") {
    *result_listener << arg.R << ' ' << arg.G << ' ' << arg.B << ' ' << arg.A;
    return arg.A == 1 && glm::length(Vector3{arg.R - color.R, arg.G - color.G, arg.B - color.B}) < 0.04f;
}

TEST_F(WindowedCaptureTest, AStillShowsTheSceneAtOnceAsPngAndJpg) {
    InAWindow([&] {
        auto& still = Film<CaptureImg>();
        RunFrames();
        Frame->Show();

        // No frame runs between this and the saving, so the picture must be complete when Activate
        // returns.
        still.Activate();
        const std::string png = Capture::SaveToPng(still.Tex(), 0).value_or("");
        const std::string jpg = Capture::SaveToJpg(still.Tex(), 1, 90).value_or("");
        for (const std::string& file : {png, jpg}) {
            EXPECT_THAT(PixelOf(file, 24, 13), LooksOpaquely(Unpack(Red))) << file;
            EXPECT_THAT(PixelOf(file, 24, 35), LooksOpaquely(Hex(0x0000FF))) << file;
        }
    });
}

} // namespace
