/*
 * Runs a quiz of five scenes in which one of two signs is chosen and confirmed with OK. A choice
 * starts the sign's clip and a timer; a press of OK is noted in isClickOkBtn and judged by
 * procOkBtnDown, at once or when the timer runs out. A right answer moves nowIndex on and calls
 * GameUpdate or ends the game, while a wrong one shakes the sign and leaves the scene open for
 * another try. Table, animators and sign groups are all looked up by nowIndex, and onUpdate keeps
 * the background sound in step with it.
 */
#include <optional>

#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/SignQuizPage.h"
#include "picturebook/pgc/LifePGCSounds.h"

namespace lumo {
namespace {

using enum LifePGCSoundType;
using enum SoundPlayType;

// Each row must hold exactly one 1 and one 0, since signAt and GameUpdate derive the places of
// both signs from that.
struct SignScene {
    /// Whether slot 0 and slot 1 hold the right sign.
    std::array<int, 2> rightData;
    /// Seconds without input while the scene comes in and asks its question.
    float lock;
    // Empty for a scene that has no background sound, as at indices 1 and 4.
    std::optional<LifePGCSoundType> background;
};

const std::array<SignScene, 5> kScenes{{{{1, 0}, 3.5f, LifePGC05_level1bg},
                                        {{1, 0}, 4.0f, std::nullopt},
                                        {{0, 1}, 2.0f, LifePGC05_level3bg},
                                        {{1, 0}, 3.5f, LifePGC05_level4bg},
                                        {{0, 1}, 3.0f, std::nullopt}}};

constexpr float kTitleTime = 2;
constexpr float kTitleWait = 4.5f;
constexpr float kChosenScale = 1.1f;
constexpr float kScaleTime = 0.3f;
/// The ends of the feedback clips that the shared sounds take.
constexpr float kRightCheer = 0.7f;
constexpr float kWrongBuzz = 1.1f;

/// Five times two signs stand by some plants; the child chooses the one that is true and presses OK.
class PGCPage05 : public SignQuizPage {
public:
private:
    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_PGC05; }
    void PlayTitleSound() override { sayTitle(LifePGC05_TitleVoice, kTitleTime, Only); }

    void setBtnsEnable(bool enable) override {
        for (const Ref<Toggle>& toggle : paiziTogglesArr) setTrigger(toggle->object(), enable);
    }

    void PageAwake() override {
        SignQuizPage::PageAwake();
        nowIndex = 0;
        showScene(0);
        for (int s = 0; s < 2; ++s) {
            const Ref<Toggle> toggle = paiziTogglesArr[s];
            BookTools::TriggerAddAction(toggle->object(), [this, s] { PaiZiToggleDownEvent(s); });
            toggle->onValueChanged.connect(this, [this, s](bool isOn) { PaiZiToggleValueChangeEvent(isOn, s); });
            // Signs and OK start locked; the OK button also stays hidden until GameUpdate runs
            // after the title.
            setTrigger(toggle->object(), false);
        }
        BookTools::ButtonAddScaleAction(OKBtn, [this] { OKBtnDownEvent(); });
        setTrigger(OKBtn, false);
        OKBtn->setActive(false);
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(kTitleWait);
        // Until this is cleared, onUpdate holds back the first scene's background sound.
        isIndex0Loading = false;
        GameUpdate();
    }

    void showScene(int index) {
        for (int i = 0; i < std::ssize(sceneAnimsArr); ++i) {
            sceneAnimsArr[i]->object()->setActive(i == index);
            sceneAnimsArr[i]->setBool(AnimatorValue::isPlay, false);
            paizisArr[i]->setActive(false);
        }
    }

    const SignScene& scene() const { return kScenes.at(nowIndex); }
    Ref<Animator> sceneAnim() const { return sceneAnimsArr.at(nowIndex); }
    // For scene 0 and "right_fankui" this gives "00_right_fankui".
    std::string clip(std::string_view name) const {
        return (nowIndex < 10 ? "0" : "") + std::to_string(nowIndex) + "_" + std::string(name);
    }
    float clipLength(std::string_view name) const { return BookTools::GetClipLength(sceneAnim(), clip(name)); }
    /// The right sign is child 0 of its group, and stands at the slot whose entry is 1.
    ObjectRef signAt(int slot) const { return paizisArr.at(nowIndex)->child(scene().rightData[slot] == 1 ? 0 : 1); }
    bool anyChosen() const {
        return ranges::any_of(paiziTogglesArr, [](const Ref<Toggle>& toggle) { return toggle->isOn(); });
    }

