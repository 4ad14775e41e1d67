#pragma once

#include <set>
#include <vector>

#include "engine/base/Ranges.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Object.h"

namespace lumo {

class Picture;
class SideTabs;
class StongManager;

enum class PagePosType { Cover, Left, Right };
enum class BookGameState { Main, Game, Stone, Setting, SysSetting };

/// A book of pages that all exist at once. An even page lies on the left and the next odd one on the right; between
/// those two the book slides, and from a right page it turns a leaf. Each page is started when it first becomes
/// current.
class BookManager : public Component {
public:
    /// From a left page slides on by one, whatever `num` is; from a right page turns a leaf to the page `num` further.
    virtual void NextPage(int num);
    /// Slides back from a right page.
    void LastPage();
    /// Before the first frame: the page to open at.
    void openAt(int index) { page_nowNum = index; }
    bool isMoving() const { return m_moving; }

    /// Switches input off for `time` seconds. Holds may overlap: input returns when the last has ended, whatever has
    /// become of those who asked for them.
    void holdInput(float time);
    /// Switches input on, unless a hold is still running.
    void releaseInput();
    /// Input back at once, whatever was held: for a way on that is shown, which must take the child's first touch.
    void endInputHolds();

    /// Shows the stone collection in place of the pages.
    void NewStoneShow();
    /// Hides the pages behind the settings window, and shows them again.
    void setGameUIVisible(bool visible);
    /// Leaves for the main book's level menu.
    void backToLevelMenu();

    BookGameState gameState = BookGameState::Game;
    PagePosType pagePosType = PagePosType::Left;
    ObjectRef page_now;
    int page_nowNum = 0;
    std::vector<ObjectRef> pageArr_UI;

    /// Holds the spreads, and is slid to show a page.
    ObjectRef Book;
    ObjectRef Bookbg;
    ObjectRef gameObjParent;
    Ref<EventSystem> UIEventSystem;
    Ref<SideTabs> sideTabs;
    /// Whether the side tabs answer taps.
    bool enableLeftAndRightIcon = true;

    void fields(Fields& field) override;

protected:
    virtual void BookAwake();
    /// Makes `page_nowNum` the current page.
    virtual void BookUpdate();
    /// The tree whose children are the pages.
    virtual ObjectRef loadPageSet() = 0;
    virtual void onLastPageReached() {}
    /// The leaf turns that the child will most likely make from the current right page, as `NextPage` takes them;
    /// none where no turn leads to another spread.
    virtual std::vector<int> likelyTurns() const { return {}; }
    /// Fades in a part laid on the page that the turning leaf uncovers, where it would otherwise pop into view.
    void fadeInUnderLeaf(const ObjectRef& part) const;
    virtual void showPages(bool show);
    virtual void closeStoneView();

    void onStart() override { BookUpdate(); }
    void onDestroy() override;

private:
    void LoadGamePage();
    void loadStoneView();
    void PageChangeUpdate(int num);
    void onChangePageOver() const;
    void showSpread();
    /// A book's pictures together would take too much memory: those of the spread shown and the spreads beside it
    /// are kept decoded, and the others let go.
    void keepNearPicturesReady();
    /// The other page of the spread goes on playing its clips, but is not to talk over this one.
    void muteOtherPages() const;
    void beginMove();
    void slideOn();
    /// The page that a turn by `num` uncovers under the leaf, or null.
    ObjectRef uncoveredBy(int num) const;
    /// While the child is on a right page, the pages that the likely turns uncover are drawn out of sight, so that
    /// their pictures are uploaded in what frames leave of their budgets and each lies ready under the leaf.
    void readyUncoveredPages();
    void unparkUncoveredPages();
    bool isUncovered(const ObjectRef& page) const { return ranges::find(m_uncovered, page) != m_uncovered.end(); }
    void turnLeaf(int num);
    void showBackOfLeaf(int num);
    void layLeafDown();
    Routine IEEnableInput(float time);

    /// The pivot of the turning leaf, on the fold.
    ObjectRef rightPagebg;
    ObjectRef pages_Parent;
    ObjectRef stone;
    Ref<StongManager> m_stones;
    std::set<int> activationPageList;
    /// The left page that the turning leaf is about to cover.
    ObjectRef m_underLeaf;
    /// The pages that the likely turns will uncover, parked out of sight until a turn; then the one it uncovers.
    std::vector<ObjectRef> m_uncovered;
    bool m_moving = false;
    double m_inputDue = 0;
};

}  // namespace lumo
