/*
 * Runs a page of framed seed animations in which taps and clip events take turns. A tap on a frame
 * starts its seed animation; that clip's event brings up the plant, and the plant clip's event
 * opens the plant and the sign to taps. Tapping the plant then puts the frame back. The lists are
 * parallel, so one index names a frame, its plant and its sign. overIndex remembers which frames
 * were started and decides both the hints and the end of the game.
 */
#include "picturebook/ec/ECPage04.h"

#include "core/ui/BookTools.h"
#include "engine/scene/Fields.h"
#include "picturebook/ec/ECAnimEvent.h"
#include "picturebook/ec/LifeECSoundsController.h"

namespace lumo {
namespace {

using enum LifeECSoundType;

constexpr float kTitleTime = 1.7f;
constexpr float kWakeTime = 2;
constexpr float kJourneyTime = 8;

enum GuideStep { PointAtSign, SignHeard, JourneySeen };

}  // namespace

LUMO_COMPONENT(ECPage04);

void ECPage04::fields(Fields& field) {
    GameBookPage::fields(field);
    field("seedAnims", seedAnims);
    field("zhiwuAnims", zhiwuAnims);
    field("kuangBtns", kuangBtns);
    field("zhiwuBtns", zhiwuBtns);
    field("paiziBtns", paiziBtns);
}

void ECPage04::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_EC04;
    replayOnSpace = true;
}

void ECPage04::PageAwake() {
    GameBookPage::PageAwake();
    for (size_t i = 0; i < kuangBtns.size(); ++i) {
        BookTools::TriggerAddAction(kuangBtns[i], [this, i] { SeedBtnAction(i); });
        BookTools::TriggerAddAction(zhiwuBtns[i], [this, i] { ZhiWuBtnDownEvent(i); });
        BookTools::TriggerAddAction(paiziBtns[i], [this, i] { PaiZhiDownEvent(i); });
        zhiwuBtns[i]->setActive(false);
    }
}

void ECPage04::PlayTitleSound() {
    sayTitle(LifeEC04_TitleVoice, kTitleTime, SoundPlayType::Only);
}

Routine ECPage04::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    game->setActive(true);
    // With three frames the wake-ups fall at 0, 2 and 4 seconds; the loop ends at 6, and the wait
    // after it makes 8 before the first step.
    for (size_t i = 0; i < seedAnims.size(); ++i) {
        seedAnims[i]->setTrigger(AnimatorValue::isTrigger_Awake);
        LifeECSoundsController::PlayEC04KuangSound(this, i);
        co_await seconds(kWakeTime);
    }
    co_await seconds(kWakeTime);
    GameInputControll(PointAtSign, 0);
    SetTiShiAnim(true);
}

void ECPage04::guideStep(int tipsIndex) {
    if (tipsIndex == PointAtSign) startRoutine(guideTo(paiziBtns[0], 0));
    if (tipsIndex == SignHeard) startRoutine(guideTo(kuangBtns[0], 1.5f));
    if (tipsIndex == JourneySeen) finishGuide();
}

// Shuts off the three button lists before the wait and then reopens one control, so no other tap
// can interrupt the step.
Routine ECPage04::guideTo(ObjectRef control, float delay) {
    hideHand();
    setBtnsEnable(false);
    if (delay > 0) co_await seconds(delay);
    setTrigger(control, true);
    pointAt(control);
}

void ECPage04::setBtnsEnable(bool enable) {
    setTriggers(kuangBtns, enable);
    setTriggers(zhiwuBtns, enable);
    setTriggers(paiziBtns, enable);
}

void ECPage04::PaiZhiDownEvent(size_t index) {
    play(LifeEC04_PaiZiDonw, static_cast<int>(index), SoundPlayType::Only);
    GameInputControll(SignHeard, 0);
}

void ECPage04::SeedBtnAction(size_t index) {
    hideHand();
    // Has to come before the play at the end, or it would cut off this frame's own sound.
    SoundManager::Ins->StopAll();
    setTrigger(kuangBtns[index], false);
    SetTiShiAnim(false);
    BookTools::StopScaleAnim();
    seedAnims[index]->setBool(AnimatorValue::isPlay, true);
    overIndex.insert(index);
    GameInputControll(JourneySeen, kJourneyTime);
    play(LifeEC04_huakuangnei, static_cast<int>(index));
}

bool ECPage04::onClipCall(std::string_view name, float argument) {
    if (name == "EC04SeedAnimEvent") {
        startRoutine(IESeedAnimEvent(static_cast<size_t>(argument)));
    } else if (name == "EC04ZhiWuAnimEvent") {
        ZhiWuAnimEvent(static_cast<size_t>(argument));
    } else {
        return GameBookPage::onClipCall(name, argument);
    }
    return true;
}

Routine ECPage04::IESeedAnimEvent(size_t index) {
    co_await seconds(1);
    showFromStart(zhiwuAnims.at(index));
    play(LifeECPublic_SeedRuKengGrow, SoundPlayType::Only);
    seedAnims[index]->setBool(AnimatorValue::isPlay, false);
}

/// `number` counts the frames from 1.
void ECPage04::ZhiWuAnimEvent(size_t number) {
    // The seed clips' number is used as it is, but here 1 means frame 0. A 0 would wrap to the
    // largest size_t and make at() throw.
    const size_t index = number - 1;
    zhiwuBtns.at(index)->setActive(true);
    setTriggers({zhiwuBtns[index], paiziBtns[index]}, true);
    // Checked once the plant has grown, not at the tap. As a set, overIndex does not count a
    // repeated frame twice.
    if (overIndex.size() == kuangBtns.size()) {
        GameOver(2);
    } else {
        SetTiShiAnim(true);
    }
}

void ECPage04::ZhiWuBtnDownEvent(size_t index) {
    SetTiShiAnim(true);
    seedAnims[index]->setTrigger(AnimatorValue::isTrigger);
    setTrigger(kuangBtns[index], true);
    zhiwuAnims[index]->setActive(false);
}

void ECPage04::SetTiShiAnim(bool hint) {
    for (size_t i = 0; i < seedAnims.size(); ++i) {
        // With frame 1 already seen, a hint request gives on, off, on; a false request turns all
        // the hints off.
        seedAnims[i]->setBool(AnimatorValue::isTiShi, hint && !overIndex.contains(i));
    }
}

void ECPage04::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    // Must be emptied before the loop: ZhiWuBtnDownEvent calls SetTiShiAnim, which leaves out the
    // frames found here.
    overIndex.clear();
    for (size_t i = 0; i < seedAnims.size(); ++i) {
        seedAnims[i]->setBool(AnimatorValue::isPlay, false);
        ZhiWuBtnDownEvent(i);
    }
}

}  // namespace lumo
