#pragma once

#include "BrambleFramework/tween/TweenAlpha.h"
#include "BrambleFramework/tween/TweenColor.h"
#include "BrambleFramework/tween/TweenPos.h"
#include "BrambleFramework/tween/TweenRot.h"
#include "BrambleFramework/tween/TweenScale.h"
#include "engine/scene/CallbackList.h"

#include <array>

class Canvas;

/// Whether a set of tweens plays by itself or only when code asks.
enum class TweenInit { OnStart, Scripted };

/// Animates a screen or element with three sets of tweens: In, Loop and Out. The element takes no input until the In
/// set has played, nor while the Out set plays. The tweens are read at creation, so set them in a template:
///
///     auto& tweens = card.Add<TweenCollection>();
///     tweens.InScale.Set(0.6f, 1).Over(0.3f, Curves::Overshoot());
///     tweens.OutAlpha.Set(1, 0).Over(0.15f);
///     tweens.OutEvent.Add(tweens, &TweenCollection::Deactivate);
class TweenCollection : public Component {
public:
    static constexpr std::string_view RscBlocker = "PnlBlocker";

    TweenInit InInit = TweenInit::OnStart;
    bool InBlock = false; ///< Covers every canvas with a blocker while the In set plays.
    TweenPos InPos;
    TweenRot InRot;
    TweenScale InScale;
    TweenAlpha InAlpha;
    TweenColor InColor;

    TweenInit LoopInit = TweenInit::OnStart;
    int LoopLimit = 0; ///< Cycles of each Loop tween; 0 is for ever.
    TweenPos LoopPos;
    TweenRot LoopRot;
    TweenScale LoopScale;
    TweenAlpha LoopAlpha;
    TweenColor LoopColor;

    TweenInit OutInit = TweenInit::Scripted;
    TweenPos OutPos;
    TweenRot OutRot;
    TweenScale OutScale;
    TweenAlpha OutAlpha;
    TweenColor OutColor;
    CallbackList<> OutEvent; ///< Invoked once the Out set is over, even an empty one.

    void RunTweenIns();
    /// Starts fresh runs, on top of any that still play.
    void RunTweenLoops();
    void StopTweenLoops();
    /// Also stops the Loop set.
    void RunTweenOuts();

    /// Seconds of game time that the set takes, by its settings.
    float GetMaxInTime() const { return MaxTime(Ins); }
    float GetMaxLoopTime() const { return MaxTime(Loops); }
    float GetMaxOutTime() const { return MaxTime(Outs); }

    bool InEnabled() const { return AnyEnabled(Ins); }
    bool LoopEnabled() const { return AnyEnabled(Loops); }
    bool OutEnabled() const { return AnyEnabled(Outs); }
    /// Of all tweens, in the order of the fields.
    std::array<bool, 15> GetEnabledFlags() const;

    void InLockInit();
    /// Returns nothing when the blocker's template is missing.
    SceneObject* SpawnBlocker(Canvas& canvas);
    void DestroyBlockers();
    void Deactivate() { Owner().Destroy(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { DestroyBlockers(); }

private:
    using Set = std::array<Tween*, 5>;

    static float MaxTime(const Set& set);
    static bool AnyEnabled(const Set& set);
    void Run(const Set& set);

    Routine PlayUnscriptedSets();
    Routine UnlockAfter(float seconds);
    Routine InBlockRun();
    Routine InvokeOutEvent();

    const Set Ins{&InPos, &InRot, &InScale, &InAlpha, &InColor};
    const Set Loops{&LoopPos, &LoopRot, &LoopScale, &LoopAlpha, &LoopColor};
    const Set Outs{&OutPos, &OutRot, &OutScale, &OutAlpha, &OutColor};
    Ref<CanvasGroup> CanvasGrp; ///< Is added if the object has none.
    std::vector<Ref<SceneObject>> Blockers;
};
