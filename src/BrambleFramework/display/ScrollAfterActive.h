#pragma once

#include "BrambleFramework/util/Waiting.h"
#include "engine/scene/Component.h"

#include <cmath>

/// Sets a scroll bar a few frames after the start, when the layout has settled.
class ScrollAfterActive : public Component {
public:
    Ref<Scrollbar> Scb;
    float Frames = 2;
    float Val = 0;

    /// Counts only before the start.
    void SetValue(float val) { Val = val; }

protected:
    void OnStart() override { StartRoutine(Util::ScrollAfter(int(std::ceil(Frames)), Scb, Val)); }
};
