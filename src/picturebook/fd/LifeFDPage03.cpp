/*
 * Asks a row of two-choice questions, with clips, voices and timed input locks. GameUpdate sets up
 * the scene at nowIndex; a tap on a sign goes to PaiZiToggleDownEvent, which plays the choice's
 * clip and times its end. The OK button marks the answer, and procOkBtnDown judges it at once or,
 * while a clip is running, when that timer ends. A right answer leads through IEOKBtn to the next
 * scene or to GameOver, a wrong one through IEObjShake back to choosing. isXuanZhe, animPlaying
 * and isClickOkBtn carry the state between these calls.
 */
#include <array>

#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/SignQuizPage.h"
#include "picturebook/fd/ClipNames.h"
#include "picturebook/fd/LifeFDSounds.h"

namespace lumo {
namespace {

using enum LifeFDSoundType;
using enum SoundPlayType;

constexpr float kTitleVoice = 3;
constexpr float kTitleTime = 4;
constexpr float kGuidePause = 2.5f;
constexpr float kChosenScale = 1.1f;
constexpr float kChooseTime = 0.3f;
constexpr float kSoundsStop = 0.2f;
/// After a right answer: input stays off this long after the feedback, and the next scene comes 0.2 s after it.
constexpr float kRightLock = 3.2f;
constexpr float kRightSoundEarly = 0.5f;
constexpr float kNextSceneDelay = 0.7f;
/// The wrong feedback's last seconds, in which the chosen sign shakes and is put back.
constexpr float kShakeTime = 1.1f;
constexpr float kOffStage = 1500;
constexpr int kRainScene = 3;

/// Per scene, per slot: 1 where the right sign stands. The right sign is the first of each scene's two.
constexpr std::array<std::array<int, 2>, 5> kRightData{{{1, 0}, {1, 0}, {0, 1}, {1, 0}, {0, 1}}};
/// Seconds without input as each scene begins, while its question is asked.
constexpr std::array<float, 5> kSceneLock{2.5f, 3, 3, 2, 3};

// Scene 2 with "right_play" gives "02_right_play", which has to match the clip's name in the
// animator.
std::string clipName(int scene, std::string_view what) {
    return twoDigits(scene) + "_" + std::string(what);
}

/// Five questions about moss, one after another, each answered by choosing one of two signs and pressing OK.
class LifeFDPage03 : public SignQuizPage {
public:
    void RefreshGame() override {
        if (state != PageState::Over) return;
        SignQuizPage::RefreshGame();
        nowIndex = 0;
        GameUpdate();
    }

private:
    void initPageInfo() override {
        curPageTipsEventType = TipsEventType::GameLife_FD03;
        selfPageType = PagePosType::Right;
    }

    void PageAwake() override {
        SignQuizPage::PageAwake();
        nowIndex = 0;
        for (int i = 0; i < std::ssize(sceneAnimsArr); ++i) offStage(i);
        sceneAnimsArr[0]->object()->localPosition.x = 0;
        for (int i = 0; i < std::ssize(paiziTogglesArr); ++i) {
            const ObjectRef slot = paiziTogglesArr[i]->object();
            // The tap runs the choice; onValueChanged below sees to the looks, and so also follows
            // toggles that the code sets.
            BookTools::TriggerAddAction(slot, [this, i] { PaiZiToggleDownEvent(i); });
            paiziTogglesArr[i]->onValueChanged.connect(this,
                                                       [this, i](bool on) { PaiZiToggleValueChangeEvent(on, i); });
            setTrigger(slot, false);
        }
        BookTools::ButtonAddScaleAction(OKBtn, [this] { OKBtnDownEvent(); });
        OKBtn->setActive(false);
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(kTitleTime);
        isIndex0Loading = false;
        GameUpdate();
        GameInputControll(ChooseFirst, 0);
    }

    void PlayTitleSound() override { sayTitle(LifeFD03_TitleVoice, kTitleVoice, Only); }

    void setBtnsEnable(bool enable) override {
        setTriggers(slots(), enable);
        setTrigger(OKBtn, enable);
    }

    void offStage(int scene) {
        sceneAnimsArr[scene]->object()->localPosition.x = kOffStage;
        sceneAnimsArr[scene]->setBool(AnimatorValue::isPlay, false);
        paizisArr[scene]->setActive(false);
    }

    void GameUpdate() {
        const int n = nowIndex;
        GameInputControll(ChooseFirst, kSceneLock.at(n));
        Log::info("qvtest GameUpdate()");
        OKBtn->setActive(true);
        setTrigger(OKBtn, true);
        for (int i = 0; i < std::ssize(sceneAnimsArr); ++i) offStage(i);
        sceneAnimsArr[n]->object()->localPosition.x = 0;
        paizisArr[n]->setActive(true);
        play(LifeFD03_XiaYU, n, Only);
        Log::info("qvtest PlaySoundOnce LifeFD03_IndexVoice");
        play(LifeFD03_IndexVoice, n, Overlap);
        for (int k = 0; k < paizisArr[n]->childCount(); ++k) {
            // An entry of kRightData belongs to a slot, yet k counts the signs; with two of each
            // the swap reads the same both ways. Scene 2 has {0, 1}: sign 0, the right one, goes
            // to slot 1 and sign 1 to slot 0.
            paizisArr[n]->child(k)->setPosition(paiziPos->child(kRightData[n][k] == 1 ? 0 : 1)->position());
        }
        scene()->setBool(AnimatorValue::isPlay, true);
        isXuanZhe = false;
        if (!guiding()) setTriggers(slots(), true);
        for (const Ref<Toggle>& toggle : paiziTogglesArr) toggle->setOn(false);
    }

