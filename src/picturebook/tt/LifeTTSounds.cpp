/*
 * Makes the LifeTT sound controller available as an engine component.
 */
#include "picturebook/tt/LifeTTSounds.h"

#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(LifeTTSoundsController);

}  // namespace lumo
