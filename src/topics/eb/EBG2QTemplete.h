#pragma once

#include <deque>
#include <optional>

#include "book/kit/GameQuizPage.h"
#include "core/anim/SkelAnim.h"
#include "topics/eb/EBG1QTabs.h"

namespace lumo {

struct EBG2QCfgModel : BaseCfgModel {
    struct OptionCfg {
        int pageNo = 1;
        int optionNo = 1;
    };
    struct PageCfg {
        int pageNo = 1;
        std::vector<OptionCfg> options;
    };
    struct SceneCfg {
        std::vector<PageCfg> pages;
        std::string bodyAnimPath;
        /// For each tab page, the options (from 0) that are right.
        std::vector<std::vector<int>> rightCompIndexs;
        /// The prey, if the scene has one.
        std::optional<std::string> envAnimPath;
        std::string envAnimAppearName;
        std::string envAnimAppearIdleName;
        std::string envBgSoundPath;
    };
    std::vector<SceneCfg> sceneCfgs;
};

/// The bird of a scene, trying on the beaks.
class EBG2QSceneMainElem : public UIWidget {
public:
    enum STATE { STATE_NONE, STATE_BEFORE_APPEAR_IDLE, STATE_APPEAR_IDLE, STATE_CHOOSE_IDLE, STATE_FEEDBACK_IDLE };

    void init(ObjectRef obj, int sceneNo, const std::string& animPath);
    void setState(STATE state, int optionNo);
    STATE getState() const { return m_state; }
    void toInitState() { setState(STATE_BEFORE_APPEAR_IDLE, 0); }
    void playWrongIdle();
    void playRightIdle();
    std::string getFeedBackName() const;
    float getAnimDuration(STATE state);

private:
    int m_scnenNo = 0;
    int m_optionNo = 0;
    SkelAnim m_sa;
    STATE m_state = STATE_NONE;
};

/// A bird, the prey it is to catch, one tab of four beaks, and the answer button.
class EBG2QScene : public UIWidget {
public:
    static constexpr float RIGHT_SOUND_TIME = 1;

    void init(ObjectRef sceneObj, const EBG2QCfgModel::SceneCfg& cfg, int sceneNo);
    void refreshPages();
    void playAppearAnim();
    void onEvent(EUIEvent msg, const EventArgs& objs);
    void enableInput(bool enabled, int expPageIndex, int expOptionIndex);
    void enableAnswerBtn(bool enabled);
    void setActive(bool active) { m_obj->setActive(active); }
    bool isActive() const { return m_obj->activeSelf(); }

private:
    void playEnvAppearComplete();
    void onClickAnswer();
    bool allRight() const;
    void showPrey(bool shown);

    EBG2QSceneMainElem m_mainElem;
    std::deque<EBG1QPage> m_pages;
    std::optional<SkelAnim> m_saEnv;
    ObjectRef m_btnAnswer;
    const EBG2QCfgModel::SceneCfg* m_cfg = nullptr;
    int m_sceneNo = 0;
    int m_curOptionNo = -1;
    std::vector<bool> m_chooseState;
};

/// Five birds, one after another, each to be given the beak that suits its food.
class EBG2QTemplete : public GameQuizPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const EBG2QCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;

protected:
    void onRefresh() override;
    void refreshSceneActive(bool playAppearAnim);
    EBG2QScene& firstScene() { return m_scenes.front(); }

private:
    std::deque<EBG2QScene> m_scenes;
    int m_curSceneIndex = 0;
};

}  // namespace lumo
