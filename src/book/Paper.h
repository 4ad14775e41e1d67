#pragma once

#include <array>

#include "book/Page.h"

namespace lumo {

/// One sheet of the book with a page on either side. It turns about the binding: side A is seen while it lies to the
/// right, side B while it lies to the left. Only the page that is seen is active.
class Paper : public Tracked {
public:
    Paper(ObjectRef bookNode, std::string name);

    Ref<Page> getPage(EPageType side) const { return sideOf(side).page; }
    PageClass getPageType(EPageType side) const { return sideOf(side).type; }

    /// Replaces the page on that side with a new one of that class, or with none.
    void setPage(EPageType side, PageClass type);
    /// Lays it down with that side up, also out of a running turn.
    void setShow(EPageType side);
    /// Turns it over. `flipChange` runs as it stands upright.
    void filp(Action comp, Action flipChange = {});

    void setOrderIndex(int orderTenIndex);
    /// A paper that lies under another is not drawn, but its page goes on running.
    void setCovered(bool covered);
    /// Destroys its pages and its object.
    void clear();

private:
    struct Side {
        PageClass type = nullptr;
        Ref<Page> page;
    };

    const Side& sideOf(EPageType side) const { return m_sides[static_cast<size_t>(side)]; }
    void setAngle(float degrees);
    void activateShownPage();

    ObjectRef m_paperObj;
    std::array<Side, 2> m_sides;
    EPageType m_shown = EPageType::A;
};

}  // namespace lumo
