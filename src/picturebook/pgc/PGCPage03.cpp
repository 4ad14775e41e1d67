/*
 * Runs a matching game over five plants in turn, where leaves dragged from a sliding strip are
 * accepted if the plant wants their shape. GameUpdate sets up the plant at nowIndex, the drag
 * handlers share one leaf through nowDragObj, dragLeafIndex and dragState, and DropSeed either
 * places it or sends it back. Once the last wanted leaf is placed, RigthAction plays the finish,
 * moves nowIndex on and hands the book a callback to GameUpdate. Leaf numbers index both the strip
 * buttons and the draggable pictures, while an outline is found by its position in the plant's
 * list.
 */
#include <algorithm>

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/anim/Tween.h"
#include "engine/base/Ranges.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollRect.h"
#include "picturebook/DragCollider.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/pgc/LifePGCSounds.h"

namespace lumo {
namespace {

using enum LifePGCSoundType;
using enum SoundPlayType;

/// The leaves by shape: heart, needle, fan, hand, strip, round and egg. Each plant's list is in the order of its
/// outlines.
const std::array<std::vector<int>, 5> kSceneLeafData{{{6}, {0, 3}, {1, 3, 6}, {2, 4, 6}, {0, 2, 4, 5}}};
// The one leaf that the first plant wants, so the guided drag can succeed.
constexpr int kGuidedLeaf = 6;

constexpr float kTitleTime = 3.5f;
constexpr float kTitleWait = 4.5f;
constexpr float kStripOut = 2048;
constexpr float kStripTime = 1;
constexpr Vec2 kButtonRest{178, 178};
constexpr Vec2 kButtonNamed{198, 198};
constexpr float kLeafInStrip = 0.75f;
constexpr float kLeafHeld = 0.825f;
constexpr float kFlyBack = 0.5f;

// Pads the scene number to two digits: kind "HW" and scene 3 give "chuxian_HW03_Animation".
std::string clipName(std::string_view kind, int scene) {
    return "chuxian_" + std::string(kind) + (scene < 10 ? "0" : "") + std::to_string(scene) + "_Animation";
}

/// Five plants have lost their leaves. The child drags the leaves of the right shapes from a strip onto each.
class PGCPage03 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("leafObjs", leafObjs);
        field("sceneAnims", sceneAnims);
        field("leafSR", leafSR);
        field("leafBtns", leafBtns);
        field("m_objScrollView", m_objScrollView);
        field("sceneCollier", sceneCollier);
        field("leafPoss", leafPoss);
    }

private:
    enum GuideStep { TapLeaf, DragLeaf, LeafPlaced };

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_PGC03; }

    void PlayTitleSound() override {
        // The strip does not scroll during the guide, so the guided button stays where the hand
        // points.
        leafSR->setEnabled(!guiding());
        sayTitle(LifePGC03_TitleVoice, kTitleTime, Only);
    }

    void setBtnsEnable(bool enable) override {
        // Buttons of leaves already on the plant stay off even when the others are switched on.
        for (int i = 0; i < std::ssize(leafBtns); ++i) setTrigger(leafBtns[i], enable && !placed(i));
        leafSR->setEnabled(enable);
    }

    void PageAwake() override {
        GameBookPage::PageAwake();
        for (int i = 0; i < std::ssize(leafBtns); ++i) {
            const Ref<EventTrigger> trigger = BookTools::AddTriggerComp(leafBtns[i]);
            trigger->add(PointerEventType::BeginDrag, this, [this, i](const PointerEvent&) { LeafBtnOnDownEvent(i); });
            // Only the start of a drag names the leaf; moving and releasing work on the members it
            // set and need no index.
            trigger->add(PointerEventType::Drag, this, [this](const PointerEvent& e) { DragSeed(e.world()); });
            trigger->add(PointerEventType::EndDrag, this, [this](const PointerEvent&) { DropSeed(); });
            trigger->add(PointerEventType::Click, this, [this, i](const PointerEvent&) { SeedBtnOnClick(i); });
            leafObjs[i]->setActive(false);
        }
        for (const ObjectRef& slots : leafPoss) {
            slots->setActive(false);
            for (const ObjectRef& slot : slots->children()) setSlot(slot, 0, 0);
        }
        showScene(0, false);
        // The strip waits out at x = 2048 until the title is over and IEStartBtnOnClick slides it
        // to 0.
        m_objScrollView->localPosition.x = kStripOut;
        leafSR->onValueChanged.connect(this, [this](Vec2) { leafSRChangeValueEvent(); });
    }

    void PageStart() override {
        GameBookPage::PageStart();
        book().TavotAwake(true);
    }

    void onUpdate() override {
        // A drop behind a window is no drop.
        sceneCollier->component<BoxCollider>()->setEnabled(!AlertWndMgr::getInstance().isShowingWnd());
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(kTitleWait);
        GameUpdate();
        Tween::moveLocalX(m_objScrollView, 0, kStripTime);
        co_await IEGameInputControll(TapLeaf, kStripTime);
    }

    void guideStep(int tipsIndex) override {
        const ObjectRef button = leafBtns[kGuidedLeaf];
        if (tipsIndex == TapLeaf) {
            // GameUpdate switched all the strip's buttons off for the guide; this one alone is
            // opened again.
            setTrigger(button, true);
            pointAt(button);
        } else if (tipsIndex == DragLeaf) {
            TipsManager::ins->TipsSlideActionEx(button->position(), sceneCollier->position(), leafObjs[kGuidedLeaf]);
        } else if (tipsIndex == LeafPlaced) {
            finishGuide();
        }
    }

    void showScene(int index, bool play) {
        for (int i = 0; i < std::ssize(sceneAnims); ++i) {
            sceneAnims[i]->object()->setActive(i == index);
            sceneAnims[i]->setBool(AnimatorValue::isPlay, i == index && play);
            // Outlines belong to a plant in play, so the still plant shown before the start has
            // none.
            leafPoss[i]->setActive(i == index && play);
        }
    }

    void GameUpdate() {
        // Must come before setBtnsEnable below, which keeps the buttons of placed leaves off.
        nowleaf.clear();
        nowDragObj = {};
        dragState = DragState::Realy;
        sceneAnims[nowIndex]->reset();
        showScene(nowIndex, true);
        leafSRChangeValueEvent();
        for (int i = 0; i < std::ssize(leafBtns); ++i) {
            leafBtns[i]->child(1)->setActive(true);
            leafObjs[i]->setActive(false);
        }
        setBtnsEnable(!guiding());
        startRoutine(IEGameUpdate());
    }

    // The outlines stay invisible until the plant's entrance clip has run, and input is held for
    // as long. Only child 0 of a slot fades in here; child 1, the leaf, waits for placeLeaf.
    Routine IEGameUpdate() {
        const ObjectRef slots = leafPoss[nowIndex];
        for (const ObjectRef& slot : slots->children()) setSlot(slot, 0, 0);
        const float appearing = BookTools::GetClipLength(sceneAnims[nowIndex], clipName("C", nowIndex));
        book().holdInput(appearing);
        co_await seconds(appearing);
        for (const ObjectRef& slot : slots->children()) Tween::fade(slot->child(0), 1, 0.5f);
    }

    static void setSlot(ObjectRef slot, float outline, float leaf) {
        slot->child(0)->color.a = outline;
        slot->child(1)->color.a = leaf;
    }

    bool placed(int leaf) const { return ranges::find(nowleaf, leaf) != nowleaf.end(); }
    // nowIndex stands at 5 after the last plant, one past the table, so it is capped at 4 to keep
    // at() from throwing.
    const std::vector<int>& wanted() const { return kSceneLeafData.at(std::min<size_t>(nowIndex, 4)); }

    // Returns the buttons to their resting size. Besides scrolling, a tap and a drag also call
    // this first, so that the button named before shrinks again.
    void leafSRChangeValueEvent() {
        hideHand();
        for (const ObjectRef& button : leafBtns) {
            button->size = kButtonRest;
            for (const int part : {0, 1}) Tween::scale(button->child(part), kLeafInStrip, 0.1f);
        }
    }

    void SeedBtnOnClick(int index) {
        if (dragState == DragState::Ing) return;
        leafSRChangeValueEvent();
        const ObjectRef button = leafBtns[index];
        // Read after the reset above, so it is 178; half way through the tween the size is 188.
        const Vec2 from = button->size;
        Tween::value(button, 0, 1, 0.3f, [button, from](float f) { button->size = glm::mix(from, kButtonNamed, f); });
        for (const int part : {0, 1}) Tween::scale(button->child(part), 1, 0.3f);
        GameInputControll(DragLeaf, 0);
        play(LifePGC03_LeafName, index, Only);
    }

    void LeafBtnOnDownEvent(int index) {
        // A leaf in the hand or on its way back is still active, so a second drag is refused until
        // it has gone.
        if (nowDragObj && nowDragObj->activeSelf()) return;
        if (placed(index)) return;
        play(PublicSoundType::UserOnClick);
        leafSRChangeValueEvent();
        GameInputControll(DragLeaf, 0);
        dragState = DragState::Ing;
        for (const ObjectRef& leaf : leafObjs) {
            Tween::killAll(leaf);
            leaf->setActive(false);
            leaf->setScale(kLeafInStrip);
        }
        // The button stands empty while its leaf is out; ErrorAction or the next GameUpdate brings
        // the picture back.
        leafBtns[index]->child(1)->setActive(false);
        dragLeafIndex = index;
        nowDragObj = leafObjs[index];
        nowDragObj->setPosition(leafBtns[index]->position());
        nowDragObj->setActive(true);
        Tween::scale(nowDragObj, kLeafHeld, 0.3f);
    }

    void DragSeed(Vec2 pointer) {
        if (dragState == DragState::Ing && nowDragObj) nowDragObj->setPosition(pointer);
    }

    void DropSeed() {
        // This also swallows the release of a drag that was refused while another leaf was flying
        // back.
        if (dragState != DragState::Ing || !nowDragObj) return;
        dragState = DragState::Realy;
        // wanted() returns a reference to the fixed table, so iterators from separate calls can be
        // compared. At nowIndex 2 the list is {1, 3, 6}: leaf 3 is found at position 1 and fills
        // outline 1.
        const auto slot = ranges::find(wanted(), dragLeafIndex);
        // Touching the plant's collider is enough; the leaf need not hit its own outline.
        const bool onPlant = nowDragObj->component<DragCollider>()->now_collider == sceneCollier;
        if (onPlant && slot != wanted().end() && !placed(dragLeafIndex)) {
            placeLeaf(static_cast<int>(slot - wanted().begin()));
        } else {
            ErrorAction();
        }
    }

    void placeLeaf(int slotIndex) {
        GameInputControll(LeafPlaced, 0);
        nowDragObj->setActive(false);
        // Placed, it stays out of the strip until the next plant.
        setTrigger(leafBtns[dragLeafIndex], false);
        const ObjectRef slot = leafPoss[nowIndex]->child(slotIndex);
        Tween::fade(slot->child(0), 0, 0.5f);
        Tween::fade(slot->child(1), 1, 0.5f);
        play(PublicSoundType::DragObjInKuang);
        nowleaf.push_back(dragLeafIndex);
        // Comparing sizes suffices, because DropSeed lets through only wanted leaves that are not
        // yet placed.
        if (nowleaf.size() < wanted().size()) return;
        sceneAnims[nowIndex]->setTrigger(AnimatorValue::isTrigger);
        nowleaf.clear();
        startRoutine(RigthAction());
    }

    void ErrorAction() {
        play(LifePGC03_errorBack);
        const ObjectRef leaf = nowDragObj;
        const ObjectRef button = leafBtns[dragLeafIndex];
        // Input is held for exactly as long as the leaf flies.
        GameInputControll(kNoStep, kFlyBack);
        // The callback keeps its own leaf and button, so it does not depend on what nowDragObj and
        // dragLeafIndex hold half a second later.
        Tween::move(leaf, button->position(), kFlyBack).onComplete(this, [leaf, button] {
            leaf->setActive(false);
            button->child(1)->setActive(true);
        });
    }

    Routine RigthAction() {
        const bool last = nowIndex + 1 == std::ssize(kSceneLeafData);
        if (last) closeGame();
        // The clip's name is built from nowIndex, so its length must be taken before the index
        // moves on. The added second keeps the finished plant in view a little longer.
        const float finishing = BookTools::GetClipLength(sceneAnims[nowIndex], clipName("HW", nowIndex)) + 1;
        book().holdInput(finishing);
        co_await seconds(finishing);
        ++nowIndex;
        book().TavoShow([this] { GameUpdate(); }, nowIndex);
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        book().TavotAwake(true);
        // GameUpdate reads the index, which a finished round has left at 5, so it is reset first.
        nowIndex = 0;
        GameUpdate();
    }

    std::vector<ObjectRef> leafObjs;
    std::vector<Ref<Animator>> sceneAnims;
    Ref<ScrollRect> leafSR;
    std::vector<ObjectRef> leafBtns;
    /// The strip, which slides in.
    ObjectRef m_objScrollView;
    ObjectRef sceneCollier;
    /// For each plant, its outlines: the empty one, and the leaf in it.
    std::vector<ObjectRef> leafPoss;

    // Ing from an accepted drag until its release, otherwise Realy.
    DragState dragState = DragState::Realy;
    int nowIndex = 0;
    int dragLeafIndex = 0;
    ObjectRef nowDragObj;
    // Numbers of the leaves placed on the current plant, without duplicates; emptied as soon as
    // the plant is complete.
    std::vector<int> nowleaf;
};
LUMO_COMPONENT(PGCPage03);

}  // namespace
}  // namespace lumo
