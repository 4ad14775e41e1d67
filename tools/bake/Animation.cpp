/*
 * Bakes animations into JSON records: bakeSkeleton for a skeleton's clips and skins, bakeAnimator
 * for the layered states of one object. Clips makes the records of single clips and loops, and the
 * functions here add transitions, parameters and layer numbers around them. Within a record they
 * share one Channels list, which fills up during the baking, so the channels are written out after
 * the last clip and loop. Work on a clip, state or beat runs in errors.attempt with the place it
 * came from.
 */
#include "Animation.h"

#include <algorithm>

#include "Clips.h"

namespace lumo::bake {
namespace {

Json emptyRecord() {
    return {{"channels", Json::array()}, {"clips", Json::array()}, {"always", Json::array()}};
}

void addAlways(Json& record, const Yaml& always, Object& root, Channels& channels, Workshop& workshop) {
    const Yaml none;
    Clips clips(none, root, channels, workshop);
    for (const Yaml* beat : always.each()) {
        workshop.errors.attempt(beat->where, [&] { record["always"].push_back(clips.loop(*beat)); });
    }
}

// A bare name tests for not 0 and a name after "not" for 0, so "speed" gives speed != 0. Other
// terms need one name, a relation and a number, as in "speed < 3".
Json comparison(const std::string& term, const Yaml& condition) {
    const size_t sign = term.find_first_of("=!<>");
    Words words = split(term.substr(0, sign));
    if (sign == term.npos) {
        if (words.size() == 1) return {words[0], "!=", 0};
        if (words.size() == 2 && words[0] == "not") return {words[1], "==", 0};
    } else if (words.size() == 1) {
        for (const std::string relation : {"==", "!=", "<", ">"}) {
            if (term.compare(sign, relation.size(), relation) != 0) continue;
            // In "speed <= 3" the relation found is <, and the rest, "= 3", is no number, so the
            // term ends as a broken condition.
            const auto number = parseNumber(trim(term.substr(sign + relation.size())));
            if (number) return {words[0], relation, *number};
        }
    }
    condition.fail("broken condition " + inQuotes(condition.scalar));
}

void addTransitions(Json& list, const Yaml& state, int layer, const Clips& clips) {
    for (const auto& [key, transitions] : state.entries) {
        if (key.scalar != "when" && key.scalar != "whenDone") continue;
        for (const auto& [condition, goal] : transitions.map()) {
            Json tests = Json::array();
            // The spaces around the word keep a name such as "hand" whole. "ready and speed > 2"
            // becomes two tests in one transition.
            for (const std::string& term : split(replaceAll(condition.scalar, " and ", "&"), "&")) {
                tests.push_back(comparison(term, condition));
            }
            list.push_back(
                {{"to", clips.checked(goal)}, {"done", key.scalar == "whenDone"}, {"layer", layer}, {"if", tests}});
        }
    }
}

Json stateRecord(const Yaml::Entry& state, int layer, Clips& clips) {
    const Yaml& source = state.value;
    Json record = clips.record(state.key);
    record["layer"] = layer;
    if (const Yaml* loop = source.find("loop")) record["loop"] = loop->boolean();
    if (const Yaml* tag = source.find("tag")) record["tag"] = tag->text();
    if (const Yaml* next = source.find("next")) record["next"] = clips.checked(*next);
    if (const Yaml* pick = source.find("pick")) {
        for (const Yaml* name : pick->each()) {
            // A name with a < in it is written as it stands; others go through checked.
            record["pick"].push_back(contains(name->text(), "<") ? name->scalar : clips.checked(*name));
        }
    }
    addTransitions(record["when"] = Json::array(), source, layer, clips);
    return record;
}

void addLayer(Json& record, const Yaml& source, int layer, Object& root, Channels& channels, Workshop& workshop) {
    // "any" and "params" are no clips, so Clips gets a copy without them, while the loop below
    // still runs over the full source.
    Yaml states = source;
    std::erase_if(states.entries,
                  [](const Yaml::Entry& entry) { return entry.name() == "any" || entry.name() == "params"; });
    Clips clips(states, root, channels, workshop);
    for (const auto& entry : source.map()) {
        workshop.errors.attempt(entry.key.where, [&] {
            if (entry.name() == "any") {
                entry.value.allowOnly({"when", "whenDone"});
                // Layers add to one list here, and the layer number in each transition tells them
                // apart.
                addTransitions(record["any"], entry.value, layer, clips);
            } else if (entry.name() == "params") {
                for (const auto& [name, value] : entry.value.map()) {
                    // Both arms of the conditional share one arithmetic type, so true is stored as
                    // 1 and false as 0, which suits the test against 0 that a bare name stands
                    // for. A name given in two layers keeps the later value.
                    record["params"][name.scalar] = parseNumber(value.text()) ? value.number() : value.boolean();
                }
            } else {
                record["clips"].push_back(stateRecord(entry, layer, clips));
            }
        });
    }
}

}  // namespace

Json bakeSkeleton(Object& root, const Yaml& source, const Yaml& always, const Yaml& skins, Workshop& workshop) {
    Json record = emptyRecord();
    Channels channels;
    Clips clips(source, root, channels, workshop);
    for (const auto& [name, clip] : source.map()) {
        workshop.errors.attempt(name.where, [&] {
            for (const auto& entry : clip.entries) {
                if (Clips::isStateKey(entry.name())) entry.key.fail(inQuotes(entry.name()) + " is only for animators");
            }
            record["clips"].push_back(clips.record(name));
        });
    }
    addAlways(record, always, root, channels, workshop);
    for (const Channel& channel : channels.all) {
        record["channels"].push_back({channel.object->index, channel.property, channel.forEngine(channel.rest)});
    }
    record["skins"] = Json::object();
    for (const auto& [name, paths] : skins.map()) {
        Json& nodes = record["skins"][name.scalar] = Json::array();
        for (const Yaml* path : paths.each()) {
            const std::vector<Object*> parts = root.below(path->text());
            // Added to the errors rather than thrown, so the remaining paths of the skin are still
            // looked up.
            if (parts.empty()) workshop.errors.add(Error(path->where, "unknown part " + inQuotes(path->scalar)));
            for (const Object* part : parts) nodes.push_back(part->index);
        }
    }
    return record;
}

BakedAnimator bakeAnimator(Object& object, Workshop& workshop) {
    Json record = emptyRecord();
    record["any"] = Json::array();
    record["params"] = Json::object();
    Channels channels;
    int layer = 0;
    for (const Yaml* source : object.animator.each()) addLayer(record, *source, layer++, object, channels, workshop);
    addAlways(record, object.always, object, channels, workshop);

    std::vector<int> targets;
    for (const Channel& channel : channels.all) {
        // For a new object find gives the end, so target is the very position that push_back then
        // fills. Channels on objects 7, 3 and 7 give the targets 7 and 3, and the channels refer
        // to 0, 1 and 0.
        const size_t target = std::ranges::find(targets, channel.object->index) - targets.begin();
        if (target == targets.size()) targets.push_back(channel.object->index);
        record["channels"].push_back({target, channel.property, channel.forEngine(channel.rest)});
    }
    return {std::move(record), std::move(targets)};
}

}  // namespace lumo::bake
