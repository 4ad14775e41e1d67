#pragma once

#include "engine/ui/Toggle.h"
#include "picturebook/GameBookPage.h"

namespace lumo {

/// The weather quiz: for each of five trees, the child turns one card a ring to the weather of that year, and presses
/// OK. A wide ring is a good year.
class TTPage05 : public GameBookPage {
public:
    void PageAwake() override;
    void PageStart() override;
    void RefreshGame() override;

    void fields(Fields& field) override;

private:
    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    /// Points at the card of that index, and after the last card at OK.
    void guideStep(int tipsIndex) override;

    void bindCard(int index);
    void bindRings(int tree);
    Routine SwitchTree();
    void layOutCards();
    void CardBtnAction(int index);
    void CardBtnToggleAction(bool isOn, int index);
    void OKBtnOnClick();
    void QuanDownEvent(bool goodYear);

    int yearCount() const;
    bool isRight(int card) const;
    /// The present tree's cards, and OK.
    void setAnswersEnable(bool enable);
    /// Colours that ring of the present tree alone; -1 colours none.
    void colorRing(int ring);

    /// The row of trees, one page apart.
    ObjectRef treesPos;
    ObjectRef OKBtn;
    /// A card's place, whose own picture shows when the tree has no such year, and the card on it.
    std::vector<Ref<Toggle>> cardsBtn;
    std::vector<Ref<Animator>> cardsBtnAnim;
    /// For each tree, the parent of its rings' colours.
    std::vector<ObjectRef> nianlunColor;

    /// One past the last tree once all are solved.
    int nowTreeIndex = 0;
};

}  // namespace lumo
