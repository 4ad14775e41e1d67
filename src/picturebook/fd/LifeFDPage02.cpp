/*
 * Runs a page where one piece of moss is dragged onto frames, again and again. TaiXianBtnDoenEvent
 * starts a drag, onUpdate carries it on through DragObj, and a drop on a frame starts that frame's
 * animation. IEInviokGameUpdate then waits for the clip's length, shows the sign and brings the
 * moss back for the next drag. nowIndex holds the frame being told and overIndex the frames
 * filled, whose number decides the end. A frame's button hints at the drop while the frame is
 * unfilled and sends its sign on a trip afterwards.
 */
#include <algorithm>
#include <set>

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "picturebook/DragCollider.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/fd/ClipNames.h"
#include "picturebook/fd/LifeFDSounds.h"

namespace lumo {
namespace {

using enum LifeFDSoundType;
using enum SoundPlayType;

constexpr float kTitleTime = 2.5f;
constexpr float kHomeTime = 0.5f;
constexpr float kHintTime = 2;
constexpr float kSignTrip = 1.5f;
// Two loops of 1.5 s make 3 s, so this lock outlasts the trip by half a second.
constexpr float kSignTripLock = 3.5f;
constexpr int kSignTripLoops = 2;
/// Sorting orders of a home: at rest, and while its picture is told in front of the others.
constexpr int kRestOrder = 1;
constexpr int kFrontOrder = 4;

/// The moss is dragged into picture frames, each a place where moss lives. Each frame then plays its home and keeps a
/// sign; the page is over when every frame is filled.
class LifeFDPage02 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("AllAnim", AllAnim);
        field("ChangJingObjs", ChangJingObjs);
        field("paizisArr", paizisArr);
        field("taixian", taixian);
        field("taixianPos", taixianPos);
        field("XiangKuangColliers", XiangKuangColliers);
        field("XiangKuangBtns", XiangKuangBtns);
    }

    bool onClipCall(std::string_view name, float argument) override {
        if (name != "FD02AnimOverEvent") return GameBookPage::onClipCall(name, argument);
        // Lowers the home that DragObj raised in front of the others.
        AnimaOverEvent();
        return true;
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        overIndex.clear();
        AllAnim->setTrigger(AnimatorValue::isTrigger_Awake);
        AllAnim->reset();
        // Called directly, so that the homes are at rest even if the reset animator sends no
        // event.
        AnimaOverEvent();
        for (const ObjectRef& sign : paizisArr) sign->setActive(false);
    }

private:
    void initPageInfo() override {
        curPageTipsEventType = TipsEventType::GameLife_FD02;
        replayOnSpace = true;
    }

    void PageAwake() override {
        GameBookPage::PageAwake();
        BookTools::TriggerAddAction(taixian, [this] { TaiXianBtnDoenEvent(); });
        setTrigger(taixian, false);
        for (int i = 0; i < std::ssize(XiangKuangBtns); ++i) {
            BookTools::TriggerAddAction(XiangKuangBtns[i], [this, i] { XiangKuangBtnsDownEvent(i); });
            setTrigger(XiangKuangBtns[i], false);
        }
        for (const ObjectRef& sign : paizisArr) sign->setActive(false);
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(kTitleTime);
        GameInputControll(0, 0);
        setTriggers(XiangKuangBtns, true);
        AllAnim->setBool(AnimatorValue::isPlay, true);
    }

    void PlayTitleSound() override { sayTitle(LifeFD02_TitleVoice, kTitleTime, Only); }

    void freeStep(int) override { setTrigger(taixian, true); }

    void guideStep(int tipsIndex) override {
        setTrigger(taixian, true);
        // Steps other than 0 open the moss without the hint and the voice.
        if (tipsIndex != 0) return;
        slideHint(0);
        play(LifeFD02_Click_tishi, Only);
        book().holdInput(kHintTime);
    }

    void slideHint(int frame) {
        TipsManager::ins->TipsSlideActionEx(taixianPos->position(), XiangKuangColliers[frame]->position(), taixian);
    }

    void TaiXianBtnDoenEvent() {
        PublickSoundsController::Ins->PlayUserOnClick(this);
        // The moss may still be flying home from a missed drop, and that tween would pull it off
        // the finger.
        Tween::killAll(taixian);
        hideHand();
        nowDragType = DragState::Ing;
    }

