/*
 * Lets seeds be dragged from a scrolling tray onto frames and plays the journey of each one placed
 * well. SeedBtnOnDown picks a seed up, onUpdate polls the finger through DragSeed, and the release
 * ends in RigthDrag or sendBack. After a right drop the clips take over: one event shows the plant
 * and scrolls the tray, another opens the handles again. One index stands for a seed in kSeeds,
 * SeedType, the tray's children and the dragged images, so their orders must agree. dragState and
 * nowDragSeed carry the drag between calls.
 */
#include "picturebook/ec/ECPage05.h"

#include <algorithm>

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "core/window/AlertWndMgr.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "picturebook/ec/ECAnimEvent.h"
#include "picturebook/ec/LifeECSoundsController.h"

namespace lumo {
namespace {

using enum LifeECSoundType;
using enum ChuanBoTyep;

struct SeedRule {
    ChuanBoTyep way;
    /// Input is off for this long while the seed travels and grows.
    float journeyTime;
};

/// By `SeedType`.
constexpr std::array<SeedRule, 10> kSeeds{{
    {Feng, 4},
    {Water, 5.5f},
    {Animal, 6.2f},
    {Animal, 7},
    {Feng, 4.5f},
    {Water, 5.5f},
    {Animal, 6.5f},
    {Feng, 5},
    {Feng, 4},
    {Animal, 5.5f},
}};
constexpr int kSeedCount = kSeeds.size();
/// The cattail may also go by water, and then has a journey and a plant of its own, after the ten.
constexpr Seed kCattailAfloat{SeedType::Pucao, Water};

constexpr float kTitleTime = 2;
constexpr float kOverWait = 6;
constexpr float kSlideHintDelay = 2.5f;

constexpr float kTrayOutOfView = 2048;
constexpr float kTrayAtStart = 1020;
constexpr float kTraySlide = 0.5f;
constexpr float kButtonSize = 178;
constexpr float kChosenButtonSize = 198;
constexpr float kRestingScale = 0.75f;
constexpr float kLiftedScale = 0.825f;
constexpr float kSeedMove = 0.3f;

enum GuideStep { PointAtSeed, SlideToWind, SeedPlaced };

// The cattail on water gives 10 and the pine cone 6, so seedAnims and zhiwuAnims need eleven
// entries each.
size_t journeyOf(Seed seed) {
    return seed == kCattailAfloat ? kSeeds.size() : static_cast<size_t>(seed.seedType);
}

}  // namespace

LUMO_COMPONENT(ECPage05);

void ECPage05::fields(Fields& field) {
    GameBookPage::fields(field);
    field("seedSR", seedSR);
    field("seedBtns", seedBtns);
    field("seedObjs", seedObjs);
    field("bc2ds", bc2ds);
    field("paiziBtns", paiziBtns);
    field("seedAnims", seedAnims);
    field("zhiwuAnims", zhiwuAnims);
}

void ECPage05::PageAwake() {
    GameBookPage::PageAwake();
    seedSR->setEnabled(false);
    seedSR->onValueChanged.connect(this, [this](Vec2) { SeedSRChangeValueEvent(); });
    seedBtns->localPosition.x = kTrayOutOfView;
    seedObjs->setScale(1.1f);
    for (int k = 0; k < kSeedCount; ++k) {
        BookTools::TriggerAddAction(
            handle(k), [this, k] { SeedBtnOnDown(k); }, PointerEventType::BeginDrag);
        BookTools::TriggerAddAction(
            handle(k), [this, k] { SeedBtnOnClick(k); }, PointerEventType::Click);
    }
    setHandlesEnable(false);
    for (int i = 0; i < std::ssize(paiziBtns); ++i) {
        BookTools::TriggerAddAction(paiziBtns[i], [this, i] { play(LifeEC04_PaiZiDonw, i, SoundPlayType::Only); });
    }
}

void ECPage05::PlayTitleSound() {
    sayTitle(LifeEC05_TitleVoice, kTitleTime, SoundPlayType::Only);
}

Routine ECPage05::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    Tween::moveLocalX(seedBtns, kTrayAtStart, kTraySlide);
    // Slightly longer than the 0.5 s slide, so the tray has arrived before the game is shown and
    // opened.
    co_await seconds(0.6f);
    game->setActive(true);
    // The guide's one seed must not be scrolled away from under the hand.
    seedSR->setEnabled(!guiding());
    setHandlesEnable(!guiding());
    GameInputControll(PointAtSeed, 0);
}

