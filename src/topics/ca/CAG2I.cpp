/*
 * Runs a feeding game: a title card makes the babies of its scene hungry, each then asks in a
 * bubble, and a tap on the bubble feeds it. Control goes down as states, from the page through a
 * scene to its animals, and comes back up through the callbacks given at init. An animal's steps
 * are chained by the ends of its clips, so its question and its answer open only after the clip
 * before them. Once every question in both scenes has been tapped, the end of a feeding clip locks
 * input and, after a delay, ends the page.
 */
#include "topics/ca/CAG2I.h"

#include <algorithm>

#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/UITools.h"
#include "engine/base/Ranges.h"

namespace lumo {

void G2ISceneAnimal::init(ObjectRef obj, const std::string& animPath, const QuseAnswTipsBtn::QATipsBtnParams& param,
                          Action onQuseClick, Action onAnswPlayComplete) {
    m_obj = obj;
    m_onQuseClick = std::move(onQuseClick);
    m_onAnswPlayComplete = std::move(onAnswPlayComplete);
    m_animAnimal = UITools::FindObjectInChild(obj, "animAnimal");
    m_saAnimal.initFlash(m_animAnimal, animPath);
    m_btnQa.init(
        UITools::FindObjectInChild(obj, "quseAnswTips"), param, [this] { onLocalQuseClick(); },
        [this] { onLocalAnswClick(); });
    setState(SCENE_ANIMAL_STATE_IDLE_STEP_1);
}

void G2ISceneAnimal::setState(SCENE_ANIMAL_STATE state) {
    m_state = state;
    switch (state) {
        case SCENE_ANIMAL_STATE_IDLE_STEP_1: m_saAnimal.playLoop(ANIM_IDLE_STEP_1_NAME); break;
        case SCENE_ANIMAL_STATE_IDLE_STEP_2:
            // Closed before the hunger clip starts, so that a scene opened a second time doesn't
            // keep an old answer on show while the baby gets hungry again.
            m_btnQa.setState(QuseAnswTipsBtn::QA_TIPS_STATE_CLOSE);
            m_saAnimal.play(ANIM_STEP_2_FRONT_ACTION_NAME, [this] { onStep2FrontAnimPlayComplete(); });
            break;
        case SCENE_ANIMAL_STATE_IDLE_STEP_3:
            m_saAnimal.play(ANIM_STEP_3_FRONT_ACTION_NAME, [this] { onStep3FrontAnimPlayComplete(); });
            break;
        default: break;
    }
}

void G2ISceneAnimal::onStep2FrontAnimPlayComplete() {
    m_saAnimal.playLoop(ANIM_IDLE_STEP_2_NAME);
    m_btnQa.setState(QuseAnswTipsBtn::QA_TIPS_STATE_QUSE);
}

void G2ISceneAnimal::onStep3FrontAnimPlayComplete() {
    m_saAnimal.playLoop(ANIM_IDLE_STEP_3_NAME);
    m_btnQa.setState(QuseAnswTipsBtn::QA_TIPS_STATE_ANSW);
    if (m_onAnswPlayComplete) m_onAnswPlayComplete();
}

void G2ISceneAnimal::onLocalQuseClick() {
    setState(SCENE_ANIMAL_STATE_IDLE_STEP_3);
    // Set at the tap, not at the end of the clip: a baby that is still being fed already counts in
    // getFinishCount().
    m_finish = true;
    if (m_onQuseClick) m_onQuseClick();
}

// Feeds the baby once more. The question tap has already set m_finish, and m_onQuseClick is not
// called here, but the end of the clip runs m_onAnswPlayComplete again, so its receiver must bear
// repeated calls.
void G2ISceneAnimal::onLocalAnswClick() {
    setState(SCENE_ANIMAL_STATE_IDLE_STEP_3);
}

void G2IScene::init(ObjectRef obj, int sceneNo, std::function<void(int)> onTCClick, Action onQuseClick,
                    Action onAnswPlayComplete, std::string titleCardClickSoundPath,
                    const std::vector<G2ISceneParam>& params) {
    m_obj = obj;
    m_sceneNo = sceneNo;
    m_onTCClick = std::move(onTCClick);
    m_onQuseClick = std::move(onQuseClick);
    m_onAnswPlayComplete = std::move(onAnswPlayComplete);
    m_titleCardSoundPath = std::move(titleCardClickSoundPath);
    m_titleCard.init(UITools::FindObjectInChild(obj, "titleCard"), [this] { onTitleCardClick(); });
    // addSceneAnimal() reads m_obj and both animal callbacks, so they have to be set before this
    // loop.
    for (const G2ISceneParam& param : params) addSceneAnimal(param.objName, param.animalAnimPath, param.qaParam);
    setState(G2ISceneAnimal::SCENE_ANIMAL_STATE_IDLE_STEP_1);
}

void G2IScene::addSceneAnimal(const std::string& objName, const std::string& animalAnimPath,
                              const QuseAnswTipsBtn::QATipsBtnParams& qaParam) {
    // The callbacks are copied, not moved, because every animal of the scene gets its own.
    m_sceneAnimalList.emplace_back().init(UITools::FindObjectInChild(m_obj, objName), animalAnimPath, qaParam,
                                          m_onQuseClick, m_onAnswPlayComplete);
}

void G2IScene::setState(G2ISceneAnimal::SCENE_ANIMAL_STATE state) {
    for (G2ISceneAnimal& animal : m_sceneAnimalList) animal.setState(state);
}

void G2IScene::playOpenTitle() {
    m_titleCard.setState(TitleCardBtn::TITLE_CARD_STATE_OPEN);
}

void G2IScene::enableInputQATipsBtn(bool enabled, int expIndex) {
    for (G2ISceneAnimal& animal : m_sceneAnimalList) animal.enableInput(enabled);
    // With (false, 0) all bubbles are first disabled and then number 0 is enabled again. A
    // negative index means no exception. An index equal to the count or above is logged, and all
    // bubbles keep `enabled`.
    if (expIndex >= std::ssize(m_sceneAnimalList)) {
        Log::error("qvtest G2IScene enableInput index=" + std::to_string(expIndex) +
                   " out of rang, count=" + std::to_string(m_sceneAnimalList.size()));
    } else if (expIndex >= 0) {
        m_sceneAnimalList[expIndex].enableInput(!enabled);
    }
}

void G2IScene::stopTipsBtnAnim() {
    for (G2ISceneAnimal& animal : m_sceneAnimalList) animal.stopTipsBtnAnim();
}

void G2IScene::resumeTipsBtnAnim() {
    for (G2ISceneAnimal& animal : m_sceneAnimalList) animal.resumeTipsBtnAnim();
}

int G2IScene::getFinishCount() const {
    return static_cast<int>(ranges::count_if(m_sceneAnimalList, &G2ISceneAnimal::isFinish));
}

void G2IScene::onTitleCardClick() {
    AAudioMgr::getInstance().playSound(m_titleCardSoundPath, AAudioMgr::SOUND_TYPE_ONLY);
    // A later tap on the same card sends the whole scene back to hunger, but babies that were fed
    // stay counted as finished.
    setState(G2ISceneAnimal::SCENE_ANIMAL_STATE_IDLE_STEP_2);
    if (m_onTCClick) m_onTCClick(m_sceneNo);
}

const BaseCfgModel& CAG2I::getCfgModel() const {
    // Built anew at each call into the same member, so a reference from an earlier call stays
    // valid and sees the new content.
    m_cfgModel = PagePaths{"CA", "G2I"}.cfg("胎生宝宝和卵生宝宝的食物");
    return m_cfgModel;
}

void CAG2I::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    m_guideStep1PosObj = find("guideStep1Pos");
    m_guideStep2PosObj = find("guideStep2Pos");
    addScene();
}

