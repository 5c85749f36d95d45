/*
 * Turns clips into placements of objects. `Bind` matches a clip's parts to joints and marks those
 * as driven, `Mix` samples the clip relative to the rest pose and blends it in, and `Apply` writes
 * the result. The first `Mix` of a frame needs a weight of 1, or it blends with the pose of the
 * frame before.
 */
#include "engine/animation/Skeleton.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <ranges>

void Skeleton::Placement::PutOn(SceneObject& object) const {
    object.SetLocalPosition(Position);
    object.SetLocalRotation(Rotation);
    object.SetLocalScale(Scale);
}

Skeleton::Skeleton(SceneObject& root) {
    // The root's own rotation cancels out for its children, so the figure's axes are those of the
    // root.
    AddJoints(root, root.LocalRotation());
}

void Skeleton::AddJoints(SceneObject& object, Quaternion fromFigure) {
    const Placement rest{object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    Joints.push_back({object, fromFigure, rest, rest, rest});
    for (SceneObject* child : object.Children())
        AddJoints(*child, glm::conjugate(rest.Rotation) * fromFigure);
}

Skeleton::BoundClip Skeleton::Bind(AnimationClipPtr clip) {
    BoundClip bound{std::move(clip), {}};
    for (const AnimationClip::Part& part : bound.Clip->Parts()) {
        // Of several objects with one name, the first in depth-first order wins. A part without a
        // name takes the root while that exists.
        const auto joint = std::ranges::find_if(
            Joints, [&](const Joint& j) { return j.Object && (part.Name.empty() || j.Object->Name == part.Name); });
        const int index = joint == Joints.end() ? -1 : int(joint - Joints.begin());
        bound.Joints.push_back(index);
        if (index >= 0 && std::ranges::find(Driven, index) == Driven.end())
            Driven.push_back(index);
    }
    return bound;
}

void Skeleton::Mix(const BoundClip& bound, float time, float weight) {
    // Starting from rest lets a bone that only another clip moves fade back to its place.
    for (const int index : Driven)
        Joints[index].Sampled = Joints[index].Rest;

    for (std::size_t i = 0; i < bound.Joints.size(); ++i) {
        if (bound.Joints[i] < 0)
            continue;
        const AnimationClip::Part& part = bound.Clip->Parts()[i];
        Joint& joint = Joints[bound.Joints[i]];
        // The turn is given in the figure's axes; the conjugation carries it into the parent's, on
        // top of the rest rotation.
        if (part.Turn)
            joint.Sampled.Rotation =
                joint.FromFigure * Euler(part.Turn(time)) * glm::conjugate(joint.FromFigure) * joint.Rest.Rotation;
        if (part.Move)
            joint.Sampled.Position += joint.FromFigure * part.Move(time);
        if (part.Scale)
            joint.Sampled.Scale *= part.Scale(time);
    }

    for (const int index : Driven) {
        const Placement& sampled = Joints[index].Sampled;
        Placement& mixed = Joints[index].Mixed;
        mixed = weight >= 1 ? sampled
                            : Placement{Lerp(mixed.Position, sampled.Position, weight),
                                        glm::normalize(glm::slerp(mixed.Rotation, sampled.Rotation, weight)),
                                        Lerp(mixed.Scale, sampled.Scale, weight)};
    }
}

void Skeleton::Apply() const {
    for (const int index : Driven)
        if (const Joint& joint = Joints[index]; joint.Object)
            joint.Mixed.PutOn(*joint.Object);
}

void Skeleton::Restore() const {
    // The root is left out, so that enabling an animator does not move its object.
    for (const Joint& joint : Joints | std::views::drop(1))
        if (joint.Object)
            joint.Rest.PutOn(*joint.Object);
}
