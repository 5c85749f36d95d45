#pragma once

#include "content/world/World.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerMovement.h"
#include "game/gameplay/player/PlayerRagdoll.h"
#include "game/rewards/avatars/Avatars.h"
#include "support/GameTest.h"

/// One real chunk at the origin, over the water, and a real avatar on it.
class ChunkTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartUp();
        AddWorld(SceneObject::Create("World"));
    }

    /// Lays the chunk in place of the last, at its hardest, and stands a new avatar at `feet`.
    void Lay(ChunkRsc kind, Vector3 feet, int seed = 1) {
        for (const Ref<SceneObject>& old : {Laid, Avatar})
            if (old)
                old->Destroy();
        RunFrames();
        Random::Shared().Seed(seed);
        LevelStream::ChunkTotal[0] = ChunksBefore;
        Laid = Resources::Load<Template>(ResourceNames::Get(kind))->Instantiate();

        Avatar = Avatars::GetRscModel(0)->Instantiate();
        Avatar->Add<Player>().Definition = &Avatars::GetActiveDefinition();
        EventManager::FireGame();
        Avatar->SetPosition(feet);
        RunSeconds(0.3);
    }

    /// Holds until the avatar is past `x` or knocked out, and says whether it got there.
    bool RunTo(float x) {
        Hold();
        const bool ended = RunUntil([&] { return IsKnockedOut() || Feet().x >= x; }, 20);
        Release();
        return ended && !IsKnockedOut();
    }

    Vector3 Feet() const { return Avatar->Position(); }
    bool IsKnockedOut() const { return Avatar->Get<PlayerRagdoll>()->IsRagdolled(); }

    int ChunksBefore = 10;
    Ref<SceneObject> Laid;
    Ref<SceneObject> Avatar;
};
