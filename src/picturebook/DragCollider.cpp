/*
 * Clears the recorded contact, unless a newer one has replaced it.
 */
#include "picturebook/DragCollider.h"

#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(DragCollider);

void DragCollider::onContactExit(ObjectRef other) {
    if (now_collider == other) now_collider = nullptr;
}

}  // namespace lumo
