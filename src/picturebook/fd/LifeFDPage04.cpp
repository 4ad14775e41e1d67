/*
 * Runs a picture book page on which each sign opens a scene with a bubble and a frame. Control
 * passes by index through three taps: paiziBtnDownEvent opens the home and starts its scene,
 * qipaoBtnsDownEvent opens the bubble and counts the home, and KuangBtnsDownEvent closes the home
 * and frees its sign. The arrays are parallel, so one index must name the same home in all of
 * them. onUpdate starts the background sound of nowIndex after isPlayingBgSound has been cleared.
 */
#include <array>
#include <set>

#include "core/guide/TipsManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BookTools.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/fd/ClipNames.h"
#include "picturebook/fd/LifeFDSounds.h"

namespace lumo {
namespace {

using enum LifeFDSoundType;
using enum SoundPlayType;

constexpr float kTitleTime = 2;
/// Input stays off while a found moss is told, and its frame can be tapped after.
constexpr float kFoundTime = 4;
/// The wait before the reward, by the home whose moss is found last: time for its line to end.
constexpr std::array<float, 6> kOverWait{5.0f, 6.1f, 6.9f, 6.6f, 6.5f, 5.0f};
constexpr float kOtherOverWait = 0.5f;
constexpr std::array kBackgrounds{LifeFD04_sceneBg1, LifeFD04_sceneBg2, LifeFD04_sceneBg3,
                                  LifeFD04_sceneBg4, LifeFD04_sceneBg5, LifeFD04_sceneBg6};

enum GuideStep { TapSign, TapBubble };

}  // namespace

/// A wooden sign of one home. Its first child's animator stands it up (`isOpen`) and makes it beckon (`isTiShi`).
class LifeFDPaiZhi04 : public Component {
public:
    ObjectRef paiziBtn;
    /// Free until it has been tapped, and again once its home is closed.
    bool isOn = true;

    void fields(Fields& field) override { field("paiziBtn", paiziBtn); }
    Ref<Animator> animator() const { return object()->child(0)->component<Animator>(); }
};
LUMO_COMPONENT(LifeFDPaiZhi04);

namespace {

/// Six signs, each opening a home of moss. A bubble in each home shows its moss up close; the page is over when every
/// bubble has been opened.
class LifeFDPage04 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("sceneAnimsArr", sceneAnimsArr);
        field("PaiZisArr", PaiZisArr);
        field("qipaoBtns", qipaoBtns);
        field("kuangBtns", kuangBtns);
    }

    // A replay is taken only from a finished page. Both sets must be emptied before GameUpdate:
    // SetTiShiAnim skips signs still in overPaiZiIndex, and a full overIndex would end the new
    // round at its first bubble.
    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        overIndex.clear();
        overPaiZiIndex.clear();
        GameUpdate();
    }

