/*
 * Tells taps on a list item from drags: a tap runs the click action, a drag is handed on to the
 * scroll view. `m_drag` is set from the start of a drag to its end, and a click that comes in
 * between is dropped.
 */
#include "book/SCCtrl.h"

#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(SCCtrl);

void SCCtrl::fields(Fields& field) {
    field("scrollView", m_svObj);
}

void SCCtrl::onPointerClick(const PointerEvent&) {
    if (!m_drag && m_clickAction) m_clickAction();
}

void SCCtrl::onBeginDrag(const PointerEvent& event) {
    m_drag = true;
    m_svObj->onBeginDrag(event);
}

void SCCtrl::onDrag(const PointerEvent& event) {
    m_svObj->onDrag(event);
}

void SCCtrl::onEndDrag(const PointerEvent& event) {
    m_drag = false;
    m_svObj->onEndDrag(event);
}

}  // namespace lumo
