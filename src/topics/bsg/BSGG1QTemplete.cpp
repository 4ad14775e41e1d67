/*
 * Runs a quiz in which each question card opens a window with options, an answer button and an
 * animated picture. The parts talk through PageEventMgr: BSGG1QTemplete::onEvent handles an event
 * itself, then passes it to the cards and to the first window shown. A tapped option is kept in
 * the window, the answer button starts the feedback clip, and the choice is judged when that clip
 * ends. The result goes to the card, which changes state and reports back, and the quiz ends once
 * all cards are RIGHT. Scene and tab numbers count from 1, so lookups subtract 1.
 */
#include "topics/bsg/BSGG1QTemplete.h"

#include <algorithm>

#include "book/Page.h"
#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/ObjZhenDong.h"
#include "core/ui/UITools.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

using enum EUIEvent;

// The option number is appended to these names. For option 3 the picture plays active_option_3,
// loops active_idle_option_3 and, once the answer is given, plays feedback_option_3.
constexpr char ANIM_OPTION_CHOOSE_NAME_PRE[] = "active_option_";
constexpr char ANIM_OPTION_CHOOSE_IDLE_NAME_PRE[] = "active_idle_option_";
constexpr char ANIM_FEEDBACK_OPTION_NAME_PRE[] = "feedback_option_";
constexpr float kShakeTime = 0.5f;
/// The right option of the first question, to which the guide leads.
constexpr int kGuideTab = 3;

ObjectRef child(ObjectRef parent, const std::string& name) {
    return UITools::FindObjectInChild(parent, name);
}

}  // namespace

void BSGG1QDetailBtn::init(ObjectRef obj, const std::string& animPath, int sceneNo) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, [this] {
        // Only the button leaves TIP here; the card keeps its own state until an answer arrives. A
        // button in RIGHT_IDLE stays so when its question is opened again.
        if (m_state == TIP) setState(ACTIVE_IDLE);
        PageEventMgr::sendEvent(BSGG1QT_ON_INTRO_DETAIL_BTN_CLICK, {m_sceneNo});
    });
    m_sa.initFlash(find("objAnim"), animPath);
}

void BSGG1QDetailBtn::setState(STATE state) {
    m_state = state;
    switch (state) {
        case INACTIVE_IDLE: m_sa.playLoop("inactive_idle"); break;
        case ACTIVE_IDLE: m_sa.playLoop("active_idle"); break;
        case RIGHT_IDLE: m_sa.playLoop("right_idle"); break;
        case TIP: m_sa.playLoop("tip"); break;
        case NONE: break;
    }
}

void BSGG1QDetailBtn::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void BSGG1QIntro::init(ObjectRef obj, const BSGG1QCfgModel& cfg, int sceneNo) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    // Points into the config rather than copying it, so the config must outlive the card and its
    // scene list must not change size.
    m_cfg = &cfg.scenes.at(sceneNo - 1);
    m_objBg = find("imgBg");
    m_detailStateBtn.init(find("btnState"), cfg.btnDetailAnimPath, sceneNo);
    setState(INACTIVE);
}

void BSGG1QIntro::setState(STATE state) {
    m_state = state;
    UITools::setImage(m_objBg, state == RIGHT ? m_cfg->intro.imgBgActivePath : m_cfg->intro.imgBgInactivePath);
    switch (state) {
        case INACTIVE: m_detailStateBtn.setState(BSGG1QDetailBtn::INACTIVE_IDLE); break;
        case ACTIVE: m_detailStateBtn.setState(BSGG1QDetailBtn::ACTIVE_IDLE); break;
        case RIGHT: m_detailStateBtn.setState(BSGG1QDetailBtn::RIGHT_IDLE); break;
        case TIP: m_detailStateBtn.setState(BSGG1QDetailBtn::TIP); break;
        case NONE: break;
    }
}

void BSGG1QIntro::onEvent(EUIEvent eId, const EventArgs& objs) {
    // The cards all get the same events, so the scene number picks the one meant. {2, 1} turns the
    // second card RIGHT, and {2, 0} turns it ACTIVE.
    if (eId != BSGG1QT_ON_DETAIL_ANSW_R || objs.getInt(0) != m_sceneNo) return;
    setState(objs.getInt(1) == 1 ? RIGHT : ACTIVE);
    // Sent after setState because the page reacts by reading the state of the cards. It goes out
    // for a wrong answer too, so either result ends the guide.
    PageEventMgr::sendEvent(BSGG1QT_ON_ANSW_R_STATE_OK);
}

