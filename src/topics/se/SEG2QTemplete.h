#pragma once

#include "book/kit/GameQuizPage.h"
#include "core/anim/SkelAnim.h"
#include "topics/se/SEG2QDragCard.h"

namespace lumo {

struct SEG2QCfgModel : BaseCfgModel {
    std::string quesAreaAnimPath;
    /// Opens the place where the answer goes.
    std::string answAreaAnimPath;
    /// One for each question.
    std::vector<std::string> quesCardAnimPathList;
    std::string answCardAnimPath;
    /// Puts the question and its answer together.
    std::string feedbackAnimPath;
    /// For each question, its card, the line that the card is placed with, and the word that names its emotion.
    std::vector<int> rightNos;
    std::vector<std::string> rightFeedbackSoundList;
    std::vector<std::string> quesClickSoundList;
    /// For each card, the word that names its emotion.
    std::vector<std::string> cardClickSoundList;
};

/// Where the situations are told. A tap names the emotion that the present one calls for.
class SEG2QQuesArea : public UIWidget {
public:
    enum class State { None, Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath);
    /// Question 0 opens the quiz.
    void setState(State state, int no = 0, Action onComplete = {});

private:
    State m_state = State::None;
    int m_no = 0;
    SkelAnim m_sa;
};

/// Opens the place where the answer goes, once, and makes way for the cards.
class SEG2QAnswOpenAnim : public UIWidget {
public:
    enum class State { None, Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath);
    void setState(State state, Action action = {});

private:
    SkelAnim m_sa;
    State m_state = State::None;
};

/// The face of the child in the situation: unknown at first, and showing the emotion once it has been answered.
class SEG2QQuesFeedbackCard : public UIWidget {
public:
    enum class State { None, Inactive, ActiveStep1, ActiveStep2 };

    void init(ObjectRef obj, const SEG2QCfgModel& cfg);
    void setState(State state, int no = 0, Action action = {});

private:
    void activeStep(int no, int step, Action action);

    const SEG2QCfgModel* m_cfg = nullptr;
    SkelAnim m_sa;
    State m_state = State::None;
    Vec2 m_orgPos{0, 0};
    Vec2 m_orgScale{1, 1};
};

/// The emotion card, placed as the answer.
class SEG2QAnswFeedbackCard : public UIWidget {
public:
    enum class State { None, Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath);
    void setState(State state, int no = 0);

private:
    static std::string getAnimName(int no) { return "active_" + std::to_string(no) + "_idle"; }

    State m_state = State::None;
    SkelAnim m_sa;
    int m_no = 0;
    Vec2 m_orgPos{0, 0};
    Vec2 m_orgScale{1, 1};
};

/// Joins the answer to its question, and puts the pair away.
class SEG2QFeedback : public UIWidget {
public:
    enum class State { None, Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath);
    void setState(State state, ObjectRef cardQ = {}, ObjectRef cardA = {}, Action action = {});

private:
    void playCardFeedbackScript(ObjectRef cardQ, ObjectRef cardA);

    State m_state = State::None;
    SkelAnim m_sa;
};

/// Six situations, and a row of emotion cards: the child drags the card that fits each situation into its place.
class SEG2QTemplete : public GameQuizPage {
public:
    static constexpr float CARD_ELEM_DIS = 141;

    void onInit(ObjectRef root) override;
    const SEG2QCfgModel& getCfgModel() const override = 0;
    void onTitleComplete() override;
    void enableInput(bool enabled, bool includeTS) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    /// Raise the first card, then drag it into place.
    void playGuide(int step) override;

protected:
    void onRefresh() override;

private:
    void playOpen();
    void nextQuestion();
    void onDragEnd(int optionNo, const PointerEvent& eventData);

    ObjectRef m_objAnswDragArea;
    int m_curQuestionNo = 0;
    SEG2QDragCardArea m_cardArea;
    SEG2QAnswOpenAnim m_answOpenAnim;
    SEG2QQuesArea m_quesArea;
    SEG2QAnswFeedbackCard m_answFeedbackCard;
    SEG2QQuesFeedbackCard m_quesFeedbackCard;
    SEG2QFeedback m_feedback;
};

}  // namespace lumo
