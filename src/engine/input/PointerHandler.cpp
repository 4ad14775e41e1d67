/*
 * Registers the pointer components and ties them to the camera and to the engine's state, where an
 * event system stores itself on awaking.
 */
#include "engine/input/PointerHandler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(Blocker);
LUMO_COMPONENT(Button);
LUMO_COMPONENT(EventSystem);
LUMO_COMPONENT(EventTrigger);

namespace {

struct CurrentEventSystem {
    Ref<EventSystem> system;
};

}  // namespace

Vec2 PointerEvent::world() const {
    return Camera::main().screenToWorld(position);
}

bool EventTrigger::hasAny(PointerEventType first, PointerEventType last) const {
    // Relies on the enum's order being the array's: Down to Click covers indices 0 to 2, and the +
    // 1 makes the end exclusive.
    return std::any_of(m_entries.begin() + static_cast<int>(first), m_entries.begin() + static_cast<int>(last) + 1,
                       [](const auto& entries) { return !entries.empty(); });
}

Ref<EventSystem> EventSystem::current() {
    return Engine::get().state<CurrentEventSystem>().system;
}

void EventSystem::onAwake() {
    Engine::get().state<CurrentEventSystem>().system = this;
}

}  // namespace lumo