// The dolphin shares the monkey's bubble of milk; the fish has one of its own.
void CAG2I::addScene() {
    constexpr PagePaths at{"CA", "G2I"};
    G2IScene::G2ISceneParam first{"G2ISceneAnimal1", at.anim("G2I_houzi/G2i_houzi"), {}};
    // Four clip names, then the animation that each of them is played from. The other babies start
    // as copies of this entry, so the names are set once and only the paths differ.
    first.qaParam = {ANIM_QUSE_OPEN_NAME, ANIM_QUSE_IDLE_NAME, ANIM_ANSW_OPEN_NAME, ANIM_ANSW_IDLE_NAME,
                     QA_MILK_ANIM_PATH,   QA_MILK_ANIM_PATH,   QA_MILK_ANIM_PATH,   QA_MILK_ANIM_PATH};
    std::vector<G2IScene::G2ISceneParam> params{first};
    G2IScene::G2ISceneParam& dolphin = params.emplace_back(first);
    dolphin.objName = "G2ISceneAnimal2";
    dolphin.animalAnimPath = at.anim("G2I_haitun/G2i_haitun");
    addScene(SCENE_NO_1, "G2IScene1", SCENE_1_TITLE_CARD_SOUND_PATH, params);

    params.clear();
    G2IScene::G2ISceneParam& chick = params.emplace_back(first);
    // `first` is a separate copy that clear() left alone, so the chick still has the object name
    // "G2ISceneAnimal1" and needs only its own animations.
    chick.animalAnimPath = at.anim("G2I_ji/G2i_ji");
    chick.qaParam.animQuseOpenPath = chick.qaParam.animQuseIdlePath = chick.qaParam.animAnswOpenPath =
        chick.qaParam.animAnswIdlePath = QA_WORM_ANIM_PATH;
    // The chick's entry has to be complete by now: adding to the vector may move its elements and
    // leave the reference `chick` dangling.
    G2IScene::G2ISceneParam& fish = params.emplace_back(first);
    fish.objName = "G2ISceneAnimal2";
    fish.animalAnimPath = at.anim("G2I_yu/G2i_yu");
    fish.qaParam.animQuseOpenPath = fish.qaParam.animQuseIdlePath = fish.qaParam.animAnswOpenPath =
        fish.qaParam.animAnswIdlePath = QA_SHRIMP_ANIM_PATH;
    addScene(SCENE_NO_2, "G2IScene2", SCENE_2_TITLE_CARD_SOUND_PATH, params);
}

