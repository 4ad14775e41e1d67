/*
 * Turns a slider into an X-ray: MaskSliderAction() moves the mask and its line, and the slider's
 * two ends decide what a tap on an animal does. At 0 a tap fires the animal's own trigger and
 * moves the guide on; at 1 it starts reveal(); in between the animals take no taps. nowIndex
 * remembers whose sign is out until PaiZiShouHui() sends it back and sets -1. overBtnList gathers
 * the revealed animals and ends the game once it holds them all.
 */
#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"
#include "picturebook/ca/LifeCAPages.h"

namespace lumo {
namespace {

/// 1 for an animal that hatches from an egg.
constexpr std::array animalsData{1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1};
// Entry 6 of animalsData is 0, so the guided reveal ends with taiOK.
constexpr int kGuidedAnimal = 6;
constexpr float kSignTime = 0.3f;
constexpr Vec2 kSignPlace{0, 0};

constexpr float kMaskStart = 45;
constexpr float kMaskTravel = 1000;
constexpr float kLineStart = -501;
constexpr float kLineTravel = 1002;

}  // namespace

LUMO_COMPONENT(LifeCAPage02);

void LifeCAPage02::fields(Fields& field) {
    GameBookPage::fields(field);
    field("mask", mask);
    field("Line", Line);
    field("msakCloseAnimalsAnims", msakCloseAnimalsAnims);
    field("msakOpenAmimalsColor", msakOpenAmimalsColor);
    field("maskOpenCardAnims", maskOpenCardAnims);
    field("animalsBtns", animalsBtns);
    field("paizi", paizi);
    field("taiOK", taiOK);
    field("luanOK", luanOK);
    field("bgBtn", bgBtn);
    field("maskSlider", maskSlider);
    field("sildeStartPos", sildeStartPos);
    field("sildeEndPos", sildeEndPos);
}

void LifeCAPage02::PageAwake() {
    GameBookPage::PageAwake();
    BookTools::TriggerAddAction(bgBtn, [this] { PaiZiShouHui(); });
    for (int i = 0; i < std::ssize(animalsBtns); ++i) {
        BookTools::TriggerAddAction(animalsBtns[i], [this, i] { AnimalsBtnDownEvent(i); });
    }
    setTrigger(bgBtn, false);
    setTriggers(animalsBtns, false);
    maskSlider->onValueChanged.connect(this, [this](float value) { MaskSliderAction(value); });
    maskSlider->interactable = false;
}

void LifeCAPage02::guideStep(int tipsIndex) {
    const bool slide = tipsIndex == OpenMask;
    setTrigger(animalsBtns.at(kGuidedAnimal), !slide);
    // OpenMask frees the slider and locks the animal, and TapXray does the reverse. TapAnimal
    // leaves the slider as it was.
    if (tipsIndex != TapAnimal) maskSlider->interactable = slide;
    if (slide) {
        TipsManager::ins->TipsSlideAction(sildeStartPos->position(), sildeEndPos->position());
    } else {
        pointAt(animalsBtns.at(kGuidedAnimal));
    }
}

void LifeCAPage02::freeStep(int) {
    setTriggers(animalsBtns, true);
    maskSlider->interactable = true;
}

void LifeCAPage02::MaskSliderAction(float value) {
    // Example: at 0.5 the mask stands at 45 + 500 = 545 and the line at -501 + 501 = 0.
    mask->localPosition.x = kMaskStart + kMaskTravel * value;
    Line->localPosition.x = kLineStart + kLineTravel * value;
    setTrigger(bgBtn, value == 1);
    if (value == 0) {
        maskState = MaskSliderState::Close;
        GameInputControll(TapAnimal, 0);
    } else if (value == 1) {
        maskState = MaskSliderState::Open;
        GameInputControll(TapXray, 0);
    } else {
        // Runs on each change between the ends; with no sign out, PaiZiShouHui() returns at once.
        setTriggers(animalsBtns, false);
        PaiZiShouHui();
    }
}

void LifeCAPage02::AnimalsBtnDownEvent(int index) {
    if (maskState == MaskSliderState::Open) {
        startRoutine(reveal(index));
    } else {
        msakCloseAnimalsAnims.at(index)->setTrigger(AnimatorValue::isTrigger);
        GameInputControll(OpenMask, 0);
    }
}

Routine LifeCAPage02::reveal(int index) {
    finishGuide();
    const bool signOut = nowIndex >= 0;
    // The wait outlasts the reveal by 0.3 s: 2 + 0.3 = 2.3 s against 2.6, or one second more on
    // both sides when an old sign must go first.
    GameInputControll(TapXray, signOut ? 3.6f : 2.6f);
    if (signOut) {
        PaiZiShouHui();
        co_await seconds(1);
    }

    nowIndex = index;
    for (const ObjectRef& card : maskOpenCardAnims) card->setActive(card == maskOpenCardAnims.at(index));
    // The sign grows out of the tapped animal. Copying local positions needs both to share a
    // parent space.
    paizi->localPosition = animalsBtns.at(index)->localPosition;
    Tween::moveLocal(paizi, kSignPlace, kSignTime);
    Tween::scale(paizi, 1.f, kSignTime);
    co_await seconds(2);

    (animalsData.at(index) == 1 ? luanOK : taiOK)->setActive(true);
    Tween::fade(msakOpenAmimalsColor.at(index), 1, kSignTime);
    co_await seconds(kSignTime);
    // A set, so revealing the same animal twice counts once.
    overBtnList.insert(index);
    if (overBtnList.size() == msakOpenAmimalsColor.size()) GameOver(1);
}

void LifeCAPage02::PaiZiShouHui() {
    if (nowIndex < 0) return;
    Tween::moveLocal(paizi, animalsBtns.at(nowIndex)->localPosition, kSignTime);
    Tween::scale(paizi, 0.f, kSignTime);
    taiOK->setActive(false);
    luanOK->setActive(false);
    // Cleared last, because the way back is read from nowIndex above.
    nowIndex = -1;
}

void LifeCAPage02::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    for (const ObjectRef& picture : msakOpenAmimalsColor) picture->color.a = 0;
    PaiZiShouHui();
    maskSlider->setValue(0);
    // With the old entries kept, the first reveal of a new round would find the set full and end
    // the game.
    overBtnList.clear();
}

}  // namespace lumo
