#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "picturebook/GameBookPage.h"

namespace lumo {

enum class LifeFF04GameMaskState { Close, Open };

/// The see-through: a slider draws a cover off the fruit bowl and shows the fruits cut open. A sign tapped with the
/// cover off lets the girl eat its fruit, and the fruit counts as seen; with the cover on it only flashes the fruit.
/// The page is over when every fruit has been seen inside.
class LifeFFPage04 : public GameBookPage {
public:
    void PageAwake() override;
    void RefreshGame() override;

    void fields(Fields& field) override;

private:
    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void setBtnsEnable(bool enable) override;
    void guideStep(int tipsIndex) override;
    void freeStep(int tipsIndex) override;

    /// The steps of this page take no input away: only the title's does.
    void stepAfter(int tipsIndex, float waitTime);
    Routine IEStepAfter(int tipsIndex, float waitTime);

    void MaskSliderAction(float value);
    void onSliderPointerDown();
    void PaiZhiToggleDownEvent(int index);
    void TitleBtnDownEvent();
    void PRenDownEvent();
    void enableFront(bool enable);
    void SetTiShiAnim(bool isTishi);
    Routine IEPaiZhiToggleDownEvent();
    Routine IECloseClickPaiZhi(int index);
    Routine IETitleBtnDownEvent();
    bool seen(int index) const;
    void setSign(int index, bool on);
    static void fadeTo(ObjectRef thing, float alpha, float time);

    std::vector<ObjectRef> maskInsideShuiGuo;
    std::vector<ObjectRef> maskOutSideShuiGuo;
    Ref<Animator> maskInsideRenAnim;
    Ref<Animator> maskOutsideRenAnim;
    ObjectRef mask;
    ObjectRef Line;
    std::vector<Ref<Toggle>> paiziToggles;
    Ref<Slider> maskSlider;
    ObjectRef m_objSlider;
    ObjectRef titleBtn;
    ObjectRef renBtns;
    ObjectRef sildeStartPos;
    ObjectRef sildeEndPos;

    LifeFF04GameMaskState maskState = LifeFF04GameMaskState::Close;
    /// The sign tapped last, and the fruits seen with the cover off.
    int nowIndex = -1;
    std::vector<int> overIndex;
    RoutineRef curFruitC;
};

}  // namespace lumo
