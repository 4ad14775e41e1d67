/*
 * Runs a page of tappable intro cards and a tabbed area whose scenes hold question buttons. A
 * tapped question plays its feedback and sends a click, an early cue and a completion through
 * PageEventMgr. BSGG1ITemplete::onEvent uses them for the guide and the page's end, then passes
 * them to the show area, which quiets or colours its tabs and lets the scene put up the answer
 * button. Scene, tab and button numbers start at 1, so list lookups take one off. A question
 * counts as finished when it is tapped, but the page ends only on a completion.
 */
#include "topics/bsg/BSGG1ITemplete.h"

#include <algorithm>

#include "book/Page.h"
#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/UITools.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr char ANIM_MAIN_IDLE_NAME[] = "inactive_idle";
constexpr char ANIM_IDLE_NAME[] = "idle";
constexpr char ANIM_ACTIVE_NAME[] = "active";
constexpr char ANSW_OPEN_SOUND[] = "audio/comm/通用小冒头";
// Taken off the length of a sound or clip in scene 2 to place its early cue.
constexpr float BEFORE_ANIM_COMPLETE_TIME = 1;
constexpr float ACTIVE_STEP_TIME = 0.1f;
// The intro card, counted from 1, that makes the tabs flicker once its active clip is over.
constexpr int kMoreCard = 5;

// For 2 this gives option_2_feedback, and onAnimFeedbackComplete adds _idle for the loop that
// follows.
std::string feedbackClip(int no) {
    return "option_" + std::to_string(no) + "_feedback";
}

ObjectRef child(ObjectRef parent, const std::string& name) {
    return UITools::FindObjectInChild(parent, name);
}

}  // namespace

void BSGG1IIntroElem::init(ObjectRef obj, const std::string& animPath, Action onActiveComplete) {
    baseInit(obj);
    m_onActiveComplete = std::move(onActiveComplete);
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, [this] { setState(ACTIVE_IDLE); }, {.sound = false});
    m_sa.initFlash(find("objAnim"), animPath);
    setState(INACTIVE_IDLE);
}

void BSGG1IIntroElem::setState(STATE state) {
    m_state = state;
    if (state == INACTIVE_IDLE) {
        loop("inactive_idle");
        return;
    }
    // Copied into the play callback, because that runs after this function has returned. The photo
    // is set up with an empty callback, hence the test.
    const auto done = [this] {
        if (m_onActiveComplete) m_onActiveComplete();
    };
    if (m_sa.findAnim(ANIM_ACTIVE_NAME)) {
        m_sa.play(ANIM_ACTIVE_NAME, [this, done] {
            loop("active_idle");
            done();
        });
    } else {
        // Without an active clip the element stays at rest and reports completion at once, so its
        // card still has its effect.
        loop("inactive_idle");
        done();
    }
}

void BSGG1IIntroElem::loop(const std::string& clip) {
    if (m_sa.findAnim(clip)) {
        m_sa.playLoop(clip);
    } else {
        Kit::loopOr(m_sa, ANIM_IDLE_NAME, "inactive_idle");
    }
}

void BSGG1IIntroElem::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void BSGG1MDSceneTab::init(ObjectRef obj, const std::string& animPath, Action onClickOut) {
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

void BSGG1MDSceneTab::setState(STATE state) {
    const STATE before = std::exchange(m_state, state);
    // After a flicker, or when the same state is set again, the tab is already in its pose and
    // goes straight to the loop. FOCUS, FLICKER, FOCUS thus plays the focus movement once, not
    // twice.
    const bool straight = before == FLICKER || before == state;
    switch (state) {
        case INACTIVE: m_sa.playLoop("inactive_idle"); break;
        case TIP: m_sa.playLoop("tip"); break;
        case FOCUS:
        case LOSE_FOCUS: {
            const std::string base = state == FOCUS ? "focus" : "lose_focus";
            const std::string once = colored(base);
            const std::string idle = colored(base + "_idle");
            if (straight || !m_sa.findAnim(once)) {
                m_sa.playLoop(idle);
            } else {
                Kit::playThenLoop(m_sa, once, idle);
            }
            break;
        }
        // The earlier state has to be captured, since m_state is already FLICKER by now.
        case FLICKER: m_sa.play("flicker", [this, before] { setState(before); }); break;
        case NONE: break;
    }
}

void BSGG1MDSceneTab::flicker() {
    // A second flicker during the first would take FLICKER as the state to return to, and the tab
    // would flicker without end.
    if (m_state != FLICKER) setState(FLICKER);
}

void BSGG1MDSceneTab::setColor() {
    if (std::exchange(m_color, true)) return;
    // Setting the same state again takes the straight path, so only the loop is replaced and the
    // tab does not move. In other states the new look waits for the next FOCUS or LOSE_FOCUS.
    if (m_state == FOCUS || m_state == LOSE_FOCUS) setState(m_state);
}

void BSGG1MDSceneTab::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void BSGG1IQATipBtn::init(ObjectRef obj, const std::string& animPath, Action onClick) {
    baseInit(obj);
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, std::move(onClick));
    m_sa.initFlash(find("objAnim"), animPath);
}

