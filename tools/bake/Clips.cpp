/*
 * Compiles clips into records of tracks and events. plan gathers a clip's beats, including those
 * of the clips it plays, and settles their lengths; compile lays them end to end, and perform puts
 * each beat's deeds on the timeline and its cues among the events. readBeat sorts the keys of a
 * beat into cues and deeds and works out how long it lasts. Compiled clips are kept by name, and
 * two sets of open names catch a clip that needs itself.
 */
#include "Clips.h"

#include <algorithm>
#include <cmath>

namespace lumo::bake {
namespace {

// The least length, in seconds, of a beat that sets no time, speaks no line and has no motion with
// a pace of its own.
constexpr double usualBeat = .5;
// Seconds left after a spoken line when its beat sets no time.
constexpr double breath = .35;
constexpr double usualFade = .25;
// A mark, not a length: spanOf takes it to mean up to the action's end or, without one, the end of
// the beat. Real lengths are not negative, so it cannot be mistaken for one.
constexpr double fillsSpan = -1;

// Keys that belong to the clip and not to a beat. beatsOf strips them; one left out here would
// reach readDeeds and be looked up as a part.
bool isClipKey(const std::string& key) {
    static const std::set<std::string> keys = {"do", "from", "length", "atLeast", "under", "fade"};
    return keys.contains(key) || Clips::isStateKey(key);
}

// The beats of a clip as written: its list, its `do`, or the one beat that its other keys make up.
Yaml beatsOf(const Yaml& clip) {
    if (clip.isScalar()) clip.fail("a clip is a beat or a list of beats");
    if (!clip.isMap()) return clip;
    Yaml beat = clip;
    std::erase_if(beat.entries, [](const Yaml::Entry& entry) { return isClipKey(entry.name()); });
    const Yaml* listed = clip.find("do");
    // A map with nothing but clip keys, such as one that has only 'under', yields no beats, which
    // plan and compile allow for.
    if (!listed) return beat.entries.empty() ? Yaml{} : beat;
    if (!beat.entries.empty())
        beat.entries[0].key.fail("unknown key " + inQuotes(beat.entries[0].name()) + " beside 'do'");
    return *listed;
}

// Switches take no time, show and hide without an end take the usual fade, and other changes fill
// what they are given.
double lengthOfChange(const Action& action) {
    if (action.now || action.verb() == "on" || action.verb() == "off") return 0;
    const bool isQuick = (action.verb() == "show" || action.verb() == "hide") && !action.end;
    return isQuick ? usualFade : fillsSpan;
}

// Marks a clip as being worked on, to catch one that needs itself.
class Visit {
public:
    Visit(std::set<std::string>& open, const Yaml& name) : open(open), name(name.scalar) {
        // A failure here leaves the constructor, so the destructor does not run and the name stays
        // open for the outer Visit that put it there.
        if (!open.insert(name.scalar).second) name.fail("clip " + inQuotes(name.scalar) + " depends on itself");
    }
    ~Visit() { open.erase(name); }

private:
    std::set<std::string>& open;
    std::string name;
};

}  // namespace

bool Clips::isStateKey(const std::string& key) {
    static const std::set<std::string> keys = {"loop", "next", "tag", "when", "whenDone", "pick"};
    return keys.contains(key);
}

const std::string& Clips::checked(const Yaml& name) const {
    if (!clips.find(name.text())) name.fail("unknown clip " + inQuotes(name.scalar));
    return name.scalar;
}

const Clips::Compiled& Clips::compile(const Yaml& name) {
    if (const auto done = compiled.find(checked(name)); done != compiled.end()) return done->second;
    const Visit visit(beingCompiled, name);
    const Yaml& clip = clips.at(name.scalar);
    // The clip named by 'from' is compiled first, and its final pose is where this timeline
    // starts.
    Timeline timeline(channels, clip.find("from") ? compile(clip.at("from")).end : Pose{});
    Json events = Json::array();
    double length = 0;
    const std::vector<Beat> beats = plan(name);
    // Beats follow one another: lengths of .5 and 1 give the spans 0 to .5 and .5 to 1.5.
    for (const Beat& beat : beats) {
        perform(beat, {length, length + beat.length}, timeline, events);
        length += beat.length;
    }
    if (const Yaml* under = clip.find("under")) {
        for (const Yaml* source : under->each()) {
            const Beat beat = readBeat(*source);
            // What lies under a clip runs for the clip's whole length, whatever its own. Only when
            // there are no beats does the first such entry with a length set it.
            if (beats.empty() && length == 0) length = beat.length;
            perform(beat, {0, length}, timeline, events);
        }
    }
    // Events from 'under' were appended last though they may come early. The stable sort puts them
    // in order of time and leaves those of the same moment as they were added.
    std::stable_sort(events.begin(), events.end(), [](const Json& a, const Json& b) { return a[0] < b[0]; });
    auto [tracks, end] = timeline.finish();
    Json record = {{"name", name.scalar},
                   {"length", rounded(length)},
                   {"fade", clip.find("fade") ? clip.at("fade").number() : 0},
                   {"tracks", std::move(tracks)},
                   {"events", std::move(events)}};
    // References handed out earlier stay good, because a std::map does not move its entries when
    // it grows.
    return compiled[name.scalar] = {std::move(record), std::move(end)};
}

Json Clips::loop(const Yaml& source) {
    const Beat beat = readBeat(source);
    // The record that is returned has no place for events, so cues are refused; the events passed
    // to perform below stay unused.
    if (!beat.cues.empty() || beat.length <= 0) source.fail("'always' takes only motions, and needs time for them");
    for (const Deed& deed : beat.deeds) {
        if (!deed.motion) deed.action.fail("'always' takes only motions, not " + inQuotes(deed.action.verb()));
    }
    Timeline timeline(channels, {});
    Json events;
    perform(beat, {0, beat.length}, timeline, events);
    return {{"length", rounded(beat.length)}, {"tracks", timeline.finish().tracks}};
}

std::vector<Clips::Beat> Clips::plan(const Yaml& name) {
    const Yaml& clip = clips.at(checked(name));
    // A set of its own, since compile calls plan while the same name is already open in
    // beingCompiled.
    const Visit visit(beingPlanned, name);
    const Yaml sources = beatsOf(clip);
    std::vector<Beat> beats;
    for (const Yaml* source : sources.each()) {
        if (const Yaml* other = source->find("play")) {
            source->allowOnly({"play"});
            // Played beats arrive with the lengths that their own clip's 'length' and 'atLeast'
            // gave them. Its 'from', 'under' and 'fade' are not taken over.
            for (const Yaml* played : other->each()) std::ranges::move(plan(*played), std::back_inserter(beats));
        } else {
            beats.push_back(readBeat(*source));
        }
    }
    if (const Yaml* length = clip.find("length")) stretch(beats, *length);
    if (const Yaml* atLeast = clip.find("atLeast")) {
        // Runs after the stretch and gives all the missing time to the last beat: .5 and 1 with
        // 'atLeast' 2 become .5 and 1.5. Without beats, an empty one is added to hold it.
        double missing = atLeast->number();
        for (const Beat& beat : beats) missing -= beat.length;
        if (beats.empty()) beats.emplace_back();
        beats.back().length += std::max(0.0, missing);
    }
    return beats;
}

// All beats change in proportion, except that none gets shorter than its line.
void Clips::stretch(std::vector<Beat>& beats, const Yaml& length) {
    const auto totalAt = [&](double factor) {
        double total = 0;
        for (const Beat& beat : beats) total += std::max(beat.least, beat.length * factor);
        return total;
    };
    const double wanted = length.number();
    if (totalAt(0) > wanted) {
        length.fail("the clip's lines need " + formatNumber(totalAt(0), 2) + " s, more than its length of " +
                    length.scalar + " s");
    }
    // Beats without length have no proportion to keep, so an empty beat at the end takes all the
    // time.
    if (totalAt(1) == 0) {
        beats.emplace_back().length = wanted;
        return;
    }
    // The total never falls as the factor grows, so halving the range finds it. No beat arrives
    // shorter than its line, so the upper bound reaches the wanted total at least. With beats of 1
    // and 2 s, the second needing 1.8, and 2.4 s wanted, the bound is .8 and the factor .6, giving
    // .6 and 1.8.
    double low = 0;
    double high = wanted / totalAt(1);
    while (high - low > 1e-12 * (1 + high)) (totalAt((low + high) / 2) < wanted ? low : high) = (low + high) / 2;
    for (Beat& beat : beats) beat.length = std::max(beat.least, beat.length * high);
}

Clips::Beat Clips::readBeat(const Yaml& source) {
    Beat beat;
    for (const auto& entry : source.map()) {
        const std::string& key = entry.name();
        // Each key is tried by itself, so that a bad one does not hide mistakes in the others.
        workshop.errors.attempt(entry.key.where, [&] {
            if (key == "say" || key == "sound" || key == "event" || key == "call") {
                readCues(entry, beat);
            } else if (key != "time") {
                readDeeds(entry, beat);
            }
        });
    }
    // Comes after all keys are read, because a line has to be known to set least. The line wins
    // over a shorter time: 1 s with a line that needs 1.4 gives 1.4, and no time at all gives
    // 1.75.
    if (const Yaml* time = source.find("time")) {
        if (time->number() < 0) time->fail("a time cannot be negative");
        beat.length = std::max(time->number(), beat.least);
    } else if (beat.least > 0) {
        beat.length = beat.least + breath;
    } else {
        for (const Deed& deed : beat.deeds) beat.length = std::max(beat.length, naturalLength(deed));
        for (const Cue& cue : beat.cues) beat.length = std::max(beat.length, cue.action.start.seconds());
        const bool hasOwnPace = std::ranges::any_of(beat.deeds, [](const Deed& deed) {
            return deed.motion && (deed.motion->period > 0 || deed.motion->time > 0);
        });
        // A motion with its own period or time may make a beat shorter than the usual one; without
        // such a motion, the usual length is the floor.
        if (!hasOwnPace) beat.length = std::max(beat.length, usualBeat);
    }
    return beat;
}

// The time that a deed asks of a beat that has none of its own.
double Clips::naturalLength(const Deed& deed) {
    const Action& action = deed.action;
    const bool repeats = deed.motion && deed.motion->period > 0;
    // Repeating motions share one span over all parts, so their stagger asks for no extra time.
    const double delays = repeats ? 0 : action.stagger * double(deed.parts.size() - 1);
    if (action.end && action.end->inSeconds) return action.end->value + delays;
    double own = deed.motion ? std::max(deed.motion->period, deed.motion->time) * std::max(1, action.times) : 0;
    // A deed without a length of its own still needs time to be seen. With a stagger of .1 over
    // three parts, it asks for .5 plus .2 of delays after its start.
    if (own == 0 && (delays > 0 || action.start.inSeconds)) own = usualBeat;
    return action.start.seconds() + own + delays;
}

void Clips::readCues(const Yaml::Entry& entry, Beat& beat) {
    for (const Action& action : Action::parseAll(entry.value)) {
        if (entry.name() == "event") {
            beat.cues.push_back({"event", join(action.words), 0, action});
        } else if (entry.name() == "call") {
            const auto argument = action.numbers(0, 1);
            beat.cues.push_back({"call", action.verb(), argument.empty() ? 0 : argument[0], action});
        } else {
            const Sound& sound = workshop.sounds.find(Yaml::of(join(action.words), action.where));
            beat.cues.push_back({"sound", sound.key(), 0, action});
            // A plain sound does not lengthen its beat to its own end; a spoken line does.
            if (entry.name() != "say") continue;
            if (beat.least > 0) action.fail("a beat says one line: give the next a beat of its own");
            // A start given as a fraction leaves the line only the rest of the beat: 3 s starting
            // a quarter of the way in need 3 / .75 = 4 s.
            const double share = action.start.inSeconds ? 1 : 1 - action.start.value;
            if (share <= 0) action.fail("a line cannot start at the end of its beat");
            beat.least = action.start.seconds() + workshop.sounds.make(sound).seconds / share;
        }
    }
}

void Clips::readDeeds(const Yaml::Entry& entry, Beat& beat) {
    // An object's name may itself hold blanks.
    std::vector<Object*> parts = entry.name() == "self" ? std::vector{&root} : root.below(entry.name());
    // The name is tried whole first and split only if that finds nothing. Two words may reach the
    // same object, which is kept once so that it does not act twice or widen the stagger.
    for (const std::string& path : parts.empty() ? split(entry.name()) : Words{}) {
        const std::vector<Object*> found = root.below(path == "self" ? "." : path);
        if (found.empty()) entry.key.fail("unknown part " + inQuotes(path));
        for (Object* part : found) {
            if (std::ranges::count(parts, part) == 0) parts.push_back(part);
        }
    }
    for (const Action& action : Action::parseAll(entry.value)) {
        Deed deed{action, std::nullopt, parts};
        // A deed without a motion is a plain change; perform tells the two apart by this.
        if (!action.isChange()) deed.motion = Motion::of(action, workshop.sources);
        beat.deeds.push_back(std::move(deed));
    }
}

// When the `index`th of `count` parts acts. Those that fill the beat share it so that the last ends with it.
Span Clips::spanOf(const Action& action, double ownLength, const Span& beat, size_t index, size_t count) {
    const double first = action.start.within(beat);
    const double gaps = double(count - 1);
    // The delays may use up to .8 of the time left, so that parts with a length keep some of it;
    // instant changes may use it all. Three parts filling a beat of 1 s with a stagger of 1 get .4
    // instead, and act from 0 to .2, .4 to .6 and .8 to 1.
    const double room = (beat.end - first) * (ownLength == 0 ? 1 : .8);
    const double stagger = gaps > 0 ? std::min(action.stagger, room / gaps) : 0;
    if (ownLength == fillsSpan) ownLength = (action.end ? action.end->within(beat) : beat.end) - first;
    const double length = std::clamp(ownLength, 0.0, std::max(0.0, beat.end - first - stagger * gaps));
    const double start = first + stagger * double(index);
    const double end = start + length;
    // An end that misses the beat's by a rounding error is set exactly to it, so that it meets the
    // start of the next beat.
    return {std::min(start, beat.end), beat.end - end < 1e-9 ? beat.end : end};
}

void Clips::performMotion(const Deed& deed, size_t index, const Span& beat, bool speaks, Timeline& timeline) {
    const Motion& motion = *deed.motion;
    const Action& action = deed.action;
    Object& part = *deed.parts[index];
    int times = std::max(1, action.times);
    Span span;
    if (motion.period > 0) {
        // Three nods are not drawn out over a whole sentence.
        const bool keepsPace = action.times > 0 && speaks && !action.end;
        span = spanOf(action, keepsPace ? motion.period * times : fillsSpan, beat, 0, 1);
        // Without a given count, as many repeats as fit best: 3 s at a period of .7 make 4, and
        // there is at least one.
        if (action.times == 0) times = std::max(1, static_cast<int>(std::lround(span.length() / motion.period)));
    } else {
        const double own = action.now ? 0 : motion.time > 0 && !action.end ? motion.time * times : fillsSpan;
        span = spanOf(action, own, beat, index, deed.parts.size());
    }
    // Repeating motions were all given the same span above, so their stagger is passed on here as
    // an offset for each part.
    timeline.addMotion(motion, part, span, times, motion.period > 0 ? action.stagger * double(index) : 0);
    for (const Action& change : motion.changes) {
        // Changes that a motion brings along are timed within the motion's span, not the beat's.
        timeline.addChange(change, part, spanOf(change, lengthOfChange(change), span, 0, 1));
    }
}

void Clips::perform(const Beat& beat, const Span& span, Timeline& timeline, Json& events) {
    for (const Deed& deed : beat.deeds) {
        workshop.errors.attempt(deed.action.where, [&] {
            for (size_t i = 0; i < deed.parts.size(); ++i) {
                if (deed.motion) {
                    performMotion(deed, i, span, beat.least > 0, timeline);
                } else {
                    const Span own = spanOf(deed.action, lengthOfChange(deed.action), span, i, deed.parts.size());
                    timeline.addChange(deed.action, *deed.parts[i], own);
                }
            }
        });
    }
    for (const Cue& cue : beat.cues) {
        const Span own = spanOf(cue.action, fillsSpan, span, 0, 1);
        const int times = std::max(1, cue.action.times);
        for (int i = 0; i < times; ++i) {
            // Repeats are spaced evenly from the start, with none at the end: three over 0 to 3 s
            // fall at 0, 1 and 2.
            events.push_back({rounded(own.start + own.length() * i / times), cue.kind, cue.name, cue.argument});
        }
    }
}

}  // namespace lumo::bake
