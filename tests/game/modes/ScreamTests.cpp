/*
 * Checks the voice-driven mode with a made-up microphone: Voice writes a tone to a file, and SDL's
 * disk audio driver feeds it in as the recording. Loudness then decides whether the player stands,
 * walks or runs. Voice has to come before the game starts, since the driver is chosen through
 * environment variables.
 */
#include "engine/audio/Microphone.h"
#include "engine/core/Files.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Keys.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/modes/scream/Scream.h"
#include "support/GameTest.h"

namespace {

class ScreamTest : public GameTest {
protected:
    /// Makes the microphone hear a tone, four seconds at each of these mean amplitudes.
    void Voice(std::initializer_list<float> loudness) {
        constexpr int Rate = 44100;
        std::vector<std::int16_t> samples;
        // The mean of a rectified sine is 2/π of its peak, so the peak is level × π/2: 0.3 gives
        // 0.471, or about 15441 as a sample. Levels above roughly 0.63 would not fit in 16 bits.
        for (const float level : loudness)
            for (int i = 0; i < 4 * Rate; ++i)
                samples.push_back(std::int16_t(std::sin(float(i) * 0.1f) * level * Pi / 2 * 32767));
        const auto file = Temp.Path() / "voice.raw";
        ASSERT_FALSE(WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * 2}));
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILEIN", file.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
    }

    void StartOnOpenTrack() {
        Boot();
        for (LevelStream* stream : Scene::FindAll<LevelStream>())
            if (stream->Id == 0)
                stream->ChunkDebug = ChunkRsc::Blank;
        StartRun(GameMode::Scream);
    }

    // Doubling the distance covered in half a second gives units per second.
    float SpeedOverHalfASecond() {
        const SceneObject& player = *Scene::FindWithTag(Tags::Player);
        const float from = player.Position().x;
        RunSeconds(0.5);
        return (player.Position().x - from) * 2;
    }
};

} // namespace

TEST_F(ScreamTest, SilenceStandsAMurmurWalksAndAShoutRuns) {
    Voice({0.002f, 0.03f, 0.3f, 0.3f});
    // Stored before the start, so the whole run takes place with the effects muted.
    Prefs::SetInt(Keys::MuteSfx, 1);
    StartOnOpenTrack();
    Hold();
    // With the half second measured next, this stays inside the four silent seconds.
    RunSeconds(1.6);
    EXPECT_EQ(SpeedOverHalfASecond(), 0) << "a finger does not count";
    ASSERT_TRUE(RunUntil(Scream::IsAboveThreshold));
    // Gives the player time to reach a steady speed before it is measured.
    RunSeconds(0.5);
    EXPECT_NEAR(SpeedOverHalfASecond(), 1.5, 0.05) << "muting the effects does not deafen it";
    ASSERT_TRUE(RunUntil(Scream::IsNormal));
    RunSeconds(0.5);
    EXPECT_NEAR(SpeedOverHalfASecond(), 3, 0.05);
}

TEST_F(ScreamTest, TheSliderTurnsAMurmurIntoAShout) {
    Voice({0.03f, 0.03f});
    StartOnOpenTrack();
    RunSeconds(0.5);
    EXPECT_TRUE(Scream::IsSlow());
    const Rect slider = FindUi("SldScream")->Get<RectTransform>()->ScreenRect();
    // Two pixels inside the right end, for nearly the highest setting; the voice itself stays the
    // same murmur.
    TapAt({slider.Max.x - 2, slider.Centre().y});
    RunSeconds(0.2);
    EXPECT_TRUE(Scream::IsNormal());
}

TEST_F(ScreamTest, TheMicrophoneIsOpenOnlyDuringAScreamRunInTheForeground) {
    Voice({0.3f});
    StartOnOpenTrack();
    EXPECT_TRUE(Microphone::IsRecording());
    Engine->SetFocus(false);
    EXPECT_FALSE(Microphone::IsRecording());
    Engine->SetFocus(true);
    // Coming back to the foreground leaves the game paused, so the run has to be resumed before
    // the voice counts again.
    Tap("BtnResume");
    EXPECT_TRUE(RunUntil(Scream::IsNormal, 1));

    EndRun();
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_FALSE(Scream::IsAboveThreshold());
    Restart();
    StartRun(GameMode::Endless);
    EXPECT_FALSE(Microphone::IsRecording());
}

TEST_F(ScreamTest, WithoutAMicrophoneTheFoeEndsTheRun) {
    // Environment variables outlast a test, so one set by Voice earlier in the same process must
    // be cleared.
    unsetenv("SDL_AUDIODRIVER");
    StartOnOpenTrack();
    EXPECT_FALSE(Scream::IsRecording());
    // Without a voice the player cannot run, so the run has to end by itself within 30 seconds.
    WaitFor("BtnRestart", 30);
    Restart();
}