void BSGG1IQATipBtn::setState(State state) {
    m_state = state;
    m_obj->setActive(state != State::Inactive);
    switch (state) {
        case State::QuseTip: m_sa.playLoop("quse_open"); break;
        case State::Quse: m_sa.playLoop("quse_idle"); break;
        case State::Answ:
            Kit::playSound(ANSW_OPEN_SOUND);
            Kit::playThenLoop(m_sa, "answ_open", "answ_idle");
            break;
        default: break;
    }
}

void BSGG1IQATipBtn::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void BSGG1MDScene2SkinTab::init(ObjectRef obj, const std::string& animPath, int no) {
    baseInit(obj);
    m_no = no;
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, [this] { onClickTab(); });
    m_sa.initFlash(find("objAnim"), animPath);
    setState(INACTIVE);
}

void BSGG1MDScene2SkinTab::setState(STATE state) {
    m_state = state;
    m_obj->setActive(state != INACTIVE);
    switch (state) {
        // A tab appears unfocused, so it comes to rest in the loop that LOSE_FOCUS uses.
        case ACTIVE: Kit::playThenLoop(m_sa, "appear", "lose_focus_idle"); break;
        case FOCUS:
        case LOSE_FOCUS: {
            const std::string clip = state == FOCUS ? "focus" : "lose_focus";
            if (m_sa.findAnim(clip)) {
                Kit::playThenLoop(m_sa, clip, clip + "_idle");
            } else {
                m_sa.playLoop(clip + "_idle");
            }
            break;
        }
        default: break;
    }
}

void BSGG1IMDScene::init(ObjectRef obj, int sceneNo, const BSGG1ICfgModel& cfg) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    // Only the address is kept, so the config must outlive the scene.
    m_cfg = &cfg;
    m_sa.initFlash(find("objAnim"), cfg.sceneList.at(sceneNo - 1).sceneAnimPath);
    const ObjectRef tips = find("tips");
    for (int no = 1; const std::string& path : cfg.sceneList.at(sceneNo - 1).tipsAnimPathList) {
        BSGG1IQATipBtn& btn = m_btnQas.emplace_back();
        // The callback holds a reference to btn, so m_btnQas must not move its elements as later
        // buttons are added. The state at the moment of the tap tells a question from an answer.
        btn.init(child(tips, "QATipBtn" + std::to_string(no)), path, [this, no, &btn] {
            const auto state = btn.getState();
            if (state == BSGG1IQATipBtn::State::QuseTip || state == BSGG1IQATipBtn::State::Quse) {
                onLocalQuseClick(no);
            } else {
                onLocalAnswClick(no);
            }
        });
        btn.setState(BSGG1IQATipBtn::State::QuseTip);
        m_isFinishList.push_back(false);
        ++no;
    }
    playIdle();
}

void BSGG1IMDScene::playIdle() {
    m_sa.playLoop(ANIM_MAIN_IDLE_NAME);
}

void BSGG1IMDScene::onEvent(EUIEvent eId, const EventArgs& objs) {
    // The show area passes events to each scene, so the first argument picks the scene and the
    // second the button.
    if (eId != BSGG1IT_ON_SCENE_FEEDBACK_ANIM_BEFORE_COMPLETE || objs.getInt(0) != m_sceneNo) return;
    m_btnQas.at(objs.getInt(1) - 1).setState(BSGG1IQATipBtn::State::Answ);
}

