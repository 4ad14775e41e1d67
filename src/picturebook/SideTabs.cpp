/*
 * Slides tabs out from two columns and lets a second tap act on them. The toggle of a tab is the
 * only record that it is out: slide sets it together with the movement, and IconBtnClickAction
 * reads it to tell a first tap from a second. The settings and comment buttons are shown only
 * while a settings tab is out. A won stone brings its tab out by the same slide, with its own
 * timing.
 */
#include "picturebook/SideTabs.h"

#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/BookManager.h"

namespace lumo {
namespace {

// Pixels from the origin of a tab's column.
constexpr float kRest = 550;
constexpr float kOut = 620;
constexpr float kSettingRest = 540;
constexpr float kSettingOut = 645;

constexpr float kSlideTime = 0.5f;
constexpr float kOutTime = 3;

}  // namespace

LUMO_COMPONENT(SideTabs);

void SideTabs::fields(Fields& field) {
    field("leftIcon", leftIcon);
    field("rigthIcon", rigthIcon);
    field("settingButtons", settingButtons);
    field("commentButtons", commentButtons);
}

void SideTabs::bind(Ref<BookManager> book) {
    m_book = book;
    for (const ObjectRef& column : {leftIcon, rigthIcon}) {
        for (const ObjectRef& tab : column->children()) {
            // The position of a tab among its siblings is its type, so reordering the children in
            // the scene changes what they do.
            const auto iconType = static_cast<IconType>(tab->siblingIndex());
            BookTools::ButtonAddScaleAction(tab->component<Toggle>(),
                                            [this, iconType, tab] { IconBtnClickAction(iconType, tab); });
        }
    }
    for (const ObjectRef& button : settingButtons)
        BookTools::TriggerAddAction(button, AlertWndTools::openSysSettingWnd);
    for (const ObjectRef& button : commentButtons) BookTools::TriggerAddAction(button, AlertWndTools::openCommenWnd);
    setSettingAndCommentBtnEnable(false);
}

void SideTabs::IconBtnClickAction(IconType iconType, ObjectRef tab) {
    if (m_book->page_nowNum == 0 || !m_book->enableLeftAndRightIcon) return;
    if (const Ref<Toggle> toggle = tab->component<Toggle>(); toggle->isOn()) {
        // Only the toggle is cleared here; the tab itself slides back when the timer of the first
        // tap runs out.
        toggle->setOn(false);
        if (iconType == IconType::Life) m_book->backToLevelMenu();
        if (iconType == IconType::Stone) m_book->NewStoneShow();
        return;
    }

    // Every tab is sent to rest first, so that at most one stays out. The tapped one is among
    // them, but the slide that follows replaces its movement.
    for (const ObjectRef& column : {leftIcon, rigthIcon}) {
        for (const ObjectRef& other : column->children()) slide(other, kRest, false);
    }
    const bool setting = iconType == IconType::Setting;
    slide(tab, setting ? kSettingOut : kOut, true);
    setSettingAndCommentBtnEnable(setting);
    after(kOutTime, [this, tab, setting] {
        slide(tab, setting ? kSettingRest : kRest, false);
        setSettingAndCommentBtnEnable(false);
    });
}

void SideTabs::slide(ObjectRef tab, float distance, bool out) {
    // A movement still under way would pull the tab to its old goal, so it is ended before the new
    // one begins.
    Tween::killAll(tab);
    // The columns mirror each other: out at 620 means x = -620 in the left column and 620 in the
    // right one.
    Tween::moveLocalX(tab, tab->parent() == leftIcon ? -distance : distance, kSlideTime);
    tab->component<Toggle>()->setOn(out);
}

void SideTabs::setSettingAndCommentBtnEnable(bool enable) {
    for (const ObjectRef& button : settingButtons) button->setActive(enable);
    for (const ObjectRef& button : commentButtons) button->setActive(enable);
}

void SideTabs::StoneIconShow() {
    startRoutine(IEStoneIconShow());
}

Routine SideTabs::IEStoneIconShow() {
    const ObjectRef tab = rigthIcon->child(static_cast<int>(IconType::Stone));
    const ObjectRef sparkle = tab->find("sparkle");
    // The group is created on the first show and reused later. It is enabled only during the show,
    // which lasts 4 + 2 = 6 seconds.
    const Ref<SortingGroup> aboveReward = tab->getOrAdd<SortingGroup>();
    aboveReward->layer = "globalAnim";
    aboveReward->order = 1;
    slide(tab, kOut, true);
    sparkle->setActive(true);
    aboveReward->setEnabled(true);
    co_await seconds(4);
    BookTools::ObjScaleAnim(tab->find("face"), 1, 1.1f, 0.3f, 2);
    co_await seconds(2);
    slide(tab, kRest, false);
    sparkle->setActive(false);
    aboveReward->setEnabled(false);
}

}  // namespace lumo
