/*
 * Checks the life of scene objects, components, scenes and routines by the order in which things
 * happen. A probe component writes each of its lifecycle calls, pings and routine steps to one
 * shared list. Tests act on the scene, run frames, then take the list and compare it with the
 * expected order. Taking the list empties it, so each comparison covers what happened since the
 * one before.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> Steps;
Event<> OnPing;

std::vector<std::string> TakeSteps() {
    return std::exchange(Steps, {});
}

class Probe : public Component {
public:
    std::string Label;

    // Notes before it waits, so the first note comes as soon as the routine starts and one more
    // wait follows the last note. The parameters are held by value because the routine outlives
    // the call that made it.
    Routine Count(Wait wait, int times) {
        for (int i = 0; i < times; ++i) {
            Note(std::to_string(i));
            co_await wait;
        }
    }

    Routine StopMidway() {
        co_await Count(NextFrame(), 2);
        // Stops the very routine that is running. It still goes on to its next wait, so "stopped"
        // is noted, but it is not resumed after that.
        StopAllRoutines();
        Note("stopped");
        co_await NextFrame();
        Note("never");
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        // Subscribes again on each enabling, which relies on the subscription ending when the
        // component is disabled.
        Listen(OnPing, &Probe::Ping);
        Note("enable");
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Ping() { Note("ping"); }
    void Note(const std::string& step) { Steps.push_back(Label + step); }
};

// Runs one frame so that the start step is over, then forgets the steps so far. Tests thus begin
// with a running probe and an empty list.
Probe& StartedProbe(Runtime& runtime) {
    Probe& probe = SceneObject::Create("Probe").Add<Probe>();
    runtime.Frame();
    Steps.clear();
    return probe;
}

using SceneTest = EngineTest;
using RoutineTest = EngineTest;

} // namespace

TEST_F(SceneTest, ATemplateIsWholeBeforeItsStepsRunParentFirst) {
    const Template tree("Tree", [](SceneObject& root) {
        // The child gets its probe before the root does, and labels are set after the probes are
        // added. Steps run during building would come in the wrong order and without labels.
        root.AddChild("Child").Add<Probe>().Label = "child ";
        root.Add<Probe>().Label = "root ";
        SceneObject& hidden = root.AddChild("Hidden");
        hidden.Add<Probe>().Label = "hidden ";
        hidden.SetActive(false);
    });
    SceneObject& root = tree.Instantiate();
    EXPECT_THAT(TakeSteps(), ElementsAre("root create", "root enable", "child create", "child enable"));
    RunFrames(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("root start", "child start"));

    // Creation was put off while the object was inactive, and now happens at once, without waiting
    // for a frame.
    root.Child("Hidden")->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Ref<Probe> probe = StartedProbe(*Engine);
    const std::size_t before = Object::LiveCount();
    probe->Owner().Destroy();
    // Destroy has only marked the object, so it still hears this ping and its handle still holds.
    // The ping after the frame must go unheard.
    OnPing.Fire();
    ASSERT_TRUE(probe);
    RunFrames();
    OnPing.Fire();
    EXPECT_THAT(TakeSteps(), ElementsAre("ping", "disable", "destroy"));
    // Two fewer: the object and its probe.
    EXPECT_EQ(Object::LiveCount(), before - 2);

    SceneObject::Create("Successor").Add<Probe>();
    EXPECT_FALSE(probe) << "a reused slot must not revive an old handle";
}

TEST_F(SceneTest, ATreeHungOnADestroyedObjectAtTheLastMomentGoesWithIt) {
    struct Hanger : Component {
        Ref<SceneObject> Branch, Onto;
        // Runs while the frame's destruction is under way and hangs the branch on a trunk already
        // marked. Neither the branch nor its leaf was itself destroyed by a call, so both must be
        // found through their parent.
        void OnDestroy() override { Branch->SetParent(Onto.Get()); }
    };
    // Older than its parent, so that no single pass in the order of creation reaches it.
    const Ref<SceneObject> leaf = SceneObject::Create("Leaf");
    auto& hanger = SceneObject::Create("Hanger").Add<Hanger>();
    hanger.Branch = SceneObject::Create("Branch");
    hanger.Onto = SceneObject::Create("Trunk");
    leaf->SetParent(hanger.Branch.Get());
    hanger.Onto->Destroy();
    hanger.Owner().Destroy();
    RunFrames();
    ASSERT_FALSE(leaf);
}

TEST_F(SceneTest, SubscriptionsLastWhileEnabled) {
    Probe& probe = StartedProbe(*Engine);
    probe.SetEnabled(false);
    OnPing.Fire();
    probe.SetEnabled(true);
    OnPing.Fire();
    RunFrames();
    // A single ping: the one fired while disabled is lost, and enabling again neither doubles the
    // subscription nor repeats the start step.
    EXPECT_THAT(TakeSteps(), ElementsAre("disable", "enable", "ping"));
}

TEST_F(SceneTest, LoadingASceneSparesOnlyWhatIsKept) {
    Scene::Register("Next", [](SceneObject& scene) { scene.AddChild("Fresh").Tag = "Fresh"; });
    const Ref<SceneObject> dropped = SceneObject::Create("Dropped");
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    Scene::Load("Next");
    RunFrames();
    EXPECT_FALSE(dropped);
    // Fresh was added as a child of the object given to the builder, yet it is listed as a root
    // itself, after the one that was kept.
    EXPECT_THAT(Scene::Roots(), ElementsAre(kept.Get(), Scene::FindWithTag("Fresh")));
}

TEST_F(SceneTest, PosesComposeAndSurviveAChangeOfParent) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    parent.SetPose({5, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vector3{2});
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to
    // (2, 0, 0) and moves to (7, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vector3{7, 0, 0}), 1e-5f);

    // Leaving the parent keeps the pose in the world, so the local position becomes what the world
    // position was.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3{7, 0, 0}), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), Axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(Euler(30, 200, 310)), Vector3{30, 200, 310}), 1e-3f);
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndCountsGameTime) {
    Probe& probe = StartedProbe(*Engine);
    Time::Scale = 0.5f;
    probe.StartRoutine(probe.Count(Seconds(1), 2));
    EXPECT_THAT(TakeSteps(), ElementsAre("0"));
    // At half speed one game second takes two real ones, which is 120 frames of a sixtieth. After
    // 119 the wait is not yet over.
    RunFrames(119);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("1"));
}

TEST_F(RoutineTest, FollowsPhysicsStepsAtFiftyASecond) {
    Probe& probe = StartedProbe(*Engine);
    probe.StartRoutine(probe.Count(NextPhysicsStep(), 1000));
    RunSeconds(1);
    // One note at the start and one for each of 50 physics steps. The limit of 1000 is high enough
    // not to end the count early.
    EXPECT_EQ(TakeSteps().size(), 1u + 50);
}

TEST_F(RoutineTest, EndsWithDeactivationByNameOrByItself) {
    Probe& probe = StartedProbe(*Engine);
    probe.StartRoutine(probe.Count(NextFrame(), 9));
    probe.Owner().SetActive(false);
    // Activating again must not revive the routine, or a "1" would appear in the frames that
    // follow.
    probe.Owner().SetActive(true);
    probe.StartRoutine("Named", probe.Count(NextFrame(), 9));
    probe.StopRoutine("Named");
    RunFrames(3);
    EXPECT_THAT(TakeSteps(), ElementsAre("0", "disable", "enable", "0"));

    probe.StartRoutine(probe.StopMidway());
    RunFrames(5);
    EXPECT_THAT(TakeSteps(), ElementsAre("0", "1", "stopped"));
}
