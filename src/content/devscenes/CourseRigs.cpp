/*
 * Registers a scene for sounds and a scene for the make-up of the course. In the first, Showcase
 * keeps one obstacle under a rig and replaces it at each step, while further buttons work the
 * microphone and the music. The second reads the chunk list of the real level stream, shows when
 * each kind comes up and offers the difficulty self-test. Both builders fill the scene first and
 * then search it or bind buttons to what they added, so the order of their steps matters.
 */
#include "BrambleFramework/settings/BrambleManager.h"
#include "BrambleFramework/util/TextForms.h"
#include "content/course/Streams.h"
#include "content/devscenes/DevPanel.h"
#include "content/devscenes/DevScenes.h"
#include "content/devscenes/DevStage.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/devtools/rigs/DebugAudio.h"
#include "game/devtools/rigs/DebugChunk.h"
#include "game/devtools/rigs/DebugScream.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/course/Difficulty.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/menus/audio/ZQMusicQueue.h"
#include "game/menus/audio/ZQMusicState.h"

using namespace Kit;
using namespace DevStage;

namespace {

/// An obstacle that makes a sound by itself, and where it stands clear of the floor.
struct Exhibit {
    ObstacleRsc Kind;
    // Kinds that name no position stay at zero and stand on the floor at the origin.
    Vector3 Position{};
};

constexpr Exhibit Exhibits[] = {
    {ObstacleRsc::Crusher, {0, 1.55f, 0}},
    {ObstacleRsc::Pendulum, {0, 3.1f, 0}},
    {ObstacleRsc::SpikeTrap},
    {ObstacleRsc::Fist, {0, 0.65f, 1}},
    {ObstacleRsc::Piston, {0, 0.65f, 1}},
    {ObstacleRsc::SweeperFwd, {0, 0.6f, 0}},
    {ObstacleRsc::BillboardFwd},
    {ObstacleRsc::TotemSwy, {0, 0, 1}},
    {ObstacleRsc::BootFwd, {0, 2.45f, 0}},
};

/// Keeps one exhibit running, each under a rig of its own.
class Showcase : public Component {
public:
    const Exhibit& Current() const { return Exhibits[Index]; }

