/*
 * Runs an information page of scenes picked by tabs, where each scene has a front, a back and a
 * slider that works a mask. Tapping the front switches it between empty and eating, and once it
 * reports the change the scene gives the back the matching state. Tapping the back plays its
 * feedback, and the end of the eating clip marks the scene as finished. The parts report through
 * PageEventMgr to BSGG2ITemplete::onEvent, which passes events to shown scenes only and calls
 * playYeYi when all scenes are finished.
 */
#include "topics/bsg/BSGG2ITemplete.h"

#include <algorithm>

#include "book/Page.h"
#include "book/kit/Kit.h"
#include "core/ui/UITools.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

using enum EUIEvent;

// The front and the back use the same names for the eating and empty feedback clips, so both
// animation files need them. The two tip clips at the end are for the back.
constexpr char ANIM_INACTIVE_IDLE_NAME[] = "inactive_idle";
constexpr char ANIM_ACTIVE_NAME[] = "active";
constexpr char ANIM_ACITVE_TIP_IDLE_NAME[] = "active_tip_idle";
constexpr char ANIM_EATING_FEEDBACK_NAME[] = "eating_feedback";
constexpr char ANIM_EATING_FEEDBACK_IDLE_NAME[] = "eating_feedback_idle";
constexpr char ANIM_EMPTY_FEEDBACK_NAME[] = "empty_feedback";
constexpr char ANIM_EMPTY_FEEDBACK_IDLE_NAME[] = "empty_feedback_idle";
constexpr char ANIM_EMPTY_TIP_NAME[] = "empty_tip";
constexpr char ANIM_EATING_TIP_NAME[] = "eating_tip";

}  // namespace

void BSGG2ITab::init(ObjectRef obj, const std::string& animPath, Action onClickOut) {
    baseInit(obj);
    m_onClickOut = std::move(onClickOut);
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, [this] {
        onClickTab();
        m_onClickOut();
    });
    m_sa.initFlash(find("objAnim"), animPath);
    setState(TIP);
}

void BSGG2ITab::setState(STATE state) {
    m_state = state;
    switch (state) {
        case INACTIVE_IDLE: m_sa.playLoop("inactive_idle"); break;
        case ACTIVE_IDLE: m_sa.playLoop("active_idle"); break;
        case TIP: m_sa.playLoop("tip"); break;
        case NONE: break;
    }
}

void BSGG2ITab::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void BSGG2IFront::init(ObjectRef obj, const std::string& animPath, int sceneNo) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_objActiveClickArea = find("activeClickArea");
    m_objInactiveClickArea = find("inactiveClickArea");
    UITools::TriggerAddAction(m_objActiveClickArea, [this] {
        setState(ACTIVE_IDLE);
        PageEventMgr::sendEvent(BSGG2IT_ON_FRONT_CLICK_BTN_ACTIVE);
    });
    UITools::TriggerAddAction(m_objInactiveClickArea, [this] { setState(INACTIVE_IDLE); });
    m_sa.initFlash(find("objAnim"), animPath);
    setState(INACTIVE);
}

// INACTIVE and INACTIVE_IDLE are easy to mix up. INACTIVE is the state before the scene is first
// opened and sends nothing; INACTIVE_IDLE is the empty state reached by a tap, which plays the
// empty clips and reports to the back.
void BSGG2IFront::setState(STATE state) {
    m_state = state;
    const int no = m_sceneNo;
    switch (state) {
        case INACTIVE: m_sa.playLoop(ANIM_INACTIVE_IDLE_NAME); break;
        case TIP:
            Kit::playThenLoop(m_sa, ANIM_ACTIVE_NAME, ANIM_ACITVE_TIP_IDLE_NAME,
                              [] { PageEventMgr::sendEvent(BSGG2IT_ON_FRONT_APPEAR_ANIM_COMPLETE); });
            break;
        case INACTIVE_IDLE:
            // Only the area that leads to the other state stays on, so a second tap on the same
            // one cannot start this clip again.
            UITools::enableInput(m_objActiveClickArea, true);
            UITools::enableInput(m_objInactiveClickArea, false);
            Kit::playThenLoop(m_sa, ANIM_EMPTY_FEEDBACK_NAME, ANIM_EMPTY_FEEDBACK_IDLE_NAME, [no] {
                // The second number tells the scene what the back should show: 0 for empty, 1 for
                // eating. Scene 2 turning to eating sends {2, 1}.
                PageEventMgr::sendEvent(BSGG2IT_ON_FRONT_CHANGE_STATE, {no, 0});
            });
            break;
        case ACTIVE_IDLE:
            UITools::enableInput(m_objActiveClickArea, false);
            UITools::enableInput(m_objInactiveClickArea, true);
            Kit::playThenLoop(m_sa, ANIM_EATING_FEEDBACK_NAME, ANIM_EATING_FEEDBACK_IDLE_NAME, [no] {
                PageEventMgr::sendEvent(BSGG2IT_ON_FRONT_CHANGE_STATE, {no, 1});
            });
            break;
        case NONE: break;
    }
}

