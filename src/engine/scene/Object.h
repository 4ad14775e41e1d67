#pragma once

#include <glm/fwd.hpp>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace lumo {

/// A node of the scene: a place, a box and a list of components. The scene owns every object.
class Object final : public Tracked {
public:
    static ObjectRef create(std::string name, ObjectRef parent = {});
    /// The first active object of that name in the scene.
    static ObjectRef findInScene(std::string_view name);

    /// A copy of this subtree with the same local placement. Components take their fields along, but no listeners.
    ObjectRef clone(ObjectRef parent) const;

    /// Takes the subtree out of the scene at once; its memory goes at the end of the frame.
    void destroy();
    void destroyChildren();
    /// Lets this root object outlive the loading of another scene.
    void keepAcrossScenes() { m_persistent = true; }

    std::string name;
    std::string tag;

    // Placement in the parent: design pixels with y up, degrees anticlockwise.
    Vec2 localPosition{0, 0};
    Vec2 localScale{1, 1};
    float rotation = 0;
    /// Degrees about the vertical axis, as a page turns.
    float yaw = 0;

    /// The box that an image fills and that takes touches. The pivot is in fractions from its bottom left.
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    /// Tints and fades the whole subtree. What is faded out entirely takes no touches.
    Color color = kWhite;

    /// The inside of a skeleton: searches, copies and touches pass it by.
    bool sealed = false;

    void setScale(float scale) { localScale = {scale, scale}; }
    Rect box() const { return {-pivot * size, (1.f - pivot) * size}; }
    void setBox(const Rect& box);

    // Placement in the world, in world units.
    Vec2 position() const { return toWorld({0, 0}); }
    void setPosition(Vec2 world);
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    Rect toWorldBounds(const Rect& local) const;
    Rect worldBox() const { return toWorldBounds(box()); }
    /// Its own scale times those of its ancestors.
    Vec2 totalScale() const;
    glm::mat4 localMatrix() const;
    /// From local pixels to world units.
    glm::mat4 worldMatrix() const;

    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    ObjectRef parent() const { return m_parent; }
    /// Makes it the last child of `parent`, or a root.
    void setParent(ObjectRef parent, bool keepWorldPlacement = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Null when there is no such child.
    ObjectRef child(int index) const;
    /// A snapshot, so the tree may be changed while it is walked.
    std::vector<ObjectRef> children() const { return {m_children.begin(), m_children.end()}; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    bool isWithin(ObjectRef ancestor) const;
    /// The names from the root down, joined by slashes.
    std::string path() const;

    /// The object at a path of direct children ("bg/btnClose"), active or not; null if there is none.
    ObjectRef find(std::string_view path) const;
    /// The first descendant of that name, depth first; null if there is none.
    ObjectRef findDeep(std::string_view name, bool includeInactive = true) const;

    template <class T>
    Ref<T> add() {
        return static_cast<T*>(add(&makeComponent<T>));
    }
    Component* add(Component::Factory factory);

    template <class T>
    Ref<T> component() const {
        for (const auto& candidate : m_components) {
            if (T* match = dynamic_cast<T*>(candidate.get())) return match;
        }
        return {};
    }
    template <class T>
    Ref<T> getOrAdd() {
        const Ref<T> existing = component<T>();
        return existing ? existing : add<T>();
    }
    /// Those on this object and, if asked for, on its descendants, inactive ones included.
    template <class T>
    std::vector<Ref<T>> components(bool withDescendants = false) const {
        std::vector<Ref<T>> found;
        forEachComponent(withDescendants, [&](Component& candidate) {
            if (T* match = dynamic_cast<T*>(&candidate)) found.emplace_back(match);
        });
        return found;
    }

private:
    friend class Component;
    friend class Painter;
    friend class Scene;
    friend class TreeBuilder;

    std::vector<Object*>& siblings() const;
    void forEachComponent(bool withDescendants, const std::function<void(Component&)>& visit) const;
    /// Adds a component without waking it.
    Component* attach(Component::Factory factory);
    void release(Component& component);
    /// Brings `activeInHierarchy` and the components of the subtree up to date.
    void syncActive();
    void markActive(bool parentActive, std::vector<Component*>& changed);
    void collectSubtree(std::vector<Object*>& objects);

    Object* m_parent = nullptr;
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_persistent = false;
    bool m_dying = false;
};

}  // namespace lumo
