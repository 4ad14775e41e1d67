#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace lumo {

/// Owns the objects, calls their components each frame, and swaps one scene for another.
class Scene {
public:
    static Scene& get();

    /// What builds each scene, by index.
    void setBuilders(std::vector<Action> builders) { m_builders = std::move(builders); }
    /// At the end of the frame, destroys every root that is not kept across scenes and builds scene `index`.
    void load(int index) { m_wanted = index; }
    /// -1 before the first load.
    int index() const { return m_index; }

    const std::vector<Object*>& roots() const { return m_roots; }

    /// Expires `dead` now and frees it at the end of the frame, so it may be destroyed from inside its own methods. A
    /// frame frees for a short while only; what is left is freed at the end of the next.
    void bury(std::unique_ptr<Tracked> dead);

private:
    friend class Component;
    friend class Engine;
    friend class Object;
    friend class TreeBuilder;

    /// A new last child of `parent`, or root, that is not yet active in the hierarchy.
    Object& newObject(Object* parent);
    void queueStart(Component& component) { m_starting.emplace_back(&component); }

    void startComponents();
    void updateComponents();
    void animateComponents();
    void endFrame();
    void destroyRoots(bool evenKeptOnes);
    /// In the order buried, until `until`.
    void freeBuried(std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());

    std::vector<Object*> m_roots;
    std::vector<Ref<Component>> m_starting;
    std::vector<Ref<Component>> m_updating;
    std::vector<Ref<Component>> m_animating;
    std::deque<std::unique_ptr<Tracked>> m_buried;
    int m_freedSinceReturned = 0;
    std::vector<Action> m_builders;
    int m_index = -1;
    int m_wanted = -1;
};

}  // namespace lumo
