#pragma once

#include "engine/ui/graphics/Text.h"

/// Shows the game time since its creation on its object's `Text`.
class SimpleTimer : public Component {
public:
    std::string TimerFormat = "{0:F2}s";

    std::string GetTimeText() const;

protected:
    void OnCreate() override { TxtTime = Owner().Get<Text>(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    Ref<Text> TxtTime;
    float AccumTime = 0;
};
