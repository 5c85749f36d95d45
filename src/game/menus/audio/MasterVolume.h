#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "game/foundation/events/EventArgs.h"

/// Turns the game down while Scream mode is selected, so that the microphone hears the player and not the speakers.
class MasterVolume : public Component {
public:
    static constexpr std::string_view Parameter = "MasterAttenuation";

    AudioMixerPtr MixMaster;
    float DbQuiet = -20; ///< Decibels.

    void SetQuiet();
    void SetNormal();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void OnMode(const ModeEventArgs& e);
};
