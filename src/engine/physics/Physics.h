#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Overlap and point tests of boxes and circles: all the physics there is.
namespace lumo {

/// A shape for contacts and point tests.
class Collider : public Component {
public:
    /// In world units: an upright box, grown all round by a radius.
    struct Shape {
        Rect core;
        float radius = 0;

        bool overlaps(const Shape& other) const;
        bool contains(Vec2 point) const { return overlaps({{point, point}}); }
    };
    virtual Shape shape() const = 0;

    /// In the object's pixels, y up.
    Vec2 offset{0, 0};
    /// Makes it the object's touch area in place of the box, so that switching it off makes the object untouchable.
    bool touchArea = false;

    void fields(Fields& field) override;

private:
    void onEnable() override;
    void onDisable() override;
};

class BoxCollider : public Collider {
public:
    /// In pixels; zero takes the object's box.
    Vec2 size{0, 0};

    Shape shape() const override;
    void fields(Fields& field) override;
};

class CircleCollider : public Collider {
public:
    /// In pixels.
    float radius = 50;

    Shape shape() const override;
    void fields(Fields& field) override;
};

/// Hears, once a frame, what the collider of its object overlaps. A contact also ends when either collider is
/// switched off, and then `other` is null if its object has been destroyed.
class ContactListener : public Component {
public:
    virtual void onContactEnter(ObjectRef /*other*/) {}
    virtual void onContactStay(ObjectRef /*other*/) {}
    virtual void onContactExit(ObjectRef /*other*/) {}
};

namespace Physics {
/// The objects whose colliders hold this world point: a ray cast straight into the page.
std::vector<ObjectRef> overlapPoint(Vec2 world);
void update();
}  // namespace Physics

}  // namespace lumo
