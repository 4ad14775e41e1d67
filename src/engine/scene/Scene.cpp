/*
 * Runs the components' life frame by frame and swaps scenes at the end of one. A component passes
 * from `m_starting` to the update and animation lists when it starts, and each of those two is
 * swept just before its pass. `endFrame` first replaces the scene if another was asked for, then
 * frees what has been buried for a short time, so that the teardown of a large scene spreads over
 * several frames.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Object.h"

namespace lumo {

Scene& Scene::get() {
    return Engine::get().state<Scene>();
}

Object& Scene::newObject(Object* parent) {
    auto* object = new Object;  // The tree owns it until `Object::destroy` buries it.
    object->m_parent = parent;
    object->siblings().push_back(object);
    return *object;
}

void Scene::bury(std::unique_ptr<Tracked> dead) {
    dead->expire();
    m_buried.push_back(std::move(dead));
}

void Scene::startComponents() {
    while (!m_starting.empty()) {
        // `onStart` may queue more: taking the list away keeps this loop valid, and the outer one
        // picks up the newcomers.
        for (const Ref<Component>& component : std::exchange(m_starting, {})) {
            if (!component || !component->m_running || component->m_started) continue;
            component->m_started = true;
            m_updating.push_back(component);
            m_animating.push_back(component);
            guarded([&] { component->onStart(); });
        }
    }
}

void Scene::updateComponents() {
    std::erase_if(m_updating, [](const Ref<Component>& component) { return !component || !component->m_updates; });
    for (const Ref<Component>& entry : m_updating) {
        Component* component = entry.get();
        // One that is not running is skipped but keeps its place in the list.
        if (component && component->m_running) guarded([&] { component->onUpdate(); });
    }
}

void Scene::animateComponents() {
    std::erase_if(m_animating, [](const Ref<Component>& component) { return !component || !component->m_animates; });
    for (const Ref<Component>& entry : m_animating) {
        Component* component = entry.get();
        if (component && component->m_running) guarded([&] { component->onAnimate(); });
    }
}

void Scene::endFrame() {
    if (m_wanted >= 0) {
        // Cleared before building, so that a builder may itself ask for a scene, which then comes
        // a frame later.
        m_index = std::exchange(m_wanted, -1);
        destroyRoots(false);
        guarded([this] { m_builders.at(m_index)(); });
    }
    // Freeing all that a large page held took a frame's worth of time.
    constexpr auto kFreeingPerFrame = std::chrono::microseconds(500);
    freeBuried(std::chrono::steady_clock::now() + kFreeingPerFrame);
}

void Scene::destroyRoots(bool evenKeptOnes) {
    for (const ObjectRef& root : std::vector<ObjectRef>(m_roots.begin(), m_roots.end())) {
        if (root && (evenKeptOnes || !root->m_persistent)) root->destroy();
    }
}

void Scene::freeBuried(std::chrono::steady_clock::time_point until) {
    // A destructor may bury more. The clock is read now and then, as most go quickly.
    constexpr int kBetweenLooks = 16;
    for (int freed = 0; !m_buried.empty(); ++freed, ++m_freedSinceReturned) {
        // The first look comes after 15 have gone, so even a late frame makes some headway.
        if (freed % kBetweenLooks == kBetweenLooks - 1 && std::chrono::steady_clock::now() > until) return;
        const std::unique_ptr<Tracked> dead = std::move(m_buried.front());
        m_buried.pop_front();
    }
    // Once a page or more has gone.
    constexpr int kPageOfObjects = 300;
    // The count runs on across frames and is looked at once the queue is empty: 700 objects freed
    // over three frames give one return of memory, in the last.
    if (m_freedSinceReturned >= kPageOfObjects) {
        m_freedSinceReturned = 0;
        returnFreedMemory();
    }
}

}  // namespace lumo
