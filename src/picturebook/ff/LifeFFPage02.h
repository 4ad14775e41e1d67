#pragma once

#include "picturebook/GameBookPage.h"

namespace lumo {

/// The parts of a peach. Each of three cards shows its part on the big peach: the pit taken out, the skin peeled,
/// the flesh eaten. The page is over once every card has been tapped; the peach's parts replay their scenes.
class LifeFFPage02 : public GameBookPage {
public:
    void PageAwake() override;
    void PageStart() override;
    void RefreshGame() override;

    void fields(Fields& field) override;

private:
    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void setBtnsEnable(bool enable) override;
    void guideStep(int tipsIndex) override;

    void BtnAction(int index);
    Routine IEcadeAnimEvemt(int index);
    Routine IETaoZiBtnDownEventt(int index);
    /// The scene of part `index` has been shown.
    void TaiZiAnimEvent(int index);
    void SetTiShiAnim(bool isTishi);
    bool tapped(int card) const;

    std::vector<ObjectRef> Buttons;
    Ref<Animator> taoziAnims;
    std::vector<Ref<Animator>> ButtonsAnim;
    std::vector<ObjectRef> taoziBtn;

    /// The cards tapped at least once, in order.
    std::vector<int> overIndex;
};

}  // namespace lumo
