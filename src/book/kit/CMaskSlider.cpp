/*
 * Maps a slider's value to the width and offset of a mask, and moves the picture inside by the
 * opposite offset. Each layout is computed from the width and positions recorded in init, so
 * rounding errors do not pile up.
 */
#include "book/kit/CMaskSlider.h"

#include "book/kit/Kit.h"
#include "core/ui/UITools.h"
#include "engine/ui/Slider.h"

namespace lumo {
namespace {

constexpr char SOUND_PATH[] = "audio/comm/lakou";
constexpr float kSnapToStart = 0.1f;
constexpr float kSnapToEnd = 0.9f;

}  // namespace

void CMaskSlider::init(ObjectRef maskSlider, ObjectRef mask, ObjectRef front, Action action, bool flip) {
    baseInit(maskSlider);
    m_action = std::move(action);
    m_mask = mask;
    m_front = front;
    m_maskMaxWidth = mask->size.x;
    m_maskOrgX = mask->localPosition.x;
    m_frontOrgX = front->localPosition.x;
    m_flip = flip;

    m_slider = maskSlider->component<Slider>();
    m_slider->setValueWithoutNotify(0);
    m_slider->onValueChanged.connect(this, [this](float value) { onMaskSliderAction(value); });
    UITools::TriggerAddAction(maskSlider, [] { Kit::playSound(SOUND_PATH); }, {.sound = false});
}

void CMaskSlider::enableInput(bool enabled) {
    m_slider->interactable = enabled;
    UITools::enableInput(m_obj, enabled);
}

float CMaskSlider::getSliderValue() const {
    return m_slider->value();
}

void CMaskSlider::setSliderValue(float value) {
    m_slider->setValue(value);
}

void CMaskSlider::onMaskSliderAction(float value) {
    if (value < kSnapToStart) value = 0;
    if (value > kSnapToEnd) value = 1;
    // Written back silently, as a notifying write would enter this method again.
    m_slider->setValueWithoutNotify(value);
    // Values of 0.03 and then 0.07 both snap to 0, so the second changes nothing and skips
    // m_action.
    if (value == std::exchange(m_oldSliderValue, value)) return;

    m_mask->size.x = m_maskMaxWidth * (1 - value);
    // Half the lost width holds one edge still: 400 wide at 0.25 becomes 300, with a shift of 50.
    const float shift = m_maskMaxWidth * value / 2 * (m_flip ? -1 : 1);
    m_mask->localPosition.x = m_maskOrgX + shift;
    m_front->localPosition.x = m_frontOrgX - shift;
    if (m_action) m_action();
}

}  // namespace lumo
