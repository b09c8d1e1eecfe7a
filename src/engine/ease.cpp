/*
 * Evaluates easing curves and translates between them and their texts through one table, kRows.
 * applyEase and easeName use the enum value as an index into it, so its order must match the enum,
 * while parseEase searches it by text.
 */
#include "engine/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace bw {
namespace {

constexpr double kPi = std::numbers::pi;
// The overshoot of the back curves: about 10 per cent past the end.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of the same steepness that meet at 1, the later ones dipping to 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies: t becomes about -0.045 and the result is about 0.766.
double bounceOut(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// A plain function pointer is enough because the lambdas capture nothing, and it lets the table be
// built at compile time.
struct Row {
    Ease ease;
    std::string_view name;
    double (*fn)(double);
};

constexpr std::array kRows{
    Row{Ease::Linear, "linear", [](double t) { return t; }},
    Row{Ease::QuadIn, "easeIn", [](double t) { return t * t; }},
    Row{Ease::QuadOut, "easeOut", [](double t) { return t * (2 - t); }},
    Row{Ease::QuadInOut, "easeInOut",
        [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    Row{Ease::CubicIn, "easeInCubic", [](double t) { return t * t * t; }},
    Row{Ease::CubicOut, "easeOutCubic", [](double t) { return 1 - std::pow(1 - t, 3); }},
    Row{Ease::QuintOut, "easeOutQuint", [](double t) { return 1 - std::pow(1 - t, 5); }},
    Row{Ease::SineIn, "easeInSine", [](double t) { return 1 - std::cos(t * kPi / 2); }},
    Row{Ease::SineOut, "easeOutSine", [](double t) { return std::sin(t * kPi / 2); }},
    Row{Ease::ExpoOut, "easeOutExpo", [](double t) { return 1 - std::pow(2, -10 * t); }},
    Row{Ease::CircOut, "easeOutCirc", [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    Row{Ease::BackIn, "easeInBack", [](double t) { return t * t * ((kBack + 1) * t - kBack); }},
    Row{Ease::BackOut, "easeOutBack",
        [](double t) {
            // u runs from -1 to 0, measured back from the end. At t = 0.5 the result is about
            // 1.088, already past the target.
            double u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }},
    Row{Ease::BackInOut, "easeInOutBack",
        [](double t) {
            // Both halves give 0.5 at the middle, so the curve has no jump there.
            if (t < 0.5) return 2 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut);
            double u = 2 * t - 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }},
    Row{Ease::ElasticOut, "easeOutElastic",
        [](double t) { return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1; }},
    Row{Ease::BounceOut, "easeOutBounce", bounceOut},
};

// Checked at compile time, since a row out of place would silently give a curve another's formula
// and name.
constexpr bool rowsInEnumOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].ease != static_cast<Ease>(i)) return false;
    return true;
}
static_assert(rowsInEnumOrder() && kRows.back().ease == Ease::BounceOut, "one row per curve, in enum order");

const Row& row(Ease ease) { return kRows[static_cast<std::size_t>(ease)]; }

}  // namespace

double applyEase(Ease ease, double t) {
    // The formulas meet their ends only up to rounding; the ends are exact.
    if (t <= 0) return 0;
    // Needed most by ExpoOut, whose formula gives 1 - 2^-10, about 0.999, at t = 1.
    if (t >= 1) return 1;
    return row(ease).fn(t);
}

std::string_view easeName(Ease ease) { return row(ease).name; }

std::optional<Ease> parseEase(std::string_view name) {
    for (auto& r : kRows)
        if (r.name == name) return r.ease;
    return std::nullopt;
}

}  // namespace bw
