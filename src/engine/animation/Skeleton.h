#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"

/// An object and all below it, with the rest pose that clips are relative to.
class Skeleton {
public:
    /// A clip together with the joint that each of its parts moves, or -1 where the figure has no such part.
    struct BoundClip {
        AnimationClipPtr Clip;
        std::vector<int> Joints;
    };

    Skeleton() = default;
    /// Takes the present pose as the rest pose.
    explicit Skeleton(SceneObject& root);

    /// From now on the clip's parts are posed by `Apply`, at rest when no clip moves them.
    BoundClip Bind(AnimationClipPtr clip);
    /// Lays a clip's pose over the pose mixed so far; a weight of 1 replaces it.
    void Mix(const BoundClip& bound, float time, float weight = 1);
    /// Puts the objects into the mixed pose.
    void Apply() const;
    /// Puts everything below the root back at rest, also what no clip moves.
    void Restore() const;

private:
    struct Placement {
        Vector3 Position{};
        Quaternion Rotation = NoRotation;
        Vector3 Scale{1};

        void PutOn(SceneObject& object) const;
    };

    struct Joint {
        Ref<SceneObject> Object;
        Quaternion FromFigure = NoRotation; ///< From the figure's axes to those of the joint's parent, at rest.
        Placement Rest;
        Placement Sampled;
        Placement Mixed;
    };

    void AddJoints(SceneObject& object, Quaternion fromFigure);

    std::vector<Joint> Joints;
    std::vector<int> Driven;
};
