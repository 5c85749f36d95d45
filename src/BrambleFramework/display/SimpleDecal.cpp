/*
 * Runs Activate at creation, at the start or when called, as ActivationType says. Each run casts a
 * ray and puts one decal at the hit in place of the earlier one.
 */
#include "BrambleFramework/display/SimpleDecal.h"

#include "BrambleFramework/logging/LogWrap.h"

void SimpleDecal::OnCreate() {
    if (ActivationType == Activation::OnAwake)
        Activate();
}

void SimpleDecal::OnStart() {
    if (ActivationType == Activation::OnStart)
        Activate();
}

void SimpleDecal::Activate() {
    const SceneObject& source = Owner();
    // Normalised for the cast, so the length of RayDirection does not matter and RayLength alone
    // sets the reach.
    const Vector3 direction = WorldSpace ? RayDirection : source.Rotation() * RayDirection;
    const std::optional<RaycastHit> hit =
        Physics::Raycast({source.Position() + OriginOffset, Normalised(direction)}, RayLength, Mask);
    if (!hit)
        return LogWrap::LogFormat(LogCat::Bramble,
                                  "Decal raycast did not hit anything from source object {0} at pos {1}, rot {2}",
                                  source.Name, source.Position(), ToEuler(source.Rotation()));

    // Comes after the return above, so a miss leaves the earlier decal standing.
    RemoveDecal();
    const Quaternion rotation = FromToRotation(Axis::Up, hit->Normal) * AngleAxis(RotOffset, hit->Normal);
    if (PfbDecal)
        Decal = PfbDecal->Instantiate(hit->Point + hit->Normal * Offset, rotation);
}

void SimpleDecal::RemoveDecal() {
    if (Decal)
        Decal->Destroy();
}
