/*
 * Activate settles the respawn time and the positions at once, then starts a routine that fills a
 * pool over several frames, places the first set and repeats it on a timer. Activate also forks
 * Draws, which the routine swaps in for the shared generator while it makes or places objects. A
 * knockout makes the routine skip sets without ending it.
 */
#include "game/gameplay/course/spawning/SpawnPoint.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/spawning/SpawnPoint.h"
#include "BrambleFramework/util/Loading.h"
#include "engine/core/Time.h"
#include "engine/math/SharedRandomSwap.h"
#include "engine/physics/Collider.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/course/Difficulty.h"

namespace {

constexpr std::string_view CrtSpawning = "RunSpawning";

} // namespace

void SpawnPoint::OnCreate() {
    if (ActivateOnLoad)
        Activate();
}

void SpawnPoint::OnEnable() {
    Listen(EventManager::OnKnockout, &SpawnPoint::Deactivate);
}

void SpawnPoint::OnDestroy() {
    for (Pool& pool : Pools)
        pool.DestroyAll();
}

void SpawnPoint::Activate(int numMin, int numMax, Bool3 evenSpacing, Vector3 varyPos) {
    NumMin = numMin;
    NumMax = numMax;
    EvenSpacing = evenSpacing;
    VaryPos = varyPos;
    Activate();
}

void SpawnPoint::Activate() {
    // Waits shorten as the course gets harder: a range of 2 to 4 seconds gives 3 to 4 on Easy and
    // 2 to 3 on Hard.
    RespawnTime = Difficulty::RandLow(RespawnMin, RespawnMax);

    std::vector positions{Owner().Position()};
    if (auto* box = Owner().Get<BoxCollider>()) {
        // The added 1 makes NumMax itself possible, as integer draws leave out their upper bound.
        const int count = NumMethod == SpawnAmt::RandLow ? Difficulty::RandLow(NumMin, NumMax + 1)
                                                         : Difficulty::RandHigh(NumMin, NumMax + 1);
        positions = RandomPos(box->WorldBounds(), count);
        // The box serves only to mark the area, so it is switched off once its bounds are read.
        box->SetEnabled(false);
    }
    Bramble::SpawnPoint::VaryPositions(positions, VaryPos);

    Draws = Random::Shared().Fork();
    // Activating again ends the earlier routine. The new one appends its own pool, and older pools
    // are kept until OnDestroy.
    StopRoutine(CrtSpawning);
    StartRoutine(CrtSpawning, RunSpawning(std::move(positions), Owner().Rotation()));
}

std::vector<Vector3> SpawnPoint::RandomPos(const Bounds& bounds, int count) const {
    const std::array even{EvenSpacing.X, EvenSpacing.Y, EvenSpacing.Z};
    std::vector<Vector3> positions;
    for (int i = 0; i < count; ++i) {
        Vector3& position = positions.emplace_back();
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = Bramble::SpawnPoint::GetPos(bounds.Min[axis], bounds.Max[axis], even[axis], i, count);
    }
    return positions;
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
Routine SpawnPoint::RunSpawning(std::vector<Vector3> positions, Quaternion rotation) {
    if (RscString.empty()) {
        LogWrap::LogError("Invalid resource string on " + Owner().Name, this);
        co_return;
    }
    const TemplatePtr source = Util::LoadResourceGO(RscString);
    if (!source)
        co_return;

    Pools.emplace_back(source, 0, nullptr);
    // Three positions and a PoolSize of 5 make five objects over five frames, two of them spare.
    for (int missing = std::max(int(positions.size()), PoolSize); missing > 0; --missing) {
        {
            // The inner scope ends the swap before the wait, or other code would draw from Draws
            // in the meantime.
            const SharedRandomSwap swap(Draws);
            Pools.back().Add();
        }
        co_await NextFrame();
    }
    SetTfm(positions, rotation);
    Complete = true;

    // Kept to a timetable, or every wait's rounding up to a frame would add to the next.
    for (double due = Time::Now() + RespawnTime; RespawnTime > 0; due += RespawnTime) {
        // If a wait of 2 seconds ends at 2.01, the next lasts 1.99.
        co_await Seconds(due - Time::Now());
        // A set skipped here is not made up for; the next try comes a full interval later.
        if (!PlrKnockedOut)
            SetTfm(positions, rotation);
    }
}

void SpawnPoint::SetTfm(const std::vector<Vector3>& positions, Quaternion rotation) {
    const SharedRandomSwap swap(Draws);
    // Raised around Get as well as Reset, so that an object the pool has to make on the spot can
    // tell from IsPlacing.
    Placing = true;
    for (const Vector3& position : positions)
        Reset(Pools.back().Get(), position, rotation);
    Placing = false;
}

void SpawnPoint::Reset(SceneObject& obj, Vector3 pos, Quaternion rot) {
    obj.SetPose(pos, rot);
    obj.SetActive(true);
}
