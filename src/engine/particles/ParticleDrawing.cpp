/*
 * Turns the living particles into quads or triangles for one view. Build first has Appear work out
 * each particle's state from its age, then sorts the solid pieces and hands every result to
 * AddPiece or AddPicture. Nothing is written back to the particles, so drawing twice at the same
 * clock gives the same flight. Appear ends in world space, and the two drawing methods rely on
 * that.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

/// Particles are unlit, so a fixed light from above and a cool shade stand in for the scene's lights.
Color Shade(Color paint, float facingLight) {
    constexpr Color InShade{0.62f, 0.64f, 0.8f, 1};
    return paint * Lerp(InShade, Colors::White, facingLight);
}

// Of unit length, as 0.36² + 0.8² + 0.48² = 1, so its dot product with a unit normal is the cosine
// of the angle between them.
constexpr Vector3 ToLight{-0.36f, 0.8f, -0.48f};

} // namespace

void ParticleSystem::Build(DrawList& list, const View& view) {
    std::vector<Appearance> shown;
    shown.reserve(Particles.size());
    for (const Particle& particle : Particles)
        shown.push_back(Appear(particle));

    // Pictures keep the order of their birth, which does not flicker; solid pieces must hide each other properly.
    if (Piece)
        std::ranges::sort(shown, std::greater{}, [&](const Appearance& p) { return dot(p.Position, view.Forward()); });
    for (const Appearance& particle : shown) {
        if (Piece)
            AddPiece(list, view, particle);
        else
            AddPicture(list, view, particle);
    }
}

ParticleSystem::Appearance ParticleSystem::Appear(const Particle& particle) const {
    // The subtraction is done in double and only the small result is narrowed, so ages stay exact
    // after a long run.
    const float age = float(Clock - particle.Born);
    const float life = age / particle.Lifetime;

    // The solution of v' = gravity - Drag * v, split into the share of the launch and that of the fall.
    const bool dragged = Drag > 0.01f;
    // With a Drag of 2 and an age of 0.5, speedLeft is 0.37, coasted 0.32 and fallen 0.09, against
    // 1, 0.5 and 0.125 without drag. Near zero drag the divisions would lose their precision,
    // hence the plain formulas.
    const float speedLeft = dragged ? std::exp(-Drag * age) : 1;
    const float coasted = dragged ? (1 - speedLeft) / Drag : age;
    const float fallen = dragged ? (age - coasted) / Drag : age * age / 2;

    const Quaternion orbit = Orbit == 0 ? NoRotation : AngleAxis(Orbit * age, particle.Axis);
    Appearance now{.Position = particle.Source + orbit * (particle.Offset + particle.Velocity * coasted),
                   .Velocity = orbit * particle.Velocity * speedLeft,
                   .Axis = particle.Axis,
                   .Size = particle.Size * SizeOverLife.Evaluate(life),
                   .Angle = particle.Angle + particle.Spin * age,
                   .Tint = particle.Tint * ColorOverLife.Evaluate(life)};
    now.Tumble = AngleAxis(now.Angle, particle.TumbleAxis);
    if (!WorldSpace) {
        now.Position = Owner().ToWorld(now.Position);
        now.Velocity = Owner().Rotation() * now.Velocity;
        now.Axis = Owner().Rotation() * now.Axis;
        now.Size *= Owner().WorldScale().y;
    }
    // Gravity joins after the change to world space, so it pulls straight down and at full
    // strength however the object is turned or scaled.
    now.Position += Physics::Gravity * (Gravity * fallen);
    now.Velocity += Physics::Gravity * (Gravity * coasted);
    return now;
}

void ParticleSystem::AddPicture(DrawList& list, const View& view, const Appearance& particle) const {
    Quaternion facing = view.Rotation;
    float roll = particle.Angle;
    float height = particle.Size;
    Color tint = particle.Tint;
    switch (Orientation) {
    case Facing::Camera:
        break;
    case Facing::Velocity: {
        const Vector2 seen{dot(particle.Velocity, view.Right()), dot(particle.Velocity, view.Up())};
        // Flying up the screen gives 0 degrees and flying to its right gives -90.
        roll = glm::degrees(std::atan2(-seen.x, seen.y));
        // Only the motion across the view counts, so a particle that flies straight at the eye is
        // not stretched.
        height += length(seen) * Stretch;
        break;
    }
    case Facing::Axis:
        facing = FromToRotation(Axis::Forward, particle.Axis);
        break;
    case Facing::Tumble:
        facing = particle.Tumble;
        // The absolute value lights both faces of the flake alike.
        tint = Shade(tint, 0.4f + std::abs(dot(facing * Axis::Forward, ToLight)));
        break;
    }
    facing *= AngleAxis(roll, Axis::Forward);

    // A ball's picture lies at its front: shrunk towards the eye, it covers the very same pixels.
    Vector3 centre = particle.Position;
    float scale = 1;
    if (Round && Orientation == Facing::Camera) {
        const float distance = glm::distance(view.Position, centre);
        // A ball of size 1 at distance 10 gets 0.95: its centre comes 0.5 nearer and the quad
        // shrinks to match. The picture never comes more than halfway to the eye, and the small
        // floor avoids a division by zero.
        scale = 1 - std::min(particle.Size / 2, distance / 2) / std::max(distance, 1e-4f);
        centre = view.Position + (centre - view.Position) * scale;
    }
    list.AddQuad(centre, facing * Axis::Right * (scale * particle.Size * Aspect / 2),
                 facing * Axis::Up * (scale * height / 2), Pack(tint));
}

void ParticleSystem::AddPiece(DrawList& list, const View& view, const Appearance& particle) const {
    const MeshData& mesh = Piece->Data();
    std::vector<DrawVertex> corners;
    corners.reserve(mesh.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices) {
        const float lit = 0.4f + 0.7f * dot(particle.Tumble * vertex.Normal, ToLight);
        corners.push_back({particle.Position + particle.Tumble * vertex.Position * particle.Size, vertex.Uv,
                           Pack(Shade(particle.Tint * Unpack(vertex.Tint), lit))});
    }

    // Draw lists are two-sided, so the far side is left out here.
    std::vector<std::uint32_t> front;
    // A triangle stays if its normal, given by the order of its corners, points to the eye; one
    // seen edge-on is dropped. The front of a convex mesh cannot cover itself, so its triangles
    // need no sorting.
    for (auto i = mesh.Indices.begin(); i != mesh.Indices.end(); i += 3) {
        const Vector3 a = corners[i[0]].Position;
        if (dot(cross(corners[i[1]].Position - a, corners[i[2]].Position - a), view.Position - a) > 0)
            front.insert(front.end(), i, i + 3);
    }
    list.AddTriangles(corners, front);
}
