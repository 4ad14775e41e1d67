/*
 * Runs a quiz in which the card that fits each question is dragged onto the answer place. The end
 * of the title and a refresh both lead to playOpen, whose question clip ends in nextQuestion. A
 * right drop in onDragEnd then plays the question card's second step, and after it the joining
 * animation, whose end calls nextQuestion again until rightNos runs out and gameOver is called.
 * The widgets are small state machines: setState starts a clip and may take an action to run at
 * its end. m_curQuestionNo counts from 1, is 0 before the first question, and picks the answer,
 * clips and sounds.
 */
#include "topics/se/SEG2QTemplete.h"

#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr char ANIM_ACTIVE_NAME[] = "active";
constexpr char ANIM_ACTIVE_IDLE_NAME[] = "active_idle";
constexpr char ANIM_ACTIVE_QUES_PER[] = "active_qusetion_";
constexpr char ANIM_ACTIVE_QUES_IDLE_PER[] = "active_question_idle_";
constexpr char ANIM_INACTIVE_NAME[] = "inactive_idle";

// Counted from the start of the feedback clip. The answer card then moves for 0.7 + 0.7 + 0.6, so
// it comes to rest 3.0 after that start, while the question card is gone at 1.7.
constexpr float STEP_1_BEFORE_TIME = 1;
constexpr float CARD_ANIM_STEP_1_TIME = 0.7f;
constexpr float CARD_ANIM_STEP_2_TIME = 0.7f;
constexpr float CARD_ANIM_STEP_3_TIME = 0.6f;
constexpr Vec2 ANIM_STEP_1_POS_Q{309, -142};
constexpr Vec2 ANIM_STEP_1_POS_A{-202, -50};
constexpr Vec2 ANIM_STEP_2_POS_A{-392, 178};
constexpr Vec2 ANIM_STEP_3_POS_A{-632, 178};
constexpr float ANIM_SCALE_VALUE = 0.4f;

constexpr int kGuideClickStep = 1;
constexpr int kGuideDragStep = 2;

/// Plays a one-shot, then its loop if the skeleton has one.
void playThenMaybeLoop(SkelAnim& anim, const std::string& clip, const std::string& idle, Action then) {
    // The skeleton is captured by reference, so it has to outlive the clip; the callers pass a
    // member of their widget.
    anim.play(clip, [&anim, idle, then = std::move(then)] {
        // The loop starts before the action runs. In the other order, a clip that the action
        // starts on the same skeleton would be replaced by this loop.
        if (anim.findAnim(idle)) anim.playLoop(idle);
        if (then) then();
    });
}

}  // namespace

void SEG2QQuesArea::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(find("animQues"), animPath);
    // m_no is read at the moment of the tap, so the event carries the question then on show, or 0
    // during the opening.
    UITools::TriggerAddAction(find("clickArea"), [this] { PageEventMgr::sendEvent(UMG2QT_CLICK_QUES_AREA, {m_no}); });
    setState(State::Inactive);
}

void SEG2QQuesArea::setState(State state, int no, Action onComplete) {
    m_state = state;
    if (state == State::Inactive) {
        m_no = 0;
        m_sa.setActive(false);
        return;
    }
    if (state != State::Active) return;
    m_no = no;
    if (no == 0) {
        playThenMaybeLoop(m_sa, ANIM_ACTIVE_NAME, ANIM_ACTIVE_IDLE_NAME, std::move(onComplete));
    } else {
        // Question 3 plays active_qusetion_3 and then, if the skeleton has it,
        // active_question_idle_3.
        playThenMaybeLoop(m_sa, ANIM_ACTIVE_QUES_PER + std::to_string(no),
                          ANIM_ACTIVE_QUES_IDLE_PER + std::to_string(no), std::move(onComplete));
    }
}

void SEG2QAnswOpenAnim::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
    setState(State::Inactive);
}

void SEG2QAnswOpenAnim::setState(State state, Action action) {
    m_state = state;
    if (state == State::Inactive) {
        m_sa.setActive(false);
    } else if (state == State::Active) {
        m_sa.play(ANIM_ACTIVE_NAME, [this, action = std::move(action)] {
            // It hides itself before the action runs, so the clip is already gone when the action
            // shows the cards.
            setState(State::Inactive);
            if (action) action();
        });
    }
}

void SEG2QQuesFeedbackCard::init(ObjectRef obj, const SEG2QCfgModel& cfg) {
    baseInit(obj);
    m_cfg = &cfg;
    m_sa.init(obj);
    // The resting pose is kept because SEG2QFeedback later moves and scales this same object;
    // activeStep puts it back from here.
    m_orgPos = obj->localPosition;
    m_orgScale = obj->localScale;
    setState(State::Inactive);
}

