/*
 * Deals the cards, follows each drag and decides where a dropped card belongs. Contacts reported
 * to the dragged card keep its now_kuang and isInPanel up to date, and CardEndDragEvent reads them
 * to file the card, leave it on the panel or send it back. A card's parent records its stage:
 * panel, drag layer, drop layer, then the list of its frame, and allFiled relies on nothing else.
 * That is why each move between stages must also change the parent. Frames, their card lists and
 * CardType share one order.
 */
#include "picturebook/tt/TTPage03.h"

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/tt/LifeTTSounds.h"

namespace lumo {
namespace {

using enum LifeTTSoundType;

// Also the divisor that turns a card's index into its kind, so the pictures must come in runs of
// four.
constexpr int kCardsOfAKind = 4;
constexpr float kTitleTime = 3.5f;
constexpr float kDealTime = 1;
/// The cards leave the boxes one after another, as if dealt.
constexpr float kDealGap = 0.07f;
constexpr float kMoveTime = 0.3f;
constexpr float kDragSoundTime = 0.6f;
constexpr Vec2 kAboveFrame{0, 200};

Tween resize(ObjectRef frame, float scale) {
    // An older scale tween still running on the frame would pull against the new one.
    Tween::killAll(frame);
    return Tween::scale(frame, scale, kMoveTime);
}

void refuse(ObjectRef frame) {
    frame->component<ObjZhenDong>()->ObjShake();
    frame->component<Animator>()->setTrigger(AnimatorValue::isTrigger_1);
}

}  // namespace

LUMO_COMPONENT(TTCard03);
LUMO_COMPONENT(TTPage03);

void TTCard03::onContactEnter(ObjectRef other) {
    if (other->tag == Tags::TTCardPanel03) isInPanel = true;
    if (other->tag != Tags::TTKuang03) return;
    // The wait started by leaving the last frame would otherwise run out and wipe the frame just
    // entered.
    m_forget.kill();
    if (now_kuang) resize(now_kuang, 1);
    now_kuang = other;
    resize(now_kuang, 1.1f);
}

void TTCard03::onContactExit(ObjectRef other) {
    if (!other) return;
    if (other->tag == Tags::TTCardPanel03) isInPanel = false;
    // When frames are close together the card may enter the next before it leaves the last. Then
    // now_kuang is already the new frame, and the late exit of the old one must not clear it.
    if (other != now_kuang) return;
    resize(now_kuang, 1);
    // On a timer of its own: the next card may take over the frame's tween.
    m_forget = Tween::wait(this, kMoveTime).onComplete(this, [this] { now_kuang = {}; });
}

void TTPage03::fields(Fields& field) {
    GameBookPage::fields(field);
    field("cardTemplate", cardTemplate);
    field("gameCardSprites", gameCardSprites);
    field("cardPos", cardPos);
    field("shelfPos", shelfPos);
    field("cardPanel", cardPanel);
    field("cardDrag", cardDrag);
    field("cardMouseUp", cardMouseUp);
    field("kuangs", kuangs);
    field("kuangCardLists", kuangCardLists);
    field("deviationValue", deviationValue);
    field("roteValue", roteValue);
}

void TTPage03::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_TT03;
}

void TTPage03::PageAwake() {
    GameBookPage::PageAwake();
    for (int i = 0; i < std::ssize(gameCardSprites); ++i) makeCard(i);
    for (int i = 0; i < kuangs->childCount(); ++i) {
        const Ref<Toggle> toggle = kuangs->child(i)->component<Toggle>();
        toggle->onValueChanged.connect(this, [this, i](bool open) { CardKuangDownEvent(i, open); });
    }
}

void TTPage03::makeCard(int index) {
    const ObjectRef card = cardTemplate->clone(cardPanel);
    card->name = std::to_string(index);
    card->component<Image>()->picture = gameCardSprites[index];
    // The collider is on only between the start and end of a drag, so cards lying still do not
    // take part in contacts.
    card->component<BoxCollider>()->setEnabled(false);
    // Integer division gives the kind: cards 0 to 3 are Fruit, and card 6 gives 6 / 4 = 1, a
    // Trunk.
    card->component<TTCard03>()->cardType = static_cast<CardType>(index / kCardsOfAKind);

    const Ref<EventTrigger> trigger = BookTools::AddTriggerComp(card);
    trigger->add(PointerEventType::BeginDrag, this, [this, card](const PointerEvent&) { CardBeginDragEvent(card); });
    trigger->add(PointerEventType::Drag, this, [this, card](const PointerEvent& e) { CardDragEvent(card, e.world()); });
    trigger->add(PointerEventType::EndDrag, this, [this, card](const PointerEvent&) { CardEndDragEvent(card); });
    cards.push_back(card);
}

