/*
 * Derives world poses from local ones on demand. Setters change the local placement and mark the
 * subtree stale; the next reading refreshes the parents first, then the object. World setters
 * convert into the parent's space and use the local ones.
 */
#include "engine/scene/SceneObject.h"

const SceneObject::Placement& SceneObject::World() const {
    if (!PoseStale)
        return CachedWorld;

    CachedWorld = Local;
    CachedMatrix = Compose(Local.Position, Local.Rotation, Local.Scale);
    if (ParentObject) {
        // This call also refreshes the parent's CachedMatrix, so it must come before the next
        // line.
        const Placement& outer = ParentObject->World();
        CachedMatrix = ParentObject->CachedMatrix * CachedMatrix;
        CachedWorld = {Vector3(CachedMatrix[3]), outer.Rotation * Local.Rotation, outer.Scale * Local.Scale};
    }
    PoseStale = false;
    // Counts recomputations, not moves: two moves without a reading between them add one.
    ++Stamp;
    return CachedWorld;
}

void SceneObject::InvalidatePose() {
    // Everything below a stale object is stale already.
    if (PoseStale)
        return;
    PoseStale = true;
    for (SceneObject* child : ChildObjects)
        child->InvalidatePose();
}

const Matrix4& SceneObject::LocalToWorld() const {
    World();
    return CachedMatrix;
}

std::uint32_t SceneObject::PoseStamp() const {
    World();
    return Stamp;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    Local.Position = position;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    Local.Rotation = rotation;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    Local.Scale = scale;
    InvalidatePose();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(ParentObject ? ParentObject->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse, for a unit quaternion its
    // conjugate, gives the local one. Normalizing removes rounding drift.
    SetLocalRotation(ParentObject ? glm::normalize(glm::conjugate(ParentObject->Rotation()) * rotation) : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 SceneObject::ToWorld(Vector3 localPoint) const {
    return LocalToWorld() * Vector4{localPoint, 1};
}

Vector3 SceneObject::ToLocal(Vector3 worldPoint) const {
    const glm::mat3 axes(LocalToWorld());
    // An object scaled to nothing has the whole of its space in one point.
    return glm::determinant(axes) == 0 ? Vector3{} : glm::inverse(axes) * (worldPoint - Position());
}
