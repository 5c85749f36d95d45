#pragma once

#include <initializer_list>
#include <vector>

namespace Synth {

/// How a pitch, a cut-off or a level moves over the length of a signal: through evenly spaced values.
class Contour {
public:
    Contour(float value) : Points{value} {}
    Contour(std::initializer_list<float> values) : Points(values) {}
    explicit Contour(std::vector<float> values) : Points(std::move(values)) {}

    /// Makes most of the way early; the higher `haste`, the earlier. Below 1 it makes it late.
    Contour Early(float haste) const;
    /// Swings by `depth` of the value, `hertz` times a second, dying away by `damping` over the length.
    Contour Wobble(float hertz, float depth, float damping = 0) const;
    Contour operator*(float factor) const;

    /// One value for each of `frames` samples.
    std::vector<float> Trace(int frames) const;

private:
    float At(int frame, int frames) const;

    std::vector<float> Points;
    float Haste = 1;
    float WobbleHertz = 0;
    float WobbleDepth = 0;
    float WobbleDamping = 0;
};

} // namespace Synth
