/*
 * Bakes small skeletons and checks the timing and values of the clips that come out. bakeClips
 * puts a clip text into a fixed skeleton and keeps its record and the length of its spoken line;
 * track, value and length then read that record. The expected times are worked out from the
 * measured line, as its length comes from the bake.
 */
#include "BakeTest.h"
#include "bake/Curves.h"

namespace lumo::bake {
namespace {

class ClipsTest : public BakeTest {
protected:
    // The clips must come indented by six spaces to fall under the clips key. Nodes are numbered
    // in order of appearance after the root 0: ball 1, dot1 2, dot2 3, far 4, goal 5.
    void bakeClips(const std::string& clips) {
        write("a/a.yaml",
              "voice: {hi: 小朋友，你好。}\nskeletons:\n  s:\n    /ball: {at: [10, 20]}\n    /dot1: {}\n"
              "    /dot2: {}\n    /far: {at: [100, 0], scale: 2, /goal: {at: [5, 5]}}\n    clips:\n" +
                  clips);
        const Pack pack = bake();
        record = pack.meta(AssetKind::Skeleton, "s");
        line = pack.meta(AssetKind::Sound, "audio/anim/a.hi")["seconds"];
    }

    // A track names its channel by index, and the channel holds the node and the property. The op
    // tells apart tracks that set a value from those that add to it.
    Json track(int clip, int node, const std::string& property, const std::string& op = "set") {
        for (const Json& track : record["clips"][clip]["tracks"]) {
            const Json& channel = record["channels"][track["channel"].get<int>()];
            if (channel[0] == node && channel[1] == property && track["op"] == op) return track;
        }
        throw std::runtime_error("no track for " + property);
    }

    double value(int clip, int node, const std::string& property, double time) {
        const std::vector<double> flat = track(clip, node, property)["keys"];
        Keys keys;
        // Keys are stored flat, as time, value, time, value.
        for (size_t i = 0; i < flat.size(); i += 2) keys.push_back({flat[i], flat[i + 1]});
        return valueAt(keys, time);
    }

    double length(int clip) { return record["clips"][clip]["length"]; }

    Json record;
    double line = 0;
};

TEST_F(ClipsTest, ChangesFollowOneAnotherAndMotionsFillTheirSpan) {
    bakeClips(R"(
      go:
        - {time: 2, ball: move 100 50 linear; turn 90 @.5 now, dot*: hide ~.5}
        - {time: 5, ball: goto goal @0-2s; bob 7, dot*: sway ~1}
      back: {from: go, time: 1, ball: move 0 0 @.5})");
    EXPECT_EQ(length(0), 7);
    // The move adds 100 to ball's 10 over two seconds, so halfway x is 60. Heights change sign in
    // the bake: 20 + 50 down becomes -70.
    EXPECT_EQ(value(0, 1, "x", 1), 60);
    EXPECT_EQ(value(0, 1, "y", 2), -70);
    // The goal lies at 100 + 2 * 5 across and 2 * 5 down, since far doubles what it holds.
    EXPECT_EQ(value(0, 1, "y", 4), -10);
    // @.5 of a two-second beat is second 1, and now makes the turn a jump.
    EXPECT_EQ(value(0, 1, "rot", .99), 0);
    EXPECT_EQ(value(0, 1, "rot", 1), -90);
    EXPECT_EQ(value(0, 2, "alpha", .25), 0);
    // dot2 starts half a second after dot1.
    EXPECT_EQ(value(0, 3, "alpha", .5), 1);
    EXPECT_EQ(value(0, 3, "alpha", .75), 0);

    // Two rounds of 2.5 seconds fill the five-second beat exactly.
    const Json bob = track(0, 1, "y", "add");
    EXPECT_EQ(bob["repeat"], 2);
    EXPECT_EQ(bob["keys"][0], 2);
    EXPECT_EQ(bob["keys"][bob["keys"].size() - 2], 4.5);
    EXPECT_EQ(track(0, 3, "rot", "add")["phase"], .6);

    // The clip begins where go ended, at 110, and waits until .5. A move counts from the rest
    // place, so move 0 0 leads back to 10.
    EXPECT_EQ(value(1, 1, "x", .4), 110);
    EXPECT_EQ(value(1, 1, "x", 1), 10);
    EXPECT_EQ(value(1, 2, "alpha", 0), 0);
}

TEST_F(ClipsTest, BeatsStretchToTheirLines) {
    bakeClips(R"(
      plain: [{say: hi, ball: turn 10 linear}, {time: 1, event: done @1}]
      hurried: {time: .1, say: hi @.5}
      fixed: {length: 3, do: [{say: hi}, {time: 20, event: second}]}
      padded: {atLeast: 9, play: plain})");
    // A beat with no time of its own lasts as long as its line and .35 seconds more.
    const double beat = line + .35;
    EXPECT_NEAR(length(0), beat + 1, 1e-3);
    EXPECT_NEAR(value(0, 1, "rot", beat / 2), -5, 1e-2);
    EXPECT_EQ(record["clips"][0]["events"],
              Json({{0, "sound", "audio/anim/a.hi", 0}, {length(0), "event", "done", 0}}));
    // The line starts halfway through the beat and must end within it, so the beat grows from .1
    // to twice the line.
    EXPECT_NEAR(length(1), 2 * line, 1e-3);
    EXPECT_EQ(length(2), 3);
    EXPECT_NEAR(record["clips"][2]["events"][1][0], line, 1e-3) << "the line keeps its time, the rest gives way";
    EXPECT_EQ(length(3), 9);
}

}  // namespace
}  // namespace lumo::bake
