/*
 * Moves values from where they are found to a goal, with delay, easing, loops and nested
 * sequences. Each factory ends in `start`, which adds a state to an engine-wide list that owns it
 * and returns a handle that does not. `update` seeks the listed tweens to the time since their
 * start, then removes those that are finished, killed or without a target. A sequence takes its
 * steps out of that list and seeks them itself, on its own clock. A step's delay and loops must be
 * set before it is inserted, because its length is measured then.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/Engine.h"
#include "engine/base/Ranges.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"

namespace lumo {
namespace {

// Absorbs the rounding in sums of start times, delays and durations, so that a tween does not need
// one more frame for a difference below 0.0001.
constexpr double kTimeSlack = 1e-4;

float eased(Ease ease, float t) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    constexpr float kOvershoot = 1.70158f;
    // Makes both ends exact for every curve. `OutExpo` would otherwise come only to 1 - 2^-10,
    // about 0.999.
    if (t <= 0 || t >= 1) return std::clamp(t, 0.f, 1.f);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(left, 5.f);
        case Ease::InSine: return 1 - std::cos(t * kQuarterTurn);
        case Ease::OutSine: return std::sin(t * kQuarterTurn);
        case Ease::InOutSine: return (1 - std::cos(2 * t * kQuarterTurn)) / 2;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        // Goes past the goal and returns: at t = 0.5 it gives about 1.088. Whatever a tween writes
        // must therefore bear values beyond its goal.
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

Vec4 wide(float value) {
    return {value, 0, 0, 0};
}
Vec4 wide(Vec2 value) {
    return {value, 0, 0};
}

}  // namespace

struct Tween::State : Tracked {
    struct Step {
        double start;
        std::unique_ptr<State> tween;
    };

    // The delay counts once, not for each lap: delay 0.5, duration 1 and 2 loops make 2.5. An
    // endless tween counts as a single lap here.
    double totalTime() const { return delay + duration * std::max(loops, 1); }

    /// Shows the tween as it is `time` seconds after its start. Time never goes back without a `rewind`.
    void seek(double time) {
        if (done || !alive() || !target || time + kTimeSlack < delay) return;
        const bool finished = loops >= 0 && time + kTimeSlack >= totalTime();
        const double played = std::max(0.0, time - delay);
        // With delay 0.5, duration 1 and 2 loops, time 1.8 gives played 1.3, lap 1 and a lap time
        // of 0.3. At the finish the last lap is kept, since the division would already give the
        // one after it. A duration of 0 has only lap 0.
        const int lap = finished ? std::max(loops, 1) - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
        if (lap != shownLap) {
            // The steps are first taken to the end of the lap shown last, so that a frame that
            // crosses the border does not swallow their ends and completions. Only then can they
            // be rewound.
            showSteps(duration);
            for (Step& step : steps) step.tween->rewind();
            shownLap = lap;
        }
        const double lapTime = finished ? duration : played - lap * duration;
        showValue(finished || duration <= 0 ? 1 : static_cast<float>(lapTime / duration));
        showSteps(lapTime);
        updated.emit();
        // Set before the listeners of `completed` run, so that they find the tween no longer
        // active.
        done = finished;
        if (finished && alive()) completed.emit();
    }

    void showValue(float progress) {
        if (!write) return;
        // Read at the first showing, after any delay, and kept by `rewind`: each lap starts from
        // the same value, not from where the last one ended.
        if (!from) from = read();
        // Odd laps run backwards, so progress 0.3 in lap 1 is eased as 0.7. An even number of laps
        // thus ends at the starting value.
        const bool back = loopType == LoopType::Yoyo && shownLap % 2 == 1;
        const float weight = eased(ease, back ? 1 - progress : progress);
        write(*from * (1 - weight) + to * weight);
    }

    void showSteps(double time) {
        // A step that is not yet due gets a negative time, which its `seek` ignores. The size and
        // `alive()` are checked at each turn because a step's listener may add steps or kill this
        // sequence.
        for (size_t i = 0; i < steps.size() && alive(); ++i) steps[i].tween->seek(time - steps[i].start);
    }

    void rewind() {
        done = false;
        shownLap = 0;
        for (Step& step : steps) step.tween->rewind();
    }

    Owner target;
    std::string id;
    // This and `startFrame` matter only to `update`, for tweens in the list; a step gets its time
    // from its sequence.
    double startTime = Time::now();
    uint64_t startFrame = Time::frame();
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    std::optional<Vec4> from;
    Vec4 to{};
    std::vector<Step> steps;
    double lastStepStart = 0;
    Signal<> updated;
    Signal<> completed;
    int shownLap = 0;
    bool done = false;
};

namespace {

/// A tween that went into a sequence leaves a null behind until the next update.
struct Tweens {
    std::vector<std::unique_ptr<Tween::State>> playing;
};

auto& playing() {
    return Engine::get().state<Tweens>().playing;
}

}  // namespace

Tween Tween::start(Owner target, float duration, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to) {
    // Each state has its own allocation, so handles stay good when the list grows or when `insert`
    // moves the ownership.
    State& state = *playing().emplace_back(std::make_unique<State>());
    state.target = target;
    state.duration = std::max(duration, 0.f);
    state.read = std::move(read);
    state.write = std::move(write);
    state.to = to;
    return Tween(&state);
}

Tween Tween::move(ObjectRef o, Vec2 world, float duration) {
    return start(
        o, duration, [o] { return wide(o->position()); }, [o](Vec4 v) { o->setPosition(v); }, wide(world));
}

Tween Tween::moveLocal(ObjectRef o, Vec2 pixels, float duration) {
    return start(
        o, duration, [o] { return wide(o->localPosition); }, [o](Vec4 v) { o->localPosition = v; }, wide(pixels));
}

Tween Tween::moveLocalX(ObjectRef o, float pixels, float duration) {
    return start(
        o, duration, [o] { return wide(o->localPosition.x); }, [o](Vec4 v) { o->localPosition.x = v.x; }, wide(pixels));
}

Tween Tween::moveLocalY(ObjectRef o, float pixels, float duration) {
    return start(
        o, duration, [o] { return wide(o->localPosition.y); }, [o](Vec4 v) { o->localPosition.y = v.x; }, wide(pixels));
}

Tween Tween::scale(ObjectRef o, Vec2 scale, float duration) {
    return start(
        o, duration, [o] { return wide(o->localScale); }, [o](Vec4 v) { o->localScale = v; }, wide(scale));
}

Tween Tween::scale(ObjectRef o, float uniform, float duration) {
    return scale(o, {uniform, uniform}, duration);
}

Tween Tween::rotate(ObjectRef o, float degrees, float duration) {
    return start(
        o, duration, [o] { return wide(o->rotation); }, [o](Vec4 v) { o->rotation = v.x; }, wide(degrees));
}

Tween Tween::yaw(ObjectRef o, float degrees, float duration) {
    return start(
        o, duration, [o] { return wide(o->yaw); }, [o](Vec4 v) { o->yaw = v.x; }, wide(degrees));
}

Tween Tween::fade(ObjectRef o, float alpha, float duration) {
    return start(
        o, duration, [o] { return wide(o->color.a); }, [o](Vec4 v) { o->color.a = v.x; }, wide(alpha));
}

// Writes all four channels, so it competes with a `fade` of the same object over alpha.
Tween Tween::tint(ObjectRef o, Color color, float duration) {
    return start(
        o, duration, [o] { return o->color; }, [o](Vec4 v) { o->color = v; }, color);
}

Tween Tween::value(Owner target, float from, float to, float duration, std::function<void(float)> set) {
    return start(
        target, duration, [from] { return wide(from); }, [set = std::move(set)](Vec4 v) { set(v.x); }, wide(to));
}

Tween Tween::wait(Owner target, float duration) {
    // Without `read` and `write`, `showValue` does nothing and only time and signals remain.
    return start(target, duration, {}, {}, {});
}

Tween Tween::sequence(Owner target) {
    // Its duration of 0 grows with each `insert`.
    return wait(target, 0);
}

void Tween::killAll(Owner target) {
    for (const auto& tween : playing()) {
        // Nothing is erased here, so this may be called from a listener while `update` walks the
        // list. Steps within a sequence are no longer in the list and are not compared.
        if (tween && tween->target == target) tween->expire();
    }
}

void Tween::killAll(std::string_view id) {
    for (const auto& tween : playing()) {
        // An empty id matches nothing; otherwise it would stop every tween that was given none.
        if (tween && !id.empty() && tween->id == id) tween->expire();
    }
}

void Tween::update() {
    auto& tweens = playing();
    // By index, as a listener may start tweens and so make the list reallocate.
    for (size_t i = 0; i < tweens.size(); ++i) {
        State* tween = tweens[i].get();
        // One made in frame 10 is first shown in frame 11, which leaves the rest of frame 10 to
        // set it up or put it into a sequence.
        if (tween && tween->startFrame < Time::frame())
            guarded([tween] { tween->seek(Time::now() - tween->startTime); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween || tween->done || !tween->alive() || !tween->target; });
}

Tween::State* Tween::state() const {
    return static_cast<State*>(m_state.get());
}

Tween Tween::ease(Ease ease) const {
    if (State* s = state()) s->ease = ease;
    return *this;
}

Tween Tween::loops(int count, LoopType type) const {
    if (State* s = state()) {
        // A yoyo's way back is a lap of its own: there and back once takes a `count` of 2.
        s->loops = count;
        s->loopType = type;
    }
    return *this;
}

Tween Tween::delay(float duration) const {
    if (State* s = state()) s->delay = duration;
    return *this;
}

Tween Tween::id(std::string_view id) const {
    if (State* s = state()) s->id = id;
    return *this;
}

Tween Tween::onUpdate(Owner owner, Action action) const {
    if (State* s = state(); s && action) s->updated.connect(owner, std::move(action));
    return *this;
}

Tween Tween::onComplete(Owner owner, Action action) const {
    if (State* s = state(); s && action) s->completed.connect(owner, std::move(action));
    return *this;
}

Tween Tween::insert(float time, Tween step) const {
    State* s = state();
    const auto place = ranges::find(playing(), step.state(), &std::unique_ptr<State>::get);
    // Only a tween still in the list can be taken, so one that already belongs to a sequence is
    // refused.
    if (!s || !step.state() || place == playing().end()) return *this;
    // The longest reach decides. Appending 0.3, joining 0.5 and appending 0.2 gives starts of 0, 0
    // and 0.5 and a duration of 0.7.
    s->duration = std::max(s->duration, time + step.state()->totalTime());
    s->steps.push_back({time, std::move(*place)});
    return *this;
}

Tween Tween::append(Tween step) const {
    // `join` reads this start, so it must be set before the step makes the sequence longer.
    if (State* s = state()) s->lastStepStart = s->duration;
    return join(step);
}

Tween Tween::join(Tween step) const {
    return state() ? insert(static_cast<float>(state()->lastStepStart), step) : *this;
}

Tween Tween::appendCallback(Owner owner, Action action) const {
    // A wait of length 0 completes as soon as it is reached and adds no time, so what is appended
    // next starts at the same moment. With `owner` gone, the action is left out.
    return append(wait(owner, 0).onComplete(owner, std::move(action)));
}

bool Tween::active() const {
    return state() && !state()->done && state()->target;
}

void Tween::kill() const {
    if (State* s = state()) s->expire();
}

}  // namespace lumo
