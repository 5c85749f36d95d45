#pragma once

#include "engine/scene/Component.h"

/// Where positional sounds are heard from. Of several, the one enabled last counts.
class AudioListener : public Component {
public:
    static AudioListener* Current() { return Listening.empty() ? nullptr : Listening.back(); }

protected:
    void OnEnable() override { Listening.push_back(this); }
    void OnDisable() override { std::erase(Listening, this); }

private:
    static inline std::vector<AudioListener*> Listening;
};
