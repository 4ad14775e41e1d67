/*
 * Leads through a tree's rings from index 0 upward. offerRing shows one ring and makes it beckon;
 * pressing it draws its line, tells its year and then offers the next, and the last ring ends the
 * page. That chain runs in routines, so a new round must stop them before it resets the rings. One
 * ring index selects the button, line clip, voice and scene blend alike, and nowIndex keeps the
 * last one pressed so that the icon can repeat its voice.
 */
#include "picturebook/tt/TTPage04.h"

#include "core/ui/BookTools.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Fields.h"
#include "picturebook/tt/LifeTTSounds.h"

namespace lumo {
namespace {

using enum LifeTTSoundType;

constexpr float kOpeningTime = 1.6f;
/// Input stays off this long once a ring's line is drawn.
constexpr float kYearPause = 4;

bool isGoodYear(int ring) {
    // Good and bad years alternate: rings 0, 2 and 4 are good, 1 and 3 bad.
    return ring % 2 == 0;
}

}  // namespace

LUMO_COMPONENT(TTPage04);

void TTPage04::fields(Fields& field) {
    GameBookPage::fields(field);
    field("TreeAnim", TreeAnim);
    field("sceneAnim", sceneAnim);
    field("lineAnim", lineAnim);
    field("quansBtn", quansBtn);
    field("huanobjs", huanobjs);
    field("iconBtn", iconBtn);
}

void TTPage04::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_TT04;
    replayOnSpace = true;
}

void TTPage04::PageAwake() {
    GameBookPage::PageAwake();
    for (int i = 0; i < std::ssize(quansBtn); ++i) {
        BookTools::TriggerAddAction(quansBtn[i], [this, i] { QuanBtnAction(i); });
        quansBtn[i]->component<Image>()->alphaHitThreshold = 0.1f;
    }
    BookTools::TriggerAddAction(iconBtn, [this] { IconDownEvent(); });
    resetRings();
}

void TTPage04::resetRings() {
    TreeAnim->reset();
    sceneAnim->reset();
    sceneAnim->object()->setActive(false);
    for (const ObjectRef ring : quansBtn) ring->setActive(false);
    setTriggers(quansBtn, false);
    setTrigger(iconBtn, false);
    // kNoRing must match no ring's index, so that the comparisons in the show methods hide
    // everything.
    showHighlight(kNoRing);
    showLine(kNoRing);
}

Routine TTPage04::IEStartBtnOnClick() {
    co_await introTitle(2);
    startRoutine(IEStartBtnShow());
}

void TTPage04::PlayTitleSound() {
    sayTitle(LifeTT04_TitleVoice, 4);
}

Routine TTPage04::IEStartBtnShow() {
    TreeAnim->setBool(AnimatorValue::isPlay, true);
    play(LifeTT04_TreeOpen);
    co_await seconds(kOpeningTime);
    sceneAnim->object()->setActive(true);
    offerRing(0);
    GameInputControll(1, 0);
}

void TTPage04::guideStep(int) {
    pointAt(quansBtn[0]);
}

void TTPage04::offerRing(int index) {
    quansBtn[index]->setActive(true);
    setTrigger(quansBtn[index], true);
    // Rings offered earlier stay active but are made transparent, leaving the new one alone in
    // view.
    showTint(index);
    showHighlight(kNoRing);
    TiShiAnim(index);
}

void TTPage04::QuanBtnAction(int index) {
    play(PublicSoundType::UserOnClick);
    nowIndex = index;
    startRoutine(IEQuanBtnAction(index));
}

Routine TTPage04::IEQuanBtnAction(int index) {
    // Before the end offerRing has already tinted the ring. Once the page is over, a press can
    // jump to another ring, so tint and highlight are set here.
    if (state == PageState::Over) {
        showTint(index);
        showHighlight(index);
    }
    StopTishiAnim(index);
    setTrigger(quansBtn[index], false);
    showLine(index);
    // The clip is looked up by name, so ring 2 needs one called "xian2". Its length sets both the
    // hold on input and the wait: a line of 1.5 seconds keeps input off for 5.5.
    const float lineTime = lineAnim[index]->clipLength("xian" + std::to_string(index));
    GameInputControll(kNoStep, lineTime + kYearPause);
    finishGuide();
    co_await seconds(lineTime);
    co_await tellYear(index);

    if (index + 1 == std::ssize(quansBtn)) {
        co_await untilInView();
        GameOver(0.5f);
        setTriggers(quansBtn, true);
    } else if (state != PageState::Over) {
        setTrigger(iconBtn, true);
        offerRing(index + 1);
    }
}

// The waits add up to 1.5 + 1.8 + 2.2 = 5.5 seconds, and the caller moves on only after them.
Routine TTPage04::tellYear(int index) {
    play(LifeTT04_Year, index, SoundPlayType::Only);
    sceneAnim->setBool(AnimatorValue::isPlay, true);
    // The blend is chosen before the restart, so the scene begins with this ring's year.
    sceneAnim->setInteger(AnimatorValue::Blend, index);
    sceneAnim->restart();
    co_await seconds(1.5);
    play(isGoodYear(index) ? LifeTT04_Good : LifeTT04_Bad);
    play(isGoodYear(index) ? LifeTT05_CardGoodTianQi : LifeTT05_CardBadTianQI);
    co_await seconds(1.8);
    showHighlight(index);
    co_await seconds(2.2);
}

void TTPage04::IconDownEvent() {
    sceneAnim->setBool(AnimatorValue::isPlay, false);
    sceneAnim->setTrigger(AnimatorValue::isTrigger);
    play(PublicSoundType::UserOnClick);
    play(LifeTT04_Year, nowIndex, SoundPlayType::Only);
}

void TTPage04::TiShiAnim(int index) {
    const ObjectRef ring = quansBtn[index];
    // A ring lies between two outlines: ring 2 takes outlines 2 and 3. Neighbours share one, so it
    // is moved under the ring on offer and swells with it; huanobjs needs one more entry than
    // quansBtn.
    for (const ObjectRef outline : {huanobjs[index], huanobjs[index + 1]}) {
        outline->setParent(ring, false);
        outline->setActive(true);
    }
    Tween::scale(ring, 1.05f, 0.5f).loops(-1, LoopType::Yoyo);
}

void TTPage04::StopTishiAnim(int index) {
    // The pulse loops without end and may be stopped at any size, so it has to be killed and the
    // scale put back.
    Tween::killAll(quansBtn[index]);
    quansBtn[index]->setScale(1);
    for (const ObjectRef outline : huanobjs) outline->setActive(false);
}

void TTPage04::showTint(int index) {
    for (int i = 0; i < std::ssize(quansBtn); ++i) quansBtn[i]->component<Image>()->color.a = i == index ? 1 : 0;
}

void TTPage04::showHighlight(int index) {
    for (int i = 0; i < std::ssize(quansBtn); ++i) quansBtn[i]->child(0)->setActive(i == index);
}

void TTPage04::showLine(int index) {
    for (int i = 0; i < std::ssize(lineAnim); ++i) lineAnim[i]->object()->setActive(i == index);
    // The line's object is made active first, and kNoRing must not be used as an index.
    if (index != kNoRing) lineAnim[index]->restart();
}

void TTPage04::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    // A year still being told would otherwise carry on after the reset and bring its highlight
    // back into the new round.
    stopAllRoutines();
    resetRings();
    startRoutine(IEStartBtnShow());
}

}  // namespace lumo
