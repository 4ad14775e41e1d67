/*
 * Runs a page where tapping a card plays the matching scene on the big peach. After the title the
 * peach wakes, the untapped cards are hinted and the guide points at the first. A card tap goes
 * through BtnAction and a delayed routine, a tap on the peach starts its scene directly, and both
 * end in TaiZiAnimEvent, which frees the cards again and checks for the end. overIndex is the
 * shared record: it drives the hints and decides when the page is over.
 */
#include "picturebook/ff/LifeFFPage02.h"

#include <algorithm>

#include "core/ui/BookTools.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Fields.h"
#include "picturebook/ff/LifeFFSounds.h"

namespace lumo {
namespace {

using enum LifeFFSoundType;

constexpr float kTitleTime = 2;
constexpr float kPeachWakes = 4.8f;
constexpr float kCardToPeach = 1;
constexpr float kSceneTime = 2;
/// The peach's scenes, by part: the pit, the skin, the flesh.
constexpr std::array<const char*, 3> kScenes{"02_kou zhong", "03_bo pi", "04_chi rou"};

}  // namespace

LUMO_COMPONENT(LifeFFPage02);

void LifeFFPage02::fields(Fields& field) {
    GameBookPage::fields(field);
    field("Buttons", Buttons);
    field("taoziAnims", taoziAnims);
    field("ButtonsAnim", ButtonsAnim);
    field("taoziBtn", taoziBtn);
}

void LifeFFPage02::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_FF02;
    replayOnSpace = true;
}

void LifeFFPage02::PageAwake() {
    GameBookPage::PageAwake();
    // One index ties a card to its peach part, so taoziBtn needs at least as many entries as
    // Buttons, in the same order.
    for (int i = 0; i < std::ssize(Buttons); ++i) {
        Buttons[i]->setActive(true);
        BookTools::TriggerAddAction(Buttons[i], [this, i] { BtnAction(i); });
        BookTools::TriggerAddAction(taoziBtn[i], [this, i] { startRoutine(IETaoZiBtnDownEventt(i)); });
    }
}

void LifeFFPage02::PageStart() {
    GameBookPage::PageStart();
    game->setActive(true);
}

Routine LifeFFPage02::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    taoziAnims->setBool(AnimatorValue::isPlay, true);
    play(LifeFF02_Awake, SoundPlayType::Only);
    co_await seconds(kPeachWakes);
    SetTiShiAnim(true);
    co_await IEGameInputControll(0, 0);
}

void LifeFFPage02::PlayTitleSound() {
    sayTitle(LifeFF02_TitleVoice, kTitleTime, SoundPlayType::Only);
}

void LifeFFPage02::setBtnsEnable(bool enable) {
    setTriggers(Buttons, enable);
    setTriggers(taoziBtn, enable);
}

void LifeFFPage02::guideStep(int tipsIndex) {
    if (tipsIndex != 0) return;
    setTrigger(Buttons[0], true);
    pointAt(Buttons[0]);
}

void LifeFFPage02::BtnAction(int index) {
    finishGuide();
    // Asked before the card is recorded, so each card enters overIndex once; the end check
    // compares sizes and would be wrong with duplicates.
    if (tapped(index)) {
        ButtonsAnim[index]->setTrigger(AnimatorValue::isTrigger);
    } else {
        overIndex.push_back(index);
        ButtonsAnim[index]->setBool(AnimatorValue::isPlay, true);
    }
    // The cards stay shut until TaiZiAnimEvent, 1 + 2 = 3 seconds later, so a second card cannot
    // change the peach's index in the middle of a scene.
    setTriggers(Buttons, false);
    SetTiShiAnim(false);
    startRoutine(IEcadeAnimEvemt(index));
    play(LifeFF02_CardClick, index, SoundPlayType::Only);
}

Routine LifeFFPage02::IEcadeAnimEvemt(int index) {
    co_await seconds(kCardToPeach);
    taoziAnims->setInteger(AnimatorValue::index, index);
    taoziAnims->setTrigger(AnimatorValue::isTrigger);
    co_await seconds(kSceneTime);
    TaiZiAnimEvent(index);
}

Routine LifeFFPage02::IETaoZiBtnDownEventt(int index) {
    play(LifeFF02_AnimPlay, index, SoundPlayType::Only);
    SetTiShiAnim(false);
    Log::info("qvtest index=" + std::to_string(index));
    // An index above 2 is held to the last scene, so `at` stays in range.
    taoziAnims->play(kScenes.at(std::min<size_t>(static_cast<size_t>(index), kScenes.size() - 1)));
    co_await seconds(kSceneTime);
    TaiZiAnimEvent(index);
}

void LifeFFPage02::TaiZiAnimEvent(int index) {
    setTriggers(Buttons, true);
    setTrigger(taoziBtn[index], true);
    SetTiShiAnim(true);
    if (overIndex.size() == Buttons.size()) GameOver(0);
}

bool LifeFFPage02::tapped(int card) const {
    return ranges::find(overIndex, card) != overIndex.end();
}

void LifeFFPage02::SetTiShiAnim(bool isTishi) {
    for (int i = 0; i < std::ssize(ButtonsAnim); ++i) {
        ButtonsAnim[i]->setBool(AnimatorValue::isTiShi, isTishi && !tapped(i));
    }
}

void LifeFFPage02::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    // Cleared before SetTiShiAnim, which skips cards still listed here; otherwise no card would be
    // hinted on the replay.
    overIndex.clear();
    for (const Ref<Animator> card : ButtonsAnim) card->setBool(AnimatorValue::isPlay, false);
    taoziAnims->setBool(AnimatorValue::isPlay, true);
    SetTiShiAnim(true);
}

}  // namespace lumo
