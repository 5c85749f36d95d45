/*
 * Covers how objects are handed out and reused: pools of copies, singletons that outlast a scene,
 * weighted random choice, and spawn points that use a pool. A pool treats an active copy as in
 * use, which ties the tests together: whoever takes a copy has to activate it. Destruction and
 * spawning take effect over frames, so the tests run some before they look.
 */
#include "BrambleFramework/pooling/Singleton.h"
#include "BrambleFramework/pooling/WRand.h"
#include "BrambleFramework/spawning/SpawnPoint.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::FloatNear, testing::Gt, testing::HasSubstr,
    testing::IsEmpty, testing::Lt, testing::Pair, testing::Pointwise, testing::SizeIs;

class OnlyOne : public Singleton<OnlyOne> {};

class PoolingTest : public EngineTest {
protected:
    // Copies waiting inactive in a pool are not found, so this gives the ones in play.
    static std::vector<SceneObject*> Shown() { return Scene::FindAllWithTag("Copy"); }

    const TemplatePtr Copy = Template::Make("Copy", [](SceneObject& root) { root.Tag = "Copy"; });
};

TEST_F(PoolingTest, APoolDropsDestroyedCopiesAndGrowsOnlyWhenAllAreInUse) {
    SceneObject& parent = SceneObject::Create("Parent");
    Pool pool(Copy, 2, &parent);
    const std::vector copies = pool.GetAll();
    // The pool is not told about this. It has to notice the dead copy itself, skip it and drop it
    // from its list.
    copies[0]->Destroy();
    EXPECT_EQ(&pool.Get(), copies[1].Get());
    EXPECT_THAT(pool.GetAll(), SizeIs(1));

    // Being active is what marks a copy as taken. With none left the pool makes a new one, still
    // inactive and under the same parent.
    copies[1]->SetActive(true);
    const SceneObject& added = pool.Get();
    EXPECT_FALSE(added.IsActive());
    EXPECT_EQ(added.Parent(), &parent);
    EXPECT_THAT(pool.GetAll(), SizeIs(2));

    pool.DestroyAll();
    RunFrames();
    EXPECT_THAT(parent.Children(), IsEmpty());
}

TEST_F(PoolingTest, ASingletonOutlivesItsSceneAndRefusesASecond) {
    // The singleton sits on a child object, so surviving the scene change must work for an object
    // that has a parent too.
    const Ref<OnlyOne> first = SceneObject::Create("Parent").AddChild("First").Add<OnlyOne>();
    const Ref<OnlyOne> second = SceneObject::Create("Second").Add<OnlyOne>();
    RunFrames();
    // The reference turns false because the second instance has been destroyed, not just ignored.
    EXPECT_FALSE(second);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("singleton class 'OnlyOne' on 'Second'")));

    Scene::Register("Empty", [](SceneObject&) {});
    Scene::Load("Empty");
    RunFrames();
    ASSERT_TRUE(first);
    EXPECT_TRUE(OnlyOne::I == first);
    first->Owner().Destroy();
    RunFrames();
    EXPECT_FALSE(OnlyOne::IsInit());
}

TEST_F(PoolingTest, WeightsSetTheOdds) {
    WRand<int> choice;
    // With nothing to choose from, the result is the default value of the type.
    EXPECT_EQ(choice.GetRand(), 0);
    // The second 3 is refused with an error. Removing 2 twice and editing it once it is gone give
    // the other two errors. What remains is 1 with weight 1 and 3 with weight 3, a total of 4.
    for (int item : {1, 2, 3, 3})
        choice.Add(item, 1);
    choice.Edit(3, 3);
    choice.Remove(2);
    choice.Remove(2);
    choice.Edit(2, 9);
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    EXPECT_EQ(choice.Max(), 4);

    std::map<int, int> picks;
    for (int i = 0; i < 4000; ++i)
        ++picks[choice.GetRand()];
    // The expected count for 3 is 4000 * 3 / 4 = 3000 with a standard deviation of about 27, so a
    // margin of 100 is more than three deviations.
    EXPECT_THAT(picks, ElementsAre(Pair(1, Gt(0)), Pair(3, AllOf(Gt(2900), Lt(3100)))));
}

TEST_F(PoolingTest, ASpawnPointFillsItsPoolAndThenSpreadsCopiesOverItsBox) {
    SceneObject& object = SceneObject::Create("Point");
    auto& box = object.Add<BoxCollider>();
    box.Size = {10, 2, 2};
    auto& point = object.Add<Bramble::SpawnPoint>();
    point.Template = Copy;
    point.PoolSize = 5;
    point.Activate(3, 3, {.X = true}, {});
    // The box only marks out the area, so its collider is switched off.
    EXPECT_FALSE(box.IsEnabled());

    // The five copies are not ready at once: after four frames nothing is shown, and the fifth
    // completes the pool and lets the waiting activation go ahead.
    RunFrames(4);
    EXPECT_THAT(Shown(), IsEmpty());
    RunFrames();
    EXPECT_TRUE(point.IsInit);
    std::vector<float> xs;
    for (const SceneObject* copy : Shown())
        xs.push_back(copy->Position().x);
    // Three copies over a width of 10 stand at both edges and in the middle.
    EXPECT_THAT(xs, Pointwise(FloatNear(1e-4f), {-5, 0, 5}));

    point.Activate();
    RunFrames(10);
    // The copies belong to the point and must disappear with it.
    object.Destroy();
    RunFrames(2);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(PoolingTest, ASpawnPointWithoutABoxRespawnsOneCopyAndNeedsATemplate) {
    auto& point = SceneObject::Create("Point").Add<Bramble::SpawnPoint>();
    point.Activate();
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("linked on Point")));

    point.Template = Copy;
    point.RespawnTimeMin = point.RespawnTimeMax = 1;
    point.Activate(5, 5, {}, {});
    // With one second between spawns, copies appear at about 0, 1 and 2 seconds. Stopping at 2.5
    // keeps clear of the next one.
    RunSeconds(2.5);
    EXPECT_THAT(Shown(), SizeIs(3));
}
