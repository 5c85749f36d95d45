/*
 * Plays the in, loop and out sets of a panel's tween collection and samples position, scale,
 * alpha, color, sound and input at chosen moments. Unless a set is scripted, they follow one
 * another: in, then loop, then out, with the out event at the end. Input is locked while the in or
 * out tweens run. Positions are offsets from where the panel rests, which is why 100 appears in so
 * many of the expected values.
 */
#include "BrambleFramework/time/TimeScale.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "content/Curves.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/UiImage.h"
#include "support/EngineTest.h"

using testing::AnyOf, testing::Contains, testing::ElementsAre, testing::FloatNear, testing::SizeIs, testing::StartsWith;

/// A panel at (100, 0) on a canvas, in frames of a sixteenth of a second so that times add up exactly.
class TweenTest : public EngineTest {
protected:
    TweenTest() { FrameTime = 1.f / 16; }

    // The settings are made inside the template, so they are in place before the collection starts
    // on the instantiated panel.
    void Build(std::function<void(TweenCollection&)> configure) {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        const Template panel("Panel", [&](SceneObject& root) {
            root.Add<RectTransform>().AnchoredPosition = {100, 0};
            root.Add<UiImage>();
            configure(root.Add<TweenCollection>());
        });
        Tweens = panel.InstantiateAs<TweenCollection>(&canvas);
    }

    template <class T>
    T& Part() {
        return *Tweens->Owner().Get<T>();
    }
    float X() { return Part<RectTransform>().AnchoredPosition.x; }
    float Scale() { return Tweens->Owner().LocalScale().x; }
    // Nothing in Build adds a CanvasGroup, so this depends on the collection to provide one.
    bool TakesInput() { return Part<CanvasGroup>().Interactable; }

    // Turns false once the panel is destroyed, which one test uses to see that the out event did
    // its work.
    Ref<TweenCollection> Tweens;
};

TEST_F(TweenTest, TheInSetSnapsWaitsPlaysAndUnlocks) {
    Build([](TweenCollection& t) {
        // A scripted set waits for its call but shows its starting values at once: the panel
        // stands at 100 - 40 = 60 with an alpha of 0.
        t.InInit = TweenInit::Scripted;
        t.InPos.Set({-40, 0}, {}).Over(1).After(0.5f);
        t.InAlpha.Set(0, 1).Over(1);
        t.InRot.Set(90, 0);
        t.OutPos.Set({}, {10, 0});
    });
    RunSeconds(1);
    EXPECT_EQ(X(), 60);
    EXPECT_EQ(Part<CanvasGroup>().Alpha, 0);
    EXPECT_LT(Angle(Tweens->Owner().LocalRotation(), NoRotation), 0.1f) << "a tween of no length snaps to its end";
    // The longest tween counts with its delay: 0.5 + 1.
    EXPECT_EQ(Tweens->GetMaxInTime(), 1.5f);

    Tweens->RunTweenIns();
    RunSeconds(1);
    TimeScale::Set(0);
    RunSeconds(1);
    // One second is half a second of delay and half of the movement, so the offset is -20. The
    // next second passes at a scale of 0 and changes nothing.
    EXPECT_EQ(X(), 80);
    EXPECT_EQ(Part<CanvasGroup>().Alpha, 1);
    // The alpha is done, but the lock holds until the slowest tween of the set has ended.
    EXPECT_FALSE(TakesInput());

    TimeScale::Set(1);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 100);
    EXPECT_TRUE(TakesInput());
    Tweens->RunTweenOuts();
    EXPECT_EQ(X(), 110) << "measured from the resting place, not from the snapped one";
}

TEST_F(TweenTest, UnscriptedSetsFollowEachOtherAndEndInTheOutEvent) {
    Build([](TweenCollection& t) {
        t.InScale.Set(0, 1).Over(0.5f, Curves::Overshoot());
        t.LoopLimit = 2;
        t.LoopPos.Set({}, {8, 0}).Over(0.5f);
        t.OutInit = TweenInit::OnStart;
        t.OutScale.Set(1, 0).Over(0.5f);
        t.OutEvent.Add(t, &TweenCollection::Deactivate);
    });
    EXPECT_TRUE(RunUntil([&] { return Scale() > 1.05f; }, 0.5));
    // Stops on the first frame of the loop, with 1/16 second played. That fixes the times that
    // follow.
    ASSERT_TRUE(RunUntil([&] { return X() > 100; }));
    EXPECT_EQ(Scale(), 1);

    RunSeconds(0.75);
    // 13/16 of a second into the loop, the second cycle has run for 5/16 of its 0.5 seconds: 8 *
    // 0.625 = 5.
    EXPECT_EQ(X(), 105) << "the second cycle starts afresh";
    RunSeconds(0.5);
    EXPECT_GE(X(), 107);
    EXPECT_LT(Scale(), 1);
    EXPECT_FALSE(TakesInput());
    RunSeconds(0.5);
    // Deactivating from the out event has destroyed the panel.
    EXPECT_FALSE(Tweens);
}

