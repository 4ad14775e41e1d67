#pragma once

#include "Timeline.h"

namespace lumo::bake {

// The clips of a skeleton, or of one layer of an animator: times their beats and turns them into tracks and events.
class Clips {
public:
    Clips(const Yaml& clips, Object& root, Channels& channels, Workshop& workshop)
        : clips(clips), root(root), channels(channels), workshop(workshop) {}

    // Whether a key of a clip tells an animator when to play it.
    static bool isStateKey(const std::string& key);

    // The name of a clip, which must exist.
    const std::string& checked(const Yaml& name) const;
    // Its name, length, fade, tracks and events.
    const Json& record(const Yaml& name) { return compile(name).record; }
    // A beat of motions that loops by itself.
    Json loop(const Yaml& beat);

private:
    struct Deed {
        Action action;
        std::optional<Motion> motion;
        std::vector<Object*> parts;
    };
    struct Cue {
        std::string kind;
        std::string name;
        double argument;
        Action action;
    };
    struct Beat {
        double length = 0;
        double least = 0;  // that its line needs
        std::vector<Deed> deeds;
        std::vector<Cue> cues;
    };
    struct Compiled {
        Json record;
        Pose end;
    };

    const Compiled& compile(const Yaml& name);
    std::vector<Beat> plan(const Yaml& name);
    Beat readBeat(const Yaml& source);
    void readCues(const Yaml::Entry& entry, Beat& beat);
    void readDeeds(const Yaml::Entry& entry, Beat& beat);
    void perform(const Beat& beat, const Span& span, Timeline& timeline, Json& events);
    static void stretch(std::vector<Beat>& beats, const Yaml& length);
    static double naturalLength(const Deed& deed);
    static Span spanOf(const Action& action, double ownLength, const Span& beat, size_t index, size_t count);
    static void performMotion(const Deed& deed, size_t index, const Span& beat, bool speaks, Timeline& timeline);

    const Yaml& clips;
    Object& root;
    Channels& channels;
    Workshop& workshop;
    std::map<std::string, Compiled> compiled;
    std::set<std::string> beingCompiled;
    std::set<std::string> beingPlanned;
};

}  // namespace lumo::bake
