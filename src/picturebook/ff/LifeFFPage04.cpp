/*
 * Runs a page with a sliding cover, where signs show fruits and a figure eats them.
 * MaskSliderAction turns the slider's value into the positions of cover and edge line, snaps near
 * the ends and keeps maskState, which decides what a tap on a sign does. Open, the tap marks the
 * fruit as seen and plays the eating scene; shut, the fruit only flashes. overIndex holds the seen
 * fruits: it drives the hints, keeps those fruits visible after a flash, and ends the page once it
 * covers all the signs.
 */
#include "picturebook/ff/LifeFFPage04.h"

#include <algorithm>

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/ui/UITools.h"
#include "engine/anim/Tween.h"
#include "engine/base/Ranges.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "picturebook/ff/LifeFFSounds.h"

namespace lumo {
namespace {

using enum LifeFFSoundType;

constexpr float kTitleTime = 2;
/// The cover's middle and the edge line, in pixels, as the slider goes from 0 to 1: the window is 1100 wide.
constexpr float kMaskStart = 45;
// At half way the cover is at 45 + 1100 * 0.5 = 595 and the line at -550 + 550 = 0; at 1 they
// stand at 1145 and 550.
constexpr float kMaskTravel = 1100;
constexpr float kLineStart = -550;
constexpr float kLineTravel = 1100;
constexpr float kShut = 0.1f;
constexpr float kOpen = 0.9f;
constexpr float kFade = 0.3f;
constexpr float kFlashStart = 0.05f;
constexpr float kNamedWait = 1.5f;
constexpr float kEatTime = 4;
// Equals kNamedWait + kEatTime, 1.5 + 4, so the guide's AllFree step comes as the eating scene
// ends. Change them together.
constexpr float kAfterTap = 5.5f;

enum GuideStep { SlideOpen, TapSign, AllFree };

}  // namespace

LUMO_COMPONENT(LifeFFPage04);

void LifeFFPage04::fields(Fields& field) {
    GameBookPage::fields(field);
    field("maskInsideShuiGuo", maskInsideShuiGuo);
    field("maskOutSideShuiGuo", maskOutSideShuiGuo);
    field("maskInsideRenAnim", maskInsideRenAnim);
    field("maskOutsideRenAnim", maskOutsideRenAnim);
    field("mask", mask);
    field("Line", Line);
    field("paiziToggles", paiziToggles);
    field("maskSlider", maskSlider);
    field("m_objSlider", m_objSlider);
    field("titleBtn", titleBtn);
    field("renBtns", renBtns);
    field("sildeStartPos", sildeStartPos);
    field("sildeEndPos", sildeEndPos);
}

void LifeFFPage04::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_FF04;
    replayOnSpace = true;
}

void LifeFFPage04::PageAwake() {
    GameBookPage::PageAwake();
    // The index ties a sign to its fruit on both sides of the cover, so both fruit lists need an
    // entry for each sign, in the same order.
    for (int i = 0; i < std::ssize(paiziToggles); ++i) {
        maskInsideShuiGuo[i]->setActive(false);
        maskOutSideShuiGuo[i]->setActive(false);
        const ObjectRef sign = paiziToggles[i]->object();
        BookTools::TriggerAddAction(sign, [this, i] { PaiZhiToggleDownEvent(i); });
        setTrigger(sign, false);
        paiziToggles[i]->setOn(false);
    }
    UITools::TriggerAddAction(m_objSlider, [this] { onSliderPointerDown(); }, {.sound = false});
    maskSlider->onValueChanged.connect(this, [this](float value) { MaskSliderAction(value); });
    maskSlider->interactable = false;
    maskSlider->setValue(0);
    // Puts cover, line and maskState in the shut position directly, without relying on setValue to
    // notify.
    MaskSliderAction(0);
    BookTools::ButtonAddScaleAction(titleBtn, [this] { TitleBtnDownEvent(); });
    setTrigger(titleBtn, false);
    BookTools::TriggerAddAction(renBtns, [this] { PRenDownEvent(); });
    Line->setActive(false);
    hideHand();
}

void LifeFFPage04::onSliderPointerDown() {
    play(LifeFF04_lakou, SoundPlayType::Only);
}

Routine LifeFFPage04::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    stepAfter(SlideOpen, 0);
}

void LifeFFPage04::PlayTitleSound() {
    sayTitle(LifeFF04_TitleVoice, kTitleTime, SoundPlayType::Only);
}

void LifeFFPage04::setBtnsEnable(bool enable) {
    for (const Ref<Toggle>& sign : paiziToggles) setTrigger(sign->object(), enable);
    setTrigger(renBtns, enable);
}

void LifeFFPage04::stepAfter(int tipsIndex, float waitTime) {
    // Started as a routine of its own, so callers such as the slider's handler go on without
    // waiting for the step.
    startRoutine(IEStepAfter(tipsIndex, waitTime));
}

