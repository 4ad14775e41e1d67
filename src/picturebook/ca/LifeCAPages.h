#pragma once

#include <set>

#include "picturebook/GameBookPage.h"
#include "picturebook/MaskSlider.h"

// The picture book on animal births. It has only its first game, so no menu leads to it.
namespace lumo {

/// What its game pages share: a silent intro, and the hand hidden before each guide step.
class LifeCAPage : public GameBookPage {
protected:
    Routine IEStartBtnOnClick() override;
    Routine IEGameInputControll(int tipsIndex, float waitTime) override;
    virtual void GameUpdate() { GameInputControll(0, 0); }
};

/// An X-ray slider over fifteen animals: behind it, a tap shows whether an animal is born or hatched.
class LifeCAPage02 : public LifeCAPage {
public:
    void PageAwake() override;
    void RefreshGame() override;
    void fields(Fields& field) override;

private:
    enum GuideStep { TapAnimal, OpenMask, TapXray };

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_CA02; }
    void guideStep(int tipsIndex) override;
    void freeStep(int tipsIndex) override;
    void MaskSliderAction(float value);
    void AnimalsBtnDownEvent(int index);
    Routine reveal(int index);
    void PaiZiShouHui();

    ObjectRef mask;
    ObjectRef Line;
    std::vector<Ref<Animator>> msakCloseAnimalsAnims;
    std::vector<ObjectRef> msakOpenAmimalsColor;
    std::vector<ObjectRef> maskOpenCardAnims;
    std::vector<ObjectRef> animalsBtns;
    ObjectRef paizi;
    ObjectRef taiOK;
    ObjectRef luanOK;
    ObjectRef bgBtn;
    Ref<Slider> maskSlider;
    ObjectRef sildeStartPos;
    ObjectRef sildeEndPos;

    MaskSliderState maskState = MaskSliderState::Close;
    /// The animal whose sign is out, or -1.
    int nowIndex = -1;
    std::set<int> overBtnList;
};

/// A train of ten animals, each to be X-rayed and dragged to the cradle or the nest.
class LifeCAPage03 : public LifeCAPage {
public:
    void PageAwake() override;
    void RefreshGame() override;
    void fields(Fields& field) override;

private:
    enum GuideStep { OpenMask, CloseMask, DragAnimal };

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_CA03; }
    void PlayTitleSound() override { GameInputControll(kNoStep, 1); }
    void GameUpdate() override;
    void guideStep(int tipsIndex) override;
    void freeStep(int tipsIndex) override;
    void onUpdate() override;
    void MaskSliderCloseAction();
    void MaskSliderDragAction();
    void AnimalsBtnsDownEvent();
    void setLifted(bool lifted);
    void drop();
    Routine arrive();

    std::vector<Ref<Animator>> sceneAnims;
    std::vector<Ref<Animator>> insideanimals;
    std::vector<ObjectRef> outsideanimals;
    std::vector<ObjectRef> animalsBtns;
    std::vector<ObjectRef> colliders;
    ObjectRef insideHuoChe;
    Ref<Animator> insideHuoCheTou;
    ObjectRef OutsideHuoChe;
    Ref<MaskSlider> maskSlider;
    ObjectRef sildeStartPos;
    ObjectRef sildeEndPos;

    int nowIndex = -1;
    int nowTipsIndex = OpenMask;
    ObjectRef nowDragObj;
    Vec2 m_dragStart{0, 0};
};

/// The second game's pages, which have a title and nothing to play.
class LifeCAPage04 : public LifeCAPage {
    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_CA04; }
};
class LifeCAPage05 : public LifeCAPage {
    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_CA05; }
};

}  // namespace lumo
