/*
 * Links the pictures with the whole-page animations: the end of a picture's first clip starts the
 * animation of the same number, and the end of a step 2 clip checks whether all pictures have been
 * tapped. Events of this group then go on to the shown scenes.
 */
#include "topics/fyf/FYFG2ITemplete.h"

#include <algorithm>

#include "engine/base/Ranges.h"

namespace lumo {

void FYFG2ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const FYFG2ICfgModel& cfg = getCfgModel();
    const ObjectRef scenes = UITools::FindObjectInChild(m_uiLayer, "scenes");
    for (int no = 1; no <= std::ssize(cfg.sceneList); ++no) {
        // The click callbacks inside a scene hold its address, so scenes must not move; a deque
        // keeps its elements in place as it grows at the end.
        m_scenes.emplace_back().init(UITools::FindObjectInChild(scenes, "scene" + std::to_string(no)), no, cfg);
    }
    m_fullScreenAnim.init(UITools::FindObjectInChild(m_uiLayer, "fullScreenAnims"), cfg);
}

void FYFG2ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    using enum EUIEvent;
    GameInfoPage::onEvent(eId, objs);
    // Relies on the FYFG2IT events lying between these two in EUIEvent.
    if (eId < FYFG2IT_ON_CLICK_CONTETN || eId > FYFG2IT_ON_FULL_SCENE_ANIM_COMPLETE) return;
    if (eId == FYFG2IT_ON_SCENE_CONTENT_STEP_1_COMPLETE && objs.size() > 0) m_fullScreenAnim.playAnim(objs.getInt(0));
    if (eId == FYFG2IT_ON_SCENE_CONTENT_STEP_2_COMPLETE && ranges::all_of(m_scenes, &FYFG2IScene::isFinish)) {
        playYeYi();
    }
    for (FYFG2IScene& scene : m_scenes) {
        if (scene.getObj()->activeSelf()) scene.onEvent(eId, objs);
    }
}

void FYFG2ITemplete::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    for (FYFG2IScene& scene : m_scenes) scene.enableInput(enabled);
}

}  // namespace lumo