void CAG2I::addScene(int sceneNo, const std::string& objName, const std::string& soundPath,
                     const std::vector<G2IScene::G2ISceneParam>& paramList) {
    m_sceneList.emplace_back().init(
        find(objName), sceneNo, [this](int no) { onTilteCardClick(no); }, [this] { onQuseClick(); },
        [this] { onAnswPlayComplete(); }, soundPath, paramList);
}

// Until the guide's first step the page takes no tap, so that no other scene can be opened before it.
void CAG2I::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    for (G2IScene& scene : m_sceneList) scene.playOpenTitle();
    if (isFinsiGuide()) return;
    // Has to come before step 1 of the guide, which enables the first scene's card on top of this
    // lock.
    enableInput(false, true);
    Kit::after(this, ANIM_OPEN_TIME, [this] { playGuide(1); });
}

void CAG2I::onTilteCardClick(int sceneNo) {
    TipsManager::ins->TipsSetActive(false);
    // Scheduled at every card tap, also after the guide is over; playGuide() then returns without
    // doing anything.
    Kit::after(this, GUIDE_STEP_2_DELAY, [this] { playGuide(2); });
    // Both cards go static, which also ends the call for attention that onAnswPlayComplete() may
    // have given one of them.
    for (G2IScene& scene : m_sceneList) scene.setTitleCardState(TitleCardBtn::TITLE_CARD_STATE_OPEN_IDLE_STATIC);
    playEnvBgMusic(sceneNo == SCENE_NO_1 ? SCENE_1_SOUND_PATH : SCENE_2_SOUND_PATH);
}

void CAG2I::onQuseClick() {
    finishGuide();
    for (G2IScene& scene : m_sceneList) scene.stopTipsBtnAnim();
}

bool CAG2I::isFinish() const {
    return ranges::all_of(m_sceneList, &G2IScene::isFinish);
}

void CAG2I::onAnswPlayComplete() {
    // An answer tap replays the feeding and leads here again, so m_ending lets only the first pass
    // schedule the end. The exchange runs only when isFinish() is true; before that the flag stays
    // false.
    if (isFinish() && !std::exchange(m_ending, true)) {
        m_inputHandle = GameApp::getInstance()->disableInput(this);
        Kit::after(this, GAME_OVER_DELAY, [this] { gameOver(); });
    }
    for (G2IScene& scene : m_sceneList) scene.resumeTipsBtnAnim();
    G2IScene& first = m_sceneList[0];
    G2IScene& second = m_sceneList[1];
    // Points to the other scene while it is untouched. With 2 of 2 babies fed here and 0 of 2
    // there, the other card starts to move; with 1 of 2 there, neither branch applies. Both
    // indexes rely on addScene() having made two scenes.
    if (first.isFinish() && second.getFinishCount() == 0) {
        second.setTitleCardState(TitleCardBtn::TITLE_CARD_STATE_OPEN_IDLE);
    } else if (second.isFinish() && first.getFinishCount() == 0) {
        first.setTitleCardState(TitleCardBtn::TITLE_CARD_STATE_OPEN_IDLE);
    }
}

void CAG2I::gameOver() {
    // The member is emptied as the handle is given back, so the same handle can't be returned
    // twice.
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    playYeYi();
}

void CAG2I::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    for (G2IScene& scene : m_sceneList) {
        scene.enableInputQATipsBtn(enabled, -1);
        scene.enableTitleCard(enabled);
    }
}

void CAG2I::playGuide(int step) {
    if (isFinsiGuide()) return;
    GameInfoPage::playGuide(step);
    G2IScene& first = m_sceneList.front();
    if (step == 1) {
        // The lock from onTitleComplete() still holds for everything else, so the first scene's
        // card is the one this step opens.
        first.enableTitleCard(true);
        TipsManager::ins->TipsClickAction(m_guideStep1PosObj->position());
    } else if (step == 2) {
        // Leaves the first baby's bubble as the only one of this scene that takes a tap, to match
        // the place the hint points to.
        first.enableInputQATipsBtn(false, 0);
        TipsManager::ins->TipsClickAction(m_guideStep2PosObj->position());
    }
}

}  // namespace lumo
