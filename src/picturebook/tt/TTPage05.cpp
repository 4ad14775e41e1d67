/*
 * Runs the trees through one loop: SwitchTree lays out the cards, slides the tree in and turns
 * input on, taps flip cards between good and bad, and OK either shakes the wrong cards or goes on
 * to the next tree. nowTreeIndex picks the row of goodCardDataList, so it must have a row whenever
 * yearCount, isRight or colorRing runs. The child's answers live in the card animators, as isPlay
 * and isGood, and no copy is kept here.
 */
#include "picturebook/tt/TTPage05.h"

#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Fields.h"
#include "picturebook/tt/LifeTTSounds.h"

namespace lumo {
namespace {

using enum LifeTTSoundType;

constexpr bool kGood = true;
constexpr bool kBad = false;
/// Each tree's years, from the middle outwards, as assets/tt/logs.svg draws them.
const std::vector<std::vector<bool>> goodCardDataList{
    {kGood, kBad},
    {kBad, kGood, kBad},
    {kGood, kBad, kGood},
    {kBad, kBad, kGood, kGood},
    {kGood, kGood, kBad, kGood, kGood},
};

constexpr float kTitleTime = 4.2f;
constexpr float kTreeDistance = 1536;
constexpr float kFlipTime = 0.3f;
// A card's height above its seat.
constexpr float kRestY = 124;
constexpr float kChosenY = 137;
constexpr float kHopY = 164;

// SwitchTree starts a hop every 0.1 s and each half takes as long, so one card turns down as the
// next goes up.
void hop(ObjectRef card) {
    Tween::sequence(card).append(Tween::moveLocalY(card, kHopY, 0.1f)).append(Tween::moveLocalY(card, kRestY, 0.1f));
}

}  // namespace

LUMO_COMPONENT(TTPage05);

void TTPage05::fields(Fields& field) {
    GameBookPage::fields(field);
    field("treesPos", treesPos);
    field("OKBtn", OKBtn);
    field("cardsBtn", cardsBtn);
    field("cardsBtnAnim", cardsBtnAnim);
    field("nianlunColor", nianlunColor);
}

void TTPage05::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_TT05;
}

void TTPage05::PageAwake() {
    GameBookPage::PageAwake();
    BookTools::ButtonAddScaleAction(OKBtn, [this] { OKBtnOnClick(); });
    OKBtn->setActive(false);
    for (int i = 0; i < std::ssize(cardsBtn); ++i) bindCard(i);
    for (int tree = 0; tree < std::ssize(nianlunColor); ++tree) bindRings(tree);
    setAnswersEnable(false);
}

// The tap and the toggle are handled apart: a tap flips the card even when it is already selected,
// while the toggle only raises or lowers it.
void TTPage05::bindCard(int index) {
    BookTools::TriggerAddAction(cardsBtn[index]->object(), [this, index] { CardBtnAction(index); });
    cardsBtn[index]->onValueChanged.connect(this, [this, index](bool isOn) { CardBtnToggleAction(isOn, index); });
}

void TTPage05::bindRings(int tree) {
    for (const ObjectRef ring : nianlunColor[tree]->children()) {
        // The children must stand in the order of the table row, with no more rings than years,
        // since this lookup is unchecked.
        const bool goodYear = goodCardDataList[tree][ring->siblingIndex()];
        BookTools::TriggerAddAction(ring, [this, goodYear] { QuanDownEvent(goodYear); });
        ring->setActive(false);
    }
}

void TTPage05::PageStart() {
    GameBookPage::PageStart();
    book().TavotAwake(true);
}

Routine TTPage05::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    startRoutine(SwitchTree());
}

void TTPage05::PlayTitleSound() {
    sayTitle(LifeTT05_TitleVoice, kTitleTime);
}

// Needs nowTreeIndex already set to the tree to show. With five years the hops take 0.5 s after
// the 1 s slide, and another 0.5 s passes, so OK comes up 2 s after the start. Only the arriving
// tree is cleared of colour; one that has left keeps its ring until it is switched to again.
Routine TTPage05::SwitchTree() {
    colorRing(-1);
    layOutCards();
    OKBtn->setActive(false);
    Tween::moveLocalX(treesPos, static_cast<float>(nowTreeIndex) * kTreeDistance, 1);
    co_await seconds(1);
    for (int i = 0; i < yearCount(); ++i) {
        hop(cardsBtnAnim[i]->object());
        co_await seconds(0.1);
    }
    co_await seconds(0.5);
    OKBtn->setActive(true);
    setAnswersEnable(!guiding());
    GameInputControll(0, 0);
}

