#pragma once

#include <optional>

#include "engine/input/PointerHandler.h"

// Components that let the child drag an object about, or round.
namespace lumo {

/// What the components below report to; any of them may be empty.
using DragCallback = std::function<void(const PointerEvent&)>;
/// How one of several numbered options passes its drag on.
using onQuseElemEvent = std::function<void(int optionNo, const PointerEvent&)>;

/// Takes drags and reports them. One that is switched off in the middle of a drag still reports its end.
class DragReporter : public PointerHandler {
public:
    void init(DragCallback onBeginDrag, DragCallback onDrag, DragCallback onEndDrag);
    void enableInput(bool enabled) { m_enableInput = enabled; }
    bool takesDrags() const override { return m_enableInput; }

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    DragCallback m_onBeginDrag;
    DragCallback m_onDrag;
    DragCallback m_onEndDrag;
    bool m_enableInput = true;
};

/// Carries its object with the pointer, by the spot where it was taken hold of.
class DragComp : public DragReporter {
public:
    void disableSound() { m_playSound = false; }

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    /// From the pointer to the object, in screen pixels.
    virtual Vec2 grip(const PointerEvent& event) const;
    virtual bool canDrag(const PointerEvent&) const { return true; }
    void follow(const PointerEvent& event) const;

    Vec2 offsetPos{0, 0};
    bool m_playSound = true;
};

/// Carries an option out of a scrolling list, by its middle, whenever `canDrag` agrees.
class SVDragOptionComp : public DragComp {
public:
    using Test = std::function<bool(const PointerEvent&)>;

    void init(DragCallback onBeginDrag, DragCallback onDrag, DragCallback onEndDrag, Test canDrag = {});

private:
    Vec2 grip(const PointerEvent&) const override { return {0, 0}; }
    bool canDrag(const PointerEvent& event) const override { return !m_canDrag || m_canDrag(event); }

    Test m_canDrag;
};

/// Turns its object by the angle that the pointer sweeps round it.
class RotateComp : public DragReporter {
public:
    void onDrag(const PointerEvent& event) override;
};

/// Passes a drag on to a scrolling list if it sets out along the list; one that sets out across it is left to others.
class SCCtrlDragOption : public PointerHandler {
public:
    enum class Dir { H, V };
    static constexpr float PRE_MOVE_DIS = 5;

    void setScrollView(ObjectRef svObj) { m_svObj = svObj; }
    void setDir(Dir dir) { m_dir = dir; }
    void enableInput(bool enabled) { m_enableInput = enabled; }
    bool takesDrags() const override { return m_enableInput; }

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    ObjectRef m_svObj;
    Dir m_dir = Dir::H;
    bool m_enableInput = true;
    /// The way that the present drag set out, once that is clear.
    std::optional<Dir> m_firstMove;
};

}  // namespace lumo
