#include <optional>
#include <set>

#include "core/ui/BookTools.h"
#include "engine/scene/Fields.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/SwitchBtn.h"
#include "picturebook/bhvf/LifeBHVFSoundType.h"

namespace lumo {
namespace {

using enum LifeBHVFSoundType;
using enum SoundPlayType;

/// Three animals meet teeth that cross and teeth that face each other. Each of the six films can be paused.
class BHVFPage04 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("chiAnim", chiAnim);
        field("switchBtn", switchBtn);
        field("playBtns", playBtns);
        field("paiziBtns", paiziBtns);
    }

private:
    /// Crossing and facing teeth: the carousel's index and the animators' `isRightInt`.
    enum Side { CuoChi, DuiChi };
    enum GuideStep { TapPlay, TapArrow };
    using Film = std::pair<Side, int>;
    static constexpr int kFilmsPerSide = 3;

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_BHVF04; }
    void PlayTitleSound() override { play(LifeBHVF04_TitleVoice, Only); }

    void setBtnsEnable(bool enable) override {
        setTriggers(playBtns, enable);
        setTriggers(paiziBtns, enable);
        switchBtn->setEventEnable(enable);
    }

    void PageAwake() override {
        GameBookPage::PageAwake();
        switchBtn->switchBtnAction = [this] { SwitchChiBtnDownEvent(); };
        switchBtn->iconBtnAction = [this](int side) { play(LifeBHVF04_biaoti, side, Only); };
        for (int i = 0; i < kFilmsPerSide; ++i) {
            BookTools::TriggerAddAction(playBtns[i], [=, this] { PlayBtnDownEvent(i); });
            BookTools::TriggerAddAction(paiziBtns[i], [=, this] { play(LifeBHVF04_PaiZiBtnDown, i, Only); });
        }
        // Until the intro, which gives input back.
        setInputEnable(false);
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(2);
        SwitchChiBtnDownEvent();
        GameInputControll(TapPlay, 2);
    }

    void guideStep(int tipsIndex) override {
        setTriggers(playBtns, false);
        if (tipsIndex == TapPlay) {
            setTrigger(playBtns[0], true);
            pointAt(playBtns[0]);
        } else {
            switchBtn->setEventEnable(true);
            pointAt(switchBtn->leftBtn->object());
        }
    }

    /// A film would go on talking over the quiz or the stones.
    void onUpdate() override {
        if (begun && !inView()) stopFilms();
    }

    Side side() const { return static_cast<Side>(switchBtn->nowIndex); }

    void SwitchChiBtnDownEvent() {
        stopFilms();
        for (const Ref<Animator>& film : chiAnim) {
            film->setInteger(AnimatorValue::isRightInt, side());
            film->setTrigger(AnimatorValue::isTrigger);
        }
        if (side() == DuiChi) finishGuide();
        SetPlayBtnTiShiAnim(true);
        after(0.5f, [this] {
            switchBtn->IconAnimTiShi();
            play(LifeBHVF04_biaoti, side(), Only);
        });
    }

    void stopFilms() {
        SoundManager::Ins->StopAll();
        begun.reset();
        for (int i = 0; i < kFilmsPerSide; ++i) {
            chiAnim[i]->setBool(AnimatorValue::isPlay, false);
            chiAnim[i]->setEnabled(true);
            toggleOf(i)->setOn(false);
        }
    }

    void PlayBtnDownEvent(int index) {
        hideHand();
        if (guiding()) setTrigger(playBtns[0], false);
        if (begun == index) return setRunning(index, !toggleOf(index)->isOn());

        stopFilms();
        begun = index;
        overIndex.insert({side(), index});
        chiAnim[index]->setBool(AnimatorValue::isPlay, true);
        chiAnim[index]->restart();
        setRunning(index, true);
        play(side() == DuiChi ? LifeBHVF04_duichiPlay : LifeBHVF04_cuochiPlay, Only);
    }

    /// A pause switches the animator off, as a closing window would undo a speed of 0.
    void setRunning(int index, bool running) {
        toggleOf(index)->setOn(running);
        chiAnim[index]->setEnabled(running);
        running ? SoundManager::Ins->GoOnAll() : SoundManager::Ins->PauseAll();
        SetPlayBtnTiShiAnim(!running);
    }

    bool onClipCall(std::string_view name, float argument) override {
        if (name != "onPage04AnimOver") return GameBookPage::onClipCall(name, argument);
        if (begun) onAnimOver(*std::exchange(begun, std::nullopt));
        return true;
    }

    void onAnimOver(int index) {
        GameInputControll(TapArrow, 0);
        ended.insert({side(), index});
        toggleOf(index)->setOn(false);
        SetPlayBtnTiShiAnim(true);
        if (overIndex.size() == 2 * kFilmsPerSide) GameOver(0.5f);
    }

    /// Lets the buttons of the films that are still to be seen beckon.
    void SetPlayBtnTiShiAnim(bool isTiShi) {
        for (int i = 0; i < kFilmsPerSide; ++i) {
            playBtns[i]->component<Animator>()->setBool(AnimatorValue::isTiShi,
                                                        isTiShi && !ended.contains({side(), i}));
        }
    }

    Ref<Toggle> toggleOf(int index) const { return playBtns[index]->component<Toggle>(); }

    std::vector<Ref<Animator>> chiAnim;
    Ref<SwitchBtn> switchBtn;
    std::vector<ObjectRef> playBtns;
    std::vector<ObjectRef> paiziBtns;

    /// The film of this side that is running or paused.
    std::optional<int> begun;
    /// The films that have been started, and those that have been seen to their end.
    std::set<Film> overIndex;
    std::set<Film> ended;
};
LUMO_COMPONENT(BHVFPage04);

}  // namespace
}  // namespace lumo
