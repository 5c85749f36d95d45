/*
 * Takes a snapshot of a collider's scaled shape and settings and builds Bullet shapes from it. The
 * proxies fill in Place and compare snapshots to see whether to rebuild. MakeShape stores the
 * collider in the shape's user pointer, which ColliderOf reads back for query results.
 */
#include "engine/physics/bullet/Piece.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float BoxMargin = 0.01f;

std::unique_ptr<btCollisionShape> MakeCapsule(Vector3 halfExtents, CapsuleAxis direction) {
    const int along = int(direction);
    // Any axis across the capsule gives the radius. Bullet's height leaves out the caps: half
    // extents 0.5, 1, 0.5 along Y give radius 0.5 and shaft 1, 2 in all.
    const float radius = halfExtents[(along + 1) % 3];
    const float shaft = 2 * (halfExtents[along] - radius);
    if (direction == CapsuleAxis::X)
        return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (direction == CapsuleAxis::Z)
        return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    return std::make_unique<btCapsuleShape>(radius, shaft);
}

} // namespace

Piece::Piece(Collider& collider)
    : Source(&collider), Serial(collider.Serial()), Shape(collider.Shape(collider.Owner().WorldScale())),
      Layer(collider.Owner().Layer()), IsTrigger(collider.IsTrigger), Friction(collider.Friction),
      Bounciness(collider.Bounciness) {}

std::unique_ptr<btCollisionShape> Piece::MakeShape() const {
    // Bullet counts the margin within a box's half extents, so a thinner side would leave its core
    // a negative size.
    const Vector3 halfExtents = glm::max(Shape.HalfExtents, BoxMargin);
    std::unique_ptr<btCollisionShape> shape;
    switch (Shape.Form) {
    case ColliderShape::Kind::Box:
        shape = std::make_unique<btBoxShape>(ToBullet(halfExtents));
        shape->setMargin(BoxMargin);
        break;
    case ColliderShape::Kind::Sphere:
        shape = std::make_unique<btSphereShape>(halfExtents.x);
        break;
    case ColliderShape::Kind::Capsule:
        shape = MakeCapsule(halfExtents, Shape.Direction);
        break;
    }
    shape->setUserPointer(Source);
    return shape;
}

// Bullet keeps these per object, so a body of several pieces shows the surface of its first.
void Piece::ApplySurface(btCollisionObject& object) const {
    object.setFriction(Friction);
    object.setRestitution(Bounciness);
}

Collider& ColliderOf(const btCollisionShape& shape, int child) {
    if (!shape.isCompound())
        return *static_cast<Collider*>(shape.getUserPointer());
    // A predicted contact of a fast body names no child.
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    return ColliderOf(*compound.getChildShape(child >= 0 && child < compound.getNumChildShapes() ? child : 0));
}
