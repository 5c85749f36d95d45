/*
 * Gathers the touching pairs of a simulation step and turns them into messages to scene objects.
 * The searches append raw findings to `Points` and `Overlaps`; `Announce` then sorts them by key,
 * compares them with the pairs of the step before, and sends what differs. It ends by making this
 * step's pairs the earlier ones, so it belongs after the searches, once a step.
 */
#include "engine/physics/bullet/Touches.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Piece.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Calls `found` with a trigger volume and the piece of one body that is inside it.
template <class Found>
struct TriggerSearch : btCollisionWorld::ContactResultCallback {
    TriggerSearch(const btCollisionObject& body, Found found) : Body(body), Report(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Presence& other = Presence::Of(*proxy);
        return other.Trigger && other.Meets(Presence::Of(Body));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* volume, int, int,
                             const btCollisionObjectWrapper* visitor, int, int) override {
        // Bullet may pass the two objects in either order; after this, `volume` is the trigger.
        if (volume->getCollisionObject() == &Body)
            std::swap(volume, visitor);
        // Bullet can also report points with a gap still between the shapes, which are no overlap.
        if (point.getDistance() <= 0)
            Report(ColliderOf(*volume->getCollisionShape()), ColliderOf(*visitor->getCollisionShape()));
        return 0;
    }

    const btCollisionObject& Body;
    Found Report;
};

/// Calls `send` with the collider's object, and with its body's if that is another.
void ToColliderAndBody(const Collider& collider, const auto& send) {
    SceneObject& actor = collider.Actor();
    send(collider.Owner());
    // A collider on its body's own object would otherwise get the message twice.
    if (&actor != &collider.Owner())
        send(actor);
}

} // namespace

Touches::Pair::Pair(Collider& first, Collider& second)
    : Key(first.Serial(), second.Serial()), First(first), Second(second) {}

bool Touches::Pair::IsLive() const {
    return First && Second && First->IsActiveAndEnabled() && Second->IsActiveAndEnabled();
}

void Touches::FindContacts(BulletWorld& world) {
    btDispatcher& dispatcher = *world.Dynamics().getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            // A body can be stopped just short of a surface, and one that is shifted into it gets no impulse.
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // At distance 0.01 a point counts with impulse 2 but not with 0; at -0.01 it counts
            // with either.
            if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0)
                continue;
            Collider* first = &ColliderOf(*manifold.getBody0()->getCollisionShape(), point.m_index0);
            Collider* second = &ColliderOf(*manifold.getBody1()->getCollisionShape(), point.m_index1);
            ContactPoint contact{FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2),
                                 FromBullet(point.m_normalWorldOnB)};
            // Bullet's order of bodies says nothing about age. Serials 7 and 3 become the key (3,
            // 7), so that a pair is found again in the next step; the normal turns too, to keep
            // pointing towards the first collider.
            if (first->Serial() > second->Serial()) {
                std::swap(first, second);
                contact.Normal = -contact.Normal;
            }
            Points.push_back({{*first, *second}, contact, point.getDistance(), point.getAppliedImpulse()});
        }
    }
}

// May add the same pair several times, once for each point found; `AnnounceTriggers` removes the
// repeats.
void Touches::FindTriggers(BulletWorld& world, btCollisionObject& body) {
    TriggerSearch search(body, [this](Collider& volume, Collider& visitor) {
        if (&volume.Actor() != &visitor.Actor())
            Overlaps.emplace_back(volume, visitor);
    });
    world.Dynamics().contactTest(&body, search);
}

void Touches::Announce() {
    AnnounceTriggers();
    AnnounceContacts();
}

void Touches::AnnounceTriggers() {
    std::ranges::sort(Overlaps, {}, &Pair::Key);
    Overlaps.erase(std::ranges::unique(Overlaps, {}, &Pair::Key).begin(), Overlaps.end());

    // Sends for pairs missing from `except`, which must be sorted by key for the search. With A
    // and B earlier and B and C now, A exits and C enters.
    const auto announce = [](const std::vector<Pair>& pairs, const std::vector<Pair>& except, auto send) {
        for (const Pair& pair : pairs) {
            if (std::ranges::binary_search(except, pair.Key, {}, &Pair::Key) || !pair.IsLive())
                continue;
            (pair.First->Owner().*send)(*pair.Second);
            ToColliderAndBody(*pair.Second, [&](SceneObject& object) { (object.*send)(*pair.First); });
        }
    };
    announce(EarlierOverlaps, Overlaps, &SceneObject::SendTriggerExit);
    announce(Overlaps, EarlierOverlaps, &SceneObject::SendTriggerEnter);
    // Only now, as both calls above compare the two lists.
    EarlierOverlaps.swap(Overlaps);
    Overlaps.clear();
}

void Touches::AnnounceContacts() {
    // Brings the points of a pair together, deepest first; the position settles ties, so that the
    // order does not hang on Bullet's.
    std::ranges::sort(Points, {}, [](const Point& point) {
        const Vector3 at = point.Contact.Point;
        return std::tuple(point.Colliders.Key, point.Distance, at.x, at.y, at.z);
    });
    for (auto begin = Points.begin(); begin != Points.end();) {
        const Pair& pair = begin->Colliders;
        const auto end = std::find_if(begin, Points.end(), [&](const Point& p) { return p.Colliders.Key != pair.Key; });
        // Remembered even if not live, so a pair enabled later while still touching is not
        // announced as new. Taken from sorted runs, the list is itself sorted and free of repeats,
        // as the next step's search needs.
        Contacts.push_back(pair);
        if (!std::ranges::binary_search(EarlierContacts, pair.Key, {}, &Pair::Key) && pair.IsLive())
            AnnounceContact({begin, end});
        begin = end;
    }
    EarlierContacts.swap(Contacts);
    Contacts.clear();
    Points.clear();
}

// Needs at least one point, all of one pair. Normals (0, 1, 0) with impulses 2 and 3 give the
// first collider (0, 5, 0), and the second (0, -5, 0).
void Touches::AnnounceContact(std::span<const Point> points) {
    const Pair& pair = points.front().Colliders;
    Collision collision{pair.First.Get(), pair.Second.Get()};
    for (const Point& point : points) {
        collision.Contacts.push_back(point.Contact);
        collision.Impulse += point.Contact.Normal * point.Impulse;
    }
    const auto send = [&](SceneObject& object) { object.SendContact(collision); };
    ToColliderAndBody(*collision.Own, send);

    // `send` holds `collision` by reference, so it now delivers the other collider's view.
    std::swap(collision.Own, collision.Other);
    collision.Impulse = -collision.Impulse;
    for (ContactPoint& contact : collision.Contacts)
        contact.Normal = -contact.Normal;
    ToColliderAndBody(*collision.Own, send);
}
