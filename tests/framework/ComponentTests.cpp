/*
 * Exercises small framework components, each in a scene made for it, and watches their effect over
 * a few frames. Objects are mostly built through Make, whose builder sets the fields before the
 * finished object is handed back. The Refs that tests hold turn empty when their object is
 * destroyed, which is how removal is checked. Components that meet a bad setup report an error,
 * and TakeErrors counts those.
 */
#include "BrambleFramework/components/LoadLevel.h"
#include "BrambleFramework/components/PlatformDestroy.h"
#include "BrambleFramework/components/SafeAreaDemo.h"
#include "BrambleFramework/display/ParticleOneshot.h"
#include "BrambleFramework/display/ScrollAfterActive.h"
#include "BrambleFramework/display/SimpleDecal.h"
#include "BrambleFramework/display/TextOsd.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/graphics/Text.h"
#include "support/EngineTest.h"

using testing::FloatNear, testing::Pointwise, testing::SizeIs;

class FrameworkComponentTest : public EngineTest {
protected:
    // Chosen before the engine starts. The platform test depends on it, since it expects removal
    // for Editor and not for Android.
    FrameworkComponentTest() { Launch.Platform = Device::Editor; }

    static Ref<SceneObject> Make(Template::Builder builder) { return Template("Made", builder).Instantiate(); }
};