private:
    void initPageInfo() override {
        curPageTipsEventType = TipsEventType::GameLife_FD04;
        replayOnSpace = true;
    }

    void PageAwake() override {
        GameBookPage::PageAwake();
        for (int i = 0; i < std::ssize(PaiZisArr); ++i) {
            BookTools::TriggerAddAction(PaiZisArr[i]->paiziBtn, [this, i] { paiziBtnDownEvent(i); });
            PaiZisArr[i]->isOn = true;
            BookTools::TriggerAddAction(qipaoBtns[i], [this, i] { qipaoBtnsDownEvent(i); });
            BookTools::TriggerAddAction(kuangBtns[i], [this, i] { KuangBtnsDownEvent(i); });
        }
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(kTitleTime);
        isIndex0Loading = false;
        GameUpdate();
    }

    void PlayTitleSound() override { sayTitle(LifeFD04_TitleVoice, kTitleTime, Only); }

    void setBtnsEnable(bool enable) override {
        for (const Ref<LifeFDPaiZhi04>& sign : PaiZisArr) setTrigger(sign->paiziBtn, enable);
        setTriggers(qipaoBtns, enable);
        setTriggers(kuangBtns, enable);
    }

    // Serves the first start and a replay alike, so it sets every flag, whatever the last round
    // left. The signs beckon only after t seconds, the length of the clip measured here.
    void GameUpdate() {
        for (int i = 0; i < std::ssize(PaiZisArr); ++i) {
            PaiZisArr[i]->isOn = true;
            PaiZisArr[i]->animator()->setBool(AnimatorValue::isOpen, true);
            sceneAnimsArr[i]->setBool(AnimatorValue::isPlay, false);
            bubble(i)->setOn(false);
        }
        const float t = signClip("mupai00_00");
        GameInputControll(TapSign, t);
        after(t, [this] { SetTiShiAnim(true); });
    }

    // Takes the length from the first sign on behalf of all: the signs must share their clips'
    // lengths, and PaiZisArr must not be empty.
    float signClip(std::string_view name) const { return BookTools::GetClipLength(PaiZisArr[0]->animator(), name); }

    // Passing true moves only the signs not yet tapped in this round: with 0 and 3 in
    // overPaiZiIndex, signs 1, 2, 4 and 5 beckon. Passing false stops them all.
    void SetTiShiAnim(bool isTishi) {
        for (int i = 0; i < std::ssize(PaiZisArr); ++i) {
            PaiZisArr[i]->animator()->setBool(AnimatorValue::isTiShi, isTishi && !overPaiZiIndex.contains(i));
        }
    }

    void guideStep(int tipsIndex) override {
        if (tipsIndex == TapSign) {
            setTrigger(PaiZisArr[0]->paiziBtn, true);
            pointAt(PaiZisArr[0]->paiziBtn);
        } else if (tipsIndex == TapBubble && nowIndex >= 0) {
            TipsManager::ins->TipsClickAction(qipaoBtns[nowIndex]->position(), curPageTipsEventType);
        }
    }

    void paiziBtnDownEvent(int index) {
        const Ref<LifeFDPaiZhi04> sign = PaiZisArr[index];
        // The setBtnsEnable(true) in qipaoBtnsDownEvent frees the triggers of all signs, the open
        // home's too; this check keeps that home from being opened twice.
        if (!sign->isOn) return;
        hideHand();
        overPaiZiIndex.insert(index);
        SoundManager::Ins->StopAll();
        PublickSoundsController::Ins->PlayUserOnClick(this);
        play(LifeFD04_Scene, index, Only);
        nowIndex = index;
        isPlayingBgSound = false;
        sign->isOn = false;
        setTrigger(sign->paiziBtn, false);
        sign->animator()->setBool(AnimatorValue::isOpen, false);

        const float t0 = signClip("mupai_00");
        const float t1 = BookTools::GetClipLength(sceneAnimsArr[index], twoDigits(index) + "_01_Animations");
        // The order counts: everything is shut first and this home's bubble freed after, or it
        // would be shut with the rest.
        setBtnsEnable(false);
        setTrigger(qipaoBtns[index], true);
        SetTiShiAnim(false);
        GameInputControll(TapBubble, t0 + t1);
        Log::info("qvtest IEpaiziBtnDownEvent waitTime0=" + std::to_string(t0) + " waitTime1=" + std::to_string(t1));
        // The scene waits t0 for the sign's clip and then plays for t1, so the bubble step is
        // given t0 + t1: 0.5 and 2 seconds would make 2.5. The index is captured by value, so the
        // callback keeps to its own home.
        after(t0, [this, index] {
            sceneAnimsArr[index]->setBool(AnimatorValue::isPlay, true);
            sceneAnimsArr[index]->setTrigger(AnimatorValue::isTrigger);
            const Vec2 at = qipaoBtns[index]->position();
            Log::info("qvtest qipaoBtnScaleAnimCor index=" + std::to_string(index) + " qipaoImgs[index].transform=(" +
                      std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
        });
    }

    void qipaoBtnsDownEvent(int index) {
        PublickSoundsController::Ins->PlayUserOnClick(this);
        finishGuide();
        if (bubble(index)->isOn()) {
            Log::info("qvtest qipaoBtnsDownEvent PlaySoundOnce inde=" + std::to_string(index));
            play(LifeFD04_Taixianqipao, index, Only);
            return;
        }
        play(LifeFD04_Pai, index, Only);
        setBtnsEnable(true);
        // The frame of this home is freed when the moss has been told.
        setTrigger(kuangBtns[index], false);
        bubble(index)->setOn(true);
        BookTools::StopScaleAnim();
        sceneAnimsArr[index]->setTrigger(AnimatorValue::isTrigger_1);
        GameInputControll(kNoStep, kFoundTime);
        after(kFoundTime, [this, index] {
            SetTiShiAnim(true);
            setTrigger(kuangBtns[index], true);
        });
        overIndex.insert(index);
        // The set counts a home once, however often its bubble is opened. If home 2 is the last of
        // six, the reward waits kOverWait[2], 6.9 seconds; an index of 6 or more would take
        // kOtherOverWait.
        if (overIndex.size() == sceneAnimsArr.size()) {
            GameOver(index < std::ssize(kOverWait) ? kOverWait[index] : kOtherOverWait);
        }
    }

    // The sign becomes free again but stays in overPaiZiIndex, so its home can be reopened though
    // it no longer beckons. If the bubble is already closed, the tap only switches the frame's
    // trigger off.
    void KuangBtnsDownEvent(int index) {
        if (bubble(index)->isOn()) {
            bubble(index)->setOn(false);
            setTrigger(qipaoBtns[index], false);
            PaiZisArr[index]->isOn = true;
            setTrigger(PaiZisArr[index]->paiziBtn, true);
            PaiZisArr[index]->animator()->setBool(AnimatorValue::isOpen, true);
            sceneAnimsArr[index]->setBool(AnimatorValue::isPlay, false);
            GameInputControll(kNoStep, signClip("mupai_01"));
        }
        setTrigger(kuangBtns[index], false);
    }

    // The flag is a latch, so the background is asked for once and not every frame. Leaving the
    // page clears it, and coming back starts the sound again. Until a sign is tapped nowIndex is
    // -1 and nothing plays.
    void onUpdate() override {
        if (!isCurrent()) {
            isPlayingBgSound = false;
            return;
        }
        if (isPlayingBgSound) return;
        isPlayingBgSound = true;
        if (nowIndex < 0 || (nowIndex == 0 && isIndex0Loading)) return;
        play(kBackgrounds.at(nowIndex), Overlap);
    }

    Ref<Toggle> bubble(int index) const { return qipaoBtns[index]->component<Toggle>(); }

    std::vector<Ref<Animator>> sceneAnimsArr;
    std::vector<Ref<LifeFDPaiZhi04>> PaiZisArr;
    std::vector<ObjectRef> qipaoBtns;
    std::vector<ObjectRef> kuangBtns;

    int nowIndex = -1;
    std::set<int> overIndex;
    std::set<int> overPaiZiIndex;
    bool isPlayingBgSound = false;
    bool isIndex0Loading = true;
};
LUMO_COMPONENT(LifeFDPage04);

}  // namespace
}  // namespace lumo
