#pragma once

#include "content/course/kit/Looks.h"
#include "content/course/kit/TrackModels.h"
#include "game/foundation/Diff.h"
#include "game/foundation/resources/CourseRsc.h"

/// The plan of one chunk, in the chunk's own space: it begins at the origin and runs along +x. What plays goes into the
/// chunk's template, and what is only seen into its themed variants.
class Course {
public:
    using Plan = void (*)(Course&);

    /// Where a stretch of track lies, apart from its length.
    struct Lane {
        float Height = 0;
        float Width = TrackWidth;
    };

    /// One of several looping obstacles that keep time together.
    struct Dancer {
        ObstacleRsc Kind;
        Vector3 Position;
        float Lag = 0; ///< The part of a cycle, 0 to 1, by which it trails the first.
        float Yaw = 0;
        bool Silent = false; ///< For a crowd, in which a few voices speak for all.
    };

    /// Registers the chunk's template and its variant for every theme.
    static void Register(ChunkRsc kind, Plan plan);

    /// Walkable track on pillars.
    void Track(float from, float to) { Track(from, to, {}); }
    void Track(float from, float to, Lane lane);
    /// A round floor in the line of the track, which should reach a little way into it.
    void Plaza(float x, float radius);
    /// A post standing in the water.
    void Pillar(Vector3 top, float radius = PillarRadius);
    void Decorate(Looks::Model model) { Seen.Add(std::move(model)); }
    /// For what is more than a still model: foam, moving parts.
    Looks& Dressing() { return Seen; }
    /// Flat paint on the track, which is lifted just clear of the surface and casts no shadow.
    void Mark(Looks::Model model);

    /// Where a revive puts the avatar once it has passed here. It must be on safe ground.
    void RevivePoint(float x);
    /// `adjust` may change the copy's settings before it comes to life.
    void Place(ObstacleRsc obstacle, Vector3 position, Template::Builder adjust = {});
    /// The same, turned about the upright.
    void Place(ObstacleRsc obstacle, Vector3 position, float yaw);
    /// Looping obstacles that all go by the first one's cycle: pairs, lines and waves.
    void PlaceInStep(const std::vector<Dancer>& dancers);
    /// Up to `most` coins, and sometimes none, in a row along the track at the height of the avatar's chest.
    void Coins(float from, float to, int most);

    /// A trigger of kind `T` that the avatar cannot pass without entering.
    template <class T>
    void Gate(std::string name, float x, std::function<void(T&)> setUp = {}) {
        Add([=](SceneObject& root) {
            T& trigger = AddGateVolume(root, name, x).Add<T>();
            if (setUp)
                setUp(trigger);
        });
    }

    /// What `plan` lays out, with all that is seen of it, is there only on a course at least that hard.
    void From(Diff least, const std::function<void(Course&)>& plan);

    /// Ends the chunk here; the next one is laid on.
    void End(float x) { Length = x; }
    /// Ends the chunk with fires, coins and a cheer on its last 7 units, which must be plain track.
    void EndInCelebration(float x);

    /// Anything else that plays.
    void Add(Template::Builder part) { Parts.push_back(std::move(part)); }

    /// A trigger volume across the whole course.
    static SceneObject& AddGateVolume(SceneObject& root, std::string name, float x);

private:
    void Build(SceneObject& root, ChunkRsc kind) const;

    std::vector<Template::Builder> Parts;
    Looks Seen;
    float Length = 0;
};
