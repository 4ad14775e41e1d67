#pragma once

#include <set>

#include "picturebook/GameBookPage.h"

namespace lumo {

/// Four seeds grow into a seedling and a plant. Once both of those have been tapped, the seed lies ready again.
class ECPage02 : public GameBookPage {
public:
    void PageAwake() override;
    void RefreshGame() override;
    void fields(Fields& field) override;

private:
    /// What is left to explore of a grown seed.
    struct Plot {
        bool miao = false;
        bool chengshu = false;
        RoutineRef reset;
    };

    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void setBtnsEnable(bool enable) override;
    void guideStep(int tipsIndex) override;

    Routine IESeedBtnDownEvent(size_t index);
    void MiaoBtnDownEvent(size_t index);
    void ChengShuBtnDownEvent(size_t index);
    Routine withdraw(ObjectRef stage, float clipLength);
    void ResetSeed(size_t index);
    Routine IEResetSeed(size_t index);
    void clearPlot(size_t index);
    void SetTiShiAnim(bool hint);

    std::vector<ObjectRef> seedBtns;
    std::vector<Ref<Animator>> seedAnims;
    /// The seedlings and the grown plants are their own buttons.
    std::vector<ObjectRef> miaoBtns;
    std::vector<ObjectRef> chengshuBtns;
    std::vector<Plot> seedDate;
    std::set<size_t> overIndex;
};

}  // namespace lumo
