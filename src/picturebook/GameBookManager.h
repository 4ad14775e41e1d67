#pragma once

#include "engine/anim/Animator.h"
#include "picturebook/BookManager.h"

namespace lumo {

class GameBookPage;
class GameTitle;

enum class OverAmimType { GetYe, Good, Stone };

/// Runs the picture book of `GameGloble::levelindex` in the game scene: its page set, the title cards and page-turn
/// buttons that travel with the spread, the mascot show, the popup after a quiz, and the next book.
class GameBookManager : public BookManager {
public:
    static inline Ref<GameBookManager> ins;

    /// The right answers of a five-stage quiz.
    static constexpr int kMascotStages = 5;

    /// Builds the game scene.
    static void buildScene();
    /// From now on the game scene opens this layout, whatever the level.
    static void useTestPageSet(std::string key);

    /// Null on the title and choice pages.
    Ref<GameBookPage> currentGamePage() const;
    bool isTopicGameOver() const;
    /// Locks or frees the page-turn button of that side, and the side tabs.
    void enableUISwitchBtn(bool enable, PagePosType side);

    /// Shows the mascot's progress at its start, or hides it.
    void TavotAwake(bool show);
    /// The mascot cheers for stage `index` (from 1) with input off, and then runs `action`, or ends the game after
    /// the fifth. If the child has just turned away from the quiz, the show waits for the return.
    void TavoShow(Action action, int index);

    // For the end of a page's game.
    ObjectRef overAnimOf(OverAmimType type) const { return overAnim.at(static_cast<size_t>(type)); }
    /// Offers the way on: the popup on a right page, the next-page button on a left one.
    void NextActivabtn();
    void RigthOverPopupShow(bool show) { rigthOverPopup->setActive(show); }
    /// Whether the next-page button beckons.
    void setLeftNextBtnState(bool tip);
    ObjectRef turnButton(PagePosType side) const { return side == PagePosType::Left ? leftNextBtn : rigthLastBtn; }

    void fields(Fields& field) override;

private:
    void onAwake() override;
    void onUpdate() override;
    void BookAwake() override;
    void BookUpdate() override;
    ObjectRef loadPageSet() override;
    void onLastPageReached() override { toNextTopicGame(); }
    std::vector<int> likelyTurns() const override;
    void showPages(bool show) override;
    void closeStoneView() override;

    void bindButtons();
    void dressSpread();
    /// A page is left only once its guide has been played.
    bool verifyChangePage() const;
    void LeftNextBtnAction();
    void rigthLastBtnction();
    void rigthNextBtnction();
    /// Where the popup's next button turns, the book's topic being open.
    int nextTurn() const;
    void toNextPageCore(int num);
    void toNextTopicGame();
    Routine NextGame();
    void TavoitTitleSetActive(int index);
    Routine IETavoShow(Action action, int index);

    ObjectRef leftNextBtn;
    ObjectRef rigthLastBtn;
    ObjectRef rigthOverPopup;
    ObjectRef rigthNextBtn;
    ObjectRef rigthRefreshBtn;
    Ref<GameTitle> iTime;
    Ref<GameTitle> QTime;
    std::vector<ObjectRef> overAnim;
    ObjectRef tavoitTitle;
    Ref<Animator> tavoitAnim;
    /// What is fixed to the screen above the pages: the over animations, the mascot and the guide hand.
    ObjectRef overlay;
    ObjectRef tips;
};

}  // namespace lumo
