/*
 * Runs two sides of three films, of which at most one is begun at a time. A button tap starts its
 * film or flips it between running and paused, a clip call reports its end, and a turn of the
 * switch stops the films and hands them the new side. `begun` ties these paths together: stopFilms
 * and the clip call empty it, and while it is filled that film is running or paused. Two sets
 * remember the started and the ended films by side, for the end of the page and for the hints.
 */
#include "picturebook/SideFilms.h"

#include "core/sound/SoundManager.h"
#include "core/ui/BookTools.h"
#include "engine/scene/Fields.h"
#include "picturebook/AnimatorValue.h"

namespace lumo {

void SideFilmsPage::fields(Fields& field) {
    GameBookPage::fields(field);
    field(m_filmsField, films);
    field("switchBtn", switchBtn);
    field("playBtns", playBtns);
    field("paiziBtns", paiziBtns);
}

void SideFilmsPage::setBtnsEnable(bool enable) {
    setTriggers(playBtns, enable);
    setTriggers(paiziBtns, enable);
    switchBtn->setEventEnable(enable);
}

void SideFilmsPage::PageAwake() {
    GameBookPage::PageAwake();
    switchBtn->switchBtnAction = [this] { SwitchChiBtnDownEvent(); };
    switchBtn->iconBtnAction = [this](int icon) { playSide(icon); };
    for (int i = 0; i < kFilmsPerSide; ++i) {
        BookTools::TriggerAddAction(playBtns[i], [this, i] { PlayBtnDownEvent(i); });
        BookTools::TriggerAddAction(paiziBtns[i], [this, i] { playSign(i); });
    }
    // Until the intro, which gives input back.
    setInputEnable(false);
}

Routine SideFilmsPage::IEStartBtnOnClick() {
    co_await introTitle(2);
    // Called without a tap, so that the first side is announced and its films are set up just as
    // after a turn.
    SwitchChiBtnDownEvent();
    co_await IEGameInputControll(TapPlay, 2);
}

void SideFilmsPage::guideStep(int tipsIndex) {
    setTriggers(playBtns, false);
    if (tipsIndex == TapPlay) {
        setTrigger(playBtns[0], true);
        pointAt(playBtns[0]);
    } else {
        switchBtn->setEventEnable(true);
        pointAt(switchBtn->leftBtn->object());
    }
}

void SideFilmsPage::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    stopFilms();
    overIndex.clear();
    ended.clear();
    SetPlayBtnTiShiAnim(true);
}

void SideFilmsPage::onUpdate() {
    if (begun && !inView()) stopFilms();
}

bool SideFilmsPage::onClipCall(std::string_view name, float argument) {
    if (name != m_filmOverCall) return GameBookPage::onClipCall(name, argument);
    // begun is emptied before onAnimOver runs, so the next tap on this film starts it afresh
    // instead of resuming it. A call that comes after stopFilms finds it empty and is dropped.
    if (begun) onAnimOver(*std::exchange(begun, std::nullopt));
    return true;
}

void SideFilmsPage::SwitchChiBtnDownEvent() {
    onSwitch();
    stopFilms();
    for (const Ref<Animator>& film : films) {
        film->setInteger(AnimatorValue::isRightInt, side());
        film->setTrigger(AnimatorValue::isTrigger);
    }
    if (side() == 1) finishGuide();
    SetPlayBtnTiShiAnim(true);
    after(0.5f, [this] {
        switchBtn->IconAnimTiShi();
        playSide(side());
    });
}

void SideFilmsPage::stopFilms() {
    SoundManager::Ins->StopAll();
    begun.reset();
    for (int i = 0; i < kFilmsPerSide; ++i) {
        films[i]->setBool(AnimatorValue::isPlay, false);
        // A pause leaves the animator off, so it is switched on again for whatever follows.
        films[i]->setEnabled(true);
        toggleOf(i)->setOn(false);
    }
}

void SideFilmsPage::PlayBtnDownEvent(int index) {
    hideHand();
    if (guiding()) setTrigger(playBtns[0], false);
    // The toggle still holds the state before the tap, so its negation pauses a running film and
    // resumes a paused one.
    if (begun == index) return setRunning(index, !toggleOf(index)->isOn());

    // stopFilms empties begun, so it must run before the new index is stored.
    stopFilms();
    begun = index;
    overIndex.insert({side(), index});
    onFilmStart(index);
    films[index]->setBool(AnimatorValue::isPlay, true);
    films[index]->restart();
    setRunning(index, true);
    playFilm(index);
}

void SideFilmsPage::setRunning(int index, bool running) {
    toggleOf(index)->setOn(running);
    films[index]->setEnabled(running);
    running ? SoundManager::Ins->GoOnAll() : SoundManager::Ins->PauseAll();
    SetPlayBtnTiShiAnim(!running);
}

void SideFilmsPage::onAnimOver(int index) {
    GameInputControll(TapArrow, 0);
    ended.insert({side(), index});
    toggleOf(index)->setOn(false);
    SetPlayBtnTiShiAnim(true);
    // overIndex grows as films start but is checked only when one ends. With 2 * 3 = 6 different
    // films in it the page is over; a replay adds nothing, as it is a set.
    if (overIndex.size() == 2 * kFilmsPerSide) GameOver(0.5f);
}

void SideFilmsPage::SetPlayBtnTiShiAnim(bool isTiShi) {
    for (int i = 0; i < kFilmsPerSide; ++i) {
        playBtns[i]->component<Animator>()->setBool(AnimatorValue::isTiShi, isTiShi && !ended.contains({side(), i}));
    }
}

}  // namespace lumo
