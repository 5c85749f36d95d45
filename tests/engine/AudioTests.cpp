/*
 * Checks the mixer, sources, groups, listener, device output and microphone, chiefly by recording
 * the mix and inspecting its samples. Clips of one constant level make gaps, overlaps, clicks and
 * gains readable as plain numbers. AudioTest runs on the engine as EngineTest starts it, where
 * simulated frames move the audio clock. AudioDeviceTest puts the start off, because the SDL
 * driver must be chosen through the environment before the engine opens its sound output.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <thread>

using testing::Each;
using testing::FloatNear;

namespace {

// One channel of a constant level, made only when the clip's samples are asked for.
AudioClipPtr Steady(float level, int frames = Audio::Rate, int rate = Audio::Rate) {
    return AudioClip::Make("Steady", {frames, rate, 1}, [=] { return std::vector(frames, level); });
}

// The mix interleaves left and right, so side 0 takes the even samples and side 1 the odd ones.
std::vector<float> Side(const std::vector<float>& mix, int side) {
    std::vector<float> samples;
    for (std::size_t i = side; i < mix.size(); i += 2)
        samples.push_back(mix[i]);
    return samples;
}

class AudioTest : public EngineTest {
protected:
    static AudioSource& Source(AudioClipPtr clip) {
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.Clip = std::move(clip);
        return source;
    }

    /// The level of both sides once any glide is over.
    Vector2 Level() {
        // Starts a fresh recording and returns its last pair of samples, left in x and right in y.
        // The recording goes on afterwards, and a test may take what follows.
        Audio::Record();
        RunFrames(2);
        const std::vector<float> mix = Audio::TakeRecording();
        return {mix.end()[-2], mix.end()[-1]};
    }
};

/// Starts the engine itself, with a sound driver of its choice.
class AudioDeviceTest : public AudioTest {
protected:
    // Left empty so that a test can set up its driver, files and clips before it starts the
    // engine.
    void SetUp() override {}

    /// Opens the sound output as a game in a window does.
    void StartWithDriver(const char* driver) {
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", driver, true);
        // A headless launch would not open the output.
        Launch.Headless = false;
        StartEngine();
    }
};

} // namespace

TEST_F(AudioTest, ScheduledClipsJoinWithoutAGapOrAnOverlap) {
    // In frames: the clips fill 4801 up to 19645, which is 4801 plus 12 times 1237. A gap would
    // show as a zero in that span, an overlap as 0.5.
    constexpr int Start = 4801, Length = 1237, Clips = 12;
    Audio::Record();
    for (int clip = 0; clip < Clips; ++clip)
        Source(Steady(0.25f, Length)).PlayScheduled(double(Start + clip * Length) / Audio::Rate);
    RunSeconds(0.5);

    const std::vector<float> left = Side(Audio::TakeRecording(), 0);
    const auto first = left.begin() + Start, last = first + Clips * Length;
    EXPECT_THAT(std::vector(left.begin(), first), Each(0));
    EXPECT_THAT(std::vector(first, last), Each(FloatNear(0.25f, 1e-3f)));
    EXPECT_THAT(std::vector(last, left.end()), Each(0));
}

TEST_F(AudioTest, AClipScheduledTooLateStillEndsOnTime) {
    Audio::Record();
    RunFrames(6);
    // Its start at 0.05 seconds, frame 2400, has already passed. The missed part is left out
    // instead of pushing the end back, so the sound still stops at frame 2400 plus 9000.
    Source(Steady(0.25f, 9000)).PlayScheduled(0.05);
    RunSeconds(0.3);
    const std::vector<float> left = Side(Audio::TakeRecording(), 0);
    EXPECT_GT(left[2400 + 8999], 0.2f);
    EXPECT_EQ(left[2400 + 9000], 0);
}

TEST_F(AudioTest, WithoutADevicePositionsAdvanceAndNothingIsSynthesised) {
    // The clip lasts one second, and its generator fails the test if anything calls it.
    AudioSource& source = Source(AudioClip::Make("Unheard", {32000, 32000, 1}, [] {
        ADD_FAILURE() << "synthesised";
        return std::vector<float>();
    }));
    source.Pitch = 0.5f;
    source.Play();
    RunSeconds(1);
    EXPECT_NEAR(Audio::Clock(), 1, 1e-4);
    // At half pitch one second of the clock plays half a second of the clip.
    EXPECT_NEAR(source.PlayPosition(), 0.5, 1e-4);

    source.Pause();
    RunSeconds(5);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    // Half a second of the clip is left, which takes a whole second at this pitch: it still plays
    // after 0.9 seconds and is over after 1.1. The 5 seconds of pause do not count.
    RunSeconds(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.SetPlayPosition(0.75f);
    source.Play();
    RunSeconds(1);
    // From 0.75 the clip advances by 0.5 to 1.25 and wraps round to 0.25.
    EXPECT_NEAR(source.PlayPosition(), 0.25, 1e-4);
}

TEST_F(AudioTest, AFinishedClipIsNotRevivedByLooping) {
    AudioSource& source = Source(Steady(0.25f, 1600));
    source.Play();
    RunFrames(3);
    // Looping is switched on only after the end, which must not bring the voice back.
    source.Loop = true;
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Level().x, 0);
}

TEST_F(AudioTest, AClipIsFreedOnlyWhenNothingPlaysItAndSoundsAlikeWhenPlayedAgain) {
    AudioSource& source = Source(Steady(0.25f, 4800));
    // Release reports whether it freed the samples. It declines before they exist, while a source
    // plays them, and for a while after the end.
    EXPECT_FALSE(Audio::Release(source.Clip)) << "not worked out";
    source.Play();
    const Vector2 first = Level();
    EXPECT_GT(first.x, 0.1f);
    EXPECT_FALSE(Audio::Release(source.Clip)) << "playing";
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(Audio::Release(source.Clip)) << "its voice lasts as long as the output may lag";
    RunSeconds(0.2);
    EXPECT_TRUE(Audio::Release(source.Clip));
    EXPECT_TRUE(source.Clip->SamplesIfReady().empty());

    // The samples are gone, so they have to be made again and must give exactly the level heard
    // the first time.
    source.Play();
    EXPECT_EQ(Level(), first);
}

TEST_F(AudioTest, OnlyAShortPlainSoundOutlastsItsDestroyedSource) {
    const auto playing = [](float seconds = 0.2f) -> AudioSource& {
        AudioSource& source = Source(Steady(0.25f, int(seconds * Audio::Rate)));
        source.Play();
        return source;
    };
    // Taken before any source exists, so that the sound left playing by a destroyed source is
    // shown to leave no object behind.
    const std::size_t objects = Object::LiveCount();
    playing().Owner().Destroy();
    EXPECT_NEAR(Level().x, 0.25f, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(Object::LiveCount(), objects);

    AudioSource &looping = playing(), &positional = playing();
    looping.Loop = true;
    positional.SpatialBlend = 1;
    // Looping, placed in space or two seconds long: each of these reasons alone must end the sound
    // with its source.
    for (AudioSource* source : {&looping, &positional, &playing(2)})
        source->Owner().Destroy();
    // Switching off the object or the component silences even a short plain sound, unlike
    // destroying it.
    playing().Owner().SetActive(false);
    playing().SetEnabled(false);
    EXPECT_EQ(Level().x, 0);
}

TEST_F(AudioTest, NoChangeToAPlayingSourceClicks) {
    AudioSource& source = Source(Steady(0.8f, 1000, 32000));
    source.Loop = true;
    source.Play();
    // Called for its recording, which starts here and is taken at the end of the test. The start
    // of the sound is over by then, so the first sample taken is already at 0.8.
    Level();
    // The order matters, since each change works on the state left by the one before: unpausing
    // needs the pause, and destruction comes last.
    const std::function<void()> changes[]{
        [&] { source.Pause(); },          [&] { source.UnPause(); },  [&] { source.SetPlayPosition(0.01f); },
        [&] { source.Volume = 0; },       [&] { source.Volume = 1; }, [&] { source.Pitch = 2.3f; },
        [&] { source.Owner().Destroy(); }};
    RunFrames();
    for (const auto& change : changes) {
        change();
        RunFrames(3);
    }
    const std::vector<float> left = Side(Audio::TakeRecording(), 0);
    // Neighbouring samples may differ by 0.005 at most, so a fall from 0.8 to silence has to be
    // spread over at least 160 of them.
    EXPECT_EQ(std::ranges::adjacent_find(left, [](float a, float b) { return std::abs(a - b) > 0.005f; }), left.end());
    EXPECT_NEAR(left.front(), 0.8f, 1e-3f);
    EXPECT_EQ(left.back(), 0);
}

TEST_F(AudioTest, GroupsDistanceAndDirectionShapeTheLevel) {
    AudioMixer mixer;
    mixer.Expose("Level", mixer.Master);
    SceneObject& ears = SceneObject::Create("Ears");
    ears.Add<AudioListener>();
    // The listener now faces along x, which puts negative z on its right.
    ears.SetRotation(Euler(0, 90, 0));
    AudioSource& source = Source(Steady(0.8f));
    // About -6.02 decibels halve the level, so 0.8 arrives as 0.4.
    source.Group = mixer.AddGroup("Half", -6.0206f);
    source.SpatialBlend = 1;
    source.MinDistance = 2;
    source.MaxDistance = 10;
    source.Play();
    EXPECT_NEAR(Level().x, 0.4f, 1e-3f);

    source.Owner().SetPosition({0, 0, -6});
    const Vector2 onTheRight = Level();
    // At distance 6, halfway between 2 and 10, the level falls by half again, from 0.4 to 0.2.
    EXPECT_NEAR(onTheRight.y, 0.2f, 1e-3f);
    EXPECT_LT(onTheRight.x, 0.1f);

    EXPECT_TRUE(mixer.SetFloat("Level", -20));
    EXPECT_FALSE(mixer.SetFloat("Other", -20));
    // -20 decibels are a tenth: 0.2 becomes 0.02. The refused name has no effect on it.
    EXPECT_NEAR(Level().y, 0.02f, 1e-3f);

    source.Owner().SetPosition({11, 0, 0});
    // Beyond the greatest distance nothing is left, not even a faint rest.
    EXPECT_EQ(Level(), Vector2(0));
}

TEST_F(AudioTest, ACrowdOfSoundsStaysInFullScaleAndSparesTheImportantOne) {
    Audio::Record();
    AudioSource& crowd = Source(nullptr);
    const AudioClipPtr loud = Steady(0.9f);
    for (int shot = 0; shot < 200; ++shot)
        crowd.PlayOneShot(loud);
    RunFrames(5);
    // Simply added up, 200 shots of 0.9 would give 180. The mix must stay between about 0.8 and
    // 1.0 from its first sample on.
    EXPECT_THAT(Audio::TakeRecording(), Each(FloatNear(0.9f, 0.1001f)));

    crowd.Stop();
    // Silent shots take up voices without adding to the level, so what is measured afterwards is
    // the music alone.
    const AudioClipPtr silent = Steady(0);
    for (int shot = 0; shot < 200; ++shot)
        crowd.PlayOneShot(silent);
    AudioSource& music = Source(Steady(0.5f));
    music.Volume = 0.5f;
    // The smallest number marks the most important source, which must keep its voice in the crowd;
    // 0.5 at half volume gives 0.25.
    music.Priority = 0;
    music.Play();
    RunSeconds(0.7);
    EXPECT_NEAR(Level().x, 0.25f, 1e-3f);
}

TEST_F(AudioDeviceTest, AMissingDeviceLeavesASilentGameWithARunningClock) {
    // SDL has no driver of this name, so opening the output fails.
    StartWithDriver("none");
    EXPECT_THAT(TakeLog(Console::Level::Warning), testing::Contains(testing::HasSubstr("No sound device")));
    RunSeconds(0.1);
    EXPECT_NEAR(Audio::Clock(), 0.1, 1e-3);
}

TEST_F(AudioDeviceTest, TheDeviceGetsEverySampleOfAClipThatIsSlowToMake) {
    const auto file = Temp.Path() / "speakers.raw";
    // SDL's disk driver writes to this file what a device would have been given.
    setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
    StartWithDriver("disk");
    AudioSource& source = Source(AudioClip::Make("Slow", {4800}, [main = std::this_thread::get_id()] {
        // The samples must be made off the main thread, so that a slow clip does not hold up the
        // game.
        EXPECT_NE(std::this_thread::get_id(), main);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector(4800, 0.5f);
    }));
    source.Play();
    RunFrames();
    // Waits until the worker has delivered, since the clip counts as unplayed until then and none
    // of its start may be lost.
    while (source.Clip->SamplesIfReady().empty())
        std::this_thread::yield();
    // The clock follows the device here, so real time has to pass; 0.2 seconds cover the clip's
    // 4800 samples.
    for (const double end = Audio::Clock() + 0.2; Audio::Clock() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Stopping closes the output, so the file is complete before it is read.
    StopEngine();

    const std::string bytes = ReadFile(file).value();
    const std::span samples(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float));
    // One channel goes to both sides, so each sample of the clip appears twice.
    EXPECT_EQ(std::ranges::count_if(samples, [](float sample) { return sample > 0.49f; }), 2 * 4800);
}

TEST_F(AudioDeviceTest, TheMicrophoneIsMeasuredButNeverHeard) {
    unsetenv("SDL_AUDIODRIVER");
    StartEngine();
    EXPECT_THAT(Microphone::Devices(), testing::IsEmpty());
    EXPECT_FALSE(Microphone::Start(1, 44100));

    // Half a second at 1000 followed by 1.5 seconds at 16000, at 44100 samples a second.
    std::vector<std::int16_t> voice(22050, 1000);
    voice.resize(88200, 16000);
    const auto file = Temp.Path() / "voice.raw";
    ASSERT_FALSE(WriteFile(file, {reinterpret_cast<const char*>(voice.data()), voice.size() * 2}));
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILEIN", file.c_str(), true);
    // Shortens the disk driver's wait between blocks to a millisecond, so the recording keeps
    // ahead of the simulated time.
    setenv("SDL_DISKAUDIODELAY", "1", true);
    EXPECT_THAT(Microphone::Devices(), testing::SizeIs(1));

    AudioSource& source = Source(Microphone::Start(1, 44100));
    source.Loop = true;
    source.Play();
    Audio::Record();
    std::vector<float> latest(256);
    RunSeconds(0.4);
    source.GetOutputData(latest, 0);
    // After 0.4 seconds the voice is still in its quiet part; 1.2 seconds in, it has reached the
    // loud one.
    EXPECT_THAT(latest, Each(FloatNear(1000 / 32767.f, 1e-4f)));
    RunSeconds(0.8);
    source.GetOutputData(latest, 0);
    EXPECT_THAT(latest, Each(FloatNear(16000 / 32767.f, 1e-4f)));
    // The recording buffer holds one second and is written round and round: 1.2 seconds are 52920
    // samples, and 52920 minus 44100 is 8820.
    EXPECT_EQ(Microphone::Position(), 8820);
    // The source plays the microphone's clip and can be measured, yet nothing of it reaches the
    // mix.
    EXPECT_THAT(Audio::TakeRecording(), Each(0));

    Microphone::End();
    EXPECT_FALSE(Microphone::IsRecording());
}
