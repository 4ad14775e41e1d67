/*
 * Runs a picture book page where samples are dragged from patches on a landscape into the basins
 * they belong to. TaiXianBtnDownEvent picks the basin and raises the bubble, a press on the bubble
 * starts the carry, and DragObj follows the pointer each frame until release, when the sample is
 * either counted or sent back. nowPenIndex names the basin that PenZiTaiXianUpdate redraws, so it
 * must be set before that call. One sample object serves all patches, so a flight back must be
 * settled before a new carry begins.
 */
#include <algorithm>
#include <array>
#include <set>

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/DragCollider.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/fd/LifeFDSounds.h"

namespace lumo {
namespace {

using enum LifeFDSoundType;
using enum SoundPlayType;

constexpr float kTitleTime = 2.4f;
constexpr float kShortLock = 0.3f;
constexpr float kFlyBack = 0.3f;
constexpr int kBasins = 6;
constexpr int kSamplesToFill = 3;
/// The patch that the guide starts with, and its basin.
constexpr int kGuidePatch = 12;
// Must equal basinOf(kGuidePatch): the guide slides from that patch's bubble to this basin, and a
// sample is accepted only by its own.
constexpr int kGuideBasin = 2;
/// How far the landscape may be panned, in units of 100 pixels; and the square about the page's middle in which a patch
/// that comes into view beckons.
constexpr Vec2 kPanLimit{6, 3};
constexpr float kInView = 5;
constexpr int kBeckons = 4;
constexpr float kBeckonStep = 0.3f;
constexpr float kBeckonScale = 1.1f;
/// A basin hops as it takes a sample.
constexpr float kCatchScale = 1.15f;
constexpr float kCatchTime = 0.15f;

enum GuideStep { TapPatch, PullSample, Pan };

}  // namespace

/// The sample being carried: the picture of its moss, and the colours that the basins' spots take.
class LifeFD05TaiXian : public Component {
public:
    std::vector<PictureRef> sprites;
    /// By basin; the last is that of an empty spot.
    std::vector<Color> colors;
    int nowIndex = 0;

    void fields(Fields& field) override {
        field("sprites", sprites);
        field("colors", colors);
    }

    void SetIndex(int index) {
        nowIndex = index;
        const Ref<Image> image = object()->component<Image>();
        image->picture = sprites.at(index);
        image->setNativeSize();
    }
    // The colors list must be one longer than the basins: six basin colours at 0 to 5 and the
    // empty one at 6.
    Color emptyColor() const { return colors.back(); }
};
LUMO_COMPONENT(LifeFD05TaiXian);

namespace {

/// A wide landscape to pan, with patches of six mosses. A tapped patch raises a bubble, from which a sample is pulled
/// into its basin; three fill a basin, and six full basins end the page.
class LifeFDPage05 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("bg", bg);
        field("taixianQuyusArr", taixianQuyusArr);
        field("taixianAnimsArr", taixianAnimsArr);
        field("penzisArr", penzisArr);
        field("paizi", paizi);
        field("HuanJingSound", HuanJingSound);
        field("taixianQuyusBtn", taixianQuyusBtn);
        field("taiXianQiPaoBtns", taiXianQiPaoBtns);
        field("dragBgInput", dragBgInput);
        field("dargTaiXian", dargTaiXian);
        field("clickObjBtns", clickObjBtns);
        field("basinObjBtns", basinObjBtns);
        field("sliderStartPos", sliderStartPos);
        field("sliderEndPos", sliderEndPos);
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        // The counts are cleared first, so each PenZiTaiXianUpdate draws an empty basin and
        // returns before the part that closes patches and may end the page. That method only ever
        // sets isPlay to true, which is why the loop resets it.
        nowPenList.fill(0);
        for (int p = 0; p < kBasins; ++p) {
            nowPenIndex = p;
            PenZiTaiXianUpdate();
            basinAnim(p)->setBool(AnimatorValue::isPlay, false);
        }
        for (int i = 0; i < std::ssize(taixianQuyusArr); ++i) {
            showPatch(i, true);
            setTrigger(taixianQuyusBtn[i]->object(), true);
            taixianQuyusBtn[i]->setOn(false);
        }
        tishiOverList.clear();
    }

private:
    void initPageInfo() override {
        curPageTipsEventType = TipsEventType::GameLife_FD05;
        selfPageType = PagePosType::Right;
    }