TEST_F(FrameworkComponentTest, APanelFollowsTheSafeAreaThroughATurnOfTheScreen) {
    const Ref<SceneObject> panel = Make([](SceneObject& root) {
        root.Add<RectTransform>();
        root.Add<SafeAreaDemo>().KeySafeArea = Key::S;
        root.Add<SafeArea>();
    });
    const auto expectAnchors = [&](std::array<float, 4> expected) {
        const RectTransform& rect = *panel->Get<RectTransform>();
        EXPECT_THAT((std::array{rect.AnchorMin.x, rect.AnchorMin.y, rect.AnchorMax.x, rect.AnchorMax.y}),
                    Pointwise(FloatNear(1e-4f), expected));
    };
    expectAnchors({0, 0, 1, 1});
    PressKey(Key::S);
    // On the upright screen the simulated safe area leaves out 4.19% at the bottom and 1 - 0.9458
    // = 5.42% at the top.
    expectAnchors({0, 0.0419f, 1, 0.9458f});
    panel->Get<SafeArea>()->ConformY = false;
    Screen::Resize(960, 540);
    RunFrames();
    // After the turn the 5.42% lies at both sides. Height is no longer followed, so the vertical
    // anchors go back to the full 0 to 1.
    expectAnchors({0.0542f, 0, 0.9458f, 1});

    const Ref<SceneObject> shapeless = Make([](SceneObject& root) { root.Add<SafeArea>(); });
    RunFrames();
    // With no RectTransform to move, the component removes its object and reports one error.
    EXPECT_FALSE(shapeless);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(FrameworkComponentTest, AnObjectIsRemovedOnlyOnItsPlatforms) {
    const auto removedOn = [](Device device) {
        return Make([=](SceneObject& root) { root.Add<PlatformDestroy>().Platforms = {device}; })->IsDoomed();
    };
    EXPECT_TRUE(removedOn(Device::Editor));
    EXPECT_FALSE(removedOn(Device::Android));
}

TEST_F(FrameworkComponentTest, ScenesLoadByIndex) {
    Scene::Register("0", [](SceneObject&) {});
    const std::vector<std::string> names = Scene::Names();
    // The index is looked up because other scenes may be registered too. The second call is one
    // past the last name: it must report an error and leave the first request standing.
    LoadLevel::LoadId(int(std::ranges::find(names, "0") - names.begin()));
    LoadLevel::LoadId(int(names.size()));
    RunFrames();
    EXPECT_EQ(Scene::CurrentName(), "0");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(FrameworkComponentTest, TheOverlayTogglesOnTopOfItsSiblings) {
    // No overlay exists yet, so this text is dropped, and it must not turn up in the value checked
    // below.
    TextOsd::Set("nowhere to go");
    Ref<TextOsd> osd;
    Make([&](SceneObject& root) {
        SceneObject& overlay = root.AddChild("Overlay");
        root.AddChild("Sibling");
        osd = overlay.Add<TextOsd>();
        osd->TxtOsd = overlay.Add<Text>();
        osd->TwnOsd = overlay.Add<TweenCollection>();
        osd->TwnOsd->InInit = TweenInit::Scripted;
        osd->TwnOsd->InScale.Set(0, 1).Over(0.1f);
        osd->TwnOsd->OutScale.Set(1, 0).Over(0.1f);
    });
    TextOsd::AppendLine("a");
    TextOsd::Append("b");
    EXPECT_EQ(osd->TxtOsd->Value, "a\nb");

    // The first press opens the overlay and the second closes it. The 0.2 seconds outlast either
    // tween of 0.1. The index goes from 0 to 1 because the overlay moves behind its sibling in the
    // order, and so is drawn on top.
    for (float scale : {1, 0}) {
        PressKey(Key::O);
        RunSeconds(0.2);
        EXPECT_EQ(osd->Owner().LocalScale().x, scale);
        EXPECT_EQ(osd->Owner().SiblingIndex(), 1);
    }
}

TEST_F(FrameworkComponentTest, ADecalLiesOnWhatItsOwnRayMeetsAndGoesWithItsSource) {
    Make([](SceneObject& root) { root.AddChild("Wall", {3, 0, 0}).Add<BoxCollider>(); });
    SceneObject& source = SceneObject::Create("Source");
    auto& placer = source.Add<SimpleDecal>();
    // Without a template to copy, adding the component places nothing.
    EXPECT_FALSE(placer.Decal);

    // The ray follows the source's own down direction, which this turns towards the wall on the
    // right.
    source.SetRotation(FromToRotation(-Axis::Up, Axis::Right));
    placer.PfbDecal = Template::Make("Decal", [](SceneObject&) {});
    placer.Offset = 0.1f;
    placer.Activate();
    const Ref<SceneObject> decal = placer.Decal;
    ASSERT_TRUE(decal);
    // The wall is centred on 3 and its face is at 2.5; the offset of 0.1 towards the source gives
    // 2.4. The decal's up then points out of the wall.
    EXPECT_NEAR(decal->Position().x, 2.4f, 0.01f);
    EXPECT_LT(Angle(decal->Rotation() * Axis::Up, -Axis::Right), 1);

    source.Destroy();
    RunFrames(2);
    EXPECT_FALSE(decal);
}

TEST_F(FrameworkComponentTest, AOneShotEffectLastsAsLongAsItsParticles) {
    const Ref<SceneObject> effect = Make([](SceneObject& root) {
        root.Add<ParticleOneshot>();
        root.AddChild("Sparks").Add<ParticleSystem>();
    });
    RunSeconds(0.2);
    ASSERT_TRUE(effect);
    // Stopping ends the supply of particles but does not remove the effect at once; it goes when
    // the last ones have died.
    effect->GetInChildren<ParticleSystem>()->Stop();
    EXPECT_TRUE(RunUntil([&] { return !effect; }));
}

TEST_F(FrameworkComponentTest, AScrollBarIsSetOnceItsFramesHavePassed) {
    SceneObject& object = SceneObject::Create("Bar");
    auto& bar = object.Add<Scrollbar>();
    auto& scroll = object.Add<ScrollAfterActive>();
    scroll.Scb = bar;
    scroll.Frames = 2.5f;
    scroll.SetValue(0.25f);
    RunFrames(3);
    // With 2.5 frames to wait, the bar still has its old value after the third frame and takes the
    // new one on the fourth.
    EXPECT_EQ(bar.Value, 1);
    RunFrames();
    EXPECT_EQ(bar.Value, 0.25f);
}