void TTPage05::layOutCards() {
    for (int i = 0; i < std::ssize(cardsBtn); ++i) {
        const bool used = i < yearCount();
        cardsBtn[i]->object()->component<Image>()->color.a = used ? 0 : 1;
        cardsBtnAnim[i]->object()->setActive(used);
        cardsBtnAnim[i]->reset();
    }
}

void TTPage05::guideStep(int tipsIndex) {
    const ObjectRef next = tipsIndex < yearCount() ? cardsBtn[tipsIndex]->object() : OKBtn;
    setTrigger(next, true);
    pointAt(next);
}

void TTPage05::CardBtnAction(int index) {
    const Ref<Animator> card = cardsBtnAnim[index];
    // Each tap turns the value over: from false, the first tap gives a good year and the second a
    // bad one. isRight reads both values back below, so they must be set before it is asked.
    const bool good = !card->getBool(AnimatorValue::isGood);
    cardsBtn[index]->setOn(true);
    card->setBool(AnimatorValue::isPlay, true);
    card->setBool(AnimatorValue::isGood, good);
    play(good ? LifeTT05_CardGoodTianQi : LifeTT05_CardBadTianQI);
    colorRing(index);

    if (!guiding()) {
        GameInputControll(kNoStep, kFlipTime);
    } else if (isRight(index)) {
        // In the guide only a right card is locked and leads on; a wrong one stays open for
        // another tap. With two years, card 1 leads to step 2, where guideStep picks OK.
        setTrigger(cardsBtn[index]->object(), false);
        GameInputControll(index + 1, kFlipTime);
    }
}

void TTPage05::CardBtnToggleAction(bool isOn, int index) {
    const ObjectRef card = cardsBtnAnim[index]->object();
    Tween::scale(card, isOn ? 1.2f : 1.f, kFlipTime);
    Tween::moveLocalY(card, isOn ? kChosenY : kRestY, kFlipTime);
}

void TTPage05::OKBtnOnClick() {
    finishGuide();
    bool solved = true;
    for (int i = 0; i < yearCount(); ++i) {
        if (isRight(i)) continue;
        solved = false;
        cardsBtnAnim[i]->object()->component<ObjZhenDong>()->ObjShake();
        cardsBtnAnim[i]->setTrigger(AnimatorValue::isTrigger);
    }
    // Off until the next tree is in: after the last one there is no row of the table to answer to.
    setAnswersEnable(!solved);
    if (!solved) {
        play(PublicSoundType::UserErrorSound);
        return;
    }
    for (const Ref<Toggle> card : cardsBtn) card->setOn(false);
    // After the fifth tree this is 5, which has no row, and SwitchTree started with it would throw
    // from at().
    ++nowTreeIndex;
    book().TavoShow([this] { startRoutine(SwitchTree()); }, nowTreeIndex);
}

void TTPage05::QuanDownEvent(bool goodYear) {
    play(goodYear ? LifeTT05_DoweNianLunGood : LifeTT05_DoweNianLunBad);
}

int TTPage05::yearCount() const {
    return static_cast<int>(goodCardDataList.at(nowTreeIndex).size());
}

bool TTPage05::isRight(int card) const {
    // A card that was never turned is wrong, even where its isGood value happens to match a bad
    // year.
    const bool turned = cardsBtnAnim[card]->getBool(AnimatorValue::isPlay);
    return turned && cardsBtnAnim[card]->getBool(AnimatorValue::isGood) == goodCardDataList.at(nowTreeIndex).at(card);
}

void TTPage05::setAnswersEnable(bool enable) {
    // Places beyond the tree's years stay off even when the rest are enabled.
    for (int i = 0; i < std::ssize(cardsBtn); ++i) setTrigger(cardsBtn[i]->object(), enable && i < yearCount());
    setTrigger(OKBtn, enable);
}

void TTPage05::colorRing(int ring) {
    for (const ObjectRef color : nianlunColor.at(nowTreeIndex)->children()) {
        color->setActive(color->siblingIndex() == ring);
    }
}

void TTPage05::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    book().TavotAwake(true);
    nowTreeIndex = 0;
    startRoutine(SwitchTree());
}

}  // namespace lumo
