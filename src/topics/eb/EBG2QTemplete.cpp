/*
 * Shows one bird after another, lets a beak be tried on, and checks it when the answer button is
 * clicked. A checked option sets the flag of its tab and changes the bird's clip; the answer
 * button plays the feedback clip, and the end of that clip picks the idle that follows. After a
 * right answer the scene sends one more event, on which the page moves to the next scene or ends
 * the game. The page hands events to the active scene, so the scenes that are hidden do not react.
 */
#include "topics/eb/EBG2QTemplete.h"

#include <algorithm>

#include "book/kit/Kit.h"
#include "core/sound/SoundUtils.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

constexpr char ANIM_BEFORE_APPEAR_IDLE_NAME[] = "idle2";
constexpr char ANIM_APPEAR_NAME[] = "idle";
constexpr char ANIM_APPEAR_IDLE_NAME[] = "standby";
constexpr char ANIM_CHOOSE_NANME[] = "choice_";

/// Runs `action` `lead` seconds before the end of a clip of that length, or at once if it is shorter.
void before(Owner owner, float length, float lead, Action action) {
    // With a lead of 1, a clip of 3 seconds gives a delay of 2, and one of 0.6 seconds gives 0
    // instead of a negative time.
    Kit::after(owner, std::max(0.f, length - lead), std::move(action));
}

}  // namespace

void EBG2QSceneMainElem::init(ObjectRef obj, int sceneNo, const std::string& animPath) {
    baseInit(obj);
    m_scnenNo = sceneNo;
    m_sa.initFlash(obj, animPath);
}

void EBG2QSceneMainElem::setState(STATE state, int optionNo) {
    m_state = state;
    // Kept because the feedback and right idle clips are named after it later: option 2 gives
    // "choice_2", "choice_2_feedback" and "choice_2_idle2".
    m_optionNo = optionNo;
    const std::string choice = ANIM_CHOOSE_NANME + std::to_string(optionNo);
    switch (state) {
        case STATE_BEFORE_APPEAR_IDLE: m_sa.playLoop(ANIM_BEFORE_APPEAR_IDLE_NAME); break;
        case STATE_APPEAR_IDLE: Kit::playThenLoop(m_sa, ANIM_APPEAR_NAME, ANIM_APPEAR_IDLE_NAME); break;
        case STATE_CHOOSE_IDLE: m_sa.playLoop(choice); break;
        case STATE_FEEDBACK_IDLE:
            // The event carries no scene number; it finds its scene because the page forwards
            // events to the active one.
            m_sa.play(getFeedBackName(), [] { PageEventMgr::sendEvent(EUIEvent::EBG2QT_ON_FEEDBACK_ANIM_COMPLETE); });
            break;
        case STATE_NONE: break;
    }
}

// Changes the clip alone: m_state and m_optionNo stay as the last setState left them.
void EBG2QSceneMainElem::playWrongIdle() {
    m_sa.playLoop(ANIM_APPEAR_IDLE_NAME);
}

void EBG2QSceneMainElem::playRightIdle() {
    m_sa.playLoop(ANIM_CHOOSE_NANME + std::to_string(m_optionNo) + "_idle2");
}

std::string EBG2QSceneMainElem::getFeedBackName() const {
    return ANIM_CHOOSE_NANME + std::to_string(m_optionNo) + "_feedback";
}

float EBG2QSceneMainElem::getAnimDuration(STATE state) {
    // The name depends on m_optionNo, so setState must have been given the option before the
    // length is asked for.
    if (state == STATE_FEEDBACK_IDLE) return m_sa.getAnimDuration(getFeedBackName());
    if (state == STATE_APPEAR_IDLE) return m_sa.getAnimDuration(ANIM_APPEAR_NAME);
    return 0;
}

