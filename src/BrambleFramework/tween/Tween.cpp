/*
 * Plays an animation of one property as a coroutine. The chained setters fill in the settings,
 * then `Init` must bind the element, as `SnapToFrom` and `Run` do nothing until it has set
 * `Valid`. Each frame `Run` passes the elapsed time to the subclass's `Apply`, which can turn it
 * into a value by `GetFloat` or `GetVector3`, both resting on `Blend`. `Stop` raises a flag that a
 * run looks at after each frame's wait.
 */
#include "BrambleFramework/tween/Tween.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "BrambleFramework/tween/Cycle.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

#include <limits>
#include <utility>

Tween& Tween::Enable() {
    Enabled = true;
    return *this;
}

Tween& Tween::Over(float length, TweenCurvePtr curve) {
    Length = length;
    Curve = std::move(curve);
    return *this;
}

Tween& Tween::After(float delay) {
    Delay = delay;
    return *this;
}

Tween& Tween::StartSound(AudioClipPtr clip, AudioMixerGroupPtr group, float volume) {
    OnStart = std::move(clip);
    OnStartVol = volume;
    // Both sounds share `MixGroup`, so no group keeps the earlier one, and the last one given
    // serves both.
    if (group)
        MixGroup = std::move(group);
    return *this;
}

Tween& Tween::EndSound(AudioClipPtr clip, AudioMixerGroupPtr group, float volume) {
    OnEnd = std::move(clip);
    OnEndVol = volume;
    if (group)
        MixGroup = std::move(group);
    return *this;
}

void Tween::Init(SceneObject& element, bool loop, int loopLimit) {
    if (!Enabled)
        return;
    Element = element;
    Loop = loop;
    LoopLimit = loopLimit;

    const auto addStereoSource = [&](float volume) {
        return AudioWrap::AddSource(element, MixGroup, 1, 500, 0, volume);
    };
    if (OnStart)
        AudStart = addStereoSource(OnStartVol);
    if (OnEnd)
        AudEnd = addStereoSource(OnEndVol);
    // Comes last, since a kind's `Prepare` may look things up on `Element`.
    Valid = Prepare();
}

void Tween::SnapToFrom() {
    if (IsReady())
        Apply(0);
}

Routine Tween::Run() {
    if (!IsReady())
        co_return;
    // Drops a stop that was raised while nothing ran, which would otherwise end this run at its
    // first frame.
    StopCommand = false;
    LogStarting();
    if (Delay > 0)
        co_await Seconds(Delay);
    AudioWrap::Play(AudCat::Sfx, AudStart, OnStart);

    float elapsed = 0;
    while (elapsed < Length || ContinueLooping(elapsed)) {
        Apply(elapsed);
        LogAnimating(elapsed);
        co_await NextFrame();
        elapsed += Time::Delta();
        // Lowering the flag lets one `Stop` end just one of several overlapping runs. Leaving here
        // skips `Finish` and the end sound.
        if (std::exchange(StopCommand, false))
            co_return;
    }

    // The last frame seldom falls exactly on the end, so the closing value is applied separately.
    Finish();
    AudioWrap::Play(AudCat::Sfx, AudEnd, OnEnd);
    LogAnimating(elapsed);
}

void Tween::Stop() {
    AudioWrap::Stop(AudStart);
    StopCommand = true;
}

float Tween::TotalTime() const {
    if (!Enabled)
        return 0;
    if (!Loop)
        return Delay + Length;
    // A delay of 0.5 and three cycles of 2 s make 6.5 s.
    return LoopLimit <= 0 ? std::numeric_limits<float>::max() : Delay + Length * float(LoopLimit);
}

bool Tween::ContinueLooping(float time) const {
    return Loop && (LoopLimit <= 0 || time < Length * float(LoopLimit));
}

float Tween::GetNormalisedTime(float time) const {
    return CycleFraction(time, Length);
}

float Tween::Blend(float time) const {
    // A remainder by a length of 0 would be NaN; such a tween shows its end value at once.
    if (Length == 0)
        return 1;
    const float t = GetNormalisedTime(time);
    // Only the linear case is clamped. A curve may go outside 0 to 1, and the unclamped
    // interpolation then overshoots.
    return Curve ? Curve->Curve.Evaluate(t) : Clamp01(t);
}

std::string Tween::Show(Vector3 value) {
    return Format("{0:F3}", value);
}

void Tween::LogStarting() const {
    // Leaves before any text is built, so the debug lines cost little when switched off.
    if (!BrambleManager::Settings().DbgTween)
        return;
    Console::Info(Format("{0} Tween is Starting: <b>Time</b> Delay {1:F3}, Real {2:F3}, Scale {3:F3}\n"
                         "<b>{4}</b> Current {5}",
                         Element->Name, Delay, Time::RealSinceStartup(), Time::Scale, Style, Read().Current));
}

void Tween::LogAnimating(float elapsed) const {
    if (!BrambleManager::Settings().DbgTween)
        return;
    const Readout values = Read();
    Console::Info(
        Format("{0} Tween is Animating: <b>Time</b> Elapsed {1:F3}/{2:F3}, Delta {3:F3}, Real {4:F3}, Scale {5:F3}\n"
               "<b>{6}</b> From {7}, To {8}, Current {9}",
               Element->Name, elapsed, Length, Time::Delta(), Time::RealSinceStartup(), Time::Scale, Style, values.From,
               values.To, values.Current));
}
