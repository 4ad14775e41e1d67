
/*
 * Runs three scenes numbered by nowIndex: 0 grows plants, 1 animals and 2 both, while -1 means
 * none is chosen. A toggle goes to chooseScene, which shows the scene; the play button goes to
 * sceneAnim, which locks input and starts one growth routine. That routine ends in endGrowth,
 * which frees the play button and ends the game once overIndex holds all three scenes. Taps on
 * single elements go through tapElement and don't count towards that end. Plays and taps both
 * begin with resetScene, which stops all sounds, so the background sound is started after it.
 */
#include "core/ui/BookTools.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/sp/SPPage02.h"

namespace lumo {
namespace {

using enum LifeSPSoundType;

// Indexed by plant group and not by plant, so plants of one group share an idle.
constexpr std::array<const char*, 4> kPlantIdles{"songzi_idle", "yingtao_idle", "cao_idle", "yumi_idle"};
constexpr std::array<const char*, 4> kAnimalIdles{"songshu_S_idle_Animation", "Brod_Animation_S_idle",
                                                  "yang_zaier_S_idle", "haier_Animation.anim_S_idle"};
constexpr float kSetUpLock = 5;
constexpr float kTitleTime = 2;
constexpr Vec2 kPlantRing{0.4f, 0.6f};
// Equals the two second wait between newParticle and growPlant, so the particle arrives as the
// plant starts to grow. Change them together.
constexpr float kFlight = 2;
/// Input waits of the three scenes, and the waits of their tip sounds.
constexpr std::array kSceneLocks{9.f, 10.f, 20.f};
constexpr std::array kTipWaits{9.f, 9.f, 23.f};

/// The growth page: a plant takes in carbon dioxide and grows; an animal grows up. Together, the plants grow first.
class SPPage04 : public SPScenePage {
public:
    void fields(Fields& field) override {
        SPScenePage::fields(field);
        field("dongwu2Anims", dongwu2Anims);
        field("dongwu2", dongwu2);
    }

private:
    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_SP04; }
    void PlayTitleSound() override { play(LifeSP04_TitleVoice); }

    void PageAwake() override {
        SPScenePage::PageAwake();
        nowIndex = -1;
        zhiwu->setActive(true);
        dongwu->setActive(false);
        dongwu2->setActive(false);
        bindControls([this](int i) { chooseScene(i); }, [this] { playScene(); },
                     [this](int k, int type) { tapElement(k, type); });
        setTrigger(playBtn, false);
        for (const Ref<Animator>& plant : zhiwuAnims) {
            const Ref<HuXiScript> actor = actorOf(plant);
            actor->O2Parent = O2Parent;
            actor->CO2Parent = CO2Parent;
            actor->qitiFanWei = kPlantRing;
        }
        setToggleHints(true);
        GameInputControll(kNoStep, kSetUpLock);
    }

    Routine IEStartBtnOnClick() override {
        co_await seconds(kTitleTime);
        PlayTitleSound();
        co_await seconds(kTitleTime);
        for (const Ref<Toggle>& toggle : gameSwitchBtns) setTrigger(toggle->object(), true);
        co_await IEGameInputControll(0, 0);
    }

    // With nowIndex at -1 the visible objects stay as they are and only the animators are set.
    // Scenes 0 and 2 share zhiwu, but scenes 1 and 2 each have their own set of animals.
    void updateScene() {
        if (nowIndex >= 0 && nowIndex <= 2) {
            zhiwu->setActive(nowIndex != 1);
            dongwu->setActive(nowIndex == 1);
            dongwu2->setActive(nowIndex == 2);
            showTargets(nowIndex);
        }
        for (const auto* animators : {&zhiwuAnims, &dongwuAnims, &huangjingAnims}) {
            for (const Ref<Animator>& animator : *animators) animator->setBool(AnimatorValue::isPlay, true);
        }
    }

    void resetScene() {
        BaseSoundsController::StopAllSounds();
        for (int i = 0; i < std::ssize(zhiwuAnims); ++i) {
            actorOf(zhiwuAnims[i])->ClearSP02MyQiTi();
            zhiwuAnims[i]->play(kPlantIdles[groupOf(i)]);
        }
        for (int i = 0; i < std::ssize(dongwuAnims); ++i) {
            // Animals may lack a HuXiScript, while every plant must have one.
            if (const Ref<HuXiScript> actor = actorOf(dongwuAnims[i])) actor->ClearSP02MyQiTi();
            dongwuAnims[i]->play(kAnimalIdles.at(i));
            // The two animal lists run in parallel, so dongwu2Anims needs at least as many entries
            // as dongwuAnims. at() throws for a fifth animal.
            dongwu2Anims[i]->play(kAnimalIdles.at(i));
        }
        huangjingAnims[0]->play("changjing_idle");
    }

