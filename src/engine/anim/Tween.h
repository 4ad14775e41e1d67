#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace lumo {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuint,
    InSine,
    OutSine,
    InOutSine,
    OutExpo,
    OutBack
};

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time. A tween starts in the next frame from the value it finds then, runs on
/// hidden objects too, and dies with its target. Calls on one that has ended do nothing.
///
///     Tween::scale(card, 1.1f, 0.3f).ease(Ease::OutBack).onComplete(this, [this] { flip(); });
class Tween {
public:
    Tween() = default;

    static Tween move(ObjectRef target, Vec2 world, float duration);
    static Tween moveLocal(ObjectRef target, Vec2 pixels, float duration);
    static Tween moveLocalX(ObjectRef target, float pixels, float duration);
    static Tween moveLocalY(ObjectRef target, float pixels, float duration);
    static Tween scale(ObjectRef target, Vec2 scale, float duration);
    static Tween scale(ObjectRef target, float scale, float duration);
    static Tween rotate(ObjectRef target, float degrees, float duration);
    static Tween yaw(ObjectRef target, float degrees, float duration);
    /// The alpha of the whole subtree.
    static Tween fade(ObjectRef target, float alpha, float duration);
    static Tween tint(ObjectRef target, Color color, float duration);
    static Tween value(Owner target, float from, float to, float duration, std::function<void(float)> set);
    /// Changes nothing: a timer that `killAll(target)` reaches.
    static Tween wait(Owner target, float duration);
    /// An empty sequence, to be filled with `append`, `join` and `insert`. It loops by restarting.
    static Tween sequence(Owner target);

    /// Stops every tween and sequence of `target` where it is, without completion.
    static void killAll(Owner target);
    static void killAll(std::string_view id);
    static void update();

    /// The default is `OutQuad`.
    Tween ease(Ease ease) const;
    /// Plays `count` times in all; -1 is forever.
    Tween loops(int count, LoopType type = LoopType::Restart) const;
    Tween delay(float duration) const;
    Tween id(std::string_view id) const;
    Tween onUpdate(Owner owner, Action action) const;
    Tween onComplete(Owner owner, Action action) const;

    /// After all that the sequence holds.
    Tween append(Tween step) const;
    /// Together with the step appended last.
    Tween join(Tween step) const;
    Tween insert(float time, Tween step) const;
    Tween appendCallback(Owner owner, Action action) const;

    bool active() const;
    void kill() const;

    struct State;

private:
    explicit Tween(Ref<Tracked> state) : m_state(state) {}
    static Tween start(Owner target, float duration, std::function<Vec4()> read, std::function<void(Vec4)> write,
                       Vec4 to);
    State* state() const;

    Ref<Tracked> m_state;
};

}  // namespace lumo