    void PageAwake() override {
        GameBookPage::PageAwake();
        for (int i = 0; i < std::ssize(taixianQuyusBtn); ++i) {
            const Ref<Toggle> toggle = taixianQuyusBtn[i];
            BookTools::TriggerAddAction(toggle->object(), [this, i] { TaiXianBtnDownEvent(i); });
            setTrigger(toggle->object(), false);
            toggle->onValueChanged.connect(this, [this, i](bool on) { TaiXianBtnToggleEvent(on, i); });
            BookTools::TriggerAddAction(taiXianQiPaoBtns[i], [this, i] { TaiXianQiPaoBtnDowenEvent(i); });
            taiXianQiPaoBtns[i]->setActive(false);
        }
        for (int i = 0; i < std::ssize(clickObjBtns); ++i) {
            BookTools::TriggerAddAction(clickObjBtns[i], [this, i] { ClickObjDownEvent(i); });
            setTrigger(clickObjBtns[i], false);
        }
        // The basins say their moss from the start, guide or not.
        for (int i = 0; i < std::ssize(basinObjBtns); ++i) {
            BookTools::TriggerAddAction(basinObjBtns[i], [this, i] { OnBasinClick(i); });
        }
        setTriggers(basinObjBtns, true);
        const Ref<EventTrigger> surface = BookTools::AddTriggerComp(dragBgInput);
        surface->add(PointerEventType::BeginDrag, this, [this](const PointerEvent& e) { BGBeginDragEvent(e.world()); });
        surface->add(PointerEventType::Drag, this, [this](const PointerEvent& e) { BGDragEvent(e.world()); });
        setTrigger(dragBgInput, false);
        dargTaiXian->setActive(false);
        paizi->setActive(false);
        HuanJingSound->setActive(false);
        nowPenList.fill(0);
        // The member itself is the counter because PenZiTaiXianUpdate reads it. It ends at 6, one
        // past the last basin, and so is put back to 0.
        for (nowPenIndex = 0; nowPenIndex < kBasins; ++nowPenIndex) PenZiTaiXianUpdate();
        nowPenIndex = 0;
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(kTitleTime);
        setTriggers(clickObjBtns, true);
        paizi->setActive(true);
        HuanJingSound->setActive(true);
        GameInputControll(TapPatch, 0);
    }

    void PlayTitleSound() override { sayTitle(LifeFD05_TitleVoice, kTitleTime, Only); }
    void setBtnsEnable(bool enable) override { setTriggers(basinObjBtns, enable); }

    void freeStep(int) override {
        setTrigger(dragBgInput, true);
        freeOpenPatches();
    }

    // A patch counts as open while its object in taixianAnimsArr is active. One that was carried
    // off or closed with a full basin is inactive, and its trigger is left as it is.
    void freeOpenPatches() {
        for (int i = 0; i < std::ssize(taixianAnimsArr); ++i) {
            if (taixianAnimsArr[i]->activeSelf()) setTrigger(taixianQuyusBtn[i]->object(), true);
        }
    }

    void guideStep(int tipsIndex) override {
        switch (tipsIndex) {
            case TapPatch:
                pointAt(taixianQuyusBtn[kGuidePatch]->object());
                setTrigger(taixianQuyusBtn[kGuidePatch]->object(), true);
                break;
            case PullSample:
                TipsManager::ins->TipsSlideAction(taiXianQiPaoBtns[kGuidePatch]->position(),
                                                  basinObjBtns[kGuideBasin]->position());
                break;
            case Pan:
                TipsManager::ins->TipsSlideAction(sliderStartPos->position(), sliderEndPos->position(),
                                                  curPageTipsEventType);
                setTrigger(dragBgInput, true);
                freeOpenPatches();
                play(LifeFD05_Tuodong_Drag, Only);
                break;
            default: break;
        }
    }

    // The scene tree holds the link: a patch button's parent sits at the sibling index of its
    // basin. A button whose parent has index 2 belongs to basin 2, so reordering those parents
    // would send samples to other basins.
    int basinOf(int patch) const { return taixianQuyusBtn[patch]->object()->parent()->siblingIndex(); }
    Ref<Animator> basinAnim(int basin) const { return penzisArr[basin]->component<Animator>(); }

