/*
 * Drags the carousel of avatars with a simulated pointer in the booted game and checks which
 * avatar ends up selected. The fixture turns a distance along z into two screen points through the
 * main camera; the tests then read the row, the selected index and the selection events. Apart
 * from the arithmetic check of the target, a test has to boot before it touches the row. Settle
 * separates tests of the row at rest from the one that acts in mid-glide.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/rewards/avatars/AvatarPanel.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/avatars/PlayBuy.h"
#include "game/rewards/avatars/PlayerDrag.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class CarouselTest : public GameTest {
protected:
    static AvatarPanel& Panel() { return *Scene::FindWithTag<AvatarPanel>(Tags::AvatarPanel); }

    static std::vector<int> Indices() {
        std::vector<int> indices;
        for (const AvatarPuppet& puppet : Panel().Row())
            indices.push_back(puppet.Idx);
        return indices;
    }

    /// Drags the row by that distance along z, and lets go while it moves or after holding it still.
    void DragRow(float distance, bool fling) {
        const Camera& camera = *Scene::FindWithTag<Camera>(Tags::MainCamera);
        const Vector3 chest = Scene::FindWithTag(Tags::PlayerSpawn)->Position() + Axis::Up * 0.6f;
        const Vector2 from(camera.WorldToScreen(chest));
        const Vector2 to(camera.WorldToScreen(chest + Axis::Forward * distance));
        if (fling)
            return Drag(from, to, 3);
        Hold(from);
        // The pointer jumps to its end point and rests there for ten frames, so the row is
        // released without speed and snaps to the nearest slot.
        Input::FeedMouseMove(to);
        RunFrames(10);
        Release();
    }

    void Settle() {
        ASSERT_TRUE(RunUntil([] { return !Panel().IsMoving(); }));
    }
};

TEST(CarouselTarget, IsTheNearestSlotPlusAtMostThreeStepsOfSpeed) {
    // Position, velocity and expected target, with slots 1.1 apart. Position 0.6 is past the
    // middle of a slot (0.55), so it goes to 1.1. Position 1 with speed 20 snaps to 1.1 and gains
    // the full three steps: 4.4.
    constexpr std::array<float, 3> Cases[] = {{0.5f, 0, 0},  {0.6f, 0, 1.1f}, {0, 4, 1.1f},  {0, 6, 2.2f},
                                              {0, 12, 3.3f}, {0, -6, -2.2f},  {1, 20, 4.4f}, {0, -5, -2.2f}};
    for (const auto& [position, velocity, target] : Cases)
        EXPECT_NEAR(AvatarPanel::FindTarget(position, 1.1f, velocity), target, 1e-5) << position << " " << velocity;
}

TEST_F(CarouselTest, DraggingSelectsTheNearestAndRecyclesTheEnds) {
    const EventSpy selections(EventManager::OnAvatar);
    Boot();
    EXPECT_THAT(Indices(), ElementsAre(83, 84, 85, 0, 1, 2, 3));
    EXPECT_EQ(selections.Count(), 1);

    DragRow(1.2f, false);
    Settle();
    EXPECT_THAT(Indices(), ElementsAre(84, 85, 0, 1, 2, 3, 4));
    EXPECT_EQ(FindUi("AvatarCount")->Get<Text>()->Value, "85/86");
    EXPECT_FALSE(FindUi("BtnInfo"));

    DragRow(-1.2f, true);
    Settle();
    // From avatar 1, the drag itself goes back one slot and the fling three more: 1 - 4 = -3,
    // which wraps round 86 avatars to 83.
    EXPECT_EQ(Avatars::Idx, 83);
    EXPECT_EQ(Scene::FindAll<PlayerDrag>().size(), 7u);
    for (float z = 3.3f; const AvatarPuppet& puppet : Panel().Row())
        EXPECT_NEAR(puppet.Avatar->Position().z, std::exchange(z, z - 1.1f), 0.011);
}

TEST_F(CarouselTest, AnAvatarThatIsNotOwnedCannotBePlayed) {
    Boot();
    ChooseMode(GameMode::Endless);
    DragRow(1.1f, false);
    ASSERT_FALSE(Avatars::IsUnlockOwned(Avatars::Idx));
    EXPECT_FALSE(CanTap("BtnPlay"));
    // Calls the handler directly, since a shut button alone would not show that the handler
    // refuses too.
    Scene::FindWithTag<PlayBuy>(Tags::PlayBuy)->ClkPlayBuy();
    EXPECT_FALSE(Settings::IsAction());
}

TEST_F(CarouselTest, ADialogKeepsTheRowStill) {
    Boot();
    EventManager::FireStats();
    RunSeconds(0.5);
    DragRow(1.2f, true);
    Settle();
    EXPECT_EQ(Avatars::Idx, 0);
}

TEST_F(CarouselTest, PlayPressedInMidGlideRunsWithTheAvatarOfThatMoment) {
    Boot();
    ChooseMode(GameMode::Endless);
    DragRow(-1.4f, true);
    // Read without settling: the selection must already stand while the row still glides.
    const int chosen = Avatars::Idx;
    const Ref<SceneObject> puppet = Panel().Row()[3].Avatar;
    Scene::FindWithTag<PlayBuy>(Tags::PlayBuy)->ClkPlayBuy();
    RunFrames(5);

    ASSERT_EQ(Scene::FindWithTag(Tags::Player), puppet.Get());
    EXPECT_EQ(Avatars::Idx, chosen);
    EXPECT_EQ(puppet->Get<Player>()->Definition, &Avatars::GetDefinition(chosen));
    EXPECT_TRUE(Scene::FindAll<PlayerDrag>().empty());
}

} // namespace
