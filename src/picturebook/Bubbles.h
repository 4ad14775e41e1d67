#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"

// Things that float about. Speeds and distances are in world units.
namespace lumo {

/// A bubble that wanders about its parent.
class BubbleScript : public Component {
public:
    /// Whether the parent's child 1, the bubble's content, is carried along.
    bool isHasObj = true;
    float speed = 5;
    /// Seconds until it takes a new direction.
    float waitTime = 4;
    /// How far from its parent it turns back.
    float distance = 0.2f;

    void RandomForward();
    /// The clip call at the end of a burst: the whole bubble, two levels up, is gone.
    void BubbleAction();

    void fields(Fields& field) override;
    bool onClipCall(std::string_view name, float argument) override;

private:
    void onStart() override;
    void onUpdate() override;

    Vec2 forwardMove{0, 0};
    float timer = 0;
};

/// A weightless body. While its object has a `CircleCollider` that is on, it bounces off other such bodies and stays
/// inside the box of `bounds`.
class DriftBody : public Component {
public:
    Vec2 velocity{0, 0};
    ObjectRef bounds;

    void fields(Fields& field) override;

private:
    void onAwake() override;
    void onUpdate() override;
    /// Null while it passes through everything.
    Ref<CircleCollider> solid() const;
    void bounceOff(Vec2 normal, float depth);
    void avoid(const DriftBody& other);
    void stayInBounds();
};

/// Steers its object's `DriftBody`, which it adds if there is none, one way and then another.
class BubbleCollider : public Component {
public:
    float speed = 5;
    /// The longest that it coasts between two pushes.
    float waitTime = 4;

    void fields(Fields& field) override;

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine wander();
};

}  // namespace lumo
