/*
 * Builds a cubic Hermite curve through points, with the cumulative straight-line length as its
 * parameter. The constructor fixes a tangent at each knot; queries turn a share of the total
 * length into a stretch and evaluate that stretch's polynomial or its derivative.
 */
#include "engine/tween_curve.h"

#include <cmath>
#include <numbers>

namespace bw {

TweenCurve::TweenCurve(const std::vector<Point>& points) {
    for (auto& p : points) {
        if (!knots_.empty()) {
            auto& last = knots_.back();
            double len = std::hypot(p.x - last.x, p.y - last.y);
            // A stretch of no length would make the slopes divide by zero. (0,0), (3,4), (3,4),
            // (3,10) keep three knots at lengths 0, 5 and 11.
            if (len <= 0) continue;
            knots_.push_back({p.x, p.y, last.t + len, 0, 0});
        } else {
            knots_.push_back({p.x, p.y, 0, 0, 0});
        }
    }
    std::size_t n = knots_.size();
    if (n < 2) return;
    auto slope = [&](std::size_t i, double Knot::*c) {
        return (knots_[i + 1].*c - knots_[i].*c) / (knots_[i + 1].t - knots_[i].t);
    };
    // Inner tangents blend the slopes of both neighbouring stretches by their lengths.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // The shorter stretch weighs more: lengths 1 and 3 with slopes 2 and 6 give (2*3 + 6*1) /
        // 4 = 3.
        double h0 = knots_[i].t - knots_[i - 1].t, h1 = knots_[i + 1].t - knots_[i].t;
        for (auto [c, m] : {std::pair{&Knot::x, &Knot::mx}, std::pair{&Knot::y, &Knot::my}})
            knots_[i].*m = (slope(i - 1, c) * h1 + slope(i, c) * h0) / (h0 + h1);
    }
    // End tangents make the end stretches parabolic; two points make a straight line.
    for (auto [c, m] : {std::pair{&Knot::x, &Knot::mx}, std::pair{&Knot::y, &Knot::my}}) {
        if (n == 2) {
            knots_[0].*m = knots_[1].*m = slope(0, c);
        } else {
            // Needs the inner tangents, so it must follow the loop above.
            knots_[0].*m = 2 * slope(0, c) - knots_[1].*m;
            knots_[n - 1].*m = 2 * slope(n - 2, c) - knots_[n - 2].*m;
        }
    }
}

std::size_t TweenCurve::stretch(double t) const {
    // Stops at the last stretch, so lengths past either end use the nearest one. Callers make sure
    // there are two knots.
    std::size_t i = 0;
    while (i + 2 < knots_.size() && t > knots_[i + 1].t) ++i;
    return i;
}

Point TweenCurve::at(double s) const {
    if (knots_.empty()) return {};
    if (knots_.size() == 1) return {float(knots_[0].x), float(knots_[0].y)};
    double t = s * knots_.back().t;
    std::size_t i = stretch(t);
    const Knot &a = knots_[i], &b = knots_[i + 1];
    double h = b.t - a.t, u = (t - a.t) / h;
    double u2 = u * u, u3 = u2 * u;
    double h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return {float(h00 * a.x + h10 * h * a.mx + h01 * b.x + h11 * h * b.mx),
            float(h00 * a.y + h10 * h * a.my + h01 * b.y + h11 * h * b.my)};
}

std::optional<float> TweenCurve::heading(double s) const {
    if (knots_.size() < 2) return std::nullopt;
    double t = s * knots_.back().t;
    std::size_t i = stretch(t);
    const Knot &a = knots_[i], &b = knots_[i + 1];
    double h = b.t - a.t, u = (t - a.t) / h;
    double u2 = u * u;
    // Derivatives by u, not by length; the positive factor between them doesn't change the
    // direction.
    double d00 = 6 * u2 - 6 * u, d10 = 3 * u2 - 4 * u + 1, d01 = -d00, d11 = 3 * u2 - 2 * u;
    double dx = d00 * a.x + d10 * h * a.mx + d01 * b.x + d11 * h * b.mx;
    double dy = d00 * a.y + d10 * h * a.my + d01 * b.y + d11 * h * b.my;
    if (dx == 0 && dy == 0) return std::nullopt;
    return float(std::atan2(dy, dx) * 180 / std::numbers::pi);
}

}  // namespace bw
