
/*
 * Runs a page on which a scene is chosen and then played as a whole or tapped actor by actor. Each
 * start goes through resetScene, which stops the running routines and destroys the old particles;
 * a routine then flies new gas to the actors, waits, and sets animator triggers whose clips do the
 * breathing through HuXiScript. In the shared scene, plants and animals swap their particle lists
 * before a second breath. The waits in the routines and the input locks are separate numbers that
 * have to be kept in step.
 */
#include "picturebook/sp/SPPage02.h"
#include "core/ui/BookTools.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

namespace lumo {
namespace {

using enum LifeSPSoundType;

// Idle state by plant group, indexed with groupOf, so it needs an entry for each group in
// kGroupStart.
constexpr std::array<const char*, 4> kPlantIdles{"shongshu_da_idle", "yingtao_da_idle", "cao_da_idle", "yumi_da_idle"};
constexpr float kSetUpLock = 5;
constexpr float kTitleTime = 2;
/// How long a scene's breathing keeps input off: plants or animals, and both together.
constexpr float kAloneTime = 7;
// Has to outlast breatheTogether, whose waits add up to 3.5 + 3.5 + 4.5 + 2.5 = 14 s.
constexpr float kTogetherTime = 16;
constexpr float kTogetherFlight = 3.5f;
// Shorter than the 4.5 s that breatheTogether waits after the exchange, so the gas has arrived
// when the second breath is triggered.
constexpr float kExchangeTime = 4;
constexpr Vec2 kPlantRing{0.4f, 0.6f};
constexpr Vec2 kAnimalRing{0.5f, 0.7f};
// The same points as kFirstRest and kLaterRest in Breathing.cpp, so that gas waits where
// HuQiAction will put it back; change them together.
constexpr std::array<Vec2, 2> kRestOffsets{Vec2{0.8f, 0.5f}, Vec2{0.5f, -0.3f}};

}  // namespace

LUMO_COMPONENT(SPPage02);

void SPPage02::fields(Fields& field) {
    SPScenePage::fields(field);
    field("wuti", wuti);
    field("O2Btn", O2Btn);
    field("CO2Btn", CO2Btn);
}

void SPPage02::onAwake() {
    SPScenePage::onAwake();
    // HuXiScript::QitiXiaohui resets playBtnState through this reference.
    ins = this;
}

void SPPage02::PageAwake() {
    SPScenePage::PageAwake();
    nowIndex = -1;
    zhiwu->setActive(true);
    dongwu->setActive(false);
    wuti->setActive(false);
    bindControls([this](int i) { chooseScene(i); }, [this] { playScene(); },
                 [this](int k, int type) { tapElement(k, type); });
    BookTools::TriggerAddAction(O2Btn, [this] {
        O2Btn->parent()->component<Animator>()->setTrigger(AnimatorValue::isTrigger);
        play(LifeSP02_O2);
    });
    BookTools::TriggerAddAction(CO2Btn, [this] {
        // Both gas buttons drive the one animator on O2Btn's parent; the trigger tells it which
        // was tapped.
        O2Btn->parent()->component<Animator>()->setTrigger(AnimatorValue::isTrigger_1);
        play(LifeSP02_CO2);
    });
    // Off until chooseScene calls offerScene, because without a chosen scene there is nothing to
    // play.
    setTrigger(playBtn, false);
    for (const auto* actors : {&zhiwuAnims, &dongwuAnims}) {
        for (const Ref<Animator>& animator : *actors) {
            const Ref<HuXiScript> actor = actorOf(animator);
            // HuXiScript does not read its gas parents from the layout, so this must happen before
            // particles are made: dress hangs them there.
            actor->O2Parent = O2Parent;
            actor->CO2Parent = CO2Parent;
            actor->qitiFanWei = actors == &zhiwuAnims ? kPlantRing : kAnimalRing;
        }
    }
    setToggleHints(true);
    GameInputControll(kNoStep, kSetUpLock);
}

void SPPage02::setBtnsEnable(bool enable) {
    SPScenePage::setBtnsEnable(enable);
    setTriggers({O2Btn, CO2Btn}, enable);
}

void SPPage02::onUpdate() {
    for (const auto* animators : {&huangjingAnims, &zhiwuAnims, &dongwuAnims}) {
        for (const Ref<Animator>& animator : *animators) {
            animator->setFloat(AnimatorValue::Speed, animSpeed);
            // Overwritten on each update, so a tweenSpeed from the layout does not last on this
            // page.
            if (animators != &huangjingAnims) actorOf(animator)->tweenSpeed = animSpeed;
        }
    }
    // Closes part of the gap to 1: from 2, a frame of 0.1 s leads to 1.9. The clamp keeps a frame
    // longer than a second from overshooting.
    animSpeed += (1 - animSpeed) * std::clamp(Time::delta(), 0.f, 1.f);
}

Routine SPPage02::IEStartBtnOnClick() {
    co_await seconds(kTitleTime);
    PlayTitleSound();
    co_await seconds(kTitleTime);
    updateScene();
    co_await IEGameInputControll(0, 0);
}

void SPPage02::PlayTitleSound() {
    play(LifeSP02_TitleVoice);
}

void SPPage02::updateScene() {
    for (const auto* animators : {&huangjingAnims, &dongwuAnims}) {
        for (const Ref<Animator>& animator : *animators) animator->setBool(AnimatorValue::isPlay, true);
    }
    // With no scene chosen, the plants, animals and wuti stay as they are.
    if (nowIndex < 0 || nowIndex > 2) return;
    // Scene 0 shows plants, 1 animals and 2 both, so each holder is hidden in just one scene.
    zhiwu->setActive(nowIndex != 1);
    dongwu->setActive(nowIndex != 0);
    wuti->setActive(nowIndex == 1);
    showTargets(nowIndex);
}

void SPPage02::resetScene() {
    BaseSoundsController::StopAllSounds();
    // Must precede the clearing, or a suspended breath would go on with destroyed particles. It
    // also drops the pending tip and game-over checks, which playScene starts anew.
    stopAllRoutines();
    for (int i = 0; i < std::ssize(zhiwuAnims); ++i) {
        actorOf(zhiwuAnims[i])->ClearSP02MyQiTi();
        zhiwuAnims[i]->play(kPlantIdles[groupOf(i)]);
    }
    for (int i = 0; i < std::ssize(dongwuAnims); ++i) {
        actorOf(dongwuAnims[i])->ClearSP02MyQiTi();
        dongwuAnims[i]->play(i == 3 ? "02_jingzhi_idle" : "02_jingzhi");
    }
}

void SPPage02::chooseScene(int index) {
    // Ignores a repeated choice. As nowIndex is set before selectToggle, a callback from that
    // toggle would end here too.
    if (index == nowIndex) return;
    resetScene();
    play(LifeSP02_bg);
    play(PublicSoundType::UserOnClick);
    hideHints();
    if (ranges::find(overSwitchBtn, index) == overSwitchBtn.end()) overSwitchBtn.push_back(index);
    setToggleHints(false);
    setPlayHint(true);
    nowIndex = index;
    selectToggle(index);
    huangjingAnims[index == 1 ? 1 : 0]->setTrigger(AnimatorValue::isTrigger);
    offerScene();
    GameInputControll(1, 1);
    updateScene();
}

void SPPage02::playScene() {
    resetScene();
    play(LifeSP02_bg);
    hideHints();
    setPlayHint(false);
    if (playBtnState == PlayBtnState::Null || playBtnState == PlayBtnState::Begin) {
        playBtnState = PlayBtnState::Ing;
        startRoutine(sceneAnim());
    }
    // The lock, the tip and the game-over check share this time, so both checks come due when the
    // scene is over.
    const float waitTime = nowIndex == 0 || nowIndex == 1 ? kAloneTime : nowIndex == 2 ? kTogetherTime : 0;
    GameInputControll(2, waitTime);
    startRoutine(tipSoundCheck(waitTime));
    // Each scene is entered once, so replaying one does not bring the count closer to three.
    if (nowIndex >= 0 && ranges::find(overIndex, nowIndex) == overIndex.end()) overIndex.push_back(nowIndex);
    startRoutine(gameOverCheck(waitTime));
}

Routine SPPage02::sceneAnim() {
    play(LifeSP02_SceneAnim, nowIndex);
    if (nowIndex == 0) startRoutine(breatheAll(zhiwuAnims));
    if (nowIndex == 1) startRoutine(breatheAll(dongwuAnims));
    if (nowIndex == 2) startRoutine(breatheTogether());
    co_await seconds(qitiShowToHuXi_time);
}

void SPPage02::breathe(const Ref<Animator>& actor, int index, bool restart) {
    actor->setTrigger(AnimatorValue::isTrigger);
    if (restart) actor->setTrigger(AnimatorValue::isTrigger_1);
    actor->setInteger(AnimatorValue::index, index);
    if (restart) actor->restart();
}

// The reference is used after a wait, so the list must outlive the routine, as the page's own
// members do; a temporary would dangle.
Routine SPPage02::breatheAll(const std::vector<Ref<Animator>>& actors) {
    for (const Ref<Animator>& actor : actors) newParticles(actor, 0);
    co_await seconds(qitiShowToHuXi_time);
    for (const Ref<Animator>& actor : actors) breathe(actor, nowIndex, false);
    co_await seconds(qitiShowToHuXi_time);
}

// Gas arrives at 3.5 s, the first breath runs until 7 s, the exchanged gas gets 4.5 s to cross,
// and the second breath starts at 11.5 s.
Routine SPPage02::breatheTogether() {
    std::vector<Ref<Animator>> everyone = zhiwuAnims;
    everyone.insert(everyone.end(), dongwuAnims.begin(), dongwuAnims.end());
    for (const Ref<Animator>& actor : everyone) newParticles(actor, kTogetherFlight);
    co_await seconds(kTogetherFlight);
    for (const Ref<Animator>& actor : everyone) breathe(actor, nowIndex, false);
    Log::info("qvtest " + std::to_string(qitiShowToHuXi_time));
    co_await seconds(kTogetherFlight);
    Log::info("qvtest " + std::to_string(qitiShowToHuXi_time));
    gasExchange();
    co_await seconds(4.5f);
    for (const Ref<Animator>& actor : everyone) actor->setTrigger(AnimatorValue::isJiaohu);
    co_await seconds(2.5f);
}

// Replaces the actor's gas instead of adding to it. A flightTime of 0 stands for
// qitiShowToHuXi_time, and an actor with makeGas off ends up with no particles.
void SPPage02::newParticles(const Ref<Animator>& animator, float flightTime) {
    const Ref<HuXiScript> actor = actorOf(animator);
    actor->ClearSP02MyQiTi();
    if (!actor->makeGas) return;
    const float flight = flightTime > 0 ? flightTime : qitiShowToHuXi_time;
    // The count must not exceed the size of kRestOffsets, which the loop below indexes.
    const std::vector<ObjectRef> made = makeParticles(actor, 2);
    for (size_t i = 0; i < made.size(); ++i) {
        Tween::move(made[i], actor->huxiPos->position() + kRestOffsets[i], flight);
    }
}

// Hands each plant group's gas to the animal of the same number, and that animal's gas to the
// group's third plant. Animal 1 gets the gas of plants 4, 5 and 6, and plant 6 gets the animal's.
// Each group therefore needs at least three plants.
void SPPage02::gasExchange() {
    std::vector<std::vector<ObjectRef>> fromAnimals;
    std::vector<std::vector<ObjectRef>> fromPlants;
    // All lists are emptied before any is refilled, so that gas just handed over is not handed
    // back.
    for (const Ref<Animator>& animal : dongwuAnims) fromAnimals.push_back(std::exchange(actorOf(animal)->myQiti, {}));
    for (const Ref<Animator>& plant : zhiwuAnims) fromPlants.push_back(std::exchange(actorOf(plant)->myQiti, {}));
    for (int a = 0; a < std::min<int>(std::ssize(dongwuAnims), 4); ++a) {
        const Ref<HuXiScript> animal = actorOf(dongwuAnims[a]);
        for (int p = kGroupStart[a]; p < kGroupStart[a + 1]; ++p) {
            for (const ObjectRef& qiti : fromPlants[p]) animal->AddQiti(qiti);
        }
        const Ref<HuXiScript> third = actorOf(zhiwuAnims[kGroupStart[a] + 2]);
        for (const ObjectRef& qiti : fromAnimals[a]) third->AddQiti(qiti);
    }
    for (const auto* actors : {&zhiwuAnims, &dongwuAnims}) {
        for (const Ref<Animator>& animator : *actors) {
            const Ref<HuXiScript> holder = actorOf(animator);
            for (const ObjectRef& qiti : holder->myQiti) {
                Gas::killTweens(qiti);
                const Vec2 ring = holder->qitiFanWei;
                // A random spot in the holder's ring keeps the particles from piling up on the
                // breathing point.
                Tween::move(qiti, BookTools::RandomPos(holder->huxiPos->position(), ring.x, ring.y), kExchangeTime);
            }
        }
    }
}

void SPPage02::tapElement(int k, int type) {
    finishGuide();
    // Keeps tipSoundCheck quiet, as the child has already tapped an actor.
    isClickElemObj = true;
    resetScene();
    play(LifeSP02_bg);
    if (type == 0) {
        startRoutine(plantTap(k));
        GameInputControll(kNoStep, 8);
    } else if (type == 1) {
        startRoutine(animalTap(k));
        GameInputControll(kNoStep, 8);
    } else {
        startRoutine(pairTap(k));
        // Longer than the 14 s that pairTap waits at normal speed; the 8 s above likewise exceed
        // the 5 s of a single breath.
        GameInputControll(kNoStep, 17);
    }
}

// Any plant stands for its whole group: a tap on plant 5 makes plants 4 to 6 breathe.
Routine SPPage02::plantTap(int k) {
    const int group = groupOf(k);
    play(LifeSP02_zhiwuDown, group);
    for (int p = kGroupStart[group]; p < kGroupStart[group + 1]; ++p) newParticles(zhiwuAnims[p], 0);
    co_await seconds(qitiShowToHuXi_time);
    for (int p = kGroupStart[group]; p < kGroupStart[group + 1]; ++p) breathe(zhiwuAnims[p], nowIndex, true);
    co_await seconds(qitiShowToHuXi_time);
}

Routine SPPage02::animalTap(int k) {
    play(LifeSP02_DomwuDown, k, SoundPlayType::Only);
    newParticles(dongwuAnims[k], 0);
    co_await seconds(qitiShowToHuXi_time);
    breathe(dongwuAnims[k], nowIndex, true);
    co_await seconds(qitiShowToHuXi_time);
}

Routine SPPage02::pairTap(int k) {
    std::vector<Ref<Animator>> pair;
    // There are four plant groups, so an animal with a higher number breathes without plants.
    if (k <= 3) pair.assign(zhiwuAnims.begin() + kGroupStart[k], zhiwuAnims.begin() + kGroupStart[k + 1]);
    pair.push_back(dongwuAnims[k]);
    play(LifeSP02_SceneAnim, nowIndex);
    for (const Ref<Animator>& actor : pair) newParticles(actor, kTogetherFlight);
    co_await seconds(kTogetherFlight);
    for (const Ref<Animator>& actor : pair) breathe(actor, nowIndex, true);
    co_await seconds(kTogetherFlight);
    // Goes over all actors, but resetScene has emptied the lists of those outside the pair.
    gasExchange();
    // The waits shrink as the animators speed up: at speed 2, 4.5 s become 2.25 s.
    co_await seconds(4.5f / animSpeed);
    for (const Ref<Animator>& actor : pair) actor->setTrigger(AnimatorValue::isJiaohu);
    co_await seconds(2.5f / animSpeed);
}

Routine SPPage02::tipSoundCheck(float wait) {
    co_await seconds(wait);
    // Checked after the wait, so that a tap made meanwhile counts. Scene 2 has no tip.
    if (isClickElemObj) co_return;
    if (nowIndex == 0) play(LifeSP02_chooseTipPlant);
    if (nowIndex == 1) play(LifeSP04_chooseTipAnimal);
}

Routine SPPage02::gameOverCheck(float wait) {
    co_await seconds(wait);
    if (overIndex.size() == 3) GameOver(0.5f);
}

void SPPage02::RefreshGame() {
    if (state != PageState::Over) return;
    SPScenePage::RefreshGame();
    // Reset first, so that updateScene changes no holders and chooseScene accepts any scene again.
    nowIndex = -1;
    for (const Ref<Toggle>& toggle : gameSwitchBtns) toggle->setOn(false);
    updateScene();
}

}  // namespace lumo
