#pragma once

#include "engine/scene/Component.h"

#include <string>

class Text;

/// Shows the frames a real second, over the last interval and over its whole life. It stands still in a pause.
class FpsDisplay : public Component {
public:
    Ref<Text> TxtCurr;
    Ref<Text> TxtAvg;
    float UpdateInterval = 1; ///< Seconds.
    std::string FpsFormat = "{0:F1}";

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Show(Text& text, std::string_view caption, float frames, float seconds) const;

    double LastFrame = 0; ///< In real time.
    float Accum = 0;
    float Frames = 0;
    float TimeLeft = 0;
    float TotAccum = 0;
    float TotFrames = 0;
};
