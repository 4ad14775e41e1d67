/*
 * Turns pointer drags into movement, rotation or scrolling. The base reporter only calls its
 * callbacks; DragComp and RotateComp change the object first and then report, so a callback sees
 * the new position or angle. SCCtrlDragOption stands apart and hands events to a ScrollRect.
 */
#include "book/kit/DragComp.h"

#include <cmath>
#include <glm/glm.hpp>

#include "core/sound/SoundUtils.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollRect.h"

namespace lumo {

void DragReporter::init(DragCallback onBeginDrag, DragCallback onDrag, DragCallback onEndDrag) {
    m_onBeginDrag = std::move(onBeginDrag);
    m_onDrag = std::move(onDrag);
    m_onEndDrag = std::move(onEndDrag);
}

void DragReporter::onBeginDrag(const PointerEvent& event) {
    if (m_onBeginDrag) m_onBeginDrag(event);
}

void DragReporter::onDrag(const PointerEvent& event) {
    if (m_onDrag) m_onDrag(event);
}

void DragReporter::onEndDrag(const PointerEvent& event) {
    if (m_onEndDrag) m_onEndDrag(event);
}

void DragComp::onBeginDrag(const PointerEvent& event) {
    offsetPos = grip(event);
    DragReporter::onBeginDrag(event);
    if (m_playSound) SoundUtils::playDrag();
}

void DragComp::onDrag(const PointerEvent& event) {
    if (!canDrag(event)) return;
    follow(event);
    DragReporter::onDrag(event);
}

void DragComp::onEndDrag(const PointerEvent& event) {
    // A refused last position is not followed, but the end is still reported, so each begin gets
    // its end.
    if (canDrag(event)) follow(event);
    DragReporter::onEndDrag(event);
}

// From where the finger came down: a quick one is already far away when its drag is first reported.
Vec2 DragComp::grip(const PointerEvent& event) const {
    return Camera::main().worldToScreen(object()->position()) - event.pressPosition;
}

void DragComp::follow(const PointerEvent& event) const {
    // The pointer is clamped, not the object, which may stick out of the screen by offsetPos.
    const Vec2 pointer = glm::clamp(event.position, Vec2(0), Camera::screenSize());
    object()->setPosition(Camera::main().screenToWorld(pointer + offsetPos));
}

void SVDragOptionComp::init(DragCallback onBeginDrag, DragCallback onDrag, DragCallback onEndDrag, Test canDrag) {
    DragComp::init(std::move(onBeginDrag), std::move(onDrag), std::move(onEndDrag));
    m_canDrag = std::move(canDrag);
}

void RotateComp::onDrag(const PointerEvent& event) {
    const Vec2 to = event.position - Camera::main().worldToScreen(object()->position());
    const Vec2 from = to - event.delta;
    // The cross and dot products give the signed angle from the previous pointer direction to the
    // present one: from (1, 0) to (0, 1) is atan2(1, 0), or +90 degrees. No jump occurs where a
    // plain angle would wrap at 180.
    object()->rotation += glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
    DragReporter::onDrag(event);
}

void SCCtrlDragOption::onBeginDrag(const PointerEvent& event) {
    m_firstMove.reset();
    m_svObj->component<ScrollRect>()->onBeginDrag(event);
}

void SCCtrlDragOption::onDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // Decided once per drag from the whole way since the press: (4, 5) is still open, (8, 3) is H,
    // and a tie such as (6, 6) is V.
    if (!m_firstMove && std::max(moved.x, moved.y) > PRE_MOVE_DIS) m_firstMove = moved.x > moved.y ? Dir::H : Dir::V;
    // While m_firstMove is empty it equals no direction, so nothing is passed on yet.
    if (m_firstMove == m_dir) m_svObj->component<ScrollRect>()->onDrag(event);
}

void SCCtrlDragOption::onEndDrag(const PointerEvent& event) {
    m_svObj->component<ScrollRect>()->onEndDrag(event);
}

}  // namespace lumo
