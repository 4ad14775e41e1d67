/*
 * Turns a row of icons by one place per arrow tap and tells its owner through two callbacks. A tap
 * first has to pass the toggle of its arrow, then switchBy moves the index, slides the icons,
 * calls the owner and rests both arrows. Owners read nowIndex, which is already the new one when
 * switchBtnAction runs.
 */
#include "picturebook/SwitchBtn.h"

#include "core/ui/BookTools.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"
#include "picturebook/AnimatorValue.h"

namespace lumo {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kArrowRest = 1.3f;

}  // namespace

LUMO_COMPONENT(SwitchBtn);

void SwitchBtn::fields(Fields& field) {
    field("leftBtn", leftBtn);
    field("rightBtn", rightBtn);
    field("iconBtns", iconBtns);
    field("nowIndex", nowIndex);
    field("length", length);
    field("iconDistance", iconDistance);
}

void SwitchBtn::onStart() {
    // The toggles only say whether an arrow is live; a tap must not flip them.
    leftBtn->interactable = false;
    rightBtn->interactable = false;
    BookTools::TriggerAddAction(leftBtn->object(), [this] { LeftDownEvent(); });
    BookTools::TriggerAddAction(rightBtn->object(), [this] { RightDownEvent(); });
    for (int i = 0; i < std::ssize(iconBtns); ++i) {
        BookTools::ButtonAddScaleAction(iconBtns[i], [this, i] {
            if (iconBtnAction) iconBtnAction(i);
        });
    }
}

void SwitchBtn::SetTiShiAnim(bool isTiShi, int index) {
    if (index != 0 && index != 1) return;
    const Ref<Toggle> arrow = index == 0 ? leftBtn : rightBtn;
    arrow->object()->component<Animator>()->setBool(AnimatorValue::isTiShi, isTiShi);
}

void SwitchBtn::IconAnimTiShi() {
    BookTools::ObjScaleAnim(iconBtns.at(nowIndex), 1, 1.1f, 0.3f, 1);
}

void SwitchBtn::setEventEnable(bool enable) {
    setArrowsEnable(enable);
    BookTools::setObjListEventTriggerEnable(iconBtns, enable);
}

void SwitchBtn::setArrowsEnable(bool enable) {
    BookTools::setObjListEventTriggerEnable(std::array{leftBtn->object(), rightBtn->object()}, enable);
}

void SwitchBtn::LeftDownEvent() {
    if (!leftBtn->isOn()) return;
    switchBy(-1);
    // Having stepped left, there is a place to the right again, unless the index wrapped round to
    // the last icon.
    if (nowIndex < length - 1) rightBtn->setOn(true);
}

void SwitchBtn::RightDownEvent() {
    if (!rightBtn->isOn()) return;
    switchBy(1);
    if (nowIndex > 0) leftBtn->setOn(true);
}

void SwitchBtn::switchBy(int step) {
    // The index wraps: with a length of 2, a step of -1 from 0 gives (0 - 1 + 2) % 2 = 1. length
    // must not exceed the number of icons, as MoveIcon looks them up with at().
    nowIndex = wrapped(nowIndex + step);
    MoveIcon(step);
    if (switchBtnAction) switchBtnAction();
    // Done after the callback, so that an owner who enables the events there does not cut the rest
    // short. The 1.3 seconds outlast the slide of 0.5.
    setArrowsEnable(false);
    Tween::wait(this, kArrowRest).onComplete(this, [this] { setArrowsEnable(true); });
}

void SwitchBtn::MoveIcon(int step) {
    const ObjectRef coming = iconBtns.at(nowIndex);
    // nowIndex has already moved, so the icon that leaves lies one step back.
    const ObjectRef going = iconBtns.at(wrapped(nowIndex - step));
    for (const ObjectRef& icon : iconBtns) icon->setActive(icon == coming || icon == going);

    const float side = static_cast<float>(step) * iconDistance;
    // With a step of 1 and a distance of 400 the new icon starts at 400 and the old one leaves to
    // -400; a step of -1 swaps the sides.
    coming->localPosition.x = side;
    Tween::moveLocalX(going, -side, kSlideTime);
    Tween::moveLocalX(coming, 0, kSlideTime);
}

}  // namespace lumo
