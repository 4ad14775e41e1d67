/*
 * Looks up the layers of a page's layout, numbers them for drawing, and ties touches and events to
 * one focus flag. `onInit` has to run first, as the other methods work on the objects that it
 * finds. Focus then acts in two places: the frame's blocker is off only while the page has it, and
 * `PageEventMgr` asks each page for the same flag before an event reaches it.
 */
#include "book/Page.h"

#include "core/ui/UITools.h"
#include "engine/draw/Graphics.h"
#include "engine/input/PointerHandler.h"

namespace lumo {

void Page::onInit(ObjectRef root) {
    BaseUI::onInit(root);
    const ObjectRef layout = getBindingObj();
    m_page = UITools::FindObjectInChild(layout, "page");
    m_uiBgLayer = UITools::FindObjectInChild(layout, "uiBgLayer");
    m_animBackUILayer = UITools::FindObjectInChild(layout, "animBackUILayer");
    m_uiLayer = UITools::FindObjectInChild(layout, "uiLayer");
    m_animFrontUILayer = UITools::FindObjectInChild(layout, "animFrontUILayer");
    m_frame = layout->find("frame");
}

// With 3, for instance, the four layers get 30 to 33 and the frame 34, which stays clear of the 40
// where the next number starts.
void Page::onSetOrderIndex(int orderTenIndex) {
    int order = orderTenIndex * 10;
    for (const ObjectRef& layer : {m_uiBgLayer, m_animBackUILayer, m_uiLayer, m_animFrontUILayer}) {
        layer->component<SortingGroup>()->layer = "game";
        layer->component<SortingGroup>()->order = order++;
    }
    if (!m_frame) return;
    m_frame->component<SortingGroup>()->layer = "game";
    m_frame->component<SortingGroup>()->order = order;
}

void Page::onFocus() {
    setFocus(true);
}

void Page::onLoseFocus() {
    setFocus(false);
}

void Page::setFocus(bool focus) {
    m_focus = focus;
    // A wide screen shows the facing page too, and its buttons count on being the current page.
    if (m_frame) m_frame->component<Blocker>()->setEnabled(!focus);
}

void Page::flip(EPageType side) {
    m_page->yaw = side == EPageType::A ? 0 : 180;
}

void PageEventMgr::sendEvent(EUIEvent eId, const EventArgs& objs) {
    EventMgr::getInstance().sendEvent(eId, objs, [](IEventListener& listener) {
        const Page* page = dynamic_cast<Page*>(&listener);
        // A listener that is no page passes the filter whatever has focus.
        return !page || page->getFocus();
    });
}

}  // namespace lumo