void ECPage05::guideStep(int tipsIndex) {
    const ObjectRef first = seedBtns->child(0);
    if (tipsIndex == PointAtSeed) {
        setTrigger(handle(0), true);
        pointAt(first);
    } else if (tipsIndex == SlideToWind) {
        // Seed 0 travels by wind and frame 0 is the wind's, so the hand shows a drop that DragSeed
        // accepts.
        TipsManager::ins->TipsSlideActionEx(first->position(), bc2ds[0]->position(), seedObjs->child(0));
    } else {
        finishGuide();
    }
}

Routine ECPage05::showGuide1() {
    hideHand();
    co_await seconds(kSlideHintDelay);
    GameInputControll(SlideToWind, 0);
}

void ECPage05::setHandlesEnable(bool enable) {
    for (int k = 0; k < kSeedCount; ++k) setTrigger(handle(k), enable);
}

void ECPage05::SeedSRChangeValueEvent() {
    for (const ObjectRef& button : seedBtns->children()) {
        // A tween still running from SeedBtnOnClick would overwrite the size set next.
        Tween::killAll(button);
        button->size = Vec2(kButtonSize);
        for (const ObjectRef& part : button->children()) {
            Tween::killAll(part);
            Tween::scale(part, kRestingScale, 0.1f);
        }
    }
}

/// A small child who sees only empty dishes does not think of scrolling, so the tray moves up by itself.
void ECPage05::scrollToNextSeed() {
    for (int k = 0; k < kSeedCount; ++k) {
        if (!handle(k)->activeSelf()) continue;
        // Brings the first seed still in the tray to where the first button stood, but not past
        // the tray's end. With a tray of 2000 and a view of 1200 the range is 800: a seed 500
        // along puts the tray at 520, one 900 along puts it at 220 instead of 120. With no seed
        // left the tray stays where it is.
        const float skipped = seedBtns->child(k)->localPosition.x - seedBtns->child(0)->localPosition.x;
        const float range = seedBtns->size.x - seedSR->object()->size.x;
        seedSR->velocity = {0, 0};
        Tween::moveLocalX(seedBtns, kTrayAtStart - std::min(skipped, range), kTraySlide);
        return;
    }
}

void ECPage05::touchSeed() {
    SeedSRChangeValueEvent();
    hideLastJourney();
    // Each touch restarts the 2.5 s wait, so the slide hint comes once the child has paused.
    m_slideHint.stop();
    if (guiding()) m_slideHint = startRoutine(showGuide1());
}

void ECPage05::SeedBtnOnClick(int index) {
    play(LifeEC05_SeedOnClick, index, SoundPlayType::Only);
    touchSeed();
    const ObjectRef button = seedBtns->child(index);
    Tween::value(button, kButtonSize, kChosenButtonSize, kSeedMove,
                 [button](float side) { button->size = Vec2(side); });
    for (const ObjectRef& part : button->children()) {
        Tween::killAll(part);
        Tween::scale(part, 1, kSeedMove);
    }
}

void ECPage05::SeedBtnOnDown(int index) {
    // One seed in hand at a time: a second drag would change nowDragSeed and leave the first image
    // stranded.
    if (dragState == DragState::Ing) return;
    PublickSoundsController::Ins->PlayUserOnClick(this);
    touchSeed();
    dragState = DragState::Ing;
    nowDragSeed = index;
    seedSR->setEnabled(false);
    handle(index)->setActive(false);
    const ObjectRef image = seedObjs->child(index);
    image->setScale(kRestingScale);
    image->setActive(true);
    Tween::scale(image, kLiftedScale, kSeedMove);
}

void ECPage05::onUpdate() {
    if (dragState == DragState::Ing) DragSeed();
}

