/*
 * Brings animals up by train, one at a time, to be looked at through the mask and dragged to their
 * drop area. GameUpdate() moves on to the next nowIndex, which selects the entry in the parallel
 * lists. The slider's callbacks swap the outside picture and lead to the drag step; a tap then
 * lifts the animal, onUpdate() carries it, and drop() either returns it or starts arrive(), which
 * calls GameUpdate() again or ends the game. nowIndex starts at -1, so GameUpdate() must run
 * before the callbacks that index with it.
 */
#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "picturebook/DragCollider.h"
#include "picturebook/ca/LifeCAPages.h"

namespace lumo {
namespace {

/// Each animal's drop area: 0 the cradle, 1 the nest.
constexpr std::array animalDatas{0, 1, 1, 1, 1, 0, 0, 0, 0, 1};
constexpr float cheXiangLength = 823;
constexpr float kTrainStart = 260;
constexpr float kFirstWagon = 675;
constexpr int kLiftedOrder = 11;
constexpr float kArrivalTime = 3;
constexpr float kArrivalLock = 7;

}  // namespace

LUMO_COMPONENT(LifeCAPage03);

void LifeCAPage03::fields(Fields& field) {
    GameBookPage::fields(field);
    field("sceneAnims", sceneAnims);
    field("insideanimals", insideanimals);
    field("outsideanimals", outsideanimals);
    field("animalsBtns", animalsBtns);
    field("colliders", colliders);
    field("insideHuoChe", insideHuoChe);
    field("insideHuoCheTou", insideHuoCheTou);
    field("OutsideHuoChe", OutsideHuoChe);
    field("maskSlider", maskSlider);
    field("sildeStartPos", sildeStartPos);
    field("sildeEndPos", sildeEndPos);
}

void LifeCAPage03::PageAwake() {
    GameBookPage::PageAwake();
    for (const ObjectRef& button : animalsBtns) {
        BookTools::TriggerAddAction(button, [this] { AnimalsBtnsDownEvent(); });
        button->setActive(false);
    }
    maskSlider->CloseAction = [this] { MaskSliderCloseAction(); };
    maskSlider->OpenAction = [this] { GameInputControll(CloseMask, 0); };
    maskSlider->OtherAction = [this] { MaskSliderDragAction(); };
    insideHuoChe->localPosition.x = kTrainStart;
}

void LifeCAPage03::GameUpdate() {
    ++nowIndex;
    insideHuoCheTou->setBool(AnimatorValue::isPlay, true);
    // Each wagon lies 823 further along: animal 0 stops the train at -675, animal 1 at -1498,
    // animal 9 at -8082.
    Tween::moveLocalX(insideHuoChe, static_cast<float>(nowIndex) * -cheXiangLength - kFirstWagon, 1);
    const Ref<Animator> animal = insideanimals.at(nowIndex);
    // drop() hides a delivered animal, so a replay has to switch it on again.
    animal->object()->setActive(true);
    animal->setTrigger(AnimatorValue::isTrigger);
    GameInputControll(OpenMask, 1);
}

void LifeCAPage03::guideStep(int tipsIndex) {
    nowTipsIndex = tipsIndex;
    const bool drag = tipsIndex == DragAnimal;
    maskSlider->maskSlider->interactable = !drag;
    animalsBtns.at(0)->setActive(drag);
    const Vec2 closed = sildeStartPos->position();
    const Vec2 open = sildeEndPos->position();
    if (tipsIndex == OpenMask) TipsManager::ins->TipsSlideAction(closed, open);
    if (tipsIndex == CloseMask) TipsManager::ins->TipsSlideAction(open, closed);
    // The guide runs on animal 0, whose entry in animalDatas is 0; that is why the hand points to
    // collider 0.
    if (drag) TipsManager::ins->TipsSlideAction(animalsBtns.at(0)->position(), colliders.at(0)->position());
}

void LifeCAPage03::freeStep(int) {
    // Before the first animal nowIndex is -1 and at() would throw; after the last one has been
    // delivered the game is closed.
    if (nowIndex < 0 || gameClosed()) return;
    // The animal can be picked up only while the slider is back at 0.
    animalsBtns.at(nowIndex)->setActive(maskSlider->maskSlider->value() == 0);
    maskSlider->maskSlider->interactable = true;
}

void LifeCAPage03::MaskSliderDragAction() {
    animalsBtns.at(nowIndex)->setActive(false);
    outsideanimals.at(nowIndex)->setActive(true);
    // Both trains take the same local position, so the outside picture follows the inside one.
    OutsideHuoChe->localPosition = insideHuoChe->localPosition;
}

void LifeCAPage03::MaskSliderCloseAction() {
    // During the guide, closing the mask counts only in the CloseMask step; otherwise the drag
    // step could come before the mask had been opened.
    if (guiding() && nowTipsIndex != CloseMask) return;
    outsideanimals.at(nowIndex)->setActive(false);
    GameInputControll(DragAnimal, 0);
}

void LifeCAPage03::AnimalsBtnsDownEvent() {
    animalsBtns.at(nowIndex)->setActive(false);
    // Setting nowDragObj makes onUpdate() follow the pointer. It must come before setLifted(),
    // which reads it.
    nowDragObj = insideanimals.at(nowIndex)->object();
    m_dragStart = nowDragObj->localPosition;
    setLifted(true);
}

void LifeCAPage03::setLifted(bool lifted) {
    insideanimals.at(nowIndex)->setBool(AnimatorValue::isPlay, lifted);
    const ObjectRef picture = nowDragObj->child(0);
    // A lifted picture leaves the mask's clipping and is drawn at order 11, so it stays visible
    // outside the window; putting it down undoes both.
    picture->component<Image>()->maskable = !lifted;
    picture->getOrAdd<SortingGroup>()->order = lifted ? kLiftedOrder : 0;
}

void LifeCAPage03::onUpdate() {
    if (!nowDragObj) return;
    if (Input::get().held()) {
        nowDragObj->setPosition(Input::get().worldPosition());
    } else {
        drop();
    }
}

void LifeCAPage03::drop() {
    setLifted(false);
    // Emptied only after setLifted() has used it; from here on onUpdate() leaves the animal alone.
    const ObjectRef animal = std::exchange(nowDragObj, nullptr);
    if (animal->component<DragCollider>()->now_collider == colliders.at(animalDatas.at(nowIndex))) {
        animal->setActive(false);
        // Hidden but put back in its place, ready for the next round.
        animal->localPosition = m_dragStart;
        startRoutine(arrive());
    } else {
        Tween::moveLocal(animal, m_dragStart, 0.3f);
        // Waits as long as the glide back takes before offering the drag again.
        GameInputControll(DragAnimal, 0.3f);
    }
}

Routine LifeCAPage03::arrive() {
    const bool last = nowIndex + 1 == std::ssize(animalDatas);
    finishGuide();
    // Closed before the wait, so that freeStep() does not hand out the buttons again.
    if (last) closeGame();
    sceneAnims.at(nowIndex)->setTrigger(AnimatorValue::isTrigger);
    // With another animal to come, input stays held for 4 s after GameUpdate() is called, which
    // covers the train's one-second move.
    book().holdInput(last ? kArrivalTime : kArrivalLock);
    co_await seconds(kArrivalTime);
    if (last) {
        GameOver(0);
    } else {
        GameUpdate();
    }
}

void LifeCAPage03::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    insideHuoChe->localPosition.x = kTrainStart;
    // GameUpdate() counts up first, so -1 leads to animal 0.
    nowIndex = -1;
    GameUpdate();
}

}  // namespace lumo
