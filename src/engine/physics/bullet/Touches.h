#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/bullet/BulletWorld.h"

/// Remembers which colliders touch, and tells the scene what began or ended with a step. Pairs are announced in the
/// order of their colliders' creation: trigger exits, then trigger entries, then contacts.
class Touches {
public:
    void FindContacts(BulletWorld& world);
    void FindTriggers(BulletWorld& world, btCollisionObject& body);
    /// Ends the step's search. A pair of which one collider is disabled by now is passed over.
    void Announce();

private:
    /// The older collider of a contact, or the trigger volume, is the first.
    struct Pair {
        Pair(Collider& first, Collider& second);
        bool IsLive() const;

        std::pair<std::uint64_t, std::uint64_t> Key;
        Ref<Collider> First;
        Ref<Collider> Second;
    };

    /// As the first collider sees it.
    struct Point {
        Pair Colliders;
        ContactPoint Contact;
        float Distance;
        float Impulse;
    };

    void AnnounceTriggers();
    void AnnounceContacts();
    static void AnnounceContact(std::span<const Point> points);

    std::vector<Point> Points;
    std::vector<Pair> Contacts;
    std::vector<Pair> EarlierContacts;
    std::vector<Pair> Overlaps;
    std::vector<Pair> EarlierOverlaps;
};
