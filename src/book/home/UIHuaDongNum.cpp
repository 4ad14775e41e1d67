/*
 * A single fractional year, `m_position`, drives the whole wheel: drags, the settling tween and
 * direct calls all pass through `turnTo`, which clamps it and lays out the labels anew. The chosen
 * year is that position rounded.
 */
#include "book/home/UIHuaDongNum.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(UIHuaDongNum);

namespace {

constexpr float kSettleTime = 0.5f;
/// The size and opacity of the years beside the middle.
constexpr float kNeighbourWeight = 0.5f;

}  // namespace

void UIHuaDongNum::fields(Fields& field) {
    field("texts", texts);
    field("withe", withe);
}

int UIHuaDongNum::year() const {
    return static_cast<int>(std::lround(m_position));
}

// A settling tween still running would pull the wheel back to its old target, so it is stopped
// first.
void UIHuaDongNum::AwakeYear(int year) {
    Tween::killAll(this);
    turnTo(static_cast<float>(year));
}

void UIHuaDongNum::SetActiveText(bool isShow) {
    m_showsNeighbours = isShow;
    turnTo(m_position);
}

void UIHuaDongNum::onBeginDrag(const PointerEvent& event) {
    Tween::killAll(this);
    // The year grabbed stays under the finger. With a spacing of 200 and 2010 in the middle, a
    // touch at x = 100 grabs 2010.5; moving to x = -100 gives 2010.5 + 0.5 = 2011.
    m_yearUnderFinger = m_position + yearsFromMiddle(event);
}

void UIHuaDongNum::onDrag(const PointerEvent& event) {
    turnTo(m_yearUnderFinger - yearsFromMiddle(event));
}

void UIHuaDongNum::onEndDrag(const PointerEvent&) {
    Tween::value(this, m_position, static_cast<float>(year()), kSettleTime, [this](float at) { turnTo(at); });
    // Listeners hear the year at once, not after the tween, which only glides to that same whole
    // year.
    onChosen.emit(year());
}

float UIHuaDongNum::yearsFromMiddle(const PointerEvent& event) const {
    return object()->toLocal(event.world()).x / withe;
}

void UIHuaDongNum::turnTo(float position) {
    m_position = std::clamp<float>(position, minYear, maxYear);
    // Five labels at 2010.25 start from 2008. The label for 2011 has offset 0.75, so it sits at x
    // = 150 with weight 0.625.
    int shown = year() - static_cast<int>(texts.size()) / 2;
    for (const Ref<Text>& text : texts) {
        const float offset = static_cast<float>(shown) - m_position;
        const float weight = std::lerp(1.f, kNeighbourWeight, std::min(std::abs(offset), 1.f));
        const ObjectRef label = text->object();
        text->text = std::to_string(shown);
        label->setActive(shown == year() || (m_showsNeighbours && shown >= minYear && shown <= maxYear));
        label->localPosition.x = offset * withe;
        label->setScale(weight);
        label->color.a = weight;
        ++shown;
    }
}

}  // namespace lumo
