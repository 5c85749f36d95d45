#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/course/spawning/SpawnObstacle.h"
#include "game/gameplay/foe/FoeManager.h"
#include "game/gameplay/obstacles/ObstacleLoop.h"
#include "game/gameplay/player/PlayerRagdoll.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/versus/TwoGamesTest.h"

namespace {

constexpr int ChunkCount = 30;

/// Writes down each chunk of the course as it is laid, and carries the avatar along it unharmed.
class Surveyor : public Component {
public:
    std::vector<std::string> Notes;
    float Speed = 0; ///< Units a second.
    float X = Player::StartPos.x;

    /// Adds the pooled obstacles of the newest chunk, which come into being over the frames after it is laid.
    void NotePools() {
        for (const SpawnPoint* point : Newest()->GetAllInChildren<SpawnObstacle>())
            if (point->ObjPool())
                for (const Ref<SceneObject>& pooled : point->ObjPool()->GetAll())
                    if (const auto* damage = pooled ? pooled->Get<DamageTrigger>() : nullptr;
                        damage && damage->NetId >= 0)
                        Notes.back() += Format("pooled {0} id {1}\n", *pooled, damage->NetId);
    }

    static SceneObject* Newest() { return Scene::FindNamed("Course")->Children().back(); }

    void NoteChunk() {
        const SceneObject& chunk = *Newest();
        std::string& note = Notes.emplace_back(Format("{0} at {1}\n", chunk, chunk.Position()));
        for (const auto* loop : chunk.GetAllInChildren<ObstacleLoop>())
            note += Format("{0} cycle {1} from {2}\n", loop->Owner(), loop->GetCycleTime(), loop->GetPhase());
        for (const auto* point : chunk.GetAllInChildren<SpawnPoint>())
            note += Format("{0} every {1}\n", point->Owner(), point->GetRespawnTime());
        for (const auto* damage : chunk.GetAllInChildren<DamageTrigger>())
            note += Format("{0} at {1} id {2}\n", damage->Owner(), damage->Owner().Position(), damage->NetId);
        note += Format("next draw {0}\n", Random(Random::Shared()).Next());
    }

protected:
    // Subscribed after the streams, so the chunk is there and has not moved yet.
    void OnEnable() override { Listen(EventManager::OnChunk, &Surveyor::OnChunk); }

    void OnPhysicsStep() override {
        if (auto* body = Scene::FindWithTag<RigidBody>(Tags::Player); body && Speed > 0) {
            X += Speed * Time::Delta();
            body->Owner().SetPosition({X, Newest()->Position().y + 0.2f, 0});
            body->SetVelocity({});
        }
    }

private:
    void OnChunk(const ChunkEventArgs& e) {
        if (e.StreamId == 0)
            NoteChunk();
    }
};

using SameCourseTest = TwoGamesTest;

TEST_F(SameCourseTest, OneSeedLaysOneCourseWhateverTheFrameRateThemeAndPace) {
    const bool dawdles = IsFirst();
    Open(Purse, 0, dawdles ? AvatarRsc::A004_Panda : AvatarRsc::A012_Cyclops);
    const std::string theme = ToString(Avatars::GetActiveDefinition().Theme);
    ASSERT_NE(Meet(theme), theme);
    FrameTime = dawdles ? 1.f / 30 : 1.f / 144;
    auto& surveyor = Spawn<Surveyor>();
    Pair(IsFirst());
    Start();
    // Nothing knocks out an avatar without a ragdoll, but every other trigger still acts on it.
    Avatar().Get<PlayerRagdoll>()->Remove();
    Scene::Find<FoeManager>()->Owner().SetActive(false);

    int bursts = 0;
    for (int laid = 1; laid <= ChunkCount; ++laid) {
        surveyor.Speed = 3;
        RunSeconds(0.8);
        surveyor.NotePools();
        EXPECT_EQ(surveyor.Notes[laid - 1], Meet(surveyor.Notes[laid - 1])) << "chunk " << laid;
        ASSERT_FALSE(HasFailure());

        surveyor.Speed = 0.001f;
        // Long enough for the pools to run dry, and make spares that the other game never needs.
        for (int second = 0; dawdles && second < 20; ++second) {
            const std::vector<DamageTrigger*> obstacles = Scene::FindAll<DamageTrigger>();
            for (DamageTrigger* obstacle : obstacles) {
                const bool isPooled = !obstacle->Owner().Parent() && obstacle->Owner().Get<Obstacle>();
                if (isPooled || (second == 0 && obstacle == obstacles.back() && obstacle->NetId >= 0)) {
                    obstacle->Deactivate(*Avatar().Get<PlayerShield>());
                    ++bursts;
                }
            }
            RunSeconds(1);
        }
        surveyor.Speed = dawdles ? 3 : 8;
        ASSERT_TRUE(RunUntil([&] { return std::ssize(surveyor.Notes) > laid; }, 60));
    }
    EXPECT_EQ(bursts > 0, dawdles);
    Meet();
}

} // namespace
