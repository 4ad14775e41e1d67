#pragma once

#include <deque>
#include <set>

#include "book/kit/GameInfoPage.h"

namespace lumo {

struct GICPCfgModel : BaseCfgModel {
    struct Card {
        std::string animPath;
        std::string objName;
        /// The scene's clip that this card unlocks.
        std::string sceneAnimName;
    };

    std::vector<Card> cards = {};
    std::string sceneAnimPath = {};
    std::string sceneObjName = "scene";
    std::string sceneAnimIdleName = "idle";
    /// The scene's loop before it appears, and the clip with which it does; both are optional.
    std::string sceneAnimInactiveIdleName = {};
    std::string sceneAnimActiveName = {};
    /// For pages that start it themselves.
    std::string sceneEnvSoundPath = {};
};

class GICPCard : public UIWidget {
public:
    void init(ObjectRef obj, const std::string& animPath, int index);
    void open();
    /// A card that has not been tapped yet invites a tap, but keeps still while another is being explained.
    void stopTip();
    void resumeTip();
    void enableInput(bool enabled);
    ObjectRef getClickAreaObj() const { return m_clickAreaObj; }

private:
    void onClick();

    ObjectRef m_clickAreaObj;
    SkelAnim m_sa;
    int m_index = 0;
    bool m_inviting = false;
};

class GICPScene : public UIWidget {
public:
    void init(ObjectRef obj, const GICPCfgModel& cfg);
    void playActive();
    void play(const std::string& animName);

private:
    SkelAnim m_sa;
    std::string m_animIdleName;
    std::string m_animActiveName;
};

/// An information page of cards over a scene. Each card has the scene explain one thing; when all have, it is done.
class GICardPage : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const GICPCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    /// One step: the first card.
    void playGuide(int step) override;

private:
    void explain(int index);
    void onExplained();

    std::deque<GICPCard> m_cardList;
    std::set<int> m_finishList;
    GICPScene m_scene;
};

}  // namespace lumo