void BSGG1QDetailAnim::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
    setState(INACTIVE_IDLE);
}

void BSGG1QDetailAnim::setState(STATE state, int optionNo) {
    m_state = state;
    m_curOptionNo = optionNo;
    const std::string no = std::to_string(optionNo);
    switch (state) {
        case INACTIVE_IDLE: m_sa.playLoop("inactive_idle"); break;
        case OPTION_CHOOSE_IDLE:
            Kit::playThenLoop(
                m_sa, ANIM_OPTION_CHOOSE_NAME_PRE + no, ANIM_OPTION_CHOOSE_IDLE_NAME_PRE + no,
                [optionNo] { PageEventMgr::sendEvent(BSGG1QT_ON_DETAIL_ANIM_CHOOSE_COMPLETE, {optionNo}); });
            break;
        case OPTION_FEEDBACK_IDLE:
            m_sa.play(ANIM_FEEDBACK_OPTION_NAME_PRE + no, [this] {
                // Back to idle before the event goes out, so that this call cannot overwrite a
                // state set by whoever handles it. The 0 names no scene: the page passes the event
                // to the shown window, which knows its own number.
                setState(INACTIVE_IDLE);
                PageEventMgr::sendEvent(BSGG1QT_ON_DETAIL_ANIM_FEEDBACK_COMPLETE, {0});
            });
            break;
        case NONE: break;
    }
}

void BSGG1QDetailTab::init(ObjectRef obj, const std::string& imgPath, int sceneNo, int tabNo) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_tabNo = tabNo;
    m_objImg = find("img");
    UITools::setImage(m_objImg, imgPath);
    m_objClickArea = find("clickArea");
    m_objChosen = find("chosen");
    UITools::TriggerAddAction(m_objClickArea, [this] {
        onClickTab();
        // A tab that kept its focus through a wrong answer is chosen again without growing.
        showChosen(true);
        AAudioMgr::getInstance().releaseAllOnceSound();
        PageEventMgr::sendEvent(BSGG1QT_ON_WND_TAB_CLICK, {m_sceneNo, m_tabNo});
    });
    // Added here because shakeLoseFocus fetches this component without adding it.
    m_obj->getOrAdd<ObjZhenDong>();
}

void BSGG1QDetailTab::scaleTo(float scale) {
    // A tween still running is stopped first, or a quick change of choice would leave two of them
    // driving the same scale.
    m_scale.kill();
    m_scale = Tween::scale(m_objImg, scale, SCALE_TIME);
}

void BSGG1QDetailTab::showChosen(bool chosen) {
    m_fade.kill();
    m_fade = Tween::fade(m_objChosen, chosen ? 1.0f : 0.0f, SCALE_TIME);
}

// Marks a wrong answer. The tab shrinks and loses its chosen mark only after the shake of half a
// second, and the tab bar is not told, so the tab keeps its focus there.
void BSGG1QDetailTab::shakeLoseFocus() {
    SoundUtils::playAnswerError();
    m_obj->component<ObjZhenDong>()->ObjShake(
        this,
        [this] {
            scaleTo(1);
            showChosen(false);
        },
        kShakeTime);
}

void BSGG1QDetailTab::reset() {
    // The tweens go first, or a running one would write over the values set below. Those are set
    // at once, with no animation.
    m_scale.kill();
    m_fade.kill();
    m_objImg->setScale(1);
    m_objChosen->color.a = 0;
    refresh();
}

void BSGG1QDetailTab::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void BSGG1QDetailWnd::init(ObjectRef obj, const BSGG1QCfgModel& cfg, int sceneNo) {
    GBaseWnd::init(obj);
    m_sceneNo = sceneNo;
    m_cfg = &cfg.scenes.at(sceneNo - 1);
    const ObjectRef panel = find("panel");
    m_objImgTitle = child(panel, "imgTitle");
    UITools::TriggerAddAction(m_objImgTitle, [this] { onClickImgTitle(); });
    m_objBtnOk = child(panel, "btnOk");
    UITools::TriggerAddAction(m_objBtnOk, [this] { onBtnOkClick(); }, {.autoScale = true});
    m_anim.init(child(panel, "objAnim"), m_cfg->animPath);
    const ObjectRef tabBar = child(panel, "tabBar");
    for (int no = 1; const BSGG1QCfgModel::Tab& tab : m_cfg->tabs) {
        m_tabBar.addTab().init(child(tabBar, "tab" + std::to_string(no)), tab.imgTabPath, sceneNo, no);
        ++no;
    }
}

