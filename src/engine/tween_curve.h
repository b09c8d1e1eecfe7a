// A smooth path through points in order, for tweens that move an object along a curve. The path
// passes every point; time is shared between the stretches by their lengths, so an object on it
// moves at an even pace (before easing). The ends bend like a parabola through their neighbours.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace bw {

class TweenCurve {
public:
    // `points` in order, the start first; repeated neighbours count once.
    explicit TweenCurve(const std::vector<Point>& points);

    // The point at share s of the way: 0 the first point, 1 the last. Shares beyond [0, 1] (an
    // overshooting ease) continue the end stretches.
    Point at(double s) const;
    // The direction of travel at share s, in degrees clockwise from the x axis (y points down);
    // nullopt when the path has no direction there (all its points the same).
    std::optional<float> heading(double s) const;

private:
    struct Knot {
        double x, y;
        double t;       // cumulative length up to this point
        double mx, my;  // tangent, per unit of length
    };
    std::size_t stretch(double t) const;
    std::vector<Knot> knots_;
};

}  // namespace bw
