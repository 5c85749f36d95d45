#pragma once

#include <string>
#include <string_view>

class SceneObject;

/// A call by name that an animation makes on the object it plays on.
struct AnimationEvent {
    std::string Name;
    int Argument = 0;

    /// Calls every enabled `AnimationListener` among the components of `target`.
    void SendTo(SceneObject& target) const;
};

/// A second base for components that answer animation events. Names that nobody knows are passed over.
class AnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view name, int argument) = 0;

protected:
    ~AnimationListener() = default;
};
