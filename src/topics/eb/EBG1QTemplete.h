#pragma once

#include <deque>
#include <optional>

#include "book/kit/GameQuizPage.h"
#include "core/anim/SkelAnim.h"
#include "topics/eb/EBG1QTabs.h"

namespace lumo {

struct EBG1QCfgModel : BaseCfgModel {
    struct AnimData {
        std::string path;
        /// The clip to play; only the whole bird's is read.
        std::string name;
    };
    /// A part that may be put on the bird, in up to three layers.
    struct OptionCfg {
        int page = 0;
        int option = 0;
        std::string bodyAnimFrontPath;
        std::string bodyAnimBackPath;
        std::string bodyAnimTopPath;
        /// A coat of feathers covers the bare body, which is then hidden.
        bool showEmptyBody = true;
    };
    struct PageCfg {
        std::vector<OptionCfg> options;
    };
    struct SceneCfg {
        std::vector<PageCfg> pages;
        AnimData bodyEmptyAnim;
        AnimData bodyRightAnim;
        AnimData eyeAnim;
        /// For each tab page, the option (from 0) that is right.
        std::vector<int> rightCompIndexs;
        std::string envBgSoundPath;
    };
    std::vector<SceneCfg> sceneCfgs;
};

/// One layer of a part on the bird: it appears, idles, and leaves when it was wrong.
class EBG1QMainElemComp : public UIWidget {
public:
    enum STATE { STATE_NONE, STATE_IDLE, STATE_DISAPPEAR };
    enum DIR { DIR_NONE, DIR_FRONT, DIR_BACK, DIR_TOP };

    static constexpr char APPEAR_ANIM_NAME[] = "appear";
    static constexpr char IDLE_ANIM_NAME[] = "idle";
    static constexpr char DISAPPEAR_ANIM_NAME[] = "disappear";

    void init(ObjectRef parent, const std::string& animPath, int pageNo, int optionNo, std::string name, DIR dir,
              bool showEmptyBody);
    void setState(STATE state);
    STATE getState() const { return m_state; }
    bool getShowEmptyBody() const { return m_showEmptyBody; }
    void setDir(DIR dir) { m_dir = dir; }

private:
    SkelAnim m_sa;
    STATE m_state = STATE_NONE;
    DIR m_dir = DIR_FRONT;
    bool m_showEmptyBody = true;
    int m_pageNo = 0;
    int m_optionNo = 0;
};

/// A bird, bare at first, that wears the parts chosen for it in three layers: behind its body, in front, and on top.
class EBG1QSceneMainElem : public UIWidget {
public:
    static constexpr float RIGHT_SOUND_TIME = 1;

    /// The layers of one option, which come and go together.
    struct CompSkelAnim {
        EBG1QMainElemComp* front = nullptr;
        EBG1QMainElemComp* back = nullptr;
        EBG1QMainElemComp* top = nullptr;

        void setState(EBG1QMainElemComp::STATE state);
        /// Those of the top layer if there is one, else of the back, else of the front.
        EBG1QMainElemComp::STATE getState() const;
        bool getShowEmptyBody() const;
        EBG1QMainElemComp* getComp() const;
    };

    void init(ObjectRef obj, const EBG1QCfgModel::SceneCfg& cfg, int sceneNo);
    void playIdle();
    void activeCompsObjs(bool active);
    /// Pages and options count from 1.
    void showComp(int pageNo, int optionNo);
    void hideAllComps();
    void refreshEmptyBody();
    /// The wrong parts leave; the right ones stay.
    void playWrong();
    void playRight();
    void toInitState();

private:
    void onRightAnimComplete();
    void playRightSound();

    const EBG1QCfgModel::SceneCfg* m_cfg = nullptr;
    int m_sceneNo = 0;
    int m_sceneIndex = 0;
    ObjectRef m_compsFrontObj;
    ObjectRef m_compsBackObj;
    ObjectRef m_compsTopObj;
    SkelAnim m_emptyBodyAnim;
    SkelAnim m_rightBodyAnim;
    SkelAnim m_eyeAnim;
    std::deque<EBG1QMainElemComp> m_comps;
    std::vector<std::vector<CompSkelAnim>> m_compsAnimList;
};

/// One bird to dress: the bird, four tab pages of parts, and the answer button.
class EBG1QScene : public UIWidget {
public:
    void init(ObjectRef sceneObj, const EBG1QCfgModel::SceneCfg& cfg, int sceneNo);
    /// The first tab in front, nothing chosen, the bird bare.
    void refreshPages();
    /// Everything on or off but for one option, which gets the opposite (indices from 0; -1: none).
    void enableInput(bool enabled, int expPageIndex, int expOptionIndex);
    void enableAnswerBtn(bool enabled);
    void enableInputPageTitle(bool enabled, int pageIndex);
    void onEvent(EUIEvent msg, const EventArgs& objs);
    void setActive(bool active) { m_obj->setActive(active); }
    bool isActive() const { return m_obj->activeSelf(); }

private:
    void onClickAnswer();

    EBG1QSceneMainElem m_mainElem;
    std::deque<EBG1QPage> m_pages;
    ObjectRef m_btnAnswer;
    const EBG1QCfgModel::SceneCfg* m_cfg = nullptr;
    int m_sceneNo = 0;
    std::vector<bool> m_chooseState;
};

/// Five bare birds, one after another, each to be given its own beak, feathers, legs and wings.
class EBG1QTemplete : public GameQuizPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const EBG1QCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;

protected:
    void onRefresh() override;
    void refreshSceneActive(bool playBgSound);
    EBG1QScene& firstScene() { return m_scenes.front(); }

private:
    std::deque<EBG1QScene> m_scenes;
    int m_curSceneIndex = 0;
};

}  // namespace lumo
