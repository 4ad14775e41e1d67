#pragma once

#include "book/kit/BaseCfgModel.h"
#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"
#include "engine/anim/Tween.h"

namespace lumo {

class RotateComp;

struct AFG2ICfgModel : BaseCfgModel {
    struct Scene {
        std::string iconAnimPath;
        std::string contentAnimPath;
    };
    std::vector<Scene> scenes;
    std::string guideAnimPath;
};

/// An animation that waits, plays once when it is activated, and then rests.
class AFG2ISceneCardIcon : public UIWidget {
public:
    enum STATE { STATE_INACTIVE, STATE_ACTIVE };

    void init(ObjectRef obj, const std::string& animPath, Action onPlayComplete);
    void setState(STATE state);

private:
    SkelAnim m_sa;
    Action m_onPlayComplete;
};

/// The fish behind a board has the same states and clips as the icon on it.
using AFG2ISceneContent = AFG2ISceneCardIcon;

/// A board that the child swings about its hinge. Let go, it swings on open or falls shut.
class AFG2ISceneCard : public UIWidget {
public:
    void init(ObjectRef obj, ObjectRef uiLayer, int sceneNo, const std::string& iconAnimPath);
    void enableInput(bool enabled);
    void toClose(bool contentComplete);
    void lightIcon() { m_icon.setState(AFG2ISceneCardIcon::STATE_ACTIVE); }

private:
    void onBeginDrag();
    void onEndDrag();
    void toOpen();
    void turnTo(float degrees, Action then);

    AFG2ISceneCardIcon m_icon;
    ObjectRef m_objParent;
    ObjectRef m_uiLayer;
    Ref<RotateComp> m_rc;
    Tween m_turn;
    int m_sceneNo = 0;
    /// Falling shut by itself once its fish has been shown; one caught in that fall is let go to go on falling.
    bool m_falling = false;
    bool m_caught = false;
};

/// One fish and its board: the board opens, the fish is explained, the board shuts and its icon lights up.
class AFG2IScene : public UIWidget {
public:
    void init(ObjectRef obj, ObjectRef uiLayer, int sceneNo, const AFG2ICfgModel::Scene& cfg);
    void enableInput(bool enabled) { m_card.enableInput(enabled); }
    void onEvent(EUIEvent eId, const EventArgs& objs);
    bool isFinish() const { return m_finish; }

private:
    void showContent();
    void onCardClose(bool contentComplete);

    AFG2ISceneCard m_card;
    AFG2ISceneContent m_content;
    int m_sceneNo = 0;
    bool m_contentSeen = false;
    bool m_iconLit = false;
    bool m_finish = false;
};

}  // namespace lumo
