#pragma once

#include "engine/scene/SceneObject.h"

class AudioNode;

/// The confetti cannons of a trigger, and their sound.
class Confetti {
public:
    Ref<AudioNode> AudVfx;
    std::vector<Ref<SceneObject>> TfmVfx; ///< Where each burst starts, and which way it points.

protected:
    void PlaySound() const;
    void Burst(std::size_t index, SceneObject& parent) const;
};