TEST_F(TweenTest, AnEndlessLoopHoldsBackTheOutSetUntilAskedAndStopsWhereItStands) {
    int outs = 0;
    Build([&](TweenCollection& t) {
        // No limit is given, so the loop has no end of its own and the automatic out set never
        // gets its turn.
        t.LoopPos.Set({}, {16, 0}).Over(1);
        t.OutInit = TweenInit::OnStart;
        t.OutEvent.Add(t, [&] { ++outs; });
    });
    RunSeconds(10.5);
    EXPECT_EQ(outs, 0);

    const float reached = X();
    Tweens->RunTweenOuts();
    // The out set holds no tweens, so there is nothing to lock input for, yet its event still
    // fires.
    EXPECT_TRUE(TakesInput());
    RunSeconds(0.25);
    EXPECT_GT(reached, 100);
    EXPECT_EQ(X(), reached);
    EXPECT_EQ(outs, 1);
}

TEST_F(TweenTest, ColoursCycleBackAndEndOnTheLast) {
    Build([](TweenCollection& t) {
        t.InInit = TweenInit::Scripted;
        t.InColor.Set({Colors::Black, Colors::White}).Over(1);
        // A color tween needs at least two colors. This one is reported when the panel is created
        // and leaves the tint alone when the out set runs.
        t.OutColor.Set({Colors::Black}).Over(1);
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Invalid settings on TweenColor")));
    Tweens->RunTweenIns();
    // Black to white takes the first half second and the way back the second. At the full second
    // the tint would be black again, but the tween ends on the last color listed, white.
    for (float red : {0.5f, 1.f, 0.5f, 1.f}) {
        RunSeconds(0.25);
        EXPECT_FLOAT_EQ(Part<UiImage>().Tint.R, red);
    }
    Tweens->RunTweenOuts();
    EXPECT_FLOAT_EQ(Part<UiImage>().Tint.R, 1);
}

TEST_F(TweenTest, TheEndSoundPlaysOnFinishingButNotOnStopping) {
    // Long enough to be still sounding after the two seconds that the test runs.
    const auto clip = AudioClip::Make("Hum", {.Frames = 480'000}, [] { return std::vector<float>(480'000); });
    Build([&](TweenCollection& t) {
        t.LoopInit = TweenInit::Scripted;
        t.LoopLimit = 1;
        t.LoopScale.Set(1, 2).Over(1).StartSound(clip).EndSound(clip);
    });
    const std::vector<AudioSource*> sources = Tweens->Owner().GetAllInChildren<AudioSource>();
    ASSERT_THAT(sources, SizeIs(2));
    const auto playing = [&] { return std::array{sources[0]->IsPlaying(), sources[1]->IsPlaying()}; };

    Tweens->RunTweenLoops();
    EXPECT_THAT(playing(), ElementsAre(true, false));
    // Stopping also silences the start sound, and the end sound is kept for a loop that reaches
    // its limit.
    Tweens->StopTweenLoops();
    RunSeconds(2);
    EXPECT_THAT(playing(), ElementsAre(false, false));
    Tweens->RunTweenLoops();
    RunSeconds(2);
    EXPECT_THAT(playing(), ElementsAre(true, true));
}

TEST_F(TweenTest, BlockersCoverTheScreenUntilTheInSetEndsOrIsDestroyed) {
    Build([](TweenCollection& t) {
        t.InBlock = true;
        t.InAlpha.Set(0, 1).Over(1);
    });
    const auto blocked = [] { return Ui::IsOver({5, 5}); };
    RunSeconds(0.5);
    EXPECT_TRUE(blocked());
    Tweens->RunTweenIns();
    // The first run ended at 1 second and took its blocker away, while the second is only 0.75
    // seconds old and still covers the screen.
    RunSeconds(0.75);
    EXPECT_TRUE(blocked()) << "each run removes only its own";
    RunSeconds(0.5);
    EXPECT_FALSE(blocked());

    Tweens->RunTweenIns();
    // Destroys the panel in the middle of a run. A blocker left behind would cover the screen for
    // good.
    Tweens->Deactivate();
    RunFrames(2);
    EXPECT_FALSE(blocked());
}

TEST_F(TweenTest, EveryCurveRestsOnItsEnds) {
    const std::vector<std::string> paths = Resources::Paths("Curves/");
    // Makes sure the search found curves at all, since the loop would pass on an empty list.
    EXPECT_THAT(paths, Contains("Curves/LoopLinear"));
    for (const std::string& path : paths) {
        const Curve& curve = Resources::Load<TweenCurve>(path)->Curve;
        EXPECT_NEAR(curve.Evaluate(0), 0, 1e-5f) << path;
        // A curve either arrives at 1 or, like those made for looping, comes back to 0.
        EXPECT_THAT(curve.Evaluate(1), AnyOf(FloatNear(0, 1e-5f), FloatNear(1, 1e-5f))) << path;
    }
}
