/*
 * Steps through a row of objects by sliding the current one out and its neighbour in, with the
 * index wrapping at both ends. Both carousels follow the same path in nextPage: change the index,
 * start two slides, leave the final visibility to a callback after MOVE_TIME, and report the index
 * without waiting for it. SwitchBar also has a title bounce and speak once it arrives, while
 * SwitchContent moves objects it was given and can jump without a slide.
 */
#include "book/kit/Carousels.h"

#include "book/kit/Kit.h"
#include "core/ui/UITools.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Graphics.h"

namespace lumo {
namespace {

constexpr float MOVE_TIME = 0.5f;
constexpr float MAX_SCALE = 1.1f;
constexpr float SCALE_TIME = 0.6f;

int neighbour(int index, bool forward, size_t count) {
    // Going back adds size - 1 instead of subtracting 1, so the dividend never turns negative:
    // from 0 of 4, (0 + 3) % 4 gives 3. The count must not be zero; in both callers at() throws
    // first on an empty list.
    const int size = static_cast<int>(count);
    return (index + (forward ? 1 : size - 1)) % size;
}

void slide(ObjectRef obj, float fromX, float toX) {
    obj->setActive(true);
    obj->localPosition.x = fromX;
    Tween::moveLocalX(obj, toX, MOVE_TIME);
}

}  // namespace

void SBImg::init(ObjectRef obj, const std::string& imgPath, const std::string& soundPath) {
    baseInit(obj);
    m_soundPath = soundPath;
    obj->getOrAdd<Image>();
    UITools::setImage(obj, imgPath);
    UITools::TriggerAddAction(obj, [this] { setState(STATE_TIP); });
}

void SBImg::setState(STATE state) {
    m_obj->setActive(state != STATE_NONE);
    if (state != STATE_TIP) return;
    UITools::playScale(m_obj, MAX_SCALE, SCALE_TIME);
    Kit::playSound(m_soundPath);
    // The callback is empty because only the lock is wanted, for as long as the bounce lasts.
    Kit::afterLocked(this, SCALE_TIME, {});
}

void SBImg::enableInput(bool enabled) {
    UITools::enableInput(m_obj, enabled);
}

void SwitchBar::init(ObjectRef obj, const std::vector<Cfg>& cfgs, std::function<void(int)> onValueChange) {
    baseInit(obj);
    m_onValueChange = std::move(onValueChange);
    m_objBtnLeft = find("btnLeft");
    m_objBtnRight = find("btnRight");
    m_objTitles = find("titles");
    UITools::TriggerAddAction(m_objBtnLeft, [this] { nextPage(DIR_LEFT); });
    UITools::TriggerAddAction(m_objBtnRight, [this] { nextPage(DIR_RIGHT); });
    for (const Cfg& cfg : cfgs) {
        // A deque keeps its elements in place as it grows at the end. The click handler set in
        // init holds the title's this, which would dangle if the titles moved.
        SBImg& title = m_sbImgs.emplace_back();
        // The size already counts the new title, so the names start at title1.
        title.init(Object::create("title" + std::to_string(m_sbImgs.size()), m_objTitles), cfg.imgPath, cfg.soundPath);
        title.setState(m_sbImgs.size() == 1 ? SBImg::STATE_IDEL : SBImg::STATE_NONE);
    }
}

void SwitchBar::nextPage(DIR dir) {
    SBImg& cur = m_sbImgs.at(m_curPageIndex);
    m_curPageIndex = neighbour(m_curPageIndex, dir == DIR_LEFT, m_sbImgs.size());
    SBImg& next = m_sbImgs[m_curPageIndex];

    const float left = m_objBtnLeft->localPosition.x;
    const float right = m_objBtnRight->localPosition.x;
    // The arrows' positions serve as the ends of the track: with DIR_LEFT the current title leaves
    // towards the left arrow and the next one sets out from the right arrow.
    slide(cur.getObj(), cur.getObj()->localPosition.x, dir == DIR_LEFT ? left : right);
    slide(next.getObj(), dir == DIR_LEFT ? right : left, m_objTitles->localPosition.x);
    Kit::afterLocked(this, MOVE_TIME, [&cur, &next] {
        cur.setState(SBImg::STATE_NONE);
        next.setState(SBImg::STATE_TIP);
    });
    if (m_onValueChange) m_onValueChange(m_curPageIndex);
}

void SwitchBar::enableInput(bool enabled) {
    enableInputBtnLeft(enabled);
    UITools::enableInput(m_objBtnRight, enabled);
    for (SBImg& title : m_sbImgs) title.enableInput(enabled);
}

void SwitchBar::enableInputBtnLeft(bool enabled) {
    UITools::enableInput(m_objBtnLeft, enabled);
}

void SwitchContent::init(ObjectRef obj, std::vector<ObjectRef> objTitles, std::function<void(int)> onValueChange) {
    baseInit(obj);
    m_objTitleParent = find("titles");
    m_objTitles = std::move(objTitles);
    m_onValueChange = std::move(onValueChange);
    for (const ObjectRef& content : m_objTitles) content->setScale(1);
    toOrg();
}

void SwitchContent::nextPage(DIR dir) {
    const ObjectRef cur = m_objTitles.at(m_curPageIndex);
    // From 0 of 3, a step to the right gives 2, or 1 with m_dirRightInc. The flag changes only the
    // index, not the direction of the slide.
    m_curPageIndex = neighbour(m_curPageIndex, dir == DIR_LEFT || m_dirRightInc, m_objTitles.size());
    const ObjectRef next = m_objTitles[m_curPageIndex];

    const float middle = m_objTitleParent->localPosition.x;
    const float way = dir == DIR_RIGHT ? 1 : -1;
    slide(cur, cur->localPosition.x, middle + way * distanceOut(cur));
    slide(next, middle - way * distanceOut(next), middle);
    Kit::afterLocked(this, MOVE_TIME, [cur, next] {
        // Hide first, then show: with a single content both are the same object, and it must end
        // up visible.
        cur->setActive(false);
        next->setActive(true);
    });
    if (m_onValueChange) m_onValueChange(m_curPageIndex);
}

void SwitchContent::setValue(int pageIndex) {
    m_curPageIndex = pageIndex;
    for (int index = 0; const ObjectRef& content : m_objTitles) {
        // Earlier slides have left contents off to the side, so each is put back at the origin. An
        // index out of range hides them all, and the next nextPage then throws in at().
        content->localPosition = {0, 0};
        content->setActive(index++ == pageIndex);
    }
}

float SwitchContent::distanceOut(ObjectRef content) const {
    // A box 600 wide, a content 200 wide and the default gap of 50 give 600 + 100 + 50 = 750.
    return m_objTitleParent->size.x + content->size.x / 2 + m_contetnDis;
}

}  // namespace lumo
