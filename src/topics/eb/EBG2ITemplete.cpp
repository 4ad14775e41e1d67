/*
 * Runs a page of birds whose play buttons each start a clip, with a switch bar that shows one
 * group of scenes at a time. A click goes from the scene through PageEventMgr to the page's
 * onEvent, which hands it to the group now shown: the start of a clip pauses the inviting play
 * buttons there, and its end wakes them again. Groups and scenes count from 1 in events and object
 * names, but from 0 in the containers.
 */
#include "topics/eb/EBG2ITemplete.h"

#include "core/sound/AAudioMgr.h"

namespace lumo {
namespace {

constexpr char SCENE_ANIM_NOR_IDLE[] = "idle";
constexpr char SCENE_ANIM_FEEDBACK[] = "feedback";
constexpr char SCENE_ANIM_FEEDBACK_IDLE[] = "idle2";

}  // namespace

void EBG2IScene::init(ObjectRef obj, int pageNo, int sceneNo, const EBG2ICfgModel::Scene& cfg) {
    baseInit(obj);
    m_pageNo = pageNo;
    m_sceneNo = sceneNo;
    m_titleSoundPath = cfg.sceneTitleSoundPath;
    m_objTitle = find("title");
    m_btnPlay.init(
        find("btnPlay"), "", [this] { doEvent(EUIEvent::EBG2IT_ON_PLAY_BTN_POINTER_DOWN); },
        [this] { onBtnPlayClick(); });
    UITools::TriggerAddAction(m_objTitle, [this] { onTitleClick(); });
    m_sa.initFlash(m_obj->find("animCont"), cfg.sceneAnimPath);  // The play button has an "animCont" of its own.
}

void EBG2IScene::setState(STATE state) {
    m_state = state;
    if (state == STATE_FEEDBACK_IDLE) {
        m_sa.playLoop(SCENE_ANIM_FEEDBACK_IDLE);
        // The button is plain again before the completion event goes out, so resumePlayBtnTips can
        // still put a recorded tip state over it.
        m_btnPlay.setState(NorPlayBtn::STATE_NOR_IDLE);
    } else if (state == STATE_NOR_IDLE) {
        m_sa.playLoop(SCENE_ANIM_NOR_IDLE);
    }
}

void EBG2IScene::enableInput(bool enabled) {
    UITools::enableInput(m_objTitle, enabled);
    m_btnPlay.enableInput(enabled);
}

void EBG2IScene::onTitleClick() {
    AAudioMgr::getInstance().playSound(m_titleSoundPath, AAudioMgr::SOUND_TYPE_OVERLAP);
}

void EBG2IScene::onBtnPlayClick() {
    m_obj->setAsLastSibling();  // Its window grows over the whole page while the clip plays.
    // The end of the clip sends the event that undoes what the click event below sets off.
    m_sa.play(SCENE_ANIM_FEEDBACK, [this] { onSceneFeedbackAnimComplete(); });
    doEvent(EUIEvent::EBG2IT_ON_PLAY_BTN_CLICK);
}

void EBG2IScene::onSceneFeedbackAnimComplete() {
    setState(STATE_FEEDBACK_IDLE);
    doEvent(EUIEvent::EBG2IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE);
}

void EBG2IScene::doEvent(EUIEvent e) const {
    PageEventMgr::sendEvent(e, {m_pageNo, m_sceneNo});
}

void EBG2IPage::init(ObjectRef obj, int pageNo, const EBG2ICfgModel::Page& cfg) {
    baseInit(obj);
    m_pageNo = pageNo;
    for (int s = 1; s <= std::ssize(cfg.scenes); ++s) {
        // Built in place in a deque, because the callbacks made in init hold the scene's address,
        // and growth at the end of a deque does not move its elements.
        EBG2IScene& scene = m_scenes.emplace_back();
        scene.init(find("scene" + std::to_string(s)), pageNo, s, cfg.scenes[s - 1]);
        scene.setState(EBG2IScene::STATE_NOR_IDLE);
    }
}

void EBG2IPage::enableInput(bool enabled) {
    for (EBG2IScene& scene : m_scenes) scene.enableInput(enabled);
}

void EBG2IPage::enableInputElem(bool enabled, int sceneNo) {
    if (sceneNo >= 1 && sceneNo <= std::ssize(m_scenes)) m_scenes[sceneNo - 1].enableInputBtn(enabled);
}

// The record is rebuilt on each call, and a state is noted before it is changed; resumePlayBtnTips
// therefore restores what the latest call found.
void EBG2IPage::stopPlayBtnTips() {
    m_playBtnStates.clear();
    for (EBG2IScene& scene : m_scenes) {
        m_playBtnStates.push_back(scene.getPlayBtnState());
        if (scene.getPlayBtnState() == NorPlayBtn::STATE_TIP_IDLE) scene.setPlayBtnState(NorPlayBtn::STATE_NOR_IDLE);
    }
}

void EBG2IPage::resumePlayBtnTips() {
    // The record is empty until the first stopPlayBtnTips, and then nothing is restored.
    for (size_t i = 0; i < m_playBtnStates.size() && i < m_scenes.size(); ++i) {
        if (m_playBtnStates[i] == NorPlayBtn::STATE_TIP_IDLE) m_scenes[i].setPlayBtnState(NorPlayBtn::STATE_TIP_IDLE);
    }
}

void EBG2ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const EBG2ICfgModel& cfg = getCfgModel();
    std::vector<SwitchBar::Cfg> titles;
    for (const EBG2ICfgModel::Page& page : cfg.pages) titles.push_back({page.titleImagePath, page.titleSoundPath});
    m_sb.init(find("switchBar"), titles, [this](int value) { onSBValueChange(value); });
    for (int i = 1; i <= std::ssize(cfg.pages); ++i) {
        m_pages.emplace_back().init(find("page" + std::to_string(i)), i, cfg.pages[i - 1]);
    }
    // With no pages configured this changes nothing, and currentPage gives null, which onEvent
    // checks for.
    showPage(1);
}

