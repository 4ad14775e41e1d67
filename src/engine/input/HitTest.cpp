/*
 * Finds the object that a touch lands on. Making a hit test walks the scene once and keeps the
 * objects that stop touches, front to back, each with its bounds and the takers of its presses and
 * drags. A query goes down that list to the first object that holds the point. Order and bounds
 * stay as they were at the walk, while the exact area is asked of the object at each query.
 */
#include "engine/input/HitTest.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/base/Ranges.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Picture.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace lumo {
namespace {

using Question = bool (PointerHandler::*)() const;

bool anyHandler(const Object& object, Question question) {
    return ranges::any_of(object.components<PointerHandler>(), [&](const Ref<PointerHandler>& handler) {
        return handler->running() && (*handler.*question)();
    });
}

// Starts with the object itself, so its own handler goes before a parent's; null where none up to
// the root says yes.
ObjectRef nearest(ObjectRef object, Question question) {
    while (object && !anyHandler(*object, question)) object = object->parent();
    return object;
}

std::vector<ObjectRef> visibleChildren(const Object& object) {
    std::vector<ObjectRef> children = object.children();
    std::erase_if(children, [](ObjectRef child) { return child->sealed || !child->activeSelf(); });
    return children;
}

// A touch-area collider decides alone: while it is not running nothing is hit, rather than the box
// taking over. An object whose own box is empty is held wherever a visible child is, at any depth.
bool areaHolds(const Object& object, Vec2 world) {
    if (const Ref<Collider> collider = object.component<Collider>(); collider && collider->touchArea) {
        return collider->running() && collider->shape().contains(world);
    }
    const Rect box = object.box();
    if (box.empty()) {
        return ranges::any_of(visibleChildren(object), [&](ObjectRef child) { return areaHolds(*child, world); });
    }
    const Vec2 local = object.toLocal(world);
    if (!box.contains(local) || object.worldBox().empty()) return false;
    const Ref<Image> image = object.component<Image>();
    if (!image || !image->picture || image->alphaHitThreshold <= 0) return true;
    // The point as a fraction of the box: from -50 to 50, a local x of 25 asks for the alpha at
    // 0.75.
    return image->picture->alphaAt((local - box.min) / box.size()) >= image->alphaHitThreshold;
}

// Has to take in whatever `areaHolds` may accept, since `candidateAt` drops points outside it
// unasked. So it chooses between collider, box and children in the same way.
Rect areaBounds(const Object& object) {
    if (const Ref<Collider> collider = object.component<Collider>(); collider && collider->touchArea) {
        const Collider::Shape shape = collider->shape();
        return {shape.core.min - shape.radius, shape.core.max + shape.radius};
    }
    Rect bounds = object.worldBox();
    if (!object.box().empty()) return bounds;
    for (const ObjectRef& child : visibleChildren(object)) {
        const Rect more = areaBounds(*child);
        // An empty rectangle still has a position, and joining it would stretch the bounds towards
        // it.
        if (more.empty()) continue;
        bounds = bounds.empty() ? more : Rect{glm::min(bounds.min, more.min), glm::max(bounds.max, more.max)};
    }
    return bounds;
}

/// Fractions of a box to try a touch at, from its middle outwards.
std::vector<Vec2> probes() {
    constexpr int kEachSide = 15;
    std::vector<Vec2> points;
    for (int i = 0; i < kEachSide * kEachSide; ++i)
        points.push_back((Vec2(i % kEachSide, i / kEachSide) + 0.5f) / float{kEachSide});
    // The middle cell, at 7.5 / 15 = 0.5 both ways, comes first; equally distant points keep their
    // grid order.
    ranges::stable_sort(points, {}, [](Vec2 p) { return glm::distance(p, Vec2(0.5f)); });
    return points;
}

}  // namespace

HitTest::HitTest() {
    m_painter.walkScene([this](Object& object, const DrawState& state) {
        if (!state.touchable || !anyHandler(object, &PointerHandler::stopsTouches)) return;
        const Ref<Image> image = object.component<Image>();
        // An image that is not maskable gets -1, for no mask, whatever mask the walk has reached.
        const int mask = image && !image->maskable ? -1 : state.mask;
        m_candidates.push_back(
            {&object, state.sorting, mask, areaBounds(object), pressTaker(&object), dragTaker(&object)});
    });
    // Stable, so objects of equal sorting stay in the order of the walk and, once reversed, the
    // later one is asked first.
    ranges::stable_sort(m_candidates, {}, &Candidate::sorting);
    ranges::reverse(m_candidates);
}

const HitTest::Candidate* HitTest::candidateAt(Vec2 screen) const {
    const Vec2 world = Camera::main().screenToWorld(screen);
    const Vec2 clip = screen / Camera::screenSize() * 2.f - 1.f;
    for (const Candidate& candidate : m_candidates) {
        if (!candidate.bounds.contains(world) || !m_painter.passes(candidate.mask, clip)) continue;
        // The first to hold the touch ends the search even if it takes neither presses nor drags,
        // and so shields what lies below.
        if (candidate.object && areaHolds(*candidate.object, world)) return &candidate;
    }
    return nullptr;
}

ObjectRef HitTest::at(Vec2 screen) const {
    const Candidate* hit = candidateAt(screen);
    return hit ? hit->object : nullptr;
}

ObjectRef HitTest::pressTaker(ObjectRef hit) {
    return nearest(hit, &PointerHandler::takesPresses);
}

ObjectRef HitTest::dragTaker(ObjectRef hit) {
    return nearest(hit, &PointerHandler::takesDrags);
}

std::vector<HitTest::Target> HitTest::targets() const {
    static const std::vector<Vec2> kProbes = probes();
    std::vector<Target> targets;
    for (auto candidate = m_candidates.rbegin(); candidate != m_candidates.rend(); ++candidate) {
        const ObjectRef object = candidate->object;
        const bool drag = candidate->dragTaker == object;
        // An object that leaves both presses and drags to a parent, or to nobody, is no target
        // itself.
        if (!drag && candidate->pressTaker != object) continue;

        const Rect box = Camera::main().worldToScreen(candidate->bounds);
        const Rect onScreen{glm::max(box.min, 0.f), glm::min(box.max, Camera::screenSize())};
        if (onScreen.empty()) continue;
        for (const Vec2 fraction : kProbes) {
            const Vec2 point = glm::round(onScreen.at(fraction));
            const Candidate* hit = candidateAt(point);
            // A touch that lands on a child counts too if it would pass to this object. One that
            // no probe reaches, being covered, is left out.
            if (!hit || (hit->pressTaker != object && hit->dragTaker != object)) continue;
            targets.push_back({object, point, box, drag});
            break;
        }
    }
    return targets;
}

}  // namespace lumo
