#pragma once

#include <deque>
#include <vector>

#include "book/kit/BaseCfgModel.h"
#include "book/kit/Carousels.h"
#include "book/kit/TimeBar.h"
#include "core/anim/SkelAnim.h"
#include "core/app/GameApp.h"
#include "core/event/EventMgr.h"
#include "core/ui/BaseUI.h"

namespace lumo {

/// A child's day: rows (plans) of what is eaten or done and when, the right choices, and the child's clips.
struct FYFG2QCfgModel : BaseCfgModel {
    struct Time {
        /// All "HH:MM". The clock runs fast from the start to the meal, and slowly through the meal to its end.
        std::string showTime = {};
        std::string startTime = {};
        std::string eatTime = "00:00";
        std::string endTime = {};
        /// The row stays in view after the meal.
        bool showFood = false;
        std::string soundPath = {};
        /// Chosen too early, the child first shows what it is like.
        bool playFeedback = false;
    };
    struct Option {
        std::string imgOption = {};
        /// What is left once the meal is over; none when empty.
        std::string imgOptionBg = {};
        std::string soundPath = {};
    };
    struct Plan {
        std::string imgIconPath = {};
        std::vector<Time> times = {};
        std::vector<Option> options = {};
    };
    struct AnimCfg {
        int stepNo = 0;
        int timeNo = 0;
        int optionNo = 0;
        std::string path = {};
        std::string name = {};
    };
    struct Scene {
        std::vector<int> rightTimeNos = {};
        std::vector<std::vector<int>> rightOptionNos = {};
        std::vector<int> mustRightNos = {};
        int minRightCount = 3;
        std::string sceneAnimPath = {};
        std::vector<Plan> plans = {};
        AnimCfg inactiveAnimCfg = {};
        AnimCfg rightAnimCfg = {};
        AnimCfg rightIdleAnimCfg = {};
        std::vector<AnimCfg> wrongAnimCfgs = {};
        std::vector<AnimCfg> wrongAnimTimeBCfgs = {};
        std::vector<AnimCfg> optionAnimCfgs = {};
    };

    std::vector<Scene> scenes = {};
    std::string timeIconMorningPath = {};
    std::string timeIconNoonPath = {};
    std::string timeIconAfternoonPath = {};
    std::string timeIconEveningPath = {};
};

/// The sun or moon beside a row's time.
class FYFG2QTimeIcon : public UIWidget {
public:
    void init(ObjectRef obj, const FYFG2QCfgModel& cfg);
    /// Hidden for the empty string.
    void setIcon(const std::string& timeStr);

private:
    const FYFG2QCfgModel* m_cfg = nullptr;
};

/// One choice of a row: its picture, and what is left of it after the meal.
class FYFG2QOption : public UIWidget {
public:
    enum class State { None, Inactive, ActiveNor, ActiveBg, Max };

    void init(ObjectRef obj, const std::string& imgNorPath, const std::string& imgBgPath);
    void setState(State state);

private:
    ObjectRef m_objImgNor;
    ObjectRef m_objImgBg;
    bool m_hasImgBg = false;
    State m_state = State::None;
};

/// A row of the day: what is eaten or done, and when. Its change button steps through the choices.
class FYFG2QPlan : public UIWidget {
public:
    enum class State { None, Inactive, Active, ActiveChoose, Eating, Invisible, Max };
    static constexpr float FLICKER_TIME = 1;
    static constexpr int FLICKER_COUNT = 3;

    void init(ObjectRef obj, const FYFG2QCfgModel& cfg, int sceneNo, int planNo);
    void setState(State state);
    void enableInput(bool enabled);
    /// Whether the child has set the row, or there is nothing to set.
    bool isChoosed() const;
    int getTimeNo() const { return m_scTime.getValue() + 1; }
    int getOptionNo() const { return m_scOption.getValue() + 1; }
    int getTimeNum() const { return static_cast<int>(m_scTime.getContents().size()); }
    const FYFG2QCfgModel::Plan& plan() const;
    /// The cover of what is still to be chosen blinks; without one, nothing happens.
    void flickerInactive(Action onComplete = {});
    /// The label of the chosen time blinks.
    void flicker(Action onComplete);

private:
    void onBtnChangeClick();
    void playChooseSound() const;
    int optionCount() const { return static_cast<int>(m_optionList.size()); }

