/*
 * Lets cards be tapped or dragged out of a row and closes the gap when one is removed. A card has
 * two parts, the content and a drag area, which move into a shared layer during a drag and return
 * to the card afterwards. The card reports taps and drags through callbacks to the row, which sets
 * the other cards back and hands the end of a drag to its owner. Moves that need quiet hold an
 * input lock, whose handle is given back when the move ends or is killed.
 */
#include "topics/se/SEG2QDragCard.h"

#include "core/sound/AAudioMgr.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/UITools.h"
#include "topics/se/SEG2QTemplete.h"

namespace lumo {
namespace {

constexpr float TO_ORG_ANIM_TIME = 0.5f;
constexpr float UP_MOVE_Y = 50;
constexpr float UP_MOVE_TIME = 0.5f;
constexpr float FIX_MOVE_TIME = 0.5f;

}  // namespace

void SEG2QDragCard::init(ObjectRef obj, int optionNo, ObjectRef uiLayer, onQuseElemEvent onBeginDragOut,
                         onQuseElemEvent onDragOut, onQuseElemEvent onEndDragOut, Action onClicked) {
    baseInit(obj);
    m_optionNo = optionNo;
    m_uiLayer = uiLayer;
    m_onBeginDragOut = std::move(onBeginDragOut);
    m_onDrag = std::move(onDragOut);
    m_onEndDrag = std::move(onEndDragOut);
    m_onClicked = std::move(onClicked);
    m_objContent = find("content");
    m_objDragArea = find("dragArea");
    m_dc = m_objDragArea->getOrAdd<SVDragOptionComp>();
    m_dc->init([this](const PointerEvent& event) { onBeginDrag(event); },
               [this](const PointerEvent& event) { onDrag(event); },
               [this](const PointerEvent& event) { onEndDrag(event); });
    m_dc->disableSound();
    // The sound is left to onClick, which plays it for a real tap and not for a click that belongs
    // to a drag.
    UITools::TriggerAddAction(m_objDragArea, [this] { onClick(); }, {.type = PointerEventType::Click, .sound = false});
    resetOrgPos();
    m_orgBack = m_org;
}

void SEG2QDragCard::resetOrgPos() {
    // Taken in the card's own coordinates, so the content has to be at rest there: from y = 0 it
    // rises to 50, and Nor brings it back to 50 - 50 = 0.
    m_upY = m_objContent->localPosition.y + UP_MOVE_Y;
    // A short stay in the layer gives the home position in the layer's coordinates, which toOrgPos
    // needs. Afterwards the content becomes the card's first child again.
    m_objContent->setParent(m_uiLayer);
    m_org = m_objContent->localPosition;
    m_objContent->setParent(m_obj);
    m_objContent->setSiblingIndex(0);
}

void SEG2QDragCard::enableInputClick(bool enabled) {
    UITools::enableInput(m_objDragArea, enabled);
}

void SEG2QDragCard::refresh() {
    // Running moves are ended first, or they would go on writing positions after the reset below.
    killMoves();
    for (const ObjectRef& part : {m_objContent, m_objDragArea}) {
        part->setParent(m_obj, false);
        part->localPosition = {0, 0};
        part->setScale(1);
        part->setActive(true);
    }
    m_objContent->setSiblingIndex(0);
    m_org = m_orgBack;
    setState(State::Nor);
}

void SEG2QDragCard::setState(State state) {
    const State old = m_state;
    if (state == old) return;
    m_state = state;
    switch (state) {
        case State::Clicked:
            m_inputHandleClicked = GameApp::getInstance()->disableInput(this);
            m_contentMove.kill();
            m_contentMove = Tween::moveLocalY(m_objContent, m_upY, UP_MOVE_TIME).onComplete(this, [this] {
                GameApp::getInstance()->enableInput(std::exchange(m_inputHandleClicked, {}));
            });
            PageEventMgr::sendEvent(EUIEvent::SEG2QT_ON_ANSW_CARD_CLICKED, {m_optionNo});
            m_onClicked();
            break;
        case State::Nor:
            if (old == State::Clicked) {
                m_contentMove.kill();
                m_contentMove = Tween::moveLocalY(m_objContent, m_upY - UP_MOVE_Y, UP_MOVE_TIME);
            } else if (old == State::Dragging) {
                if (m_objContent->activeSelf()) toOrgPos();
            } else {
                // Reached from None or Inactive, so setting Nor also brings a hidden card back.
                m_obj->setActive(true);
            }
            m_isClick = true;
            break;
        case State::Dragging:
            // Ends a move still under way, so that it does not pull the parts away from the
            // pointer.
            killMoves();
            m_objContent->setParent(m_uiLayer);
            m_objDragArea->setParent(m_uiLayer);
            break;
        case State::Inactive:
            killMoves();
            // Both parts go back under the card before it is hidden; left in the layer, they would
            // not be hidden with it.
            m_objContent->setParent(m_obj);
            m_objDragArea->setParent(m_obj);
            m_objContent->setSiblingIndex(0);
            m_obj->setActive(false);
            break;
        default: break;
    }
}

// The content and the drag area travel home in the layer, above the other cards, and then go back into the card.
void SEG2QDragCard::toOrgPos() {
    // A lock still held is given back first, because the next line overwrites its handle.
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandleToOrg, {}));
    m_inputHandleToOrg = GameApp::getInstance()->disableInput(this);
    m_objContent->setScale(1);
    m_contentMove = Tween::moveLocal(m_objContent, m_org, TO_ORG_ANIM_TIME).onComplete(this, [this] {
        m_objContent->setParent(m_obj);
        m_objContent->setSiblingIndex(0);
    });
    m_dragAreaMove = Tween::moveLocal(m_objDragArea, m_org, TO_ORG_ANIM_TIME).onComplete(this, [this] {
        GameApp::getInstance()->enableInput(std::exchange(m_inputHandleToOrg, {}));
        m_objContent->setActive(true);
        m_objDragArea->setParent(m_obj);
    });
}

