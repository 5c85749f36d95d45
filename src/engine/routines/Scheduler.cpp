/*
 * Runs coroutines as stacks of nested routines. Start advances a routine to its first wait, and
 * the three Resume functions each advance those whose kind of wait is over. Stopping or finishing
 * only marks a routine as ended; its frames stay until Sweep, which therefore must not run from
 * inside a routine.
 */
#include "engine/routines/Scheduler.h"

#include "engine/core/Time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Running {
    const Component* Owner;
    std::string Name;
    std::vector<Routine> Stack; ///< The routine and those it awaits, innermost last.
    Wait::For Awaited = Wait::For::Frame;
    double WakeTime = 0;
    std::int64_t WaitFrame = 0;
    bool Ended = false;
};

// Held by pointer, so that a Running stays in place when the routine it is advancing starts
// another and the vector grows.
std::vector<std::unique_ptr<Running>> Routines;

// Resumes the innermost routine until it reaches a wait. One that finishes hands control straight
// back to the one awaiting it, and a newly awaited one begins at once, so nesting costs no frames.
void Advance(Running& running) {
    while (!running.Ended) {
        const Routine::Handle innermost = running.Stack.back().Coroutine();
        innermost.resume();
        if (innermost.done()) {
            running.Stack.pop_back();
            // Or-ed in, to keep a stop that arrived while the routine ran.
            running.Ended |= running.Stack.empty();
        } else if (const Routine::Handle inner = std::exchange(innermost.promise().Inner, {})) {
            running.Stack.emplace_back(inner);
        } else {
            const Wait wait = innermost.promise().Awaited;
            running.Awaited = wait.Kind;
            running.WakeTime = (wait.Kind == Wait::For::RealTime ? Time::UnscaledNow() : Time::Now()) + wait.Length;
            running.WaitFrame = Time::FrameCount();
            return;
        }
    }
}

template <class IsDue>
void ResumeWhere(IsDue isDue) {
    // By index, since a routine may start others; those have just had their turn.
    for (std::size_t i = 0, count = Routines.size(); i < count; ++i)
        if (Running& running = *Routines[i]; !running.Ended && isDue(running))
            Advance(running);
}

bool IsDueThisFrame(const Running& running) {
    // Frame lengths are floats: sixty of 1/60 s must still make a second.
    constexpr double Slack = 1e-6;
    // A wait begun in this frame is never over in it, so even Seconds(0) lasts until the next.
    if (running.WaitFrame == Time::FrameCount())
        return false;
    return running.Awaited == Wait::For::Frame ||
           (running.Awaited == Wait::For::GameTime && Time::Now() + Slack >= running.WakeTime) ||
           (running.Awaited == Wait::For::RealTime && Time::UnscaledNow() + Slack >= running.WakeTime);
}

} // namespace

void Scheduler::Start(const Component& owner, std::string_view name, Routine routine) {
    Running& running = *Routines.emplace_back(new Running{&owner, std::string(name)});
    running.Stack.push_back(std::move(routine));
    Advance(running);
}

// Ends all of the owner's routines of that name. It only marks them, since the caller may be one
// of them and a running coroutine cannot be destroyed.
void Scheduler::Stop(const Component& owner, std::string_view name) {
    for (const auto& running : Routines)
        running->Ended |= running->Owner == &owner && running->Name == name;
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& running : Routines)
        running->Ended |= running->Owner == &owner;
}

void Scheduler::ResumeAfterPhysicsStep() {
    ResumeWhere([](const Running& running) { return running.Awaited == Wait::For::PhysicsStep; });
}

void Scheduler::ResumeAfterFrameSteps() {
    ResumeWhere(IsDueThisFrame);
}

// A routine that awaits the end of the frame again in this round is resumed at the next call, as
// each has one turn.
void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const Running& running) { return running.Awaited == Wait::For::EndOfFrame; });
}

void Scheduler::Sweep() {
    std::erase_if(Routines, [](const auto& running) { return running->Ended; });
}
