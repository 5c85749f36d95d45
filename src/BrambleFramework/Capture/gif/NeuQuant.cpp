#include "BrambleFramework/Capture/gif/NeuQuant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

/// With fewer lessons most neurons would never leave their starting grey.
constexpr std::size_t MinLessons = 4 * NeuQuant::Size;
constexpr float FinalRate = 0.3f;
constexpr float FirstRadius = 16; ///< Neighbours to either side that follow the winner.
constexpr float FinalRadius = 0.05f;
constexpr float WinMemory = 1024; ///< Lessons over which the win rates are averaged.
constexpr float Handicap = 64;    ///< The distance added to a neuron that always wins, so that idle ones get a turn.
constexpr int CellBits = 6;       ///< Colours that agree in these top bits of each channel share one search.

Vector3 ToVector(Color32 color) {
    return {color.R, color.G, color.B};
}

/// A step that visits every one of `count` pixels before any twice, and spreads the visits over the whole picture.
std::size_t ScatteringStride(std::size_t count) {
    constexpr double GoldenFraction = 0.6180339887;
    std::size_t stride = std::size_t(double(count) * GoldenFraction);
    while (std::gcd(stride, count) != 1)
        ++stride;
    return stride;
}

int CellOf(Color32 color) {
    constexpr int Dropped = 8 - CellBits;
    return (color.R >> Dropped << CellBits | color.G >> Dropped) << CellBits | color.B >> Dropped;
}

} // namespace

NeuQuant::NeuQuant(std::span<const Color32> pixels, int sampleStep) {
    for (int i = 0; i < Size; ++i)
        Neurons[i] = Vector3(float(i));
    WinRates.fill(1.f / Size);

    const std::size_t lessons = std::max(pixels.size() / std::max(sampleStep, 1), MinLessons);
    const std::size_t stride = ScatteringStride(pixels.size());
    for (std::size_t lesson = 0; lesson < lessons; ++lesson) {
        const float progress = float(lesson) / float(lessons);
        Learn(ToVector(pixels[lesson * stride % pixels.size()]), std::pow(FinalRate, progress),
              FirstRadius * std::pow(FinalRadius / FirstRadius, progress));
    }
}

void NeuQuant::Learn(Vector3 color, float rate, float radius) {
    const int winner = Contest(color);
    const int reach = int(radius);
    for (int i = std::max(winner - reach, 0); i <= std::min(winner + reach, Size - 1); ++i) {
        const float away = float(i - winner) / radius;
        Neurons[i] = LerpUnclamped(Neurons[i], color, rate * (1 - away * away));
    }
}

int NeuQuant::Contest(Vector3 color) {
    int winner = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < Size; ++i) {
        if (const float score = glm::distance(Neurons[i], color) + Handicap * WinRates[i]; score < best) {
            best = score;
            winner = i;
        }
        WinRates[i] *= 1 - 1 / WinMemory;
    }
    WinRates[Nearest(color)] += 1 / WinMemory;
    return winner;
}

int NeuQuant::Nearest(Vector3 color) const {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < Size; ++i) {
        const Vector3 offset = Neurons[i] - color;
        if (const float squared = glm::dot(offset, offset); squared < best) {
            best = squared;
            nearest = i;
        }
    }
    return nearest;
}

std::array<Color32, NeuQuant::Size> NeuQuant::Palette() const {
    std::array<Color32, Size> palette;
    std::ranges::transform(Neurons, palette.begin(), [](Vector3 n) { return Pack({n.r / 255, n.g / 255, n.b / 255}); });
    return palette;
}

std::vector<std::uint8_t> NeuQuant::Map(std::span<const Color32> pixels) const {
    constexpr std::int16_t Unknown = -1;
    std::vector<std::int16_t> cells(1 << 3 * CellBits, Unknown);
    std::vector<std::uint8_t> indices;
    indices.reserve(pixels.size());
    for (Color32 pixel : pixels) {
        std::int16_t& index = cells[CellOf(pixel)];
        if (index == Unknown)
            index = std::int16_t(Nearest(ToVector(pixel)));
        indices.push_back(std::uint8_t(index));
    }
    return indices;
}
