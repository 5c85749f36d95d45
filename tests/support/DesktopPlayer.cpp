/*
 * Drives the game through real X events: xdotool sends them to the display, and frames run until
 * the game's own input state shows that they arrived. Await is the loop under every step, so each
 * gesture has been seen before the next one is sent. It needs the window that Open creates.
 */
#include "support/DesktopPlayer.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/Gestures.h"

#include <chrono>
#include <stdexcept>
#include <thread>

DesktopPlayer::DesktopPlayer(int width, int height, std::function<void(bool focused)> frame)
    : Server(width, height), Width(width), Height(height), RunFrame(std::move(frame)) {}

void DesktopPlayer::Open() {
    Desktop.emplace();
    Frame.emplace("Tumblerun", Width, Height);
}

// The window goes before the display connection, the reverse of Open.
void DesktopPlayer::Close() {
    Frame.reset();
    Desktop.reset();
}

void DesktopPlayer::Await(std::string_view what, const std::function<bool()>& condition) {
    constexpr int FramesPerPicture = 12;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(Format("waited in vain for {0}", what));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame->Poll();
        RunFrame(Frame->HasFocus());
        // Only every twelfth frame is drawn, while each one is polled and run.
        if (++Frames % FramesPerPicture == 0)
            Frame->Show();
    }
}

void DesktopPlayer::AwaitFrames(int count) {
    Await("a moment", [this, end = Frames + count] { return Frames > end; });
}

void DesktopPlayer::XDoTool(const std::string& command) {
    if (std::system(Format("xdotool {0}", command).c_str()) != 0)
        throw std::runtime_error(Format("xdotool {0} failed", command));
}

void DesktopPlayer::PointAt(Vector2 position) {
    // The game counts y from the bottom and xdotool from the top: at a height of 960, y 100
    // becomes 860.
    XDoTool(Format("mousemove {0} {1}", int(position.x), Height - int(position.y)));
    Await("the pointer", [=] { return glm::distance(Input::MousePosition(), position) < 3; });
}

void DesktopPlayer::SetButton(bool down) {
    XDoTool(down ? "mousedown 1" : "mouseup 1");
    Await("the button", [=] { return Input::MouseHeld(0) == down; });
}

void DesktopPlayer::Click(std::string_view control) {
    // A lambda, so that the control is looked up only after the wait, when it is sure to exist and
    // has its place.
    const auto centre = [&] { return Gestures::FindUi(control)->Get<RectTransform>()->ScreenRect().Centre(); };
    Await(control, [&] { return Gestures::CanTap(control); });
    PointAt(centre());
    SetButton(true);
    SetButton(false);
}
