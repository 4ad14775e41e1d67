/*
 * Flips a flag, shows it by the checkmark and announces it; through a shared group, a toggle that
 * goes on switches off the one that was on before.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(Toggle);
LUMO_COMPONENT(ToggleGroup);

void ToggleGroup::fields(Fields& field) {
    field("allowSwitchOff", allowSwitchOff);
}

void Toggle::fields(Fields& field) {
    field("isOn", m_isOn);
    field("interactable", interactable);
    field("group", group);
    field("checkmark", checkmark);
}

void Toggle::onAwake() {
    if (checkmark) checkmark->setActive(m_isOn);
    // A toggle that starts on makes itself known here without a signal, so that the next one to go
    // on can switch it off.
    if (group && m_isOn) group->m_on = this;
}

void Toggle::setOn(bool on) {
    if (on == m_isOn) return;
    m_isOn = on;
    if (checkmark) checkmark->setActive(on);
    if (on && group) {
        // The listeners of the old toggle hear false before those of this one hear true.
        const Ref<Toggle> other = std::exchange(group->m_on, this);
        if (other && other.get() != this) other->setOn(false);
    }
    onValueChanged.emit(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    // Without allowSwitchOff, a click can switch a grouped toggle on but not off.
    if (!m_isOn || !group || group->allowSwitchOff) setOn(!m_isOn);
}

}  // namespace lumo
