/*
 * Keeps things afloat in two independent ways. BubbleScript shifts its object directly each frame
 * and turns it towards its parent once it strays too far. DriftBody moves by its velocity, which
 * BubbleCollider's routine steers, then corrects its own position and velocity against other solid
 * bodies and the walls. Bodies find one another through DriftBodies, a list in the engine's state
 * that they join on awake.
 */
#include "picturebook/Bubbles.h"

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"

namespace lumo {
namespace {

constexpr float kDriftShare = 0.7f;
constexpr float kLongestAnimDelay = 0.3f;
constexpr int kPushFrames = 200;
constexpr float kPushShare = 0.2f;

struct DriftBodies {
    std::vector<Ref<DriftBody>> all;
};

Vec2 randomDirection() {
    return {Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)};
}

Vec2 unitOrZero(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2{0, 0};
}

}  // namespace

LUMO_COMPONENT(BubbleScript);
LUMO_COMPONENT(DriftBody);
LUMO_COMPONENT(BubbleCollider);

void BubbleScript::fields(Fields& field) {
    field("isHasObj", isHasObj);
    field("speed", speed);
    field("waitTime", waitTime);
    field("distance", distance);
}

void BubbleScript::onStart() {
    RandomForward();
    // So that bubbles made together do not wobble in step.
    if (const Ref<Animator> anim = object()->component<Animator>()) {
        anim->setEnabled(false);
        Tween::wait(this, Random::range(0.f, kLongestAnimDelay)).onComplete(anim, [anim] { anim->setEnabled(true); });
    }
}

void BubbleScript::onUpdate() {
    const ObjectRef bubble = object();
    const ObjectRef anchor = bubble->parent();
    // Normalised, so a short random push and a long way home give the same pace: speed 5 makes 5 *
    // 0.7 = 3.5 world units a second.
    bubble->localPosition += unitOrZero(forwardMove) * kDriftShare * speed * kPixelsPerUnit * Time::delta();

    timer += Time::delta();
    if (timer > waitTime) {
        RandomForward();
        timer = 0;
    }
    const Vec2 home = anchor->position() - bubble->position();
    // Checked after the timer, so the way home replaces a random direction picked in this same
    // frame.
    if (glm::length(home) > distance) forwardMove = home;
    if (isHasObj) anchor->child(1)->localPosition = bubble->localPosition;
}

void BubbleScript::RandomForward() {
    forwardMove = randomDirection();
}

void BubbleScript::BubbleAction() {
    object()->parent()->parent()->setScale(0);
}

bool BubbleScript::onClipCall(std::string_view name, float) {
    if (name != "BubbleAction") return false;
    BubbleAction();
    return true;
}

void DriftBody::fields(Fields& field) {
    field("velocity", velocity);
    field("bounds", bounds);
}

void DriftBody::onAwake() {
    auto& bodies = Engine::get().state<DriftBodies>().all;
    // Destroyed bodies do not take themselves off the list; they are dropped when another wakes,
    // and until then onUpdate skips them as null.
    std::erase_if(bodies, [](const Ref<DriftBody>& body) { return !body; });
    bodies.emplace_back(this);
}

Ref<CircleCollider> DriftBody::solid() const {
    const Ref<CircleCollider> circle = object()->component<CircleCollider>();
    return running() && circle && circle->running() ? circle : nullptr;
}

void DriftBody::onUpdate() {
    // Under a parent that is scaled to nothing there is no world to move in.
    const Vec2 scale = object()->totalScale();
    if (scale.x == 0 || scale.y == 0) return;

    object()->setPosition(object()->position() + velocity * Time::delta());
    if (!solid()) return;
    for (const Ref<DriftBody>& other : Engine::get().state<DriftBodies>().all) {
        if (other && other.get() != this && other->solid()) avoid(*other);
    }
    if (bounds) stayInBounds();
}

void DriftBody::bounceOff(Vec2 normal, float depth) {
    if (depth <= 0) return;
    object()->setPosition(object()->position() + normal * depth);
    // Only a body still heading into the surface is turned: with normal {1, 0}, velocity {-2, 1}
    // becomes {2, 1}, while {2, 1} is kept.
    if (glm::dot(velocity, normal) < 0) velocity = glm::reflect(velocity, normal);
}

void DriftBody::avoid(const DriftBody& other) {
    const Collider::Shape mine = solid()->shape();
    const Collider::Shape theirs = other.solid()->shape();
    // For circles core.min serves as the centre. Radii 3 and 2 with centres 4 apart overlap by 1,
    // so this body moves 0.5.
    const Vec2 apart = mine.core.min - theirs.core.min;
    const float gap = glm::length(apart);
    // The other body gives way by the other half in its own update.
    bounceOff(gap > 0 ? apart / gap : Vec2{1, 0}, (mine.radius + theirs.radius - gap) / 2);
}

void DriftBody::stayInBounds() {
    const Collider::Shape mine = solid()->shape();
    const Rect walls = bounds->worldBox();
    // Depths past the walls: for walls 0 to 10 and radius 1, a centre at 0.4 gives under 0.6, one
    // at 9.5 gives over 0.5.
    const Vec2 under = walls.min + mine.radius - mine.core.min;
    const Vec2 over = mine.core.min + mine.radius - walls.max;
    bounceOff({1, 0}, under.x);
    bounceOff({0, 1}, under.y);
    bounceOff({-1, 0}, over.x);
    bounceOff({0, -1}, over.y);
}

void BubbleCollider::fields(Fields& field) {
    field("speed", speed);
    field("waitTime", waitTime);
}

void BubbleCollider::onEnable() {
    startRoutine(wander());
}

Routine BubbleCollider::wander() {
    co_await nextFrame();
    const Ref<DriftBody> body = object()->getOrAdd<DriftBody>();
    while (true) {
        const Vec2 forwardMove = randomDirection();
        for (int frame = 0; frame < kPushFrames; ++frame) {
            // Closes a fifth of the gap each frame, so from rest towards 5 it goes 1, 1.8, 2.44; a
            // bounce during the push is soon overcome.
            body->velocity += (forwardMove * speed - body->velocity) * kPushShare;
            co_await nextFrame();
        }
        co_await seconds(Random::range(0.f, waitTime));
    }
}

}  // namespace lumo
