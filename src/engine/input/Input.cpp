/*
 * Turns the display's queued events into per-frame state for polling and into calls on pointer
 * handlers. An update clears the per-frame state, then takes the events one by one; the shared
 * m_event is brought up to date before press, move or release reads it. A press fixes the hit
 * object and its press taker, a long enough move hands the gesture to a drag taker, and a release
 * ends both.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Camera.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Object.h"

namespace lumo {
namespace {

/// How far, in world units, a finger may slip before a tap becomes a drag.
constexpr float kDragThreshold = 0.16f;

bool canPress(const Ref<PointerHandler>& handler) {
    return handler && handler->running() && handler->takesPresses();
}

bool canDrag(const Ref<PointerHandler>& handler) {
    return handler && handler->running() && handler->takesDrags();
}

std::vector<Ref<PointerHandler>> handlersOn(ObjectRef object, bool (*wanted)(const Ref<PointerHandler>&)) {
    if (!object) return {};
    std::vector<Ref<PointerHandler>> handlers = object->components<PointerHandler>();
    std::erase_if(handlers, std::not_fn(wanted));
    return handlers;
}

}  // namespace

Input& Input::get() {
    return Engine::get().state<Input>();
}

bool Input::enabled() {
    const Ref<EventSystem> system = EventSystem::current();
    return system && system->running();
}

void Input::update() {
    m_pressed = m_released = false;
    m_keys.clear();
    endGestureIfSwitchedOff();
    for (const InputEvent& event : Engine::get().platform().display().takeEvents()) {
        handle(event);
        onEvent.emit(event);
    }
}

void Input::handle(const InputEvent& event) {
    using enum InputEvent::Type;
    if (event.type == KeyDown) m_keys.insert(event.key);
    if (event.type != PointerDown && event.type != PointerMove && event.type != PointerUp) return;

    endGestureIfSwitchedOff();
    m_touchCount = event.touchCount;
    // Needs the old position, so it comes before the overwrite: from (10, 10) to (14, 7) the delta
    // is (4, -3).
    m_event.delta = event.position - m_event.position;
    m_event.position = event.position;
    if (event.type == PointerDown) press();
    if (event.type == PointerMove && m_event.delta != Vec2(0)) move();
    if (event.type == PointerUp) release();
}

// Looked at only between events, so what is switched off and on again within a frame keeps its drag.
void Input::endGestureIfSwitchedOff() {
    // One handler that can still drag keeps the gesture; it is lost when none of them can.
    const bool dragLost = !m_dragging.empty() && ranges::none_of(m_dragging, canDrag);
    if (enabled() && !dragLost) return;
    // m_held stays as it is for those who poll. With m_hit null, later moves start no drag until
    // the next press.
    m_hit = m_pressTaker = nullptr;
    endDrag();
}

void Input::press() {
    endDrag();  // Its release never came.
    m_held = m_pressed = true;
    m_event.pressPosition = m_event.position;
    m_event.delta = {0, 0};
    if (!enabled()) return;
    m_hit = HitTest().at(m_event.position);
    m_pressTaker = HitTest::pressTaker(m_hit);
    send(handlersOn(m_pressTaker, canPress), &PointerHandler::onPointerDown);
}

void Input::move() {
    if (m_dragging.empty()) {
        const Vec2 start = Camera::main().screenToWorld(m_event.pressPosition);
        if (!m_hit || glm::distance(m_event.world(), start) < kDragThreshold) return;
        const ObjectRef taker = HitTest::dragTaker(m_hit);
        if (!taker) return;
        // The pressed object gets its up now and is forgotten, so the release sends it no click.
        // If one object takes both, it stays pressed and can still be clicked.
        if (taker != m_pressTaker)
            send(handlersOn(std::exchange(m_pressTaker, {}), canPress), &PointerHandler::onPointerUp);
        m_dragging = handlersOn(taker, canDrag);
        send(m_dragging, &PointerHandler::onBeginDrag);
    }
    // Filters a copy, as m_dragging must keep switched-off handlers for their onEndDrag.
    Handlers stillOn = m_dragging;
    std::erase_if(stillOn, std::not_fn(canDrag));
    send(stillOn, &PointerHandler::onDrag);
}

void Input::release() {
    // A release without a press before it is not reported.
    m_released = m_held;
    m_held = false;
    m_hit = nullptr;
    if (const ObjectRef pressed = std::exchange(m_pressTaker, {})) {
        // Tested before the hooks run, as onPointerUp may change the scene.
        const bool stillOver = HitTest::pressTaker(HitTest().at(m_event.position)) == pressed;
        send(handlersOn(pressed, canPress), &PointerHandler::onPointerUp);
        if (stillOver) send(handlersOn(pressed, canPress), &PointerHandler::onPointerClick);
    }
    endDrag();
}

void Input::endDrag() {
    // Emptied before the hooks run, so a second call sends nothing.
    send(std::exchange(m_dragging, {}), &PointerHandler::onEndDrag);
}

void Input::send(const Handlers& handlers, void (PointerHandler::*hook)(const PointerEvent&)) {
    for (const Ref<PointerHandler>& handler : handlers) {
        if (handler) guarded([&] { (*handler.*hook)(m_event); });
    }
}

}  // namespace lumo
