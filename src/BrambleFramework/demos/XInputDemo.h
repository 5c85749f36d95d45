#pragma once

#include "BrambleFramework/input/XInputMono.h"

#include <string>

class Text;

/// Shows on its object's text where the pointers are, and how far they have travelled by four measures.
class XInputDemo : public XInputMono {
public:
    static constexpr std::string_view PxlAcc = "F0";
    static constexpr std::string_view PctAcc = "F3";

    void ResetData() { AccumPctAvg = AccumPxlAvg = AccumScaledDelta = AccumRawDelta = 0; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void WriteOutput();

    std::string Output;
    Ref<Text> TxtOutput;
    float AccumPctAvg = 0;
    float AccumPxlAvg = 0;
    float AccumScaledDelta = 0;
    float AccumRawDelta = 0;
};
