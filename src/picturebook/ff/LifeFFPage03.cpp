/*
 * Runs a drag game in which a fruit is opened on a board and its three parts are sorted into
 * frames. The begin-drag handlers only choose and lift a thing; DragObj, called from onUpdate,
 * then moves it, shows what it hovers over and, on release, hands it to dropWhole or dropPart.
 * nowDragType says whether something is held, nowIndex which fruit is in play, and anBanState
 * whether the board is taken. After each filed part a delayed check either lays out the next fruit
 * through GameUpdate, ends the page, or does nothing because parts remain.
 */
#include "picturebook/ff/LifeFFPage03.h"

#include <algorithm>

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/anim/Tween.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "picturebook/DragCollider.h"
#include "picturebook/ff/LifeFFSounds.h"

namespace lumo {
namespace {

using enum LifeFFSoundType;

constexpr float kTitleTime = 4;
constexpr int kResting = 1;
constexpr int kLifted = 6;
constexpr float kHeld = 1.1f;
constexpr float kFrameTime = 0.3f;
constexpr float kHovered = 1.1f;
/// A part that is filed drops in from above its frame: pixels.
constexpr Vec2 kDropFrom{0, 150};
constexpr Vec2 kDropTo{0, 40};
// Must stay longer than tweenTime: a seed is filed only after its drop, and fileInFrame still
// needs nowIndex, which GameUpdate sets back to -1.
constexpr float kNextFruit = 1.5f;
constexpr int kParts = 3;
// Part numbers serve as child index, button index, frame index and LifeFF03DragType value alike,
// so these orders must agree: 0 seed, 1 peel, 2 flesh.
constexpr int kFlesh = 2;
constexpr int kPeel = 1;

// Stops the running tweens first, so that an earlier scaling, or a slide home when the thing is
// caught again, does not pull against the new one.
Tween resize(ObjectRef thing, float scale, float time) {
    Tween::killAll(thing);
    return Tween::scale(thing, scale, time);
}

}  // namespace

LUMO_COMPONENT(LifeFFPage03);

void LifeFFPage03::fields(Fields& field) {
    GameBookPage::fields(field);
    field("wanzhengObjs", wanzhengObjs);
    field("wanzhengPoss", wanzhengPoss);
    field("fenleiObjs", fenleiObjs);
    field("fenleiPoss", fenleiPoss);
    field("anBan", anBan);
    field("kuangAnim", kuangAnim);
    field("kuangObj", kuangObj);
    field("dao", dao);
    field("daoBtn", daoBtn);
    field("kuangColliders", kuangColliders);
    field("wanzhengBtns", wanzhengBtns);
    field("fenleiBtns", fenleiBtns);
    field("wanBtns", wanBtns);
    field("tweenTime", tweenTime);
}

void LifeFFPage03::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_FF03;
}

void LifeFFPage03::PageAwake() {
    GameBookPage::PageAwake();
    for (int i = 0; i < std::ssize(wanzhengBtns); ++i) {
        BookTools::TriggerAddAction(
            wanzhengBtns[i], [this, i] { WanZhengBtnsEventDown(i); }, PointerEventType::BeginDrag);
        setTrigger(wanzhengBtns[i], false);
    }
    for (int i = 0; i < std::ssize(fenleiBtns); ++i) {
        // Parts listen for the release as well as the drag, because a part that is only tapped
        // says its name.
        BookTools::TriggerAddAction(
            fenleiBtns[i], [this, i] { FenLeiBtnsEventUp(i); }, PointerEventType::Up);
        BookTools::TriggerAddAction(
            fenleiBtns[i], [this, i] { FenLeiBtnsDragEvent(i); }, PointerEventType::BeginDrag);
        setTrigger(fenleiBtns[i], false);
    }
    // The knife is only there to be looked at.
    BookTools::TriggerAddAction(daoBtn, [] {});
    setTrigger(daoBtn, false);
    overGuoWanZhengBtn.clear();
    overFenLeiBtn.clear();
    for (int i = 0; i < std::ssize(fenleiObjs); ++i) {
        for (int part = 0; part < kParts; ++part) {
            fenleiObjs[i]->child(part)->setPosition(fenleiPoss[i]->child(part)->position());
            setTouching(fenleiObjs[i]->child(part), false);
        }
    }
    for (const ObjectRef whole : wanzhengObjs) setTouching(whole, false);
    for (int i = 0; i < std::ssize(wanBtns); ++i)
        BookTools::TriggerAddAction(wanBtns[i], [this, i] { WanBtnDownEvnent(i); });
}

