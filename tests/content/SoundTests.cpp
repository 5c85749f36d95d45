/*
 * Checks the game's sounds by their samples: loudness, offset, clean ends and seamless loops, and
 * that sounds and avatars have their clips. Size and ExpectSeamless do the measuring, for clips
 * loaded from resources and for a cycle mixed by Sounds alike.
 */
#include "content/sounds/Sounds.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/rewards/avatars/AvatarAudio.h"
#include "support/EngineTest.h"

#include <numeric>

namespace {

using SoundTest = EngineTest;

// Takes an int, so the magnitude of -32768 and the difference of two 16-bit samples both fit.
int Size(int sample) {
    return std::abs(sample);
}

/// The jump from the last sample round to the first must be like its neighbours.
void ExpectSeamless(std::span<const std::int16_t> samples) {
    // Takes the steepest of the first 99 and last 99 steps as the measure, so the clip needs at
    // least 100 samples.
    int steepest = 0;
    for (std::size_t i = 1; i < 100; ++i)
        steepest =
            std::max({steepest, Size(samples[i] - samples[i - 1]), Size(samples.end()[-i] - samples.end()[-i - 1])});
    EXPECT_LE(Size(samples.front() - samples.back()), steepest + 1);
}

} // namespace

TEST_F(SoundTest, EveryClipIsAudibleAndFreeOfClippingOffsetAndClicks) {
    for (const std::string& path : Resources::Paths("Audio/")) {
        const auto clip = Resources::Load<AudioClip>(path);
        // Paths that do not load as an AudioClip are passed over.
        if (!clip)
            continue;
        SCOPED_TRACE(path);
        const std::span samples = clip->Samples();
        // The projection picks the sample of greatest magnitude but returns it with its sign,
        // hence the outer Size.
        const int peak = Size(std::ranges::max(samples, {}, Size));
        EXPECT_GT(peak, 1500);
        EXPECT_LT(peak, 32000);
        // The mean of the samples shows a constant offset; the sum is kept in a double.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 60);
        if (path.find("Loop") != path.npos)
            ExpectSeamless(samples);
        else
            EXPECT_LT(std::max(Size(samples.front()), Size(samples.back())), 100);
    }
}

TEST_F(SoundTest, EverySoundAndEveryAvatarHasItsClips) {
    for (const Sound sound : EnumValues<Sound>())
        EXPECT_TRUE(Sounds::Get(sound)) << ToString(sound);
    for (const AvatarRsc avatar : EnumValues<AvatarRsc>()) {
        const auto pack = Resources::Load<AvatarAudio>(ResourceNames::GetAudio(avatar));
        ASSERT_TRUE(pack) << ToString(avatar);
        for (const auto& takes : {pack->Hits, pack->Jumps, pack->Knockouts, pack->Steps, pack->Victories})
            EXPECT_GE(takes.size(), 2u) << ToString(avatar);
    }
}

TEST_F(SoundTest, ACycleLandsItsBlowOnItsPhaseEvenAtTheSeam) {
    for (const float phase : {0.f, 0.4f, 0.97f}) {
        SceneObject& crusher = SceneObject::Create("Crusher");
        Sounds::AddCycle(crusher, 2, {{phase, Sound::Slam}});
        AudioClip& cycle = *crusher.Get<AudioSource>()->Clip;
        const std::span samples = cycle.Samples();
        EXPECT_EQ(cycle.Length(), 2);
        // The loudest sample marks the blow: for phase 0.97 of the 2 second cycle it must lie near
        // 1.94 seconds, give or take 0.04.
        EXPECT_NEAR(double(std::ranges::max_element(samples, {}, Size) - samples.begin()) / samples.size(), phase,
                    0.02);
        ExpectSeamless(samples);
    }
}
