#pragma once

#include "BrambleFramework/tween/TweenCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/SceneObject.h"

/// The property that a tween drives.
NAMED_ENUM(TweenStyle, Unknown, Pos, Rot, Scale, Alpha, Color);

/// Animates one property of an interface element in game time, as a member of a `TweenCollection`. Each kind's `Set`
/// enables it, and the rest chains on: `tweens.InScale.Set(0, 1).Over(0.3f, curve).After(0.1f)`.
class Tween {
public:
    bool Enabled = false;
    float Delay = 0;      ///< Seconds before it starts.
    float Length = 0;     ///< Seconds a cycle.
    AudioClipPtr OnStart; ///< Heard after the delay.
    float OnStartVol = 1;
    AudioClipPtr OnEnd; ///< Heard when it finishes, but not when it is stopped.
    float OnEndVol = 1;
    AudioMixerGroupPtr MixGroup;
    TweenCurvePtr Curve; ///< None is linear.

    virtual ~Tween() = default;

    Tween& Over(float length, TweenCurvePtr curve = {});
    Tween& After(float delay);
    Tween& StartSound(AudioClipPtr clip, AudioMixerGroupPtr group = {}, float volume = 1);
    Tween& EndSound(AudioClipPtr clip, AudioMixerGroupPtr group = {}, float volume = 1);

    /// Takes `element` as it stands for the resting state. A `loopLimit` of 0 loops for ever.
    void Init(SceneObject& element, bool loop, int loopLimit);
    void SnapToFrom();
    /// One playing, for the owner to start. Several may overlap.
    Routine Run();
    /// Cuts the start sound, and ends one run where it stands at its next frame.
    void Stop();

    bool IsEnabled() const { return Enabled; }
    /// Delay and all cycles; the largest float when it loops for ever.
    float TotalTime() const;
    bool ContinueLooping(float time) const;
    float GetNormalisedTime(float time) const;
    float GetFloat(float from, float to, float time) const { return LerpUnclamped(from, to, Blend(time)); }
    Vector3 GetVector3(Vector3 from, Vector3 to, float time) const { return LerpUnclamped(from, to, Blend(time)); }

protected:
    /// The values of a kind as the debug lines show them.
    struct Readout {
        std::string From;
        std::string To;
        std::string Current;
    };

    explicit Tween(TweenStyle style) : Style(style) {}

    /// The kind's own part of `Init`. False leaves the tween still.
    virtual bool Prepare() { return true; }
    virtual void Apply(float time) = 0;
    virtual void Finish() { Apply(Length); }
    virtual Readout Read() const = 0;

    Tween& Enable();
    static std::string Show(Vector3 value);

    Ref<SceneObject> Element;
    Ref<AudioSource> AudStart;

private:
    float Blend(float time) const;
    bool IsReady() const { return Enabled && Valid; }
    void LogStarting() const;
    void LogAnimating(float elapsed) const;

    TweenStyle Style;
    bool Valid = false;
    bool Loop = false;
    int LoopLimit = 0;
    Ref<AudioSource> AudEnd;
    bool StopCommand = false;
};