Routine LifeFFPage03::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    GameUpdate();
    co_await IEGameInputControll(0, 0);
}

void LifeFFPage03::PlayTitleSound() {
    sayTitle(LifeFF03_TitleVoice, kTitleTime, SoundPlayType::Only);
}

void LifeFFPage03::setBtnsEnable(bool enable) {
    setTriggers(fenleiBtns, enable);
    setTriggers(wanzhengBtns, enable);
    setTrigger(daoBtn, enable);
}

// Used for the first layout, for each next fruit and for a replay. Fruits listed in
// overGuoWanZhengBtn stay hidden with their buttons off: with 1 in the list, fruit 1 is gone and
// the others return to their places.
void LifeFFPage03::GameUpdate() {
    nowIndex = -1;
    for (int i = 0; i < std::ssize(wanzhengObjs); ++i) {
        const ObjectRef whole = wanzhengObjs[i];
        const bool done = ranges::find(overGuoWanZhengBtn, i) != overGuoWanZhengBtn.end();
        setTrigger(wanzhengBtns[i], !done);
        // A slide home may still be running; left alive, it would move the fruit again after its
        // position is set.
        Tween::killAll(whole);
        whole->setPosition(wanzhengPoss[i]->position());
        whole->setActive(!done);
        // previewOpened hides this child while the fruit is shown open, so it has to come back
        // here.
        whole->child(0)->setActive(true);
        setOrder(whole, kResting);
        whole->setScale(1);
    }
    for (int i = 0; i < std::ssize(fenleiObjs); ++i) {
        fenleiObjs[i]->setActive(false);
        for (int part = 0; part < kParts; ++part) {
            const ObjectRef piece = fenleiObjs[i]->child(part);
            Tween::killAll(piece);
            piece->setPosition(fenleiPoss[i]->child(part)->position());
            piece->setScale(1);
            setOrder(piece, kResting);
            piece->setActive(true);
        }
    }
    // No fruit lies on the board, so there are no parts to take.
    setTriggers(fenleiBtns, false);
    overFenLeiBtn.clear();
    nowDragType = LifeFF03DragType::Null;
    anBanState = AnBanState::NullGuo;
    setTrigger(daoBtn, true);
}

void LifeFFPage03::guideStep(int tipsIndex) {
    if (tipsIndex == 0) {
        for (int i = 1; i < std::ssize(wanzhengBtns); ++i) setTrigger(wanzhengBtns[i], false);
        setTrigger(wanzhengBtns[0], true);
        TipsManager::ins->TipsSlideAction(wanzhengBtns[0]->position(), anBan->position());
    } else if (tipsIndex >= 1 && tipsIndex <= kParts) {
        const int part = tipsIndex - 1;
        setTriggers(wanzhengBtns, false);
        setTriggers(fenleiBtns, false);
        setTrigger(fenleiBtns[part], true);
        TipsManager::ins->TipsSlideAction(fenleiBtns[part]->position(), kuangColliders[part]->position());
    }
}

void LifeFFPage03::WanZhengBtnsEventDown(int index) {
    if (nowDragType != LifeFF03DragType::Null) return;
    // One fruit at a time: while the board is taken, another whole fruit only shakes and is not
    // lifted.
    if (anBanState == AnBanState::HasGuo) {
        wanzhengObjs[index]->component<ObjZhenDong>()->ObjShake();
        return;
    }
    hideHand();
    // Set at the lift, not at the drop, since previewOpened and dropWhole find the fruit by it. A
    // missed drop leaves it set.
    nowIndex = index;
    nowDragType = LifeFF03DragType::GuoWanZheng;
    lift(wanzhengObjs[index]);
    PublickSoundsController::Ins->PlayUserOnClick(this);
}

void LifeFFPage03::FenLeiBtnsDragEvent(int index) {
    if (nowDragType != LifeFF03DragType::Null || nowIndex < 0) return;
    hideHand();
    isDragFenleiBtns = true;
    // The button index is the enum value: 0 gives GuoSeed, 1 GuoPi, 2 GuoRou. The whole fruit is
    // -1 and nothing held is -2, so neither can be mistaken for a part.
    nowDragType = static_cast<LifeFF03DragType>(index);
    lift(partOf(index));
    play(PublicSoundType::UserBeginDrag);
}

