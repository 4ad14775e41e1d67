/*
 * Keeps a component's hooks in step with its own switch, its object's state and its destruction.
 * `setEnabled` and `shutDown` change a flag and leave it to `syncState` to call the hooks that are
 * due.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

Routine delayed(float delay, Action action) {
    co_await seconds(delay);
    action();
}

}  // namespace

ObjectRef Component::object() const {
    return m_object;
}

void Component::setEnabled(bool enabled) {
    m_enabled = enabled;
    syncState();
}

void Component::syncState() {
    if (!m_awake && !m_dying && m_object->activeInHierarchy()) {
        m_awake = true;
        guarded([this] { onAwake(); });
    }
    // Worked out after `onAwake`, which may itself have switched the component or its object off.
    const bool run = m_enabled && !m_dying && m_object->activeInHierarchy();
    if (run == m_running) return;
    m_running = run;
    if (run && !m_started) Scene::get().queueStart(*this);
    guarded([&] { run ? onEnable() : onDisable(); });
}

void Component::shutDown() {
    if (m_dying) return;
    m_dying = true;
    // With `m_dying` set this can only switch off, so a running component gets `onDisable` before
    // `onDestroy`.
    syncState();
    if (m_awake) guarded([this] { onDestroy(); });
}

void Component::destroy() {
    if (m_dying) return;
    shutDown();
    expire();
    m_object->release(*this);
}

RoutineRef Component::startRoutine(Routine routine) {
    if (!alive() || !m_object->activeInHierarchy()) return {};
    return Routines::start(this, std::move(routine), object());
}

RoutineRef Component::after(float delay, Action action) {
    return startRoutine(delayed(delay, std::move(action)));
}

void Component::stopAllRoutines() {
    Routines::stopAllOf(this);
}

}  // namespace lumo
