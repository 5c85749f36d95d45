/*
 * Plays rows of clips by absolute time: each frame sends the events of the stretch it covers and
 * mixes the pose at its end anew. Bound clips match the cues by index, so a new `Sequence` needs
 * new calls of `Bind`.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

void SendEvents(const AnimationClip& clip, double from, double to, SceneObject& listener) {
    for (const auto& [time, call] : clip.Events()) {
        // Finds the first repeat at or after `from`: an event at 0.25 in a 1 s loop, asked from
        // 2.1, falls due at 2.25.
        const double round = clip.Loops() && clip.Length() > 0 ? std::ceil((from - time) / clip.Length()) : 0;
        if (const double due = time + round * clip.Length(); due >= from && due < to)
            call.SendTo(listener);
    }
}

} // namespace

void TimelinePlayer::Bind(int output, SceneObject& object) {
    if (!Sequence || output < 0 || output >= std::ssize(Sequence->Outputs))
        return;
    Binding& binding = Bindings[output] = {object, Skeleton(object), {}};
    for (const Timeline::Cue& cue : Sequence->Outputs[output])
        binding.Clips.push_back(binding.Figure.Bind(cue.Clip));
}

void TimelinePlayer::SetCurrentTime(double seconds) {
    Now = std::clamp(seconds, 0.0, Duration());
}

void TimelinePlayer::Animate(float seconds) {
    if (!Playing)
        return;
    const double from = Loops && Now >= Duration() ? 0 : Now;
    SetCurrentTime(from + seconds);
    // Settled before the events go out, so that a `Play` or `Stop` by a listener stands.
    Playing = Loops || Now < Duration();
    for (auto& [output, binding] : Bindings)
        if (binding.Object)
            PlayOutput(Sequence->Outputs[output], binding, from, Now);
}

void TimelinePlayer::PlayOutput(const Timeline::Output& cues, Binding& binding, double from, double to) {
    double start = 0;
    for (std::size_t i = 0; i < cues.size() && start <= to; start += cues[i++].Length) {
        const Timeline::Cue& cue = cues[i];
        const double enter = std::max(from - start, 0.0);
        const double leave = std::min<double>(to - start, cue.Length);
        if (enter < leave)
            SendEvents(*cue.Clip, enter, leave, *binding.Object);

        // A cue drops out once the next has faded in fully, so the first one mixed has full
        // weight. With a length of 2 and a next fade of 0.15, that is at 2.15.
        const bool covered = i + 1 < cues.size() && to - start >= cue.Length + cues[i + 1].Fade;
        const float weight = i == 0 || cue.Fade <= 0 ? 1 : glm::smoothstep(0.f, cue.Fade, float(to - start));
        if (!covered)
            binding.Figure.Mix(binding.Clips[i], cue.Clip->Wrap(to - start), weight);
    }
    binding.Figure.Apply();
}