void ECPage05::DragSeed() {
    const Vec2 finger = Input::get().worldPosition();
    seedObjs->child(nowDragSeed)->setPosition(finger);
    if (Input::get().held()) return;

    if (const ObjectRef frame = frameAt(finger)) {
        // The frames' sibling order must be that of ChuanBoTyep, since the index is cast straight
        // to it.
        const Seed dropped{static_cast<SeedType>(nowDragSeed), static_cast<ChuanBoTyep>(frame->siblingIndex())};
        // The cattail's listed way is wind, and the second test lets it go by water too. A coconut
        // dropped on the wind passes neither test: the frame shakes and the seed goes back.
        if (dropped.chuanBoTyep == kSeeds[nowDragSeed].way || dropped == kCattailAfloat) return RigthDrag(dropped);
        frame->component<ObjZhenDong>()->ObjShake(0.5f);
        play(PublicSoundType::UserErrorSound);
    }
    sendBack(nowDragSeed);
}

ObjectRef ECPage05::frameAt(Vec2 world) const {
    // With a window open no frame is found, so a release sends the seed back to the tray.
    if (AlertWndMgr::getInstance().isShowingWnd()) return {};
    for (const ObjectRef& frame : bc2ds) {
        if (frame->component<BoxCollider>()->shape().contains(world)) return frame;
    }
    return {};
}

void ECPage05::sendBack(int index) {
    dragState = DragState::Realy;
    seedSR->setEnabled(!guiding());
    const ObjectRef image = seedObjs->child(index);
    // The handle returns when the image has landed, so this seed cannot be grabbed in flight.
    // Another one can, as dragState is already Realy; that is why the index is captured instead of
    // reading nowDragSeed later.
    Tween::move(image, seedBtns->child(index)->position(), kSeedMove).onComplete(this, [this, image, index] {
        image->setActive(false);
        handle(index)->setActive(true);
    });
}

void ECPage05::RigthDrag(Seed seed) {
    GameInputControll(SeedPlaced, 0);
    hideHand();
    // SeedBtnOnDown turns a drag away for Ing alone, so during the journey it is the disabled
    // handles that hold the seeds, until the plant's clip event.
    setHandlesEnable(false);
    dragState = DragState::Disable;
    seedSR->setEnabled(true);
    seedObjs->child(nowDragSeed)->setActive(false);
    GameInputControll(kNoStep, kSeeds[nowDragSeed].journeyTime);

    LastSeed = seed;
    showFromStart(seedAnims[journeyOf(seed)]);
    bc2ds[static_cast<size_t>(seed.chuanBoTyep)]->child(0)->setActive(true);
    // No seed is counted twice in a round, because its handle stays hidden until RefreshGame; the
    // tenth entry therefore means an empty tray.
    overSeed.push_back(seed);
    if (overSeed.size() == kSeeds.size()) GameOver(kOverWait);
    LifeECSoundsController::PlayEC05KuangSound(this, seed);
}

bool ECPage05::onClipCall(std::string_view name, float argument) {
    if (name == "EC05SeedAnimEvent") {
        showFromStart(zhiwuAnims.at(static_cast<size_t>(argument)));
        scrollToNextSeed();
    } else if (name == "EC05ZhiWuAnimEvent") {
        setHandlesEnable(true);
    } else {
        return GameBookPage::onClipCall(name, argument);
    }
    return true;
}

void ECPage05::hideLastJourney() {
    // Before any drop LastSeed is the default dandelion by wind, so entry 0 is hidden.
    seedAnims[journeyOf(LastSeed)]->setActive(false);
    zhiwuAnims[journeyOf(LastSeed)]->setActive(false);
}

void ECPage05::RefreshGame() {
    GameBookPage::RefreshGame();
    hideLastJourney();
    overSeed.clear();
    for (const ObjectRef& frame : bc2ds) frame->child(0)->setActive(false);
    for (int k = 0; k < kSeedCount; ++k) handle(k)->setActive(true);
    setHandlesEnable(true);
    // Needs the handles shown again above: it then finds seed 0 and brings the tray back to its
    // start.
    scrollToNextSeed();
}

}  // namespace lumo
