/*
 * Runs a picture, its peg and the whole-page animations as a chain of page events that carry the
 * scene number. A tap sends the click event and plays the first clip; the end of that clip sends
 * the step 1 event, on which the page starts the whole-page animation. When that is over, the
 * scene puts the picture in step 2 and the peg in its active state, and the end of the step 2 clip
 * is announced in turn.
 */
#include "topics/fyf/FYFG2IScene.h"

#include "book/Page.h"
#include "book/kit/Kit.h"
#include "core/ui/UITools.h"

namespace lumo {

using enum EUIEvent;

void FYFG2ISceneContent::init(ObjectRef obj, int sceneNo, const std::string& animPath) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_objContetnClickArea = find("btnContentArea");
    m_objTagClickArea = find("btnTagArea");
    UITools::TriggerAddAction(m_objContetnClickArea, [this] { onContentClick(); });
    UITools::TriggerAddAction(m_objTagClickArea, [this] { onTagClick(); });
    m_sa.initFlash(find("objAnim"), animPath);
    setState(State::Inactive);
}

void FYFG2ISceneContent::setState(State state) {
    m_state = state;
    switch (state) {
        case State::Inactive: m_sa.playLoop(ANIM_INACTIVE_NAME); break;
        case State::ActiveStep1: m_sa.play(ANIM_ACTIVE_STEP_1_NAME, [this] { onActiveStep1Complete(); }); break;
        case State::ActiveStep2: m_sa.play(ANIM_ACTIVE_STEP_2_NAME, [this] { onActiveStep2Complete(); }); break;
        default: break;
    }
}

void FYFG2ISceneContent::enableInput(bool enabled) {
    UITools::enableInput(m_objContetnClickArea, enabled);
    UITools::enableInput(m_objTagClickArea, enabled);
}

void FYFG2ISceneContent::onContentClick() {
    sendEvent(FYFG2IT_ON_CLICK_CONTETN);
    // The state stays ActiveStep1 until the whole-page animation ends, so a tap on the tag in that
    // time plays the first clip again.
    setState(State::ActiveStep1);
}

// Once the behaviour has been explained, its tag names it again; before that, the tag is part of the picture.
void FYFG2ISceneContent::onTagClick() {
    if (m_state != State::ActiveStep2) {
        onContentClick();
        return;
    }
    // m_state stays ActiveStep2, so the tag can be tapped again. The shared handler also sends the
    // step 2 event once more, and the page then repeats its check.
    m_sa.play(ANIM_TAG_NAME, [this] { onActiveStep2Complete(); });
}

void FYFG2ISceneContent::onActiveStep1Complete() {
    // Keeps the picture in a loop while the whole-page animation runs.
    m_sa.playLoop(ANIM_ACTIVE_STIP_2_IDLE_NAME);
    sendEvent(FYFG2IT_ON_SCENE_CONTENT_STEP_1_COMPLETE);
}

void FYFG2ISceneContent::onActiveStep2Complete() {
    m_sa.playLoop(ANIM_ACTIVE_STIP_2_IDLE_NAME);
    sendEvent(FYFG2IT_ON_SCENE_CONTENT_STEP_2_COMPLETE);
}

void FYFG2ISceneContent::sendEvent(EUIEvent e) const {
    PageEventMgr::sendEvent(e, {m_sceneNo});
}

void FYFG2IClamp::init(ObjectRef obj, int sceneNo, const std::string& animPath) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_sa.initFlash(find("objAnim"), animPath);
    setState(State::Inactive);
}

void FYFG2IClamp::setState(State state) {
    m_state = state;
    switch (state) {
        case State::Inactive: m_sa.playLoop(ANIM_INACTIVE_NAME); break;
        case State::Feedback: Kit::playThenLoop(m_sa, ANIM_FEEDBACK_NAME, ANIM_FEEDBACK_IDLE_NAME); break;
        case State::Active: m_sa.playLoop(ANIM_ACTIVE_NAME); break;
        default: break;
    }
}

void FYFG2IFullScreenAnim::init(ObjectRef obj, const FYFG2ICfgModel& cfg) {
    baseInit(obj);
    for (int no = 1; const FYFG2ICfgModel::Scene& scene : cfg.sceneList) {
        SkelAnim& anim = m_sas.emplace_back();
        anim.initFlash(find("objAnimScene" + std::to_string(no++)), scene.animFullScreenPath);
        anim.getObj()->setActive(false);
    }
    obj->setActive(true);
}

void FYFG2IFullScreenAnim::playAnim(int sceneNo) {
    // Scene numbers count from 1 and the list from 0, so scene 5 plays entry 4. A number outside
    // the list is ignored.
    if (sceneNo < 1 || sceneNo > std::ssize(m_sas)) return;
    m_sas.at(sceneNo - 1).play("", [this, sceneNo] { onPlayComplete(sceneNo); });
}

void FYFG2IFullScreenAnim::onPlayComplete(int no) {
    PageEventMgr::sendEvent(FYFG2IT_ON_FULL_SCENE_ANIM_COMPLETE, {no});
    m_sas.at(no - 1).getObj()->setActive(false);
}

void FYFG2IScene::init(ObjectRef obj, int sceneNo, const FYFG2ICfgModel& cfg) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_content.init(find("content"), sceneNo, cfg.sceneList.at(sceneNo - 1).animPath);
    m_clamp.init(find("clamp"), sceneNo, cfg.animClampPath);
}

void FYFG2IScene::onEvent(EUIEvent eId, const EventArgs& objs) {
    if (eId != FYFG2IT_ON_FULL_SCENE_ANIM_COMPLETE && eId != FYFG2IT_ON_CLICK_CONTETN) return;
    // The page hands the event to all shown scenes, and only the one whose number it carries goes
    // on. The size is tested first, so that there is an argument to read.
    if (objs.size() < 1 || objs.getInt(0) != m_sceneNo) return;
    if (eId == FYFG2IT_ON_FULL_SCENE_ANIM_COMPLETE) {
        m_content.setState(FYFG2ISceneContent::State::ActiveStep2);
        m_clamp.setState(FYFG2IClamp::State::Active);
    } else {
        m_clamp.setState(FYFG2IClamp::State::Feedback);
        // Set at the tap, not at the end of the explanation; the page reads it only when a step 2
        // event arrives.
        m_isFinish = true;
    }
}

}  // namespace lumo