void BSGG2IFront::enableInput(bool enabled) {
    UITools::enableInput(m_objActiveClickArea, enabled);
    UITools::enableInput(m_objInactiveClickArea, enabled);
}

void BSGG2IFront::enableInputBtnActive(bool enabled) {
    UITools::enableInput(m_objActiveClickArea, enabled);
}

void BSGG2IBack::init(ObjectRef obj, const std::string& animPath, int sceneNo) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, [this] { onClick(); });
    m_sa.initFlash(find("objAnim"), animPath);
    setState(EMPTY_TIP);
}

void BSGG2IBack::setState(STATE state) {
    m_state = state;
    const int no = m_sceneNo;
    switch (state) {
        case EMPTY_TIP: m_sa.playLoop(ANIM_EMPTY_TIP_NAME); break;
        // Plays once and settles in EMPTY_IDLE without an event. Only the eating clip reports its
        // end, so the empty one cannot finish a scene.
        case EMPTY_FEEDBACK: m_sa.play(ANIM_EMPTY_FEEDBACK_NAME, [this] { setState(EMPTY_IDLE); }); break;
        case EMPTY_IDLE: m_sa.playLoop(ANIM_EMPTY_FEEDBACK_IDLE_NAME); break;
        case EATING_TIP: m_sa.playLoop(ANIM_EATING_TIP_NAME); break;
        case EATING_FEEDBACK:
            Kit::playThenLoop(m_sa, ANIM_EATING_FEEDBACK_NAME, ANIM_EATING_FEEDBACK_IDLE_NAME,
                              [no] { PageEventMgr::sendEvent(BSGG2IT_ON_BACK_ANIM_FEEDBACK_COMPLETE, {no}); });
            break;
        case EATING_IDLE: m_sa.playLoop(ANIM_EATING_FEEDBACK_IDLE_NAME); break;
        case NONE: break;
    }
}

void BSGG2IBack::onClick() {
    if (m_state == EMPTY_TIP || m_state == EMPTY_IDLE) {
        setState(EMPTY_FEEDBACK);
        // Remembered for the next time the front turns empty: the back then goes to EMPTY_IDLE
        // instead of showing the tip again.
        m_clickTipEmpty = true;
    } else {
        setState(EATING_FEEDBACK);
        m_clickTipEating = true;
    }
    PageEventMgr::sendEvent(BSGG2IT_ON_BACK_CLICK);
}

void BSGG2IBack::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void BSGG2IScene::init(ObjectRef obj, int sceneNo, const BSGG2ICfgModel& cfg) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    const BSGG2ICfgModel::Scene& scene = cfg.sceneList.at(sceneNo - 1);
    m_front.init(find("front"), scene.animFrontPath, sceneNo);
    m_back.init(find("back"), scene.animBackPath, sceneNo);
    m_maskSlider.init(find("slider"), find("norMask"), find("imgNorBg"), [this] {
        // The value is compared each time the slider calls back, not just when it crosses 1, so
        // 0.4 and 0.9 both send BSGG2IT_ON_SLIDER_LEAVE_BACK.
        PageEventMgr::sendEvent(m_maskSlider.getSliderValue() >= 1 ? BSGG2IT_ON_SLIDER_TO_BACK
                                                                   : BSGG2IT_ON_SLIDER_LEAVE_BACK);
    });
}

void BSGG2IScene::setActive(bool active) {
    m_obj->setActive(active);
    // The front leaves INACTIVE here and does not return to it when its tab is tapped again, so
    // its appearing clip plays on the first visit only.
    if (active && m_front.getState() == BSGG2IFront::INACTIVE) m_front.setState(BSGG2IFront::TIP);
    enableInput(active);
}