void SEG2QDragCard::killMoves() {
    m_contentMove.kill();
    m_dragAreaMove.kill();
    // Both locks are released here, so input does not depend on the callbacks of killed moves. The
    // exchange empties the handle, so the same lock is not given back twice.
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandleToOrg, {}));
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandleClicked, {}));
}

void SEG2QDragCard::onBeginDrag(const PointerEvent& event) {
    // While this flag is down, onClick does not lift the card but merely raises the flag again.
    m_isClick = false;
    setState(State::Dragging);
    m_onBeginDragOut(m_optionNo, event);
}

void SEG2QDragCard::onDrag(const PointerEvent& event) {
    // Copying works because both parts have the layer as their parent during a drag.
    m_objContent->localPosition = m_objDragArea->localPosition;
    if (m_onDrag) m_onDrag(m_optionNo, event);
    sendEvent(EUIEvent::FYFG1Q_ON_MOVE_COMP, event);
}

void SEG2QDragCard::onEndDrag(const PointerEvent& event) {
    m_objContent->localPosition = m_objDragArea->localPosition;
    // The card stays in Dragging after this unless the receiver sets a state: Nor sends it home,
    // Inactive hides it.
    m_onEndDrag(m_optionNo, event);
    sendEvent(EUIEvent::FYFG1Q_ON_MOVE_COMP_END, event);
}

void SEG2QDragCard::onClick() {
    if (m_isClick && m_state != State::Clicked) {
        SoundUtils::playClickSound();
        setState(State::Clicked);
    } else {
        m_isClick = true;
    }
}

void SEG2QDragCard::sendEvent(EUIEvent eId, const PointerEvent& event) const {
    PageEventMgr::sendEvent(eId, {m_optionNo, event.position.x, event.position.y});
}