void LifeFFPage03::FenLeiBtnsEventUp(int index) {
    // A tap is a release with no drag begun before it. This has a flag of its own because DragObj
    // may already have set nowDragType back to Null when the release arrives.
    if (!isDragFenleiBtns && nowIndex >= 0) {
        play(LifeFF03_FenLeiDown, index, SoundPlayType::Only);
        nowObj = partOf(index);
        BookTools::ObjScaleAnim(nowObj, 1, 1.05f, 0.5f, 1);
    }
    isDragFenleiBtns = false;
}

void LifeFFPage03::WanBtnDownEvnent(int index) {
    play(LifeFF03_kuangBtnDown, index, SoundPlayType::Only);
}

void LifeFFPage03::lift(ObjectRef thing) {
    nowObj = thing;
    // The collider has to be on for the whole drag, as every drop is judged by what now_collider
    // holds at release.
    setTouching(thing, true);
    setOrder(thing, kLifted);
    resize(thing, kHeld, tweenTime);
}

void LifeFFPage03::setTouching(ObjectRef thing, bool touching) {
    // Only what is held feels what it lies over; resting pieces would otherwise be taken for the board or a frame.
    thing->component<Collider>()->setEnabled(touching);
    // Forgets the last target; otherwise the next lift would begin as if it were still over the
    // old board or frame.
    if (!touching) thing->component<DragCollider>()->now_collider = {};
}

void LifeFFPage03::setOrder(ObjectRef thing, int order) {
    thing->getOrAdd<SortingGroup>()->order = order;
}

// On the frame of release the thing is no longer moved, but the preview and frame sizes are
// brought up to date once more before the drop is judged.
void LifeFFPage03::DragObj() {
    if (nowDragType == LifeFF03DragType::Null) return;
    const Input& input = Input::get();
    if (input.held()) nowObj->setPosition(input.worldPosition());
    if (nowDragType == LifeFF03DragType::GuoWanZheng) {
        previewOpened(nowObj->component<DragCollider>()->now_collider == anBan);
    } else {
        sizeFrames(frameUnder(nowObj));
    }
    if (input.held()) return;
    if (nowDragType == LifeFF03DragType::GuoWanZheng) {
        dropWhole();
    } else {
        dropPart();
    }
    // Comes after the drop, since dropWhole and dropPart read now_collider; cleared earlier, every
    // drop would count as a miss.
    setTouching(nowObj, false);
    nowDragType = LifeFF03DragType::Null;
}

void LifeFFPage03::previewOpened(bool overBoard) {
    const ObjectRef opened = fenleiObjs.at(nowIndex);
    // The opened fruit's active state doubles as memory of the last frame, so the swap and its
    // sound happen on entering or leaving the board and not on each update.
    if (overBoard == opened->activeSelf()) return;
    opened->setActive(overBoard);
    wanzhengObjs.at(nowIndex)->child(0)->setActive(!overBoard);
    if (overBoard) play(LifeFF03_sankai, SoundPlayType::Only);
}

void LifeFFPage03::dropWhole() {
    const ObjectRef whole = wanzhengObjs.at(nowIndex);
    if (whole->component<DragCollider>()->now_collider != anBan) {
        Tween::killAll(whole);
        Tween::move(whole, wanzhengPoss.at(nowIndex)->position(), tweenTime);
        Tween::scale(whole, 1, tweenTime);
        setOrder(whole, kResting);
        previewOpened(false);
        // A guided child is shown the way again.
        GameInputControll(0, 0);
        return;
    }
    whole->setActive(false);
    fenleiObjs.at(nowIndex)->setActive(true);
    // All fruits share one set of three part buttons, so they are moved to the places of the fruit
    // just opened.
    for (int part = 0; part < kParts; ++part) {
        setTrigger(fenleiBtns[part], true);
        fenleiBtns[part]->setPosition(fenleiPoss.at(nowIndex)->child(part)->position());
    }
    // Entered when the fruit is opened, not when it is finished. The list is therefore full while
    // the last fruit still has parts on the board, and the end checks also count the parts.
    overGuoWanZhengBtn.push_back(nowIndex);
    anBanState = AnBanState::HasGuo;
    GameInputControll(1, 0);
}

