/*
 * Exercises sound control at two levels: direct calls to AudioWrap on a bare source, and looping
 * nodes that follow the mute settings, pauses and time scale through events. Nodes are built from
 * templates and given a few frames to start. The recurring question is whether a node that was
 * inactive, or did not yet exist, when a change was announced still ends up with the right volume,
 * pitch and play state.
 */
#include "BrambleFramework/time/TimeScale.h"
#include "content/sounds/Sounds.h"
#include "game/foundation/events/EventArgs.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class AudioRoutingTest : public GameTest {
protected:
    /// A looping sound at volume 0.6 that is already playing.
    AudioSource& Hum(AudCat cat = AudCat::Sfx) {
        const Template hum("Hum", [cat](SceneObject& root) {
            Sounds::AddNode(root, Sound::BeltLoop).Cat = cat;
            root.Get<AudioSource>()->Volume = 0.6f;
        });
        auto& source = hum.InstantiateAs<AudioSource>();
        RunFrames();
        return source;
    }

    // The scale is set before the event goes out, so a listener that reads TimeScale agrees with
    // the event's second value.
    static void ChangeTimeScale(float from, float to) {
        TimeScale::Set(to);
        EventManager::FireTimeScale({from, to});
    }
};

} // namespace

TEST_F(AudioRoutingTest, AMuteHoldsBackStartingAndResumingOfItsOwnCategory) {
    const AudioClipPtr clip = Sounds::Get(Sound::Coin);
    AudioSource& source = *AudioWrap::AddSource(SceneObject::Create("Source"), nullptr);
    AudioWrap::MuteSfx = true;
    AudioWrap::Play(AudCat::Sfx, source, clip);
    AudioWrap::PlayOneShot(AudCat::Sfx, source, clip);
    // A muted Play leaves the clip unset too, so nothing is left on the source to start later.
    EXPECT_FALSE(source.IsPlaying() || source.Clip);

    AudioWrap::Play(AudCat::Music, source, clip);
    EXPECT_TRUE(source.IsPlaying());
    AudioWrap::Pause(source);
    // The source was playing as music; the category passed to this call decides whether the mute
    // applies.
    AudioWrap::UnPause(AudCat::Sfx, source);
    EXPECT_FALSE(source.IsPlaying());

    // A null object yields one logged error, and Play must then cope with the missing source
    // without adding a second.
    AudioWrap::Play(AudCat::Music, AudioWrap::AddSource(nullptr, nullptr), clip);
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not create AudioSource on null object"));
}

TEST_F(AudioRoutingTest, FadesFollowGameTime) {
    auto& source = Spawn<AudioSource>();
    // The rise is a curve: half way through one second the volume is 0.8 × 0.5² = 0.2.
    source.StartRoutine(AudioWrap::FadeIn(AudCat::Sfx, source, Sounds::Get(Sound::BeltLoop), true, 1, 0.8f, 2));
    RunSeconds(0.5);
    EXPECT_NEAR(source.Volume, 0.2f, 0.01f);
    RunSeconds(0.6);
    EXPECT_EQ(source.Volume, 0.8f);

    source.StartRoutine(AudioWrap::FadeOut(source, 2, 0.5f, 1));
    RunSeconds(1);
    // Three seconds at scale 0 must not advance the fade: it stays half way down from 0.5, at
    // 0.25. When it ends, the source is stopped and its volume is back at 1 for the next use.
    TimeScale::Set(0);
    RunSeconds(3);
    EXPECT_NEAR(source.Volume, 0.25f, 0.01f);
    TimeScale::Set(1);
    RunSeconds(1.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume, 1);
}

TEST_F(AudioRoutingTest, ANodeKeepsItsVolumeThroughAnySequenceOfMutes) {
    AudioSource& effect = Hum();
    const AudioSource& music = Hum(AudCat::Music);
    // The repeated values matter: a second mute must not take the current 0 for the node's own
    // volume, or the next unmute would restore silence.
    for (const bool mute : {false, true, true, false, false, true}) {
        Settings::SetMuteSfx(mute);
        EXPECT_EQ(effect.Volume, mute ? 0 : 0.6f);
        EXPECT_TRUE(effect.IsPlaying());
        EXPECT_EQ(music.Volume, 0.6f);
    }

    // The sequence ended muted, so this node starts life muted. Unmuting gives it its volume but
    // does not start the sound that was held back.
    const AudioSource& bornMuted = Hum();
    // The node is inactive when the unmute is announced and has to catch up on being activated
    // again.
    effect.Owner().SetActive(false);
    Settings::SetMuteSfx(false);
    effect.Owner().SetActive(true);
    EXPECT_EQ(effect.Volume, 0.6f);
    EXPECT_EQ(bornMuted.Volume, 0.6f);
    EXPECT_FALSE(bornMuted.IsPlaying());
}

TEST_F(AudioRoutingTest, NodesPauseAndSlowDownWithTheGameWheneverTheyCameOrWent) {
    AudioSource& steady = Hum();
    AudioSource& pooled = Hum();
    EventManager::FirePause();
    ChangeTimeScale(1, 0);
    EXPECT_FALSE(steady.IsPlaying());
    ChangeTimeScale(0, 1);
    EventManager::FireUnpause({});
    EXPECT_TRUE(steady.IsPlaying());

    ChangeTimeScale(1, 0.5f);
    EXPECT_EQ(steady.Pitch, 0.5f);
    // One node sleeps through the return to full speed and another is created at half speed; both
    // must end at pitch 1 like the node that was there throughout.
    pooled.Owner().SetActive(false);
    const AudioSource& newcomer = Hum();
    ChangeTimeScale(0.5f, 1);
    pooled.Owner().SetActive(true);
    EXPECT_THAT((std::array{steady.Pitch, pooled.Pitch, newcomer.Pitch}), testing::Each(1));
}

TEST_F(AudioRoutingTest, ScreamModeTurnsTheWholeGameDown) {
    StartUp();
    EventManager::FireMode(ModeEventArgs(GameMode::Scream));
    Template("Scene", Sounds::AddMusic).Instantiate();
    RunFrames();
    // The gain is read at the avatar group, which shows that the reduction reaches a single group
    // and not just the music.
    EXPECT_NEAR(AudioBank::Get->GrpAvatar->Gain(), 0.1f, 1e-4f);
    EventManager::FireMode(ModeEventArgs(GameMode::Endless));
    EXPECT_EQ(AudioBank::Get->AudMixer->GetFloat("MasterAttenuation"), 0);
}