    void GameUpdate() {
        GameInputControll(ChooseFirst, scene().lock);
        OKBtn->setActive(true);
        setTrigger(OKBtn, true);
        // Switching a toggle off can run PaiZiToggleValueChangeEvent, which finds signs by
        // nowIndex, so the index must already be that of the new scene.
        clearChoice();
        showScene(nowIndex);
        sceneAnim()->reset();
        paizisArr[nowIndex]->setActive(true);
        play(LifePGC05_IndexVoice, nowIndex);
        for (int c = 0; c < 2; ++c) {
            const ObjectRef sign = paizisArr[nowIndex]->child(c);
            // Here c is a child and the result a slot, the reverse of signAt. One formula serves
            // both ways because there are only two of each: with {0, 1}, child 0 goes to slot 1
            // and child 1 to slot 0.
            sign->setPosition(paiziPos->child(scene().rightData[c] == 1 ? 0 : 1)->position());
            sign->setScale(1);
        }
        sceneAnim()->setBool(AnimatorValue::isPlay, true);
        isXuanZhe = false;
        if (!guiding()) setBtnsEnable(true);
    }

    void clearChoice() {
        for (const Ref<Toggle>& toggle : paiziTogglesArr) toggle->setOn(false);
    }

    void PaiZiToggleDownEvent(int s) {
        play(PublicSoundType::UserOnClick);
        animPlaying = true;
        paiziTogglesArr[s]->setOn(true);
        const int b = scene().rightData[s];
        sceneAnim()->setInteger(AnimatorValue::isRightInt, b);
        float t = clipLength(b == 1 ? "right_xuanzhe" : "error_xuanzhe");
        const LifePGCSoundType voice = b == 1 ? LifePGC05_SceneRight : LifePGC05_SceneError;
        // The first choice in a scene fires the trigger; a change of mind passes only the new
        // isRightInt and takes longer. Going from the wrong sign to the right one, t is
        // right_xuanzhe plus error_back.
        if (!isXuanZhe) {
            sceneAnim()->setTrigger(AnimatorValue::isTrigger);
            play(voice, nowIndex, Only);
        } else {
            // The sign chosen before goes back first.
            t += clipLength(b == 1 ? "error_back" : "right_back");
            after(0, [this, voice] { play(voice, nowIndex, Only); });
        }
        // The guide leads through slot 0, slot 1, slot 0 again and then OK. In the first scene
        // slot 0 holds the right sign, so the guided answer is right.
        if (s == 0) showGuide(isXuanZhe ? PressOK : ChooseSecond);
        if (s == 1 && isXuanZhe) showGuide(ChooseFirstAgain);
        if (nowIndex == 0) {
            if (s == 0) {
                play(LifePGC05_level1LianPengShow);
            } else {
                stop(LifePGC05_level1LianPengShow);
            }
        }
        // Without this, the timer of an earlier choice would clear animPlaying, and judge a
        // waiting OK, while the new clip still runs.
        choiceEnd.kill();
        choiceEnd = Tween::wait(this, t).onComplete(this, [this] {
            animPlaying = false;
            procOkBtnDown();
        });
        isXuanZhe = true;
    }

    void PaiZiToggleValueChangeEvent(bool isOn, int s) {
        const ObjectRef slot = paiziPos->child(s);
        // The slot and the sign standing on it are separate objects, so both are scaled.
        for (const ObjectRef& chosen : {slot, signAt(s)}) Tween::scale(chosen, isOn ? kChosenScale : 1, kScaleTime);
        // A chosen sign cannot be chosen again.
        setTrigger(paiziTogglesArr[s]->object(), !isOn && !guiding());
    }

    void showGuide(int step) {
        if (!guiding()) return;
        hideHand();
        after(2, [this, step] { GameInputControll(step, 0); });
    }

    void guideStep(int tipsIndex) override {
        signGuideStep(tipsIndex, paiziTogglesArr[0]->object(), paiziTogglesArr[1]->object(), OKBtn, paiziPos->child(0),
                      paiziPos->child(1));
    }