void SEG2QQuesFeedbackCard::setState(State state, int no, Action action) {
    m_state = state;
    switch (state) {
        case State::Inactive: m_obj->setActive(false); break;
        case State::ActiveStep1: activeStep(no, 1, std::move(action)); break;
        case State::ActiveStep2: activeStep(no, 2, std::move(action)); break;
        default: break;
    }
}

void SEG2QQuesFeedbackCard::activeStep(int no, int step, Action action) {
    // Moves left over from an earlier feedback must stop before the pose is restored, or they
    // would go on pulling the card away from it.
    Tween::killAll(m_obj);
    m_obj->localPosition = m_orgPos;
    m_obj->localScale = m_orgScale;
    m_obj->setActive(true);
    // Each question has its own skeleton, at entry no - 1. The active states need a real question
    // number: with the default 0, at() throws.
    m_sa.reloadAnim(m_cfg->quesCardAnimPathList.at(no - 1));
    const std::string n = std::to_string(step);
    Kit::playThenLoop(m_sa, "active_step_" + n, "active_idle_step_" + n, std::move(action));
}

void SEG2QAnswFeedbackCard::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
    m_orgPos = obj->localPosition;
    m_orgScale = obj->localScale;
    setState(State::Inactive);
}

void SEG2QAnswFeedbackCard::setState(State state, int no) {
    m_state = state;
    if (state == State::Inactive) {
        m_sa.setActive(false);
    } else if (state == State::Active) {
        m_no = no;
        // As with the question card, the last feedback left this object small and at the side, so
        // its moves are ended and its pose restored before it is shown again.
        Tween::killAll(m_obj);
        m_obj->localPosition = m_orgPos;
        m_obj->localScale = m_orgScale;
        // The number is that of the question, not of the dragged card, since onDragEnd passes q.
        m_sa.playLoop(getAnimName(no));
    }
}

void SEG2QFeedback::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
    setState(State::Inactive);
}

void SEG2QFeedback::setState(State state, ObjectRef cardQ, ObjectRef cardA, Action action) {
    m_state = state;
    if (state == State::Inactive) {
        // Being inactive is a looping clip here, not a hidden skeleton as in the other widgets.
        m_sa.playLoop(ANIM_INACTIVE_NAME);
    } else if (state == State::Active) {
        // The action waits for the clip alone. The card moves run on their own timer, so a clip
        // shorter than 3.0 would bring the next question while the answer card is still moving.
        Kit::playThenLoop(m_sa, ANIM_ACTIVE_NAME, ANIM_INACTIVE_NAME, std::move(action));
        Kit::after(this, STEP_1_BEFORE_TIME, [this, cardQ, cardA] { playCardFeedbackScript(cardQ, cardA); });
    }
}

// The question goes under the answer, and the answer is put away at the side, small.
void SEG2QFeedback::playCardFeedbackScript(ObjectRef cardQ, ObjectRef cardA) {
    if (!cardQ || !cardA) return;
    // Scaling to 0 hides the question card while leaving it active; activeStep gives it its scale
    // back for the next question.
    Tween::sequence(cardQ)
        .append(Tween::moveLocal(cardQ, ANIM_STEP_1_POS_Q, CARD_ANIM_STEP_1_TIME))
        .appendCallback(cardQ, [cardQ] { cardQ->setScale(0); });
    // The shrink to 0.4 is joined to the second move and lasts as long, so the card gets smaller
    // on its way up and then slides aside at its final size.
    Tween::sequence(cardA)
        .append(Tween::moveLocal(cardA, ANIM_STEP_1_POS_A, CARD_ANIM_STEP_1_TIME))
        .append(Tween::moveLocal(cardA, ANIM_STEP_2_POS_A, CARD_ANIM_STEP_2_TIME))
        .join(Tween::scale(cardA, ANIM_SCALE_VALUE, CARD_ANIM_STEP_2_TIME))
        .append(Tween::moveLocal(cardA, ANIM_STEP_3_POS_A, CARD_ANIM_STEP_3_TIME));
}

void SEG2QTemplete::onInit(ObjectRef root) {
    GameQuizPage::onInit(root);
    // m_quesFeedbackCard keeps the address of this model, so getCfgModel has to return an object
    // that outlives the page, not a temporary one.
    const SEG2QCfgModel& cfg = getCfgModel();
    m_cardArea.init(
        find("bottomCards"), m_uiLayer, cfg,
        [this](int optionNo, const PointerEvent& eventData) { onDragEnd(optionNo, eventData); }, CARD_ELEM_DIS);
    // The row stays hidden until the answer place has finished opening; see playOpen.
    m_cardArea.setActive(false);
    m_answOpenAnim.init(find("animAnswOpen"), cfg.answAreaAnimPath);
    m_quesArea.init(find("quseArea"), cfg.quesAreaAnimPath);
    m_quesFeedbackCard.init(find("animRQues"), cfg);
    m_answFeedbackCard.init(find("animRAnsw"), cfg.answCardAnimPath);
    m_feedback.init(find("animResult"), cfg.feedbackAnimPath);
    m_objAnswDragArea = find("answDragArea");
}

