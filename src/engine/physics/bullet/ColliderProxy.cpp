/*
 * Feeds one collider into the simulation, either as a piece offered to its body or as a static
 * object of its own. Sync picks the route anew each time, rebuilds the standalone object when its
 * piece has changed, and merely moves it when only the pose stamp has. Built doubles as the mark
 * that the object is in the world.
 */
#include "engine/physics/bullet/ColliderProxy.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/scene/SceneObject.h"

void ColliderProxy::Sync() {
    Piece piece(Source);
    if (Body && !Source.IsTrigger) {
        // Otherwise a collider that has just gained a body would be simulated twice.
        Leave();
        piece.Place = PlaceInBody();
        Body->Offer(piece);
        return;
    }

    piece.Place.Position = Source.Centre;
    if (Built != piece) {
        Leave();
        Enter(piece);
    } else if (Source.Owner().PoseStamp() != SeenStamp) {
        Place();
        World.Dynamics().updateSingleAabb(&Standalone);
    }
}

Pose ColliderProxy::PlaceInBody() const {
    // From the local placements alone, so that it stays the same to the bit wherever the body goes.
    const SceneObject& top = Body->Source.Owner();
    Pose place{Source.Centre};
    // The body's object must be the collider's own or an ancestor. A centre at x 1 under local
    // scale 2 and position 3 becomes 5; a top scale of 2 then makes it 10.
    for (const SceneObject* object = &Source.Owner(); object != &top; object = object->Parent()) {
        place.Position *= object->LocalScale();
        place = Pose{object->LocalPosition(), object->LocalRotation()} * place;
    }
    place.Position *= top.WorldScale();
    return place;
}

void ColliderProxy::Enter(const Piece& piece) {
    Built = piece;
    Traits = {.Layers = 1u << piece.Layer, .Trigger = piece.IsTrigger};
    Shape = piece.MakeShape();
    piece.ApplySurface(Standalone);
    Standalone.setCollisionShape(Shape.get());
    Standalone.setUserPointer(&Traits);
    Standalone.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 (piece.IsTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    Standalone.forceActivationState(ISLAND_SLEEPING);
    // Comes before the adding, which computes the bounds from the transform.
    Place();
    World.Dynamics().addCollisionObject(&Standalone, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
}

void ColliderProxy::Place() {
    const SceneObject& object = Source.Owner();
    Standalone.setWorldTransform(ToBullet(Pose{object.ToWorld(Source.Centre), object.Rotation()}));
    SeenStamp = object.PoseStamp();
}

void ColliderProxy::Leave() {
    if (Built)
        World.Dynamics().removeCollisionObject(&Standalone);
    Built.reset();
}
