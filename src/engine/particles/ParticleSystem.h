#pragma once

#include "engine/math/Curve.h"
#include "engine/particles/EmissionShape.h"
#include "engine/particles/Gradient.h"
#include "engine/render/DynamicRenderer.h"
#include "engine/render/Mesh.h"

/// The two ends between which each particle draws its own value; one number fixes it.
struct Spread {
    float Min = 0;
    float Max = 0;

    constexpr Spread(float value = 0) : Min(value), Max(value) {}
    constexpr Spread(float min, float max) : Min(min), Max(max) {}
};

/// Emits small pictures or meshes that fly for a while. The material gives their picture and blend. Systems on the
/// objects below play and stop with it.
///
/// A particle's flight is a formula of its age, worked out only when it is drawn. It is therefore the same at any
/// frame rate, and next to free when nobody looks.
class ParticleSystem : public DynamicRenderer {
public:
    /// Particles let out all at once.
    struct Burst {
        float Time = 0; ///< Seconds into the round, up to its `Duration`.
        int MinCount = 0;
        int MaxCount = 0;
    };

    enum class Facing {
        Camera,
        Velocity, ///< Faces the camera with its top pointing the way it flies.
        Axis,     ///< Lies across the shape's axis, like a ripple.
        Tumble,   ///< Spins about an axis of its own and catches the light, like confetti.
    };

    float Duration = 1;   ///< Seconds of one round of emission; above 0.
    float StartDelay = 0; ///< Seconds from `Play` to the first round.
    bool Loops = false;
    bool PlayOnEnable = true;     ///< The first particles come at the end of the frame, so it can still be set up.
    bool DestroyWhenDone = false; ///< Destroys the object once it has played and nothing on or below it is alive.
    float Rate = 0;               ///< Particles a second.
    std::vector<Burst> Bursts;
    int MaxParticles = 500;
    EmissionShape Shape;
    bool WorldSpace = true; ///< Particles are left behind by a moving object, instead of moving and scaling with it.

    Spread StartLifetime = 1;     ///< Seconds.
    float LifetimeMultiplier = 1; ///< Multiplies the lifetime of those born from now on.
    Spread StartSpeed = 1;
    Spread StartSize = 0.2f; ///< The height of a picture, or the scale of a mesh.
    Spread StartAngle = 0;   ///< Degrees.
    Spread Spin = 0;         ///< Degrees a second.
    std::vector<Color> StartColors{Colors::White};
    bool BlendStartColors = false; ///< Each takes a shade between two neighbours in the list, instead of one of them.

    float Gravity = 0; ///< 1 falls like a stone; below 0 it rises.
    float Drag = 0;    ///< The rate at which speed decays, a second.
    float Orbit = 0;   ///< Degrees a second round the shape's axis.
    Curve SizeOverLife = Curve::Constant(1);
    Gradient ColorOverLife;

    Facing Orientation = Facing::Camera;
    float Aspect = 1;  ///< A picture's width over its height.
    float Stretch = 0; ///< When facing its velocity, a picture grows longer by this many seconds of flight.
    MeshPtr Piece;     ///< A small convex mesh, drawn in place of a picture. It always tumbles.
    /// A picture that faces the camera stands for a ball, which only what comes in front of it hides: a floor or a
    /// wall through its middle does not cut it off straight.
    bool Round = false;

    /// Starts the emission from its beginning, unless it is running.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Whether this system or one below it is emitting or has particles.
    bool IsAlive() const;
    int ParticleCount() const { return int(Particles.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Build(DrawList& list, const View& view) override;

private:
    struct Particle {
        double Born = 0;
        float Lifetime = 0;
        Vector3 Source{}; ///< Where the object was; zero in its own space.
        Vector3 Axis{};   ///< The shape's.
        Vector3 Offset{}; ///< From the source.
        Vector3 Velocity{};
        Vector3 TumbleAxis{};
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        Color Tint;
    };

    /// A particle as it is at this moment, in the world.
    struct Appearance {
        Vector3 Position{};
        Vector3 Velocity{};
        Vector3 Axis{};
        Quaternion Tumble = NoRotation;
        float Size = 0;
        float Angle = 0;
        Color Tint;
    };

    void Begin();
    bool IsAliveItself() const { return Emitting || !Particles.empty(); }
    /// Emits what falls due from `from` up to but without `to`, in seconds since the first round began.
    void EmitBetween(double from, double to);
    void Emit(double born, Vector3 source);
    Color DrawColor(Random& random) const;

    Appearance Appear(const Particle& particle) const;
    void AddPicture(DrawList& list, const View& view, const Appearance& particle) const;
    void AddPiece(DrawList& list, const View& view, const Appearance& particle) const;

    std::vector<Particle> Particles;
    double Clock = 0;      ///< Seconds it has been running.
    double FirstRound = 0; ///< When on that clock the emission begins.
    std::optional<Vector3> LastPosition;
    bool Emitting = false;
    bool HasPlayed = false;
};