void TTPage03::PageStart() {
    GameBookPage::PageStart();
    setTurnEnable(false);
}

Routine TTPage03::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    // The frames can be opened by hand from here on, once the title is done.
    for (const ObjectRef frame : kuangs->children()) frame->component<Toggle>()->interactable = true;
    startRoutine(IEGame());
}

void TTPage03::PlayTitleSound() {
    sayTitle(LifeTT03_TitleVoice, kTitleTime);
}

Routine TTPage03::IEGame() {
    setTriggers(cards, false);
    CardPosAwake();
    // Long enough for the last card to land: with sixteen cards the wait is 1 + 16 * 0.07 = 2.12
    // seconds, while the last one starts after 1.05 and arrives at 2.05.
    co_await seconds(kDealTime + kDealGap * static_cast<float>(cards.size()));
    setTriggers(cards, !guiding());
    setTurnEnable(true);
    GameInputControll(0, 0);
}

void TTPage03::guideStep(int) {
    setTrigger(cards[0], true);
    // Card 0 is of the first kind, so the hand slides from wherever it was dealt to the first
    // frame.
    TipsManager::ins->TipsSlideActionEx(cards[0]->position(), frameOf(cards[0])->position(), cards[0]);
}

void TTPage03::CardPosAwake() {
    for (const ObjectRef frame : kuangs->children()) {
        // The animator's flag is lowered before the toggle. CardKuangDownEvent, called by the
        // toggle's change, then finds the two equal and returns without playing the click.
        frame->component<Animator>()->setBool(AnimatorValue::isOpen, false);
        frame->component<Toggle>()->setOn(false);
    }
    std::vector<ObjectRef> slots = cardPos->children();
    float delay = 0;
    for (const ObjectRef card : cards) {
        // Each card draws one of the places still free and removes it, so no two cards share one.
        // There must be at least as many places as cards, and the upper bound of the draw must
        // stay exclusive.
        const auto slot = slots.begin() + Random::range(0, static_cast<int>(slots.size()));
        dealCard(card, (*slot)->localPosition, delay);
        delay += kDealGap;
        slots.erase(slot);
    }
    // The guide drags this card, so no other may cover it.
    cards[0]->setAsLastSibling();
    play(LifeTT03_CradShow);
}

void TTPage03::dealCard(ObjectRef card, Vec2 slot, float delay) {
    const auto upTo = [](float most) { return Random::range(-most, most); };
    const Ref<TTCard03> info = card->component<TTCard03>();
    // The offset is drawn separately for each axis and turned from world units into pixels, the
    // unit of the slot.
    info->restPosition = slot + Vec2{upTo(deviationValue), upTo(deviationValue)} * kPixelsPerUnit;
    info->restRotation = upTo(roteValue);

    // A deal waits for its turn: one begun again must not leave the last one's moves behind.
    Tween::killAll(card);
    // On a new round this also fetches the filed cards back out of the frames' lists.
    card->setParent(cardPanel, false);
    // The card starts at its own frame with no size, and the three tweens share one delay so that
    // it grows, turns and flies out together.
    card->localPosition = frameOf(card)->localPosition;
    card->setScale(0);
    card->setActive(true);
    Tween::scale(card, 1, kDealTime).ease(Ease::OutQuint).delay(delay);
    Tween::rotate(card, info->restRotation, kDealTime).ease(Ease::Linear).delay(delay);
    Tween::moveLocal(card, info->restPosition, kDealTime).ease(Ease::OutBack).delay(delay);
}

void TTPage03::CardKuangDownEvent(int index, bool open) {
    const Ref<Animator> frame = kuangs->child(index)->component<Animator>();
    // A deal shuts the frames without a word.
    if (frame->getBool(AnimatorValue::isOpen) == open) return;
    frame->setBool(AnimatorValue::isOpen, open);
    play(LifeTT03_CardKuangClick, index, SoundPlayType::Only);
}