void EBG2ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameInfoPage::onEvent(eId, objs);
    EBG2IPage* page = currentPage();
    if (!page) return;
    if (eId == EUIEvent::EBG2IT_ON_PLAY_BTN_CLICK) page->stopPlayBtnTips();
    if (eId == EUIEvent::EBG2IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE) page->resumePlayBtnTips();
}

void EBG2ITemplete::enableInput(bool enabled, bool includeTS) {
    GameIQPage::enableInput(enabled, includeTS);
    m_sb.enableInput(enabled);
    for (EBG2IPage& page : m_pages) page.enableInput(enabled);
}

void EBG2ITemplete::showPage(int pageNo) {
    if (pageNo < 1 || pageNo > std::ssize(m_pages)) return;
    for (EBG2IPage& page : m_pages) page.setActive(page.getPageNo() == pageNo);
    m_curPageNo = pageNo;
}

void EBG2ITemplete::enableSceneButton(int pageNo, int sceneNo) {
    if (pageNo >= 1 && pageNo <= std::ssize(m_pages)) m_pages[pageNo - 1].enableInputElem(true, sceneNo);
}

void EBG2ITemplete::onSBValueChange(int value) {
    // The bar counts from 0, so value 2 shows page 3. The page changes before the event goes out,
    // so its listeners already find the new one.
    showPage(value + 1);
    PageEventMgr::sendEvent(EUIEvent::EBG2IT_ON_SWITCH_CHANGE);
}

EBG2IPage* EBG2ITemplete::currentPage() {
    return m_curPageNo >= 1 && m_curPageNo <= std::ssize(m_pages) ? &m_pages[m_curPageNo - 1] : nullptr;
}

}  // namespace lumo
