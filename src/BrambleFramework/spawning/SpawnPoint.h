#pragma once

#include "BrambleFramework/pooling/Pool.h"
#include "BrambleFramework/util/Bool3.h"

#include <optional>
#include <span>

namespace Bramble {

/// Whether a spawn point is given its template, or the template's resource path.
enum class SpawnLink { Template, Resource };

/// Scatters copies of a template over its object's box collider or, without one, puts a single copy at its own place.
/// The copies come from a pool that fills by one a frame, and go when the spawn point does.
class SpawnPoint : public Component {
public:
    using Positions = std::vector<Vector3>;

    SpawnLink SpawnMethod = SpawnLink::Template;
    TemplatePtr Template;
    std::string RscName;
    bool ActivateOnLoad = false;
    int NumMin = 1; ///< The range of the number of copies, both ends included.
    int NumMax = 1;
    Bool3 EvenSpacing;        ///< Along these axes the copies run from face to face of the box.
    Vector3 VaryPos{};        ///< How far each copy is moved at random, to either side.
    float RespawnTimeMin = 0; ///< The range of the seconds between two sets of copies; 0 spawns only once.
    float RespawnTimeMax = 0;
    int PoolSize = 0; ///< The least number of copies to make beforehand.

    std::optional<Pool> ObjPool; ///< Exists once spawning has begun.
    bool IsInit = false;         ///< The first set of copies is in place.

    void Activate();
    void Activate(int numMin, int numMax, Bool3 evenSpacing, Vector3 varyPos);

    /// Places a copy from `pool` at each position.
    void SetTfm(std::span<const Vector3> positions, Quaternion rot, Pool& pool);
    Positions RandomPos(const Bounds& bounds, int amt) const;
    static void VaryPositions(std::span<Vector3> positions, Vector3 variance);
    /// One coordinate of copy `idx` of `total`.
    static float GetPos(float min, float max, bool even, int idx, int total);

protected:
    void OnCreate() override;
    void OnDestroy() override { DestroyCopies(); }
    /// Places one copy and shows it.
    virtual void Reset(SceneObject& obj, Vector3 pos, Quaternion rot);

private:
    int DrawCount() const;
    bool LinkTemplate();
    Routine Spawn(Positions positions, Quaternion rotation);
    void DestroyCopies();

    float RespawnTime = 0;
};

} // namespace Bramble