    void OKBtnDownEvent() {
        if (!anyChosen()) return;
        finishGuide();
        setInputEnable(false);
        isClickOkBtn = true;
        // While a clip runs the press only stays noted, and choiceEnd judges it later. If the
        // choice is right, OK and both signs are locked meanwhile so that it cannot be changed.
        if (!animPlaying) return procOkBtnDown();
        if (chosenIsRight()) {
            setTrigger(OKBtn, false);
            setBtnsEnable(false);
        }
    }

    bool chosenIsRight() const {
        for (int s = 0; s < 2; ++s) {
            if (paiziTogglesArr[s]->isOn() && scene().rightData[s] == 1) return true;
        }
        return false;
    }

    void procOkBtnDown() {
        // Reads and clears the flag in one step, so a press is judged once although both
        // OKBtnDownEvent and the timer come here. Without a press the timer's call ends at this
        // line.
        if (!std::exchange(isClickOkBtn, false)) return;
        sceneAnim()->setInteger(AnimatorValue::isRightInt, -1);
        if (!anyChosen()) {
            play(PublicSoundType::UserErrorSound);
            book().releaseInput();
            return;
        }
        if (chosenIsRight()) {
            const float w = clipLength("right_fankui");
            // The last answer ends the game: nothing more may be chosen until the replay.
            if (nowIndex + 1 == std::ssize(kScenes)) closeGame();
            setTrigger(OKBtn, false);
            setBtnsEnable(false);
            GameInputControll(kNoStep, w);
            startRoutine(IEOKBtnRight(w));
        } else {
            const float w = clipLength("error_fankui");
            GameInputControll(kNoStep, w);
            startRoutine(IEObjShake(w));
        }
    }

    Routine IEOKBtnRight(float w) {
        // A feedback clip of 3 s gives 2.3 s of waiting, the cheer, then 0.7 s more. For a clip
        // shorter than the cheer the first wait is 0.
        co_await seconds(std::max(0.f, w - kRightCheer));
        play(PublicSoundType::AnswerRight);
        clearChoice();
        co_await seconds(kRightCheer);
        BaseSoundsController::StopAllSounds();
        // StopAllSounds has silenced the background as well; clearing the flag lets onUpdate start
        // the next scene's.
        isPlayingBgSound = false;
        ++nowIndex;
        if (nowIndex == std::ssize(kScenes)) {
            GameOver(0);
        } else {
            GameUpdate();
        }
    }

    Routine IEObjShake(float w) {
        Log::info("qvtest IEObjShake waitTime=" + std::to_string(w));
        co_await seconds(std::max(0.f, w - kWrongBuzz));
        Log::info("qvtest IEObjShake shaking");
        setTrigger(OKBtn, true);
        // The shake finds the chosen sign by its toggle, so it must come before clearChoice.
        for (int s = 0; s < 2; ++s) {
            if (!paiziTogglesArr[s]->isOn()) continue;
            paiziPos->child(s)->getOrAdd<ObjZhenDong>()->ObjShake();
            signAt(s)->getOrAdd<ObjZhenDong>()->ObjShake();
        }
        // The next choice counts as a first one again and fires the animator's trigger.
        isXuanZhe = false;
        clearChoice();
        play(PublicSoundType::AnswerError);
        co_await seconds(kWrongBuzz);
    }

    void onUpdate() override {
        // Checked before scene() is used: after the last answer nowIndex is 5, and kScenes.at
        // would throw.
        if (!isCurrent() || nowIndex >= std::ssize(kScenes)) {
            if (isPlayingBgSound) stopBackgrounds();
            return;
        }
        if (isPlayingBgSound) return;
        const std::optional<LifePGCSoundType> background = scene().background;
        if (nowIndex == 0 && isIndex0Loading) return;
        if (background) play(*background);
        // Set even when the scene has no background: the flag means that this scene has been dealt
        // with, not that a sound is running.
        isPlayingBgSound = true;
    }

    void stopBackgrounds() {
        isPlayingBgSound = false;
        // Goes through the whole table, because nowIndex may already lie past its end.
        for (const SignScene& each : kScenes) {
            if (each.background) stop(*each.background);
        }
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        SignQuizPage::RefreshGame();
        // Both values must be reset before GameUpdate, which reads the index but does not touch
        // the flag.
        nowIndex = 0;
        isPlayingBgSound = false;
        GameUpdate();
    }

    // Lasts as long as the clips of the latest choice; kept as a member so that a newer choice can
    // cancel it.
    Tween choiceEnd;
};
LUMO_COMPONENT(PGCPage05);

}  // namespace
}  // namespace lumo