    void TaiXianBtnDownEvent(int index) {
        PublickSoundsController::Ins->PlayUserOnClick(this);
        // Set before the early return, so a tap on a patch that is already open still makes its
        // basin current for the pull and the drop.
        nowPenIndex = basinOf(index);
        const Ref<Toggle> toggle = taixianQuyusBtn[index];
        if (toggle->isOn()) return;
        toggle->setOn(true);
        play(LifeFD05_TaiXian, nowPenIndex, Only);
        GameInputControll(PullSample, kShortLock);
    }

    void TaiXianBtnToggleEvent(bool isOn, int index) {
        const ObjectRef look = taixianAnimsArr[index]->child(0)->child(0);
        look->component<Animator>()->setBool(AnimatorValue::isPlay, isOn);
        taiXianQiPaoBtns[index]->setActive(isOn);
    }

    // Begins a carry and hides the patch for its duration. landBack has to run before the sample
    // is shown, since it hides that same object: if patch 4 is still flying back when patch 9 is
    // pulled, 4 reappears at once and the sample then becomes 9's.
    void TaiXianQiPaoBtnDowenEvent(int index) {
        if (!taixianQuyusBtn[index]->isOn() || nowDragType == DragState::Ing) return;
        // The sample is shared: one still on its way back lands at once.
        if (flyingBack >= 0) landBack();
        nowIndex = index;
        nowDragType = DragState::Ing;
        taixianQuyusBtn[index]->setOn(false);
        dargTaiXian->setActive(true);
        dargTaiXian->component<LifeFD05TaiXian>()->SetIndex(nowPenIndex);
        dargTaiXian->setPosition(Input::get().worldPosition());
        showPatch(index, false);
    }

    void showPatch(int index, bool shown) {
        taixianQuyusArr[index]->setActive(shown);
        taixianAnimsArr[index]->setActive(shown);
        taixianQuyusBtn[index]->object()->setActive(shown);
    }

    void onUpdate() override { DragObj(); }

    void DragObj() {
        if (nowDragType != DragState::Ing) return;
        dargTaiXian->setPosition(Input::get().worldPosition());
        if (Input::get().held()) return;
        // The state leaves Ing before the drop is judged, so one release is handled once and later
        // frames return at the top.
        nowDragType = DragState::Realy;

        const ObjectRef own = penzisArr[nowPenIndex];
        // The test uses the sample's position, not its outline, and only its own basin: a drop
        // over another one is a miss. After a hit the patch simply stays hidden.
        if (own->component<BoxCollider>()->shape().contains(dargTaiXian->position())) {
            ++nowPenList[nowPenIndex];
            dargTaiXian->setActive(false);
            BookTools::ObjScaleAnim(own, 1, kCatchScale, kCatchTime, 1);
            hideHand();
            PenZiTaiXianUpdate();
            GameInputControll(Pan, kShortLock);
            play(LifeFD05_findOne, Only);
            return;
        }
        flyingBack = nowIndex;
        Tween::move(dargTaiXian, taixianQuyusArr[nowIndex]->position(), kFlyBack).onComplete(this, [this] {
            landBack();
        });
    }

    // Runs when the flight ends, or earlier if another bubble is pulled. The tween is killed
    // first, as a completion after this would come back with flyingBack at -1, which is no valid
    // index. For the same reason flyingBack is cleared only after its last use.
    void landBack() {
        Tween::killAll(dargTaiXian);
        dargTaiXian->setActive(false);
        showPatch(flyingBack, true);
        taixianQuyusBtn[flyingBack]->setOn(false);
        flyingBack = -1;
        // The guide begins again at the patch.
        if (guiding()) GameInputControll(TapPatch, 0);
    }

    // Redraws the basin from its count. Children 0 to 2 are the spots and child 3 is the full
    // look: a count of 2 colours spots 0 and 1 and leaves spot 2 empty, while 3 hides all the
    // spots and shows child 3.
    void PenZiTaiXianUpdate() {
        const int p = nowPenIndex;
        const int c = nowPenList[p];
        const Ref<LifeFD05TaiXian> sample = dargTaiXian->component<LifeFD05TaiXian>();
        const ObjectRef basin = penzisArr[p];
        for (int spot = 0; spot < kSamplesToFill; ++spot) {
            basin->child(spot)->component<Image>()->color = spot < c ? sample->colors.at(p) : sample->emptyColor();
            basin->child(spot)->setActive(true);
        }
        basin->child(kSamplesToFill)->setActive(false);
        if (c < kSamplesToFill) return;

        for (int spot = 0; spot < kSamplesToFill; ++spot) basin->child(spot)->setActive(false);
        basin->child(kSamplesToFill)->setActive(true);
        basinAnim(p)->setBool(AnimatorValue::isPlay, true);
        play(PublicSoundType::AnswerRight);
        // That moss is collected: its other patches close.
        for (int i = 0; i < std::ssize(taixianAnimsArr); ++i) {
            if (basinOf(i) != p) continue;
            taixianAnimsArr[i]->setActive(false);
            setTrigger(taixianQuyusBtn[i]->object(), false);
            taixianQuyusBtn[i]->setOn(false);
        }
        // Reached only when the redrawn basin is full. Counts of 3, 3, 3, 3, 3 and 2 do not end
        // the page; the sample that makes the last one 3 does.
        if (ranges::all_of(nowPenList, [](int n) { return n >= kSamplesToFill; })) GameOver(1);
    }

