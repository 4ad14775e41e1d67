/*
 * Runs the tree page from card press to picked fruit. A card press opens the card and, a second
 * later, starts the scene of the same index; a tree button starts that scene directly. When the
 * scene's clip calls back at its end, the index goes into overBtn, picking is allowed again, and
 * the page finishes once that set is as large as the number of cards. The lists of cards, tree
 * buttons and scenes run in parallel, so one index must mean the same part in each.
 */
#include "picturebook/tt/TTPage02.h"

#include "core/ui/BookTools.h"
#include "engine/scene/Fields.h"
#include "picturebook/tt/LifeTTSounds.h"

namespace lumo {
namespace {

using enum LifeTTSoundType;

constexpr int kAppleTree = 0;
constexpr int kLeafTree = 1;
constexpr float kTitleTime = 1.3f;

}  // namespace

LUMO_COMPONENT(TTPage02);

void TTPage02::fields(Fields& field) {
    GameBookPage::fields(field);
    field("cardButtonsShowAnim", cardButtonsShowAnim);
    field("cardButtons", cardButtons);
    field("cardAnims", cardAnims);
    field("treeBtns", treeBtns);
    field("TreeAnims", TreeAnims);
    field("guoObjs", guoObjs);
    field("yeObjs", yeObjs);
}

void TTPage02::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_TT02;
    replayOnSpace = true;
}

void TTPage02::PageAwake() {
    GameBookPage::PageAwake();
    for (int i = 0; i < std::ssize(cardButtons); ++i) {
        BookTools::TriggerAddAction(cardButtons[i], [this, i] { CardBtnDownEvent(i); });
        BookTools::TriggerAddAction(treeBtns[i], [this, i] { TreeBtnDownEvent(i); });
    }
    bindPicking(guoObjs, kAppleTree);
    bindPicking(yeObjs, kLeafTree);
    setTriggers(cardButtons, false);
    setTriggers(treeBtns, false);
    setGuoYeBtnEnable(false);
}

void TTPage02::bindPicking(const std::vector<ObjectRef>& things, int tree) {
    for (const ObjectRef thing : things) {
        BookTools::TriggerAddAction(thing, [this, thing, tree] {
            // A running scene would put it back at once.
            TreeAnims[tree]->setEnabled(false);
            // A picked thing is only hidden, and its scene's animator stays off until
            // TreeBtnDownEvent enables it again.
            thing->setActive(false);
            play(PublicSoundType::UserOnClick);
        });
    }
}

Routine TTPage02::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    cardButtonsShowAnim->setBool(AnimatorValue::isPlay, true);
    co_await seconds(0.5);
    // Under guidance the cards stay off here: guideStep switches on the first alone, and openCard
    // frees the rest.
    setTriggers(cardButtons, !guiding());
    setCardsBeckon(true);
    GameInputControll(0, 0);
}

void TTPage02::PlayTitleSound() {
    sayTitle(LifeTT02_TitleVoice, kTitleTime);
}

void TTPage02::guideStep(int) {
    setTrigger(cardButtons[kAppleTree], true);
    pointAt(cardButtons[kAppleTree]);
}

void TTPage02::CardBtnDownEvent(int index) {
    setCardsBeckon(false);
    // A part enters overBtn when its scene ends, not when its card is pressed, so a card pressed
    // again before that goes through openCard once more.
    if (overBtn.contains(index)) {
        cardAnims[index]->setTrigger(AnimatorValue::isTrigger);
    } else {
        openCard(index);
    }
    play(LifeTT02_CradClick, index, SoundPlayType::Only);
    after(1, [this, index] { TreeBtnDownEvent(index); });
}

void TTPage02::openCard(int index) {
    cardAnims[index]->setBool(AnimatorValue::isPlay, true);
    setTriggers(cardButtons, true);
    setTrigger(treeBtns[index], true);
    // The hold on input outlasts the one second before the scene starts, and TreeBtnDownEvent then
    // sets a new one.
    GameInputControll(kNoStep, index == kAppleTree ? 2 : 1.5f);
    finishGuide();
}

void TTPage02::TreeBtnDownEvent(int index) {
    const Ref<Animator> scene = TreeAnims[index];
    // Picking may have disabled the animator, and an earlier run may have left it at its end, so
    // it is both enabled and restarted.
    scene->setEnabled(true);
    scene->restart();
    scene->setBool(AnimatorValue::isPlay, true);
    // Scenes may overlap: the one that is being told lies on top.
    scene->object()->setAsLastSibling();

    setCardsBeckon(false);
    setGuoYeBtnEnable(false);
    GameInputControll(kNoStep, index == kAppleTree ? 2 : 1);
    play(LifeTT02_AnimPlay, index, SoundPlayType::Only);
}

bool TTPage02::onClipCall(std::string_view name, float argument) {
    if (name != "TT02TreeAnimEvent") return GameBookPage::onClipCall(name, argument);
    // The clip hands over the scene's index as a float; 2.0 becomes scene 2.
    TreeAnimEvent(static_cast<int>(argument));
    return true;
}

void TTPage02::TreeAnimEvent(int index) {
    // Picking stops its scene, which must not be left half told.
    setTriggers(guoObjs, index == kAppleTree || hasEnded(kAppleTree));
    setTriggers(yeObjs, index == kLeafTree || hasEnded(kLeafTree));
    setCardsBeckon(true);
    // As a set, it takes a replayed scene without counting it twice.
    overBtn.insert(index);
    if (overBtn.size() == cardButtons.size()) GameOver(0.5f);
}

bool TTPage02::hasEnded(int tree) const {
    // The flag is asked as well because RefreshGame lowers it, so a scene from the last round does
    // not count as ended.
    return TreeAnims[tree]->getBool(AnimatorValue::isPlay) && TreeAnims[tree]->progress() >= 1;
}

void TTPage02::setGuoYeBtnEnable(bool enable) {
    setTriggers(guoObjs, enable);
    setTriggers(yeObjs, enable);
}

void TTPage02::setCardsBeckon(bool beckon) {
    for (int i = 0; i < std::ssize(cardAnims); ++i) {
        // Cards whose scene has been seen stay still; with beckon false all of them do.
        cardAnims[i]->setBool(AnimatorValue::isTiShi, beckon && !overBtn.contains(i));
    }
}

void TTPage02::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    // Left full, the set would end the new round at its first finished scene.
    overBtn.clear();
    setGuoYeBtnEnable(false);
    for (const Ref<Animator> card : cardAnims) card->setBool(AnimatorValue::isPlay, false);
    for (const Ref<Animator> scene : TreeAnims) scene->setBool(AnimatorValue::isPlay, false);
    setTriggers(cardButtons, true);
}

}  // namespace lumo
