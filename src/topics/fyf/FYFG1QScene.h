#pragma once

#include <deque>
#include <vector>

#include "book/kit/BaseCfgModel.h"
#include "book/kit/DragComp.h"
#include "core/anim/SkelAnim.h"
#include "core/event/EventMgr.h"
#include "core/ui/BaseUI.h"

namespace lumo {

class ObjZhenDong;
class ScrollRect;

struct FYFG1QCfgModel : BaseCfgModel {
    static constexpr int OPTION_NUM = 5;
    static constexpr int BODY_COMP_NUM = 6;

    struct Scene {
        /// The organs that are missing from the body, which are the right options.
        std::vector<int> rightNos = {};
        std::string sceneAnim = {};
    };
    std::vector<Scene> scenes = {};
};

/// An organ in the scrolling list. A drag that sets out across the list lifts a copy of it out; one that sets out
/// along the list scrolls the list. Never both.
class FYFG1QOption : public UIWidget {
public:
    enum class State { None, Inactive, Nor, Dragging, Max };
    static constexpr float PER_DIS = 10;
    static constexpr float TO_ORG_ANIM_TIME = 0.5f;

    void init(ObjectRef obj, int sceneNo, int optionNo, ObjectRef uiLayer, ObjectRef sv, onQuseElemEvent onDragOut = {},
              onQuseElemEvent onEndDragOut = {});
    void setState(State state, bool shake = false);
    State getState() const { return m_state; }
    void enableInput(bool enabled) { m_dc->enableInput(enabled); }

private:
    void toOrgPos(Action onComplete);
    void goHome();
    bool canDrag(const PointerEvent& eventData);
    void doBeginDrag(const PointerEvent& eventData);
    void onBeginDrag(const PointerEvent& eventData);
    void onDrag(const PointerEvent& eventData);
    void onEndDrag(const PointerEvent& eventData);
    void sendEvent(EUIEvent e, const PointerEvent& eventData) const;
    void shake();
    void showParts(bool content, bool dragArea, bool dragging);

    ObjectRef m_objContent;
    ObjectRef m_objContentBg;
    ObjectRef m_objDragArea;
    ObjectRef m_objImgDragging;
    Ref<SVDragOptionComp> m_dc;
    Ref<SCCtrlDragOption> m_svCrtl;
    ObjectRef m_uiLayer;
    Ref<ScrollRect> m_sr;
    onQuseElemEvent m_onDrag;
    onQuseElemEvent m_onEndDrag;
    Vec2 m_org{0, 0};
    Vec2 m_homeCopy{0, 0};
    Vec2 m_homeArea{0, 0};
    Vec2 m_orgM{0, 0};
    /// Where the list stood when the drag began, to put it back if the drag turns out to lift the organ.
    Vec2 m_listAt{0, 0};
    bool m_perMoveOk = false;
    bool m_moveOption = true;
    int m_sceneNo = 0;
    int m_optionNo = 0;
    State m_state = State::None;
    InputHandle m_inputHandle;
};

/// A place in the body where an organ belongs. It lights up while its own organ is held over it.
class FYFG1QBodyComp : public UIWidget {
public:
    enum class State { None, Inactive, Choosing, Fix, Max };
    static constexpr float RIGHT_DIS_AREA = 90;

    void init(ObjectRef obj, int no, ObjectRef uiLayer);
    void setState(State state);
    State getState() const { return m_state; }
    bool contains(Vec2 screenPoint) const;

private:
    State m_state = State::None;
    int m_no = 0;
    ObjectRef m_objImgChoosing;
    ObjectRef m_objImgFix;
    ObjectRef m_uiLayer;
};

/// The body, with the organs that are still missing drawn as empty outlines.
class FYFG1QSceneAnim : public UIWidget {
public:
    enum class State { None, Inactive, Active, Fix, Wrong, Right, Max };
    static constexpr char ANIM_INACTIVE_NAME[] = "idle";
    static constexpr char ANIM_ACTIVE_NAME[] = "active_idle";
    static constexpr char ANIM_RIGHT_NAME[] = "right_feedback";
    static constexpr char ANIM_RIGHT_IDLE_NAME[] = "right_feedback_idle";
    static constexpr char ANIM_WRONG_NAME_PRE[] = "wrong_feedback_option_empty_";
    static constexpr char ANIM_FIX_NAME_PRE[] = "fix_idle_option_";

    void init(ObjectRef obj, int sceneNo, const std::string& animPath, Action onRight, Action onWrong);
    void setState(State state, const std::vector<int>& options = {});

    /// The numbers one after the other: {1, 5} is "15".
    static std::string getOptionStr(const std::vector<int>& options);

private:
    void onAnimWrongComplete();
    void onAnimRightComplete();

    SkelAnim m_sa;
    int m_sceneNo = 0;
    Action m_onRightAnimComplete;
    Action m_onWrongAnimComplete;
    State m_state = State::None;
    std::string m_curAcitveFixAnimName;
};

/// One body to complete: the list of organs, the places, and the OK button.
class FYFG1QScene : public UIWidget, public IEventListener {
public:
    enum class State { None, Inactive, Active, Max };

    void init(ObjectRef obj, int sceneNo, const FYFG1QCfgModel::Scene& cfg, ObjectRef uiLayer);
    void setState(State state);
    void enableInput(bool enabled);
    void enableBtnOk(bool enabled);
    void enableOption(int optionNo, bool enabled);
    void refresh();
    bool isRightOptionNo(int optionNo) const;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;

private:
    void onBtnOkClick();
    void onSceneAnimRightComplete() const;
    void onMove(int no, Vec2 pointer);
    void onDrop(int no, Vec2 pointer);

    FYFG1QCfgModel::Scene m_cfg;
    ObjectRef m_uiLayer;
    Ref<ScrollRect> m_sr;
    int m_sceneNo = 0;
    std::deque<FYFG1QOption> m_options;
    FYFG1QSceneAnim m_sceneAnim;
    ObjectRef m_objBtnOk;
    std::deque<FYFG1QBodyComp> m_bodyComps;
    State m_state = State::Inactive;
    std::vector<int> m_finishList;
};

}  // namespace lumo