    void guideStep(int tipsIndex) override {
        signGuideStep(tipsIndex, paiziTogglesArr[0]->object(), paiziTogglesArr[1]->object(), OKBtn, paiziPos->child(0),
                      paiziPos->child(1));
    }

    void showGuide(int index, float waitTime) {
        if (!guiding()) return;
        hideHand();
        // One hint may be pending at a time, so a quick second choice does not bring up the hint
        // of the first.
        m_guide.stop();
        m_guide = startRoutine(IEShowGuide(index, waitTime));
    }

    Routine IEShowGuide(int index, float waitTime) {
        co_await seconds(waitTime);
        co_await IEGameInputControll(index, 0);
    }

    void PaiZiToggleDownEvent(int index) {
        const int n = nowIndex;
        PublickSoundsController::Ins->PlayUserOnClick(this);
        paiziTogglesArr[index]->setOn(true);
        animPlaying = true;
        const int b = kRightData[n][index];
        scene()->setInteger(AnimatorValue::isRightInt, b);
        float t = BookTools::GetClipLength(scene(), clipName(n, b == 1 ? "right_play" : "error_play"));
        // The first choice sets the trigger to start its clip. Later changes go by isRightInt
        // alone.
        if (!isXuanZhe) {
            scene()->setTrigger(AnimatorValue::isTrigger);
            play(b == 1 ? LifeFD03_SceneRight : LifeFD03_SceneError, n, Only);
            // The guide leads through slot 0, slot 1, slot 0 again and then OK, so the next hint
            // follows from the slot just chosen.
            if (index == 0) {
                showGuide(ChooseSecond, kGuidePause);
            } else {
                GameInputControll(kNoStep, 0);
            }
        } else {
            // The last choice is taken back first.
            const float back = BookTools::GetClipLength(scene(), clipName(n, b == 1 ? "error_back" : "right_back"));
            // A chosen slot cannot be tapped, so the earlier choice was the other sign and has the
            // opposite clip. With 1 s to go back and 2 s to play, the voice starts at 1 s and t is
            // 3.
            t += back;
            m_choiceVoice.stop();
            m_choiceVoice = startRoutine(IEPlayPaiZhiSound(back, b == 1));
            showGuide(index == 1 ? ChooseFirstAgain : PressOK, kGuidePause);
        }
        // A timer left from the earlier choice would clear animPlaying too early.
        m_animOver.stop();
        m_animEnd = Time::now() + t;
        m_animOver = startRoutine(IEOnAnimPlayOver(t));
        isXuanZhe = true;
    }

    Routine IEPlayPaiZhiSound(float waitTime, bool isRight) {
        co_await seconds(waitTime);
        play(isRight ? LifeFD03_SceneRight : LifeFD03_SceneError, nowIndex, Only);
    }

    Routine IEOnAnimPlayOver(float waitTime) {
        co_await seconds(waitTime);
        animPlaying = false;
        // Takes up an OK pressed while the clip was running; without one this does nothing.
        procOkBtnDown();
    }

    void PaiZiToggleValueChangeEvent(bool isOn, int index) {
        const int n = nowIndex;
        const float scale = isOn ? kChosenScale : 1;
        const ObjectRef slot = paiziPos->child(index);
        // The right sign is child 0 and the wrong one child 1, so the slot's entry in kRightData
        // tells which sign stands on it.
        const ObjectRef sign = paizisArr[n]->child(kRightData[n][index] == 1 ? 0 : 1);
        for (const ObjectRef& chosen : {slot, sign}) {
            Tween::killAll(chosen);
            Tween::scale(chosen, scale, kChooseTime);
        }
        // A chosen sign cannot be chosen again.
        setTrigger(paiziTogglesArr[index]->object(), !isOn);
    }

    void OKBtnDownEvent() {
        const auto chosen = ranges::find_if(paiziTogglesArr, [](const Ref<Toggle>& t) { return t->isOn(); });
        // OK without a choice has no effect.
        if (chosen == paiziTogglesArr.end()) return;
        hideHand();
        startRoutine(IEStopAllSounds());
        isClickOkBtn = true;
        if (!animPlaying) {
            procOkBtnDown();
            return;
        }
        // Handled when the choice has played; until then nothing is touched.
        book().holdInput(static_cast<float>(std::max(m_animEnd - Time::now(), 0.0)) + kChooseTime);
        // The judgement is still to come, but a right choice must not be changed while waiting for
        // it.
        if (isCurChooseRight()) {
            setTrigger(OKBtn, false);
            setTriggers(slots(), false);
        }
    }

