#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lumo {

/// The baked clips of a skeleton or an animator (see docs/pack.md). A pose is one number for each channel.
struct Animation {
    using Pose = std::vector<float>;

    enum class Property { X, Y, Rot, Sx, Sy, Alpha, R, G, B, Active, WipeLeft, WipeBottom, WipeRight, WipeTop };
    struct Channel {
        size_t target;
        Property property;
    };

    struct Track {
        enum class Op { Set, Add, Mul };
        size_t channel;
        Op op;
        std::vector<float> times;
        std::vector<float> values;
        float repeat;
        float phase;

        float valueAt(float time) const;
        void apply(float time, Pose& pose) const;
    };

    struct Event {
        enum class Kind { Sound, Named, Call };
        float time;
        Kind kind;
        std::string name;
        float argument;
    };

    struct Transition {
        struct Condition {
            std::string parameter;
            std::string comparison;
            float value;
        };
        std::string to;
        bool onlyWhenDone;
        int layer;
        std::vector<Condition> conditions;
    };

    struct Clip {
        std::string name;
        float length;
        float fade;
        std::vector<Track> tracks;
        std::vector<Event> events;
        // As a state of an animator.
        int layer;
        bool loop;
        std::string tag;
        std::string next;
        std::vector<std::string> pick;
        std::vector<Transition> when;
    };

    explicit Animation(const nlohmann::json& baked);

    /// Null if there is none of that name.
    const Clip* find(std::string_view name) const;
    /// Lays the `always` loops over a pose.
    void applyAlways(double time, Pose& pose) const;
    void write(const Pose& pose, const std::vector<ObjectRef>& targets) const;

    std::vector<Channel> channels;
    Pose rest;
    std::vector<Clip> clips;
    std::vector<Clip> always;
    std::vector<Transition> any;
    std::map<std::string, float, std::less<>> parameters;
};

/// A place in a clip, moving on.
class Playhead {
public:
    /// Remembers where it was, to fade from there if the new clip asks for it.
    void start(const Animation::Clip* clip, bool loop, float time = 0);

    struct Step {
        std::vector<const Animation::Event*> events;
        /// It reached the clip's end in this step.
        bool ended = false;
    };
    Step advance(float dt);
    void apply(Animation::Pose& pose) const;

    const Animation::Clip* clip() const { return m_clip; }
    float time() const { return m_time; }
    /// It has reached the end at least once.
    bool done() const { return m_done; }

private:
    const Animation::Clip* m_clip = nullptr;
    float m_time = 0;
    float m_age = 0;
    size_t m_nextEvent = 0;
    bool m_loop = false;
    bool m_done = false;
    const Animation::Clip* m_previous = nullptr;
    float m_previousTime = 0;
};

}  // namespace lumo