    void onUpdate() override {
        // A window over the page takes no drop.
        const bool windowOpen = AlertWndMgr::getInstance().isShowingWnd();
        // Has to run before DragObj, whose drop test skips disabled colliders: with a window open
        // the moss finds no frame and goes home.
        for (const ObjectRef& frame : XiangKuangColliers) frame->component<BoxCollider>()->setEnabled(!windowOpen);
        DragObj();
    }

    void DragObj() {
        if (nowDragType != DragState::Ing) return;
        taixian->setPosition(Input::get().worldPosition());
        if (Input::get().held()) return;
        nowDragType = DragState::Realy;

        const auto frame = ranges::find(XiangKuangColliers, frameUnderMoss());
        if (frame == XiangKuangColliers.end()) {
            Tween::move(taixian, taixianPos->position(), kHomeTime);
            return;
        }
        // The position in XiangKuangColliers is the frame's number in the other lists too: the
        // third frame gives 2, home 2 and the clip named "02".
        nowIndex = static_cast<int>(frame - XiangKuangColliers.begin());
        AllAnim->setFloat(AnimatorValue::Blend, static_cast<float>(nowIndex));
        AllAnim->setTrigger(AnimatorValue::isTrigger);
        play(LifeFD02_Scene, nowIndex, Only);
        const float t = BookTools::GetClipLength(AllAnim, twoDigits(nowIndex));
        ChangJingObjs[nowIndex]->order = kFrontOrder;
        // The input lock and the routine started below share the clip's length, so the moss comes
        // back as input does.
        GameInputControll(kNoStep, t);
        // A set, so filling the same frame again does not bring the end nearer.
        overIndex.insert(nowIndex);
        startRoutine(IEInviokGameUpdate(t));
        finishGuide();
    }

    ObjectRef frameUnderMoss() const {
        for (const ObjectRef& frame : XiangKuangColliers) {
            const Ref<BoxCollider> box = frame->component<BoxCollider>();
            if (box->enabled() && box->shape().contains(taixian->position())) return frame;
        }
        return {};
    }

    Routine IEInviokGameUpdate(float waitTime) {
        taixian->setActive(false);
        co_await seconds(waitTime);
        // nowIndex still means the same frame after the wait, because the hidden moss cannot start
        // another drag.
        paizisArr[nowIndex]->setActive(true);
        taixian->setActive(true);
        taixian->setPosition(taixianPos->position());
        if (overIndex.size() == XiangKuangColliers.size()) GameOver(0.5f);
    }

    void AnimaOverEvent() {
        for (const Ref<SortingGroup>& home : ChangJingObjs) home->order = kRestOrder;
    }

    void XiangKuangBtnsDownEvent(int index) {
        if (!overIndex.contains(index)) {
            slideHint(index);
            return;
        }
        Log::info("qvtest PlaySoundOnce LifeFD02_iconClick index=" + std::to_string(index));
        play(LifeFD02_iconClick, index, Only);
        const ObjectRef sign = paizisArr[index];
        Tween::killAll(sign);
        // Taken as the place to return to, which is right while the sign is at rest; the lock
        // below keeps a second tap off during the trip.
        const Vec2 home = sign->localPosition;
        // The gap is measured in world units and turned into local ones: at 100 pixels per unit, a
        // gap of 2 becomes 200. The second Yoyo loop brings the sign back home.
        const Vec2 into = home + (XiangKuangColliers[index]->position() - sign->position()) * kPixelsPerUnit;
        Tween::moveLocal(sign, into, kSignTrip).ease(Ease::OutExpo).loops(kSignTripLoops, LoopType::Yoyo);
        Tween::scale(sign, 0.5f, kSignTrip).ease(Ease::OutExpo).loops(kSignTripLoops, LoopType::Yoyo);
        GameInputControll(kNoStep, kSignTripLock);
    }

    Ref<Animator> AllAnim;
    std::vector<Ref<SortingGroup>> ChangJingObjs;
    std::vector<ObjectRef> paizisArr;
    ObjectRef taixian;
    ObjectRef taixianPos;
    std::vector<ObjectRef> XiangKuangColliers;
    std::vector<ObjectRef> XiangKuangBtns;

    int nowIndex = 0;
    DragState nowDragType = DragState::Realy;
    std::set<int> overIndex;
};
LUMO_COMPONENT(LifeFDPage02);

}  // namespace
}  // namespace lumo
