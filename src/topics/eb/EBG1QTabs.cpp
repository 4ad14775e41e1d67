/*
 * Drives tab pages in which one focus flag decides what is seen. A page passes its focus on to its
 * title and its content, and the content slides its options in or puts them away. Taps change
 * nothing here directly: titles and options send events with their numbers, and the receiver
 * answers with setFocus(). The setFocus() methods skip a value that is already set, while
 * doFocus() applies it regardless.
 */
#include "topics/eb/EBG1QTabs.h"

#include "book/Page.h"
#include "engine/anim/Tween.h"

namespace lumo {

void EBG1QOption::init(ObjectRef obj, int pageNo, int optionNo) {
    baseInit(obj);
    m_pageNo = pageNo;
    m_optionNo = optionNo;
    m_clickArea = find("clickArea");
    UITools::TriggerAddAction(m_obj,
                              [this] {
                                  PageEventMgr::sendEvent(EUIEvent::EBG1QT_OPTION_ON_CHECKED, {m_pageNo, m_optionNo});
                              },
                              {.autoScale = true, .clickObj = m_clickArea});
    m_state = OPTION_STATE_NOR;
}

void EBG1QOption::enableInput(bool enabled) {
    UITools::enableInput(m_clickArea, enabled);
}

void EBG1QPageTitle::init(ObjectRef obj, int pageNo) {
    baseInit(obj);
    m_pageNo = pageNo;
    m_objFocus = find("focus");
    m_objLoseFocus = find("loseFocus");
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, [this] {
        // The title of the open page sends nothing, so a second tap on it can't start the slide
        // again.
        if (!m_focus) PageEventMgr::sendEvent(EUIEvent::EBG1QT_PAGE_TITLE_ON_CLICK, {m_pageNo});
    });
    // setFocus(false) would do nothing here, as m_focus is false from the start and the objects
    // would keep the state they were loaded with.
    doFocus(false);
}

void EBG1QPageTitle::doFocus(bool focus) {
    m_focus = focus;
    m_objFocus->setActive(focus);
    m_objLoseFocus->setActive(!focus);
}

void EBG1QPageTitle::setFocus(bool focus) {
    if (focus != m_focus) doFocus(focus);
}

void EBG1QPageTitle::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void EBG1QPageContent::init(ObjectRef obj, int pageNo) {
    baseInit(obj);
    m_pageNo = pageNo;
    m_objFocusBg = find("bgFocus");
    m_objLoseFocusBg = find("bgLoseFocus");
    m_objOptions = find("options");
    int optionNo = 0;
    for (const ObjectRef& option : m_objOptions->children()) m_options.emplace_back().init(option, pageNo, ++optionNo);
    // One panel width to the left of the resting place: with a width of 300, 500 - 300 gives 200.
    m_optionesDisappareX = m_optionesOrgPosX - m_objOptions->size.x;
    // m_focus starts as true, so this first call counts as losing focus and moves the options to
    // the hidden place just worked out. The next gain of focus then slides in from there.
    doFocus(false);
}

void EBG1QPageContent::doFocus(bool focus) {
    const bool wasFocus = std::exchange(m_focus, focus);
    m_objFocusBg->setActive(focus);
    m_objOptions->setActive(focus);
    m_objLoseFocusBg->setActive(!focus);
    if (wasFocus && !focus) {
        // A slide that is still running would go on moving the options after they are put away.
        Tween::killAll(m_objOptions);
        m_objOptions->localPosition.x = m_optionesDisappareX;
    } else if (!wasFocus && focus) {
        // Gives back a handle left from an earlier slide, which the next line would otherwise
        // overwrite.
        GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
        m_inputHandle = GameApp::getInstance()->disableInput(this);
        Tween::moveLocalX(m_objOptions, m_optionesOrgPosX, APPARE_STEP1_TIME).onComplete(this, [this] {
            GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
            PageEventMgr::sendEvent(EUIEvent::EBG1QT_PAGE_TITLE_ON_CLICK_ANIM_COMPLETE);
        });
    }
}

void EBG1QPageContent::setFocus(bool focus) {
    if (focus != m_focus) doFocus(focus);
}

void EBG1QPageContent::enableInput(bool enabled, int expIndex) {
    for (EBG1QOption& option : m_options) option.enableInput(enabled);
    if (expIndex >= 0 && expIndex < std::ssize(m_options)) m_options[expIndex].enableInput(!enabled);
}

void EBG1QPage::init(ObjectRef obj, int pageNo) {
    baseInit(obj);
    m_pageNo = pageNo;
    m_title.init(find("title"), pageNo);
    m_content.init(find("content"), pageNo);
    // Title and content have already dropped focus in their own init, so what this adds is hiding
    // the "content" object.
    doFocus(false);
}

void EBG1QPage::doFocus(bool focus) {
    m_focus = focus;
    m_title.setFocus(focus);
    m_content.setFocus(focus);
    m_obj->find("content")->setActive(focus);
}

void EBG1QPage::setFocus(bool focus) {
    if (focus != m_focus) doFocus(focus);
}

void EBG1QPage::enableInput(bool enabled, int expIndex) {
    m_title.enableInput(enabled);
    m_content.enableInput(enabled, expIndex);
}

}  // namespace lumo
