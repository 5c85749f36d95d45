/*
 * Opens the developer's demo scenes, works their buttons and keys, and compares the labels, log
 * entries and files that result. Log entries are taken out as they are read, so a later check sees
 * just what was logged since. The chroma key test opens no scene and runs its component on a
 * picture made in memory.
 */
#include "BrambleFramework/demos/SingletonDemo.h"
#include "BrambleFramework/demos/capture/ChromaKey.h"
#include "BrambleFramework/localisation/Loc.h"
#include "DevSceneTest.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/render/ImageFile.h"
#include "engine/text/ArabicShaping.h"

namespace {

using DemoTest = DevSceneTest;

bool Has(const std::string& text, std::string_view part) {
    return text.find(part) != text.npos;
}

TEST_F(DemoTest, TheTextDemosGoRoundTheLevelsAndTheLanguages) {
    Open("DemoText");
    EXPECT_EQ(TakeInfo("Group separator is  decimal separator is  for C.").size(), 1u);
    // The label holds shaped Arabic, so the expected words go through the same shaping before they
    // are searched for.
    EXPECT_TRUE(Has(TextOf("TxtArabic").Value, "From XML:\n" + ShapeArabic("لقد فزت!")));
    // The text is read before the tap, so the fifth entry proves that the level after "You won!"
    // is the first again.
    for (const char* expected : {"Level 1", "Level 2", "Level 3", "You won!", "Level 1"}) {
        EXPECT_EQ(TextOf("TxtLevel").Value, expected);
        Tap("BtnLevel");
    }

    Loc::SetLanguage(Language::esES);
    Tap("BtnLanguage");
    EXPECT_EQ(Loc::GetLanguage(), Language::metadata);
    EXPECT_EQ(TakeErrors().size(), 1u) << "the table has no text in that language";
    Tap("BtnLanguage");
    EXPECT_EQ(Loc::GetLanguage(), Language::arSA);
}

TEST_F(DemoTest, TheFrameRateIsThatOfRealTimeAndStandsStillInAPause) {
    Open("DemoInput");
    const Text& current = TextOf("TxtCurr");
    // Each rate runs for three seconds of real time, such as 60 frames of 0.05 s. The scale of
    // 0.25 shows that game time is not used: 0.05 s would shrink to 0.0125 s and read as 80
    // instead of 20.
    for (const auto& [rate, scale, color] :
         {std::tuple(60, 1.f, Color{0, 1, 0}), {20, 0.25f, {1, 1, 0}}, {5, 1.f, {1, 0, 0}}}) {
        FrameTime = 1.f / float(rate);
        Time::Scale = scale;
        RunFrames(3 * rate);
        EXPECT_EQ(current.Value, Format("FPS: {0}.0", rate));
        EXPECT_EQ(current.Tint, color);
    }
    const std::string average = TextOf("TxtAvg").Value;
    // The three stages make 180 + 60 + 15 = 255 frames in 9 s, about 28.3 a second, which is
    // inside the tolerance. The first five characters are skipped because stof needs the number to
    // come first.
    EXPECT_NEAR(std::stof(average.substr(5)), 29.5, 2);

    // These frames would read as 100 a second if they were counted, so an unchanged 5.0 shows that
    // a scale of zero stops the measurement.
    Time::Scale = 0;
    FrameTime = 0.01f;
    RunFrames(300);
    EXPECT_EQ(current.Value, "FPS: 5.0");
    EXPECT_EQ(TextOf("TxtAvg").Value, average);
}

class PhoneDemoTest : public DevSceneTest {
protected:
    PhoneDemoTest() { Launch.Platform = Device::Android; }
};

TEST_F(PhoneDemoTest, TheInputDemoSumsADragAndPanelsComeAndGo) {
    Open("DemoInput");
    Drag({270, 500}, {270, 740});
    // A reference to the label's own string, so the check after BtnClear reads the new text. The
    // drag covers 740 - 500 = 240 pixels.
    const std::string& shown = TextOf("TxtInput").Value;
    EXPECT_TRUE(Has(shown, "  In Pct (XInput) = 0.250\n  In Pxl (XInput) = 240.000\n"
                           "  In Pct (Time-scaled delta) = 0.250\n  In Pct (Raw delta) = 0.250"))
        << shown;
    Tap("BtnClear");
    RunFrames();
    EXPECT_TRUE(Has(shown, "In Pxl (XInput) = 0.000"));

    Tap("BtnSafeArea");
    Tap("BtnSpawn");
    EXPECT_EQ(TakeInfo("Switched to sim device").size(), 1u);
    EXPECT_TRUE(FindUi("Toast"));
    EXPECT_TRUE(RunUntil([] { return !FindUi("Toast"); }));
}

TEST_F(DemoTest, TheFirstSingletonOutlivesItsSceneAndTheTimesAreLogged) {
    Open("DemoServices");
    // Kept from before the reset to show that the same instance is still alive afterwards, while
    // the newcomer logs an error and leaves the count at one.
    const Ref<SingletonDemo> first = SingletonDemo::I;
    RunSeconds(5.1);
    EXPECT_EQ(TakeInfo("IsValid = False").size(), 3u);

    Tap("BtnReset");
    RunFrames(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(first);
    EXPECT_EQ(TextOf("TxtSingletons").Value, "Singletons: 1");
    // The entry about the threads is logged during shutdown, so the engine must stop before the
    // log is taken.
    StopEngine();
    EXPECT_EQ(TakeInfo("Shutting down all server time fetch threads").size(), 1u);
}

TEST_F(DemoTest, TheCaptureDemosWriteNumberedPictures) {
    Open("DemoCapture");
    // The box is 0.5 cubed, 0.125, and the sphere is 4/3 of pi times 0.25 cubed, about 0.0654,
    // which prints as 0.065.
    EXPECT_EQ(TakeInfo("TestVol"),
              std::vector<std::string>{
                  "TestVol () on Volumes:\n"
                  " Box collider size = (0.500, 0.500, 0.500), lossy scale = (1.000, 1.000, 1.000), vol = 0.125\n"
                  " Sphere collider radius = 0.250, lossy scale = (1.000, 1.000, 1.000), vol = 0.065\n"});
    Tap("BtnStill");
    PressKey(Key::C);
    Tap("BtnScreen");
    PressKey(Key::V);
    Tap("BtnThumb");
    // A button and a key take turns, and the numbers must run on from 0 to 1 rather than overwrite
    // the first picture. A missing file counts as an empty string and fails the size check.
    for (const char* file : {"CapDemo0.png", "CapDemo1.png", "Screen0.png", "Screen1.png", "Thumbs/A001_ZonkGirl.png"})
        EXPECT_GT(ReadFile(Launch.DataDir / file).value_or("").size(), 5000u) << file;
    const std::vector<std::string> keyed = TakeInfo("Editing chroma keys");
    ASSERT_EQ(keyed.size(), 1u);
    EXPECT_FALSE(Has(keyed[0], "Replaced 0 "));
}

TEST_F(DemoTest, TheChromaKeyIgnoresAlphaAndStopsAtItsFirstFailure) {
    // The two pixels differ by one in blue. The first must be cleared although its alpha is 9, and
    // the second must stay although it is so close, so the match is exact in colour and blind to
    // alpha.
    Image picture(2, 1, {0, 177, 64, 9});
    picture.At(1, 0) = {0, 177, 65, 255};
    const TexturePtr texture = Texture::Make(picture);
    auto& chroma = Spawn<ChromaKey>();
    chroma.Dir = Temp.Path() / "new/folder";
    // The null texture stands in the middle, so the first picture must be written and the last
    // must not.
    chroma.Textures = {{"first", texture}, {"unreadable", nullptr}, {"last", texture}};
    chroma.Activate();

    // Turned into the expected result only after the component has run on the earlier pixels.
    picture.At(0, 0) = {0, 0, 0, 0};
    EXPECT_EQ(ReadFile(chroma.Dir + "/first.png"), EncodePng(picture));
    EXPECT_FALSE(ReadFile(chroma.Dir + "/last.png"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
