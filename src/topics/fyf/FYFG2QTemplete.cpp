/*
 * Runs the days of the config one at a time: all scenes are built at the start, but a single one
 * is shown. The event that a right day has played out starts the mascot's feedback for
 * m_curSceneNo, and the end of that feedback opens the next scene or ends the game.
 */
#include "topics/fyf/FYFG2QTemplete.h"

namespace lumo {

void FYFG2QTemplete::onInit(ObjectRef root) {
    GameQuizTavoPage::onInit(root);
    const FYFG2QCfgModel& cfg = getCfgModel();
    const ObjectRef scenes = UITools::FindObjectInChild(m_uiLayer, "scenes");
    for (int no = 1; no <= std::ssize(cfg.scenes); ++no) {
        m_scenes.emplace_back().init(UITools::FindObjectInChild(scenes, "scene" + std::to_string(no)), no, cfg,
                                     m_uiLayer, [this](bool playing) { onDayPlaying(playing); });
    }
    // Shown but not yet Active; onTitleComplete starts it.
    activeScene(FIRST_SCENE_NO, false);
}

void FYFG2QTemplete::activeScene(int sceneNo, bool autoActive) {
    for (int no = 1; FYFG2QScene & scene : m_scenes) {
        scene.getObj()->setActive(no == sceneNo);
        // The increment sits in the first operand because && evaluates that one for every scene,
        // whatever autoActive is.
        if (no++ == sceneNo && autoActive) scene.setState(FYFG2QScene::State::Active);
    }
}

// Leaving the page while a day plays out would lose the day, so the split button waits for its end.
void FYFG2QTemplete::onDayPlaying(bool playing) {
    // While the guide is unfinished, the end of a day does not give the button back.
    if (!playing && !isFinsiGuide()) return;
    m_srb.enableInput(!playing);
}

void FYFG2QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameQuizTavoPage::onEvent(eId, objs);
    if (eId == EUIEvent::FYFG2QT_ON_SCENE_ANSW_RIGHT_ANIM_COMPLETE) playTavoItFeedback(m_curSceneNo);
}

void FYFG2QTemplete::onTavoItFeedbackActiveComplete(int no) {
    GameQuizTavoPage::onTavoItFeedbackActiveComplete(no);
    // With five scenes, 4 moves on to 5, and 5 ends the game.
    if (m_curSceneNo >= std::ssize(m_scenes)) {
        gameOver();
        return;
    }
    activeScene(++m_curSceneNo, true);
}

void FYFG2QTemplete::enableInput(bool enabled, bool includeTS) {
    GameQuizTavoPage::enableInput(enabled, includeTS);
    for (FYFG2QScene& scene : m_scenes) scene.enableInput(enabled);
}

void FYFG2QTemplete::onTitleComplete() {
    GameQuizTavoPage::onTitleComplete();
    scene(FIRST_SCENE_NO).setState(FYFG2QScene::State::Active);
}

void FYFG2QTemplete::onRefresh() {
    GameQuizTavoPage::onRefresh();
    for (FYFG2QScene& scene : m_scenes) scene.refresh();
    // Feedback and the step to the next day both read this number, so it must go back together
    // with the scenes.
    m_curSceneNo = FIRST_SCENE_NO;
    activeScene(FIRST_SCENE_NO, true);
}

}  // namespace lumo
