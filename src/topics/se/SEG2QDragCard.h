#pragma once

#include <deque>

#include "book/kit/DragComp.h"
#include "core/app/GameApp.h"
#include "core/ui/BaseUI.h"
#include "engine/anim/Tween.h"

namespace lumo {

struct SEG2QCfgModel;

/// An emotion card of the row. A tap raises it and names its emotion; a drag carries it over the page.
class SEG2QDragCard : public UIWidget {
public:
    enum class State { None, Inactive, Nor, Dragging, Clicked };

    void init(ObjectRef obj, int optionNo, ObjectRef uiLayer, onQuseElemEvent onBeginDragOut, onQuseElemEvent onDragOut,
              onQuseElemEvent onEndDragOut, Action onClicked);
    /// Records where the card rests, after it has been moved.
    void resetOrgPos();
    void enableInputClick(bool enabled);
    void enableInputDrag(bool enabled) { m_dc->enableInput(enabled); }
    int getNo() const { return m_optionNo; }
    /// Shows it again, resting where it was laid out.
    void refresh();
    /// Does nothing for the state that it is in.
    void setState(State state);
    State getState() const { return m_state; }

private:
    void onBeginDrag(const PointerEvent& event);
    void onDrag(const PointerEvent& event);
    void onEndDrag(const PointerEvent& event);
    void onClick();
    void toOrgPos();
    void sendEvent(EUIEvent eId, const PointerEvent& event) const;
    void killMoves();

    ObjectRef m_objContent;
    ObjectRef m_objDragArea;
    ObjectRef m_uiLayer;
    Ref<SVDragOptionComp> m_dc;
    onQuseElemEvent m_onDrag;
    onQuseElemEvent m_onEndDrag;
    onQuseElemEvent m_onBeginDragOut;
    Action m_onClicked;
    int m_optionNo = 0;
    /// Where the content rests, in the layer's units.
    Vec2 m_org{0, 0};
    /// The content's height when it is raised, in the card's units.
    float m_upY = 0;
    /// Whether a tap counts: not the one that ends a drag.
    bool m_isClick = true;
    Vec2 m_orgBack{0, 0};
    InputHandle m_inputHandleToOrg;
    InputHandle m_inputHandleClicked;
    Tween m_contentMove;
    Tween m_dragAreaMove;
    State m_state = State::None;
};

/// The row of emotion cards. A card that has been placed leaves it, and those after it close up.
class SEG2QDragCardArea : public UIWidget {
public:
    void init(ObjectRef obj, ObjectRef uiLayer, const SEG2QCfgModel& cfg, onQuseElemEvent onDragEndOut, float elemDisX);
    void refresh();
    void enableInput(bool enabled);
    void enableInputCardClick(int cardNo, bool enabled) { m_cardList.at(cardNo - 1).enableInputClick(enabled); }
    void enableInputCardDrag(int cardNo, bool enabled) { m_cardList.at(cardNo - 1).enableInputDrag(enabled); }
    void setActive(bool active) { m_obj->setActive(active); }
    void setCardState(int no, SEG2QDragCard::State state);
    void removeElem(int no);
    /// The card's place in the row, or -1.
    int getCardIndexByNo(int no) const;
    float getElemX(int index) const { return m_elemLeftX + m_elemDisX * index; }

private:
    void layOut();
    void onBeginDrag(int optionNo);
    void onDragEnd(int optionNo, const PointerEvent& event);
    void refreashOtherCardsState(int optionNo);
    void onClicked(int optionNo);

    /// Card 1 first. Cards that have left stay in it, hidden.
    std::deque<SEG2QDragCard> m_cardList;
    const SEG2QCfgModel* m_cfg = nullptr;
    onQuseElemEvent m_onDragEndOut;
    float m_elemDisX = 0;
    float m_elemLeftX = 0;
};

}  // namespace lumo