// Finished is set at the tap, not at the end of the clip: resumeQABtnTip then passes over this
// button, which would otherwise turn from an answer back into a question.
void BSGG1IMDScene::onLocalQuseClick(int no) {
    playFeedback(no);
    m_btnQas.at(no - 1).setState(BSGG1IQATipBtn::State::Inactive);
    m_isFinishList.at(no - 1) = true;
}

// Watching an answer again leaves the finished list alone; the early cue brings the answer button
// back.
void BSGG1IMDScene::onLocalAnswClick(int no) {
    playFeedback(no);
    m_btnQas.at(no - 1).setState(BSGG1IQATipBtn::State::Inactive);
}

void BSGG1IMDScene::playFeedback(int no) {
    PageEventMgr::sendEvent(BSGG1IT_ON_QA_TIP_CLICK);
    const std::string clip = feedbackClip(no);
    // The completion handler starts the idle loop and the tips again, while the cue below comes
    // earlier and puts up the answer button.
    m_sa.play(clip, [this, no] { onAnimFeedbackComplete(no); });
    Kit::earlyCue(m_sa, clip, [this, no] {
        PageEventMgr::sendEvent(BSGG1IT_ON_SCENE_FEEDBACK_ANIM_BEFORE_COMPLETE, {m_sceneNo, no});
    });
    stopQABtnTip();
}

void BSGG1IMDScene::onAnimFeedbackComplete(int no) {
    m_sa.playLoop(feedbackClip(no) + "_idle");
    PageEventMgr::sendEvent(BSGG1IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE);
    resumeQABtnTip();
}

void BSGG1IMDScene::stopQABtnTip() {
    for (BSGG1IQATipBtn& btn : m_btnQas) {
        // Hidden buttons and answers keep their state; only questions that are still calling for a
        // tap are calmed.
        if (btn.getState() == BSGG1IQATipBtn::State::QuseTip) btn.setState(BSGG1IQATipBtn::State::Quse);
    }
}

void BSGG1IMDScene::resumeQABtnTip() {
    for (size_t i = 0; i < m_btnQas.size(); ++i) {
        if (!m_isFinishList[i]) m_btnQas[i].setState(BSGG1IQATipBtn::State::QuseTip);
    }
}

void BSGG1IMDScene::enableInput(bool enabled) {
    for (BSGG1IQATipBtn& btn : m_btnQas) btn.enableInput(enabled);
}

void BSGG1IMDScene::enableInputQaBtn(int no, bool enabled) {
    m_btnQas.at(no - 1).enableInput(enabled);
}

bool BSGG1IMDScene::isFinish() const {
    // A scene without buttons counts as finished, because all_of is true for an empty list.
    return ranges::all_of(m_isFinishList, std::identity{});
}

void BSGG1IMDScene2::init(ObjectRef obj, int sceneNo, const BSGG1ICfgModel& cfg) {
    BSGG1IMDScene::init(obj, sceneNo, cfg);
    const ObjectRef bar = find("skinTabBar");
    for (int no = 1; const std::string& path : cfg.scene2SkinTabsAnimPathList) {
        m_tabBar.addTab().init(child(bar, "tab" + std::to_string(no)), path, no);
        ++no;
    }
}

void BSGG1IMDScene2::playIdle() {
    m_sa.playLoop(ANIM_IDLE_NAME);
}

