/*
 * Runs a drag-and-drop puzzle one strand at a time, with page events linking the steps.
 * activeNextQuestion plays a strand's arrow, the end of that animation shows the strand, and
 * dragged bases reach it through the dragging and drag-end events. When a strand is reported
 * finished it is hidden, and a chain of animations ends in an event that makes the page call the
 * mascot, then ask for the next strand or end the game. The page hands its events to both areas,
 * and m_curQuestionNo says which strand they concern.
 */
#include "topics/um/UMG2QTemplete.h"

#include "book/kit/Kit.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

using enum EUIEvent;

}  // namespace

void UMG2QArrowAnim::init(ObjectRef obj, const std::string& animPath, int no) {
    baseInit(obj);
    m_no = no;
    m_sa.initFlash(obj, animPath);
}

void UMG2QArrowAnim::setState(State state, Action onComplete) {
    // The old state decides how the arrow goes: only one that was Active plays its leaving
    // animation. In the last branch it is hidden at once and onComplete is not called, so a caller
    // that waits for it must start from Active.
    const State was = std::exchange(m_state, state);
    if (state == State::Active) {
        Kit::playThenLoop(m_sa, "active", "active_idle", [no = m_no, onComplete = std::move(onComplete)] {
            PageEventMgr::sendEvent(UMG2QT_ON_ARROW_ACTIVE_ANIM_COMPLETE, {no});
            if (onComplete) onComplete();
        });
    } else if (state == State::Inactive && was == State::Active) {
        // The arrow is hidden before anyone is told, so listeners find it already gone.
        m_sa.play("inactive", [this, onComplete = std::move(onComplete)] {
            m_sa.setActive(false);
            PageEventMgr::sendEvent(UMG2QT_ON_ARROW_INACTIVE_ANIM_COMPLETE, {m_no});
            if (onComplete) onComplete();
        });
    } else {
        m_sa.setActive(false);
    }
}

void UMG2QQuesIcon::init(ObjectRef obj, const std::string& animPath, int no) {
    baseInit(obj);
    m_no = no;
    m_sa.initFlash(obj, animPath);
    m_sa.setSkin("skin" + std::to_string(no));
}

void UMG2QQuesIcon::setState(State state, Action onComplete) {
    switch (state) {
        case State::Inactive: m_sa.playLoop("inactive_idle"); break;
        case State::Active:
            m_sa.setSkin("skin" + std::to_string(m_no));
            Kit::playThenLoop(m_sa, "active", "active_idle", std::move(onComplete));
            break;
        case State::ActiveIdle: m_sa.playLoop("active_idle"); break;
    }
}

void UMG2QQuesFeedback::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
}

void UMG2QQuesFeedback::setState(State state, Action onComplete) {
    switch (state) {
        case State::Inactive: m_sa.setActive(false); break;
        case State::NorIdle:
            m_sa.setSkin("");
            m_sa.playLoop("idle");
            break;
        case State::Active:
            // m_skin is read here, so setSkin has to come before setState.
            m_sa.setSkin("skin" + std::to_string(m_skin));
            Kit::playThenLoop(m_sa, "active", "active_idle", std::move(onComplete));
            break;
    }
}

void UMG2QQuesArea::init(ObjectRef obj, const UMG2QCfgModel& cfg) {
    baseInit(obj);
    const ObjectRef questions = find("questions");
    const ObjectRef icons = find("quesIcons");
    const ObjectRef arrows = find("arrows");
    // The configuration sets the number of strands, and the scene must hold a matching object for
    // each, counted from 1: question1, objAnimIcon1, objArrowAnimQues1.
    for (int no = 1; no <= std::ssize(cfg.quesOptions); ++no) {
        const std::string n = std::to_string(no);
        // A deque keeps its elements in place as it grows, which matters because animation
        // callbacks in these widgets capture this.
        UMG2QQuestion& question = m_questions.emplace_back();
        question.init(UITools::FindObjectInChild(questions, "question" + n), cfg, no);
        question.getObj()->setActive(false);
        UMG2QQuesIcon& icon = m_quesIcons.emplace_back();
        icon.init(UITools::FindObjectInChild(icons, "objAnimIcon" + n), cfg.quesIconAnimPath, no);
        icon.setState(UMG2QQuesIcon::State::Inactive);
        m_arrows.emplace_back().init(UITools::FindObjectInChild(arrows, "objArrowAnimQues" + n), cfg.arrowAnimPath, no);
    }
    m_animFeedback.init(find("objFeedbackAnim"), cfg.quesFeedbackAnimPath);
    m_animFeedback.setState(UMG2QQuesFeedback::State::Inactive);
}

