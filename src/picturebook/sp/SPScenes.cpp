/*
 * Gives a picture-book scene page its shared handling of controls, hints and particles, while the
 * rules of play come in from outside as the callbacks passed to bindControls. Binding leaves the
 * play button and the targets dead and the three target holders hidden; showTargets, offerScene
 * and the hint methods then open up what the current moment allows. Presses flow back out through
 * the callbacks, as a switch index or as a target's place and type. The target methods take the
 * holders in the order Scene1Btns, Scene2Btns, Scene3Btns, so a scene index means the same holder
 * throughout.
 */
#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/sp/SPPage02.h"

namespace lumo {

void SPScenePage::fields(Fields& field) {
    GameBookPage::fields(field);
    field("zhiwuAnims", zhiwuAnims);
    field("dongwuAnims", dongwuAnims);
    field("zhiwu", zhiwu);
    field("dongwu", dongwu);
    field("huangjingAnims", huangjingAnims);
    field("O2Parent", O2Parent);
    field("CO2Parent", CO2Parent);
    field("qitiTemplate", qitiTemplate);
    field("playBtn", playBtn);
    field("gameSwitchBtns", gameSwitchBtns);
    field("Scene1Btns", Scene1Btns);
    field("Scene2Btns", Scene2Btns);
    field("Scene3Btns", Scene3Btns);
}

// Walks up the group starts while the plant has reached the next one. The last entry of
// kGroupStart is never taken as a start, so it only closes the last group. If the starts were 0,
// 2, 5, 8, plant 6 would pass 2 and 5 and end in group 2; a plant below the second start gets
// group 0.
int SPScenePage::groupOf(int plant) {
    int group = 0;
    while (group + 1 < std::ssize(kGroupStart) - 1 && plant >= kGroupStart[group + 1]) ++group;
    return group;
}

// The list is gathered afresh on each call, from hidden holders too, so switching triggers through
// it also reaches the targets of scenes not on show.
std::vector<ObjectRef> SPScenePage::targets() const {
    std::vector<ObjectRef> all;
    for (const ObjectRef& holder : {Scene1Btns, Scene2Btns, Scene3Btns}) {
        for (const ObjectRef& target : holder->children()) all.push_back(target);
    }
    return all;
}

void SPScenePage::setBtnsEnable(bool enable) {
    setTrigger(playBtn, enable);
    setTriggers(targets(), enable);
    for (const Ref<Toggle>& toggle : gameSwitchBtns) setTrigger(toggle->object(), enable);
}

// All three callbacks are kept by the controls, so whatever they capture must live as long as the
// bindings do.
void SPScenePage::bindControls(std::function<void(int)> choose, std::function<void()> playScene,
                               std::function<void(int, int)> tapElement) {
    BookTools::ButtonAddScaleAction(playBtn, std::move(playScene));
    for (int i = 0; i < std::ssize(gameSwitchBtns); ++i) {
        BookTools::ButtonAddScaleAction(
            gameSwitchBtns[i], [choose, i] { choose(i); }, PointerEventType::Down, false);
    }
    const std::array holders{Scene1Btns, Scene2Btns, Scene3Btns};
    for (int type = 0; type < 3; ++type) {
        for (int k = 0; k < holders[type]->childCount(); ++k) {
            // The place within the holder goes first and the holder's type second: the third child
            // of Scene2Btns calls tapElement(2, 1).
            BookTools::TriggerAddAction(holders[type]->child(k), [tapElement, k, type] { tapElement(k, type); });
        }
        holders[type]->setActive(false);
    }
    setTrigger(playBtn, false);
    setTriggers(targets(), false);
}

void SPScenePage::guideStep(int tipsIndex) {
    // An index outside 0 to 2 returns before anything is switched off, so the controls keep the
    // state they had.
    if (tipsIndex < 0 || tipsIndex > 2) return;
    // Everything is switched off first, so that the one control the step points at is the only one
    // of these that answers.
    setBtnsEnable(false);
    if (tipsIndex == 0) {
        setTrigger(gameSwitchBtns[0]->object(), true);
        pointAt(gameSwitchBtns[0]->object());
    } else if (tipsIndex == 1) {
        setTrigger(playBtn, true);
        TipsManager::ins->TipsClickAction(playBtn->position(), curPageTipsEventType);
    } else {
        // The last step needs at least four targets in the first holder.
        const ObjectRef plant = Scene1Btns->child(3);
        setTrigger(plant, true);
        TipsManager::ins->TipsClickAction(plant->position(), curPageTipsEventType);
    }
}

void SPScenePage::hideHints() {
    hideHand();
}

void SPScenePage::setPlayHint(bool on) {
    const Ref<Animator> hint = playBtn->component<Animator>();
    // The animator is enabled before the flag is raised and disabled only after it is lowered, so
    // it does not go to sleep with the hint still set.
    if (on) hint->setEnabled(true);
    hint->setBool(AnimatorValue::isTiShi, on);
    if (!on) hint->setEnabled(false);
}

void SPScenePage::setToggleHints(bool on) {
    for (const Ref<Toggle>& toggle : gameSwitchBtns)
        toggle->object()->component<Animator>()->setBool(AnimatorValue::isTiShi, on);
}

void SPScenePage::selectToggle(int index) {
    // An index that fits no toggle turns them all off.
    for (int i = 0; i < std::ssize(gameSwitchBtns); ++i) gameSwitchBtns[i]->setOn(i == index);
}

void SPScenePage::offerScene() {
    setTrigger(playBtn, true);
    setTriggers(targets(), true);
}

// A scene outside 0 to 2 hides all three holders.
void SPScenePage::showTargets(int scene) {
    const std::array holders{Scene1Btns, Scene2Btns, Scene3Btns};
    for (int i = 0; i < 3; ++i) holders[i]->setActive(i == scene);
}

std::vector<ObjectRef> SPScenePage::makeParticles(const Ref<HuXiScript>& actor, int count) {
    std::vector<ObjectRef> made;
    for (int i = 0; i < count; ++i) {
        // The actor's intake picks the parent: a particle it takes in as O2 goes under O2Parent,
        // one of another type under CO2Parent.
        const ObjectRef qiti = qitiTemplate->clone(actor->takesIn() == QiTiType::O2 ? O2Parent : CO2Parent);
        qiti->name = "qiti";
        qiti->setActive(true);
        actor->dress(qiti, actor->takesIn());
        qiti->setScale(1);
        // Particles take the birth points in turn, and those left over share the last one: with
        // two points and a count of four they use points 0, 1, 1 and 1. The empty case has to be
        // tested first, because size() - 1 of an empty list would wrap round to a huge index.
        const ObjectRef birth = actor->birthPoint.empty()
                                    ? actor->huxiPos
                                    : actor->birthPoint[std::min<size_t>(i, actor->birthPoint.size() - 1)];
        qiti->setPosition(birth->position());
        actor->AddQiti(qiti);
        made.push_back(qiti);
    }
    return made;
}

}  // namespace lumo
