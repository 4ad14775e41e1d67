#pragma once

#include <set>

#include "picturebook/GameBookPage.h"

namespace lumo {

/// Three frames show a seed's journey by wind, by water and with an animal; a sign beside each explains it.
class ECPage04 : public GameBookPage {
public:
    void PageAwake() override;
    void RefreshGame() override;
    void fields(Fields& field) override;
    bool onClipCall(std::string_view name, float argument) override;

private:
    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void setBtnsEnable(bool enable) override;
    void guideStep(int tipsIndex) override;
    /// The guided frame stays shut until its plant is tapped, like any other.
    void onFinshiGuide() override { setTrigger(kuangBtns[0], false); }
    Routine guideTo(ObjectRef control, float delay);

    void SeedBtnAction(size_t index);
    Routine IESeedAnimEvent(size_t index);
    void ZhiWuAnimEvent(size_t number);
    void ZhiWuBtnDownEvent(size_t index);
    void PaiZhiDownEvent(size_t index);
    void SetTiShiAnim(bool hint);

    // By frame: wind, water, land.
    std::vector<Ref<Animator>> seedAnims;
    std::vector<ObjectRef> zhiwuAnims;
    std::vector<ObjectRef> kuangBtns;
    std::vector<ObjectRef> zhiwuBtns;
    std::vector<ObjectRef> paiziBtns;
    std::set<size_t> overIndex;
};

}  // namespace lumo
