/*
 * Drives the mascot from skeleton clips, some of whose names are built from a number. The title
 * switches clips by state, while the feedback shows its dimmed holder for one clip, hides it and
 * then reports the number.
 */
#include "book/kit/TavoIt.h"

#include "book/kit/Kit.h"
#include "core/sound/PublickSoundsController.h"
#include "core/ui/ResMgr.h"

namespace lumo {

void TavoItTitle::init(ObjectRef parent, const std::string& animPath, Action onActiveComplete) {
    baseInit(Object::create("objAnimTavoItTitle", parent));
    m_onActiveComplete = std::move(onActiveComplete);
    m_sa.initFlash(m_obj, animPath);
}

void TavoItTitle::setState(State state, int no) {
    m_state = state;
    switch (state) {
        // Hiding through the wrapper also releases the input lock if the entrance clip is still
        // running.
        case State::Inactive: m_sa.setActive(false); break;
        case State::Active: Kit::playThenLoop(m_sa, "active", "active_idle", m_onActiveComplete); break;
        // Number 3 loops "active_idle_no_3", so the skeleton needs a clip for each number passed.
        case State::ActiveIdle: m_sa.playLoop("active_idle_no_" + std::to_string(no)); break;
    }
}

void TavoItFeedback::init(ObjectRef parent, const std::string& animPath, std::function<void(int)> onActiveComplete) {
    baseInit(createDimmedHolder("objAnimTavoItFeedback", parent));
    m_onActiveComplete = std::move(onActiveComplete);
    // The skeleton gets a child of its own because the wrapper shows and hides the object it is
    // bound to; the dimming belongs to the holder.
    m_sa.initFlash(Object::create("anim", m_obj), animPath);
    m_obj->setActive(false);
}

void TavoItFeedback::playAnim(int no) {
    m_obj->setActive(true);
    m_sa.play("active_no_" + std::to_string(no), [this, no] {
        // Hidden before the callback, so a callback that starts the next feedback does not have it
        // hidden again.
        m_obj->setActive(false);
        m_onActiveComplete(no);
    });
    if (no == LAST_NO) PublickSoundsController::Ins->PlayTavotVoice(PublickSoundsController::GetCurPage(), no);
}

ObjectRef createDimmedHolder(std::string name, ObjectRef parent) {
    const ObjectRef holder = Object::create(std::move(name), parent);
    ResMgr::load("Prefab/AlertWnd/WndBgMask", holder);
    return holder;
}

}  // namespace lumo