    // Stores the starting point because BGDragEvent moves by steps from dowmPos; a point left from
    // an earlier drag would make the landscape jump.
    void BGBeginDragEvent(Vec2 pointer) {
        finishGuide();
        dowmPos = pointer;
        for (const Ref<Toggle>& toggle : taixianQuyusBtn) toggle->setOn(false);
    }

    // Moves the landscape by the pointer's step since the last event. Travel past the limit is not
    // saved up, since the target starts from the clamped position, so dragging back moves it at
    // once.
    void BGDragEvent(Vec2 pointer) {
        const Vec2 step = pointer - dowmPos;
        dowmPos = pointer;
        const ObjectRef parent = bg->parent();
        const Vec2 target = parent->toLocal(bg->position() + step);

        for (int i = 0; i < std::ssize(taixianAnimsArr); ++i) {
            if (!taixianAnimsArr[i]->activeInHierarchy()) continue;
            const Vec2 at = parent->toLocal(taixianQuyusArr[i]->position()) / kPixelsPerUnit;
            // A patch beckons once per entry. At (4.2, -3) units it is in view and the insert
            // succeeds the first time only; at (5.5, 0) it is erased and may beckon again on its
            // return. Positions are read before this event's pan is applied.
            const bool inView = std::abs(at.x) < kInView && std::abs(at.y) < kInView;
            if (!inView) {
                tishiOverList.erase(i);
            } else if (tishiOverList.insert(i).second) {
                BookTools::ObjScaleAnim(taixianAnimsArr[i], 1, kBeckonScale, kBeckonStep, kBeckons);
            }
        }
        // At 100 pixels to a unit the range is 600 either way across and 300 up or down: a target
        // of (640, -120) becomes (600, -120).
        bg->localPosition = glm::clamp(target, -kPanLimit * kPixelsPerUnit, kPanLimit * kPixelsPerUnit);
    }

    void ClickObjDownEvent(int index) {
        const Ref<Animator> land = bg->component<Animator>();
        // The index goes in before the trigger, so that a transition started by the trigger
        // already finds the new value.
        land->setInteger(AnimatorValue::index, index);
        land->setTrigger(AnimatorValue::isTrigger);
    }

    void OnBasinClick(int index) {
        PublickSoundsController::Ins->PlayUserOnClick(this);
        play(LifeFD05_TaiXian, index, Only);
    }

    ObjectRef bg;
    std::vector<ObjectRef> taixianQuyusArr;
    std::vector<ObjectRef> taixianAnimsArr;
    std::vector<ObjectRef> penzisArr;
    ObjectRef paizi;
    ObjectRef HuanJingSound;
    std::vector<Ref<Toggle>> taixianQuyusBtn;
    std::vector<ObjectRef> taiXianQiPaoBtns;
    ObjectRef dragBgInput;
    ObjectRef dargTaiXian;
    std::vector<ObjectRef> clickObjBtns;
    std::vector<ObjectRef> basinObjBtns;
    ObjectRef sliderStartPos;
    ObjectRef sliderEndPos;

    int nowIndex = 0;
    int nowPenIndex = 0;
    /// The patch whose sample is flying back to it, if any.
    int flyingBack = -1;
    DragState nowDragType = DragState::Realy;
    std::array<int, kBasins> nowPenList{};
    // Patches that have beckoned since they last came into view.
    std::set<int> tishiOverList;
    Vec2 dowmPos{0, 0};
};
LUMO_COMPONENT(LifeFDPage05);

}  // namespace
}  // namespace lumo
