#pragma once

#include <set>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/platform/Platform.h"

namespace lumo {

using Key = InputEvent::Key;

/// Delivers the pointer to handlers, and holds the state of pointer and keys for those who poll. Polled state does not
/// care whether pointer input is switched on.
class Input {
public:
    static Input& get();

    /// Whether pointer events are being delivered.
    static bool enabled();

    /// Screen pixels from the bottom left.
    Vec2 position() const { return m_event.position; }
    Vec2 worldPosition() const { return m_event.world(); }
    bool held() const { return m_held; }
    /// In this frame.
    bool pressed() const { return m_pressed; }
    bool released() const { return m_released; }
    bool keyPressed(Key key) const { return m_keys.contains(key); }
    int touchCount() const { return m_touchCount; }

    /// Every event of the display as it comes: for text fields, and for what scrolls by the wheel.
    Signal<const InputEvent&> onEvent;

    void update();

private:
    using Handlers = std::vector<Ref<PointerHandler>>;

    void handle(const InputEvent& event);
    void press();
    void move();
    void release();
    void endDrag();
    void endGestureIfSwitchedOff();
    void send(const Handlers& handlers, void (PointerHandler::*hook)(const PointerEvent&));

    PointerEvent m_event;
    bool m_held = false;
    bool m_pressed = false;
    bool m_released = false;
    int m_touchCount = 0;
    std::set<Key> m_keys;

    ObjectRef m_hit;
    ObjectRef m_pressTaker;
    Handlers m_dragging;
};

}  // namespace lumo