void SEG2QTemplete::onTitleComplete() {
    GameQuizPage::onTitleComplete();
    playOpen();
}

void SEG2QTemplete::enableInput(bool enabled, bool includeTS) {
    GameQuizPage::enableInput(enabled, includeTS);
    m_cardArea.enableInput(enabled);
}

void SEG2QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameQuizPage::onEvent(eId, objs);
    if (eId == UMG2QT_CLICK_QUES_AREA) {
        const int no = objs.getInt(0);
        // The 0 sent during the opening is dropped here, as is a question that has no sound.
        // Question 1 uses entry 0.
        if (no < 1 || no > std::ssize(getCfgModel().quesClickSoundList)) return;
        Log::info("qvtest UMG2QT_CLICK_QUES_AREA index=" + std::to_string(no - 1));
        AAudioMgr::getInstance().playSound(getCfgModel().quesClickSoundList[no - 1]);
    } else if (eId == SEG2QT_ON_ANSW_CARD_CLICKED) {
        // This is reached on each card click, in the guide or not; enterGuideStep decides whether
        // the step is played.
        playGuide(kGuideDragStep);
    }
}

void SEG2QTemplete::playGuide(int step) {
    if (!enterGuideStep(step)) return;
    TipsManager::ins->TipsSetActive(true);
    if (step == kGuideClickStep) {
        m_cardArea.enableInputCardClick(1, true);
        pointAt("guideStep1");
    } else if (step == kGuideDragStep) {
        // The card has been raised by now, so its tap is locked and only the drag is left to do.
        m_cardArea.enableInputCardClick(1, false);
        m_cardArea.enableInputCardDrag(1, true);
        slideBetween("guideStep2B", "guideStep2E");
    }
}

void SEG2QTemplete::onRefresh() {
    GameQuizPage::onRefresh();
    // It must be 0 before playOpen, as nextQuestion counts up from it to question 1.
    m_curQuestionNo = 0;
    m_cardArea.refresh();
    m_cardArea.setActive(false);
    m_answOpenAnim.setState(SEG2QAnswOpenAnim::State::Inactive);
    m_quesArea.setState(SEG2QQuesArea::State::Inactive);
    m_quesFeedbackCard.setState(SEG2QQuesFeedbackCard::State::Inactive);
    m_feedback.setState(SEG2QFeedback::State::Inactive);
    playOpen();
}

void SEG2QTemplete::playOpen() {
    // The two clips run side by side. The end of the first brings question 1, and the end of the
    // second shows the cards, whichever comes first.
    m_quesArea.setState(SEG2QQuesArea::State::Active, 0, [this] { nextQuestion(); });
    m_answOpenAnim.setState(SEG2QAnswOpenAnim::State::Active, [this] { m_cardArea.setActive(true); });
}

void SEG2QTemplete::nextQuestion() {
    // The length of rightNos is the number of questions: with six, the call made after question 6
    // ends the game.
    if (m_curQuestionNo == std::ssize(getCfgModel().rightNos)) {
        gameOver();
        return;
    }
    const int q = ++m_curQuestionNo;
    m_quesArea.setState(SEG2QQuesArea::State::Active, q);
    m_quesFeedbackCard.setState(SEG2QQuesFeedbackCard::State::ActiveStep1, q, [this] { playGuide(kGuideClickStep); });
}

void SEG2QTemplete::onDragEnd(int optionNo, const PointerEvent& eventData) {
    const SEG2QCfgModel& cfg = getCfgModel();
    const int q = m_curQuestionNo;
    const bool inPlace = UITools::pointInObject(eventData.position, m_objAnswDragArea);
    // The range of q is tested first, so rightNos is not indexed with -1 by a drop before question
    // 1. A card let go outside the place counts as wrong too: it goes back to Nor and the error
    // sound plays.
    if (q < 1 || q > std::ssize(cfg.rightNos) || !inPlace || optionNo != cfg.rightNos[q - 1]) {
        m_cardArea.setCardState(optionNo, SEG2QDragCard::State::Nor);
        SoundUtils::playAnswerError();
        return;
    }
    m_cardArea.removeElem(optionNo);
    m_answFeedbackCard.setState(SEG2QAnswFeedbackCard::State::Active, q);
    // The steps are chained: the joining animation waits for the second-step clip, and the next
    // question waits for the joining animation. m_curQuestionNo stays at q until then.
    m_quesFeedbackCard.setState(SEG2QQuesFeedbackCard::State::ActiveStep2, q, [this] {
        m_feedback.setState(SEG2QFeedback::State::Active, m_quesFeedbackCard.getObj(), m_answFeedbackCard.getObj(),
                            [this] { nextQuestion(); });
    });
    AAudioMgr::getInstance().playSound(cfg.rightFeedbackSoundList[q - 1]);
    finishGuide();
}

}  // namespace lumo
