#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The engine goes straight from key to key, so every curve is made of keys here.
namespace lumo::bake {

struct Key {
    double time;
    double value;
};
using Keys = std::vector<Key>;

using Easing = double (*)(double);
// By its name in a clip, or the default for ""; null if there is none.
Easing easingNamed(const std::string& name);

// A smooth curve through some keys.
class Spline {
public:
    // Swings between its extremes without overshooting them. One that `repeats` joins its end to its start.
    static Spline swing(const Keys& keys, bool repeats);
    // Rounds each corner, as one axis of a path does.
    static Spline path(const Keys& keys);

    double operator()(double time) const;

private:
    Keys keys;
    std::vector<double> slopes;
};

// The few keys from time 0 to 1 that follow a curve closely enough.
Keys sample(const std::function<double(double)>& curve);
// Before the first key and after the last, their values hold.
double valueAt(const Keys& keys, double time);

}  // namespace lumo::bake
