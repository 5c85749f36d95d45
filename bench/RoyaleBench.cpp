/*
 * Times frames of a full royale game in which everybody tumbles. StartRoyale goes through the real
 * menus into play and fills the course with bots, then the benchmark throws every avatar into its
 * ragdoll and runs a fixed number of frames. A check at the end rejects the result if any avatar
 * had stopped tumbling, since its frames would have held less work.
 */
#include "SampleCourse.h"
#include "content/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/PlayerRagdollBase.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/dialogs/ModalMsgMenu.h"
#include "game/modes/royale/BotManager.h"
#include "game/rewards/avatars/PlayBuy.h"

#include <benchmark/benchmark.h>

namespace {

// The bots and the player.
constexpr int Avatars = BotManager::BotCapacity + 1;
constexpr int TumbleFrames = 50; ///< Before any of them has come to rest.

void RunSeconds(Runtime& runtime, float seconds) {
    // Runs whole frames, so the time is rounded up to the next one.
    for (float time = 0; time < seconds; time += Runtime::HeadlessFrameTime)
        runtime.Frame();
}

void StartRoyale(Runtime& runtime) {
    RegisterContent();
    Settings::Init();
    Settings::Mode = GameMode::Royale;
    Scene::Load("Main");
    RunSeconds(runtime, 1);
    Scene::FindWithTag<PlayBuy>(Tags::PlayBuy)->ClkPlayBuy();
    // The click does not lead into play at once, so frames run until the canvas reports it; the
    // bots are spawned only then.
    while (!MainCanvas::IsGameplay())
        runtime.Frame();

    for (int rival = 0; rival < BotManager::BotCapacity; ++rival)
        Scene::Find<BotManager>()->SpawnBot();
    runtime.Frame();
    if (auto* message = Scene::Find<ModalMsgMenu>())
        message->Deactivate();
    RunSeconds(runtime, 0.5f);
}

/// The whole logic of a frame of the real game, at full speed and with a physics step in it, while the player and
/// every rival tumble.
void RoyaleFrameWithRagdolls(benchmark::State& state) {
    Runtime runtime(BenchOptions());
    StartRoyale(runtime);
    const std::vector<PlayerRagdollBase*> ragdolls = Scene::FindAll<PlayerRagdollBase>();
    for (PlayerRagdollBase* ragdoll : ragdolls) {
        // The ragdoll is enabled first, so that the force meets an avatar that is already limp.
        ragdoll->Enable(true);
        ragdoll->AddForce({150, 250, 0});
    }
    for (auto _ : state)
        runtime.Frame(Time::FixedStep);

    if (std::ranges::count_if(Scene::FindAll<PlayerRagdollBase>(), &PlayerRagdollBase::IsRagdolled) != Avatars)
        state.SkipWithError("not every avatar was tumbling");
}
BENCHMARK(RoyaleFrameWithRagdolls)->Iterations(TumbleFrames)->Unit(benchmark::kMillisecond);

} // namespace
