#pragma once

#include "book/BookBindinger.h"
#include "book/BookView.h"
#include "core/app/GameApp.h"
#include "core/app/Singleton.h"

namespace lumo {

/// Finds the way through the main book. An even page lies on the left and the next odd one on the right; between those
/// two the book slides, to any other page it turns one paper. The page number changes at once. Input is locked until
/// the book has arrived and the page has focus; a move asked for meanwhile follows on the running one.
class BookMgr : public Singleton<BookMgr>, public Tracked {
public:
    /// Builds the book, closed, and gives its front cover focus.
    void init(ObjectRef gameNode);
    void setActive(bool active) { m_bookView.setActive(active); }

    /// After the last topic it goes on to the theme page.
    void nextPageAnim();
    void lastPageAnim();
    void toPageAnim(int pageNo);
    /// Without animation, sound or lock.
    void showPageFlash(int pageNo);

    int getCurPageNo() const { return m_curPageNo; }
    bool isMoving() const { return static_cast<bool>(m_inputHandle); }

    /// The level of the topic that the current page belongs to; elsewhere that of the picture book last chosen.
    int getCurGameTopicIndex() const;
    /// A topic's number is its level plus one.
    int getNextTopicNo() const { return getCurGameTopicIndex() + 2; }

    /// Remembers the current page as the one that a topic's games go back to.
    void tagCurGameChoosePage() { m_curGameChoosePageNo = m_curPageNo; }
    int getCurGameChoosePageNo() const { return m_curGameChoosePageNo; }

    /// Opens the stone page, and remembers where it was opened from.
    void toStonePageAnim();
    /// Goes back there.
    void retLastPageAnim();

private:
    void travelTo(int pageNo, bool forward);
    void takeStep();
    void onStepDone();
    void arrive();
    /// Has the pictures of the spread that a turn forward would make decoded while the child is on this one.
    void expectNextSpread() const;

    BookView m_bookView;
    int m_curPageNo = PageNo::kCover;
    int m_oldPageNo = PageNo::kGameSelect;
    int m_curGameChoosePageNo = PageNo::kGameSelect;

    /// The page that is centred once the running turn or slide has ended.
    int m_shownPageNo = PageNo::kCover;
    bool m_forward = true;
    InputHandle m_inputHandle;
    Ref<Page> m_focused;
};

}  // namespace lumo
