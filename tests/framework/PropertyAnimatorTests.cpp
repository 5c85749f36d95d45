/*
 * Runs the components that animate an object's scale, position, rotation and material, and
 * compares the state after a given time with values worked out by hand. Those driven by a curve
 * get their settings through Set and run for a number of cycles given to Play. The tests fix how
 * the starting state enters the result and what is left when an animation ends or is stopped.
 */
#include "BrambleFramework/animators/PropColor.h"
#include "BrambleFramework/animators/PropRotate.h"
#include "BrambleFramework/animators/PropRotateCurve.h"
#include "BrambleFramework/animators/PropScale.h"
#include "BrambleFramework/animators/PropScroll.h"
#include "BrambleFramework/animators/PropTranslate.h"
#include "content/Curves.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using testing::ElementsAre, testing::EndsWith, testing::StartsWith;

class PropertyAnimatorTest : public EngineTest {
protected:
    // A sixteenth is exact in binary, so frame times add up without rounding and half a second is
    // exactly eight frames.
    PropertyAnimatorTest() { FrameTime = 1.f / 16; }
};

TEST_F(PropertyAnimatorTest, OneCycleStartsFromThePresentStateAndThenLeavesTheObjectAlone) {
    SceneObject& prop = SceneObject::Create("Prop");
    auto& scale = prop.Add<PropScale>();
    scale.Play(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("No curve found on Prop"));

    prop.SetLocalScale(Vector3(2));
    // For scale the vector is the end value, not an offset: from 2 to 3, half the time gives 2.5.
    scale.Set(Curves::Linear(), 1, false, Vector3(3));
    scale.Play(1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(prop.LocalScale().x, 2.5f);
    // Playing again starts over from the original 2 and not from the 2.5 reached, so a quarter of
    // the cycle gives 2.25.
    scale.Play(1);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(prop.LocalScale().x, 2.25f);
    RunSeconds(2);
    // The last value written is the one at 15/16 of the cycle, 2.9375. The cycle then ends without
    // writing its end value.
    EXPECT_FLOAT_EQ(prop.LocalScale().x, 3 - FrameTime);
}

TEST_F(PropertyAnimatorTest, MovesAndTurnsGoOnUntilStopped) {
    SceneObject& prop = SceneObject::Create("Prop").AddChild("Mover", {1, 0, 0}, Euler(0, 10, 0));
    auto& move = prop.Add<PropTranslate>();
    // For movement the vector is an offset from the start. The curve is at one half after a
    // quarter of its cycle, so 3.25 seconds give 1 + 4 * 0.5 = 3.
    move.Set(Curves::LoopLinear(), 1, true, {4, 0, 0});
    prop.Add<PropRotateCurve>().Set(Curves::LoopLinear(), 1, true, {0, 80, 0});
    RunFrames();
    // A count of 0 sets no limit, so the movement is still going after three full cycles.
    move.Play(0);
    RunSeconds(3.25);
    EXPECT_FLOAT_EQ(prop.LocalPosition().x, 3);
    // The turn started by itself, a frame ahead of the restarted movement. Around 10 + 80 * 0.5 =
    // 50 degrees a frame is worth 10 degrees, hence the tolerance.
    EXPECT_NEAR(ToEuler(prop.LocalRotation()).y, 50, 10.1f);
    move.Stop();
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(prop.LocalPosition().x, 3);
}

TEST_F(PropertyAnimatorTest, ASpinIsAboutTheObjectsOwnAxes) {
    SceneObject& prop = SceneObject::Create("Prop");
    // Turning the object first makes its own z axis differ from the world's, so a spin about the
    // wrong one would show.
    prop.SetRotation(Euler(0, 90, 0));
    prop.Add<PropRotate>().Set(0, 0, 45);
    RunSeconds(2);
    EXPECT_LT(Angle(prop.Rotation(), Euler(0, 90, 90)), 0.1f);
}

TEST_F(PropertyAnimatorTest, MaterialsAreAnimatedOnACopy) {
    const MaterialPtr shared = Material::Make();
    const Template prop("Prop", [&](SceneObject& root) {
        root.Add<MeshRenderer>(nullptr, shared);
        root.Add<PropScroll>().Speed = {-0.5f, 0};
        root.Add<PropColor>().Colors = {Hex(0xFF0000), Hex(0x00FF00), Hex(0x0000FF)};
    });
    const Renderer& renderer = prop.InstantiateAs<Renderer>();
    RunSeconds(5);
    // Five seconds at -0.5 make -2.5. The offset keeps only the fraction, with its sign.
    EXPECT_EQ(renderer.Mat->Offset, Vector2(-0.5f, 0));
    // Halfway between the last color and the first: the list runs round to its beginning.
    EXPECT_EQ(renderer.Mat->Tint, (Color{0.5f, 0, 0.5f}));
    EXPECT_EQ(shared->Tint, Colors::White);

    // Both settings are unusable, no colors and a cycle of no length, and each is reported
    // separately.
    Template("Bad", [](SceneObject& root) { root.Add<PropColor>().CycleTime = 0; }).Instantiate();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("At least 2 colors"), EndsWith("reset to 1")));
}
