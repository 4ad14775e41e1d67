/*
 * Declares the abstract page that leads through a row of day scenes; a concrete page derives from
 * it and supplies the config through getCfgModel.
 */
#pragma once

#include <deque>

#include "book/kit/GameQuizPage.h"
#include "topics/fyf/FYFG2QScene.h"

namespace lumo {

/// Five children's days to plan, one after another, each won day cheered by the mascot.
class FYFG2QTemplete : public GameQuizTavoPage {
public:
    static constexpr int FIRST_SCENE_NO = 1;

    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    int getTopicGamePageIndex() const override { return kSecondQuiz; }
    const FYFG2QCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    void onTavoItFeedbackActiveComplete(int no) override;
    void onRefresh() override;

protected:
    // Numbers count from 1, so scene 1 is index 0; at() throws for 0 and for a number past the
    // last scene.
    FYFG2QScene& scene(int sceneNo) { return m_scenes.at(sceneNo - 1); }

private:
    void activeScene(int sceneNo, bool autoActive);
    void onDayPlaying(bool playing);

    std::deque<FYFG2QScene> m_scenes;
    int m_curSceneNo = FIRST_SCENE_NO;
};

}  // namespace lumo
