/*
 * Holds the one running simulation and keeps a proxy in it for every enabled body, collider and
 * joint. Changes only clear flags; Link and Sync do the work later, when a step, a query or a
 * showing needs it. A step goes from BeginStep to Step, which syncs, simulates, shows the new
 * poses and then announces the touches. Link must come before anything that relies on the order of
 * the bodies or on a proxy's body.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/JointProxy.h"
#include "engine/physics/bullet/Touches.h"
#include "engine/scene/SceneObject.h"

#include <bit>

namespace {

template <class Proxy>
using Proxies = std::vector<std::unique_ptr<Proxy>>;

struct Simulation {
    // Declared first, so it is made before the proxies that are built on it and destroyed after
    // them.
    BulletWorld World;
    Proxies<BodyProxy> Bodies; ///< Once linked, every body comes after those above it.
    Proxies<ColliderProxy> Colliders;
    Proxies<JointProxy> Joints;
    Touches Touching;
    bool Linked = true;
    bool Synced = true; ///< Nothing came or went since the last `Sync`.
    bool Stepping = false;

    BodyProxy* ProxyOf(const RigidBody* body) const;
    void Link();
    void Sync();
};

std::unique_ptr<Simulation> Running;

// Made on first use, so the first call after Clear starts an empty simulation.
Simulation& Sim() {
    if (!Running)
        Running = std::make_unique<Simulation>();
    return *Running;
}

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

template <class Proxy, class Source>
void Drop(Proxies<Proxy>& proxies, const Source& source) {
    std::erase_if(proxies, [&](const auto& proxy) { return &proxy->Source == &source; });
    Sim().Synced = false;
}

BodyProxy* Simulation::ProxyOf(const RigidBody* body) const {
    if (body)
        for (const auto& proxy : Bodies)
            if (&proxy->Source == body)
                return proxy.get();
    return nullptr;
}

void Simulation::Link() {
    if (std::exchange(Linked, true))
        return;
    // Parents come before their children. The stable sort leaves bodies of equal depth in the
    // order they had, which keeps steps and hashes repeatable.
    std::ranges::stable_sort(Bodies, {}, [](const auto& body) { return Depth(body->Source.Owner()); });
    for (const auto& body : Bodies)
        body->FindFamily();
    // Looked up again on each relink, since a removed body takes its proxy with it.
    for (const auto& collider : Colliders)
        collider->Body = ProxyOf(collider->Source.Body());
    for (const auto& joint : Joints)
        joint->Link(ProxyOf(joint->Source.Owner().Get<RigidBody>()), ProxyOf(joint->Source.ConnectedBody()));
}

void Simulation::Sync() {
    Link();
    for (const auto& collider : Colliders)
        collider->Sync();
    for (const auto& body : Bodies)
        body->Sync();
    for (const auto& joint : Joints)
        joint->Sync();
    Synced = true;
}

} // namespace

void PhysicsWorld::Add(Collider& collider) {
    Simulation& sim = Sim();
    sim.Colliders.push_back(std::make_unique<ColliderProxy>(sim.World, collider));
    // A new collider changes no link but its own, so its body is found at once and no relink is
    // asked for.
    sim.Colliders.back()->Body = sim.ProxyOf(collider.Body());
    sim.Synced = false;
}

void PhysicsWorld::Add(RigidBody& body) {
    Sim().Bodies.push_back(std::make_unique<BodyProxy>(Sim().World, body));
    Relink();
}

void PhysicsWorld::Add(Joint& joint) {
    Sim().Joints.push_back(std::make_unique<JointProxy>(Sim().World, joint));
    Relink();
}

void PhysicsWorld::Remove(Collider& collider) {
    Drop(Sim().Colliders, collider);
}

void PhysicsWorld::Remove(RigidBody& body) {
    // The joints let go while the body's proxy still exists; Drop destroys it.
    for (const auto& joint : Sim().Joints)
        joint->LetGoOf(body);
    Drop(Sim().Bodies, body);
    Relink();
}

void PhysicsWorld::Remove(Joint& joint) {
    Drop(Sim().Joints, joint);
}

void PhysicsWorld::Relink() {
    // Sync begins with Link, but a query within a step looks at Synced alone, so both flags have
    // to fall.
    Sim().Linked = Sim().Synced = false;
}

void PhysicsWorld::BeginStep() {
    Show(1);
    // The end of the last step becomes the start of this one.
    for (const auto& body : Sim().Bodies)
        body->Source.Previous = body->Source.Current;
    Sim().Stepping = true;
}

void PhysicsWorld::Step(float delta) {
    Simulation& sim = Sim();
    // Takes in whatever was changed since BeginStep, including moves that queries within the step
    // did not sync.
    sim.Sync();
    for (const auto& body : sim.Bodies)
        body->BeginStep(delta);
    sim.World.Step(delta);
    for (const auto& body : sim.Bodies)
        body->EndStep();
    // The objects take their new poses before touches are sought and announced, so those who are
    // told of a touch find them in place.
    Show(1);

    sim.Touching.FindContacts(sim.World);
    for (const auto& body : sim.Bodies)
        if (body->IsSolid())
            sim.Touching.FindTriggers(sim.World, body->Simulated());
    sim.Touching.Announce();
    // Lowered last, so that queries made during Announce still count as within the step.
    sim.Stepping = false;
}

void PhysicsWorld::Show(float blend) {
    Simulation& sim = Sim();
    // Showing runs in the order of Bodies, so a parent's object has moved before its child's is
    // placed.
    sim.Link();
    // All look before any moves, or a body would take the move of the one above it for a teleport.
    for (const auto& body : sim.Bodies)
        if (body->Source.Leads)
            body->Source.FollowObject();
    for (const auto& body : sim.Bodies)
        if (body->Source.Leads)
            body->Source.Show(blend);
}

void PhysicsWorld::Clear() {
    Running.reset();
}

BulletWorld& PhysicsWorld::ForQuery() {
    Simulation& sim = Sim();
    // Within a step many may ask, and little but the bodies has moved since the last one.
    if (!sim.Synced || !sim.Stepping)
        sim.Sync();
    return sim.World;
}

std::uint64_t PhysicsWorld::Hash() {
    // The digest depends on the order of the bodies, so they have to be sorted first.
    Sim().Link();
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](const auto& values) {
        for (int i = 0; i < values.length(); ++i)
            hash = (hash ^ std::bit_cast<std::uint32_t>(values[i])) * 0x100000001b3;
    };
    for (const auto& proxy : Sim().Bodies) {
        if (const RigidBody& body = proxy->Source; body.Leads) {
            mix(body.Current.Position);
            mix(body.Current.Rotation);
            mix(body.Linear);
            mix(body.Angular);
        }
    }
    return hash;
}
