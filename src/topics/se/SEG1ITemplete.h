#pragma once

#include <deque>

#include "book/kit/GameInfoPage.h"
#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"

namespace lumo {

struct SEG1ICfgModel : BaseCfgModel {
    struct AnimCfg {
        std::string name;
        std::string path;
    };
    /// What one sense shows, in two variants that take turns.
    struct Feedback {
        std::vector<AnimCfg> animFeedbackList;
        std::vector<AnimCfg> animFeedbackEnvList;
        int optionBtnNo = 0;
    };

    std::string animMainTitlePath;
    std::string animWgTitlePath;
    std::string animMhTitlePath;
    /// One button for each sense.
    std::vector<std::string> animOptionPathList;
    /// The main animation while no sense is being shown.
    AnimCfg animFeedbackInactive;
    std::vector<Feedback> animFeedbackList;
};

/// The button of one sense. It appears, calls for a tap, and rests once it has been tapped.
class SEG1IBtnOption : public UIWidget {
public:
    enum class State { None, InactiveIdle, ActiveIdle, NorIdle, Tip, Idle };

    void init(ObjectRef obj, const std::string& animPath, int no);
    /// Applied also when the state is the same.
    void setState(State state);
    State getState() const { return m_state; }
    bool isFinish() const { return m_finish; }
    float getActiveAnimTime() const;
    void enableInput(bool enabled);

private:
    void onClick();

    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    bool m_finish = false;
    State m_state = State::None;
    int m_no = 0;
};

/// One of the three titles that open the page, one after another.
class SEG1ITitle : public UIWidget {
public:
    enum class State { None, InactiveIdle, ActiveIdle };

    void init(ObjectRef obj, const std::string& animPath, Action onActiveComplete);
    void setState(State state);

private:
    SkelAnim m_sa;
    Action m_onActiveComplete;
    State m_state = State::None;
};

/// The child who uses a sense, and the place where that sense is put to use.
class SEG1IFeedback : public UIWidget {
public:
    enum class State { None, Inactive, Active };

    void init(ObjectRef obj, const SEG1ICfgModel& cfg);
    void setState(State state, int optionNo = 0);

private:
    SkelAnim m_saMain;
    SkelAnim m_saEnv;
    ObjectRef m_objAnimMain;
    ObjectRef m_objAnimEnv;
    /// The variant that each button showed last.
    std::vector<int> m_optionFbList;
    const SEG1ICfgModel* m_cfg = nullptr;
    State m_state = State::None;
};

/// Five senses to tap. Each shows what it tells us, in two places by turns; when all five have been seen, the page is
/// done.
class SEG1ITemplete : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    const SEG1ICfgModel& getCfgModel() const override = 0;
    void onTitleComplete() override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    void enableInput(bool enabled, bool includeTS) override;

protected:
    /// Every button has appeared.
    virtual void onAppearComplete();
    void enableInputOption(int no, bool enabled);

private:
    void onMainTitleAppearComplete();
    void titleAppearStep2();
    void optionAppear();

    std::deque<SEG1IBtnOption> m_btnOptionList;
    SEG1ITitle m_mainTitle;
    SEG1ITitle m_wgTitle;
    SEG1ITitle m_mhTitle;
    SEG1IFeedback m_feedback;
    /// The states that the buttons had when the present tap began.
    std::vector<SEG1IBtnOption::State> m_oldOptionStateList;
};

}  // namespace lumo
