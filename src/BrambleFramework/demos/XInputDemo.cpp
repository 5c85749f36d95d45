/*
 * Sums up pointer travel each frame by four measures, two taken from `XInputMono` and two worked
 * out here from the raw touches, and rewrites the whole text with the totals. Without touch input,
 * the two local measures fall back on the mouse axes.
 */
#include "BrambleFramework/demos/XInputDemo.h"

#include "BrambleFramework/input/XInput.h"
#include "BrambleFramework/util/TextForms.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace {

constexpr std::size_t OutputCapacity = 1000;

Vector2 MouseAxes() {
    return {XInput::GetAxis(XInput::MouseX), XInput::GetAxis(XInput::MouseY)};
}

/// The touches' mean movement, had each taken exactly this frame.
Vector2 ScaledDelta() {
    if (!XInput::IsTouch())
        return MouseAxes();
    Vector2 sum{};
    float count = 0;
    for (const Touch& touch : Input::Touches()) {
        // A touch that reports no time would cause a division by zero, and it is left out of the
        // mean as well.
        if (touch.DeltaTime == 0)
            continue;
        // A touch that moved 30 pixels in 0.03 s counts as 20 pixels in a frame of 0.02 s.
        sum += XInput::ToScreenPct(touch.Delta * Time::Delta() / touch.DeltaTime);
        ++count;
    }
    // With no usable touch the sum is still zero and is returned undivided.
    return count == 0 ? sum : sum / count;
}

// The mean length of the touches' movements as reported, without regard to the frame's length.
// Lengths are averaged here, so two fingers moving apart add up, while in `ScaledDelta` their
// opposite vectors cancel out.
float RawDelta() {
    if (!XInput::IsTouch())
        return glm::length(MouseAxes());
    float mean = 0;
    for (const Touch& touch : Input::Touches())
        if (touch.DeltaTime != 0)
            mean += glm::length(XInput::ToScreenPct(touch.Delta)) / float(Input::Touches().size());
    return mean;
}

std::string Listed(const XInput::Positions& positions, std::string_view style) {
    std::vector<std::string> texts;
    for (const Vector2 position : positions)
        texts.push_back(Format("({0}, {1})", FormatArg(position.x).Render(style), FormatArg(position.y).Render(style)));
    return Util::ListToString(texts, ", ");
}

} // namespace

void XInputDemo::OnCreate() {
    XInputMono::OnCreate();
    TxtOutput = Owner().Get<Text>();
    // Clearing a string in practice keeps its storage, so the text can be rebuilt each frame
    // without a new allocation while it fits.
    Output.reserve(OutputCapacity);
}

void XInputDemo::OnFrame() {
    // The base class takes its turn before its deltas are read.
    XInputMono::OnFrame();
    AccumPctAvg += GetDeltaPctAvgMag();
    AccumPxlAvg += GetDeltaPxlAvgMag();
    AccumScaledDelta += glm::length(ScaledDelta());
    AccumRawDelta += RawDelta();
    WriteOutput();
    TxtOutput->Value = Output;
}

void XInputDemo::WriteOutput() {
    // A line without a value gets the empty default, which adds nothing after the text.
    const auto line = [this](std::string_view text, const FormatArg& value = "", std::string_view style = {}) {
        Output.append(text).append(value.Render(style)).push_back('\n');
    };
    Output.clear();
    line("Time elapsed ", float(Time::Now()));
    // The break in the text and the one that `line` adds leave an empty line below.
    line(Format("Screen resolution {0}x{1}, DPI {2}\n", Screen::Width(), Screen::Height(), Screen::Dpi()));
    line("Positions in pixels: ", Listed(XInput::GetHeldPositionsPxl(), PxlAcc));
    line("Positions in screen percent: ", Listed(XInput::GetHeldPositionsPct(), PctAcc));
    line("Pixel velocity = ", GetPxlVel(), PctAcc);
    line("Normalised velocity = ", GetPctVel(), PctAcc);
    line("\nAccumulated screen traversal:");
    line("  In Pct (XInput) = ", AccumPctAvg, PctAcc);
    line("  In Pxl (XInput) = ", AccumPxlAvg, PctAcc);
    line("  In Pct (Time-scaled delta) = ", AccumScaledDelta, PctAcc);
    line("  In Pct (Raw delta) = ", AccumRawDelta, PctAcc);
}
