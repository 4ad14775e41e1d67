#pragma once

#include <deque>

#include "book/Paper.h"

namespace lumo {

/// Which page of the open spread is in the middle of the screen.
enum class EPageDirType { Left, Right };

/// Two facing pages. Without a left page it stands for the closed book.
struct Spread {
    PageClass left = nullptr;
    PageClass right = nullptr;
};

/// The book on its table: two cover papers and at most three content papers, which carry the spread in view and the
/// one before it, so that turning back finds its pages as they were left. It knows no page numbers, and makes one move
/// at a time.
class BookView : public Tracked {
public:
    /// The book starts closed.
    void init(ObjectRef gameNode);
    void setCover(PageClass coverA, PageClass coverB, PageClass backCoverA, PageClass backCoverB);
    /// Put away, it lets go of its pages' pictures, as it is shown again only by `showPageFlash`.
    void setActive(bool active);

    /// Lays the book out at once with new pages, dropping a move that is running.
    void showPageFlash(Spread spread, EPageDirType centred);
    /// Turns one paper forward, and ends with the new left page centred.
    void turnPageNextAnim(Spread spread, Action done);
    /// Turns one paper back, and ends with the new right page, or the front cover, centred.
    void turnPageLastAnim(Spread spread, Action done);
    /// Slides to the other page of the spread.
    void moveBookAnim(EPageDirType centred, Action done);

    /// The page in the middle of the screen: the front cover while the book is closed.
    Ref<Page> getCurPage() const;
    /// The keys of the skeletons that its pages have loaded, once each.
    std::vector<std::string> skeletonsLoaded() const;

private:
    using PaperPtr = std::unique_ptr<Paper>;

    bool closed() const { return m_left < 0; }
    PaperPtr newPaper() const;
    void dropPaper(int index);
    /// Puts the spread's pages on the papers that carry it; that on the side of the `turning` paper is put on by what
    /// it returns, if anything.
    Action placeSpread(Spread spread, const Paper* turning = nullptr);
    /// `comingUp` is called a few frames into the turn, before the turn brings up the other side of the paper.
    void turn(Paper& paper, bool withCover, EPageDirType centred, Action done, Action comingUp = {});
    void resetPaperOrder(const Paper* turning, bool coverOnTop);
    void settle();
    /// The pictures of the spreads within `reach` of the one in view are kept ready for a turn; those of pages further
    /// away are let go of until they come near again.
    void keepNearPicturesReady(int reach) const;

    ObjectRef m_table;
    ObjectRef m_bookNode;
    PaperPtr m_coverPaper;
    PaperPtr m_coverBackPaper;
    /// From front to back.
    std::deque<PaperPtr> m_contPaper;
    /// The paper whose side B is the left page; the next one carries the right page. -1 while the book is closed.
    int m_left = -1;
    EPageDirType m_curDir = EPageDirType::Right;
};

}  // namespace lumo