    Routine IEStopAllSounds() {
        co_await seconds(kSoundsStop);
        Log::info("qvtest StopAllSounds");
        BaseSoundsController::StopAllSounds();
    }

    void procOkBtnDown() {
        // Also reached at the end of each choice's clip; the flag lets one press of OK be judged
        // once.
        if (!isClickOkBtn) return;
        isClickOkBtn = false;
        const int n = nowIndex;
        scene()->setInteger(AnimatorValue::isRightInt, -1);
        if (isCurChooseRight()) {
            setTrigger(OKBtn, false);
            // The last scene's answer ends the game: nothing may be chosen until the replay.
            if (n + 1 == std::ssize(sceneAnimsArr)) closeGame();
            const float t = BookTools::GetClipLength(scene(), clipName(n, "right_fankui"));
            GameInputControll(kNoStep, t + kRightLock);
            startRoutine(IEOKBtn(t));
            finishGuide();
        } else {
            const float a = BookTools::GetClipLength(scene(), clipName(n, "error_fankui"));
            const float b = BookTools::GetClipLength(scene(), clipName(n, "error_back"));
            // Covers the feedback and the way back. IEObjShake gets the same sum and shakes 1.1 s
            // before its end, so clips of 2 s and 1 s give a shake at 1.9 s.
            GameInputControll(kNoStep, a + b);
            startRoutine(IEObjShake(a + b));
        }
    }

    bool isCurChooseRight() const {
        for (int i = 0; i < std::ssize(paiziTogglesArr); ++i) {
            if (paiziTogglesArr[i]->isOn() && kRightData[nowIndex][i] == 1) return true;
        }
        return false;
    }

    Routine IEOKBtn(float waitTime) {
        // For feedback of 2 s the sound comes at 1.5 s and the next scene at 2.2 s. Feedback
        // shorter than 0.5 s gives no wait here, and the scene follows after 0.7 s.
        co_await seconds(std::max(waitTime - kRightSoundEarly, 0.f));
        play(PublicSoundType::AnswerRight);
        // Must come before nowIndex grows: the toggles' handler shrinks the sign of the scene at
        // nowIndex, which would otherwise be the next one's.
        for (const Ref<Toggle>& toggle : paiziTogglesArr) toggle->setOn(false);
        co_await seconds(kNextSceneDelay);
        isPlayingBgSound = false;
        ++nowIndex;
        if (nowIndex == std::ssize(sceneAnimsArr)) {
            // nowIndex now stands one past the last scene, where scene() would throw, until
            // RefreshGame sets it to 0.
            GameOver(0);
        } else {
            GameUpdate();
        }
    }

    Routine IEObjShake(float waitTime) {
        co_await seconds(std::max(waitTime - kShakeTime, 0.f));
        const int n = nowIndex;
        for (int i = 0; i < std::ssize(paiziTogglesArr); ++i) {
            // The toggles still have to be on here, as they tell which slot and sign to shake;
            // they are switched off after the loop.
            if (!paiziTogglesArr[i]->isOn()) continue;
            for (const ObjectRef& shaken : {paiziPos->child(i), paizisArr[n]->child(kRightData[n][i] == 1 ? 0 : 1)}) {
                shaken->getOrAdd<ObjZhenDong>()->ObjShake();
            }
        }
        // The choice has been taken back, so the next tap counts as a first one again.
        isXuanZhe = false;
        for (const Ref<Toggle>& toggle : paiziTogglesArr) toggle->setOn(false);
        play(LifeFD03_CWFK, n, Only);
        co_await seconds(kShakeTime);
    }

    void onUpdate() override {
        if (!isCurrent()) {
            // Dropping the flag while another page is shown lets the rain start again when the
            // child comes back to its scene.
            isPlayingBgSound = false;
            return;
        }
        if (isPlayingBgSound) return;
        // Scene 0 has no background sound; the flag stays false until the title is over.
        if (nowIndex == 0) {
            isPlayingBgSound = !isIndex0Loading;
            return;
        }
        isPlayingBgSound = true;
        if (nowIndex == kRainScene) play(LifeFD03_rainBg, Overlap);
    }

    std::vector<ObjectRef> slots() const {
        std::vector<ObjectRef> all;
        for (const Ref<Toggle>& toggle : paiziTogglesArr) all.push_back(toggle->object());
        return all;
    }
    Ref<Animator> scene() const { return sceneAnimsArr.at(nowIndex); }

    // When the running choice clip ends. OKBtnDownEvent holds input for the time left plus 0.3 s,
    // so 1.2 s to go makes 1.5 s.
    double m_animEnd = 0;
    RoutineRef m_animOver;
    RoutineRef m_choiceVoice;
    RoutineRef m_guide;
};
LUMO_COMPONENT(LifeFDPage03);

}  // namespace
}  // namespace lumo