// Question 1 plays a sound and then brings in the skin tabs, while the others play the active
// clip. Both paths end with the tips resumed and a completion event, as in the base class.
void BSGG1IMDScene2::onLocalQuseClick(int no) {
    m_btnQas.at(no - 1).setState(BSGG1IQATipBtn::State::Inactive);
    m_isFinishList.at(no - 1) = true;
    PageEventMgr::sendEvent(BSGG1IT_ON_QA_TIP_CLICK);

    const auto lead = [](float length) {
        // A length of 3.5 s gives a cue at 2.5 s, but 0.6 s stays 0.6 s, so a short one is cued at
        // its end and not at a negative time.
        return length < BEFORE_ANIM_COMPLETE_TIME ? length : length - BEFORE_ANIM_COMPLETE_TIME;
    };
    float delay = 0;
    if (no == 1) {
        delay = lead(AAudioMgr::getInstance().getSoundDuration(m_cfg->scene2Option1Sound));
        Kit::after(this, delay, [this] { showSkinTabs(); });
        AAudioMgr::getInstance().playSound(m_cfg->scene2Option1Sound, AAudioMgr::SOUND_TYPE_ONLY);
        // A handle still held is given back before a new one is taken, so a block on input is not
        // lost. showSkinTabs gives back the new one.
        GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
        m_inputHandle = GameApp::getInstance()->disableInput(this);
    } else {
        delay = lead(m_sa.getAnimDuration(ANIM_ACTIVE_NAME));
        m_sa.play(ANIM_ACTIVE_NAME, [this] {
            m_sa.playLoop(ANIM_IDLE_NAME);
            resumeQABtnTip();
            PageEventMgr::sendEvent(BSGG1IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE);
        });
    }
    Kit::after(this, delay, [this, no] {
        PageEventMgr::sendEvent(BSGG1IT_ON_SCENE_FEEDBACK_ANIM_BEFORE_COMPLETE, {m_sceneNo, no});
    });
    stopQABtnTip();
}

void BSGG1IMDScene2::showSkinTabs() {
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    // The tabs make their entrance once, but the tips and the completion below are due at each
    // call.
    if (!std::exchange(m_isShowSkinTab, true)) {
        for (int i = 0; BSGG1MDScene2SkinTab & tab : m_tabBar.getTabs()) {
            // Tabs 0 and 1 appear together without delay, tab 2 after 0.1 s and tab 3 after 0.2 s.
            Kit::after(this, std::max(0, i - 1) * ACTIVE_STEP_TIME,
                       [&tab] { tab.setState(BSGG1MDScene2SkinTab::ACTIVE); });
            ++i;
        }
    }
    resumeQABtnTip();
    PageEventMgr::sendEvent(BSGG1IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE);
}

void BSGG1IMDShowArea::init(ObjectRef obj, const BSGG1ICfgModel& cfg) {
    const ObjectRef tabBar = child(obj, "tabBar");
    const ObjectRef scenes = child(obj, "scenes");
    for (int no = 1; no <= std::ssize(cfg.sceneList); ++no) {
        const std::string name = std::to_string(no);
        m_tb.addTab().init(child(tabBar, "tab" + name), cfg.sceneList[no - 1].tabAnimPath,
                           [this, no] { onTabClick(no); });
        // The kind of scene depends on its number, so reordering sceneList changes which one gets
        // the skin tabs.
        auto& scene =
            m_scenes.emplace_back(no == 2 ? std::make_unique<BSGG1IMDScene2>() : std::make_unique<BSGG1IMDScene>());
        scene->init(child(scenes, "scene" + name), no, cfg);
    }
    // Numbers start at 1, so 0 matches no scene and hides them until a tab is tapped.
    setSceneActive(0);
}

void BSGG1IMDShowArea::onTabClick(int no) {
    // The scene is shown before the event goes out, because the page answers it by pointing the
    // guide at a question.
    setSceneActive(no);
    PageEventMgr::sendEvent(BSGG1IT_ON_TAB_FOCUS, {no});
}

void BSGG1IMDShowArea::setSceneActive(int no) {
    for (int k = 1; auto& scene : m_scenes) scene->setActive(k++ == no);
}

void BSGG1IMDShowArea::tabBarFlicker() {
    for (BSGG1MDSceneTab& tab : m_tb.getTabs()) tab.flicker();
}

bool BSGG1IMDShowArea::isFinish() const {
    return ranges::all_of(m_scenes, [](const auto& scene) { return scene->isFinish(); });
}

void BSGG1IMDShowArea::enableInput(bool enabled) {
    for (BSGG1MDSceneTab& tab : m_tb.getTabs()) tab.enableInput(enabled);
    for (auto& scene : m_scenes) scene->enableInput(enabled);
}

