/*
 * Turns the slider's value into the place of the mask and line, and then calls the page's action
 * for closed, open or in between.
 */
#include "picturebook/MaskSlider.h"

#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(MaskSlider);

void MaskSlider::fields(Fields& field) {
    field("maskSlider", maskSlider);
    field("mask", mask);
    field("line", line);
    field("maskMovePos", maskMovePos);
    field("lineMovePos", lineMovePos);
}

void MaskSlider::onStart() {
    maskSlider->onValueChanged.connect(this, [this](float value) {
        place(value);
        report(value);
    });
    maskSlider->interactable = false;
    maskSlider->setValue(0);
    // Called directly, so the mask is placed even if setting 0 reports no change.
    place(0);
}

void MaskSlider::place(float value) {
    const float covered = 1 - value;
    // Keeps the left edge at the handle: at value 0.25 and a width of 400, the mask is 300 wide
    // and centred 150 to its right.
    mask->setPosition({maskSlider->handle->position().x + covered * maskMovePos.y / 2, mask->position().y});
    mask->localScale.x = covered;
    line->localPosition.x = lineMovePos.x + lineMovePos.y * value;
}

void MaskSlider::report(float value) {
    if (value == 0) maskSliderState = MaskSliderState::Close;
    if (value == 1) maskSliderState = MaskSliderState::Open;
    const Action& action = value == 0 ? CloseAction : value == 1 ? OpenAction : OtherAction;
    if (action) action();
}

}  // namespace lumo
