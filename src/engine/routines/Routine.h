#pragma once

#include <coroutine>
#include <utility>

/// What a routine waits for.
struct Wait {
    enum class For { Frame, PhysicsStep, GameTime, RealTime, EndOfFrame };

    For Kind = For::Frame;
    double Length = 0; ///< Seconds, for the two kinds of time.
};

/// Until after the frame steps of the next frame.
inline Wait NextFrame() {
    return {Wait::For::Frame};
}

/// Until after the next physics step.
inline Wait NextPhysicsStep() {
    return {Wait::For::PhysicsStep};
}

/// Game time, so the wait stretches in slow motion and stands still in a pause. It lasts one frame at least.
inline Wait Seconds(double length) {
    return {Wait::For::GameTime, length};
}

/// Time that the time scale does not touch.
inline Wait RealSeconds(double length) {
    return {Wait::For::RealTime, length};
}

/// Until this frame is complete and ready to be drawn.
inline Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}

/// Behaviour that is spread over time: a coroutine that awaits a `Wait` or another routine, started with
/// `Component::StartRoutine`. It outlives the call, so its arguments go by value and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait Awaited;
        Handle Inner; ///< A routine to run to its end first; the scheduler takes it over.

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait wait) {
            Awaited = wait;
            return {};
        }
        std::suspend_always await_transform(Routine&& inner) {
            Inner = std::exchange(inner.Frame, {});
            return {};
        }
    };

    explicit Routine(Handle frame) : Frame(frame) {}
    Routine(Routine&& other) noexcept : Frame(std::exchange(other.Frame, {})) {}
    ~Routine() {
        if (Frame)
            Frame.destroy();
    }

    Handle Coroutine() const { return Frame; }

private:
    Handle Frame;
};
