/*
 * Leads through five scenes in which the child picks one of three signs and confirms it.
 * IEGameUpdate brings a scene into view and plays it, PaiZiDownEvent records a sign and previews
 * it on the trap, and OKBtnDownEvent compares it with the table. A right answer goes on to the
 * next scene through the mascot; a wrong one clears the choice in the same scene. nowIndex selects
 * both the table row and the animator, and an empty nowPaizi means that nothing is chosen.
 */
#include <optional>

#include "core/app/Const.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/bhvf/LifeBHVFSoundType.h"

namespace lumo {
namespace {

using enum LifeBHVFSoundType;
using enum SoundPlayType;

/// Open, half shut, shut; also the order of the signs.
enum BHVF03AnimState { ZHNAGKAI, BANBIHE, BIHE };

// The state the trap has as its scene starts, and the sign that answers it. In the third scene the
// trap starts at ZHNAGKAI and BANBIHE is right.
struct TrapScene {
    BHVF03AnimState start;
    BHVF03AnimState right;
    /// Seconds without input when the scene is played again, and when it first comes.
    float playWait;
    float startLock;
};

constexpr std::array<TrapScene, 5> kScenes{{{ZHNAGKAI, ZHNAGKAI, 5.5f, 2.5f},
                                            {ZHNAGKAI, ZHNAGKAI, 2.0f, 2.5f},
                                            {ZHNAGKAI, BANBIHE, 4.5f, 4.5f},
                                            {BANBIHE, BIHE, 1.1f, 2.0f},
                                            {BANBIHE, ZHNAGKAI, 2.5f, 3.4f}}};

/// Five things happen to the trap, and each time the child picks the sign that shows what it will do.
class BHVFPage03 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("BHVFAnimParent", BHVFAnimParent);
        field("BHVFAnims", BHVFAnims);
        field("paiBtns", paiBtns);
        field("playBtn", playBtn);
        field("OKBtn", OKBtn);
    }

private:
    enum GuideStep { TapPlay, TapSign, TapOK };
    /// The trap's `isRightInt`.
    enum Verdict { Neutral = -1, Wrong, Right };
    /// The sign's voice that says "stays as it is".
    static constexpr int kUnchangedVoice = 3;

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_BHVF03; }
    void PlayTitleSound() override { sayTitle(LifeBHVF03_TitleVoice, 3, Only); }

    void PageAwake() override {
        GameBookPage::PageAwake();
        BookTools::ButtonAddScaleAction(playBtn, [this] { startRoutine(PlayBtnDownEvent()); });
        BookTools::ButtonAddScaleAction(OKBtn, [this] { OKBtnDownEvent(); });
        for (const BHVF03AnimState sign : {ZHNAGKAI, BANBIHE, BIHE}) {
            BookTools::TriggerAddAction(paiBtns[sign], [=, this] { PaiZiDownEvent(sign); });
            // The size of a board follows its toggle, so clearing the toggles in clearChoice also
            // shrinks the chosen board back.
            toggleOf(paiBtns[sign])->onValueChanged.connect(this, [=, this](bool on) {
                Tween::scale(boardOf(sign), on ? 1.1f : 1, 0.3f);
            });
        }
        // Nothing can be tapped until the intro is over and the first scene has played.
        setControls(false);
        playBtn->setActive(false);
        OKBtn->setActive(false);
    }

    void PageStart() override {
        GameBookPage::PageStart();
        book().TavotAwake(true);
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(4);
        playBtn->setActive(true);
        OKBtn->setActive(true);
        for (const ObjectRef& sign : paiBtns) sign->component<Animator>()->setBool(AnimatorValue::isPlay, true);
        play(LifeBHVF03_pai_chu, Only);
        startRoutine(IEGameUpdate(0));
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        book().TavotAwake(true);
        startRoutine(IEGameUpdate(0));
    }

    Routine IEGameUpdate(int index) {
        setControls(false);
        clearChoice();
        // trap() depends on nowIndex, so the old animator is fetched before the index changes. On
        // the first start both are the same one.
        const Ref<Animator> previous = trap();
        nowIndex = index;
        trap()->reset();
        // The scenes lie side by side, one screen width apart: index 3 moves the parent three
        // widths to the left.
        Tween::moveLocalX(BHVFAnimParent, -Const::DES_SCREEN_WIDTH * static_cast<float>(index), 1);
        co_await seconds(1);
        co_await untilInView();
        // The old trap stays in sight while the parent slides, so it is reset only after that.
        previous->reset();
        playScene();
        co_await IEGameInputControll(TapPlay, scene().startLock);
    }

    void playScene() {
        // Playing a scene again therefore drops a sign already chosen, and the child has to pick
        // anew.
        clearChoice();
        trap()->setBool(AnimatorValue::isPlay, true);
        trap()->setTrigger(AnimatorValue::isTrigger);
        play(LifeBHVF03_Scene, nowIndex, Only);
    }

    /// No sign is chosen, and the trap is as the scene began.
    void clearChoice() {
        nowPaizi.reset();
        for (const ObjectRef& sign : paiBtns) toggleOf(sign)->setOn(false);
        trap()->setInteger(AnimatorValue::isRightInt, Neutral);
        // Both values are ZHNAGKAI even where a scene starts at BANBIHE. The first pick then
        // passes the true start as the state to blend from.
        BHVFAnimStateSwitch(ZHNAGKAI, ZHNAGKAI);
    }

    void BHVFAnimStateSwitch(BHVF03AnimState lastState, BHVF03AnimState switchState) {
        trap()->setInteger(AnimatorValue::Blend_X, lastState);
        trap()->setInteger(AnimatorValue::Blend_Y, switchState);
    }

    Routine PlayBtnDownEvent() {
        hideHand();
        // The toggle stays on while the replay keeps input off, 5.5 seconds in the first scene.
        toggleOf(playBtn)->setOn(true);
        playScene();
        co_await IEGameInputControll(TapSign, scene().playWait);
        toggleOf(playBtn)->setOn(false);
    }

    void PaiZiDownEvent(BHVF03AnimState sign) {
        hideHand();
        // In the fourth scene, which starts at BANBIHE, picking BANBIHE plays voice 3, while BIHE
        // plays voice 2, its own number.
        play(LifeBHVF03_yindao, sign == scene().start ? kUnchangedVoice : static_cast<int>(sign), Only);
        // The blend runs from the sign shown last, or from the start of the scene if none is
        // chosen. In the fourth scene BIHE blends 1 to 2, and ZHNAGKAI after it blends 2 to 0.
        // Picking the same sign again leaves the blend alone.
        const BHVF03AnimState nowState = nowPaizi.value_or(scene().start);
        if (sign != nowState) BHVFAnimStateSwitch(nowState, sign);
        nowPaizi = sign;
        toggleOf(paiBtns[sign])->setOn(true);
        GameInputControll(TapOK, guiding() ? 1.3f : 0.3f);
    }

    void OKBtnDownEvent() {
        hideHand();
        finishGuide();
        // An empty choice is unequal to every sign, so OK without one counts as wrong.
        startRoutine(nowPaizi == scene().right ? answerRight() : IEIsRightIntSet());
    }

    Routine answerRight() {
        // Taken before the waits and captured by value, as the callback needs the number of the
        // scene that was answered. It is also the index of the next scene.
        const int solved = nowIndex + 1;
        setControls(false);
        if (solved == GameBookManager::kMascotStages) closeGame();
        trap()->setInteger(AnimatorValue::isRightInt, Right);
        play(LifeBHVF03_zhengque, nowIndex, Only);
        co_await IEGameInputControll(kNoStep, 1.8f);
        book().TavoShow([this, solved] { startRoutine(IEGameUpdate(solved)); }, solved);
    }

    /// A wrong answer. The choice is cleared at once, so that the next one is not lost to it.
    Routine IEIsRightIntSet() {
        for (const BHVF03AnimState sign : {ZHNAGKAI, BANBIHE, BIHE}) {
            // With a sign chosen only its board shakes. With none, value_or returns the sign of
            // the loop itself, so all three shake.
            if (nowPaizi.value_or(sign) == sign) boardOf(sign)->getOrAdd<ObjZhenDong>()->ObjShake();
        }
        trap()->setInteger(AnimatorValue::isRightInt, Wrong);
        // The verdict Wrong stands for these 0.2 seconds; clearChoice then puts it back to
        // Neutral.
        co_await IEGameInputControll(kNoStep, 0.2f);
        play(LifeBHVF03_cuowu, Only);
        clearChoice();
    }

    void freeStep(int tipsIndex) override {
        // kNoStep leaves the controls as they are, so they stay off after a right answer until the
        // next scene has played.
        if (tipsIndex != kNoStep) setControls(true);
    }

    void guideStep(int tipsIndex) override {
        setControls(false);
        if (tipsIndex == TapPlay) {
            startRoutine(inviteReplay());
        } else {
            // Only the right sign is offered, so the guided child cannot choose a wrong one.
            offer(tipsIndex == TapSign ? paiBtns[scene().right] : OKBtn);
        }
    }

    Routine inviteReplay() {
        co_await seconds(3);
        // The replay button stays off for the 3 seconds before this.
        offer(playBtn);
        play(LifeBHVF03_chongbo, Only);
    }

    static void offer(ObjectRef control) {
        setTrigger(control, true);
        pointAt(control);
    }

    void setControls(bool enable) {
        setTriggers(paiBtns, enable);
        setTriggers({playBtn, OKBtn}, enable);
    }

    const TrapScene& scene() const { return kScenes.at(nowIndex); }
    Ref<Animator> trap() const { return BHVFAnims.at(nowIndex); }
    ObjectRef boardOf(BHVF03AnimState sign) const { return paiBtns[sign]->findDeep("board"); }
    static Ref<Toggle> toggleOf(ObjectRef control) { return control->component<Toggle>(); }

    ObjectRef BHVFAnimParent;
    std::vector<Ref<Animator>> BHVFAnims;
    std::vector<ObjectRef> paiBtns;
    ObjectRef playBtn;
    ObjectRef OKBtn;

    int nowIndex = 0;
    std::optional<BHVF03AnimState> nowPaizi;
};
LUMO_COMPONENT(BHVFPage03);

}  // namespace
}  // namespace lumo
