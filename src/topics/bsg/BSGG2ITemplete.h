#pragma once

#include <deque>

#include "book/kit/BaseCfgModel.h"
#include "book/kit/CMaskSlider.h"
#include "book/kit/GameInfoPage.h"
#include "book/kit/TabBar.h"
#include "core/anim/SkelAnim.h"

namespace lumo {

struct BSGG2ICfgModel : BaseCfgModel {
    struct Scene {
        std::string animTabPath;
        std::string animFrontPath;
        std::string animBackPath;
    };
    std::vector<Scene> sceneList;
};

/// Chooses an animal.
class BSGG2ITab : public BaseTab {
public:
    enum STATE { NONE, INACTIVE_IDLE, ACTIVE_IDLE, TIP };

    void init(ObjectRef obj, const std::string& animPath, Action onClickOut);
    void setState(STATE state);
    void enableInput(bool enabled);

protected:
    void onFocus() override { setState(ACTIVE_IDLE); }
    void onLoseFocus() override { setState(INACTIVE_IDLE); }

private:
    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    Action m_onClickOut;
    STATE m_state = NONE;
};

/// The animal seen from outside, with a button that feeds it and one that lets it digest until it is empty.
class BSGG2IFront : public UIWidget {
public:
    enum STATE { NONE, INACTIVE, TIP, INACTIVE_IDLE, ACTIVE_IDLE };

    void init(ObjectRef obj, const std::string& animPath, int sceneNo);
    void setState(STATE state);
    STATE getState() const { return m_state; }
    void enableInput(bool enabled);
    void enableInputBtnActive(bool enabled);
    void stopAnim() { m_sa.stop(); }
    void resumeAnim() { m_sa.resume(); }

private:
    SkelAnim m_sa;
    ObjectRef m_objActiveClickArea;
    ObjectRef m_objInactiveClickArea;
    int m_sceneNo = 0;
    STATE m_state = NONE;
};

/// The same animal seen inside: its stomach answers a tap by what it is doing.
class BSGG2IBack : public UIWidget {
public:
    enum STATE { NONE, EMPTY_TIP, EMPTY_FEEDBACK, EMPTY_IDLE, EATING_TIP, EATING_FEEDBACK, EATING_IDLE };

    void init(ObjectRef obj, const std::string& animPath, int sceneNo);
    void setState(STATE state);
    bool isClickEmptyTip() const { return m_clickTipEmpty; }
    bool isClickEatingTip() const { return m_clickTipEating; }
    void enableInput(bool enabled);

private:
    void onClick();

    int m_sceneNo = 0;
    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    bool m_clickTipEating = false;
    bool m_clickTipEmpty = false;
    STATE m_state = NONE;
};

/// One animal, outside and inside, with the slider between the two views. What the outside still covers takes no
/// touches, nor does the part of it that has been wiped away.
class BSGG2IScene : public UIWidget {
public:
    virtual ~BSGG2IScene() = default;

    virtual void onEvent(EUIEvent eId, const EventArgs& objs);
    virtual void init(ObjectRef obj, int sceneNo, const BSGG2ICfgModel& cfg);
    void setActive(bool active);
    void enableInput(bool enabled);
    void enableInputFrontBtnActive(bool enabled) { m_front.enableInputBtnActive(enabled); }
    void enableInputBack(bool enabled) { m_back.enableInput(enabled); }
    void enableInputSlider(bool enabled) { m_maskSlider.enableInput(enabled); }
    bool isFinish() const { return m_finish; }
    int getSceneNo() const { return m_sceneNo; }
    bool isShown() const { return m_obj->activeSelf(); }

private:
    int m_sceneNo = 0;
    BSGG2IFront m_front;
    BSGG2IBack m_back;
    CMaskSlider m_maskSlider;
    bool m_finish = false;
};

/// Three ruminants, fed and looked into. When the child has seen each one's stomach at work, the page is done.
class BSGG2ITemplete : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const BSGG2ICfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;

protected:
    static constexpr int FIRST_SCENE_NO = 1;

    void enableTab(bool enabled, int tabNo);
    BSGG2IScene& scene(int no) { return m_scenes.at(no - 1); }

private:
    void initSceneActive();
    void onTabClick(int sceneNo);
    void activeScene(int sceneNo);

    std::deque<BSGG2IScene> m_scenes;
    TabBar<BSGG2ITab> m_tabBar;
};

}  // namespace lumo
