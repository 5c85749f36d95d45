#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

/// A function of time through key points, joined by cubic pieces. It holds its end values beyond the keys.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float SlopeIn = 0;  ///< Change of value a unit of time, arriving. Flat slopes ease in and out.
        float SlopeOut = 0; ///< The same, leaving.
    };

    Curve() = default;
    /// The keys go in order of time.
    Curve(std::initializer_list<Key> keys) : Points(keys) {}
    explicit Curve(std::vector<Key> keys) : Points(std::move(keys)) {}

    static Curve Constant(float value);
    /// Straight lines between the keys, whatever slopes they carry.
    static Curve Linear(std::vector<Key> keys);
    /// Flows through the keys without stopping at them, and is flat at peaks and at both ends.
    static Curve Smooth(std::vector<Key> keys);
    /// Follows `function` over 0 to 1.
    static Curve Sampled(const std::function<float(float)>& function, int pieces = 32);

    /// The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return Points; }

private:
    std::vector<Key> Points;
};
