#pragma once

#include <set>

#include "picturebook/GameBookPage.h"

namespace lumo {

/// The parts of a tree. Each of four cards plays its part's scene, and the page is over when all have been seen to
/// their end. Between scenes the apples and leaves can be picked.
class TTPage02 : public GameBookPage {
public:
    void PageAwake() override;
    void RefreshGame() override;

    void fields(Fields& field) override;
    bool onClipCall(std::string_view name, float argument) override;

private:
    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void guideStep(int tipsIndex) override;

    void CardBtnDownEvent(int index);
    void openCard(int index);
    void TreeBtnDownEvent(int index);
    /// Scene `index` has played to its end.
    void TreeAnimEvent(int index);
    bool hasEnded(int tree) const;
    void bindPicking(const std::vector<ObjectRef>& things, int tree);
    void setGuoYeBtnEnable(bool enable);
    void setCardsBeckon(bool beckon);

    Ref<Animator> cardButtonsShowAnim;
    // One of each for every part.
    std::vector<ObjectRef> cardButtons;
    std::vector<Ref<Animator>> cardAnims;
    std::vector<ObjectRef> treeBtns;
    std::vector<Ref<Animator>> TreeAnims;
    /// The apples and the leaves.
    std::vector<ObjectRef> guoObjs;
    std::vector<ObjectRef> yeObjs;

    /// The cards whose scene has been seen.
    std::set<int> overBtn;
};

}  // namespace lumo
