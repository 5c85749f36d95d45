#pragma once

#include "content/sounds/Sound.h"
#include "engine/audio/AudioSource.h"
#include "game/menus/audio/AudioBank.h"
#include "game/menus/audio/AudioNode.h"

/// Registers the effects, the avatars' audio packs, the music and the audio bank.
void RegisterSounds();

/// How templates get at sounds. Every call is cheap: clips are shared, and synthesised in the background.
namespace Sounds {

/// The first take of a sound.
AudioClipPtr Get(Sound sound);
/// All its takes, to pick from.
std::vector<AudioClipPtr> Takes(Sound sound);
/// For the mixer groups. Unlike `AudioBank::Get`, it is there before start-up.
AudioBank& Bank();

/// Gives `object` a source that holds `sound` in its proper group; those of the course are heard from their place.
/// It plays when told to.
AudioSource& AddSource(SceneObject& object, Sound sound);
/// The same with a node, which follows mutes, pauses and slow motion. It plays one of the takes as its object starts,
/// unless `PlayOnStart` is cleared.
AudioNode& AddNode(SceneObject& object, Sound sound);

/// A sound in an obstacle's cycle.
struct Cue {
    float Phase; ///< 0 to 1: when its blow lands, its sweep is fastest or its wind-up ends.
    Sound What;
    float Volume = 1;
};

/// Gives an obstacle a node that loops `cues` over `cycleMin` seconds. Add it before the obstacle's own component,
/// which must start after it to put it in step.
AudioNode& AddCycle(SceneObject& object, float cycleMin, std::vector<Cue> cues);

/// Adds the music queue and the master volume to a scene.
void AddMusic(SceneObject& scene);

} // namespace Sounds
