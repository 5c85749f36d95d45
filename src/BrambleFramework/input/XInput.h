#pragma once

#include "engine/math/Math.h"

#include <string_view>
#include <vector>

/// One pointer model for this frame: the fingers on a phone, the mouse and its three buttons anywhere else.
/// Pxl positions are pixels from the lower left corner; Pct positions are fractions of the screen.
class XInput {
public:
    using Positions = std::vector<Vector2>;

    static constexpr std::string_view MouseScroll = "Mouse ScrollWheel";
    static constexpr std::string_view MouseX = "Mouse X";
    static constexpr std::string_view MouseY = "Mouse Y";
    static constexpr int LMB = 0;
    static constexpr int RMB = 1;
    static constexpr int MMB = 2;

    static bool IsTouch();
    static bool IsStandalone();
    static bool IsPressure();

    /// A finger still counts as held in the frame in which it lifts.
    static int HeldCount();
    static int DownCount();
    static int UpCount();
    static bool IsHeld() { return HeldCount() > 0; }
    static bool IsDown() { return DownCount() > 0; }
    static bool IsUp() { return UpCount() > 0; }
    static bool IsMoving();
    /// This frame's movement along `MouseX`, `MouseY` or `MouseScroll`.
    static float GetAxis(std::string_view axis);

    /// Whether a control has the pointer; the game then leaves it alone.
    static bool IsGuiSelected();
    static bool IsGuiOver();
    /// Whether a press at that position would give a control the pointer.
    static bool IsGuiAt(Vector2 pxl);

    /// The mouse is listed whether or not a button is held.
    static Positions GetHeldPositionsPxl();
    static Positions GetDownPositionsPxl();
    static Positions GetUpPositionsPxl();
    static Positions GetHeldPositionsPct() { return ToScreenPct(GetHeldPositionsPxl()); }
    static Positions GetDownPositionsPct() { return ToScreenPct(GetDownPositionsPxl()); }
    static Positions GetUpPositionsPct() { return ToScreenPct(GetUpPositionsPxl()); }

    /// Zero when there are no positions.
    static Vector2 GetHeldPositionsPxlAvg();
    static Vector2 GetDownPositionsPxlAvg();
    static Vector2 GetUpPositionsPxlAvg();
    static Vector2 GetHeldPositionsPctAvg() { return ToScreenPct(GetHeldPositionsPxlAvg()); }
    static Vector2 GetDownPositionsPctAvg() { return ToScreenPct(GetDownPositionsPxlAvg()); }
    static Vector2 GetUpPositionsPctAvg() { return ToScreenPct(GetUpPositionsPxlAvg()); }

    static Vector2 ToScreenPct(Vector2 pixels);
    static Positions ToScreenPct(Positions pixels);

    /// Of each finger. Where pressure is not measured it is the single value 1, so all that follows reads as full.
    static std::vector<float> GetPressures();
    static float GetPressuresAvg();
    static float GetPressuresMax();
    static float GetPressureMaxPossible();

    /// Makes the interface's drag threshold a twenty-fifth of the screen's shorter side, until it is restored.
    static void PxlThreshOverride();
    static void PxlThreshRestore();

private:
    static inline int DefaultPdt = 0; ///< The drag threshold before the override.
};
