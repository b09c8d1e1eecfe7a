// Easing curves: each maps the share of a tween's time that has passed, t in [0, 1], to the share of
// the way covered. Every curve starts at 0 and ends at exactly 1; back, elastic and bounce curves
// leave [0, 1] in between. Data names the curves by their texts ("easeOutBack").
#pragma once

#include <optional>
#include <string_view>

namespace bw {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    QuintOut,
    SineIn,
    SineOut,
    ExpoOut,
    CircOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
};

// Unless a tween names its curve, it eases out quadratically.
constexpr Ease kDefaultEase = Ease::QuadOut;

double applyEase(Ease ease, double t);
std::string_view easeName(Ease ease);
// nullopt for a name that is not one of the curves.
std::optional<Ease> parseEase(std::string_view name);

}  // namespace bw
