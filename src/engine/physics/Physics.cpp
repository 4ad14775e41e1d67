/*
 * Keeps a list of the enabled colliders and, at each update, tests those whose objects have
 * listeners against the others. The contacts found are compared with the previous update's, which
 * tells what began, goes on or ended. Point queries read the same list, and shapes are worked out
 * afresh for each test, so a moved object needs no notice here.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(BoxCollider);
LUMO_COMPONENT(CircleCollider);

namespace {

struct Contact {
    Ref<ContactListener> listener;
    Ref<Collider> collider;
    ObjectRef other;

    // The listener's own collider is not part of a contact, so touching the same collider with
    // another of its own colliders neither ends nor restarts it.
    bool operator==(const Contact&) const = default;
};

struct World {
    std::vector<Ref<Collider>> colliders;
    std::vector<Contact> contacts;
};

World& world() {
    return Engine::get().state<World>();
}

std::vector<Contact> findContacts() {
    std::vector<Contact> contacts;
    for (const Ref<Collider>& own : world().colliders) {
        for (const Ref<ContactListener>& listener : own->object()->components<ContactListener>()) {
            const Collider::Shape shape = own->shape();
            for (const Ref<Collider>& other : world().colliders) {
                if (other->object() != own->object() && shape.overlaps(other->shape())) {
                    contacts.push_back({listener, other, other->object()});
                }
            }
        }
    }
    return contacts;
}

void tell(const Contact& contact, void (ContactListener::*hook)(ObjectRef)) {
    if (contact.listener) guarded([&] { (*contact.listener.*hook)(contact.other); });
}

}  // namespace

bool Collider::Shape::overlaps(const Shape& other) const {
    // On each axis at most one difference is positive, and 0 stands for overlap. Cores spanning x
    // 0 to 2 and 5 to 6, level in y, give a gap of (3, 0), so radii adding up to 3 just touch,
    // which counts.
    const Vec2 gap = glm::max(glm::max(core.min - other.core.max, other.core.min - core.max), 0.f);
    return glm::length(gap) <= radius + other.radius;
}

void Collider::fields(Fields& field) {
    field("offset", offset);
    field("touchArea", touchArea);
}

void Collider::onEnable() {
    world().colliders.emplace_back(this);
}

void Collider::onDisable() {
    std::erase(world().colliders, Ref<Collider>(this));
}

Collider::Shape BoxCollider::shape() const {
    const Rect box = size == Vec2(0) ? object()->box() : Rect::around({0, 0}, size);
    return {object()->toWorldBounds({box.min + offset, box.max + offset})};
}

void BoxCollider::fields(Fields& field) {
    Collider::fields(field);
    field("size", size);
}

Collider::Shape CircleCollider::shape() const {
    const Vec2 centre = object()->toWorld(offset);
    const Vec2 scale = glm::abs(object()->totalScale());
    // The larger scale keeps the circle round: a radius of 50 at scale (-2, 1) becomes 100 pixels
    // before the change to world units.
    return {{centre, centre}, radius * std::max(scale.x, scale.y) / kPixelsPerUnit};
}

void CircleCollider::fields(Fields& field) {
    Collider::fields(field);
    field("radius", radius);
}

std::vector<ObjectRef> Physics::overlapPoint(Vec2 point) {
    std::vector<ObjectRef> found;
    for (const Ref<Collider>& collider : world().colliders) {
        if (collider && collider->shape().contains(point)) found.push_back(collider->object());
    }
    return found;
}

void Physics::update() {
    // Must come first, since findContacts dereferences each entry without a check.
    std::erase(world().colliders, nullptr);
    const std::vector<Contact> now = findContacts();
    // Both lists are local copies, so hooks that switch colliders on or off do not disturb the
    // loops below.
    const std::vector<Contact> before = std::exchange(world().contacts, now);
    for (const Contact& contact : before) {
        if (ranges::count(now, contact) == 0) tell(contact, &ContactListener::onContactExit);
    }
    // A new contact hears enter and then stay within the same update.
    for (const Contact& contact : now) {
        if (ranges::count(before, contact) == 0) tell(contact, &ContactListener::onContactEnter);
        tell(contact, &ContactListener::onContactStay);
    }
}

}  // namespace lumo