Routine LifeFFPage04::IEStepAfter(int tipsIndex, float waitTime) {
    co_await seconds(waitTime);
    co_await IEGameInputControll(tipsIndex, 0);
}

void LifeFFPage04::freeStep(int) {
    // Half open, the fruits are neither whole nor cut: the signs wait for the cover to be drawn one way or the other.
    const float value = maskSlider->value();
    // Comparing with exactly 0 and 1 works because MaskSliderAction snaps values near the ends to
    // them.
    enableFront(value == 0 || value == 1);
    maskSlider->interactable = true;
}

void LifeFFPage04::guideStep(int tipsIndex) {
    switch (tipsIndex) {
        case SlideOpen:
            TipsManager::ins->TipsSlideAction(sildeStartPos->position(), sildeEndPos->position());
            maskSlider->interactable = true;
            break;
        case TapSign:
            pointAt(paiziToggles[0]->object());
            setTrigger(paiziToggles[0]->object(), true);
            SetTiShiAnim(true);
            // The cover is held open until the sign has been tapped; AllFree releases the slider
            // again.
            maskSlider->interactable = false;
            break;
        case AllFree:
            setBtnsEnable(true);
            maskSlider->interactable = true;
            // Comes before enableFront, which refuses to open the signs as long as guiding()
            // holds.
            finishGuide();
            enableFront(maskSlider->value() == 0 || maskSlider->value() == 1);
            break;
        default: break;
    }
}

void LifeFFPage04::MaskSliderAction(float value) {
    mask->localPosition.x = kMaskStart + kMaskTravel * value;
    Line->localPosition.x = kLineStart + kLineTravel * value;
    // The line appears and the hints go only when the slider moves under a press; the page setting
    // the value itself does not show the line.
    if (Input::get().held()) {
        Line->setActive(true);
        SetTiShiAnim(false);
    }
    // A snap notifies again, with 0 or 1.
    if (value < kShut && value > 0) {
        maskSlider->setValue(0);
    } else if (value > kOpen && value < 1) {
        maskSlider->setValue(1);
    } else if (value == 0) {
        maskState = LifeFF04GameMaskState::Close;
        SetTiShiAnim(false);
        enableFront(true);
    } else if (value == 1) {
        maskState = LifeFF04GameMaskState::Open;
        stepAfter(TapSign, 0);
        SetTiShiAnim(true);
        // The signs are shut on reaching 1; opening them is left to the steps, TapSign for the
        // first sign alone or freeStep for all of them.
        enableFront(false);
    } else {
        enableFront(false);
    }
}

void LifeFFPage04::enableFront(bool enable) {
    // While the guide holds the child to one sign, the others stay shut.
    if (guiding() && enable) return;
    for (const Ref<Toggle>& sign : paiziToggles) setTrigger(sign->object(), enable);
    setTrigger(titleBtn, enable);
}

void LifeFFPage04::SetTiShiAnim(bool isTishi) {
    for (int i = 0; i < std::ssize(paiziToggles); ++i) {
        paiziToggles[i]->object()->component<Animator>()->setBool(AnimatorValue::isTiShi, isTishi && !seen(i));
    }
}

bool LifeFFPage04::seen(int index) const {
    return ranges::find(overIndex, index) != overIndex.end();
}

void LifeFFPage04::setSign(int index, bool on) {
    paiziToggles[index]->setOn(on);
}

void LifeFFPage04::PaiZhiToggleDownEvent(int index) {
    hideHand();
    SetTiShiAnim(false);
    // Set before the routine starts, as IEPaiZhiToggleDownEvent takes its fruit from here.
    nowIndex = index;
    if (maskState == LifeFF04GameMaskState::Open) {
        maskOutsideRenAnim->setFloat(AnimatorValue::Blend, -1);
        stepAfter(AllFree, kAfterTap);
        // Only one eating scene runs at a time: a tap on another sign cuts the present one short.
        curFruitC.stop();
        curFruitC = startRoutine(IEPaiZhiToggleDownEvent());
        setSign(index, true);
        maskInsideShuiGuo[index]->setActive(true);
        maskOutSideShuiGuo[index]->setActive(true);
    } else {
        play(LifeFF04_PaiZiColorDown, index, SoundPlayType::Only);
        startRoutine(IECloseClickPaiZhi(index));
        setSign(index, false);
    }
    play(PublicSoundType::UserOnClick);
}

