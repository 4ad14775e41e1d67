#pragma once

#include <deque>

#include "book/kit/GameInfoPage.h"
#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"

namespace lumo {

struct SEG2ICfgModel : BaseCfgModel {
    /// The skeletons of each scene: one, or two that play together.
    std::vector<std::vector<std::string>> sceneAnimList;
    std::vector<std::string> optionAnimList;
    std::string dogAnimPath;
};

/// The button of one emotion: locked, calling for a tap, or unlocked.
class SEG2IOption : public UIWidget {
public:
    enum class State { None, Inactive, Tip, Active };

    void init(ObjectRef obj, int optionNo, const std::string& animPath);
    void setState(State state);
    State getState() const { return m_state; }

private:
    void onClick();

    SkelAnim m_sa;
    int m_optionNo = 0;
    ObjectRef m_objClickArea;
    State m_state = State::None;
};

/// The dog, who shows an emotion on its face and names it.
class SEG2IDog : public UIWidget {
public:
    void init(ObjectRef obj, const std::string& animPath);
    void setActive(bool active) { m_sa.setActive(active); }
    /// Does nothing for the emotion that it shows already.
    void setNo(int no, Action onComplete);

private:
    int m_curOptionNo = 0;
    SkelAnim m_sa;
};

/// What makes the dog feel that emotion.
class SEG2ISceneAnim : public UIWidget {
public:
    enum class State { None, Inactive, Active };

    void init(ObjectRef obj, int sceneNo, const SEG2ICfgModel& cfg);
    void setState(State state);

private:
    void playLoop(const std::string& animName);
    const std::vector<std::string>& paths() const { return m_cfg->sceneAnimList.at(m_sceneNo - 1); }

    SkelAnim m_saScene1;
    SkelAnim m_saScene2;
    ObjectRef m_objAnimScene1;
    ObjectRef m_objAnimScene2;
    const SEG2ICfgModel* m_cfg = nullptr;
    int m_sceneNo = 0;
    State m_state = State::None;
};

/// Six emotions that unlock one after another. A tap lets the dog act one out, and then shows what caused it; when the
/// last has been shown, the page is done.
class SEG2ITemplete : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    const SEG2ICfgModel& getCfgModel() const override = 0;
    void onTitleComplete() override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;

private:
    /// The newest emotion calls for a tap, and those after it stay locked.
    void refreshTipOption();
    void inactiveShowScene(int sceneNo);
    void activeScene(int sceneNo);

    std::deque<SEG2ISceneAnim> m_scenes;
    SEG2IDog m_dog;
    std::deque<SEG2IOption> m_optionList;
    /// The newest emotion that is unlocked.
    int m_curSceneNo = 1;
    /// The emotion whose scene has ended last.
    int m_curDogPathNo = 0;
};

}  // namespace lumo
