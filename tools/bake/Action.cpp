/*
 * Turns the text of a beat into actions, and the name of a motion into curves. parseAll splits
 * texts at semicolons and hands the words after the verb to readModifier, which either sets a
 * field of the action or leaves the word as an argument. Motion::of looks a definition up by the
 * verb, fills its parameters from those arguments, then reads its changes with parseAll again and
 * its curves with curveOf. Bad input ends in a failure tied to a place in the source.
 */
#include "Action.h"

#include <algorithm>
#include <cmath>

namespace lumo::bake {
namespace {

Moment parseMoment(std::string text, const Action& action) {
    const bool inSeconds = text.ends_with('s');
    if (inSeconds) text.pop_back();
    const auto value = parseNumber(text);
    if (!value || *value < 0) action.fail("expected a time such as @.5, @.2-.6 or @1s-2.5s");
    // Seconds have no upper limit here, as the beat's length is not known yet; Moment::within cuts
    // them off at its end.
    if (!inSeconds && *value > 1) action.fail("@" + text + " is past the end of the beat (seconds are @" + text + "s)");
    return {*value, inSeconds};
}

// Returns false for a word that is no modifier.
bool readModifier(const std::string& word, Action& action) {
    const auto number = parseNumber(word.substr(1));
    if (word[0] == '@') {
        const size_t dash = word.find('-');
        // Without a dash the count is npos - 1, which reaches the end of the word. In @.2-.6 the
        // dash is at 3, so two characters are read: .2.
        action.start = parseMoment(word.substr(1, dash - 1), action);
        if (dash != word.npos) action.end = parseMoment(word.substr(dash + 1), action);
        // A fraction and a number of seconds cannot be compared without the beat, so a mixed range
        // such as @.5-1s passes.
        if (action.end && action.end->inSeconds == action.start.inSeconds && action.end->value < action.start.value) {
            action.fail(word + " ends before it starts");
        }
    } else if (word[0] == '~' && number && *number >= 0) {
        action.stagger = *number;
    } else if (word[0] == 'x' && number && *number >= 1 && *number == std::round(*number)) {
        action.times = static_cast<int>(*number);
    } else if (word == "now") {
        action.now = true;
    } else if (easingNamed(word)) {
        action.easing = word;
    } else {
        return false;
    }
    return true;
}

Keys curveOf(const Yaml& source, bool linear, bool repeats) {
    Keys keys;
    for (const auto& [time, value] : source.entries) keys.push_back({time.number(), value.number()});
    for (size_t i = 0; i < source.items.size(); ++i) {
        // List values are spread evenly: three stand at 0, .5 and 1. A single one gets 0 / 0,
        // which is NaN, and is refused below for its count.
        keys.push_back({double(i) / double(source.items.size() - 1), source.items[i].number()});
    }
    // greater_equal also finds equal neighbours, so two values at one time are refused.
    const bool rises = std::ranges::adjacent_find(keys, std::greater_equal(), &Key::time) == keys.end();
    if (keys.size() < 2 || !rises || keys.front().time < 0 || keys.back().time > 1) {
        source.fail("a motion needs two or more values, at rising fractions from 0 to 1");
    }
    // The outer values are held to the ends: keys at .2 and .6 gain one at 0 with the first value
    // and one at 1 with the last.
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, keys.front().value});
    if (keys.back().time < 1) keys.push_back({1, keys.back().value});
    return linear ? keys : sample(Spline::swing(keys, repeats));
}

}  // namespace

// In a beat from 2 to 3, @.5 is 2.5 and @1.5s stops at 3.
double Moment::within(const Span& beat) const {
    return inSeconds ? std::min(beat.start + value, beat.end) : std::lerp(beat.start, beat.end, value);
}

std::vector<Action> Action::parseAll(const Yaml& source) {
    std::vector<Action> actions;
    for (const Yaml* item : source.each()) {
        for (const std::string& text : split(item->text(), ";")) {
            Action action;
            action.where = item->where;
            for (const std::string& word : split(text)) {
                // The first word becomes the verb without being tried as a modifier, so verb() has
                // a word to return for every action kept. A piece with no words yields no action.
                if (action.words.empty() || !readModifier(word, action)) action.words.push_back(word);
            }
            if (!action.words.empty()) actions.push_back(std::move(action));
        }
    }
    return actions;
}

bool Action::isChange() const {
    static const std::set<std::string> changes = {"move", "goto", "turn", "scale", "fade", "show",
                                                  "hide", "tint", "wipe", "on",    "off"};
    return changes.contains(verb());
}

std::vector<double> Action::numbers(size_t least, size_t most, size_t first) const {
    std::vector<double> values;
    for (size_t i = first; i < words.size(); ++i) values.push_back(Yaml::of(words[i], where).number());
    if (values.size() < least) fail("too few numbers in " + inQuotes(join(words)));
    if (values.size() > most) fail("too many numbers in " + inQuotes(join(words)));
    return values;
}

Motion Motion::of(const Action& action, const Sources& sources) {
    const Yaml& definition = sources.motions.get(Yaml::of(action.verb(), action.where));
    const Yaml declared = definition.find("params") ? definition.at("params") : Yaml{};
    const auto arguments = action.numbers(0, declared.map().size());
    Parameters parameters;
    for (size_t i = 0; i < declared.entries.size(); ++i) {
        const auto& [name, usual] = declared.entries[i];
        if (i >= arguments.size() && usual.isNull()) action.fail("too few numbers in " + inQuotes(join(action.words)));
        // Argument i is word i + 1, after the verb. A usual value is expanded with the parameters
        // set so far, so it can build on those declared before it, not after.
        parameters[name.scalar] = i < arguments.size() ? Yaml::of(action.words[i + 1], action.where)
                                                       : sources.expander.expand(usual, parameters);
    }
    const Yaml source = sources.expander.expand(definition, parameters);
    source.allowOnly({"params", "period", "time", "linear", "does", "x", "y", "rot", "scale", "sx", "sy", "alpha"});

    Motion motion;
    if (const Yaml* period = source.find("period")) motion.period = period->positive();
    if (const Yaml* time = source.find("time")) motion.time = time->positive();
    if (const Yaml* does = source.find("does")) motion.changes = Action::parseAll(*does);
    for (const Action& change : motion.changes) {
        if (!change.isChange()) change.fail("unknown change " + inQuotes(change.verb()));
    }
    const bool linear = source.find("linear") && source.at("linear").boolean();
    for (const std::string property : {"x", "y", "rot", "scale", "sx", "sy", "alpha"}) {
        const Yaml* values = source.find(property);
        if (!values) continue;
        const Keys keys = curveOf(*values, linear, motion.period > 0);
        if (property == "scale") motion.curves.emplace_back("sx", keys);
        motion.curves.emplace_back(property == "scale" ? "sy" : property, keys);
    }
    return motion;
}

}  // namespace lumo::bake