    std::deque<FYFG2QOption> m_optionList;
    SwitchContent m_scOption;
    std::deque<TimeBar> m_timeBars;
    SwitchContent m_scTime;
    FYFG2QTimeIcon m_timeIcon;
    const FYFG2QCfgModel* m_cfg = nullptr;
    ObjectRef m_objBtnChange;
    ObjectRef m_objInactive;
    ObjectRef m_objActive;
    ObjectRef m_objTimeInactive;
    ObjectRef m_objTimeActive;
    int m_sceneNo = 0;
    int m_planNo = 0;
    bool m_bChoosed = false;
    State m_state = State::None;
    InputHandle m_inputHandle;
};

/// The child of a scene, who lives the day as it was planned.
class FYFG2QSceneAnim : public UIWidget {
public:
    enum class State { None, Inactive, Option, WrongB, Wrong, Right, Max };

    void init(ObjectRef obj, int sceneNo, const FYFG2QCfgModel& cfg);
    void setState(State state, int stepNo = 0, int timeNo = 0, int optionNo = 0, Action onComplete = {});

private:
    const FYFG2QCfgModel::Scene& scene() const { return m_cfg->scenes.at(m_sceneNo - 1); }
    /// Plays the first clip of that key once; false when there is none.
    bool playKey(const std::vector<FYFG2QCfgModel::AnimCfg>& cfgs, int stepNo, int timeNo, int optionNo,
                 Action onComplete);
    void onAnimRightComplete();

    SkelAnim m_sa;
    int m_sceneNo = 0;
    const FYFG2QCfgModel* m_cfg = nullptr;
    State m_state = State::None;
};

/// One day to plan. OK judges the plan and plays the day as a timeline of clock runs and the child's clips.
class FYFG2QScene : public UIWidget {
public:
    enum class State { None, Inactive, Active, Max };
    enum class AnimType {
        None,
        ClockMoveFast,
        ClockMoveSlow,
        ClockFlicker,
        PlanTimeFlicker,
        PlanInvisible,
        PeopleNor,
        PeopleOption,
        PeopleWrongB,
        PeopleWrong,
        PeopleRight,
        Max
    };
    struct FYFG2QStepAnim {
        int step = 0;
        AnimType type = AnimType::None;
        int timeNo = 0;
        int optionNo = 0;
        int planNo = 0;
        std::string startTime = {};
        std::string endTime = {};
    };
    static constexpr char SOUND_QUESTION_PATH[] = "audio/game/FYF/G2Q/消化系统：21、问号闪烁";
    static constexpr char SOUND_CLOCK_LOOP_PATH[] = "audio/game/FYF/g2q/消化系统：17、通用时间变动LOOP";
    static constexpr char SOUND_BELL_PATH[] = "audio/game/FYF/g2q/消化系统：18、时间到铃铛响";

    /// `onDayPlaying` hears when the day starts to play out after OK, and when it is over.
    void init(ObjectRef obj, int sceneNo, const FYFG2QCfgModel& cfg, ObjectRef uiLayer,
              std::function<void(bool)> onDayPlaying = {});
    void setState(State state);
    void enableInput(bool enabled);
    void enablePlan(bool enabled, int planNo) { m_plans.at(planNo - 1).enableInput(enabled); }
    void enableBtnOk(bool enabled);
    void refresh();
    bool isFinish() const { return m_finish; }

private:
    const FYFG2QCfgModel::Scene& scene() const { return m_cfg->scenes.at(m_sceneNo - 1); }
    bool isRight(int planNo) const;
    bool isMust(int planNo) const;
    void refreshClock();
    void onBtnOkClick();

    void addStepAnim(FYFG2QStepAnim stepAnim) { m_stepAnims.push_back(std::move(stepAnim)); }
    void addRowAsPlanned(int step, int planNo);
    void addDecisiveRow(int step, int planNo);
    void clockMoveSelect(int step, int planNo, bool fast, bool timeLate = false);
    void clockMoveRight(int step, int planNo, bool nor);
    void add(int step, AnimType type, int planNo = 0, int timeNo = 0, int optionNo = 0);
    void clearStepAnims();
    void playStepAnims();
    void startStepAnim(const FYFG2QStepAnim& anim, Action onComplete);
    void onPlayAnimComplete();

    const FYFG2QCfgModel* m_cfg = nullptr;
    ObjectRef m_uiLayer;
    int m_sceneNo = 0;
    FYFG2QSceneAnim m_sceneAnim;
    ObjectRef m_objBtnOk;
    std::deque<FYFG2QPlan> m_plans;
    TimeBar m_clock;
    bool m_finish = false;
    int m_curAnimStep = 0;
    std::vector<FYFG2QStepAnim> m_stepAnims;
    State m_state = State::Inactive;
    std::function<void(bool)> m_onDayPlaying;
    int CLOCK_STEP_FAST = 600;
    float CLOCK_STEP_FAST_DELAY_TIME = 0.1f;
    int CLOCK_STEP_SLOW = 600;
    float CLOCK_STEP_SLOW_DELAY_TIME = 1.0f;
};

}  // namespace lumo
