#pragma once

#include "abuse/Sandbox.h"
#include "engine/Runtime.h"
#include "support/Gestures.h"

#include <mutex>

/// One launch of the whole game, from its boot scene, worked by gestures. The static managers start once a process,
/// so each launch needs a process of its own. Whatever goes wrong is thrown as a `FatalError`.
class Victim final : public Gestures {
public:
    /// Thrown by the frame in which the player has quit.
    struct Quit {};

    /// A control that a player can see and press.
    struct Control {
        std::string Name; ///< With the screen that it is on, as "PauseMenu/BtnResume".
        Vector2 Position;
    };

    float FrameTime = Runtime::HeadlessFrameTime;
    bool ToleratesErrors = false; ///< Otherwise an error entry fails the frame.

    explicit Victim(const Sandbox& sandbox);
    ~Victim();

    void RunFrames(int count = 1) override;
    void RunSeconds(float seconds);
    void SetFocus(bool focused);
    /// Seconds of frames so far.
    double Played() const { return Seconds; }

    static std::vector<Control> Controls();
    /// The names of the open screens, from back to front.
    static std::string Screens();
    /// What is on the screen, for the report of a failure.
    static std::string Describe();

private:
    void NoteError(std::string_view text);

    bool HasRelay;
    double Seconds = 0;
    std::mutex ErrorLock;
    std::optional<std::string> FirstError;
    std::optional<Runtime> Engine;
};