Routine LifeFFPage04::IEPaiZhiToggleDownEvent() {
    // Kept as a copy, because a tap with the cover shut changes nowIndex without stopping this
    // routine.
    const int fruit = nowIndex;
    if (!seen(fruit)) overIndex.push_back(fruit);
    play(LifeFF04_PaiZiTouShiDown, fruit, SoundPlayType::Only);
    co_await seconds(kNamedWait);
    maskOutsideRenAnim->play("chishuiguo_0" + std::to_string(fruit));
    const size_t seenNow = overIndex.size();
    co_await seconds(kEatTime);
    SetTiShiAnim(true);
    maskOutsideRenAnim->play("chishuiguo_idle");
    // A fruit counts as seen from the tap on, so cutting the last scene short only delays the end:
    // the next routine finds the list full as well.
    if (seenNow == paiziToggles.size()) GameOver(0.5f);
}

void LifeFFPage04::fadeTo(ObjectRef thing, float alpha, float time) {
    // A fade still running would overwrite the new alpha, so it is stopped even when the change is
    // immediate.
    Tween::killAll(thing);
    if (time <= 0) {
        thing->color.a = alpha;
    } else {
        Tween::fade(thing, alpha, time);
    }
}

Routine LifeFFPage04::IECloseClickPaiZhi(int index) {
    const ObjectRef fruit = maskInsideShuiGuo[index];
    const ObjectRef onImage = paiziToggles[index]->checkmark;
    const auto fadeBoth = [&](float alpha, float time) {
        fadeTo(fruit, alpha, time);
        if (onImage) fadeTo(onImage, alpha, time);
    };
    // Made transparent before being switched on, so the fruit does not appear at full strength
    // ahead of the first fade.
    fadeBoth(0, 0);
    co_await seconds(kFlashStart);
    fruit->setActive(true);
    setSign(index, true);
    // In, out and in again, 0.3 seconds each, so about 0.95 seconds after the tap the fruit stands
    // fully visible.
    for (const float alpha : {1.f, 0.f, 1.f}) {
        fadeBoth(alpha, kFade);
        co_await seconds(kFade);
    }
    // A fruit already eaten stays on show with its sign on; the others fade out and are switched
    // off.
    if (seen(index)) co_return;
    fadeBoth(0, kFade);
    co_await seconds(kFade);
    setSign(index, false);
    fruit->setActive(false);
    co_await seconds(kFade);
    // Restores full alpha while the fruit is hidden, since the tap with the cover open only
    // activates it and would otherwise show nothing.
    fadeBoth(1, 0);
}

void LifeFFPage04::TitleBtnDownEvent() {
    startRoutine(IETitleBtnDownEvent());
}

Routine LifeFFPage04::IETitleBtnDownEvent() {
    SetTiShiAnim(false);
    maskInsideRenAnim->setTrigger(AnimatorValue::isTrigger_1);
    maskOutsideRenAnim->play("chishuiguo_San");
    // Inside fruits first, then outside ones, so the remainder leads back to the sign: with three
    // signs, entry 4 belongs to sign 1.
    std::vector<ObjectRef> fruits = maskInsideShuiGuo;
    fruits.insert(fruits.end(), maskOutSideShuiGuo.begin(), maskOutSideShuiGuo.end());
    for (const ObjectRef fruit : fruits) fadeTo(fruit, 0, 0);
    co_await seconds(kFlashStart);
    for (const ObjectRef fruit : fruits) fruit->setActive(true);
    for (const float alpha : {1.f, 0.f, 1.f}) {
        for (const ObjectRef fruit : fruits) fadeTo(fruit, alpha, kFade);
        co_await seconds(kFade);
    }
    const auto unseen = [&](size_t i) { return !seen(static_cast<int>(i % maskInsideShuiGuo.size())); };
    for (size_t i = 0; i < fruits.size(); ++i) {
        if (unseen(i)) fadeTo(fruits[i], 0, kFade);
    }
    co_await seconds(kFade);
    for (size_t i = 0; i < fruits.size(); ++i) {
        if (!unseen(i)) continue;
        fruits[i]->setActive(false);
        fadeTo(fruits[i], 1, 0);
    }
}

void LifeFFPage04::PRenDownEvent() {
    // The figure that answers is the one for the present state of the cover: the outside one when
    // open, the inside one otherwise.
    if (maskState == LifeFF04GameMaskState::Open) {
        maskOutsideRenAnim->play("chishuiguo_San");
    } else {
        maskInsideRenAnim->setTrigger(AnimatorValue::isTrigger_1);
    }
    PublickSoundsController::Ins->PlayUserOnClick(this);
}

void LifeFFPage04::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    for (int i = 0; i < std::ssize(paiziToggles); ++i) {
        setSign(i, false);
        maskInsideShuiGuo[i]->setActive(false);
        maskOutSideShuiGuo[i]->setActive(false);
    }
    // Moving the slider back notifies MaskSliderAction, which also returns maskState to Close.
    maskSlider->setValue(0);
    nowIndex = -1;
    maskOutsideRenAnim->setFloat(AnimatorValue::Blend, -1);
    // With the list empty, every sign must be tapped with the cover open again before the page can
    // end.
    overIndex.clear();
}

}  // namespace lumo