    void Step(int by) {
        constexpr int Count = int(std::size(Exhibits));
        // Adding Count keeps the sum from going below zero, where % would give a negative index.
        // With nine exhibits, a step of -1 from 0 gives (0 - 1 + 9) % 9 = 8, and a step of 1 from
        // 8 gives 0. It holds for steps down to -Count.
        Index = (Index + by + Count) % Count;
        // The whole rig goes rather than just its kind being changed, so nothing under it lives on
        // beside the next one. On the first call there is none to remove.
        if (Shown)
            Shown->Destroy();
        Shown = Owner().AddChild("DebugAudio", Current().Position);
        auto& rig = Shown->Add<DebugAudio>();
        rig.SpawnPt = Shown->Add<SpawnObstacle>();
        rig.Rsc = Current().Kind;
    }

protected:
    // A step of zero shows the first exhibit without moving on.
    void OnStart() override { Step(0); }

private:
    int Index = 0;
    Ref<SceneObject> Shown;
};

/// Switches between Scream and Endless without storing the choice.
void SwitchMicrophone(Scream& scream) {
    // The order matters: Scream is shut down while the old mode still holds and started once the
    // new one is set. A mode other than these two counts as not Scream, so the first press leads
    // to Scream.
    scream.Deactivate();
    Settings::Mode = Settings::Mode == GameMode::Scream ? GameMode::Endless : GameMode::Scream;
    scream.Activate();
}

void BuildAudio(SceneObject& scene) {
    AddStartUp(scene);
    AddPlaza(scene, 3);
    // An obstacle carries only a few steps, so it is heard from where a runner would wait.
    AddView(scene, {0, 1.2f, 0}, 16, 24, 60).Owner().Get<AudioListener>()->SetEnabled(false);
    // This listener takes the place of the one on the view, which was switched off above. It is
    // two units before the obstacle and faces it along x, so left and right are as the runner
    // would hear them.
    scene.AddChild("Ears", {-2, 1, 0}, Euler(0, 90, 0)).Add<AudioListener>();
    auto& showcase = scene.AddChild("Showcase").Add<Showcase>();

    SceneObject& microphone = scene.AddChild("Scream");
    microphone.Add<AudioSource>();
    auto& scream = microphone.Add<Scream>();

    DevPanel panel = DevPanel::Dock(scene, "Sound", "An obstacle with its sounds, and what the microphone hears.");
    panel.Watch("TxtObstacle", [&showcase] { return ToString(showcase.Current().Kind); });
    panel.Buttons(2);
    panel.Action("BtnPrevious", "Previous").OnClick(showcase, [&showcase] { showcase.Step(-1); });
    panel.Action("BtnNext", "Next").OnClick(showcase, [&showcase] { showcase.Step(1); });
    panel.Action("BtnScream", "Microphone", Palette::Violet).OnClick(scream, SwitchMicrophone);

    const auto state = PlainLabel(panel.Ground(), "", OverWorld(40).Aligned(Anchor::TopLeft)).Named("TxtScream");
    state.Inset(Edges::All(40)).Object().Add<DebugScream>();

    // The music has to be in the scene before the search below, whose result is dereferenced at
    // once.
    Sounds::AddMusic(scene);
    const auto tune = PlainLabel(panel.Ground(), "", OverWorld(40).Aligned(Anchor::TopRight)).Named("TxtMusic");
    // The queue is looked for in the whole scene, since AddMusic is not asked here for what it
    // added.
    auto& music = *scene.GetInChildren<ZQMusicQueue>(SceneObject::Search::All);
    tune.Inset(Edges::All(40)).Object().Add<ZQMusicState>().Music = music;
    panel.Action("BtnMusic", "Music", Palette::Violet).OnClick(music, EventManager::FireGame);
}

/// A line for each count of chunks after which new kinds come up.
std::string Schedule(const std::vector<ChunkMeta>& chunks) {
    // An ordered map, so the lines come out by rising count, while kinds with the same count keep
    // the order of the list. Chunks A, B and C with counts 0, 5 and 0 give "After 0: A, C" and
    // then "After 5: B".
    std::map<int, std::vector<ChunkRsc>> kinds;
    for (const ChunkMeta& chunk : chunks)
        kinds[chunk.Req].push_back(chunk.Rsc);
    std::vector<std::string> lines;
    for (const auto& [laid, fresh] : kinds)
        lines.push_back(Format("After {0}: {1}", laid, Util::ListToString(fresh, ", ")));
    return Util::ListToString(lines, "\n");
}

void BuildCourse(SceneObject& scene) {
    AddStartUp(scene);
    BrambleManager::Settings().DbgGame = true;
    AddStreams(scene);
    auto& rig = scene.AddChild("DebugChunk").Add<DebugChunk>();
    // AddStreams has to have run by now, as the loop below goes straight through this reference.
    rig.ObstacleStream = scene.GetInChildren<LevelStream>(SceneObject::Search::All);
    // The rig gets its kinds from the stream's own list, in the same order, so the two cannot
    // drift apart.
    for (const ChunkMeta& chunk : rig.ObstacleStream->ChunkRscs)
        rig.ChunkVals.push_back(chunk.Rsc);

    DevPanel panel = DevPanel::Page(scene, "Course", "The self-test writes its draws to the console.");
    panel.Heading("Kinds of chunk, by the number laid before");
    // There is room for nine lines, which means nine different counts as long as no line wraps.
    rig.TxtChunk = panel.Readout("TxtChunk", 9, Anchor::Left);
    rig.TxtChunk->Value = Schedule(rig.ObstacleStream->ChunkRscs);
    panel.Buttons(1);
    panel.Action("BtnDifficulty", "Difficulty self-test", Palette::Go).OnClick(rig, Difficulty::Test);
}

} // namespace

void RegisterCourseRigs() {
    Scene::Register("DebugAudio", BuildAudio);
    Scene::Register("DebugCourse", BuildCourse);
}
