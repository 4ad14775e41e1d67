#pragma once

#include "picturebook/GameBookPage.h"

namespace lumo {

/// Tree rings. A tree opens on five rings, which are visited from the middle outwards; each shows the weather of its
/// year, and why it grew wide or narrow.
class TTPage04 : public GameBookPage {
public:
    void PageAwake() override;
    void RefreshGame() override;

    void fields(Fields& field) override;

private:
    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void guideStep(int tipsIndex) override;

    /// Back to the closed tree.
    void resetRings();
    Routine IEStartBtnShow();
    void offerRing(int index);
    void QuanBtnAction(int index);
    Routine IEQuanBtnAction(int index);
    Routine tellYear(int index);
    void IconDownEvent();

    void TiShiAnim(int index);
    void StopTishiAnim(int index);
    /// These show that ring's alone, or for `kNoRing` none.
    void showTint(int index);
    void showHighlight(int index);
    void showLine(int index);
    static constexpr int kNoRing = -1;

    Ref<Animator> TreeAnim;
    Ref<Animator> sceneAnim;
    /// For each ring, the line to its year.
    std::vector<Ref<Animator>> lineAnim;
    /// Each ring's picture tints it, and its first child is its highlight.
    std::vector<ObjectRef> quansBtn;
    /// Ring i lies between outlines i and i + 1.
    std::vector<ObjectRef> huanobjs;
    ObjectRef iconBtn;

    /// The ring tapped last.
    int nowIndex = 0;
};

}  // namespace lumo
