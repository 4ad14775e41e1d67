#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace lumo {

class Fields;
class Object;
class Painter;
struct DrawState;

using ObjectRef = Ref<Object>;

/// One behaviour of a scene object. The hooks run in this order: `onAwake` when the object is first active (inside
/// `add` or `instantiate` if it already is), `onEnable`, `onStart` before the first frame it is running in, then
/// `onUpdate` and `onAnimate` in every frame.
class Component : public Tracked {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ObjectRef object() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active in the scene.
    bool running() const { return m_running; }

    /// Takes the component off its object at once; its memory goes at the end of the frame.
    void destroy();

    /// Runs `routine` up to its first wait. It stops when the object is switched off or the component destroyed.
    RoutineRef startRoutine(Routine routine);
    /// A routine that waits and then runs `action`.
    RoutineRef after(float delay, Action action);
    void stopAllRoutines();

    /// Names the members that a layout may set and that a copy of the object takes along.
    virtual void fields(Fields&) {}

    /// A `call` from a clip of this object's animator. Returns whether the name is known here.
    virtual bool onClipCall(std::string_view /*name*/, float /*argument*/) { return false; }

    /// Changes how this object and all below it are drawn and touched.
    virtual void affect(DrawState&, Painter&) {}
    virtual void paint(const DrawState&, Painter&) {}

protected:
    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only for a component that has woken.
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class TreeBuilder;
    friend class Scene;

    // Most components have no work per frame; these defaults take them off the scene's lists.
    virtual void onUpdate() { m_updates = false; }
    /// After routines and tweens: where clips advance.
    virtual void onAnimate() { m_animates = false; }

    /// Calls whichever hooks bring the component in line with its own switch and its object's.
    void syncState();
    void shutDown();

    Object* m_object = nullptr;
    Factory m_factory = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_updates = true;
    bool m_animates = true;
};

template <class T>
std::unique_ptr<Component> makeComponent() {
    return std::make_unique<T>();
}

}  // namespace lumo
