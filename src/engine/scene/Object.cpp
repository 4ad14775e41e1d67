/*
 * Keeps the scene's tree: it links and unlinks objects, works out their placement and carries
 * switching on and off down to their components. World matrices are multiplied up the parent chain
 * at each call, so a changed local field shows at once. Activity is stored instead, so
 * `syncActive` has to run after a change of flag or parent. Destruction lets the components leave
 * first, then expires the subtree and hands it to the scene, which frees it later.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>

#include "engine/base/Ranges.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

// The spin in the plane comes first, then the yaw about the vertical axis; `setParent` reads both
// angles back from where this order puts their sines and cosines.
glm::mat3 turnMatrix(float yaw, float rotation) {
    const float c = std::cos(glm::radians(rotation));
    const float s = std::sin(glm::radians(rotation));
    if (yaw == 0) return {c, s, 0, -s, c, 0, 0, 0, 1};
    const float cy = std::cos(glm::radians(yaw));
    const float sy = std::sin(glm::radians(yaw));
    return {c * cy, s, -c * sy, -s * cy, c, s * sy, sy, 0, cy};
}

// Scale is left out, so the product stays a pure rotation whose transpose is its inverse, which
// `setParent` relies on.
glm::mat3 totalTurn(ObjectRef object) {
    if (!object) return glm::mat3(1);
    return totalTurn(object->parent()) * turnMatrix(object->yaw, object->rotation);
}

/// Rounds away the noise of a trip through sines and cosines, so that 180 degrees stays exactly that.
float tidyDegrees(float radians) {
    const float degrees = std::round(glm::degrees(radians) * 1000) / 1000;
    return degrees <= -180 ? 180 : degrees;
}

}  // namespace

ObjectRef Object::create(std::string name, ObjectRef parent) {
    Object& object = Scene::get().newObject(parent.get());
    object.name = std::move(name);
    object.syncActive();
    return &object;
}

ObjectRef Object::findInScene(std::string_view name) {
    for (Object* root : Scene::get().roots()) {
        if (!root->m_active) continue;
        if (root->name == name) return root;
        if (const ObjectRef found = root->findDeep(name, false)) return found;
    }
    return {};
}

void Object::collectSubtree(std::vector<Object*>& objects) {
    objects.push_back(this);
    for (Object* child : m_children) child->collectSubtree(objects);
}

void Object::destroy() {
    // A component that destroys this object again while it is being shut down ends here.
    if (m_dying) return;
    m_dying = true;

    // Components take their leave while the whole subtree can still be reached.
    std::vector<Component*> leaving;
    // Gathered first, as `shutDown` may change the lists that the walk goes through.
    forEachComponent(true, [&](Component& component) { leaving.push_back(&component); });
    for (Component* component : leaving) component->shutDown();
    if (!alive()) return;  // One of them destroyed an ancestor.

    // Comes before `m_parent` is cleared, because `siblings` picks the list by it.
    std::erase(siblings(), this);
    m_parent = nullptr;
    std::vector<Object*> objects;
    collectSubtree(objects);
    for (Object* object : objects) {
        object->m_dying = true;
        object->m_activeInHierarchy = false;
        for (const auto& component : object->m_components) {
            component->m_dying = true;
            component->m_running = false;
            component->expire();
        }
        object->expire();
        Scene::get().bury(std::unique_ptr<Tracked>(object));
    }
}

void Object::destroyChildren() {
    for (const ObjectRef& child : children()) {
        // An earlier child's components may have destroyed this one, which leaves its reference in
        // the snapshot null.
        if (child) child->destroy();
    }
}

void Object::setBox(const Rect& box) {
    size = box.size();
    // A box from (-30, -10) that is 120 by 40 gives the pivot (0.25, 0.25), from which `box` gets
    // the same corner back. An empty box keeps the old pivot, as its size cannot be divided by.
    if (!box.empty()) pivot = -box.min / size;
}

glm::mat4 Object::localMatrix() const {
    glm::mat4 matrix = rotation == 0 && yaw == 0 ? glm::mat4(1) : glm::mat4(turnMatrix(yaw, rotation));
    matrix[0] *= localScale.x;
    matrix[1] *= localScale.y;
    matrix[3] = Vec4(localPosition, 0, 1);
    return matrix;
}

glm::mat4 Object::worldMatrix() const {
    static const glm::mat4 pixelsToUnits{glm::mat3(1 / kPixelsPerUnit)};
    return (m_parent ? m_parent->worldMatrix() : pixelsToUnits) * localMatrix();
}

Vec2 Object::toWorld(Vec2 local) const {
    return worldMatrix() * Vec4(local, 0, 1);
}

Vec2 Object::toLocal(Vec2 world) const {
    const glm::mat4 matrix = worldMatrix();
    const glm::mat2 plane(matrix);
    // Seen edge on, at a yaw of 90 degrees, or scaled to zero, the plane has no inverse; the
    // answer is then the local origin.
    if (std::abs(glm::determinant(plane)) < 1e-14f) return {0, 0};
    return glm::inverse(plane) * (world - Vec2(matrix[3]));
}

Rect Object::toWorldBounds(const Rect& local) const {
    const glm::mat4 matrix = worldMatrix();
    const Vec2 centre = matrix * Vec4(local.centre(), 0, 1);
    // The absolute columns give the extent of the turned box without visiting its corners: 100 by
    // 20 turned by 90 degrees becomes 20 by 100, before the scale to world units.
    return Rect::around(centre,
                        glm::abs(Vec2(matrix[0])) * local.size().x + glm::abs(Vec2(matrix[1])) * local.size().y);
}

void Object::setPosition(Vec2 world) {
    localPosition = m_parent ? m_parent->toLocal(world) : world * kPixelsPerUnit;
}

Vec2 Object::totalScale() const {
    return m_parent ? m_parent->totalScale() * localScale : localScale;
}

void Object::setActive(bool active) {
    if (m_active == active || m_dying) return;
    m_active = active;
    syncActive();
}

void Object::syncActive() {
    std::vector<Component*> changed;
    // Flags are set in the whole subtree before a component is told, so that none sees it half
    // switched. Routines are stopped in between, ahead of the components' own reactions.
    markActive(!m_parent || m_parent->m_activeInHierarchy, changed);
    if (!m_activeInHierarchy) Routines::stopThoseOnInactiveObjects();
    for (Component* component : changed) component->syncState();
}

void Object::markActive(bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && m_active;
    // An unchanged state ends the descent, as those below depend on it and are already right.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    for (const auto& component : m_components) changed.push_back(component.get());
    for (Object* child : m_children) child->markActive(active, changed);
}

std::vector<Object*>& Object::siblings() const {
    return m_parent ? m_parent->m_children : Scene::get().m_roots;
}

void Object::setParent(ObjectRef parent, bool keepWorldPlacement) {
    if (!alive()) return;
    if (parent && parent->isWithin(this)) throw std::logic_error(path() + " cannot be moved into itself");

    const Vec2 worldPosition = position();
    const Vec2 worldScale = totalScale();
    const glm::mat3 worldTurn = totalTurn(this);
    std::erase(siblings(), this);
    m_parent = parent.get();
    siblings().push_back(this);

    const Vec2 parentScale = parent ? parent->totalScale() : Vec2{1, 1};
    // A parent scaled to zero cannot be divided by, so the local fields then stay as they are.
    // Otherwise a world scale of 2 under a parent of 0.5 becomes a local 4.
    if (keepWorldPlacement && parentScale.x != 0 && parentScale.y != 0) {
        const glm::mat3 turn = glm::transpose(totalTurn(parent)) * worldTurn;
        yaw = tidyDegrees(std::atan2(turn[2].x, turn[2].z));
        rotation = tidyDegrees(std::atan2(turn[0].y, turn[1].y));
        localScale = worldScale / parentScale;
        setPosition(worldPosition);
    }
    syncActive();
}

ObjectRef Object::child(int index) const {
    return index >= 0 && index < childCount() ? m_children[index] : nullptr;
}

int Object::siblingIndex() const {
    return static_cast<int>(ranges::find(siblings(), this) - siblings().begin());
}

void Object::setSiblingIndex(int index) {
    std::vector<Object*>& list = siblings();
    if (std::erase(list, this) == 0) return;
    // The place counts among the others, as the object is already taken out: in A B C, moving A to
    // 1 gives B A C. Too large an index means the end, which `setAsLastSibling` uses.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
}

void Object::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(siblings().size()));
}

bool Object::isWithin(ObjectRef ancestor) const {
    return this == ancestor.get() || (m_parent && m_parent->isWithin(ancestor));
}

std::string Object::path() const {
    return m_parent ? m_parent->path() + "/" + name : name;
}

ObjectRef Object::find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : m_children) {
        if (child->sealed || child->name != path.substr(0, slash)) continue;
        // The first child of a matching name decides: with two named "bg", "bg/btnClose" is not
        // looked for in the second.
        return slash == std::string_view::npos ? child : child->find(path.substr(slash + 1));
    }
    return {};
}

ObjectRef Object::findDeep(std::string_view wanted, bool includeInactive) const {
    for (Object* child : m_children) {
        if (child->sealed || (!includeInactive && !child->m_active)) continue;
        if (child->name == wanted) return child;
        if (const ObjectRef found = child->findDeep(wanted, includeInactive)) return found;
    }
    return {};
}

Component* Object::attach(Component::Factory factory) {
    Component* component = m_components.emplace_back(factory()).get();
    component->m_object = this;
    component->m_factory = factory;
    return component;
}

Component* Object::add(Component::Factory factory) {
    Component* component = attach(factory);
    component->syncState();
    return component;
}

void Object::release(Component& component) {
    // The component must be on this object, as the place found is used unchecked. It is buried
    // rather than deleted, because one of its own methods may be running.
    const auto place = ranges::find(m_components, &component, &std::unique_ptr<Component>::get);
    Scene::get().bury(std::move(*place));
    m_components.erase(place);
}

void Object::forEachComponent(bool withDescendants, const std::function<void(Component&)>& visit) const {
    // `visit` must not change the lists being walked; `destroy` gathers first for that reason.
    for (const auto& component : m_components) visit(*component);
    if (!withDescendants) return;
    for (const Object* child : m_children) child->forEachComponent(true, visit);
}

}  // namespace lumo
