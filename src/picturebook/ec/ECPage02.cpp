/*
 * Lets each seed run its own cycle, with one index shared by the button, animator and plot lists.
 * A tap on a seed starts its growth and, four seconds later, opens its two stages for taps.
 * Tapping a stage withdraws it and clears its flag in seedDate; when both flags are clear,
 * ResetSeed() starts the routine that takes the animator back. overIndex holds the seeds grown so
 * far, which decides both the hint and the end of the game.
 */
#include "picturebook/ec/ECPage02.h"

#include "core/ui/BookTools.h"
#include "engine/scene/Fields.h"
#include "picturebook/ec/ECAnimEvent.h"
#include "picturebook/ec/LifeECSoundsController.h"

namespace lumo {
namespace {

constexpr float kTitleTime = 2;
constexpr float kGrowTime = 4;
// Half a second longer than the growth, so the guide step comes after the stages have been opened.
constexpr float kSeedLineTime = 4.5f;
constexpr float kOverWait = 6;

enum GuideStep { PointAtSeed, SeedHasGrown };

}  // namespace

LUMO_COMPONENT(ECPage02);

void ECPage02::fields(Fields& field) {
    GameBookPage::fields(field);
    field("seedBtns", seedBtns);
    field("seedAnims", seedAnims);
    field("miaoBtns", miaoBtns);
    field("chengshuBtns", chengshuBtns);
}

void ECPage02::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_EC02;
    replayOnSpace = true;
}

void ECPage02::PageAwake() {
    GameBookPage::PageAwake();
    seedDate.resize(seedBtns.size());
    // The other two button lists are read without a bounds check and must be at least as long as
    // seedBtns.
    for (size_t i = 0; i < seedBtns.size(); ++i) {
        BookTools::TriggerAddAction(seedBtns[i], [this, i] { startRoutine(IESeedBtnDownEvent(i)); });
        BookTools::TriggerAddAction(miaoBtns[i], [this, i] { MiaoBtnDownEvent(i); });
        BookTools::TriggerAddAction(chengshuBtns[i], [this, i] { ChengShuBtnDownEvent(i); });
    }
}

void ECPage02::PlayTitleSound() {
    sayTitle(LifeECSoundType::LifeEC02_TitleVoice, kTitleTime, SoundPlayType::Only);
}

Routine ECPage02::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    game->setActive(true);
    SetTiShiAnim(true);
    GameInputControll(PointAtSeed, 0);
}

void ECPage02::guideStep(int tipsIndex) {
    if (tipsIndex == PointAtSeed) {
        setTrigger(seedBtns[0], true);
        pointAt(seedBtns[0]);
    } else {
        finishGuide();
    }
}

void ECPage02::setBtnsEnable(bool enable) {
    setTriggers(seedBtns, enable);
    setTriggers(miaoBtns, enable);
    setTriggers(chengshuBtns, enable);
}

Routine ECPage02::IESeedBtnDownEvent(size_t index) {
    hideHand();
    LifeECSoundsController::PlayLifeEC02SeedOnCilck(this, index);
    SetTiShiAnim(false);
    // A seed that has grown already grows anew, with both of its stages.
    clearPlot(index);
    // clearPlot() has stopped the old reset by now; left running, it would lower isPlay in the
    // middle of the new growth.
    seedDate[index] = {.miao = true, .chengshu = true, .reset = {}};
    seedAnims[index]->setBool(AnimatorValue::isPlay, true);
    GameInputControll(SeedHasGrown, kSeedLineTime);

    // Counted at the tap, not after the growth. Growing the same seed twice adds nothing to the
    // set.
    overIndex.insert(index);
    if (overIndex.size() == seedBtns.size()) GameOver(kOverWait);

    co_await seconds(kGrowTime);
    // Opens only this seed's stages; the hint returns for seeds not yet grown.
    setTriggers({miaoBtns[index], chengshuBtns[index]}, true);
    SetTiShiAnim(true);
}

void ECPage02::MiaoBtnDownEvent(size_t index) {
    seedAnims[index]->setBool(AnimatorValue::isPlay_1, true);
    seedDate[index].miao = false;
    ResetSeed(index);
    startRoutine(withdraw(miaoBtns[index], seedAnims[index]->clipLength("tui1")));
}

void ECPage02::ChengShuBtnDownEvent(size_t index) {
    seedAnims[index]->setBool(AnimatorValue::isPlay_2, true);
    seedDate[index].chengshu = false;
    ResetSeed(index);
    startRoutine(withdraw(chengshuBtns[index], seedAnims[index]->clipLength("tui2")));
}

Routine ECPage02::withdraw(ObjectRef stage, float clipLength) {
    // Closed before the clip plays, so a second tap cannot withdraw the same stage twice.
    setTrigger(stage, false);
    PublickSoundsController::Ins->PlayUserOnClick(this);
    co_await seconds(clipLength);
    stage->setActive(false);
}

void ECPage02::ResetSeed(size_t index) {
    Plot& plot = seedDate[index];
    // The first stage tapped leaves one flag set and nothing happens; the second starts the reset.
    // Its handle is kept so that clearPlot() can stop it.
    if (!plot.miao && !plot.chengshu) plot.reset = startRoutine(IEResetSeed(index));
}

Routine ECPage02::IEResetSeed(size_t index) {
    co_await seconds(0.7f);
    // isPlay falls 0.3 s before the two stage flags, and the whole reset takes one second.
    seedAnims[index]->setBool(AnimatorValue::isPlay, false);
    co_await seconds(0.3f);
    seedAnims[index]->setBool(AnimatorValue::isPlay_1, false);
    seedAnims[index]->setBool(AnimatorValue::isPlay_2, false);
}

void ECPage02::clearPlot(size_t index) {
    seedDate[index].reset.stop();
    showFromStart(seedAnims[index]->object());
}

void ECPage02::SetTiShiAnim(bool hint) {
    for (size_t i = 0; i < seedAnims.size(); ++i) {
        // Example: with seeds 0 and 2 in overIndex, only 1 and 3 show the hint.
        seedAnims[i]->setBool(AnimatorValue::isTiShi, hint && !overIndex.contains(i));
    }
}

void ECPage02::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    // Must come before SetTiShiAnim(), or the seeds of the last round would get no hint.
    overIndex.clear();
    for (size_t i = 0; i < seedAnims.size(); ++i) clearPlot(i);
    SetTiShiAnim(true);
}

}  // namespace lumo