void LifeFFPage03::dropPart() {
    const ObjectRef part = nowObj;
    // The part's place among its siblings is its number, the same one partOf uses to find it.
    const int k = part->siblingIndex();
    sizeFrames(-1);
    setOrder(part, kResting);
    // Covers both misses. A peel (1) over frame 0 gets the error sound and the bowl's reaction for
    // 0; a peel over no frame gives -1 and just slides home.
    if (const int frame = frameUnder(part); frame != k) {
        if (frame >= 0) {
            // The bowl wonders what it has been offered.
            play(PublicSoundType::UserErrorSound);
            kuangAnim->setInteger(AnimatorValue::index, frame);
            kuangAnim->setTrigger(AnimatorValue::isTrigger_1);
        }
        Tween::killAll(part);
        Tween::move(part, fenleiPoss.at(nowIndex)->child(k)->position(), tweenTime);
        Tween::scale(part, 1, tweenTime);
        // k + 1 is the guide step of this same part, k + 2 the step of the next: a missed seed (0)
        // repeats step 1, a filed one goes on to step 2.
        GameInputControll(k + 1, 0);
        return;
    }
    hideHand();
    GameInputControll(k + 2, k == kPeel ? 1.5f : 2.5f);
    setTrigger(fenleiBtns[k], false);
    overFenLeiBtn.push_back(k);
    const bool lastPart = std::ssize(overFenLeiBtn) == kParts;
    if (lastPart && overGuoWanZhengBtn.size() == wanzhengObjs.size()) closeGame();
    // The flesh goes without a drop and, being part of the last step guideStep knows, ends the
    // guide.
    if (k == kFlesh) {
        part->setActive(false);
        fileInFrame(k);
        finishGuide();
    } else {
        startRoutine(fileSeedOrPeel(part, k));
    }
    startRoutine(IEInviokGameUpdate());
}

Routine LifeFFPage03::fileSeedOrPeel(ObjectRef part, int frame) {
    Tween::killAll(part);
    // Both points are relative to the frame: the part starts 150 above it and shrinks to nothing
    // on the way down to 40. GameUpdate later restores its scale and place.
    part->setPosition(kuangObj.at(frame)->toWorld(kDropFrom));
    Tween::move(part, kuangObj.at(frame)->toWorld(kDropTo), tweenTime);
    Tween::scale(part, 0, tweenTime);
    // The peel lands at once; the seed only when it has dropped in.
    if (frame == kPeel) fileInFrame(frame);
    co_await seconds(tweenTime);
    part->setActive(false);
    if (frame != kPeel) fileInFrame(frame);
}

void LifeFFPage03::fileInFrame(int frame) {
    kuangAnim->setInteger(AnimatorValue::index, frame);
    // Frame and fruit are both set before the trigger, so the animation it starts can read them.
    kuangAnim->setFloat(AnimatorValue::Blend, static_cast<float>(nowIndex));
    kuangAnim->setTrigger(AnimatorValue::isTrigger);
    LifeFFSoundController::PlayLifeFF03_DragDonwSound(this, frame);
    // What a frame holds stays to be seen in it.
    if (const ObjectRef filed = kuangObj.at(frame)->find("filed"); filed && nowIndex < filed->childCount()) {
        filed->child(nowIndex)->setActive(true);
    }
}

Routine LifeFFPage03::IEInviokGameUpdate() {
    co_await seconds(kNextFruit);
    // Started after each filed part, so it often wakes with the fruit unfinished and leaves.
    // GameUpdate empties the list, which also stops a check still waiting from an earlier part.
    if (std::ssize(overFenLeiBtn) != kParts) co_return;
    if (overGuoWanZhengBtn.size() == wanzhengObjs.size()) {
        GameOver(2);
    } else {
        GameUpdate();
    }
}

// Passing -1 matches no frame and brings them all back to 1. Frames already at their size get no
// new tween.
void LifeFFPage03::sizeFrames(int hovered) {
    for (int i = 0; i < std::ssize(kuangObj); ++i) {
        const float target = i == hovered ? kHovered : 1;
        if (kuangObj[i]->localScale.x != target) resize(kuangObj[i], target, kFrameTime);
    }
}

int LifeFFPage03::frameUnder(ObjectRef part) const {
    const ObjectRef under = part->component<DragCollider>()->now_collider;
    const auto found = ranges::find(kuangColliders, under);
    // Gives -1 for nothing underneath and also for things that are no frame, such as the board.
    return under && found != kuangColliders.end() ? static_cast<int>(found - kuangColliders.begin()) : -1;
}

void LifeFFPage03::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    // Has to be empty before GameUpdate, which would otherwise treat every fruit as done and hide
    // it.
    overGuoWanZhengBtn.clear();
    for (const ObjectRef frame : kuangObj) {
        if (const ObjectRef filed = frame->find("filed")) {
            for (const ObjectRef item : filed->children()) item->setActive(false);
        }
    }
    GameUpdate();
}

}  // namespace lumo
