/*
 * Turns calls from an animation clip into visible changes: EC02AnimEvent shows one stage and stops
 * there, while other names go on to ClipRelay, EC05SeedAnimEvent after hiding the object.
 */
#include "picturebook/ec/ECAnimEvent.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(ECAnimEvent);

void ECAnimEvent::fields(Fields& field) {
    field("dian", dian);
}

// Enabling hides the stages, so a replay begins without those of the last growth.
void ECAnimEvent::onEnable() {
    for (const ObjectRef& stage : dian) stage->setActive(false);
}

bool ECAnimEvent::onClipCall(std::string_view name, float argument) {
    if (name == "EC02AnimEvent") {
        dian.at(static_cast<size_t>(argument))->setActive(true);
        return true;
    }
    if (name == "EC05SeedAnimEvent") object()->setActive(false);
    return ClipRelay::onClipCall(name, argument);
}

void showFromStart(ObjectRef animated) {
    animated->setActive(false);
    animated->component<Animator>()->reset();
    animated->setActive(true);
}

}  // namespace lumo