void BSGG2IScene::enableInput(bool enabled) {
    m_front.enableInput(enabled);
    m_back.enableInput(enabled);
    m_maskSlider.enableInput(enabled);
}

void BSGG2IScene::onEvent(EUIEvent eId, const EventArgs& objs) {
    switch (eId) {
        case BSGG2IT_ON_FRONT_CHANGE_STATE:
            if (objs.getInt(0) != m_sceneNo) break;
            if (objs.getInt(1) == 1) {
                // After {2, 1} the back of scene 2 shows EATING_TIP if it has not yet been tapped
                // while eating, and EATING_IDLE if it has.
                m_back.setState(m_back.isClickEatingTip() ? BSGG2IBack::EATING_IDLE : BSGG2IBack::EATING_TIP);
            } else {
                m_back.setState(m_back.isClickEmptyTip() ? BSGG2IBack::EMPTY_IDLE : BSGG2IBack::EMPTY_TIP);
            }
            break;
        // The slider events carry no scene number. They reach the right scene because the page
        // passes events only to those that are shown.
        case BSGG2IT_ON_SLIDER_TO_BACK: m_front.stopAnim(); break;
        case BSGG2IT_ON_SLIDER_LEAVE_BACK: m_front.resumeAnim(); break;
        case BSGG2IT_ON_BACK_ANIM_FEEDBACK_COMPLETE:
            if (objs.getInt(0) != m_sceneNo) break;
            // Set before the event goes out, because the page answers it by asking the scenes
            // whether they are finished.
            m_finish = true;
            PageEventMgr::sendEvent(BSGG2IT_ON_STATE_OK);
            break;
        default: break;
    }
}

void BSGG2ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const BSGG2ICfgModel& cfg = getCfgModel();
    const ObjectRef scenes = find("scenes");
    const ObjectRef tabBar = find("tabBar");
    for (int no = 1; no <= std::ssize(cfg.sceneList); ++no) {
        const std::string name = std::to_string(no);
        m_scenes.emplace_back().init(UITools::FindObjectInChild(scenes, "scene" + name), no, cfg);
        m_tabBar.addTab().init(UITools::FindObjectInChild(tabBar, "tab" + name), cfg.sceneList[no - 1].animTabPath,
                               [this, no] { onTabClick(no); });
    }
    initSceneActive();
}

void BSGG2ITemplete::initSceneActive() {
    for (BSGG2IScene& scene : m_scenes) {
        // Switches the object directly instead of calling BSGG2IScene::setActive, which would
        // start the front's appearing clip and turn input on. The first scene is thus visible but
        // waits, still INACTIVE, until activeScene picks it.
        scene.getObj()->setActive(scene.getSceneNo() == FIRST_SCENE_NO);
        scene.enableInput(false);
    }
}

void BSGG2ITemplete::onTabClick(int sceneNo) {
    activeScene(sceneNo);
    PageEventMgr::sendEvent(BSGG2IT_ON_CLICK_TAB);
}

void BSGG2ITemplete::activeScene(int sceneNo) {
    // The scenes not chosen are called as well, which hides them and turns their input off in the
    // same pass.
    for (BSGG2IScene& scene : m_scenes) scene.setActive(scene.getSceneNo() == sceneNo);
}

void BSGG2ITemplete::enableTab(bool enabled, int tabNo) {
    m_tabBar.getTabs().at(tabNo - 1).enableInput(enabled);
}

void BSGG2ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    // As this compares positions in EUIEvent, events of this page have to be declared between
    // these two to get through.
    if (eId < BSGG2IT_ON_CLICK_TAB || eId > BSGG2IT_ON_STATE_OK) return;
    if (eId == BSGG2IT_ON_STATE_OK && ranges::all_of(m_scenes, &BSGG2IScene::isFinish)) playYeYi();
    for (BSGG2IScene& scene : m_scenes) {
        if (scene.isShown()) scene.onEvent(eId, objs);
    }
}

void BSGG2ITemplete::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    // Hidden scenes are switched too, but a tab tap sets input afresh for each scene through
    // setActive.
    for (BSGG2IScene& scene : m_scenes) scene.enableInput(enabled);
    for (BSGG2ITab& tab : m_tabBar.getTabs()) tab.enableInput(enabled);
}

}  // namespace lumo
