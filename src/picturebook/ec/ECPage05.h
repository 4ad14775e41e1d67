#pragma once

#include "engine/ui/ScrollRect.h"
#include "picturebook/DragCollider.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/ec/Seed.h"

namespace lumo {

/// Ten seeds are dragged from a tray to the frame of the wind, the water or the animals.
class ECPage05 : public GameBookPage {
public:
    void PageAwake() override;
    void RefreshGame() override;
    void fields(Fields& field) override;
    bool onClipCall(std::string_view name, float argument) override;

private:
    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_EC05; }
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void setBtnsEnable(bool enable) override { setTriggers(paiziBtns, enable); }
    void guideStep(int tipsIndex) override;
    void onUpdate() override;
    Routine showGuide1();

    /// The part of a seed's button that is dragged; hidden while the seed is out of the tray.
    ObjectRef handle(int index) const { return seedBtns->child(index)->child(1); }
    void setHandlesEnable(bool enable);
    void SeedSRChangeValueEvent();
    void scrollToNextSeed();
    void touchSeed();
    void SeedBtnOnClick(int index);
    void SeedBtnOnDown(int index);
    void DragSeed();
    ObjectRef frameAt(Vec2 world) const;
    void RigthDrag(Seed seed);
    void sendBack(int index);
    void hideLastJourney();

    Ref<ScrollRect> seedSR;
    ObjectRef seedBtns;
    /// Its children follow the finger.
    ObjectRef seedObjs;
    /// The frames, by `ChuanBoTyep`.
    std::vector<ObjectRef> bc2ds;
    std::vector<ObjectRef> paiziBtns;
    std::vector<ObjectRef> seedAnims;
    std::vector<ObjectRef> zhiwuAnims;

    DragState dragState = DragState::Realy;
    int nowDragSeed = 0;
    Seed LastSeed;
    std::vector<Seed> overSeed;
    RoutineRef m_slideHint;
};

}  // namespace lumo
