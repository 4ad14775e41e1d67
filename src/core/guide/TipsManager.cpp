/*
 * Shows one guide hint at a time, using two hands that live under a shared holder. The plain tap,
 * follow and slide calls go through showHand, which first ends the running hint by way of
 * TipsSetActive and then places and shows one hand. The variants with a type ask the user data
 * first whether that guide was played. Showing a hint does not mark it as played; that takes a
 * separate SaveTipsType.
 */
#include "core/guide/TipsManager.h"

#include "core/data/DataManager.h"
#include "core/ui/ResMgr.h"
#include "engine/anim/Animator.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/Physics.h"

namespace lumo {
namespace {

constexpr char TIP_LAYOUT_PATH[] = "Prefab/old/click";
constexpr size_t kTapHand = 0;
constexpr size_t kSlideHand = 1;
constexpr float kSlideTime = 2;
constexpr float kGhostAlpha = 0.5f;
/// Above every page and popup, below the rewards and the windows.
constexpr int kSortingOrder = 10'000;

template <class T>
void strip(ObjectRef tree) {
    for (const Ref<T>& component : tree->components<T>(true)) component->destroy();
}

/// A picture of `obj` that takes no part in the game.
ObjectRef makeGhost(ObjectRef obj, ObjectRef parent) {
    const ObjectRef ghost = obj->clone(obj->parent());
    // The copy loses its handlers and colliders so that it neither takes input nor touches
    // anything, and its sorting groups so that the holder's group decides its order.
    strip<PointerHandler>(ghost);
    strip<ContactListener>(ghost);
    strip<Collider>(ghost);
    strip<SortingGroup>(ghost);
    ghost->name = "tipTempObj";
    ghost->color = {1, 1, 1, kGhostAlpha};
    ghost->setParent(parent);
    // First among the siblings, so that the hands, created earlier, are drawn over it.
    ghost->setSiblingIndex(0);
    ghost->setActive(true);
    return ghost;
}

}  // namespace

// The holder hangs below the parent given to initTips, which need not be this component's object,
// so it is destroyed explicitly.
void TipsManager::onDestroy() {
    if (m_holder) m_holder->destroy();
}

void TipsManager::initTips(ObjectRef parent) {
    if (m_holder) m_holder->destroy();
    m_holder = Object::create("tips", parent);
    const Ref<SortingGroup> group = m_holder->add<SortingGroup>();
    group->layer = "game";
    group->order = kSortingOrder;
    for (ObjectRef& hand : tips) hand = ResMgr::load(TIP_LAYOUT_PATH, m_holder);
    // Both hands come from the same layout; the slide hand must not tap while it moves.
    for (const Ref<Animator>& tapping : tips[kSlideHand]->components<Animator>(true)) tapping->setEnabled(false);
    TipsSetActive(false);
}

// The common reset: it also stops the slide and removes the copy, and it clears isTipsing even
// when the hands are shown.
void TipsManager::TipsSetActive(bool active) {
    isTipsing = false;
    tween.kill();
    if (tipTempObj) tipTempObj->destroy();
    for (const ObjectRef& hand : tips) {
        if (hand) hand->setActive(active);
    }
}

ObjectRef TipsManager::showHand(size_t hand, Vec2 position) {
    if (!m_holder) initTips(object());
    TipsSetActive(false);
    // Must follow TipsSetActive, which clears the flag.
    isTipsing = true;
    tips[hand]->setPosition(position);
    tips[hand]->setActive(true);
    return tips[hand];
}

void TipsManager::TipsClickAction(Vec2 position) {
    showHand(kTapHand, position);
}

void TipsManager::TipsClickAction(Vec2 position, TipsEventType type) {
    IsPlayed(type) ? TipsSetActive(false) : TipsClickAction(position);
}

void TipsManager::UpdateTips(Vec2 position) {
    if (tips[kTapHand]) tips[kTapHand]->setPosition(position);
}

void TipsManager::TipsFollowAction(Vec2 position) {
    showHand(kSlideHand, position);
}

void TipsManager::TipsSlideAction(Vec2 start, Vec2 end, int loop) {
    const ObjectRef hand = showHand(kSlideHand, start);
    // The tween works in the holder's local space, while `end` is a world position. An endless
    // loop does not complete, so such a hint stays until another call ends it.
    tween = Tween::moveLocal(hand, m_holder->toLocal(end), kSlideTime)
                .ease(Ease::InOutSine)
                .loops(loop)
                .onComplete(this, [this] { TipsSetActive(false); });
}

void TipsManager::TipsSlideAction(Vec2 start, Vec2 end, TipsEventType type, int loop) {
    IsPlayed(type) ? TipsSetActive(false) : TipsSlideAction(start, end, loop);
}

void TipsManager::TipsSlideActionEx(Vec2 start, Vec2 end, ObjectRef obj, int loop) {
    // Comes first, because it destroys the previous copy and creates the tween that the new copy
    // follows.
    TipsSlideAction(start, end, loop);
    tipTempObj = makeGhost(obj, m_holder);
    const Action follow = [this] { tipTempObj->localPosition = tips[kSlideHand]->localPosition; };
    // Run once at once, so that the copy does not wait at the original's place for the first
    // update. The local positions match because hand and copy share the holder as parent.
    follow();
    tween.onUpdate(tipTempObj, follow);
}

void TipsManager::SaveTipsType(TipsEventType type) {
    DataManager::Ins().SetAddTipsEventType(type);
}

bool TipsManager::IsPlayed(TipsEventType type) {
    return DataManager::Ins().isPlayTips(type);
}

std::optional<Vec2> TipsManager::pointsAt() const {
    for (const ObjectRef& hand : tips) {
        // A hand under a hidden parent does not count. If both hands are shown, the tap hand wins.
        if (hand && hand->activeInHierarchy()) return hand->position();
    }
    return {};
}

}  // namespace lumo
