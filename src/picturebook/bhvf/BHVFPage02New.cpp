/*
 * Plays a film of three steps for one of two visitors and returns to the choice afterwards. A type
 * button starts step 1, a call from the running clip brings up the button of the next step, and
 * the end of step 3 leads through finishFilm back to toInit. nowIndex and curStep name the film
 * and the step in play; clip names, sounds and buttons are all derived from them, so
 * PlayBtnDownEvent sets them before it starts anything.
 */
#include "core/data/FatigueMgr.h"
#include "core/ui/BookTools.h"
#include "engine/scene/Fields.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/bhvf/LifeBHVFSoundType.h"

namespace lumo {
namespace {

using enum LifeBHVFSoundType;

using LifeBHVFSoundController = SoundController<LifeBHVFSoundType>;
LUMO_COMPONENT(LifeBHVFSoundController);

/// Wood or fly: the child drops one of them into the trap and watches, in three steps, what the trap makes of it.
class BHVFPage02New : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("bhvfAnim", bhvfAnim);
        field("thinkAnim", thinkAnim);
        field("g1GolbalAnim", g1GolbalAnim);
        field("typeBtns", typeBtns);
        field("step2Btns", step2Btns);
        field("step3Btns", step3Btns);
    }

private:
    /// The index into every list of this page.
    enum Visitor { Wood, Fly };
    static constexpr int kLastStep = 3;
    /// How long each step keeps input off, in seconds.
    static constexpr float animsTime[2][kLastStep] = {{26, 32, 62}, {26, 32, 58}};

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_BHVF02; }
    void PlayTitleSound() override { sayTitle(LifeBHVF02_TitleVoice, 2, SoundPlayType::Only); }
    void setBtnsEnable(bool enable) override { setTriggers(typeBtns, enable); }

    void PageAwake() override {
        GameBookPage::PageAwake();
        for (const Visitor visitor : {Wood, Fly}) {
            BookTools::TriggerAddAction(typeBtns[visitor], [=, this] { PlayBtnDownEvent(visitor, 1); });
            BookTools::TriggerAddAction(step2Btns[visitor], [=, this] { PlayBtnDownEvent(visitor, 2); });
            BookTools::TriggerAddAction(step3Btns[visitor], [=, this] { PlayBtnDownEvent(visitor, 3); });
        }
        hideButtons();
        OnTypeChanged();
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(2);
        toInit();
        if (guiding()) {
            // toInit has just enabled both choices, so the block on Fly has to come after it. The
            // guided child thus begins with Wood, whose film ends the guide.
            setTrigger(typeBtns[Fly], false);
            pointAt(typeBtns[Wood]);
        }
    }

    void hideButtons() {
        g1GolbalAnim->object()->setActive(false);
        for (const auto* buttons : {&typeBtns, &step2Btns, &step3Btns}) {
            for (const ObjectRef& button : *buttons) button->setActive(false);
        }
    }

    void OnTypeChanged() {
        // Each visitor has an animator object of its own, and only the one of nowIndex is active.
        for (const Visitor visitor : {Wood, Fly}) bhvfAnim[visitor]->object()->setActive(visitor == nowIndex);
    }

    /// Back to an open trap and the choice.
    void toInit() {
        // This also switches off the drop animation, which openPage switches on again, so the
        // routine must start afterwards.
        hideButtons();
        bhvfAnim[nowIndex]->reset();
        for (const ObjectRef& button : typeBtns) button->setActive(true);
        setBtnsEnable(true);
        // Kept so that a quick choice can stop the drop before it is through.
        dropIn = startRoutine(openPage());
    }

    Routine openPage() {
        g1GolbalAnim->object()->setActive(true);
        g1GolbalAnim->play("Drop");
        play(LifeBHVF02_Drop);
        co_await seconds(g1GolbalAnim->clipLength("Drop"));
        g1GolbalAnim->play("DropEndLoop");
        // Spoken once. If a choice stops the routine before this line, the flag stays set and the
        // voice comes with the next opening.
        if (std::exchange(isFirstOpen, false)) play(LifeBHVF02_Choose);
    }

    void PlayBtnDownEvent(Visitor visitor, int step) {
        nowIndex = visitor;
        curStep = step;
        // Steps count from 1 and the table from 0: step 3 of Fly reads animsTime[1][2], which is
        // 58 seconds. The rest window and the input lock both get this time.
        const float duration = animsTime[visitor][step - 1];
        FatigueMgr::getInstance()->showRestWndAfter(duration);
        GameInputControll(kNoStep, duration);

        // Left running, the drop routine would go on to its loop and could speak the invitation to
        // choose over the film.
        dropIn.stop();
        SoundManager::Ins->StopAll();
        hideButtons();
        hideHand();
        // Has to follow the change of nowIndex and precede playStep, which plays on the animator
        // made active here.
        OnTypeChanged();
        startRoutine(playStep());
    }

    Routine playStep() {
        const std::string clip = stepClip();
        const bool last = curStep == kLastStep;
        bhvfAnim[nowIndex]->play(clip);
        play(nowIndex == Wood ? LifeBHVF02_WoodStep : LifeBHVF02_FlyStep, curStep - 1);
        // In the last step the thought runs along with the clip; in the earlier ones it follows
        // the clip, after the wait.
        if (last) think(nowIndex);
        co_await seconds(bhvfAnim[nowIndex]->clipLength(clip));

        // Until the last step the plant cannot tell wood from fly, so it thinks the same of both.
        last ? finishFilm() : think(Wood);
    }

    void think(Visitor about) {
        // The number of the step picks the voice, and the thought's clip has the same name as the
        // film's: step 2 takes voice 1 and the clip "step2".
        play(about == Wood ? LifeBHVF02_Think_Wood : LifeBHVF02_Think_Fly, curStep - 1);
        thinkAnim[about]->play(stepClip());
    }

    void finishFilm() {
        if (nowIndex == Wood) finishGuide();
        toInit();
        (nowIndex == Wood ? woodOver : flyOver) = true;
        // Either film may come last, and the wait before the end depends on which one did: 4 after
        // Fly, 1 after Wood.
        if (woodOver && flyOver) GameOver(nowIndex == Fly ? 4 : 1);
    }

    bool onClipCall(std::string_view name, float argument) override {
        constexpr std::string_view kPlayStep = "playAnimStep";
        if (name.starts_with(kPlayStep)) {
            // What follows the prefix is appended to "step", so the call "playAnimStep2" plays
            // "step2" on the current trap.
            bhvfAnim[nowIndex]->play("step" + std::string(name.substr(kPlayStep.size())));
        } else if (name == "toNextStep") {
            toNextStep();
        } else {
            return GameBookPage::onClipCall(name, argument);
        }
        return true;
    }

    void toNextStep() {
        // Called from the clips of steps 1 and 2: after the first the button of step 2 appears,
        // otherwise that of step 3, in both cases for the current visitor alone.
        const ObjectRef button = (curStep == 1 ? step2Btns : step3Btns)[nowIndex];
        button->setActive(true);
        if (guiding()) pointAt(button);
        // The trap idles in the end loop of its step, such as "step1_end_loop", until the button
        // is tapped.
        bhvfAnim[nowIndex]->play(stepClip() + "_end_loop");
    }

    std::string stepClip() const { return "step" + std::to_string(curStep); }

    std::vector<Ref<Animator>> bhvfAnim;
    std::vector<Ref<Animator>> thinkAnim;
    Ref<Animator> g1GolbalAnim;
    std::vector<ObjectRef> typeBtns;
    std::vector<ObjectRef> step2Btns;
    std::vector<ObjectRef> step3Btns;

    Visitor nowIndex = Wood;
    int curStep = 1;
    bool woodOver = false;
    bool flyOver = false;
    bool isFirstOpen = true;
    RoutineRef dropIn;
};
LUMO_COMPONENT(BHVFPage02New);

}  // namespace
}  // namespace lumo
