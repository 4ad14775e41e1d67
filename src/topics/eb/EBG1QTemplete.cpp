/*
 * Runs a quiz in which a bird is dressed with one part per tab page. Events reach the template,
 * which passes them to the active scene; the scene notes whether the choice is right and has the
 * main element show the part. The answer button plays the whole right bird if all pages are right,
 * or else sends the wrong parts away. The end of the right animation comes back as an event and
 * moves the template to the next scene, or to the end after the last. Page and option numbers in
 * events count from 1, indexes in the configuration from 0.
 */
#include "topics/eb/EBG1QTemplete.h"

#include <algorithm>

#include "book/kit/Kit.h"
#include "core/sound/SoundUtils.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

/// Said after a wrong answer, when the wrong parts have gone back to their birds.
constexpr char kDressAgainSound[] = "audio/game/EB/G1Q/这只鸟儿还缺点什么 再选一选吧";

}  // namespace

void EBG1QMainElemComp::init(ObjectRef parent, const std::string& animPath, int pageNo, int optionNo, std::string name,
                             DIR dir, bool showEmptyBody) {
    const ObjectRef obj = Object::create(name.empty() ? "comp" : std::move(name), parent);
    baseInit(obj);
    m_pageNo = pageNo;
    m_optionNo = optionNo;
    m_showEmptyBody = showEmptyBody;
    m_dir = dir;
    m_sa.initFlash(obj, animPath);
}

// The new state is stored first and the old one picks the clip. From NONE or DISAPPEAR, a part
// going to IDLE plays its entrance; one already idle just loops. DISAPPEAR plays its clip only
// from IDLE and ends in NONE through the callback; from elsewhere it becomes NONE at once.
void EBG1QMainElemComp::setState(STATE state) {
    const STATE old = std::exchange(m_state, state);
    switch (state) {
        case STATE_NONE: m_sa.setActive(false); break;
        case STATE_IDLE:
            if (old == STATE_NONE || old == STATE_DISAPPEAR) {
                Kit::playThenLoop(m_sa, APPEAR_ANIM_NAME, IDLE_ANIM_NAME);
            } else {
                m_sa.playLoop(IDLE_ANIM_NAME);
            }
            break;
        case STATE_DISAPPEAR:
            if (old == STATE_IDLE) {
                m_sa.play(DISAPPEAR_ANIM_NAME, [this] { setState(STATE_NONE); });
            } else {
                setState(STATE_NONE);
            }
            break;
    }
}

void EBG1QSceneMainElem::CompSkelAnim::setState(EBG1QMainElemComp::STATE state) {
    // A layer for which the option has no animation is null.
    for (EBG1QMainElemComp* comp : {front, back, top}) {
        if (comp) comp->setState(state);
    }
}

// setState() gives all layers of an option the same state, so one can speak for them all. Null
// when the option has no layer.
EBG1QMainElemComp* EBG1QSceneMainElem::CompSkelAnim::getComp() const {
    return top ? top : back ? back : front;
}

EBG1QMainElemComp::STATE EBG1QSceneMainElem::CompSkelAnim::getState() const {
    const EBG1QMainElemComp* comp = getComp();
    return comp ? comp->getState() : EBG1QMainElemComp::STATE_NONE;
}

bool EBG1QSceneMainElem::CompSkelAnim::getShowEmptyBody() const {
    const EBG1QMainElemComp* comp = getComp();
    // An option without layers covers nothing, so it leaves the empty body visible.
    return !comp || comp->getShowEmptyBody();
}

