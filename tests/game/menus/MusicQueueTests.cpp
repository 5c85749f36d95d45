/*
 * Tests how ZQMusicQueue chains one-bar clips into continuous music, picks calm, intense and
 * percussion clips as a run goes on, and frees bars it no longer needs. The music scene is built
 * alone, without booting the game, and is steered by events. Two tests swap the clips for
 * single-sample clicks whose level names the bar, so the recorded mix shows which bar sounded and
 * when.
 */
#include "content/sounds/Sounds.h"
#include "engine/audio/Audio.h"
#include "game/foundation/events/EventArgs.h"
#include "game/menus/audio/ZQMusicQueue.h"
#include "support/GameTest.h"

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Four beats at 155 a minute, about 1.548 seconds.
constexpr double BarLength = 60.0 / 155 * 4;

class MusicQueueTest : public GameTest {
protected:
    void SetUp() override {
        StartEngine();
        Queue = Template("Scene", Sounds::AddMusic).Instantiate().GetInChildren<ZQMusicQueue>();
    }

    // Each restart picks a starting bar anew, so restarts are repeated until the wanted one comes
    // up. The bar must be one of the possible starts, 0, 16, 32 or 40, or the loop never ends.
    void StartAtBar(int bar) {
        while (Queue->Chunk() != bar)
            EventManager::FireRestart();
        EventManager::FireIntro();
    }

    // The size of the literal counts its terminating null, 12 for 11 letters, so the cut also
    // removes the separator that follows the prefix. Being a set, the names come out sorted, as
    // ElementsAre expects.
    std::set<std::string> Playing() const {
        std::set<std::string> names;
        for (const AudioSource* source : Queue->Owner().GetAllInChildren<AudioSource>())
            if (source->IsPlaying())
                names.insert(source->Clip->Name().substr(std::size("Audio/Music")));
        return names;
    }

    Ref<ZQMusicQueue> Queue;
};

} // namespace

TEST_F(MusicQueueTest, BarsFallOnTheirSampleAtAnyFrameRateAndGoRound) {
    // Bar 0 clicks at 0.01, bar 40 at 0.41, and so on.
    for (int bar = 0; AudioClipPtr & clip : Queue->Track00)
        clip = AudioClip::Make("Click", {1}, [level = ++bar / 100.f] { return std::vector{level}; });
    Queue->MixGroup = nullptr;
    Audio::Record();
    StartAtBar(40);
    EventManager::FireGame();
    // Frames vary between 4 and 90 ms, so bars timed by the frame instead of by the audio clock
    // would miss their sample.
    for (Random jitter(3); Audio::Clock() < 10 * BarLength;)
        Engine->Frame(jitter.Range(0.004f, 0.09f));

    const std::vector<float> mix = Audio::TakeRecording();
    // Ten clicks on two interleaved channels. A bar that was doubled, dropped or split would
    // change the count.
    EXPECT_EQ(std::ranges::count_if(mix, [](float sample) { return sample != 0; }), 2 * 10);
    // The first bar starts 0.1 s in and plays at 0.9 of its level: 0.41 × 0.9 = 0.369. After bar
    // 47 the count wraps, so the ninth click is bar 0 at 0.01.
    for (int bar = 0; bar < 10; ++bar)
        EXPECT_NEAR(mix[2 * std::lround((0.1 + bar * BarLength) * Audio::Rate)],
                    ((40 + bar) % 48 + 1) / 100.f * (bar == 0 ? 0.9f : 1), 1e-3f);
}

TEST_F(MusicQueueTest, TheMusicFollowsARun) {
    const auto layChunk = [this](int stream) {
        EventManager::FireChunk(ChunkEventArgs(stream));
        RunSeconds(BarLength);
    };
    StartAtBar(16);
    // Half a bar of offset puts the checks below in the middle of a bar, away from the changeover.
    RunSeconds(BarLength / 2);
    for (const int stream : {0, 1, 0, 1})
        layChunk(stream);
    // Four bars have passed since bar 16.
    EXPECT_THAT(Playing(), ElementsAre("Calm/20"));
    layChunk(0);
    EXPECT_THAT(Playing(), ElementsAre("Intense/21"));
    layChunk(0);
    EXPECT_THAT(Playing(), ElementsAre("Intense/22", "Percussion/00"));

    EventManager::FireKnockout();
    // A knockout lets the current bar ring out and queues nothing after it; the revival goes on
    // with the next bar, 23, and keeps the percussion.
    EXPECT_THAT(Playing(), ElementsAre("Intense/22", "Percussion/00"));
    RunSeconds(BarLength);
    EXPECT_THAT(Playing(), IsEmpty());
    EventManager::FireRevive();
    RunFrames(2);
    EXPECT_THAT(Playing(), ElementsAre("Intense/23", "Percussion/00"));

    EventManager::FirePause();
    EXPECT_THAT(Playing(), IsEmpty());
    EventManager::FireUnpause({});
    EXPECT_FALSE(Queue->Running()) << "the player is not in control";

    EventManager::FireRestart();
    EXPECT_THAT(Queue->Chunk(), testing::AnyOf(0, 16, 32, 40));
    EXPECT_FALSE(Queue->AddPerc() || Queue->CurrentTrackId() != 0);
    Settings::SetMuteMusic(true);
    EventManager::FireGame();
    EXPECT_FALSE(Queue->Running());
    EXPECT_EQ(Queue->Owner().Children().size(), 8u);

    Queue->SwitchTrack(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid track ID: 2"));
}

TEST_F(MusicQueueTest, OnlyBarsNearTheNextStayWorkedOutAndAFreedBarSoundsAgainOnTheWayRound) {
    for (auto* track : {&Queue->Track00, &Queue->Track01})
        for (int bar = 0; AudioClipPtr & clip : *track) {
            clip = AudioClip::Make("Click", {1}, [level = ++bar / 100.f] { return std::vector{level}; });
            // Works out every bar in advance, so any that are empty at the end were freed by the
            // queue.
            clip->Samples();
        }
    Queue->MixGroup = nullptr;
    Audio::Record();
    StartAtBar(40);
    EventManager::FireGame();
    // Two more than the 48 bars of a round, so bars 40 and 41 sound a second time after being
    // freed.
    constexpr int Bars = 50;
    RunSeconds(Bars * BarLength);

    const auto made = [](const std::vector<AudioClipPtr>& track) {
        std::vector<int> bars;
        // SamplesIfReady looks without working the samples out, which Samples would do and so
        // spoil the check.
        for (int bar = 0; bar < std::ssize(track); ++bar)
            if (!track[bar]->SamplesIfReady().empty())
                bars.push_back(bar);
        return bars;
    };
    EXPECT_EQ(Queue->Chunk(), (40 + Bars) % 48);
    EXPECT_THAT(made(Queue->Track00), ElementsAre(40, 41)) << "only the two that still ring";
    EXPECT_THAT(made(Queue->Track01), IsEmpty()) << "without a device, nothing is worked out ahead";
    const std::vector<float> mix = Audio::TakeRecording();
    for (const int bar : {0, 1, Bars - 2, Bars - 1})
        EXPECT_NEAR(mix[2 * std::lround((0.1 + bar * BarLength) * Audio::Rate)],
                    ((40 + bar) % 48 + 1) / 100.f * (bar == 0 ? 0.9f : 1), 1e-3f)
            << bar;
}
