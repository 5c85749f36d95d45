#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <array>
#include <span>
#include <vector>

/// Finds 256 colours that suit a picture, with a self-organising chain of neurons: each sampled pixel pulls the nearest
/// neuron and its neighbours towards itself, ever more gently.
class NeuQuant {
public:
    static constexpr int Size = 256;

    /// Learns from every `sampleStep`-th of `pixels`, of which there is one at least.
    NeuQuant(std::span<const Color32> pixels, int sampleStep);

    std::array<Color32, Size> Palette() const;
    /// For each pixel, the place of the nearest colour in the palette.
    std::vector<std::uint8_t> Map(std::span<const Color32> pixels) const;

private:
    void Learn(Vector3 color, float rate, float radius);
    int Contest(Vector3 color);
    int Nearest(Vector3 color) const;

    std::array<Vector3, Size> Neurons;
    std::array<float, Size> WinRates; ///< How often each has lately been the nearest.
};