void EBG1QSceneMainElem::init(ObjectRef obj, const EBG1QCfgModel::SceneCfg& cfg, int sceneNo) {
    baseInit(obj);
    // Only the address is kept, so the configuration must outlive this element.
    m_cfg = &cfg;
    m_sceneNo = sceneNo;
    m_sceneIndex = sceneNo - 1;
    m_compsFrontObj = find("compsFront");
    m_compsBackObj = find("compsBack");
    m_compsTopObj = find("compsTop");
    m_emptyBodyAnim.initFlash(find("bodyEmpty"), cfg.bodyEmptyAnim.path);
    m_rightBodyAnim.initFlash(find("bodyRight"), cfg.bodyRightAnim.path);
    m_eyeAnim.initFlash(find("eye"), cfg.eyeAnim.path);

    for (const EBG1QCfgModel::PageCfg& page : cfg.pages) {
        std::vector<CompSkelAnim>& records = m_compsAnimList.emplace_back();
        for (const EBG1QCfgModel::OptionCfg& option : page.options) {
            CompSkelAnim& record = records.emplace_back();
            // The name uses the numbers written in the configuration, whereas showComp() finds a
            // part by its position in the lists. The two agree only if the configuration numbers
            // its pages and options from 1 in order.
            const std::string name = "page" + std::to_string(option.page) + "option" + std::to_string(option.option);
            const auto add = [&](const std::string& path, ObjectRef parent, const char* layer,
                                 EBG1QMainElemComp::DIR dir) -> EBG1QMainElemComp* {
                if (path.empty()) return nullptr;
                // The records keep plain pointers to these parts, so elements of m_comps must not
                // move when more are added.
                EBG1QMainElemComp& comp = m_comps.emplace_back();
                comp.init(parent, path, option.page, option.option, name + layer, dir, option.showEmptyBody);
                return &comp;
            };
            record.front = add(option.bodyAnimFrontPath, m_compsFrontObj, "front", EBG1QMainElemComp::DIR_FRONT);
            record.back = add(option.bodyAnimBackPath, m_compsBackObj, "back", EBG1QMainElemComp::DIR_BACK);
            record.top = add(option.bodyAnimTopPath, m_compsTopObj, "top", EBG1QMainElemComp::DIR_TOP);
        }
    }
    playIdle();
}

void EBG1QSceneMainElem::playIdle() {
    m_emptyBodyAnim.playLoop();
    m_eyeAnim.playLoop();
    activeCompsObjs(true);
    m_rightBodyAnim.setActive(false);
}

void EBG1QSceneMainElem::activeCompsObjs(bool active) {
    for (const ObjectRef& layer : {m_compsFrontObj, m_compsBackObj, m_compsTopObj}) layer->setActive(active);
}

// Shows one part of a page and clears the page's others at once, without their leaving clip; parts
// of other pages stay. An option number outside the list, such as 0, just clears the page.
void EBG1QSceneMainElem::showComp(int pageNo, int optionNo) {
    if (pageNo < 1 || pageNo > std::ssize(m_compsAnimList)) return;
    std::vector<CompSkelAnim>& records = m_compsAnimList[pageNo - 1];
    for (int o = 1; o <= std::ssize(records); ++o) {
        if (o != optionNo) records[o - 1].setState(EBG1QMainElemComp::STATE_NONE);
    }
    if (optionNo >= 1 && optionNo <= std::ssize(records)) records[optionNo - 1].setState(EBG1QMainElemComp::STATE_IDLE);
    refreshEmptyBody();
}

void EBG1QSceneMainElem::hideAllComps() {
    for (std::vector<CompSkelAnim>& records : m_compsAnimList) {
        for (CompSkelAnim& record : records) record.setState(EBG1QMainElemComp::STATE_NONE);
    }
    refreshEmptyBody();
}

void EBG1QSceneMainElem::refreshEmptyBody() {
    const auto covers = [](const CompSkelAnim& record) {
        // A part on its way out no longer covers, so the empty body is back while the part's
        // leaving clip still plays.
        return record.getState() == EBG1QMainElemComp::STATE_IDLE && !record.getShowEmptyBody();
    };
    const bool covered = ranges::any_of(
        m_compsAnimList, [&](const std::vector<CompSkelAnim>& records) { return ranges::any_of(records, covers); });
    m_emptyBodyAnim.getObj()->setActive(!covered);
}

