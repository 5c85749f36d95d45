/*
 * Describes the shared animation curves as functions registered under "Curves/", and hands them
 * out by loading the same names. A key is written as time, value, slope coming in and slope going
 * out. A name thus stands in two places, in a `Register` call and in its accessor, and the two
 * have to match. `RegisterCurves` has to run before an accessor is used.
 */
#include "content/Curves.h"

#include "engine/math/Math.h"
#include "engine/resources/Resources.h"

#include <cmath>

namespace {

constexpr std::string_view Folder = "Curves/";
/// Makes a cubic ease swing a tenth beyond its range.
constexpr float BackSwing = 1.7f;

TweenCurvePtr Load(std::string_view name) {
    return Resources::Load<TweenCurve>(std::string(Folder).append(name));
}

// `shape` is a plain function pointer, so the lambdas passed in cannot capture anything.
void Register(std::string_view name, Curve (*shape)()) {
    Resources::Register(std::string(Folder).append(name), [shape] { return Curves::Make(shape()); });
}

/// One cubic piece from 0 to 1 with these slopes at its ends.
Curve Ease(float startSlope, float endSlope) {
    return {{0, 0, 0, startSlope}, {1, 1, endSlope, 0}};
}

void RegisterEases() {
    Register("Linear", [] { return Ease(1, 1); });
    Register("EaseIn", [] { return Ease(0, 2.5f); });
    // Leaves at a slope of 2.5 and arrives at 0, the mirror image of EaseIn.
    Register("EaseOut", [] { return Ease(2.5f, 0); });
    Register("EaseInOut", [] { return Ease(0, 0); });
    // With a starting slope of 4.7 the curve peaks at about 1.1 near time 0.58 and then sinks back
    // to 1. WindUp is the same turned round, at about -0.1 near 0.42.
    Register("Overshoot", [] { return Ease(3 + BackSwing, 0); });
    Register("WindUp", [] { return Ease(0, 3 + BackSwing); });
    // The cosine swings round the end value while the power shrinks the swing to nothing at time
    // 1. It first passes 1 at 1/9, and at 2/9 it stands at about 1.37.
    Register("Elastic",
             [] { return Curve::Sampled([](float t) { return 1 - std::pow(1 - t, 4.f) * std::cos(t * 4.5f * Pi); }); });
    // The slope flips sign at each landing, which makes the sharp corner of a bounce. Between the
    // landings at 0.45, 0.8 and 1 the curve dips to about 0.83 and then 0.95.
    Register("Bounce", [] { return Curve{{0, 0}, {0.45f, 1, 4.4f, -2}, {0.8f, 1, 2, -1}, {1, 1, 1, 0}}; });
}

void RegisterLoops() {
    Register("LoopLinear", [] { return Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}}); });
    Register("LoopSine", [] { return Curve::Sampled([](float t) { return (1 - std::cos(t * 2 * Pi)) / 2; }, 8); });
    Register("Pulse", [] { return Curve{{0, 0, 0, 6}, {0.3f, 1}, {1, 0}}; });
    // Slopes of 4 and -4 give the parabola 4t(1 - t), which peaks at 1 at half time.
    Register("Hop", [] { return Curve{{0, 0, 0, 4}, {1, 0, -4, 0}}; });
    // Dips to -0.1 at 0.42 and reaches 1 at 0.5 with a slope of 24, which gives the blow its
    // force.
    Register("Slam", [] { return Curve{{0.25f, 0}, {0.42f, -0.1f}, {0.5f, 1, 24, 0}, {0.64f, 1}, {1, 0}}; });
    Register("Sine", [] { return Curve::Sampled([](float t) { return std::sin(t * 2 * Pi); }, 12); });
    // The swings change sides and shrink from 1 through -0.5 and 0.22 to -0.08, and rest from 0.95
    // on.
    Register("Wobble", [] {
        return Curve{{0, 0, 0, 16}, {0.12f, 1}, {0.36f, -0.5f}, {0.58f, 0.22f}, {0.78f, -0.08f}, {0.95f, 0}};
    });
}

} // namespace

void RegisterCurves() {
    RegisterEases();
    RegisterLoops();
}

namespace Curves {

TweenCurvePtr Make(Curve curve) {
    return std::make_shared<TweenCurve>(std::move(curve));
}

// clang-format off
TweenCurvePtr Linear() { return Load("Linear"); }
TweenCurvePtr EaseIn() { return Load("EaseIn"); }
TweenCurvePtr EaseOut() { return Load("EaseOut"); }
TweenCurvePtr EaseInOut() { return Load("EaseInOut"); }
TweenCurvePtr Overshoot() { return Load("Overshoot"); }
TweenCurvePtr WindUp() { return Load("WindUp"); }
TweenCurvePtr Elastic() { return Load("Elastic"); }
TweenCurvePtr Bounce() { return Load("Bounce"); }
TweenCurvePtr LoopLinear() { return Load("LoopLinear"); }
TweenCurvePtr LoopSine() { return Load("LoopSine"); }
TweenCurvePtr Pulse() { return Load("Pulse"); }
TweenCurvePtr Hop() { return Load("Hop"); }
TweenCurvePtr Slam() { return Load("Slam"); }
TweenCurvePtr Sine() { return Load("Sine"); }
TweenCurvePtr Wobble() { return Load("Wobble"); }
// clang-format on

} // namespace Curves
