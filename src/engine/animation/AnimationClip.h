#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Track.h"
#include "engine/resources/Asset.h"

#include <map>
#include <memory>

class AnimationClip;
using AnimationClipPtr = std::shared_ptr<AnimationClip>;

/// How far one part is from its rest pose.
struct PartPose {
    Vector3 Turn{}; ///< Euler angles in degrees.
    Vector3 Move{};
    Vector3 Scale{1};
};

/// A figure's pose by the names of its parts; those left out are at rest.
using FigurePose = std::map<std::string, PartPose>;

/// A movement of the named parts below an object; the empty name is the object itself.
///
/// Everything is relative to the rest pose, so one clip fits figures of any build. Moves and turns are along the
/// axes that the whole figure has at rest, however a bone happens to be laid; scales are along the part's own.
class AnimationClip : public Asset {
public:
    /// The tracks of one part; an empty one leaves it at rest.
    struct Part {
        std::string Name;
        Track Turn;
        Track Move;
        Track Scale;
    };

    struct KeyPose {
        float Time = 0;
        FigurePose Parts;
    };

    struct TimedEvent {
        float Time = 0;
        AnimationEvent Call;
    };

    /// Where the clip carries the whole object, in the axes it had at the start. Used while root motion is on.
    Track RootMove;
    Track RootTurn;

    AnimationClip(float length, bool loops) : Seconds(length), Looping(loops) {}
    /// A clip that holds its last pose.
    static AnimationClipPtr Once(float length) { return std::make_shared<AnimationClip>(length, false); }
    static AnimationClipPtr Loop(float length) { return std::make_shared<AnimationClip>(length, true); }

    /// A second track for one part adds to the first; scales multiply.
    AnimationClip& Turn(std::string_view part, Track eulerDegrees);
    AnimationClip& Move(std::string_view part, Track offset);
    AnimationClip& Scale(std::string_view part, Track factor);
    /// Adds tracks that flow through whole poses, given in order of time. A loop closes on its first pose by itself.
    AnimationClip& KeyPoses(const std::vector<KeyPose>& poses);
    AnimationClip& AddEvent(float time, std::string name, int argument = 0);

    float Length() const { return Seconds; }
    bool Loops() const { return Looping; }
    /// The time within the clip after it has played for `elapsed` seconds.
    float Wrap(double elapsed) const;
    const std::vector<Part>& Parts() const { return Moving; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return Calls; }

private:
    Part& PartNamed(std::string_view name);

    float Seconds;
    bool Looping;
    std::vector<Part> Moving;
    std::vector<TimedEvent> Calls;
};
