#pragma once

#include "picturebook/GameBookPage.h"

namespace lumo {

/// What is being dragged: a whole fruit, or one of its three parts.
enum class LifeFF03DragType { Null = -2, GuoWanZheng = -1, GuoSeed = 0, GuoPi = 1, GuoRou = 2, Dao = 3 };
enum class AnBanState { HasGuo, NullGuo };

/// Fruit on the board: a whole fruit dragged onto the chopping board opens, and its seed, peel and flesh are each
/// dragged into their own frame. Then the next fruit; the page is over when every fruit has been taken apart.
class LifeFFPage03 : public GameBookPage {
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
    void onUpdate() override { DragObj(); }

    /// Lays out the fruits for the next one to be taken.
    void GameUpdate();
    void WanZhengBtnsEventDown(int index);
    void FenLeiBtnsDragEvent(int index);
    void FenLeiBtnsEventUp(int index);
    void WanBtnDownEvnent(int index);

    void DragObj();
    void previewOpened(bool overBoard);
    void dropWhole();
    void dropPart();
    Routine fileSeedOrPeel(ObjectRef part, int frame);
    void fileInFrame(int frame);
    Routine IEInviokGameUpdate();
    void lift(ObjectRef thing);
    void setTouching(ObjectRef thing, bool touching);
    void setOrder(ObjectRef thing, int order);
    void sizeFrames(int hovered);
    int frameUnder(ObjectRef part) const;
    ObjectRef partOf(int index) const { return fenleiObjs.at(nowIndex)->child(index); }

    std::vector<ObjectRef> wanzhengObjs;
    std::vector<ObjectRef> wanzhengPoss;
    std::vector<ObjectRef> fenleiObjs;
    std::vector<ObjectRef> fenleiPoss;
    ObjectRef anBan;
    Ref<Animator> kuangAnim;
    std::vector<ObjectRef> kuangObj;
    ObjectRef dao;
    ObjectRef daoBtn;
    std::vector<ObjectRef> kuangColliders;
    std::vector<ObjectRef> wanzhengBtns;
    std::vector<ObjectRef> fenleiBtns;
    std::vector<ObjectRef> wanBtns;

    ObjectRef nowObj;
    float tweenTime = 0.3f;
    /// The fruit on the board, or -1.
    int nowIndex = -1;
    LifeFF03DragType nowDragType = LifeFF03DragType::Null;
    AnBanState anBanState = AnBanState::NullGuo;
    /// The fruits opened, in order, and the parts of the present one that are in their frames.
    std::vector<int> overGuoWanZhengBtn;
    std::vector<int> overFenLeiBtn;
    /// Tells a tap on a part from a drag.
    bool isDragFenleiBtns = false;
};

}  // namespace lumo