void EBG1QSceneMainElem::playWrong() {
    for (int i = 0; i < std::ssize(m_compsAnimList); ++i) {
        // With no right index for a page, -1 matches no option and all its parts count as wrong.
        const int right = i < std::ssize(m_cfg->rightCompIndexs) ? m_cfg->rightCompIndexs[i] : -1;
        for (int j = 0; j < std::ssize(m_compsAnimList[i]); ++j) {
            CompSkelAnim& record = m_compsAnimList[i][j];
            // Right parts stay on the bird, so only the wrong pages need a new choice. If the
            // right index is 2, a shown part at index 1 leaves and one at index 2 remains.
            if (j != right && record.getState() != EBG1QMainElemComp::STATE_NONE) {
                record.setState(EBG1QMainElemComp::STATE_DISAPPEAR);
            }
        }
    }
    // Has to follow the loop, since it reads the states just set.
    refreshEmptyBody();
    SoundUtils::playAnswerError();
    Kit::playSound(kDressAgainSound);
}

void EBG1QSceneMainElem::playRight() {
    m_emptyBodyAnim.setActive(false);
    m_eyeAnim.setActive(false);
    // Hides the layers as a whole, so the parts keep their states and playIdle() can bring the
    // dressed bird back.
    activeCompsObjs(false);
    const std::string& clip = m_cfg->bodyRightAnim.name;
    m_rightBodyAnim.play(clip, [this] { onRightAnimComplete(); });
    Kit::earlyCue(m_rightBodyAnim, clip, [this] { playRightSound(); });
}

void EBG1QSceneMainElem::onRightAnimComplete() {
    // The dressed bird is restored before the event goes out, because the event can switch scenes
    // or end the quiz with this bird still on show.
    playIdle();
    PageEventMgr::sendEvent(EUIEvent::EBG1QT_ANSWER_RIGHT_ANIM_COMPLETE, {m_sceneIndex});
}

void EBG1QSceneMainElem::playRightSound() {
    SoundUtils::playAnswerRight();
}

void EBG1QSceneMainElem::toInitState() {
    playIdle();
    // Comes after playIdle(), because it also decides whether the empty body is visible, now that
    // no part covers it.
    hideAllComps();
}

void EBG1QScene::init(ObjectRef sceneObj, const EBG1QCfgModel::SceneCfg& cfg, int sceneNo) {
    baseInit(sceneObj);
    m_cfg = &cfg;
    m_sceneNo = sceneNo;
    m_mainElem.init(find("mainElem"), cfg, sceneNo);
    const ObjectRef pages = find("pages");
    m_btnAnswer = find("btnAnsw");
    UITools::TriggerAddAction(m_btnAnswer, [this] { onClickAnswer(); }, {.autoScale = true});
    for (int i = 1; i <= std::ssize(cfg.pages); ++i) {
        m_pages.emplace_back().init(UITools::FindObjectInChild(pages, "page" + std::to_string(i)), i);
        // One flag per page, false until its right option is chosen, so an untouched page makes
        // the answer wrong.
        m_chooseState.push_back(false);
    }
    refreshPages();
}

void EBG1QScene::refreshPages() {
    for (EBG1QPage& page : m_pages) {
        page.getObj()->setActive(true);
        // Page 1 slides in only if it wasn't already open, as setFocus() ignores an unchanged
        // value.
        page.setFocus(page.getPageNo() == 1);
    }
    m_chooseState.assign(m_chooseState.size(), false);
    m_mainElem.toInitState();
}

// Both exception indexes count from 0, and -1 means none. With (false, 0, 2) the third option of
// the first page is the only thing that takes a tap.
void EBG1QScene::enableInput(bool enabled, int expPageIndex, int expOptionIndex) {
    for (int i = 0; i < std::ssize(m_pages); ++i) {
        m_pages[i].enableInput(enabled, i == expPageIndex ? expOptionIndex : -1);
    }
    enableAnswerBtn(enabled);
}

void EBG1QScene::enableAnswerBtn(bool enabled) {
    UITools::enableInput(m_btnAnswer, enabled);
}

void EBG1QScene::enableInputPageTitle(bool enabled, int pageIndex) {
    if (pageIndex >= 0 && pageIndex < std::ssize(m_pages)) m_pages[pageIndex].enableInputTitle(enabled);
}

