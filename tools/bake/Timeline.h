#pragma once

#include "Action.h"
#include "Object.h"
#include "Workshop.h"

namespace lumo::bake {

// A property of an object that some clip touches.
struct Channel {
    Object* object;
    std::string property;
    double rest;

    // The engine has y up and angles anticlockwise.
    double forEngine(double value) const { return rounded(property == "y" || property == "rot" ? -value : value); }
};

class Channels {
public:
    int of(Object& object, const std::string& property);

    std::vector<Channel> all;
};

// Values by channel.
using Pose = std::map<int, double>;

// Turns the actions of one clip into tracks.
class Timeline {
public:
    Timeline(Channels& channels, Pose start) : channels(channels), start(std::move(start)) {}

    void addChange(const Action& action, Object& part, const Span& span);
    // `lag` is how many seconds a repeating motion is out of step.
    void addMotion(const Motion& motion, Object& part, const Span& span, int times, double lag);

    struct Result {
        Json tracks;
        Pose end;
    };
    Result finish();

private:
    // Some channels go together through some points, each of which has a value for all of them.
    struct Change {
        std::vector<int> channels;
        std::vector<std::vector<double>> points;
        Span span;
        Easing easing;
        int times;
    };

    Change aim(const Action& action, Object& part);
    void apply(const Change& change, std::map<int, Keys>& tracks) const;

    Channels& channels;
    Pose start;
    std::vector<Change> changes;
    Json motionTracks = Json::array();
};

}  // namespace lumo::bake