void UMG2QQuesArea::onEvent(EUIEvent eId, const EventArgs& objs) {
    switch (eId) {
        case UMG2QT_ON_ARROW_ACTIVE_ANIM_COMPLETE: activeQuestion(m_curQuestionNo); break;
        case UMG2QT_ON_OPTION_DRAG_END:
            // A base can be dragged while no strand is on show, as during an arrow's animation;
            // shownQuestion then gives null and the event is dropped.
            if (UMG2QQuestion* question = shownQuestion()) question->onDragEnd(objs.getInt(0));
            break;
        case UMG2QT_ON_OPTION_DRAGGING:
            if (UMG2QQuestion* question = shownQuestion()) question->onDrag(objs.getInt(0));
            break;
        case UMG2QT_ON_FINISH_QUESTION: finishQuestion(); break;
        case UMG2QT_ACTIVE_NEXT_SCENE: activeNextQuestion(); break;
        default: break;
    }
}

void UMG2QQuesArea::activeNextQuestion() {
    // The number of the current strand, counted from 1, is also the index of the next one, counted
    // from 0. With five strands and a value of 2, arrow index 2 (the third) plays and the value
    // becomes 3; at 5 nothing happens.
    if (m_curQuestionNo >= std::ssize(m_questions)) return;
    m_arrows.at(m_curQuestionNo).setState(UMG2QArrowAnim::State::Active);
    ++m_curQuestionNo;
    m_animFeedback.setSkin(m_curQuestionNo);
    m_animFeedback.setState(UMG2QQuesFeedback::State::NorIdle);
}

void UMG2QQuesArea::activeQuestion(int no) {
    for (int k = 1; UMG2QQuestion & question : m_questions) question.getObj()->setActive(k++ == no);
}

UMG2QQuestion* UMG2QQuesArea::shownQuestion() {
    // Before the first strand the number is 0, and the lookup below would ask for index -1.
    if (m_curQuestionNo == INIT_QUESTION_NO) return nullptr;
    UMG2QQuestion& question = m_questions.at(m_curQuestionNo - 1);
    return question.getObj()->activeSelf() ? &question : nullptr;
}

// The scene, the strand's mark and its arrow react in turn; then the mascot counts the strand.
void UMG2QQuesArea::finishQuestion() {
    // Kept by value, since the callbacks below run later and must still mean the strand that was
    // finished.
    const int no = m_curQuestionNo;
    // Hidden first, so that shownQuestion returns null and bases dragged during the celebration
    // change nothing.
    activeQuestion(0);
    m_animFeedback.setSkin(no);
    m_animFeedback.setState(UMG2QQuesFeedback::State::Active, [this, no] {
        m_quesIcons.at(no - 1).setState(UMG2QQuesIcon::State::Active, [this, no] {
            m_quesIcons.at(no - 1).setState(UMG2QQuesIcon::State::ActiveIdle);
            // The arrow is still Active from activeNextQuestion, so its leaving animation plays
            // and the callback comes. From another state the event would not be sent and the game
            // would stop here.
            m_arrows.at(no - 1).setState(UMG2QArrowAnim::State::Inactive,
                                         [no] { PageEventMgr::sendEvent(UMG2QT_ON_FEEDBACK_ANIM_COMPLETE, {no}); });
        });
    });
}

void UMG2QQuesArea::refresh() {
    // Must precede activeNextQuestion, which picks the arrow from this number.
    m_curQuestionNo = INIT_QUESTION_NO;
    activeQuestion(0);
    // None hides the arrows at once, without the leaving animation or its event.
    for (UMG2QArrowAnim& arrow : m_arrows) arrow.setState(UMG2QArrowAnim::State::None);
    for (UMG2QQuestion& question : m_questions) question.refresh();
    for (UMG2QQuesIcon& icon : m_quesIcons) icon.setState(UMG2QQuesIcon::State::Inactive);
    activeNextQuestion();
}

void UMG2QAnswOption::init(ObjectRef obj, ObjectRef uiLayer, int no, int skin) {
    baseInit(obj);
    m_uiLayer = uiLayer;
    m_no = no;
    m_skin = skin;
    m_objDragArea = find("dragArea");
    m_objContent = find("imgContent");
    m_objDragContent = find("imgDragContent");
    m_dc = m_objDragArea->getOrAdd<DragComp>();
    m_dc->init([this](const PointerEvent&) { onBeginDrag(); }, [this](const PointerEvent&) { onDrag(); },
               [this](const PointerEvent&) { onEndDrag(); });
    setState(State::Nor);
}

void UMG2QAnswOption::enableInput(bool enabled) {
    m_dc->enableInput(enabled);
}

void UMG2QAnswOption::showDragImage(bool shown) {
    // A show event that reaches an option at rest leaves its copy hidden.
    m_objDragContent->setActive(shown && m_state == State::Dragging);
}

