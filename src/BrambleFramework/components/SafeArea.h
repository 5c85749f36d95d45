#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/ui/RectTransform.h"

/// A phone whose notch can be simulated. LSL and LSR are the two ways of holding it in landscape.
NAMED_ENUM(SimDevice, None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR);

/// Anchors a panel to the part of the screen that no notch or rounded corner covers.
class SafeArea : public Component {
public:
    static inline SimDevice Sim = SimDevice::None; ///< Counts only in the editor.

    bool ConformX = true; ///< When off the panel keeps the screen's full width.
    bool ConformY = true;
    bool Logging = false;

    /// Applies the safe area if it or the screen has changed.
    void Refresh();
    /// In pixels.
    static Rect GetSafeArea();
    void ApplySafeArea(Rect area);

protected:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

private:
    Ref<RectTransform> Panel;
    Rect LastSafeArea;
    Vector2 LastScreenSize{}; ///< The orientation follows from it.
};
