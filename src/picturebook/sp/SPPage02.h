#pragma once

#include "picturebook/GameBookPage.h"
#include "picturebook/sp/Breathing.h"

namespace lumo {

class Toggle;

/// What the two explore pages share: three scenes (plants, animals, both), a play button, and plants and animals
/// that can be tapped one group at a time.
class SPScenePage : public GameBookPage {
public:
    PlayBtnState playBtnState = PlayBtnState::Null;

    void fields(Fields& field) override;

protected:
    /// The plants by group: [start, end).
    static constexpr std::array<int, 5> kGroupStart{0, 4, 7, 16, 22};
    static int groupOf(int plant);

    void setBtnsEnable(bool enable) override;
    /// The guide: toggle 0, the play button, plant 3.
    void guideStep(int tipsIndex) override;

    void bindControls(std::function<void(int)> choose, std::function<void()> playScene,
                      std::function<void(int, int)> tapElement);
    void hideHints();
    void setPlayHint(bool on);
    void setToggleHints(bool on);
    void selectToggle(int index);
    /// The scene's plant and animal targets and the play button take touches.
    void offerScene();
    /// Hides the holders of the targets that are not this scene's.
    void showTargets(int scene);

    /// Gas for an actor, dressed as what it takes in and placed where it is born. Its list holds it.
    std::vector<ObjectRef> makeParticles(const Ref<HuXiScript>& actor, int count);
    Ref<HuXiScript> actorOf(const Ref<Animator>& animator) const { return animator->object()->component<HuXiScript>(); }

    std::vector<Ref<Animator>> zhiwuAnims;
    std::vector<Ref<Animator>> dongwuAnims;
    ObjectRef zhiwu;
    ObjectRef dongwu;
    std::vector<Ref<Animator>> huangjingAnims;
    ObjectRef O2Parent;
    ObjectRef CO2Parent;
    ObjectRef qitiTemplate;
    ObjectRef playBtn;
    std::vector<Ref<Toggle>> gameSwitchBtns;
    ObjectRef Scene1Btns;
    ObjectRef Scene2Btns;
    ObjectRef Scene3Btns;

    int nowIndex = -1;
    std::vector<int> overIndex;
    std::vector<int> overSwitchBtn;
    bool isClickElemObj = false;

private:
    std::vector<ObjectRef> targets() const;
};

/// The breathing page: gas flies to plants and animals, is breathed in, and comes out as the other gas; together,
/// plants and animals hand each other what they need.
class SPPage02 : public SPScenePage {
public:
    /// The actors' clips end a breath through it.
    static inline Ref<SPPage02> ins;

    void fields(Fields& field) override;

private:
    void onAwake() override;
    void onUpdate() override;
    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_SP02; }
    void PageAwake() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void RefreshGame() override;
    void setBtnsEnable(bool enable) override;

    void chooseScene(int index);
    void playScene();
    void tapElement(int k, int type);
    void updateScene();
    void resetScene();

    Routine sceneAnim();
    Routine breatheAll(const std::vector<Ref<Animator>>& actors);
    Routine breatheTogether();
    Routine plantTap(int k);
    Routine animalTap(int k);
    Routine pairTap(int k);
    Routine tipSoundCheck(float wait);
    Routine gameOverCheck(float wait);

    void newParticles(const Ref<Animator>& actor, float flightTime);
    void gasExchange();
    static void breathe(const Ref<Animator>& actor, int index, bool restart);

    ObjectRef wuti;
    ObjectRef O2Btn;
    ObjectRef CO2Btn;
    float animSpeed = 1;
    float qitiShowToHuXi_time = 2.5f;
};

}  // namespace lumo
