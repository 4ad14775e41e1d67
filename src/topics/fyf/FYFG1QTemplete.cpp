/*
 * Runs a quiz page made of numbered scenes, with one scene shown at a time. onInit builds them
 * from the config and shows the first without starting it; onTitleComplete starts it. Page events
 * go to the shown scene, and a finish event moves m_curSceneNo on until the scenes run out and the
 * game ends.
 */
#include "topics/fyf/FYFG1QTemplete.h"

namespace lumo {

void FYFG1QTemplete::onInit(ObjectRef root) {
    GameQuizPageNo1::onInit(root);
    const ObjectRef scenes = UITools::FindObjectInChild(m_uiLayer, "scenes");
    for (int no = 1; const FYFG1QCfgModel::Scene& cfg : getCfgModel().scenes) {
        m_scenes.emplace_back().init(UITools::FindObjectInChild(scenes, "scene" + std::to_string(no)), no, cfg,
                                     m_uiLayer);
        ++no;
    }
    activeScene(FIRST_SCENE_NO, false);
}

void FYFG1QTemplete::activeScene(int sceneNo, bool autoActive) {
    for (int no = 1; FYFG1QScene & scene : m_scenes) {
        scene.getObj()->setActive(no == sceneNo);
        if (no++ == sceneNo && autoActive) scene.setState(FYFG1QScene::State::Active);
    }
}

void FYFG1QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    using enum EUIEvent;
    GameQuizPageNo1::onEvent(eId, objs);
    // Relies on the FYFG1Q events standing together in EUIEvent, with these two at the ends.
    if (eId < FYFG1Q_ON_CLICK_COMP || eId > FYFG1Q_ON_FIX_COMP) return;
    if (eId == FYFG1Q_ON_SCENE_FINISH) {
        // With five scenes, finishing the fifth makes the number 6, which is past the end, so the
        // game is over.
        if (++m_curSceneNo > std::ssize(m_scenes)) {
            gameOver();
        } else {
            activeScene(m_curSceneNo, true);
        }
    }
    for (FYFG1QScene& scene : m_scenes) {
        if (scene.getObj()->activeSelf()) scene.onEvent(eId, objs);
    }
}

void FYFG1QTemplete::enableInput(bool enabled, bool includeTS) {
    GameQuizPageNo1::enableInput(enabled, includeTS);
    for (FYFG1QScene& scene : m_scenes) scene.enableInput(enabled);
}

void FYFG1QTemplete::onTitleComplete() {
    GameQuizPageNo1::onTitleComplete();
    scene(FIRST_SCENE_NO).setState(FYFG1QScene::State::Active);
}

void FYFG1QTemplete::onRefresh() {
    GameQuizPageNo1::onRefresh();
    for (FYFG1QScene& scene : m_scenes) scene.refresh();
    m_curSceneNo = FIRST_SCENE_NO;
    activeScene(FIRST_SCENE_NO, true);
}

}  // namespace lumo
