/*
 * Keeps three reward overlays loaded under the global layer and plays them through one routine.
 * `init` must come before a play, which uses the loaded object unchecked. The owner and callback
 * wait in the reward until a timer of the clip's length hides the overlay.
 */
#include "core/anim/GlobalAnimMgr.h"

#include "core/app/GameApp.h"
#include "core/app/TimerMgr.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/ResMgr.h"
#include "core/ui/UITools.h"
#include "engine/anim/Animator.h"

namespace lumo {

void GlobalAnimMgr::init() {
    const ObjectRef layer = GameApp::getInstance()->getGlobalAnimLayer();
    for (Reward* reward : {&m_yeYi, &m_waWo, &m_getStone}) {
        // A repeated `init` keeps the objects already loaded and only hides them.
        if (!reward->obj) reward->obj = ResMgr::load("Prefab/page/comm/globalAnim/" + reward->layout, layer);
    }
    hideAnim();
}

void GlobalAnimMgr::playYeYi(Owner owner, Action onPlayOver) {
    play(m_yeYi, owner, std::move(onPlayOver));
}

void GlobalAnimMgr::playWaWo(Owner owner, Action onPlayOver) {
    play(m_waWo, owner, std::move(onPlayOver));
}

void GlobalAnimMgr::playGetStone(int index, Owner owner, Action onPlayOver) {
    const ObjectRef icon = UITools::FindObjectInChild(m_getStone.obj, "stoneIcon");
    // The picture is set before the overlay is shown; index 4 takes "image/stone/get/4".
    icon->component<Image>()->picture = ResMgr::loadRes("image/stone/get/" + std::to_string(index));
    play(m_getStone, owner, std::move(onPlayOver));
}

void GlobalAnimMgr::hideAnim() {
    for (Reward* reward : {&m_yeYi, &m_waWo, &m_getStone}) {
        if (reward->obj) reward->obj->setActive(false);
    }
}

void GlobalAnimMgr::play(Reward& reward, Owner owner, Action onPlayOver) {
    reward.obj->setActive(true);
    const auto animator = UITools::FindObjectInChild(reward.obj, reward.animatorChild)->component<Animator>();
    animator->play(reward.clip);
    reward.owner = owner;
    reward.onPlayOver = std::move(onPlayOver);
    AAudioMgr::getInstance().playSound(reward.voice, AAudioMgr::SOUND_TYPE_ONLY);

    const auto finish = [&reward] {
        reward.obj->setActive(false);
        // Emptied before the call, because the callback may play the same reward and store a new
        // one. The owner is tested now, at the end of the clip.
        const Action pending = std::exchange(reward.onPlayOver, {});
        if (pending && reward.owner) pending();
    };
    // The timer belongs to this manager, not to the caller's owner, so the overlay is hidden even
    // if that owner has gone.
    TimerMgr::getInstance().AddTimerTask(this, finish, animator->clipLength(reward.clip));
}

}  // namespace lumo
