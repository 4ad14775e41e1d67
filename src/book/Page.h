#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/BaseUI.h"

namespace lumo {

/// The sides of a paper: A is a right-hand (odd) page, B a left-hand (even) one.
enum class EPageType { A, B };

/// A page of the main book: a layout made from the template `page`, on one side of a paper. The page that the reader
/// is looking at has focus; the others hear no page events and take no touches.
class Page : public BaseUI {
public:
    void onInit(ObjectRef root) override;

    /// Gives the layers the sorting orders from ten times this number up.
    virtual void onSetOrderIndex(int orderTenIndex);
    virtual void onFocus();
    virtual void onLoseFocus();

    bool getFocus() const { return m_focus; }

    /// Turns the content so that it reads properly on that side of its paper.
    void flip(EPageType side);
    /// The skeletons and pictures that its code loads and that neither its layout nor its record names, so that they
    /// are read ahead with them.
    virtual std::vector<std::string> loadsBeyondItsLayout() const { return {}; }

protected:
    ObjectRef m_page;
    ObjectRef m_uiBgLayer;
    ObjectRef m_animBackUILayer;
    ObjectRef m_uiLayer;
    ObjectRef m_animFrontUILayer;

private:
    void setFocus(bool focus);

    bool m_focus = false;
    /// The paper's margin, over the layers. Covers have none.
    ObjectRef m_frame;
};

/// A page that does nothing of its own accord.
class SimplePage : public Page {
public:
    /// The number under which a topic records this page as finished: 3 and 5 are its quizzes.
    virtual int getTopicGamePageIndex() const { return 0; }
};

/// The bus of the widgets in a page: as `EventMgr`, but a page hears these events only while it has focus.
namespace PageEventMgr {
void sendEvent(EUIEvent eId, const EventArgs& objs = {});
}

/// A class of page, as the page table and the papers hand it around. Null stands for no page.
using PageClass = std::unique_ptr<Page> (*)();

template <std::derived_from<Page> T>
std::unique_ptr<Page> makePage() {
    return std::make_unique<T>();
}

}  // namespace lumo
