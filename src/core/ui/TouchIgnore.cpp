/*
 * Clears the touch flag in the draw state that `affect` is handed.
 */
#include "core/ui/TouchIgnore.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(TouchIgnore);

void TouchIgnore::affect(DrawState& state, Painter&) {
    state.touchable = false;
}

}  // namespace lumo