void BSGG1IMDShowArea::enableInputTab(int no, bool enabled) {
    m_tb.getTabs().at(no - 1).enableInput(enabled);
}

void BSGG1IMDShowArea::enableInputSceneQaBtn(int no, bool enabled) {
    m_scenes.at(no - 1)->enableInputQaBtn(no, enabled);
}

void BSGG1IMDShowArea::onEvent(EUIEvent eId, const EventArgs& objs) {
    for (BSGG1MDSceneTab& tab : m_tb.getTabs()) {
        if (eId == BSGG1IT_ON_QA_TIP_CLICK && tab.getState() == BSGG1MDSceneTab::TIP) {
            // Marks the tabs that are quieted here, so that the completion brings the tip back on
            // these and leaves the rest alone.
            tab.m_oldState = BSGG1MDSceneTab::TIP;
            tab.setState(BSGG1MDSceneTab::INACTIVE);
        } else if (eId == BSGG1IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE && tab.m_oldState == BSGG1MDSceneTab::TIP) {
            tab.m_oldState = BSGG1MDSceneTab::NONE;
            tab.setState(BSGG1MDSceneTab::TIP);
        }
    }
    if (eId == BSGG1IT_ON_SCENE_FEEDBACK_ANIM_BEFORE_COMPLETE) {
        for (size_t i = 0; i < m_scenes.size(); ++i) {
            // Tab i belongs to scene i. The check comes at the cue, so the tab gets its colour
            // before the clip is over, and setColor ignores repeats.
            if (m_scenes[i]->isFinish()) m_tb.getTabs()[i].setColor();
        }
    }
    for (auto& scene : m_scenes) scene->onEvent(eId, objs);
}

void BSGG1ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const BSGG1ICfgModel& cfg = getCfgModel();
    m_photo.init(find("photo"), cfg.photoAnimPath, {});
    const ObjectRef intro = find("intro");
    for (int no = 1; const std::string& path : cfg.introAnimPathList) {
        m_introElems.emplace_back().init(child(intro, "card" + std::to_string(no)), path,
                                         [this, no] { onIntroElemClick(no); });
        ++no;
    }
    m_mdShowArea.init(find("moreDetails"), cfg);
}

void BSGG1ITemplete::onIntroElemClick(int no) {
    if (no == kMoreCard) m_mdShowArea.tabBarFlicker();
}

void BSGG1ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    // Relies on the enum order: this page's events lie between these two.
    if (eId < BSGG1IT_ON_TAB_FOCUS || eId > BSGG1IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE) return;
    switch (eId) {
        case BSGG1IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE:
            // The last question is already marked at its tap; waiting for the completion lets its
            // clip play out first.
            if (m_mdShowArea.isFinish()) playYeYi();
            break;
        case BSGG1IT_ON_QA_TIP_CLICK: finishGuide(); break;
        case BSGG1IT_ON_TAB_FOCUS:
            playGuide(2);
            releaseEnvBgMusic();
            playEnvBgMusic(getCfgModel().sceneList.at(objs.getInt(0) - 1).envBgSoundPath);
            break;
        default: break;
    }
    m_mdShowArea.onEvent(eId, objs);
}

void BSGG1ITemplete::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    m_photo.enableInput(enabled);
    for (BSGG1IIntroElem& elem : m_introElems) elem.enableInput(enabled);
    m_mdShowArea.enableInput(enabled);
}

void BSGG1ITemplete::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    playGuide(1);
}

// Step 1 opens the first tab. Its tap sends BSGG1IT_ON_TAB_FOCUS, which asks for step 2, where
// that tab is locked and the first question opened, and the question's click finishes the guide.
// When enterGuideStep refuses, as it may on later tab taps, nothing is changed.
void BSGG1ITemplete::playGuide(int step) {
    if (!enterGuideStep(step)) return;
    TipsManager::ins->TipsSetActive(true);
    if (step == 1) {
        m_mdShowArea.enableInputTab(1, true);
        pointAt("guideStep1");
    } else if (step == 2) {
        m_mdShowArea.enableInputTab(1, false);
        m_mdShowArea.enableInputSceneQaBtn(1, true);
        pointAt("guideStep2");
    }
}

}  // namespace lumo
