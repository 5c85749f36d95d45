#pragma once

#include "engine/math/Random.h"

/// Where particles are born and which way they leave, in their object's space.
struct EmissionShape {
    enum class Kind { Box, Sphere, Cone, Circle };

    Kind Form = Kind::Sphere;
    Vector3 Size{1};              ///< Of a box.
    float Radius = 0;             ///< Of a sphere, a circle or a cone's base.
    float ConeAngle = 25;         ///< Degrees from a cone's axis to its side.
    Vector3 Direction = Axis::Up; ///< The axis of a cone or a circle.
    bool FromEdge = false;        ///< Only the sphere's shell or the circle's rim gives birth.
    Vector3 Centre{};             ///< Where the shape lies on its object.

    /// Particles leave a box or a sphere away from its centre, and a circle outwards in its plane.
    static EmissionShape Box(Vector3 size) { return {.Form = Kind::Box, .Size = size}; }
    static EmissionShape Sphere(float radius) { return {.Form = Kind::Sphere, .Radius = radius}; }
    static EmissionShape Circle(float radius, Vector3 axis = Axis::Up) {
        return {.Form = Kind::Circle, .Radius = radius, .Direction = axis};
    }
    static EmissionShape Cone(float angle, float radius = 0, Vector3 axis = Axis::Up) {
        return {.Form = Kind::Cone, .Radius = radius, .ConeAngle = angle, .Direction = axis};
    }

    Ray Draw(Random& random) const;

private:
    Ray DrawAroundCentre(Random& random) const;
};
