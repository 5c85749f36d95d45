#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

/// Saves numbered pictures of the whole screen into the data folder.
class CaptureScreen : public Component {
public:
    static constexpr std::string_view Ext = ".png";

    Key KeyCapture = Key::C;
    int SuperSize = 1; ///< Multiplies the screen's resolution.
    std::string Filename = "Screen";

    void Activate();

protected:
    void OnFrame() override;

private:
    int Index = 0;
};
