#pragma once

#include <deque>

#include "book/kit/BaseCfgModel.h"
#include "book/kit/GameInfoPage.h"
#include "book/kit/TabBar.h"
#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"

namespace lumo {

struct BSGG1ICfgModel : BaseCfgModel {
    struct Scene {
        std::string tabAnimPath;
        /// One question bubble each, in bubble order.
        std::vector<std::string> tipsAnimPathList;
        std::string sceneAnimPath;
        std::string envBgSoundPath;
    };
    std::string photoAnimPath;
    std::vector<std::string> introAnimPathList;
    std::vector<Scene> sceneList;
    std::vector<std::string> scene2SkinTabsAnimPathList;
    std::string scene2Option1Sound;
};

/// The photo and the cards about the giraffe: each tells its fact when tapped.
class BSGG1IIntroElem : public UIWidget {
public:
    enum STATE { NONE, INACTIVE_IDLE, ACTIVE_IDLE };

    void init(ObjectRef obj, const std::string& animPath, Action onActiveComplete);
    void setState(STATE state);
    void enableInput(bool enabled);

private:
    void loop(const std::string& clip);

    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    STATE m_state = NONE;
    Action m_onActiveComplete;
};

/// A tab of the detail area. It blinks until it is first chosen, and turns to colour once its scene is finished.
class BSGG1MDSceneTab : public BaseTab {
public:
    enum STATE { NONE, INACTIVE, FOCUS, LOSE_FOCUS, TIP, FLICKER };

    void init(ObjectRef obj, const std::string& animPath, Action onClickOut);
    void setState(STATE state);
    STATE getState() const { return m_state; }
    void enableInput(bool enabled);
    /// Blinks once and goes back to what it showed.
    void flicker();
    void setColor();

    /// Set while an explanation has stopped its blinking.
    STATE m_oldState = NONE;

protected:
    void onFocus() override { setState(FOCUS); }
    void onLoseFocus() override { setState(LOSE_FOCUS); }

private:
    std::string colored(const std::string& clip) const { return m_color ? clip + "_color" : clip; }

    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    Action m_onClickOut;
    STATE m_state = NONE;
    bool m_color = false;
};

/// A question bubble, which turns into the answer once the explanation has been given.
class BSGG1IQATipBtn : public UIWidget {
public:
    enum class State { None, Inactive, QuseTip, Quse, Answ };

    void init(ObjectRef obj, const std::string& animPath, Action onClick);
    void setState(State state);
    State getState() const { return m_state; }
    void enableInput(bool enabled);

private:
    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    State m_state = State::None;
};

/// A tab that shows one giraffe's coat in scene 2.
class BSGG1MDScene2SkinTab : public BaseTab {
public:
    enum STATE { NONE, INACTIVE, ACTIVE, FOCUS, LOSE_FOCUS };

    void init(ObjectRef obj, const std::string& animPath, int no);
    void setState(STATE state);

protected:
    void onFocus() override { setState(FOCUS); }
    void onLoseFocus() override { setState(LOSE_FOCUS); }

private:
    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    int m_no = 0;
    STATE m_state = NONE;
};

/// One detail scene: its bubbles ask, and its animation explains.
class BSGG1IMDScene : public UIWidget {
public:
    virtual ~BSGG1IMDScene() = default;

    virtual void onEvent(EUIEvent eId, const EventArgs& objs);
    virtual void init(ObjectRef obj, int sceneNo, const BSGG1ICfgModel& cfg);
    void setActive(bool active) { m_obj->setActive(active); }
    void enableInput(bool enabled);
    void enableInputQaBtn(int no, bool enabled);
    /// Every question has been asked once.
    bool isFinish() const;

protected:
    virtual void onLocalQuseClick(int no);
    virtual void onLocalAnswClick(int no);
    virtual void onAnimFeedbackComplete(int no);
    virtual void playIdle();

    void playFeedback(int no);
    void stopQABtnTip();
    void resumeQABtnTip();

    SkelAnim m_sa;
    std::deque<BSGG1IQATipBtn> m_btnQas;
    const BSGG1ICfgModel* m_cfg = nullptr;
    int m_sceneNo = 0;
    std::vector<bool> m_isFinishList;
};

/// Scene 2 explains its first question by a voice and four coats to compare.
class BSGG1IMDScene2 : public BSGG1IMDScene {
public:
    void init(ObjectRef obj, int sceneNo, const BSGG1ICfgModel& cfg) override;

protected:
    void onLocalQuseClick(int no) override;
    void onLocalAnswClick(int no) override { onLocalQuseClick(no); }
    void playIdle() override;

private:
    void showSkinTabs();

    TabBar<BSGG1MDScene2SkinTab> m_tabBar;
    bool m_isShowSkinTab = false;
    InputHandle m_inputHandle;
};

/// The tabs and the four detail scenes below the cards.
class BSGG1IMDShowArea {
public:
    void init(ObjectRef obj, const BSGG1ICfgModel& cfg);
    void tabBarFlicker();
    bool isFinish() const;
    void enableInput(bool enabled);
    void enableInputTab(int no, bool enabled);
    void enableInputSceneQaBtn(int no, bool enabled);
    void onEvent(EUIEvent eId, const EventArgs& objs);

private:
    void onTabClick(int no);
    void setSceneActive(int no);

    TabBar<BSGG1MDSceneTab> m_tb;
    std::deque<std::unique_ptr<BSGG1IMDScene>> m_scenes;
};

/// Meets the giraffe: a photo, five cards, and four scenes with two questions each. Every question asked ends it.
class BSGG1ITemplete : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const BSGG1ICfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    void playGuide(int step) override;

private:
    void onIntroElemClick(int no);

    BSGG1IIntroElem m_photo;
    std::deque<BSGG1IIntroElem> m_introElems;
    BSGG1IMDShowArea m_mdShowArea;
};

}  // namespace lumo
