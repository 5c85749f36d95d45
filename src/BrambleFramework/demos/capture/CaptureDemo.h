#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

class CaptureImg;

/// Saves numbered stills from the `CaptureImg` of its object into the data folder.
class CaptureDemo : public Component {
public:
    Key KeyCapture = Key::C;
    std::string Prefix = "CapDemo";

    void Activate();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<CaptureImg> CapImg;
    int Index = 0;
};