void EBG2QScene::init(ObjectRef sceneObj, const EBG2QCfgModel::SceneCfg& cfg, int sceneNo) {
    baseInit(sceneObj);
    // The scene keeps a pointer, so the config must outlive it; a config held in a function's
    // static variable does.
    m_cfg = &cfg;
    m_sceneNo = sceneNo;
    m_mainElem.init(find("mainElem"), sceneNo, cfg.bodyAnimPath);
    m_mainElem.toInitState();
    // Without a path m_saEnv stays empty, and the methods that use the prey test for that first.
    if (cfg.envAnimPath && !cfg.envAnimPath->empty()) m_saEnv.emplace().initFlash(find("envObj"), *cfg.envAnimPath);
    m_btnAnswer = find("btnAnsw");
    UITools::TriggerAddAction(m_btnAnswer, [this] { onClickAnswer(); }, {.autoScale = true});
    const ObjectRef pages = find("pages");
    for (int i = 1; i <= std::ssize(cfg.pages); ++i) {
        m_pages.emplace_back().init(UITools::FindObjectInChild(pages, "page" + std::to_string(i)), i);
        m_chooseState.push_back(false);
    }
    refreshPages();
}

void EBG2QScene::refreshPages() {
    for (EBG1QPage& page : m_pages) {
        page.getObj()->setActive(true);
        page.setFocus(page.getPageNo() == 1);
    }
    // One flag per tab is kept and set to false; the option number of -1 makes onClickAnswer
    // ignore clicks until something is chosen.
    m_chooseState.assign(m_chooseState.size(), false);
    m_curOptionNo = -1;
    m_mainElem.toInitState();
}

void EBG2QScene::playAppearAnim() {
    m_mainElem.setState(EBG2QSceneMainElem::STATE_APPEAR_IDLE, 0);
    // A scene without prey ends here and never sends EBG2Q_ON_ENV_APPEAR_ANIM_COMPLETE.
    if (!m_saEnv) return;
    m_saEnv->play(m_cfg->envAnimAppearName, [this] { playEnvAppearComplete(); });
}

void EBG2QScene::playEnvAppearComplete() {
    m_saEnv->playLoop(m_cfg->envAnimAppearIdleName);
    PageEventMgr::sendEvent(EUIEvent::EBG2Q_ON_ENV_APPEAR_ANIM_COMPLETE, {m_sceneNo});
}

void EBG2QScene::onEvent(EUIEvent msg, const EventArgs& objs) {
    using enum EUIEvent;
    if (msg == EBG1QT_OPTION_ON_CHECKED) {
        const int page = objs.getInt(0);
        const int option = objs.getInt(1);
        // The check covers the flags, which are one per tab; rightCompIndexs needs an entry for
        // each tab as well, since the same index is used on it.
        if (page < 1 || page > std::ssize(m_chooseState)) return;
        m_curOptionNo = option;
        const std::vector<int>& right = m_cfg->rightCompIndexs[page - 1];
        // Options arrive counted from 1 and are configured from 0: with {0, 2} as the right ones,
        // options 1 and 3 set the flag and option 2 clears it.
        m_chooseState[page - 1] = ranges::find(right, option - 1) != right.end();
        m_mainElem.setState(EBG2QSceneMainElem::STATE_CHOOSE_IDLE, option);
    } else if (msg == EBG1QT_PAGE_TITLE_ON_CLICK) {
        const int page = objs.getInt(0);
        for (EBG1QPage& tab : m_pages) tab.setFocus(tab.getPageNo() == page);
    } else if (msg == EBG2QT_ON_FEEDBACK_ANIM_COMPLETE) {
        if (allRight()) {
            m_mainElem.playRightIdle();
            PageEventMgr::sendEvent(EBG1QT_ANSWER_RIGHT_ANIM_COMPLETE, {m_sceneNo - 1});
        } else {
            m_mainElem.playWrongIdle();
        }
        // The answer button hid the prey, and playAppearAnim does not show it, so it is brought
        // back here after right and wrong answers alike.
        showPrey(true);
    }
}

