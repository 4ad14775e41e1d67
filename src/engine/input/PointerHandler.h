#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace lumo {

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

/// Screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0, 0};
    /// Since the event before.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};

    Vec2 world() const;
};

/// Makes its object take touches: in its box, or without one in the boxes of its children. The topmost such
/// object is hit. A press goes to the nearest object from there up that takes presses, a drag to the nearest that
/// takes drags, and on that object to every handler. A handler that is off is not there: touches pass through.
class PointerHandler : public Component {
public:
    virtual bool takesPresses() const { return false; }
    virtual bool takesDrags() const { return false; }
    virtual bool stopsTouches() const { return takesPresses() || takesDrags(); }

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    /// Released on the object that was pressed, unless a drag of another object took over. Comes before `onEndDrag`.
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    /// Follows every `onBeginDrag`, also when the drag is cut short by input or the handler being switched off.
    virtual void onEndDrag(const PointerEvent&) {}
};

/// Keeps touches from what lies beneath.
class Blocker : public PointerHandler {
public:
    bool stopsTouches() const override { return true; }
};

/// Runs callbacks on pointer events.
class EventTrigger : public PointerHandler {
public:
    using Callback = std::function<void(const PointerEvent&)>;

    void add(PointerEventType type, Owner owner, Callback callback) {
        entries(type).connect(owner, std::move(callback));
    }
    void clear() { m_entries = {}; }

    bool takesPresses() const override { return hasAny(PointerEventType::Down, PointerEventType::Click); }
    bool takesDrags() const override { return hasAny(PointerEventType::BeginDrag, PointerEventType::EndDrag); }

    void onPointerDown(const PointerEvent& e) override { entries(PointerEventType::Down).emit(e); }
    void onPointerUp(const PointerEvent& e) override { entries(PointerEventType::Up).emit(e); }
    void onPointerClick(const PointerEvent& e) override { entries(PointerEventType::Click).emit(e); }
    void onBeginDrag(const PointerEvent& e) override { entries(PointerEventType::BeginDrag).emit(e); }
    void onDrag(const PointerEvent& e) override { entries(PointerEventType::Drag).emit(e); }
    void onEndDrag(const PointerEvent& e) override { entries(PointerEventType::EndDrag).emit(e); }

private:
    Signal<const PointerEvent&>& entries(PointerEventType type) { return m_entries[static_cast<size_t>(type)]; }
    bool hasAny(PointerEventType first, PointerEventType last) const;

    std::array<Signal<const PointerEvent&>, 6> m_entries;
};

class Button : public PointerHandler {
public:
    bool interactable = true;
    Signal<> onClick;

    bool takesPresses() const override { return interactable; }
    void onPointerClick(const PointerEvent&) override { onClick.emit(); }
};

/// The switch of a scene's pointer input: events are delivered while one of these is running.
class EventSystem : public Component {
public:
    /// That of the present scene, enabled or not; null if it has none.
    static Ref<EventSystem> current();

private:
    void onAwake() override;
};

}  // namespace lumo
