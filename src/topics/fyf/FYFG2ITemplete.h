#pragma once

#include <deque>

#include "book/kit/GameInfoPage.h"
#include "topics/fyf/FYFG2IScene.h"

namespace lumo {

/// Five behaviours, each explained over the whole page when its picture is tapped. When all have been, the page
/// cheers and goes on.
class FYFG2ITemplete : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const FYFG2ICfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;

protected:
    void enableInputScene(int sceneNo, bool enabled) { m_scenes.at(sceneNo - 1).enableInput(enabled); }

private:
    std::deque<FYFG2IScene> m_scenes;
    FYFG2IFullScreenAnim m_fullScreenAnim;
};

}  // namespace lumo
