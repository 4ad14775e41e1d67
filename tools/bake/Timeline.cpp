/*
 * Collects the changes and motions of one clip and turns them into keyframe tracks for the engine.
 * A change is aimed at once, from the part's resting state, but laid into its tracks only in
 * finish(), when all are known and sorted by start. Motions become tracks of their own straight
 * away, which add to or multiply the values that the changes set. Channels are shared by index
 * between timelines, and values stay in layout terms until keysFor() converts them.
 */
#include "Timeline.h"

#include <algorithm>
#include <cmath>

namespace lumo::bake {
namespace {

constexpr size_t manyPoints = 1000;
constexpr double passingGrowth = 1.15;  // a motion that swells by less is not worth a larger picture

double restOf(const Object& object, const std::string& property) {
    const Placement& place = object.place;
    const std::map<std::string_view, double> values = {
        {"x", place.position.x},    {"y", place.position.y},  {"rot", place.rotation}, {"sx", place.scale.x},
        {"sy", place.scale.y},      {"r", object.color[0]},   {"g", object.color[1]},  {"b", object.color[2]},
        {"alpha", object.color[3]}, {"active", object.active}};
    const auto found = values.find(property);
    // Properties not listed, such as the sides of a wipe, rest at 0.
    return found == values.end() ? 0 : found->second;
}

// Of several keys at one time only the first and the last say anything, and at the very start only the last.
Json keysFor(const Channel& channel, const Keys& keys) {
    Keys kept;
    for (const Key& exact : keys) {
        // Times are rounded before they are compared, since keys that differ by less would end up
        // at the same time in the pack.
        const Key key{rounded(exact.time), channel.forEngine(exact.value)};
        if (!kept.empty() && kept.back().time == key.time) {
            const bool isBetween = kept.size() > 1 && kept[kept.size() - 2].time == key.time;
            // Values 2, 3 and 4 at time 1 leave 2 and 4: the 3 is first kept as the last one, then
            // dropped as lying between. The pair makes the value jump.
            if (key.time == 0 || isBetween || kept.back().value == key.value) kept.pop_back();
        }
        kept.push_back(key);
    }
    Json list = Json::array();
    // The list is flat: time, value, time, value.
    for (const Key& key : kept) list.insert(list.end(), {key.time, key.value});
    return list;
}

// The share of the whole way at which each point is passed.
std::vector<double> progressAlong(const std::vector<std::vector<double>>& points) {
    constexpr double leastStep = 1e-3;
    std::vector<double> progress{0};
    for (size_t i = 1; i < points.size(); ++i) {
        const double step =
            std::hypot(points[i].front() - points[i - 1].front(), points[i].back() - points[i - 1].back());
        // The least step keeps the shares growing where two points coincide, and the whole above
        // zero.
        progress.push_back(progress.back() + std::max(step, leastStep));
    }
    const double whole = progress.back();
    for (double& share : progress) share /= whole;
    return progress;
}

}  // namespace

int Channels::of(Object& object, const std::string& property) {
    const auto found = std::ranges::find_if(
        all, [&](const Channel& channel) { return channel.object == &object && channel.property == property; });
    if (found != all.end()) return static_cast<int>(found - all.begin());
    // An index is returned rather than a reference, because adding a channel may move the others.
    all.push_back({&object, property, restOf(object, property)});
    return static_cast<int>(all.size()) - 1;
}

// Targets are reckoned from the part's resting state, not from where earlier actions leave it: two
// moves by 10 in a row both end at rest plus 10. The span is left empty for addChange() to fill
// in.
Timeline::Change Timeline::aim(const Action& action, Object& part) {
    const auto change = [&](const Words& properties, std::vector<std::vector<double>> points) {
        Change result{{}, std::move(points), {}, easingNamed(action.easing), std::max(1, action.times)};
        for (const std::string& property : properties) result.channels.push_back(channels.of(part, property));
        return result;
    };
    const std::string& verb = action.verb();
    const Placement& place = part.place;
    std::vector<std::vector<double>> way;
    if (verb == "move") {
        const auto offsets = action.numbers(2, manyPoints);
        if (offsets.size() % 2 != 0) action.fail("'move' takes pairs of numbers");
        for (size_t i = 0; i < offsets.size(); i += 2) {
            // Each pair is an offset from the resting position, not from the point before. A part
            // at (5,5) with offsets 10 0 10 10 passes (15,5) and ends at (15,15).
            way.push_back({place.position.x + offsets[i], place.position.y + offsets[i + 1]});
        }
        return change({"x", "y"}, way);
    }
    if (verb == "goto") {
        if (action.words.size() < 2) action.fail("'goto' needs a part to go to");
        const Matrix fromRoot = part.parent ? part.parent->toRoot().inverse() : place.matrix();
        for (size_t i = 1; i < action.words.size(); ++i) {
            const Object* goal = part.nearest(action.words[i]);
            if (!goal) action.fail("unknown part " + inQuotes(action.words[i]));
            // The goal's origin is taken to the root and from there into the space of the part's
            // parent, in which positions are given.
            const Point point = fromRoot * goal->toRoot() * Point{};
            way.push_back({point.x, point.y});
        }
        return change({"x", "y"}, way);
    }
    if (verb == "turn") return change({"rot"}, {{place.rotation + action.numbers(1, 1)[0]}});
    if (verb == "fade") return change({"alpha"}, {action.numbers(1, 1)});
    if (verb == "scale") {
        const auto factors = action.numbers(1, 2);
        // A single factor is both front and back, and so scales both axes. The growth remembers
        // the largest factor, whatever its sign.
        part.growth = std::max({part.growth, std::abs(factors.front()), std::abs(factors.back())});
        return change({"sx", "sy"}, {{place.scale.x * factors.front(), place.scale.y * factors.back()}});
    }
    if (verb == "tint") {
        if (action.words.size() != 2) action.fail("'tint' takes one colour, as rrggbb");
        const Rgba tint = parseColor(action.words[1]);
        return change({"r", "g", "b"}, {{part.color[0] * tint[0], part.color[1] * tint[1], part.color[2] * tint[2]}});
    }
    if (verb == "wipe") {
        static const std::map<std::string, std::string> sides = {
            {"left", "wipeLeft"}, {"right", "wipeRight"}, {"top", "wipeTop"}, {"bottom", "wipeBottom"}};
        const auto side = sides.find(action.words.size() > 1 ? action.words[1] : "");
        if (side == sides.end()) action.fail("'wipe' needs a side: left, right, top or bottom");
        part.isWiped = true;
        return change({side->second}, {action.numbers(1, 1, 2)});
    }
    action.numbers(0, 0);
    // A part that rests invisible is shown at full alpha, as returning it to its rest would show
    // nothing.
    if (verb == "show") return change({"alpha"}, {{part.color[3] > 0 ? part.color[3] : 1}});
    if (verb == "hide") return change({"alpha"}, {{0}});
    return change({"active"}, {{verb == "on" ? 1.0 : 0.0}});
}

void Timeline::addChange(const Action& action, Object& part, const Span& span) {
    changes.emplace_back(aim(action, part)).span = span;
}

void Timeline::addMotion(const Motion& motion, Object& part, const Span& span, int times, double lag) {
    if (span.length() <= 0) return;
    // The check above also keeps this from being zero, by which `lag` is divided below.
    const double cycle = span.length() / times;
    // The curves are copied, as their keys are changed here and the motion may serve other parts.
    for (auto [property, keys] : motion.curves) {
        const bool scales = property == "sx" || property == "sy";
        for (Key& key : keys) {
            // Key times are shares of one cycle. With a span from 2 to 6 and two times, a cycle
            // lasts 2 and a key at 0.5 lands at 3.
            key.time = span.start + key.time * cycle;
            if (scales && key.value > passingGrowth) part.growth = std::max(part.growth, key.value);
        }
        const int channel = channels.of(part, property);
        Json track = {{"channel", channel},
                      {"op", scales || property == "alpha" ? "mul" : "add"},
                      {"keys", keysFor(channels.all[channel], keys)}};
        // Rounding the cycle's end could leave a gap after the last repeat, in which the part would jump.
        if (times > 1) {
            track["repeat"] = times;
            // In the flat list the last key's time is the second entry from the end.
            track["keys"][track["keys"].size() - 2] = keys.back().time;
        }
        // Being late by a quarter is the same as being three quarters ahead: a lag of 0.5 in a
        // cycle of 2 gives 1 - 0.25 = 0.75. Whole cycles of lag give 0.
        if (lag > 0) track["phase"] = rounded(std::ceil(lag / cycle) - lag / cycle);
        motionTracks.push_back(std::move(track));
    }
}

// A change sets out from wherever the earlier ones have got to, and cuts them short.
void Timeline::apply(const Change& change, std::map<int, Keys>& tracks) const {
    const Span& span = change.span;
    std::vector<std::vector<double>> points(1);
    for (const int channel : change.channels) {
        Keys& keys = tracks.try_emplace(channel, Keys{{0, channels.all[channel].rest}}).first->second;
        // The value must be read before the later keys are erased, since they decide where a
        // change under way has got to.
        points[0].push_back(valueAt(keys, span.start));
        std::erase_if(keys, [&](const Key& key) { return key.time > span.start; });
    }
    points.insert(points.end(), change.points.begin(), change.points.end());
    const std::vector<double> progress = progressAlong(points);
    for (size_t axis = 0; axis < change.channels.size(); ++axis) {
        // A change without length jumps: both keys fall on the same time, and points on the way
        // are skipped.
        Keys curve = {{0, points.front()[axis]}, {1, points.back()[axis]}};
        if (span.length() > 0) {
            Keys passed;
            for (size_t i = 0; i < points.size(); ++i) passed.push_back({progress[i], points[i][axis]});
            const Spline path = Spline::path(passed);
            // Easing bends the progress along the whole way, not each stretch of it. All axes use
            // the same progress, so they stay together on the path.
            curve = sample([&](double time) { return path(change.easing(time)); });
        }
        for (int round = 0; round < change.times; ++round) {
            for (const Key& key : curve) {
                // Each round takes an equal part of the span and sets out from the first point
                // again. In a span from 0 to 4 with two times, the key at 0.5 of the second round
                // falls at 1.5 / 2 of it, which is 3.
                const double time = std::lerp(span.start, span.end, (round + key.time) / change.times);
                tracks[change.channels[axis]].push_back({time, key.value});
            }
        }
    }
}

Timeline::Result Timeline::finish() {
    std::map<int, Keys> tracks;
    for (const auto& [channel, value] : start) tracks[channel] = {{0, value}};
    // apply() erases whatever lies after a change's start, so changes must come in order of time.
    // Those with the same start keep the order in which they were added.
    std::ranges::stable_sort(changes, {}, [](const Change& change) { return change.span.start; });
    for (const Change& change : changes) apply(change, tracks);

    Result result{Json::array(), {}};
    for (const auto& [channel, keys] : tracks) {
        result.tracks.push_back({{"channel", channel}, {"op", "set"}, {"keys", keysFor(channels.all[channel], keys)}});
        // The end pose stays unrounded and in layout terms, so it can serve as the start of
        // another timeline. Motions have no part in it.
        result.end[channel] = keys.back().value;
    }
    result.tracks.insert(result.tracks.end(), motionTracks.begin(), motionTracks.end());
    return result;
}

}  // namespace lumo::bake
