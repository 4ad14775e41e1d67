#pragma once

#include <deque>

#include "book/kit/BaseCfgModel.h"
#include "core/anim/SkelAnim.h"
#include "core/event/EventMgr.h"
#include "core/ui/BaseUI.h"

namespace lumo {

struct FYFG2ICfgModel : BaseCfgModel {
    struct Scene {
        /// The behaviour's picture, and what it does inside the body, over the whole page.
        std::string animPath = {};
        std::string animFullScreenPath = {};
    };
    std::vector<Scene> sceneList = {};
    /// The peg that every picture hangs by.
    std::string animClampPath = {};
};

/// A behaviour's picture. A tap names the behaviour; after the explanation over the whole page it gives the rule.
/// Its tag names it again once that is done.
class FYFG2ISceneContent : public UIWidget {
public:
    enum class State { None, Inactive, ActiveStep1, ActiveStep2, Tag, Max };
    static constexpr char ANIM_INACTIVE_NAME[] = "inactive_idle";
    static constexpr char ANIM_ACTIVE_STEP_1_NAME[] = "active";
    static constexpr char ANIM_ACTIVE_STEP_2_NAME[] = "active_idle";
    static constexpr char ANIM_ACTIVE_STIP_2_IDLE_NAME[] = "active_idle2";
    static constexpr char ANIM_TAG_NAME[] = "active_idle3";

    void init(ObjectRef obj, int sceneNo, const std::string& animPath);
    void setState(State state);
    void enableInput(bool enabled);

private:
    void onContentClick();
    void onTagClick();
    void onActiveStep1Complete();
    void onActiveStep2Complete();
    void sendEvent(EUIEvent e) const;

    int m_sceneNo = 0;
    SkelAnim m_sa;
    ObjectRef m_objContetnClickArea;
    ObjectRef m_objTagClickArea;
    State m_state = State::None;
};

/// The peg of a picture: it snaps when the picture is tapped, and wears a star once the picture is explained.
class FYFG2IClamp : public UIWidget {
public:
    enum class State { None, Inactive, Feedback, Active, Max };
    static constexpr char ANIM_INACTIVE_NAME[] = "appear";
    static constexpr char ANIM_FEEDBACK_NAME[] = "feedback";
    static constexpr char ANIM_FEEDBACK_IDLE_NAME[] = "feedback_idle";
    static constexpr char ANIM_ACTIVE_NAME[] = "idle2";

    void init(ObjectRef obj, int sceneNo, const std::string& animPath);
    void setState(State state);

private:
    int m_sceneNo = 0;
    SkelAnim m_sa;
    State m_state = State::None;
};

/// The explanations over the whole page, one for each behaviour.
class FYFG2IFullScreenAnim : public UIWidget {
public:
    void init(ObjectRef obj, const FYFG2ICfgModel& cfg);
    void playAnim(int sceneNo);

private:
    void onPlayComplete(int no);

    std::deque<SkelAnim> m_sas;
};

/// A behaviour's picture and its peg.
class FYFG2IScene : public UIWidget {
public:
    void init(ObjectRef obj, int sceneNo, const FYFG2ICfgModel& cfg);
    void enableInput(bool enabled) { m_content.enableInput(enabled); }
    bool isFinish() const { return m_isFinish; }
    void onEvent(EUIEvent eId, const EventArgs& objs);

private:
    int m_sceneNo = 0;
    bool m_isFinish = false;
    FYFG2ISceneContent m_content;
    FYFG2IClamp m_clamp;
};

}  // namespace lumo
