#pragma once

#include "engine/ui/ScrollRect.h"

namespace lumo {

/// An item of a scrolling list: a drag on it scrolls the list, a tap chooses it.
class SCCtrl : public PointerHandler {
public:
    void setScrollView(Ref<ScrollRect> scrollView) { m_svObj = scrollView; }
    void setClickAction(Action action) { m_clickAction = std::move(action); }

    bool takesPresses() const override { return true; }
    bool takesDrags() const override { return true; }
    void onPointerClick(const PointerEvent&) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void fields(Fields& field) override;

private:
    Ref<ScrollRect> m_svObj;
    bool m_drag = false;
    Action m_clickAction;
};

}  // namespace lumo
