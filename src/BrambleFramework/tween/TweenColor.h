#pragma once

#include "BrambleFramework/tween/Tween.h"
#include "engine/math/Color.h"

class Graphic;

/// Tints every graphic on and below an element. A cycle runs evenly through all colours and back towards the first,
/// whatever the curve; a run that finishes ends on the last.
class TweenColor : public Tween {
public:
    std::vector<Color32> Colors; ///< Two at least.

    TweenColor() : Tween(TweenStyle::Color) {}
    Tween& Set(const std::vector<Color>& colors);

private:
    bool Prepare() override;
    void Apply(float time) override;
    void Finish() override;
    Readout Read() const override;
    void Paint(Color color);

    std::vector<Ref<Graphic>> Gfx;
    std::size_t CurrIdx = 0;
    std::size_t NextIdx = 0;
};