void BSGG1QDetailWnd::show() {
    GBaseWnd::show();
    AAudioMgr::getInstance().playSound(m_cfg->titleSoundPath, AAudioMgr::SOUND_TYPE_ONLY);
}

void BSGG1QDetailWnd::onClickImgTitle() {
    AAudioMgr::getInstance().playSound(m_cfg->titleSoundPath, AAudioMgr::SOUND_TYPE_ONLY);
}

// A tab tap is matched by its scene number. The feedback event has none, so it relies on the page
// passing it to the shown window, and on m_curTabNo being above 0 as a sign that a choice waits to
// be judged.
void BSGG1QDetailWnd::onEvent(EUIEvent eId, const EventArgs& objs) {
    if (eId == BSGG1QT_ON_WND_TAB_CLICK && objs.getInt(0) == m_sceneNo) {
        m_curTabNo = objs.getInt(1);
        m_anim.setState(BSGG1QDetailAnim::OPTION_CHOOSE_IDLE, m_curTabNo);
    } else if (eId == BSGG1QT_ON_DETAIL_ANIM_FEEDBACK_COMPLETE && m_curTabNo > 0) {
        // With rightTabNo at 3, tab 3 hides the window and sends 1, while tab 2 shakes the entry
        // at index 1, leaves the window open and sends 0.
        const bool right = m_curTabNo == m_cfg->rightTabNo;
        if (right) {
            hide();
        } else {
            m_tabBar.getTabs().at(m_curTabNo - 1).shakeLoseFocus();
        }
        // Cleared only after the shake has used it. The answer button now does nothing until an
        // option is tapped again.
        m_curTabNo = 0;
        PageEventMgr::sendEvent(BSGG1QT_ON_DETAIL_ANSW_R, {m_sceneNo, right ? 1 : 0});
    }
}

void BSGG1QDetailWnd::onBtnOkClick() {
    if (m_curTabNo <= 0) return;
    // The choice is not judged yet: m_curTabNo stays set, and onEvent compares it when the
    // feedback clip has ended.
    m_anim.setState(BSGG1QDetailAnim::OPTION_FEEDBACK_IDLE, m_curTabNo);
    PageEventMgr::sendEvent(BSGG1QT_ON_DETAIL_WND_OK_BTN_CLICK, {m_sceneNo, m_curTabNo});
}

void BSGG1QDetailWnd::refresh() {
    for (BSGG1QDetailTab& tab : m_tabBar.getTabs()) tab.reset();
    m_curTabNo = 0;
    m_anim.setState(BSGG1QDetailAnim::INACTIVE_IDLE);
}

void BSGG1QDetailWnd::enableInput(bool enabled) {
    enableInputBtnClose(enabled);
    enableInputBtnOk(enabled);
    for (BSGG1QDetailTab& tab : m_tabBar.getTabs()) tab.enableInput(enabled);
}

void BSGG1QDetailWnd::enableInputBtnOk(bool enabled) {
    UITools::enableInput(m_objBtnOk, enabled);
}

void BSGG1QDetailWnd::enableInputTab(bool enabled, int tabNo) {
    m_tabBar.getTabs().at(tabNo - 1).enableInput(enabled);
}

void BSGG1QTemplete::onInit(ObjectRef root) {
    GameQuizPage::onInit(root);
    const ObjectRef intros = find("sceneIntros");
    const ObjectRef wnds = find("alertWnds");
    // The parent has to be active, or a window switched on later would still not appear.
    // hideAllWnd then hides the windows one by one.
    wnds->setActive(true);
    const BSGG1QCfgModel& cfg = getCfgModel();
    for (int no = 1; no <= std::ssize(cfg.scenes); ++no) {
        const std::string name = std::to_string(no);
        // A deque does not move its elements when it grows at the end. The click handlers set up
        // in init capture this, so they would point at stale addresses if the elements moved.
        m_intros.emplace_back().init(child(intros, "intro" + name), cfg, no);
        m_wnds.emplace_back().init(child(wnds, "wnd" + name), cfg, no);
    }
    hideAllWnd();
}

