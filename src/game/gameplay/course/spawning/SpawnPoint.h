#pragma once

#include "BrambleFramework/pooling/Pool.h"
#include "BrambleFramework/util/Bool3.h"
#include "engine/core/NamedEnum.h"
#include "engine/math/Random.h"

/// Which way a spawn point's count leans as the course gets harder.
NAMED_ENUM(SpawnAmt, RandHigh = 0, RandLow = 1);

/// Places pooled objects at points drawn within its box collider, or one at its own position when it has none, and
/// may place a fresh set again and again. The pool fills by one object a frame and goes with the spawn point.
class SpawnPoint : public Component {
public:
    std::string RscString; ///< The resource path of what it spawns.
    bool ActivateOnLoad = false;
    int NumMin = 1;
    int NumMax = 1;
    SpawnAmt NumMethod = SpawnAmt::RandHigh;
    Bool3 EvenSpacing;    ///< The axes along which the points are spread from face to face instead of drawn.
    Vector3 VaryPos{};    ///< Each point is moved by up to this much either way.
    float RespawnMin = 0; ///< Seconds between sets; with 0 there is only the first.
    float RespawnMax = 0;
    int PoolSize = 0; ///< The least; the pool always holds one whole set.

    void Activate();
    void Activate(int numMin, int numMax, Bool3 evenSpacing, Vector3 varyPos);
    /// Holds back the respawns.
    void Deactivate() { PlrKnockedOut = true; }

    /// Whether objects are being placed right now. One that is made then is a spare for a pool that ran dry, and when
    /// that happens depends on how the run goes.
    static bool IsPlacing() { return Placing; }
    /// Whether the first set has been placed.
    bool IsComplete() const { return Complete; }
    float GetRespawnTime() const { return RespawnTime; }
    /// None before the first activation.
    const Pool* ObjPool() const { return Pools.empty() ? nullptr : &Pools.back(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Brings a pooled object to life.
    virtual void Reset(SceneObject& obj, Vector3 pos, Quaternion rot);

    float RespawnTime = 0;
    bool PlrKnockedOut = false;

private:
    std::vector<Vector3> RandomPos(const Bounds& bounds, int count) const;
    Routine RunSpawning(std::vector<Vector3> positions, Quaternion rotation);
    void SetTfm(const std::vector<Vector3>& positions, Quaternion rotation);

    static inline bool Placing = false;

    std::vector<Pool> Pools; ///< One for each activation.
    Random Draws;            ///< What the pooled objects draw from as they are made.
    bool Complete = false;
};
