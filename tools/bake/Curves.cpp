/*
 * Makes the curves of animations and reduces them to keys with straight lines between them. An
 * easing or a Spline gives a smooth function of time; `sample` measures such a function at even
 * steps and lets `simplify` drop the keys that a straight line can stand in for. `valueAt` reads
 * the resulting keys back. Keys have to be in order of time, because the lookups are binary
 * searches.
 */
#include "Curves.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace lumo::bake {
namespace {

double bounce(double t) {
    // Four parabolas of one steepness, each lowest at middle / 2.75. They meet at height 1: at t =
    // 1 / 2.75 the first gives 1 and the second .25 + .75.
    const auto arc = [t](double middle, double height) { return 7.5625 * std::pow(t - middle / 2.75, 2) + height; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, .75);
    if (t < 2.5 / 2.75) return arc(2.25, .9375);
    return arc(2.625, .984375);
}

double slope(const Key& a, const Key& b) {
    return (b.value - a.value) / (b.time - a.time);
}

// Keeps the key between `first` and `last` that lies furthest from their line, until all are near enough.
void simplify(const Keys& all, size_t first, size_t last, double tolerance, Keys& kept) {
    size_t worst = first;
    double worstError = tolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const double line = all[first].value + slope(all[first], all[last]) * (all[i].time - all[first].time);
        if (const double error = std::abs(all[i].value - line); error > worstError) {
            worst = i;
            worstError = error;
        }
    }
    // Nothing strayed beyond the tolerance, so the span becomes one line. Only its end is added,
    // since the start is already in `kept`; this way the two halves below share their middle key
    // without doubling it.
    if (worst == first) return kept.push_back(all[last]);
    simplify(all, first, worst, tolerance, kept);
    simplify(all, worst, last, tolerance, kept);
}

}  // namespace

Easing easingNamed(const std::string& name) {
    static const std::map<std::string, Easing> easings = {
        {"", [](double t) { return t * t * (3 - 2 * t); }},
        {"linear", [](double t) { return t; }},
        {"easeIn", [](double t) { return t * t; }},
        {"easeOut", [](double t) { return t * (2 - t); }},
        {"back", [](double t) { return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2); }},
        {"bounce", bounce}};
    const auto found = easings.find(name);
    return found == easings.end() ? nullptr : found->second;
}

Spline Spline::swing(const Keys& keys, bool repeats) {
    const size_t last = keys.size() - 1;
    const bool closed = repeats && keys.front().value == keys.back().value;
    std::vector<double> plain;
    for (size_t i = 0; i <= last; ++i) {
        const double after = i < last ? slope(keys[i], keys[i + 1]) : closed ? slope(keys[0], keys[1]) : 0;
        const double before = i > 0 ? slope(keys[i - 1], keys[i]) : closed ? slope(keys[last - 1], keys[last]) : after;
        // The harmonic mean of both slopes: 1 and 3 give 1.5. Where the direction turns or one
        // side is level the slope is 0, which makes the key a flat extreme.
        plain.push_back(before * after > 0 ? 2 * before * after / (before + after) : 0);
    }
    // Straight between two extremes a swing is at its fastest, as a sine is.
    constexpr double midSwing = 1.5;
    Spline spline;
    spline.keys = keys;
    for (size_t i = 0; i <= last; ++i) {
        // In a closed curve the first and last key are the same point, so the neighbours wrap
        // around past it. The harmonic mean stays below twice the smaller slope, hence 1.5 times
        // it stays below three times, the limit within which a cubic does not overshoot its keys.
        const bool betweenExtremes = plain[i > 0 ? i - 1 : last - 1] == 0 && plain[i < last ? i + 1 : 1] == 0;
        spline.slopes.push_back(plain[i] * (betweenExtremes ? midSwing : 1));
    }
    return spline;
}

Spline Spline::path(const Keys& keys) {
    Spline spline;
    spline.keys = keys;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The slope at a key is that of the line between its two neighbours; an end key stands in
        // for its missing neighbour.
        spline.slopes.push_back(slope(keys[i > 0 ? i - 1 : 0], keys[std::min(i + 1, keys.size() - 1)]));
    }
    return spline;
}

double Spline::operator()(double time) const {
    // Beyond its ends it goes straight on, for the easings that overshoot.
    if (time <= keys.front().time) return keys.front().value + slopes.front() * (time - keys.front().time);
    if (time >= keys.back().time) return keys.back().value + slopes.back() * (time - keys.back().time);
    // The returns above leave a time strictly between the ends, so keys i and i + 1 both exist.
    const size_t i = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin() - 1;
    const double span = keys[i + 1].time - keys[i].time;
    const double t = (time - keys[i].time) / span;
    // A cubic Hermite curve: an eased step between the values, plus a term that is 0 at both keys
    // and bends the curve to their slopes.
    return std::lerp(keys[i].value, keys[i + 1].value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (slopes[i] * (1 - t) - slopes[i + 1] * t);
}

Keys sample(const std::function<double(double)>& curve) {
    constexpr int steps = 120;
    constexpr double tolerance = .002;  // of the curve's range
    Keys all;
    for (int i = 0; i <= steps; ++i) all.push_back({double(i) / steps, curve(double(i) / steps)});
    const auto [low, high] = std::ranges::minmax(all, {}, &Key::value);
    Keys kept{all.front()};
    // The 1e-9 keeps rounding noise in a constant curve, whose range is 0, from counting as a
    // bend.
    simplify(all, 0, steps, (high.value - low.value) * tolerance + 1e-9, kept);
    return kept;
}

double valueAt(const Keys& keys, double time) {
    // Of keys at the same time the last one counts, so two of them make a jump, and the slope
    // below never divides by a gap of 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& before = *(next - 1);
    return next == keys.end() ? before.value : before.value + slope(before, *next) * (time - before.time);
}

}  // namespace lumo::bake