void BSGG1QTemplete::hideAllWnd() {
    for (BSGG1QDetailWnd& wnd : m_wnds) wnd.getObj()->setActive(false);
}

void BSGG1QTemplete::refreshIntros() {
    for (BSGG1QIntro& intro : m_intros) {
        intro.setState(BSGG1QIntro::INACTIVE);
        intro.setState(BSGG1QIntro::TIP);
    }
}

void BSGG1QTemplete::onTitleComplete() {
    GameQuizPage::onTitleComplete();
    refreshIntros();
    playGuide(1);
}

// The windows too, so that no option of a solved question is still shown chosen.
void BSGG1QTemplete::onRefresh() {
    GameQuizPage::onRefresh();
    refreshIntros();
    for (BSGG1QDetailWnd& wnd : m_wnds) wnd.refresh();
}

void BSGG1QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    // This compares positions in EUIEvent, so an event for this page must be declared between
    // these two or it is silently dropped here.
    if (eId < BSGG1QT_ON_DETAIL_ANIM_CHOOSE_COMPLETE || eId > BSGG1QT_ON_WND_CLOSE) return;
    GameQuizPage::onEvent(eId, objs);
    switch (eId) {
        case BSGG1QT_ON_DETAIL_ANIM_CHOOSE_COMPLETE: playGuide(3); break;
        case BSGG1QT_ON_INTRO_DETAIL_BTN_CLICK:
            m_wnds.at(objs.getInt(0) - 1).show();
            playGuide(2);
            break;
        case BSGG1QT_ON_WND_TAB_CLICK: TipsManager::ins->TipsSetActive(false); break;
        case BSGG1QT_ON_DETAIL_ANSW_R:
            // Cleared by scene number, because the window has called hide() by now and the loop
            // below serves only a shown one. After a wrong answer the window is left as it is.
            if (objs.getInt(1) == 1) m_wnds.at(objs.getInt(0) - 1).refresh();
            break;
        case BSGG1QT_ON_ANSW_R_STATE_OK:
            finishGuide();
            if (ranges::all_of(m_intros,
                               [](const BSGG1QIntro& intro) { return intro.getState() == BSGG1QIntro::RIGHT; })) {
                gameOver();
            }
            break;
        case BSGG1QT_ON_DETAIL_WND_OK_BTN_CLICK: {
            TipsManager::ins->TipsSetActive(false);
            const auto& tab = getCfgModel().scenes.at(objs.getInt(0) - 1).tabs.at(objs.getInt(1) - 1);
            if (!tab.envMusicPath.empty()) Kit::playSound(tab.envMusicPath);
            break;
        }
        default: break;
    }
    for (BSGG1QIntro& intro : m_intros) intro.onEvent(eId, objs);
    for (BSGG1QDetailWnd& wnd : m_wnds) {
        if (wnd.isShown()) {
            wnd.onEvent(eId, objs);
            // The first shown window takes the event and the search ends, so two windows shown
            // together would not both hear it.
            break;
        }
    }
}

void BSGG1QTemplete::enableInput(bool enabled, bool includeTS) {
    GameQuizPage::enableInput(enabled, includeTS);
    for (BSGG1QIntro& intro : m_intros) intro.enableInput(enabled);
    for (BSGG1QDetailWnd& wnd : m_wnds) wnd.enableInput(enabled);
}

void BSGG1QTemplete::playGuide(int step) {
    if (!enterGuideStep(step)) return;
    TipsManager::ins->TipsSetActive(true);
    switch (step) {
        case 1:
            m_intros.front().enableInput(true);
            pointAt("guideStep1");
            break;
        case 2:
            // Everything is locked first and then the one control the guide points at is opened;
            // in the other order it would be locked again. kGuideTab 3 is the entry at index 2.
            m_wnds.front().enableInput(false);
            m_wnds.front().enableInputTab(true, kGuideTab);
            pointAt("guideStep2");
            break;
        case 3:
            m_wnds.front().enableInput(false);
            m_wnds.front().enableInputBtnOk(true);
            pointAt("guideStep3");
            break;
        default: break;
    }
}

}  // namespace lumo