void EBG1QScene::onEvent(EUIEvent msg, const EventArgs& objs) {
    using enum EUIEvent;
    if (msg == EBG1QT_OPTION_ON_CHECKED) {
        const int page = objs.getInt(0);
        const int option = objs.getInt(1);
        // A page without a right index in the configuration is ignored, shows no part and keeps
        // its flag at false. Each page therefore needs one, or the scene can't be solved.
        if (page < 1 || page > std::ssize(m_chooseState) || page > std::ssize(m_cfg->rightCompIndexs)) return;
        // Option 3 is right when the configured index is 2. A later choice on the same page
        // overwrites the flag, so the last tap counts.
        m_chooseState[page - 1] = option - 1 == m_cfg->rightCompIndexs[page - 1];
        m_mainElem.showComp(page, option);
    } else if (msg == EBG1QT_PAGE_TITLE_ON_CLICK) {
        const int page = objs.getInt(0);
        for (EBG1QPage& tab : m_pages) tab.setFocus(tab.getPageNo() == page);
    }
}

void EBG1QScene::onClickAnswer() {
    if (ranges::all_of(m_chooseState, std::identity{})) {
        m_mainElem.playRight();
    } else {
        m_mainElem.playWrong();
    }
    // Sent for right and wrong answers alike, after the reaction has started.
    PageEventMgr::sendEvent(EUIEvent::EBG1QT_ANSWER_BTN_ON_CLICK);
}

void EBG1QTemplete::onInit(ObjectRef root) {
    GameQuizPage::onInit(root);
    // The scenes keep addresses into this configuration, so getCfgModel() must return an object
    // that lives as long as the page and keeps its scene list unchanged.
    const EBG1QCfgModel& cfg = getCfgModel();
    const ObjectRef scenes = find("scenes");
    for (int i = 1; i <= std::ssize(cfg.sceneCfgs); ++i) {
        m_scenes.emplace_back().init(UITools::FindObjectInChild(scenes, "scene" + std::to_string(i)),
                                     cfg.sceneCfgs[i - 1], i);
    }
    m_curSceneIndex = 0;
    // Shows the first scene in silence; its background sound waits for onTitleComplete().
    refreshSceneActive(false);
}

void EBG1QTemplete::refreshSceneActive(bool playBgSound) {
    for (int i = 0; i < std::ssize(m_scenes); ++i) m_scenes[i].setActive(i == m_curSceneIndex);
    if (playBgSound && m_curSceneIndex < std::ssize(m_scenes)) {
        playEnvBgMusic(getCfgModel().sceneCfgs[m_curSceneIndex].envBgSoundPath);
    }
}

void EBG1QTemplete::onTitleComplete() {
    GameQuizPage::onTitleComplete();
    refreshSceneActive(true);
}

void EBG1QTemplete::enableInput(bool enabled, bool includeTS) {
    GameIQPage::enableInput(enabled, includeTS);
    for (EBG1QScene& scene : m_scenes) scene.enableInput(enabled, -1, -1);
}

void EBG1QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameQuizPage::onEvent(eId, objs);
    if (eId == EUIEvent::EBG1QT_ANSWER_RIGHT_ANIM_COMPLETE) {
        // Moved on before the event is passed down, so the loop below gives it to the newly active
        // scene, which ignores this message.
        ++m_curSceneIndex;
        if (m_curSceneIndex < std::ssize(m_scenes)) {
            refreshSceneActive(true);
        } else {
            // The last bird stays on show, and takes no more parts until the quiz is played again.
            enableInput(false, false);
            gameOver();
        }
    }
    for (EBG1QScene& scene : m_scenes) {
        // Stops at the first scene without an object, and otherwise after the first active one, so
        // one scene at most handles an event.
        if (!scene.getObj()) break;
        if (scene.isActive()) {
            scene.onEvent(eId, objs);
            break;
        }
    }
}

void EBG1QTemplete::onRefresh() {
    GameQuizPage::onRefresh();
    m_curSceneIndex = 0;
    refreshSceneActive(true);
    // Resets the hidden scenes too, so that a bird dressed in the last round is bare when its turn
    // comes again.
    for (EBG1QScene& scene : m_scenes) scene.refreshPages();
}

}  // namespace lumo