void SEG2QDragCardArea::init(ObjectRef obj, ObjectRef uiLayer, const SEG2QCfgModel& cfg, onQuseElemEvent onDragEndOut,
                             float elemDisX) {
    baseInit(obj);
    m_cfg = &cfg;
    m_onDragEndOut = std::move(onDragEndOut);
    m_elemDisX = elemDisX;
    for (int no = 1; no <= obj->childCount(); ++no) {
        // The card number doubles as its place in the deque plus one. Callbacks hold the card's
        // address, which stays valid as the deque grows.
        m_cardList.emplace_back().init(
            find("card" + std::to_string(no)), no, uiLayer,
            [this](int card, const PointerEvent&) { onBeginDrag(card); }, {},
            [this](int card, const PointerEvent& event) { onDragEnd(card, event); }, [this, no] { onClicked(no); });
    }
    // Read before layOut moves the cards, and needs at least one card.
    m_elemLeftX = m_cardList.front().getObj()->localPosition.x;
    layOut();
}

void SEG2QDragCardArea::layOut() {
    for (int index = 0; SEG2QDragCard & card : m_cardList) {
        card.getObj()->localPosition.x = getElemX(index++);
        // The home position is measured again, since the card has just been moved.
        card.resetOrgPos();
    }
}

void SEG2QDragCardArea::refresh() {
    for (SEG2QDragCard& card : m_cardList) card.getObj()->localPosition.x = getElemX(card.getNo() - 1);
    for (SEG2QDragCard& card : m_cardList) card.refresh();
}

void SEG2QDragCardArea::enableInput(bool enabled) {
    for (SEG2QDragCard& card : m_cardList) {
        card.enableInputClick(enabled);
        card.enableInputDrag(enabled);
    }
}

void SEG2QDragCardArea::setCardState(int no, SEG2QDragCard::State state) {
    m_cardList.at(no - 1).setState(state);
}

void SEG2QDragCardArea::removeElem(int no) {
    const int removed = getCardIndexByNo(no);
    if (removed < 0) return;
    m_cardList[removed].setState(SEG2QDragCard::State::Inactive);
    int gone = 0;
    for (int index = 0; index < std::ssize(m_cardList); ++index) {
        SEG2QDragCard& card = m_cardList[index];
        if (card.getState() == SEG2QDragCard::State::Inactive) {
            ++gone;
        } else if (index > removed) {
            // A card moves left by the number of hidden cards before it. If card 4 is gone and
            // card 2 is removed, card 3 goes from index 2 to slot 1 and card 5 from index 4 to
            // slot 2. Cards before the removed one keep their slots.
            Tween::moveLocalX(card.getObj(), getElemX(index - gone), FIX_MOVE_TIME).onComplete(this, [&card] {
                card.resetOrgPos();
            });
        }
    }
}

int SEG2QDragCardArea::getCardIndexByNo(int no) const {
    for (int index = 0; index < std::ssize(m_cardList); ++index) {
        if (m_cardList[index].getNo() == no) return index;
    }
    return -1;
}

void SEG2QDragCardArea::onBeginDrag(int optionNo) {
    refreashOtherCardsState(optionNo);
}

void SEG2QDragCardArea::onDragEnd(int optionNo, const PointerEvent& event) {
    if (getCardIndexByNo(optionNo) < 0) return;
    m_onDragEndOut(optionNo, event);
}

void SEG2QDragCardArea::refreashOtherCardsState(int optionNo) {
    for (SEG2QDragCard& card : m_cardList) {
        // Hidden cards are passed over because Nor would show them again.
        if (card.getNo() != optionNo && card.getState() != SEG2QDragCard::State::Inactive) {
            card.setState(SEG2QDragCard::State::Nor);
        }
    }
}

void SEG2QDragCardArea::onClicked(int optionNo) {
    refreashOtherCardsState(optionNo);
    // The sound list is read by card number and needs an entry for each card, or at() throws.
    AAudioMgr::getInstance().playSound(m_cfg->cardClickSoundList.at(optionNo - 1));
}

}  // namespace lumo
