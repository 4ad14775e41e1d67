/*
 * Runs a quiz as a row of question scenes, of which one is active at a time. The end of the title
 * starts the first scene; from then on the callbacks given to each scene drive the page. By
 * default the spoken question and the acted-out options advance the guide, and the feedback of a
 * right answer moves m_curSceneIndex on, until the last scene ends in gameOver. Starting again
 * resets the scenes and the index.
 */
#include "book/kit/GameOptionPage.h"

#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"

namespace lumo {
namespace {

constexpr int kOtherOptionStep = 2;
constexpr int kAnswerStep = 4;

}  // namespace

void GameOptionPage::onInit(ObjectRef root) {
    GameQuizPage::onInit(root);
    for (const ObjectRef& child : find("scenes")->children()) addScene(child);
    refreshSceneActive();
}

void GameOptionPage::addScene(ObjectRef obj) {
    // The order of the children under "scenes" pairs them with cfgSceneList, and at() throws if
    // the layout has more scenes than the configuration.
    const int index = obj->siblingIndex();
    GOPScene& scene = m_scenes.emplace_back();
    scene.init(obj, getCfgModel().cfgSceneList.at(index),
               {.onQuseTitleSoundPlayComplete = [this, index] { onQuseTitlePlayComplete(index + 1); },
                .onOptionBtnClick = [this](int option) { onOptionBtnClick(option); },
                .onOptionAnimPlayComplete = [this](int option) { onOptionAnimPlayComplete(option); },
                .onAnswBtnClick = [this](bool right) { onAnswBtnClick(right); },
                .onPlayFeedbackComplete = [this](bool right) { onPlayFeedbackComplete(right); }});
    scene.getAnswArea().setPlayRightSound(getPlayRightSound());
}

void GameOptionPage::enableInput(bool enabled, bool includeTS) {
    GameQuizPage::enableInput(enabled, includeTS);
    for (GOPScene& scene : m_scenes) scene.getAnswArea().enableInput(enabled);
}

void GameOptionPage::onTitleComplete() {
    // The base gives up the lock held during the title; the scene's opening then takes its own.
    GameQuizPage::onTitleComplete();
    beginScene();
}

void GameOptionPage::playGuide(int step) {
    if (!enterGuideStep(step)) return;
    // enterGuideStep has just switched the controls off, so the one switched on below is the only
    // one left to press. With guide option 1 the steps open option 1, 0, 1 and then the answer
    // button.
    GOPAnswArea& area = m_scenes.front().getAnswArea();
    if (step == kAnswerStep) {
        area.enableInputBtnAnsw(true);
    } else {
        area.enableInputOption(step == kOtherOptionStep ? 1 - getGuideOption() : getGuideOption(), true);
    }
    pointAt("guideStep" + std::to_string(step) + "Pos");
}

void GameOptionPage::onRefresh() {
    GameQuizPage::onRefresh();
    m_curSceneIndex = 0;
    for (GOPScene& scene : m_scenes) scene.refresh();
    beginScene();
}

void GameOptionPage::onQuseTitlePlayComplete(int /*sceneNo*/) {
    playGuide(1);
}

void GameOptionPage::onOptionAnimPlayComplete(int /*index*/) {
    playGuide(m_curGuideIndex + 1);
}

void GameOptionPage::onPlayFeedbackComplete(bool right) {
    if (right) goOn();
}

void GameOptionPage::goOn() {
    // Of three scenes, index 2 is the last: 2 + 1 equals the size, and the index stays put until
    // onRefresh sets it to 0.
    if (m_curSceneIndex + 1 == std::ssize(m_scenes)) {
        gameOver();
        return;
    }
    ++m_curSceneIndex;
    beginScene();
}

void GameOptionPage::goOnAfter(double delay) {
    Kit::afterLocked(this, delay, [this] { goOn(); });
}

void GameOptionPage::beginScene() {
    refreshSceneActive();
    m_scenes[m_curSceneIndex].playOpen();
    playEnvBgMusic(getCfgModel().cfgSceneList[m_curSceneIndex].envBgSoundPath);
    PageEventMgr::sendEvent(EUIEvent::GO_ON_SCENE_ACTIVE, {m_curSceneIndex + 1});
}

void GameOptionPage::refreshSceneActive() {
    for (const GOPScene& scene : m_scenes) scene.getObj()->setActive(&scene == &m_scenes[m_curSceneIndex]);
}

void GameOptionPage::onOptionBtnClick(int index) {
    TipsManager::ins->TipsSetActive(false);
    PageEventMgr::sendEvent(EUIEvent::GO_ON_SCENE_OPTION_CLICK, {m_curSceneIndex + 1, index + 1});
}

void GameOptionPage::onAnswBtnClick(bool right) {
    // An answer ends the guide whether it is right or wrong.
    finishGuide();
    if (right) PageEventMgr::sendEvent(EUIEvent::GO_ON_SCENE_RIGHT_OPTION_CLICK, {m_curSceneIndex + 1});
}

}  // namespace lumo
