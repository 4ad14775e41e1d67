#pragma once

#include <deque>

#include "book/kit/GameQuizPage.h"
#include "topics/fyf/FYFG1QScene.h"

namespace lumo {

/// Five bodies, each with organs missing, completed one after another from a scrolling list of organs.
class FYFG1QTemplete : public GameQuizPageNo1 {
public:
    static constexpr int FIRST_SCENE_NO = 1;

    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const FYFG1QCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    void onRefresh() override;

protected:
    FYFG1QScene& scene(int sceneNo) { return m_scenes.at(sceneNo - 1); }

private:
    void activeScene(int sceneNo, bool autoActive);

    std::deque<FYFG1QScene> m_scenes;
    int m_curSceneNo = FIRST_SCENE_NO;
};

}  // namespace lumo
