#pragma once

/// Registers an audio pack for every avatar, and under "Audio/Voices/" and "Audio/Bodies/" the clips they share.
void RegisterAudioPacks();
