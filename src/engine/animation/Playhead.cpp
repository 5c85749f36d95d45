/*
 * Walks through a clip from stop to stop: `Step` goes no further than the next event or round end,
 * and `Advance` repeats it until the time is spent. Events must be in order of time, since
 * `NextEvent` just counts up.
 */
#include "engine/animation/Playhead.h"

#include <algorithm>

Playhead::Playhead(Skeleton::BoundClip clip, double elapsed) : Playing(std::move(clip)) {
    Position = Clip().Loops() ? Clip().Wrap(elapsed) : elapsed;
    RoundStart = elapsed - Position;
    NextEvent = std::ranges::count_if(Clip().Events(), [&](const auto& event) { return event.Time < Position; });
}

bool Playhead::IsEventDue() const {
    return NextEvent < Clip().Events().size() && Clip().Events()[NextEvent].Time <= Position;
}

Playhead::Stretch Playhead::Step(double& seconds) {
    const auto& events = Clip().Events();
    // A loop of no length must not count as repeating, or `Advance` would never end.
    const bool repeats = Clip().Loops() && Clip().Length() > 0;
    // A new round waits until the events at the very end are out. In a 1 s loop without events,
    // 0.3 s from 0.9 stop at 1 and leave 0.2 for the next step.
    if (repeats && Position >= Clip().Length() && NextEvent == events.size()) {
        RoundStart += Position;
        Position = 0;
        NextEvent = 0;
    }

    const bool eventAhead = NextEvent < events.size();
    const double stop = eventAhead ? events[NextEvent].Time : repeats ? Clip().Length() : HUGE_VAL;
    Stretch stretch{.From = ClipTime()};
    if (Position + seconds >= stop) {
        seconds = std::max(0.0, seconds - (stop - Position));
        Position = stop;
        if (eventAhead)
            stretch.Reached = &events[NextEvent++].Call;
    } else {
        Position += seconds;
        seconds = 0;
    }
    stretch.To = ClipTime();
    return stretch;
}

void Playhead::Advance(double seconds, SceneObject* listener) {
    // A listener may replace this playhead, and with it the last hold on the event's clip.
    const AnimationClipPtr clip = Playing.Clip;
    while ((seconds > 0 || IsEventDue()) && Playing.Clip == clip)
        if (const AnimationEvent* event = Step(seconds).Reached; event && listener)
            event->SendTo(*listener);
}
