#pragma once

#include "engine/scene/Component.h"

class Text;

/// Shows the pressure of the touches, and the threshold of a slow run, on its object's text.
class Debug3dTouch : public Component {
public:
    static constexpr std::string_view Precision = "F3";

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Text> TxtState;
};
