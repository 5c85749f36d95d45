/*
 * Checks the real chunks, first as content and then in play. The content tests go through the
 * enums and load what belongs to each value, so a new value without its templates fails. The play
 * tests lay one chunk with Lay, drive the avatar with RunTo and read its position or whether it is
 * knocked out. Lay reseeds the shared random generator, which ties the layout of a chunk to the
 * seed passed in.
 */
#include "content/ChunkTest.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/course/LoadTrigger.h"
#include "game/gameplay/course/spawning/SpawnObstacle.h"
#include "game/gameplay/obstacles/Obstacle.h"
#include "game/gameplay/obstacles/ObstacleReset.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/gameplay/triggers/JumpTrigger.h"
#include "game/gameplay/triggers/PlayerTrigger.h"
#include "game/gameplay/triggers/RevivePosTrigger.h"
#include "game/gameplay/triggers/ZoomTrigger.h"
#include "game/gameplay/triggers/bouncy/BigBallTrigger.h"
#include "game/gameplay/triggers/bouncy/TrampolineTrigger.h"
#include "game/gameplay/triggers/cheering/ConfettiTrigger.h"
#include "game/gameplay/triggers/cheering/GoalTrigger.h"
#include "game/gameplay/triggers/cheering/SpinCycleTrigger.h"
#include "support/EventSpy.h"

#include <set>
#include <typeindex>

namespace {

template <NamedEnum Kind>
std::set<Kind> EveryKind() {
    // ErrorNotSet marks an unset value and has no content, so it is taken out before anything is
    // loaded or compared.
    const auto values = EnumValues<Kind>();
    std::set<Kind> kinds(values.begin(), values.end());
    kinds.erase(Kind::ErrorNotSet);
    return kinds;
}

template <NamedEnum Kind>
void ExpectAllAmong(const std::set<Kind>& used) {
    for (const Kind kind : EveryKind<Kind>())
        EXPECT_TRUE(used.contains(kind)) << ToString(kind);
}

template <NamedEnum Kind>
void ExpectInEveryTheme(std::size_t count) {
    // The exact count is pinned, so adding or removing a kind means changing the number in the
    // test too.
    EXPECT_EQ(EveryKind<Kind>().size(), count);
    for (const Kind kind : EveryKind<Kind>()) {
        const std::string path = ResourceNames::Get(kind);
        EXPECT_TRUE(Resources::Load<Template>(path)) << path;
        for (const ThemeRsc theme : EnumValues<ThemeRsc>()) {
            // The name of a themed look is the path of the plain template with the theme's name
            // straight after it.
            const std::string variant = path + std::string(ToString(theme));
            const TemplatePtr looks = Resources::Load<Template>(variant);
            ASSERT_TRUE(looks) << variant;
            SceneObject& copy = looks->Instantiate();
            EXPECT_TRUE(copy.GetInChildren<Renderer>()) << variant;
            EXPECT_FALSE(copy.GetInChildren<Collider>()) << variant << " would change the game";
            copy.Destroy();
        }
    }
}

} // namespace

TEST_F(ChunkTest, EveryChunkAndObstacleIsSeenInEveryTheme) {
    ExpectInEveryTheme<ChunkRsc>(22);
    ExpectInEveryTheme<ObstacleRsc>(34);
}

TEST_F(ChunkTest, TheChunksUseEveryObstacleActionAndTrigger) {
    std::set<ObstacleRsc> obstacles;
    std::set<PlayerAction> actions;
    std::set<std::type_index> triggers;
    // Far into a run, where no obstacle is held back.
    LevelStream::ChunkTotal[0] = 7;
    for (const ChunkRsc kind : EveryKind<ChunkRsc>()) {
        // ChallengeWin does not take part, so an obstacle, action or trigger found only there
        // would be reported as unused.
        if (kind == ChunkRsc::ChallengeWin)
            continue;
        SceneObject& chunk = Resources::Load<Template>(ResourceNames::Get(kind))->Instantiate();
        RunSeconds(0.3);
        // typeid of the dereferenced pointer gives the type of the actual object, so a derived
        // trigger counts as itself and not as its base.
        for (const Trigger* trigger : chunk.GetAllInChildren<Trigger>())
            triggers.insert(typeid(*trigger));
        for (const PlayerTrigger* trigger : chunk.GetAllInChildren<PlayerTrigger>())
            actions.insert(trigger->PlrAction);
        for (const Obstacle* obstacle : chunk.GetAllInChildren<Obstacle>())
            obstacles.insert(obstacle->RscMesh);
        // The first object speaks for its whole pool. If a pool were still empty after the 0.3
        // seconds, at() would throw.
        for (const SpawnObstacle* point : chunk.GetAllInChildren<SpawnObstacle>())
            obstacles.insert(point->ObjPool()->GetAll().at(0)->Get<Obstacle>()->RscMesh);
        chunk.Destroy();
        RunFrames();
    }

    ExpectAllAmong(obstacles);
    ExpectAllAmong(actions);
    for (const std::type_info* kind :
         {&typeid(LoadTrigger), &typeid(RevivePosTrigger), &typeid(DamageTrigger), &typeid(JumpTrigger),
          &typeid(TrampolineTrigger), &typeid(BigBallTrigger), &typeid(GoalTrigger), &typeid(ConfettiTrigger),
          &typeid(SpinCycleTrigger), &typeid(ZoomTrigger), &typeid(ObstacleReset)})
        EXPECT_TRUE(triggers.contains(*kind)) << kind->name();
}

