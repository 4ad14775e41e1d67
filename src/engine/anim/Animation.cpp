/*
 * Reads baked clips from JSON and works out the pose they give at a time. Tracks write into a
 * pose, one number for each channel, and Animation::write carries the pose over to the objects. A
 * Playhead moves through one clip, hands out the events it passes and fades from the clip before.
 * Playheads and their steps point into the Animation's lists, so these must neither change nor go
 * while one is in use.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Ranges.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Object.h"

namespace lumo {
namespace {

using nlohmann::json;

// Lets a clip end when rounding leaves it a hair short, instead of one frame later.
constexpr float kTimeSlack = 1e-3f;

/// The enumeration's value at the place of `name` among `names`.
template <class Enum>
Enum named(const json& name, std::initializer_list<std::string_view> names) {
    // The place found becomes the enumeration's value, so `names` must follow the order in which
    // the enumeration is declared.
    const auto found = ranges::find(names, name.get_ref<const std::string&>());
    if (found == names.end()) throw std::runtime_error("unknown word in an animation: " + name.dump());
    return static_cast<Enum>(found - names.begin());
}

// A missing list reads as an empty one, which is why callers can loop without a check.
const json& listAt(const json& record, const char* name) {
    static const json kNone = json::array();
    const auto found = record.find(name);
    return found == record.end() ? kNone : *found;
}

Animation::Track readTrack(const json& baked) {
    Animation::Track track{baked.at("channel"), named<Animation::Track::Op>(baked.at("op"), {"set", "add", "mul"})};
    const json& keys = baked.at("keys");
    // Times and values alternate in one flat list: [0, 10, 1, 20] is 10 at 0 and 20 at 1. An odd
    // entry at the end is ignored.
    for (size_t i = 0; i + 1 < keys.size(); i += 2) {
        track.times.push_back(keys[i]);
        track.values.push_back(keys[i + 1]);
    }
    track.repeat = baked.value("repeat", 1.f);
    track.phase = baked.value("phase", 0.f);
    return track;
}

std::vector<Animation::Transition> readTransitions(const json& list) {
    std::vector<Animation::Transition> transitions;
    for (const json& baked : list) {
        transitions.push_back({baked.at("to"), baked.value("done", false), baked.value("layer", 0), {}});
        for (const json& test : listAt(baked, "if"))
            transitions.back().conditions.push_back({test[0], test[1], test[2]});
    }
    return transitions;
}

Animation::Clip readClip(const json& baked) {
    Animation::Clip clip{baked.value("name", ""), baked.value("length", 0.f), baked.value("fade", 0.f)};
    for (const json& track : listAt(baked, "tracks")) clip.tracks.push_back(readTrack(track));
    for (const json& event : listAt(baked, "events")) {
        const auto kind = named<Animation::Event::Kind>(event[1], {"sound", "event", "call"});
        // An event is time, kind, name and, if it has one, a number; anything else in fourth place
        // counts as 0.
        const bool hasArgument = event.size() > 3 && event[3].is_number();
        clip.events.push_back({event[0], kind, event[2], hasArgument ? event[3].get<float>() : 0});
    }
    clip.layer = baked.value("layer", 0);
    clip.loop = baked.value("loop", false);
    clip.tag = baked.value("tag", "");
    clip.next = baked.value("next", "");
    clip.pick = listAt(baked, "pick").get<std::vector<std::string>>();
    clip.when = readTransitions(listAt(baked, "when"));
    return clip;
}

void applyClip(const Animation::Clip& clip, float time, Animation::Pose& pose) {
    // Changes first, so that motions lie on top of them.
    for (const bool changes : {true, false}) {
        for (const Animation::Track& track : clip.tracks) {
            if ((track.op == Animation::Track::Op::Set) == changes) track.apply(time, pose);
        }
    }
}

void writeProperty(Object& object, Animation::Property property, float value) {
    using enum Animation::Property;
    switch (property) {
        case X: object.localPosition.x = value; break;
        case Y: object.localPosition.y = value; break;
        case Rot: object.rotation = value; break;
        case Sx: object.localScale.x = value; break;
        case Sy: object.localScale.y = value; break;
        case Alpha: object.color.a = std::clamp(value, 0.f, 1.f); break;
        case R: object.color.r = value; break;
        case G: object.color.g = value; break;
        case B: object.color.b = value; break;
        // A pose can hold values between 0 and 1 during a fade, so the object switches where the
        // value crosses one half.
        case Active: object.setActive(value >= 0.5f); break;
        // The four wipes are declared last and in the order of the components of `hidden`:
        // WipeBottom is one past WipeLeft and sets hidden[1]. The object must already have a Wipe.
        default: object.component<Wipe>()->hidden[static_cast<int>(property) - static_cast<int>(WipeLeft)] = value;
    }
}

}  // namespace

// Holds the first value before the first key and the last value from the last key on. With keys 10
// at 0 and 20 at 1, time 0.25 gives 12.5. Of two keys at the same time the later wins from that
// time on, which makes a jump, and the division never meets a zero gap. There must be at least one
// key.
float Animation::Track::valueAt(float time) const {
    const size_t after = ranges::upper_bound(times, time) - times.begin();
    if (after == 0) return values.front();
    if (after == times.size()) return values.back();
    return std::lerp(values[after - 1], values[after], (time - times[after - 1]) / (times[after] - times[after - 1]));
}

void Animation::Track::apply(float time, Pose& pose) const {
    if (op == Op::Set) {
        pose[channel] = valueAt(time);
        return;
    }
    const float span = times.back() - times.front();
    // Add and Mul tracks act only from their first key until `repeat` rounds are over; outside
    // that, or with no span, they leave the pose alone.
    const float cycles = span > 0 ? (time - times.front()) / span : -1;
    if (cycles < 0 || cycles >= repeat) return;
    // With keys from 0 to 2, a phase of 0.25 and time 3, cycles is 1.5; the sum 1.75 keeps its
    // fraction 0.75, so the value is read at 1.5.
    const float value = valueAt(times.front() + span * (cycles + phase - std::floor(cycles + phase)));
    pose[channel] = op == Op::Add ? pose[channel] + value : pose[channel] * value;
}

Animation::Animation(const json& baked) {
    for (const json& channel : listAt(baked, "channels")) {
        channels.push_back(
            {channel[0], named<Property>(channel[1], {"x", "y", "rot", "sx", "sy", "alpha", "r", "g", "b", "active",
                                                      "wipeLeft", "wipeBottom", "wipeRight", "wipeTop"})});
        // Pushed together with the channel, so that a pose and `channels` share their indices.
        rest.push_back(channel[2]);
    }
    for (const json& clip : listAt(baked, "clips")) clips.push_back(readClip(clip));
    for (const json& clip : listAt(baked, "always")) always.push_back(readClip(clip));
    any = readTransitions(listAt(baked, "any"));
    for (const auto& [name, value] : listAt(baked, "params").items()) parameters[name] = value;
}

const Animation::Clip* Animation::find(std::string_view name) const {
    const auto found = ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Animation::applyAlways(double time, Pose& pose) const {
    for (const Clip& loop : always) {
        // The remainder is taken in double before narrowing, so a long run stays exact. At time 10
        // a loop of length 4 stands at 2.
        if (loop.length > 0) applyClip(loop, static_cast<float>(std::fmod(time, loop.length)), pose);
    }
}

void Animation::write(const Pose& pose, const std::vector<ObjectRef>& targets) const {
    for (size_t i = 0; i < channels.size(); ++i) {
        // A target that is gone is skipped, but an index outside `targets` throws.
        if (Object* object = targets.at(channels[i].target).get())
            writeProperty(*object, channels[i].property, pose[i]);
    }
}

void Playhead::start(const Animation::Clip* clip, bool loop, float time) {
    // The old clip stays frozen at this time while the new one fades in.
    m_previous = m_clip;
    m_previousTime = m_time;
    m_clip = clip;
    m_loop = loop;
    m_time = time;
    m_age = 0;
    m_done = false;
    // Events before the starting time are skipped, and one exactly on it fires in the next
    // advance. This needs the events sorted by time.
    m_nextEvent =
        clip ? ranges::lower_bound(clip->events, time, {}, &Animation::Event::time) - clip->events.begin() : 0;
}

Playhead::Step Playhead::advance(float dt) {
    Step step;
    // Counted before the early return, so that a fade runs on even after a clip that does not loop
    // has ended.
    m_age += dt;
    if (!m_clip || dt <= 0 || (m_done && !m_loop)) return step;

    m_time += dt;
    step.ended = m_time + kTimeSlack >= m_clip->length;
    // At the end all events still waiting go out, even one placed past the clip's length.
    while (m_nextEvent < m_clip->events.size() && (step.ended || m_clip->events[m_nextEvent].time <= m_time)) {
        step.events.push_back(&m_clip->events[m_nextEvent++]);
    }
    if (step.ended) {
        m_done = true;
        // A loop keeps what it overshot: with length 1, 0.95 plus 0.1 goes on from 0.05. An event
        // at 0.02 of the new round fires in the next advance. The clamp covers an end reached
        // early through the slack and a step longer than the clip.
        m_time = m_loop ? std::clamp(m_time - m_clip->length, 0.f, m_clip->length) : m_clip->length;
        if (m_loop) m_nextEvent = 0;
    }
    return step;
}

void Playhead::apply(Animation::Pose& pose) const {
    if (!m_clip) return;
    // With a fade of 0 this returns at once, so the division below is never by zero.
    if (!m_previous || m_age >= m_clip->fade) return applyClip(*m_clip, m_time, pose);

    // Both clips are laid over the same incoming pose, so a channel that only the old clip moves
    // glides back to it.
    Animation::Pose before = pose;
    applyClip(*m_previous, m_previousTime, before);
    applyClip(*m_clip, m_time, pose);
    const float t = m_age / m_clip->fade;
    // Eases in and out: at a quarter of the fade the weight is about 0.16, at half of it 0.5.
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = std::lerp(before[i], pose[i], t * t * (3 - 2 * t));
}

}  // namespace lumo