void UMG2QAnswOption::setState(State state) {
    m_state = state;
    m_objContent->setActive(true);
    m_objDragContent->setActive(state == State::Dragging);
}

void UMG2QAnswOption::onBeginDrag() {
    // Both pieces move to the same parent, so the local position of one can be copied straight to
    // the other, here and in onDrag.
    m_objDragContent->setParent(m_uiLayer);
    m_objDragArea->setParent(m_uiLayer);
    m_objDragContent->localPosition = m_objDragArea->localPosition;
    setState(State::Dragging);
}

void UMG2QAnswOption::onDrag() {
    m_objDragContent->localPosition = m_objDragArea->localPosition;
    PageEventMgr::sendEvent(UMG2QT_ON_OPTION_DRAGGING, {m_skin});
}

void UMG2QAnswOption::onEndDrag() {
    for (const ObjectRef& piece : {m_objDragContent, m_objDragArea}) {
        // The parent changes first, because localPosition is relative to it; both pieces then land
        // on the base that stayed at home.
        piece->setParent(m_obj);
        piece->localPosition = m_objContent->localPosition;
    }
    setState(State::Nor);
    // Sent last, when the option is back in Nor: a show event sent in answer can't bring the copy
    // back.
    PageEventMgr::sendEvent(UMG2QT_ON_OPTION_DRAG_END, {m_skin});
}

void UMG2QAnswArea::init(ObjectRef obj, ObjectRef uiLayer, const UMG2QCfgModel& cfg) {
    baseInit(obj);
    for (int no = 1; no <= std::ssize(cfg.answOptionList); ++no) {
        m_optionList.emplace_back().init(find("option" + std::to_string(no)), uiLayer, no,
                                         cfg.answOptionList[no - 1].skin);
    }
}

// A base's number is also its colour.
void UMG2QAnswArea::onEvent(EUIEvent eId, const EventArgs& objs) {
    if (eId != UMG2QT_HIDE_ANSW_OPTION && eId != UMG2QT_SHOW_ANSW_OPTION) return;
    const int no = objs.getInt(0);
    // A number without an option is ignored, among them 0, the value of None.
    if (no < 1 || no > std::ssize(m_optionList)) return;
    m_optionList[no - 1].showDragImage(eId == UMG2QT_SHOW_ANSW_OPTION);
}

void UMG2QAnswArea::enableInput(bool enabled) {
    for (UMG2QAnswOption& option : m_optionList) option.enableInput(enabled);
}

void UMG2QAnswArea::enableInputOption(bool enabled, int no) {
    // With enabled false nothing changes; it does not lock the options. With true and 4, options 1
    // to 3 are locked and 4 is opened.
    if (!enabled) return;
    for (int k = 1; UMG2QAnswOption & option : m_optionList) option.enableInput(k++ == no);
}

void UMG2QTemplete::onInit(ObjectRef root) {
    GameQuizTavoPage::onInit(root);
    m_answArea.init(find("answArea"), m_uiLayer, getCfgModel());
    m_quesArea.init(find("quesArea"), getCfgModel());
}

void UMG2QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameQuizTavoPage::onEvent(eId, objs);
    if (eId == UMG2QT_ON_FEEDBACK_ANIM_COMPLETE) playTavoItFeedback(objs.getInt(0));
    if (eId == UMG2QT_ON_GAME_OVER) gameOver();
    m_quesArea.onEvent(eId, objs);
    m_answArea.onEvent(eId, objs);
}

void UMG2QTemplete::enableInput(bool enabled, bool includeTS) {
    GameQuizTavoPage::enableInput(enabled, includeTS);
    // The drag components have a switch of their own, so the answer area is told separately.
    m_answArea.enableInput(enabled);
}

void UMG2QTemplete::onTitleComplete() {
    GameQuizTavoPage::onTitleComplete();
    m_quesArea.activeNextQuestion();
}

void UMG2QTemplete::onTavoItFeedbackActiveComplete(int no) {
    GameQuizTavoPage::onTavoItFeedbackActiveComplete(no);
    // QUESTION_COUNT must equal the number of strands configured. With four strands, number 4
    // would still ask for the next one, activeNextQuestion would return at once, and the game
    // would not end.
    if (no < QUESTION_COUNT) {
        PageEventMgr::sendEvent(UMG2QT_ACTIVE_NEXT_SCENE);
    } else {
        gameOver();
    }
}

void UMG2QTemplete::onRefresh() {
    GameQuizTavoPage::onRefresh();
    // This also starts the first strand again, without waiting for the title.
    m_quesArea.refresh();
}

}  // namespace lumo