TEST_F(ChunkTest, PoolsDoNotGrowAndRespawnsDrawNothingEvenAfterTwoBursts) {
    for (const ChunkRsc kind : {ChunkRsc::Dreadmill, ChunkRsc::Goalposts})
        for (int seed = 0; seed < 6; ++seed) {
            Lay(kind, {2, 0, 0}, seed);
            std::vector<std::pair<const Pool*, std::vector<Ref<SceneObject>>>> pools;
            for (const SpawnObstacle* point : Laid->GetAllInChildren<SpawnObstacle>()) {
                // The pool's list is copied here, before anything is burst, to compare with later.
                // The references into the vector hold only until the next emplace_back, so they
                // are used at once.
                const auto& [pool, first] = pools.emplace_back(point->ObjPool(), point->ObjPool()->GetAll());
                first.at(0)->Destroy();
                first.at(1)->Destroy();
            }
            // The copy stays where the shared generator is now. If nothing draws in the next 20
            // seconds, both give the same next value; a single draw in between would set them
            // apart.
            Random before = Random::Shared();
            RunSeconds(20);

            EXPECT_EQ(Random::Shared().Value(), before.Value());
            // Without a pool the loop below would check nothing and still pass.
            ASSERT_FALSE(pools.empty());
            // An object appended to a pool would take the last place, so the last one must still
            // be the one from the copied list.
            for (const auto& [pool, first] : pools)
                EXPECT_EQ(pool->GetAll().back().Get(), first.back().Get()) << ToString(kind) << ' ' << seed;
        }
}

TEST_F(ChunkTest, DitheringEndsInTheWaterOrOnTheCentreLineButNeverInATrap) {
    using enum ChunkRsc;
    const std::pair<ChunkRsc, float> starts[]{{PendulumHop, 3}, {PendulumHop, 14}, {BigBalls, 13}, {SpikePit, 2},
                                              {SpinCycle, 7},   {ScoopRun, 6},     {Sliders, 29}};
    // The pauses and distances come from a generator of their own, because Lay reseeds the shared
    // one. Its fixed seed makes the whole sequence repeatable, but each case depends on the draws
    // of those before it.
    Random whim(7);
    for (const auto& [kind, x] : starts) {
        int finishes = 0;
        for (int seed = 0; seed < 16; ++seed) {
            Lay(kind, {x, 0, 0}, seed);
            // With the damage triggers gone, a knock-out in this test cannot come from one of
            // them.
            for (DamageTrigger* hazard : Laid->GetAllInChildren<DamageTrigger>())
                hazard->Owner().Destroy();
            const float end = Laid->Get<Chunk>()->Endpoint->Position().x - 1;
            // A spurt covers between 0.2 and 4 but is cut off at the end line, and a pause follows
            // it. The loop stops early when RunTo fails, which means a knock-out or 20 seconds
            // without arriving.
            for (int spurts = whim.Range(0, 9); spurts > 0 && RunTo(std::min(end, Feet().x + whim.Range(0.2f, 4.f)));
                 --spurts)
                RunSeconds(whim.Range(0.1f, 1.5f));

            const bool finished = !IsKnockedOut() && RunTo(end);
            const bool onLine = std::abs(Feet().z) < 0.02f && Avatar->Forward().x > 0.999f;
            // An avatar that finished must be on the line and face along it; one that did not must
            // be knocked out. One that is merely stuck, neither there nor knocked out, fails: that
            // is the trap.
            EXPECT_TRUE(finished ? onLine : IsKnockedOut()) << Format("{0}, seed {1}: at {2}", kind, seed, Feet());
            finishes += finished;
        }
        // At least one of the 16 seeds has to get through, or a chunk that knocks out everyone
        // would pass.
        EXPECT_GT(finishes, 0) << ToString(kind);
    }
}

TEST_F(ChunkTest, ASwayingSliderCarriesItsRiderOutAndBackToTheCentreLine) {
    Lay(ChunkRsc::Sliders, {4, 0, 0});
    const SceneObject& slider = *Laid->GetInChildren<SpawnObstacle>()->ObjPool()->GetAll().at(0);
    const auto awaitSliderAt = [&](float z) {
        return RunUntil([&] { return std::abs(slider.Position().z - z) < 0.05f; });
    };
    // The avatar sets off when the slider is close to the centre line, so that the slider is there
    // to step on.
    ASSERT_TRUE(awaitSliderAt(-0.3f));
    ASSERT_TRUE(RunTo(slider.Position().x));

    // The seat is the rider's sideways offset from the slider. If it hardly changes in 10 seconds,
    // the rider has moved with the slider.
    const float seat = Feet().z - slider.Position().z;
    RunSeconds(10);
    EXPECT_NEAR(Feet().z - slider.Position().z, seat, 0.15f);

    // The order matters: the slider is first seen far out at 2.1 and then at 0.6, so it is on its
    // way back in when the avatar leaves.
    ASSERT_TRUE(awaitSliderAt(2.1f) && awaitSliderAt(0.6f));
    ASSERT_TRUE(RunTo(slider.Position().x + 2.2f));
    EXPECT_NEAR(Feet().z, 0, 0.02f);
}

TEST_F(ChunkTest, ThePlayerClimbsOutOfThePitAndARivalJumpsOut) {
    // Each tag is paired with the number of jumps expected: none for the player, one for the
    // rival.
    for (const auto& [tag, jumps] : {std::pair{Tags::Player, 0}, {Tags::PlrBot, 1}}) {
        Lay(ChunkRsc::SpikePit, {18.5f, -1, 0});
        Avatar->Tag = tag;
        // The spy is made after Lay, so it does not count jumps from the landing.
        const EventSpy jumped(EventManager::OnJump);
        EXPECT_TRUE(RunTo(24)) << tag;
        EXPECT_NEAR(Feet().y, 0, 0.02f) << tag;
        EXPECT_EQ(jumped.Count(), jumps) << tag;
    }
}