void EBG2QScene::onClickAnswer() {
    if (m_curOptionNo < 0) return;
    // Comes before the length is read below, because it stores the option that the feedback clip's
    // name is made from.
    m_mainElem.setState(EBG2QSceneMainElem::STATE_FEEDBACK_IDLE, m_curOptionNo);
    PageEventMgr::sendEvent(EUIEvent::EBG1QT_ANSWER_BTN_ON_CLICK);
    if (allRight()) {
        before(this, m_mainElem.getAnimDuration(EBG2QSceneMainElem::STATE_FEEDBACK_IDLE), RIGHT_SOUND_TIME,
               SoundUtils::playAnswerRight);
    }
    showPrey(false);
}

bool EBG2QScene::allRight() const {
    // Would be true with no flags at all, but without a choice onClickAnswer returns before it
    // asks.
    return ranges::all_of(m_chooseState, std::identity{});
}

void EBG2QScene::showPrey(bool shown) {
    if (m_saEnv) m_saEnv->getObj()->setActive(shown);
}

void EBG2QScene::enableInput(bool enabled, int expPageIndex, int expOptionIndex) {
    for (int i = 0; i < std::ssize(m_pages); ++i)
        m_pages[i].enableInput(enabled, i == expPageIndex ? expOptionIndex : -1);
    // The exception applies to options only; the answer button follows `enabled`, so a caller that
    // wants it otherwise sets it afterwards.
    enableAnswerBtn(enabled);
}

void EBG2QScene::enableAnswerBtn(bool enabled) {
    UITools::enableInput(m_btnAnswer, enabled);
}

void EBG2QTemplete::onInit(ObjectRef root) {
    GameQuizPage::onInit(root);
    const EBG2QCfgModel& cfg = getCfgModel();
    const ObjectRef scenes = find("scenes");
    for (int i = 1; i <= std::ssize(cfg.sceneCfgs); ++i) {
        m_scenes.emplace_back().init(UITools::FindObjectInChild(scenes, "scene" + std::to_string(i)),
                                     cfg.sceneCfgs[i - 1], i);
    }
    m_curSceneIndex = 0;
    // The first bird is visible at once, but its appearance and background sound wait for
    // onTitleComplete.
    refreshSceneActive(false);
}

void EBG2QTemplete::refreshSceneActive(bool playAppearAnim) {
    for (int i = 0; i < std::ssize(m_scenes); ++i) m_scenes[i].setActive(i == m_curSceneIndex);
    if (!playAppearAnim || m_curSceneIndex >= std::ssize(m_scenes)) return;
    m_scenes[m_curSceneIndex].playAppearAnim();
    playEnvBgMusic(getCfgModel().sceneCfgs[m_curSceneIndex].envBgSoundPath);
}

void EBG2QTemplete::onTitleComplete() {
    GameQuizPage::onTitleComplete();
    refreshSceneActive(true);
}

void EBG2QTemplete::enableInput(bool enabled, bool includeTS) {
    GameIQPage::enableInput(enabled, includeTS);
    for (EBG2QScene& scene : m_scenes) scene.enableInput(enabled, -1, -1);
}

void EBG2QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameQuizPage::onEvent(eId, objs);
    if (eId == EUIEvent::EBG1QT_ANSWER_RIGHT_ANIM_COMPLETE) {
        // After the last scene the index equals the scene count; refreshSceneActive is not called
        // then, so the last bird stays on show while the game ends.
        ++m_curSceneIndex;
        if (m_curSceneIndex < std::ssize(m_scenes)) {
            refreshSceneActive(true);
        } else {
            gameOver();
        }
    }
    for (EBG2QScene& scene : m_scenes) {
        // isActive needs the object, so the loop stops at a scene that has none.
        if (!scene.getObj()) break;
        if (scene.isActive()) {
            scene.onEvent(eId, objs);
            break;
        }
    }
}

void EBG2QTemplete::onRefresh() {
    GameQuizPage::onRefresh();
    m_curSceneIndex = 0;
    // Hidden scenes are reset too, so a bird answered earlier starts without its old choice when
    // its turn comes.
    for (EBG2QScene& scene : m_scenes) scene.refreshPages();
    refreshSceneActive(true);
}

}  // namespace lumo
