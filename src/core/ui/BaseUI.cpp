/*
 * Registers pages for events from `onInit` to `onDestroy`, and ties each widget to the page of its
 * object.
 */
#include "core/ui/BaseUI.h"

#include "core/ui/UIMgr.h"

namespace lumo {

void BaseUI::onInit(ObjectRef) {
    EventMgr::getInstance().addEventListener(this);
}

void BaseUI::onDestroy() {
    EventMgr::getInstance().removeEventListener(this);
}

void UIWidget::baseInit(ObjectRef obj) {
    m_obj = obj;
    UIMgr::getInstance().tieToPage(*this, obj);
}

}  // namespace lumo