    void chooseScene(int index) {
        if (index == nowIndex) return;
        resetScene();
        play(LifeSP02_bg);
        play(PublicSoundType::UserOnClick);
        if (ranges::find(overSwitchBtn, index) == overSwitchBtn.end()) overSwitchBtn.push_back(index);
        setToggleHints(false);
        Log::info("qvtest SetPlayBtnTiShiAnim(true);");
        setPlayHint(true);
        offerScene();
        GameInputControll(1, 0);
        nowIndex = index;
        updateScene();
        selectToggle(index);
    }

    void playScene() {
        resetScene();
        play(LifeSP02_bg);
        hideHints();
        setPlayHint(false);
        // The state is Ing during a run, so no second growth routine starts until endGrowth sets
        // it back to Begin.
        if (playBtnState != PlayBtnState::Null && playBtnState != PlayBtnState::Begin) return;
        playBtnState = PlayBtnState::Ing;
        startRoutine(sceneAnim());
    }

    Routine sceneAnim() {
        const bool known = nowIndex >= 0 && nowIndex <= 2;
        if (known) startRoutine(tipSoundCheck(kTipWaits.at(nowIndex)));
        play(LifeSP04_biaoti, nowIndex);
        // Each lock outlasts its growth routine: scene 0 takes 2 + 3 + 2 = 7 of 9 seconds, scene 1
        // takes 9 of 10, and scene 2 takes 2 + 6.5 + 10.8 = 19.3 of 20. A longer routine needs a
        // longer lock.
        const float wait = known ? kSceneLocks.at(nowIndex) : 0;
        if (nowIndex == 0 || nowIndex == 2) {
            huangjingAnims[0]->setTrigger(AnimatorValue::isTrigger);
            for (const Ref<Animator>& plant : zhiwuAnims) plant->setBool(AnimatorValue::isPlay, false);
            for (const Ref<Animator>& animal : dongwu2Anims) animal->setBool(AnimatorValue::isPlay, false);
        }
        Log::info("qvtest levelWaitTime=" + std::to_string(wait));
        GameInputControll(2, wait);
        if (known) {
            startRoutine(nowIndex == 0 ? growPlants() : nowIndex == 1 ? growAnimals() : growTogether());
            // Each scene is recorded once, so playing scene 0 three times still leaves one entry.
            // The growth routines wait before they reach endGrowth, so the entry is in place when
            // the scenes are counted.
            if (ranges::find(overIndex, nowIndex) == overIndex.end()) overIndex.push_back(nowIndex);
        }
        co_await seconds(qitiShowToHuXi_time / animSpeed);
    }

    // Empties the actor's particle list, makes one new particle and sends it to a random point
    // around huxiPos. makeParticles must return at least one, or front() has nothing to read.
    void newParticle(const Ref<Animator>& animator) {
        const Ref<HuXiScript> actor = actorOf(animator);
        actor->myQiti.clear();
        const ObjectRef qiti = makeParticles(actor, 1).front();
        const Vec2 ring = actor->qitiFanWei;
        Tween::move(qiti, BookTools::RandomPos(actor->huxiPos->position(), ring.x, ring.y), kFlight);
    }

    void growPlant(const Ref<Animator>& plant) {
        actorOf(plant)->XiQiTime04Action();
        plant->setBool(AnimatorValue::isPlay, true);
        plant->setTrigger(AnimatorValue::isTrigger);
    }

    void endGrowth(float overWait) {
        playBtnState = PlayBtnState::Begin;
        if (overIndex.size() == 3) GameOver(overWait);
    }

    Routine growPlants() {
        for (const Ref<Animator>& plant : zhiwuAnims) newParticle(plant);
        co_await seconds(2);
        for (const Ref<Animator>& plant : zhiwuAnims) growPlant(plant);
        co_await seconds(3);
        co_await seconds(2);
        endGrowth(3.2f);
    }

    Routine growAnimals() {
        co_await nextFrame();
        for (const Ref<Animator>& animal : dongwuAnims) growAnimal(animal);
        co_await seconds(9);
        endGrowth(1.5f);
    }

    // The animator also gets the scene number: 1 when the animals grow alone, 2 when they grow
    // after the plants.
    void growAnimal(const Ref<Animator>& animal) const {
        animal->setTrigger(AnimatorValue::isTrigger);
        animal->setInteger(AnimatorValue::index, nowIndex);
        animal->setBool(AnimatorValue::isPlay, true);
    }

