#include "BrambleFramework/spawning/SpawnPoint.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Loading.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace Bramble {

void SpawnPoint::OnCreate() {
    if (ActivateOnLoad)
        Activate();
}

void SpawnPoint::Activate(int numMin, int numMax, Bool3 evenSpacing, Vector3 varyPos) {
    NumMin = numMin;
    NumMax = numMax;
    EvenSpacing = evenSpacing;
    VaryPos = varyPos;
    Activate();
}

void SpawnPoint::Activate() {
    RespawnTime = Random::Shared().Range(RespawnTimeMin, RespawnTimeMax);
    BoxCollider* box = Owner().Get<BoxCollider>();
    Positions positions = box ? RandomPos(box->WorldBounds(), DrawCount()) : Positions{Owner().Position()};
    VaryPositions(positions, VaryPos);

    // The pool of an earlier activation is about to be replaced, and nobody would own its copies.
    StopAllRoutines();
    DestroyCopies();
    StartRoutine(Spawn(std::move(positions), Owner().Rotation()));
    if (box)
        box->SetEnabled(false);
}

int SpawnPoint::DrawCount() const {
    const int count = Random::Shared().Range(NumMin, NumMax + 1);
    if (count < 0)
        LogWrap::LogErrorFormat("Invalid min to max range ({0}, {1}) resulted in {2}; it must be >= 0", NumMin, NumMax,
                                count);
    return std::max(count, 0);
}

SpawnPoint::Positions SpawnPoint::RandomPos(const Bounds& bounds, int amt) const {
    const bool even[] = {EvenSpacing.X, EvenSpacing.Y, EvenSpacing.Z};
    Positions positions(std::max(amt, 0));
    for (int i = 0; i < amt; ++i)
        for (int axis = 0; axis < 3; ++axis)
            positions[i][axis] = GetPos(bounds.Min[axis], bounds.Max[axis], even[axis], i, amt);
    return positions;
}

void SpawnPoint::VaryPositions(std::span<Vector3> positions, Vector3 variance) {
    for (Vector3& position : positions)
        for (int axis = 0; axis < 3; ++axis)
            position[axis] += Random::Shared().Range(-variance[axis], variance[axis]);
}

float SpawnPoint::GetPos(float min, float max, bool even, int idx, int total) {
    return even && total > 1 ? Lerp(min, max, float(idx) / float(total - 1)) : Random::Shared().Range(min, max);
}

bool SpawnPoint::LinkTemplate() {
    if (SpawnMethod == SpawnLink::Template ? !Template : RscName.empty()) {
        LogWrap::LogErrorFormat("Invalid prefab or resource name linked on {0}", Owner().Name);
        return false;
    }
    if (SpawnMethod == SpawnLink::Resource)
        Template = Util::LoadResourceGO(RscName);
    return Template != nullptr;
}

Routine SpawnPoint::Spawn(Positions positions, Quaternion rotation) {
    if (!LinkTemplate())
        co_return;
    ObjPool.emplace(Template, 0, nullptr);
    for (int missing = std::max(int(positions.size()), PoolSize); missing > 0; --missing) {
        ObjPool->Add();
        co_await NextFrame();
    }

    SetTfm(positions, rotation, *ObjPool);
    IsInit = true;
    while (RespawnTime > 0) {
        co_await Seconds(RespawnTime);
        SetTfm(positions, rotation, *ObjPool);
    }
}

void SpawnPoint::SetTfm(std::span<const Vector3> positions, Quaternion rot, Pool& pool) {
    for (Vector3 position : positions)
        Reset(pool.Get(), position, rot);
}

void SpawnPoint::Reset(SceneObject& obj, Vector3 pos, Quaternion rot) {
    obj.SetPose(pos, rot);
    obj.SetActive(true);
}

void SpawnPoint::DestroyCopies() {
    if (ObjPool)
        ObjPool->DestroyAll();
}

} // namespace Bramble
