#pragma once

#include "engine/render/MeshData.h"

#include <functional>
#include <initializer_list>

namespace Kit {

/// A painted solid, or several together. Every operation returns a changed copy and they apply in the order written,
/// so a model reads like a list of parts: `Sphere(0.1f).Painted(Red).Glossy().At(0, 1, 0.3f).Mirrored()`.
class [[nodiscard]] Shape {
public:
    Shape() = default;
    explicit Shape(MeshData data) : Triangles(std::move(data)) {}
    Shape(std::initializer_list<Shape> parts);

    Shape& operator+=(const Shape& part);
    const MeshData& Data() const { return Triangles; }
    Bounds Extent() const;

    Shape At(Vector3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// Turned about the origin.
    Shape Turned(Quaternion rotation) const;
    Shape Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
    /// Turned so that what pointed up points along `direction`.
    Shape Pointing(Vector3 direction) const { return Turned(FromToRotation(Axis::Up, direction)); }
    /// A negative factor reflects.
    Shape Scaled(Vector3 factors) const;
    Shape Scaled(float x, float y, float z) const { return Scaled(Vector3{x, y, z}); }
    Shape Scaled(float factor) const { return Scaled(Vector3{factor}); }
    /// Every point moved by a smooth function, for tapers, bends and lumps.
    Shape Warped(const std::function<Vector3(Vector3)>& move) const;

    /// Itself and its reflection across the plane to which `axis` is normal.
    Shape Mirrored(Vector3 axis = Axis::Right) const;
    /// `count` copies, each `step` from the one before.
    Shape Repeated(int count, Vector3 step) const;
    /// `count` copies spread evenly round `axis`.
    Shape Around(int count, Vector3 axis = Axis::Up) const;
    /// Without the triangles that face `direction` squarely, for sides that can never be seen.
    Shape Without(Vector3 direction) const;

    Shape Painted(Color color) const;
    /// Bands `width` wide across `direction`, by turns in the paint and in `accent`; the first begins at the origin.
    Shape Striped(Color accent, Vector3 direction, float width) const;
    /// Squares `size` wide on the plane of two directions.
    Shape Chequered(Color accent, float size, Vector3 u = Axis::Right, Vector3 v = Axis::Forward) const;
    /// `count` alternating segments: round a turned solid or ring like a beach ball, along a tube like a candy cane.
    Shape Segmented(Color accent, int count) const;
    /// The paint blended into `color` on the way from one point to another, as far as the colour's alpha says.
    Shape Faded(Color color, Vector3 from, Vector3 to) const;
    Shape Glossy(float gloss = 0.8f) const;
    Shape Glowing(float glow = 1) const;

    /// Carried by one bone of a skinned mesh.
    Shape OnBone(int bone) const;
    /// Passing from its bone to another on the way from one point to another.
    Shape Blending(int bone, Vector3 from, Vector3 to) const;

private:
    template <class Change>
    Shape With(Change change) const;

    MeshData Triangles;
};

} // namespace Kit