    Routine growTogether() {
        for (const Ref<Animator>& plant : zhiwuAnims) newParticle(plant);
        co_await seconds(2);
        for (const Ref<Animator>& plant : zhiwuAnims) growPlant(plant);
        co_await seconds(6.5f);
        // Indices 0 to 2 are the lines sceneAnim plays for the scenes; 3 is a second line for
        // scene 2, played as its animals start after 8.5 seconds.
        play(LifeSP04_biaoti, 3);
        for (size_t i = 0; i < dongwuAnims.size(); ++i) growAnimal(dongwu2Anims[i]);
        co_await seconds(10.8f);
        endGrowth(1.5f);
    }

    // The type decides what k means: a plant for 0, an animal for 1, and otherwise a plant group
    // together with the animal of the same index.
    void tapElement(int k, int type) {
        finishGuide();
        resetScene();
        play(LifeSP02_bg);
        // Makes a waiting tipSoundCheck end without a sound.
        isClickElemObj = true;
        if (type == 0) {
            startRoutine(plantTap(k));
            GameInputControll(kNoStep, 8);
        } else if (type == 1) {
            startRoutine(animalTap(k));
            GameInputControll(kNoStep, 8.5f);
        } else {
            startRoutine(pairTap(k));
            GameInputControll(kNoStep, 20);
        }
    }

    // Plants are stored group after group. Group g runs from kGroupStart[g] up to but not
    // including kGroupStart[g + 1], so four groups need five entries. A g above 3 gives an empty
    // list.
    std::vector<Ref<Animator>> group(int g) const {
        if (g > 3) return {};
        return {zhiwuAnims.begin() + kGroupStart[g], zhiwuAnims.begin() + kGroupStart[g + 1]};
    }
    // Uses the same ranges as group, so child p of Scene1Btns has to belong to plant p.
    std::vector<ObjectRef> groupTargets(int g) const {
        std::vector<ObjectRef> found;
        for (int p = kGroupStart[g]; p < kGroupStart[g + 1]; ++p) found.push_back(Scene1Btns->child(p));
        return found;
    }

    Routine plantTap(int k) {
        const int g = groupOf(k);
        for (const Ref<Animator>& plant : group(g)) plant->setBool(AnimatorValue::isPlay, false);
        setTriggers(groupTargets(g), false);
        play(LifeSP04_zhiwu_zhangda, g);
        huangjingAnims[0]->setTrigger(AnimatorValue::isTrigger);
        co_await seconds(2);
        for (const Ref<Animator>& plant : group(g)) newParticle(plant);
        co_await seconds(2);
        for (const Ref<Animator>& plant : group(g)) growPlant(plant);
        co_await seconds(3);
        setTriggers(groupTargets(g), true);
    }

    Routine animalTap(int k) {
        play(LifeSP04_dongwu_zhangda2, k);
        co_await nextFrame();
        growAnimal(dongwuAnims[k]);
    }

    // Uses k directly as the group, where plantTap first maps a plant to its group. The animal
    // starts after 2 + 2 + 4.5 = 8.5 seconds, which leaves 11.5 of the 20 second lock for its
    // growth.
    Routine pairTap(int k) {
        play(LifeSP04_zhiwu_zhangda, k);
        huangjingAnims[0]->setTrigger(AnimatorValue::isTrigger);
        for (const Ref<Animator>& plant : group(k)) plant->setBool(AnimatorValue::isPlay, false);
        dongwu2Anims[k]->setBool(AnimatorValue::isPlay, false);
        co_await seconds(2);
        for (const Ref<Animator>& plant : group(k)) newParticle(plant);
        co_await seconds(2);
        for (const Ref<Animator>& plant : group(k)) growPlant(plant);
        co_await seconds(4.5f);
        play(LifeSP04_dongzhi_zhangda, k);
        growAnimal(dongwu2Anims[k]);
    }

    // The scene is read after the wait, so the tip fits the scene chosen by then.
    Routine tipSoundCheck(float wait) {
        co_await seconds(wait);
        if (isClickElemObj) co_return;
        if (nowIndex == 0) play(LifeSP02_chooseTipPlant);
        if (nowIndex == 1) play(LifeSP04_chooseTipAnimal);
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        SPScenePage::RefreshGame();
        // With -1, chooseScene accepts any scene again, including the one played last.
        nowIndex = -1;
        updateScene();
        setTrigger(playBtn, false);
        for (const Ref<Toggle>& toggle : gameSwitchBtns) toggle->setOn(false);
    }

    std::vector<Ref<Animator>> dongwu2Anims;
    ObjectRef dongwu2;
    float animSpeed = 1;
    float qitiShowToHuXi_time = 2;
};
LUMO_COMPONENT(SPPage04);

}  // namespace
}  // namespace lumo
