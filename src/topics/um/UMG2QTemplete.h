#pragma once

#include <deque>

#include "book/kit/DragComp.h"
#include "book/kit/GameQuizPage.h"
#include "topics/um/UMG2QQuestion.h"

namespace lumo {

/// The arrow that announces a strand, and leaves when it is complete.
class UMG2QArrowAnim : public UIWidget {
public:
    enum class State { None, Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath, int no);
    void setState(State state, Action onComplete = {});

private:
    SkelAnim m_sa;
    State m_state = State::None;
    int m_no = 0;
};

/// A strand's mark in the row at the top, which lights up once it is complete.
class UMG2QQuesIcon : public UIWidget {
public:
    enum class State { Inactive, Active, ActiveIdle };

    void init(ObjectRef obj, const std::string& animPath, int no);
    void setState(State state, Action onComplete = {});

private:
    SkelAnim m_sa;
    int m_no = 0;
};

/// The scene beneath the strands, which celebrates each that is complete.
class UMG2QQuesFeedback : public UIWidget {
public:
    enum class State { Inactive, NorIdle, Active };

    void init(ObjectRef obj, const std::string& animPath);
    void setSkin(int no) { m_skin = no; }
    void setState(State state, Action onComplete = {});

private:
    SkelAnim m_sa;
    int m_skin = 0;
};

/// The five strands, one after another.
class UMG2QQuesArea : public UIWidget {
public:
    static constexpr int INIT_QUESTION_NO = 0;

    void init(ObjectRef obj, const UMG2QCfgModel& cfg);
    void onEvent(EUIEvent eId, const EventArgs& objs);
    void activeNextQuestion();
    /// Shows strand `no` alone; 0 hides them all.
    void activeQuestion(int no);
    void refresh();

private:
    void finishQuestion();
    /// The strand that a base being carried is meant for, if it is on show.
    UMG2QQuestion* shownQuestion();

    std::deque<UMG2QQuesIcon> m_quesIcons;
    std::deque<UMG2QArrowAnim> m_arrows;
    std::deque<UMG2QQuestion> m_questions;
    UMG2QQuesFeedback m_animFeedback;
    int m_curQuestionNo = INIT_QUESTION_NO;
};

/// One of the four bases, which the child drags onto a strand. A copy follows the finger; the base stays at home.
class UMG2QAnswOption : public UIWidget {
public:
    enum class State { Nor, Dragging };

    void init(ObjectRef obj, ObjectRef uiLayer, int no, int skin);
    void enableInput(bool enabled);
    void showDragImage(bool shown);

private:
    void setState(State state);
    void onBeginDrag();
    void onDrag();
    void onEndDrag();

    Ref<DragComp> m_dc;
    ObjectRef m_objDragArea;
    ObjectRef m_objContent;
    ObjectRef m_objDragContent;
    ObjectRef m_uiLayer;
    int m_no = 0;
    int m_skin = 0;
    State m_state = State::Nor;
};

class UMG2QAnswArea : public UIWidget {
public:
    void init(ObjectRef obj, ObjectRef uiLayer, const UMG2QCfgModel& cfg);
    void onEvent(EUIEvent eId, const EventArgs& objs);
    void enableInput(bool enabled);
    /// Lets only option `no` be dragged.
    void enableInputOption(bool enabled, int no);

private:
    std::deque<UMG2QAnswOption> m_optionList;
};

/// Five DNA strands with gaps, completed by dragging the base that fits each gap. The mascot counts them.
class UMG2QTemplete : public GameQuizTavoPage {
public:
    static constexpr int QUESTION_COUNT = 5;

    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const UMG2QCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    void onTavoItFeedbackActiveComplete(int no) override;
    void onRefresh() override;

protected:
    UMG2QAnswArea m_answArea;
    UMG2QQuesArea m_quesArea;
};

}  // namespace lumo
