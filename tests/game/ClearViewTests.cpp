/*
 * Measures how much of the player's toy the camera sees while rivals, the finish arch or scenery
 * get in the way. Each measurement is a pair: the share seen as the game draws it, and the share
 * if nothing were faded. A low second value proves that something really was in the way, and a
 * high first value proves that the view was cleared. The cases put the toy behind an obstacle, let
 * frames run so the fading can act, then compare the two.
 */
#include "content/kit/Solids.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/knockout/Sightline.h"
#include "game/gameplay/player/ClearView.h"
#include "game/menus/MainCanvas.h"
#include "game/modes/royale/PlayerBot.h"
#include "support/GameTest.h"
#include "support/Sighting.h"

namespace {

class ClearViewTest : public GameTest {
protected:
    void StartOn(ChunkRsc kind, GameMode mode) {
        Boot();
        // The chunk kind is set between boot and the start of the run, so that the run's course is
        // laid with it.
        for (LevelStream* stream : Scene::FindAll<LevelStream>())
            if (stream->Id == 0)
                stream->ChunkDebug = kind;
        StartRun(mode);
    }

    static SceneObject& Toy() { return *Scene::FindWithTag(Tags::Player); }

    /// How much of the toy the showing camera sees, and how much it would if nothing were faded.
    static std::pair<float, float> Seen() {
        const Camera& camera = *Camera::Main();
        const float faded = VisibleShare(camera, Toy());
        std::vector<std::pair<Renderer*, float>> opacities;
        // Makes every live renderer opaque while remembering its old value. No frame runs before
        // the values are put back, so the pointers stay good and the game never notices the
        // change.
        Renderer::ForEachLive(
            [&](Renderer& renderer) { opacities.emplace_back(&renderer, std::exchange(renderer.Opacity, 1.f)); });
        const float whole = VisibleShare(camera, Toy());
        for (const auto& [renderer, opacity] : opacities)
            renderer->Opacity = opacity;
        return {faded, whole};
    }

    /// The least of each over a stretch of the run.
    std::pair<float, float> LeastSeen(double seconds, double interval) {
        // The two minimums are kept apart and may come from different moments. If play has already
        // stopped, the pair stays at 1 and 1, which fails the callers' check that something
        // covered the toy.
        std::pair<float, float> least{1, 1};
        for (double time = 0; time < seconds && MainCanvas::IsGameplay(); time += interval) {
            RunSeconds(interval);
            const auto [faded, whole] = Seen();
            least = {std::min(least.first, faded), std::min(least.second, whole)};
        }
        return least;
    }
};

} // namespace

TEST_F(ClearViewTest, ARivalOverTheToyFadesWhileItCoversItAndNothingElseDoes) {
    StartOn(ChunkRsc::Blank, GameMode::Royale);
    ASSERT_TRUE(RunUntil([] { return Scene::Find<PlayerBot>() != nullptr; }));
    SceneObject& rival = Scene::Find<PlayerBot>()->Owner();
    for (int frame = 0; frame < 20; ++frame) {
        // Placed anew each frame, because the bot would otherwise run on and leave the toy
        // uncovered.
        rival.SetPosition(Toy().Position() + Vector3{-0.3f, 0, -0.15f});
        RunFrames();
    }
    Renderer::ForEachLive([&](const Renderer& renderer) {
        EXPECT_TRUE(renderer.Opacity == 1 || renderer.Owner().IsWithin(rival))
            << renderer.Owner().Path() << " fades too";
    });
    const auto [faded, whole] = Seen();
    EXPECT_LT(whole, 0.7f) << "the rival hides the toy";
    EXPECT_GT(faded, 0.9f);

    rival.SetPosition(Toy().Position() + Vector3{8, 0, 0});
    RunSeconds(0.5);
    // Exactly 1, so the fade has to end fully and not just come close.
    EXPECT_EQ(rival.GetInChildren<SkinnedMeshRenderer>()->Opacity, 1);
}

TEST_F(ClearViewTest, RivalsThatRunThroughAStandingToyNeverHideIt) {
    StartOn(ChunkRsc::Blank, GameMode::Royale);
    std::pair<float, float> least{1, 1};
    for (int round = 0; round < 4; ++round) {
        // Standing, the rivals behind catch up and run through.
        Release();
        const auto [faded, whole] = LeastSeen(2, 0.25);
        least = {std::min(least.first, faded), std::min(least.second, whole)};
        Hold();
        RunSeconds(1);
    }
    EXPECT_LT(least.second, 0.7f) << "rivals run over the toy";
    EXPECT_GT(least.first, 0.9f);
}

TEST_F(ClearViewTest, TheFinishArchFadesAsTheToyRunsUnderIt) {
    StartOn(ChunkRsc::ChallengeWin, GameMode::Endless);
    Hold();
    // Sampled every tenth of a second, as the toy is under the arch only briefly.
    const auto [faded, whole] = LeastSeen(6, 0.1);
    EXPECT_LT(whole, 0.7f) << "the star covers the toy";
    EXPECT_GT(faded, 0.9f);
}

TEST_F(ClearViewTest, TheGameOverViewFindsTheRagdollPastWhatHasNoColliderOrFadesWhatEnclosesIt) {
    StartOn(ChunkRsc::Blank, GameMode::Endless);
    EndRun();
    Camera& camera = *Camera::Main();
    const Vector3 hips = Scene::FindWithTag(Tags::RagdollRoot)->Position();
    const auto add = [](const Kit::Shape& shape, Vector3 at) -> MeshRenderer& {
        SceneObject& object = SceneObject::Create("Scenery");
        object.SetPosition(at);
        auto& shown = object.Add<MeshRenderer>(Mesh::Make(shape.Data()));
        // Like a float on the water, which makes no shadow.
        shown.CastShadows = false;
        return shown;
    };

    // Halfway between the ragdoll and the camera. It has a renderer but no collider, so a physics
    // query alone would not notice it.
    MeshRenderer& post = add(Kit::RoundedBox({0.8f, 4, 0.8f}, 0.1f), Lerp(hips, camera.Owner().Position(), 0.5f));
    EXPECT_LT(VisibleShare(camera, Toy()), 0.3f) << "the post hides the ragdoll";
    RunSeconds(1.5);
    // The second argument is the offset from the hips to the camera, not the camera's position.
    // The camera is read again here because it has moved since the post was placed.
    EXPECT_TRUE(Sightline::IsClear(hips, camera.Owner().Position() - hips)) << "it swings round the post";
    EXPECT_GT(VisibleShare(camera, Toy()), 0.85f);
    // Removed so that the next part depends on the shell alone.
    post.Owner().Destroy();

    // No way round a shell, which has to fade instead.
    MeshRenderer& shell = add(Kit::Sphere(1.4f, 16), hips);
    // Draws the inner faces too, so the far wall of the shell also counts as being in the way.
    shell.OwnMaterial().TwoSided = true;
    RunSeconds(1);
    EXPECT_LT(shell.Opacity, 1);
    EXPECT_GT(VisibleShare(camera, Toy()), 0.85f);
}
