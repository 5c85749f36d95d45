/*
 * Gathers the effects of five families into one catalogue, keyed by sound, and turns their recipes
 * into clips, sources and nodes. RegisterSounds gives Resources a maker for each take under a
 * path, and the getters load by that same path, so registration has to come first. The route kept
 * beside each recipe picks the mixer group and the range when a source is added. Obstacle cycles
 * do not reuse the registered clips: they mix the recipes afresh into one loop.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/effects/Effect.h"
#include "content/sounds/music/Music.h"
#include "content/sounds/synth/Mastering.h"
#include "content/sounds/voices/AudioPacks.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "game/menus/audio/MasterVolume.h"
#include "game/menus/audio/ZQMusicQueue.h"

#include <fmt/format.h>

namespace {

/// The group that a family of effects plays through, and how it carries.
struct Routing {
    // A pointer to member, so that a route can be a constant although the bank itself is made at
    // run time.
    AudioMixerGroupPtr AudioBank::*Group;
    float SpatialBlend = 0;
    float MinDistance = 1;
    float MaxDistance = 500;
};

constexpr Routing OnScreen{&AudioBank::GrpUI};
constexpr Routing OnCourse{&AudioBank::GrpSfx, 0.8f, 6, 30};
// Short, so that the player hears the obstacle ahead rather than the whole chunk.
constexpr Routing OnObstacle{&AudioBank::GrpObstacle, 1, 2.5f, 10};

struct Entry {
    Effect Recipe;
    Routing Route;
};

const std::map<Sound, Entry>& Catalogue() {
    // Built on first use and not changed afterwards, so references to its entries stay good.
    // RegisterSounds relies on this.
    static const auto catalogue = [] {
        std::map<Sound, Entry> entries;
        // Only the first element spells out the pair, and the braces of the others convert to its
        // type. A sound listed in two families would keep the recipe and route of the earlier one,
        // as emplace does not overwrite.
        for (const auto& [effects, route] : {std::pair(MenuEffects(), OnScreen),
                                             {RewardEffects(), OnScreen},
                                             {VersusEffects(), OnScreen},
                                             {RunEffects(), OnCourse},
                                             {ObstacleEffects(), OnObstacle}})
            for (const Effect& effect : effects)
                entries.emplace(effect.Name, Entry{effect, route});
        return entries;
    }();
    return catalogue;
}

const Effect& EffectOf(Sound sound) {
    return Catalogue().at(sound).Recipe;
}

std::string PathOf(Sound sound, int take) {
    // Paths count from one while takes count from zero: take 2 of Coin is Audio/Effects/Coin3.
    return fmt::format("Audio/Effects/{}{}", ToString(sound), take + 1);
}

Synth::Signal Perform(const Effect& effect, int take) {
    Synth::Signal sound = Synth::Clean(effect.Make(take));
    // A loop is folded rather than cut, so that what rings on past its end is not lost at the
    // seam. The level is set last, on the sound at its final length.
    return Synth::Level(effect.IsLoop() ? std::move(sound).Fold(effect.Seconds) : std::move(sound).Cut(effect.Seconds),
                        effect.Decibels);
}

Synth::Signal PerformCycle(float seconds, const std::vector<Sounds::Cue>& cues) {
    Synth::Signal cycle;
    for (const auto& [phase, sound, volume] : cues) {
        const Effect& effect = EffectOf(sound);
        // Starts the sound early by its accent, so that the blow and not the start falls on the
        // phase. In a cycle of 2 seconds, Slam at phase 0 comes to -0.1, which the modulo wraps to
        // 1.9, and its thump lands on the seam. The cycle's length must be above zero.
        cycle.Add(glm::mod(phase * seconds - effect.Accent, seconds), Perform(effect, 0), volume);
    }
    return Synth::RoundPeaks(std::move(cycle).Fold(seconds));
}

AudioSource& AddRouted(SceneObject& object, const Routing& route, AudioClipPtr clip, bool loop) {
    AudioSource& source = *AudioWrap::AddSource(object, Sounds::Bank().*route.Group, route.MinDistance,
                                                route.MaxDistance, route.SpatialBlend);
    source.Clip = std::move(clip);
    source.Loop = loop;
    return source;
}

std::shared_ptr<AudioBank> MakeBank() {
    auto bank = std::make_shared<AudioBank>();
    bank->AudMixer = std::make_shared<AudioMixer>();
    AudioMixer& mixer = *bank->AudMixer;
    mixer.Expose(std::string(MasterVolume::Parameter), mixer.Master);
    bank->GrpAvatar = mixer.AddGroup("Avatar");
    bank->GrpMusic = mixer.AddGroup("Music", -6);
    bank->GrpObstacle = mixer.AddGroup("Obstacle");
    bank->GrpSfx = mixer.AddGroup("Sfx");
    bank->GrpUI = mixer.AddGroup("UI");

    // Found by path, so the effects must be registered before the bank is first loaded.
    bank->ButtonDown = Sounds::Get(Sound::ButtonDown);
    bank->ButtonUp = Sounds::Get(Sound::ButtonUp);
    bank->ShieldBreak = Sounds::Get(Sound::ShieldBreak);
    bank->Wriggle = Sounds::Get(Sound::Wriggle);
    return bank;
}

} // namespace

void RegisterSounds() {
    for (const auto& [sound, entry] : Catalogue()) {
        for (int take = 0; take < entry.Recipe.Takes; ++take) {
            // The recipe is held by reference, which the lasting catalogue allows, but the take by
            // value, as the loop variable is gone when the maker runs.
            Resources::Register(PathOf(sound, take), [&effect = entry.Recipe, take] {
                return Synth::MakeClip(PathOf(effect.Name, take), effect.Seconds,
                                       [&effect, take] { return Perform(effect, take); });
            });
        }
    }
    Resources::Register(std::string(AudioBank::Path), MakeBank);
    Music::Register();
    RegisterAudioPacks();
}

AudioClipPtr Sounds::Get(Sound sound) {
    return Resources::Load<AudioClip>(PathOf(sound, 0));
}

std::vector<AudioClipPtr> Sounds::Takes(Sound sound) {
    std::vector<AudioClipPtr> takes;
    for (int take = 0; take < EffectOf(sound).Takes; ++take)
        takes.push_back(Resources::Load<AudioClip>(PathOf(sound, take)));
    return takes;
}

AudioBank& Sounds::Bank() {
    // Held, so that unloading never leaves sources on the groups of an earlier mixer.
    static std::shared_ptr<AudioBank> bank;
    // Asked for on each call, so a bank made anew replaces the held one. A reference from an
    // earlier call is only sure to last until then.
    bank = Resources::Load<AudioBank>(AudioBank::Path);
    return *bank;
}

AudioSource& Sounds::AddSource(SceneObject& object, Sound sound) {
    return AddRouted(object, Catalogue().at(sound).Route, Get(sound), EffectOf(sound).IsLoop());
}

AudioNode& Sounds::AddNode(SceneObject& object, Sound sound) {
    const std::vector<AudioClipPtr> takes = Takes(sound);
    // Replaces the first take, which AddSource has just set. The pick is made once, here, and not
    // at each play.
    AddSource(object, sound).Clip = Random::Cosmetic().Pick(takes);
    return object.Add<AudioNode>();
}

AudioNode& Sounds::AddCycle(SceneObject& object, float cycleMin, std::vector<Cue> cues) {
    std::string path = fmt::format("Audio/Cycles/{}", cycleMin);
    for (const auto& [phase, sound, volume] : cues)
        path += fmt::format("_{}@{}x{}", ToString(sound), phase, volume);
    auto clip = Resources::Shared<AudioClip>(path, [path, cycleMin, cues = std::move(cues)] {
        // Copies the cues, since the synthesis may run after the enclosing maker has returned.
        return Synth::MakeClip(path, cycleMin, [=] { return PerformCycle(cycleMin, cues); });
    });
    // The loop must keep step with the motion, which a bend in pitch would undo.
    AddRouted(object, OnObstacle, std::move(clip), true).DopplerLevel = 0;
    return object.Add<AudioNode>();
}

void Sounds::AddMusic(SceneObject& scene) {
    auto& queue = scene.AddChild("MusicQueue").Add<ZQMusicQueue>();
    queue.Track00 = Music::Bars(Music::Track::Calm);
    queue.Track01 = Music::Bars(Music::Track::Intense);
    queue.Track02 = Music::Bars(Music::Track::Percussion);
    queue.MixGroup = Bank().GrpMusic;

    scene.AddChild("MasterVolume").Add<MasterVolume>().MixMaster = Bank().AudMixer;
}