void TTPage03::CardBeginDragEvent(ObjectRef card) {
    hideHand();
    // A card caught while still settling would otherwise be pulled away from the pointer.
    Tween::killAll(card);
    card->setParent(cardDrag);
    card->component<BoxCollider>()->setEnabled(true);
    Tween::scale(card, 1.05f, 0.2f);
    // A filed card can be dragged out again. It has left its list by now, so the cards that remain
    // close the gap.
    tidyFrames();
    play(PublicSoundType::UserOnClick);
}

void TTPage03::CardDragEvent(ObjectRef card, Vec2 pointer) {
    card->setPosition(pointer);
    // Begun again at every movement, the sound would be a buzz.
    if (m_dragSound.active()) return;
    m_dragSound = Tween::wait(this, kDragSoundTime);
    play(PublicSoundType::UserBeginDrag);
}

void TTPage03::CardEndDragEvent(ObjectRef card) {
    const Ref<TTCard03> info = card->component<TTCard03>();
    Tween::killAll(card);
    card->component<BoxCollider>()->setEnabled(false);
    // The right frame is asked first, so it wins even if the card also touches the panel. A card
    // just outside it still counts for the 0.3 seconds before now_kuang is cleared.
    if (info->now_kuang == frameOf(card)) {
        startRoutine(fileCard(card));
    } else if (info->isInPanel) {
        // The position was taken under the drag layer and is used under the panel; that works
        // because both share one local space.
        info->restPosition = card->localPosition;
        settleOnPanel(card);
        GameInputControll(0, 0);
    } else {
        // Dropped over nothing, the card flies back without a frame to shake.
        if (info->now_kuang) refuse(info->now_kuang);
        startRoutine(flyBack(card));
    }
}

Routine TTPage03::fileCard(ObjectRef card) {
    const ObjectRef frame = frameOf(card);
    play(PublicSoundType::DragObjInKuang);
    frame->component<Animator>()->setTrigger(AnimatorValue::isTrigger);
    card->setParent(cardMouseUp);
    card->localPosition = frame->localPosition + kAboveFrame;
    // The card cannot be caught again while it drops in.
    setTrigger(card, false);
    // Play closes as soon as the last card is let go, while GameOver waits below until it has
    // landed.
    if (allFiled()) closeGame();

    Tween::moveLocal(card, frame->localPosition, kMoveTime);
    const Tween shrinking = Tween::scale(card, 0, kMoveTime);
    co_await until([shrinking] { return !shrinking.active(); });

    // The list is found by the frame's place among its siblings, so kuangCardLists must keep the
    // order of the frames.
    card->setParent(kuangCardLists[frame->siblingIndex()], false);
    card->setScale(1);
    card->rotation = 0;
    setTrigger(card, true);
    tidyFrames();
    finishGuide();
    if (allFiled()) GameOver(1);
}

Routine TTPage03::flyBack(ObjectRef card) {
    play(PublicSoundType::UserErrorSound);
    // No page turn while the card is on its way; the pause matches the tweens of settleOnPanel.
    setTurnEnable(false);
    settleOnPanel(card);
    co_await seconds(kMoveTime);
    setTurnEnable(true);
    GameInputControll(0, 0);
}

void TTPage03::settleOnPanel(ObjectRef card) {
    const Ref<TTCard03> info = card->component<TTCard03>();
    card->setParent(cardPanel);
    Tween::moveLocal(card, info->restPosition, kMoveTime);
    // Needed for a card taken out of a frame, which fileCard had set straight.
    Tween::rotate(card, info->restRotation, kMoveTime);
    Tween::scale(card, 1, kMoveTime);
}

void TTPage03::tidyFrames() {
    for (const ObjectRef list : kuangCardLists) {
        // The place follows the order within the list, so shelfPos needs a child for each card a
        // frame can hold.
        for (int i = 0; i < list->childCount(); ++i) list->child(i)->localPosition = shelfPos->child(i)->localPosition;
    }
}

ObjectRef TTPage03::frameOf(ObjectRef card) const {
    // The enum value is the child index: a Leaf card, value 2, belongs to the third frame.
    return kuangs->child(static_cast<int>(card->component<TTCard03>()->cardType));
}

bool TTPage03::allFiled() const {
    // Cards under cardMouseUp are not looked for, so one that is dropping in counts as filed.
    return cardPanel->childCount() == 0 && cardDrag->childCount() == 0;
}

void TTPage03::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    startRoutine(IEGame());
}

}  // namespace lumo
