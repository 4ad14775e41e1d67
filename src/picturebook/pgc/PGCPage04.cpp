#include <optional>
#include <set>

#include "core/ui/BookTools.h"
#include "engine/scene/Fields.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/SwitchBtn.h"
#include "picturebook/pgc/LifePGCSounds.h"

namespace lumo {
namespace {

using enum LifePGCSoundType;
using enum SoundPlayType;

/// Three stories of a plant, told once with its leaves and once without them. Each of the six can be paused.
class PGCPage04 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("sceneAnim", sceneAnim);
        field("switchBtn", switchBtn);
        field("playBtns", playBtns);
        field("paiziBtns", paiziBtns);
    }

private:
    /// The switch's position and the scenes' `isRightInt`.
    enum Side { Leaf, NOLeaf };
    enum GuideStep { TapPlay, TapArrow };
    using Story = std::pair<Side, int>;
    static constexpr int kStoriesPerSide = 3;

    void initPageInfo() override {
        curPageTipsEventType = TipsEventType::GameLife_PGC04;
        replayOnSpace = true;
    }
    void PlayTitleSound() override { sayTitle(LifePGC04_TitleVoice, 2, Only); }

    void setBtnsEnable(bool enable) override {
        setTriggers(playBtns, enable);
        setTriggers(paiziBtns, enable);
        switchBtn->setEventEnable(enable);
    }

    void PageAwake() override {
        GameBookPage::PageAwake();
        switchBtn->switchBtnAction = [this] { SwitchChiBtnDownEvent(); };
        switchBtn->iconBtnAction = [this](int icon) { play(LifePGC04_iconBtnDown, icon, Only); };
        for (int i = 0; i < kStoriesPerSide; ++i) {
            BookTools::TriggerAddAction(playBtns[i], [this, i] { PlayBtnDownEvent(i); });
            BookTools::TriggerAddAction(paiziBtns[i], [this, i] { play(LifePGC04_PaiZiDownVoice, i, Only); });
        }
        // Until the intro, which gives input back.
        setInputEnable(false);
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(2);
        SwitchChiBtnDownEvent();
        co_await IEGameInputControll(TapPlay, 2);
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

    /// A story would go on talking over the quiz or the stones.
    void onUpdate() override {
        if (begun && !inView()) stopScenes();
    }

    Side side() const { return static_cast<Side>(switchBtn->nowIndex); }

    void SwitchChiBtnDownEvent() {
        switchBtn->SetTiShiAnim(false, 0);
        switchBtn->SetTiShiAnim(false, 1);
        stopScenes();
        for (const Ref<Animator>& scene : sceneAnim) {
            scene->setInteger(AnimatorValue::isRightInt, side());
            scene->setTrigger(AnimatorValue::isTrigger);
        }
        if (side() == NOLeaf) finishGuide();
        SetPlayBtnTiShiAnim(true);
        after(0.5f, [this] {
            switchBtn->IconAnimTiShi();
            play(LifePGC04_iconBtnDown, side(), Only);
        });
    }

    void stopScenes() {
        SoundManager::Ins->StopAll();
        begun.reset();
        for (int i = 0; i < kStoriesPerSide; ++i) {
            sceneAnim[i]->setBool(AnimatorValue::isPlay, false);
            sceneAnim[i]->setEnabled(true);
            toggleOf(i)->setOn(false);
        }
    }

    void PlayBtnDownEvent(int index) {
        hideHand();
        if (guiding()) setTrigger(playBtns[0], false);
        if (begun == index) return setRunning(index, !toggleOf(index)->isOn());

        stopScenes();
        begun = index;
        overIndex.insert({side(), index});
        sceneAnim[index]->object()->setAsLastSibling();
        sceneAnim[index]->setBool(AnimatorValue::isPlay, true);
        sceneAnim[index]->restart();
        setRunning(index, true);
        play(side() == Leaf ? LifePGC04_RightAnimVoice : LifePGC04_ErrorAnimVoice, index, Only);
    }

    /// A pause switches the animator off, as a closing window would undo a speed of 0.
    void setRunning(int index, bool running) {
        toggleOf(index)->setOn(running);
        sceneAnim[index]->setEnabled(running);
        running ? SoundManager::Ins->GoOnAll() : SoundManager::Ins->PauseAll();
        SetPlayBtnTiShiAnim(!running);
    }

    bool onClipCall(std::string_view name, float argument) override {
        if (name != "onAnimOver") return GameBookPage::onClipCall(name, argument);
        if (begun) onAnimOver(*std::exchange(begun, std::nullopt));
        return true;
    }

    void onAnimOver(int index) {
        GameInputControll(TapArrow, 0);
        ended.insert({side(), index});
        toggleOf(index)->setOn(false);
        SetPlayBtnTiShiAnim(true);
        if (overIndex.size() == 2 * kStoriesPerSide) GameOver(0.5f);
    }

    /// Lets the buttons of the stories of this side that are still to be seen beckon.
    void SetPlayBtnTiShiAnim(bool isTiShi) {
        for (int i = 0; i < kStoriesPerSide; ++i) {
            playBtns[i]->component<Animator>()->setBool(AnimatorValue::isTiShi,
                                                        isTiShi && !ended.contains({side(), i}));
        }
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        stopScenes();
        overIndex.clear();
        ended.clear();
        SetPlayBtnTiShiAnim(true);
    }

    Ref<Toggle> toggleOf(int index) const { return playBtns[index]->component<Toggle>(); }

    std::vector<Ref<Animator>> sceneAnim;
    Ref<SwitchBtn> switchBtn;
    std::vector<ObjectRef> playBtns;
    std::vector<ObjectRef> paiziBtns;

    /// The story of this side that is running or paused.
    std::optional<int> begun;
    /// The stories that have been started, and those that have been seen to their end.
    std::set<Story> overIndex;
    std::set<Story> ended;
};
LUMO_COMPONENT(PGCPage04);

}  // namespace
}  // namespace lumo
