#pragma once

#include "topics/bsg/BSGG1QTemplete.h"

namespace lumo {

struct BSGG2QCfgModel : BSGG1QCfgModel {
    struct SceneQ1 : BSGG1QCfgModel::Scene {
        /// For each question of the sheet, the mark that is right: 1 no, 2 yes.
        std::vector<int> rightNos;
    };
    SceneQ1 sceneQ1;
};

/// One mark of a row: yes or no.
class BSGG2QQAOption : public UIWidget {
public:
    enum class State { None, Inactive, Active };

    void init(ObjectRef obj, Action onClickOut);
    void setState(State state);
    void enableInput(bool enabled);
    void setClickable(bool clickable) { m_objClickArea->setActive(clickable); }

private:
    State m_state = State::None;
    ObjectRef m_objImgInactive;
    ObjectRef m_objImgActive;
    ObjectRef m_objClickArea;
    Action m_onClickOut;
};

/// A row of the question list, which opens its question, or the answer sheet of that question, which takes the mark.
class BSGG2QQuseAnsw : public UIWidget {
public:
    enum MODE { NONE, QUES, ANSW };
    static constexpr int OPTION_NUM = 2;
    static constexpr int OPTION_WRONG_NO = 1;
    static constexpr int OPTION_RIGHT_NO = 2;

    void init(ObjectRef obj, int no, MODE mode);
    void setMode(MODE mode);
    /// Marks that option and clears the other.
    void setState(int optionNo);
    void refresh();
    int getChoice() const { return m_curChooseOptionNo; }
    void enableInputAll(bool enabled);
    void enableInput(bool enabled, int optionNo);
    void shake(Action onComplete);

private:
    void onOptionClick(int optionNo);

    MODE m_mode = QUES;
    int m_no = 0;
    ObjectRef m_objBtnQuse;
    std::deque<BSGG2QQAOption> m_options;
    int m_curChooseOptionNo = 0;
};

/// The eight rows of questions.
class BSGG2QQuseArea : public UIWidget {
public:
    void init(ObjectRef obj, const BSGG2QCfgModel::SceneQ1& cfg);
    void refresh();
    void refresh(int no) { m_questions.at(no - 1).refresh(); }
    void enableInput(bool enabled);
    void enableInputQues(int questionNo, bool enabled);
    void setState(int questionNo, int optionNo) { m_questions.at(questionNo - 1).setState(optionNo); }
    /// Those answered wrong or not at all, in order.
    std::vector<int> getWrongNos() const;
    void shake(int questionNo, Action onComplete) { m_questions.at(questionNo - 1).shake(std::move(onComplete)); }

private:
    std::deque<BSGG2QQuseAnsw> m_questions;
    const BSGG2QCfgModel::SceneQ1* m_cfg = nullptr;
};

/// The answer sheets, of which one shows at a time.
class BSGG2QAnswArea : public UIWidget {
public:
    void init(ObjectRef obj, const BSGG2QCfgModel::SceneQ1& cfg);
    void refresh();
    void refresh(int no) { m_answs.at(no - 1).refresh(); }
    void enableInput(bool enabled);
    void enableInputOption(int answNo, int optionNo, bool enabled);
    void show(int answNo);

private:
    std::deque<BSGG2QQuseAnsw> m_answs;
};

/// The picture of the sheet, which brings on the animal asked about.
class BSGG2QQ1DtlAnim : public UIWidget {
public:
    void init(ObjectRef obj, const std::string& animPath);
    /// A negative number rests.
    void playQuestionAnim(int questionNo);

private:
    SkelAnim m_sa;
};

/// The sheet of eight animals: is each one a ruminant?
class BSGG2QQ1DtlWnd : public BSGG1QDetailWnd {
public:
    enum class State { None, Ques, Answ };

    void init(ObjectRef obj, const BSGG2QCfgModel& cfg, int sceneNo);
    void show() override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    void refresh() override;
    void enableInput(bool enabled) override;
    void onBtnOkClick() override;
    void setState(State state);

    BSGG2QQuseArea& questions() { return m_quesArea; }
    BSGG2QAnswArea& answers() { return m_answArea; }

private:
    static constexpr float RIGHT_HIDE_DELAY = 0.5f;

    BSGG2QQ1DtlAnim m_animG2Q;
    BSGG2QAnswArea m_answArea;
    BSGG2QQuseArea m_quesArea;
    const BSGG2QCfgModel::SceneQ1* m_cfgG2Q = nullptr;
    State m_state = State::None;
};

/// An information card about ruminants, made of three questions. When all three are answered right, the quiz is over.
class BSGG2QTemplete : public GameQuizPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const BSGG2QCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    void playGuide(int step) override;

protected:
    void onRefresh() override;

private:
    static constexpr float kGuideStep2Delay = 2.8f;

    void hideAllWnd();
    void refreshIntros();
    BSGG1QDetailWnd& wnd(int no) { return no == 1 ? m_sheet : m_wnds.at(no - 2); }

    std::deque<BSGG1QIntro> m_intros;
    BSGG2QQ1DtlWnd m_sheet;
    std::deque<BSGG1QDetailWnd> m_wnds;
};

}  // namespace lumo
