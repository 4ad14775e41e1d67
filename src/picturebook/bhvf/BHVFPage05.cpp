/*
 * Lets the child fill the gaps in five rows of teeth and checks that upper and lower ones
 * alternate. beginStage copies the given teeth into nowChiData, taps flip bits in it, and
 * setEditing redraws teeth and slots from it after each change. OKBtnDownEvent compares it with
 * one of two patterns and shuts the trap with the verdict; a right answer leads to the next stage,
 * a wrong one back to editing with the child's teeth kept.
 */
#include <bitset>

#include "core/app/Const.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/scene/Fields.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/bhvf/LifeBHVFSoundType.h"

namespace lumo {
namespace {

using enum LifeBHVFSoundType;
using enum SoundPlayType;

constexpr int kRows = 9;
enum Lobe { Upper, Lower };

/// The rows in which the upper and the lower lobe have a tooth.
using Teeth = std::array<std::bitset<kRows>, 2>;

/// From a letter for each row: U an upper tooth, L a lower one.
Teeth teethOf(std::string_view rows) {
    // Both sets start empty, and a character other than U or L leaves its row empty in both. The
    // text must have at least nine characters, as they are read without a check.
    Teeth teeth;
    for (int row = 0; row < kRows; ++row) {
        teeth[Upper][row] = rows[row] == 'U';
        teeth[Lower][row] = rows[row] == 'L';
    }
    return teeth;
}

struct Stage {
    std::string_view given;
    /// Whether teeth can be set on the upper and on the lower lobe.
    std::array<bool, 2> settable;
};

// Each stage completes to one of the patterns below, the first and third to the one that begins
// with L, the second and fourth to the one that begins with U. Only the last is open to both.
constexpr std::array<Stage, 5> kStages{{{"LULUL-LUL", {true, false}},
                                        {"UL-L-L-L-", {true, false}},
                                        {"-U-U-U-U-", {false, true}},
                                        {"U-U---U-U", {true, true}},
                                        {"---------", {true, true}}}};
constexpr std::array<std::string_view, 2> kRightPatterns{"LULULULUL", "ULULULULU"};

/// Five traps lack teeth, and the child sets them so that upper and lower ones take turns.
class BHVFPage05 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("BHVFAnimParent", BHVFAnimParent);
        field("BHVFAnims", BHVFAnims);
        field("upBnts", slots[Upper]);
        field("downBnts", slots[Lower]);
        field("OKBtn", OKBtn);
        field("notActiveColor", notActiveColor);
        field("ActiveColor", ActiveColor);
        field("constColor", constColor);
    }

private:
    /// The trap's `isRightInt`.
    enum Verdict { Collision, Gap, Right };
    // The only gap in the first stage: "LULUL-LUL" lacks its upper tooth at row 5, counted from 0.
    static constexpr int kGuidedRow = 5;

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_BHVF05; }
    void PlayTitleSound() override { play(LifeBHVF05_TitleVoice, Only); }

    void PageAwake() override {
        GameBookPage::PageAwake();
        forEachSlot([this](Lobe lobe, int row) {
            BookTools::TriggerAddAction(slots[lobe][row], [=, this] { onSlotDown(lobe, row); });
        });
        BookTools::ButtonAddScaleAction(OKBtn, [this] { OKBtnDownEvent(); });
        OKBtn->setActive(false);
        // The first trap is drawn with its given teeth at once, but without places to tap until
        // the intro is over.
        beginStage(0);
    }

    void PageStart() override {
        GameBookPage::PageStart();
        book().TavotAwake(true);
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(2.8f);
        OKBtn->setActive(true);
        setEditing(true);
        if (guiding()) offerOnly(slots[Upper][kGuidedRow]);
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        book().TavotAwake(true);
        startRoutine(IEGameUpdata(0));
    }

    void beginStage(int index) {
        // given() and trap() both look up nowIndex, so it has to be set first.
        nowIndex = index;
        nowChiData = given();
        trap()->reset();
        setEditing(false);
    }

    Routine IEGameUpdata(int index) {
        beginStage(index);
        Tween::moveLocalX(BHVFAnimParent, -Const::DES_SCREEN_WIDTH * static_cast<float>(index), 1);
        co_await seconds(1);
        setEditing(true);
    }

    /// Shows the teeth as they are set, and while `editing` the places that can take one.
    void setEditing(bool editing) {
        setTrigger(OKBtn, editing);
        forEachSlot([=, this](Lobe lobe, int row) {
            const bool filled = nowChiData[lobe][row];
            // A place is free if its lobe can be set and holds no given tooth there. A tooth in
            // the opposite lobe does not block it, so the child can set two that collide.
            const bool free = editing && !given()[lobe][row] && kStages.at(nowIndex).settable[lobe];
            tooth(lobe, row)->setActive(filled || free);
            // A given tooth keeps its colour whatever else holds; after that a set one is told
            // from an empty place.
            tooth(lobe, row)->color = given()[lobe][row] ? constColor : filled ? ActiveColor : notActiveColor;
            slots[lobe][row]->setActive(free);
            slots[lobe][row]->find("plus")->setActive(!filled);
            // Undoes the blocks that offerOnly may have set, so offerOnly must be called after
            // setEditing and not before.
            setTrigger(slots[lobe][row], true);
        });
    }

    void offerOnly(ObjectRef control) {
        setTriggers(slots[Upper], false);
        setTriggers(slots[Lower], false);
        setTrigger(OKBtn, false);
        setTrigger(control, true);
        pointAt(control);
    }

    void onSlotDown(Lobe lobe, int row) {
        // A second tap on the same place takes the tooth out again.
        nowChiData[lobe].flip(row);
        setEditing(true);
        play(PublicSoundType::UserOnClick);
        if (guiding()) offerOnly(OKBtn);
    }

    void OKBtnDownEvent() {
        finishGuide();
        // On the empty trap either pattern is right, so the first row says which is meant.
        const bool freeChoice = nowIndex + 1 == static_cast<int>(kStages.size());
        // Even stages use the pattern that begins with L, odd ones the one that begins with U. On
        // the last stage an upper tooth in row 0 selects the second pattern, and no upper tooth
        // there the first.
        const Teeth right = teethOf(kRightPatterns[freeChoice ? nowChiData[Upper][0] : nowIndex % 2]);
        // A row is wrong if either lobe differs from the pattern. If row 5 of the first stage is
        // left empty, only bit 5 is set.
        const auto wrongRows = (nowChiData[Upper] ^ right[Upper]) | (nowChiData[Lower] ^ right[Lower]);
        startRoutine(wrongRows.none() ? OKRight() : OKError(wrongRows));
    }

    void shutTrap(Verdict verdict, LifeBHVFSoundType sound) {
        // Hides the empty places, so that the trap shuts with only the teeth that are really
        // there.
        setEditing(false);
        trap()->setInteger(AnimatorValue::isRightInt, verdict);
        trap()->setBool(AnimatorValue::isPlay, true);
        play(sound, Only);
    }

    Routine OKRight() {
        const int solved = nowIndex + 1;
        // solved counts from 1, so this holds after the last mascot stage and not on it.
        if (solved == GameBookManager::kMascotStages) closeGame();
        shutTrap(Right, LifeBHVF05_BiHe_zhengque);
        co_await IEGameInputControll(kNoStep, 3);
        book().TavoShow([this, solved] { startRoutine(IEGameUpdata(solved)); }, solved);
    }

    Routine OKError(std::bitset<kRows> wrongRows) {
        GameInputControll(kNoStep, 2);
        // Two teeth in one row make a collision, which takes precedence when there are gaps as
        // well. A wrong answer without one counts as a gap.
        if ((nowChiData[Upper] & nowChiData[Lower]).any()) {
            shutTrap(Collision, LifeBHVF05_BiHe_cuowu);
        } else {
            shutTrap(Gap, LifeBHVF05_BiHe_bihe);
        }
        co_await seconds(1.5);

        trap()->setBool(AnimatorValue::isPlay, false);
        // Has to come before the shaking: shutTrap switched all slots off, and the test below
        // relies on the free ones being active again.
        setEditing(true);
        play(PublicSoundType::UserErrorSound);
        forEachSlot([&](Lobe lobe, int row) {
            // Given teeth never shake, as their slots are inactive. Where both lobes can be set,
            // both places of a wrong row shake, the empty one too.
            if (wrongRows[row] && slots[lobe][row]->activeSelf()) tooth(lobe, row)->getOrAdd<ObjZhenDong>()->ObjShake();
        });
    }

    static void forEachSlot(const std::function<void(Lobe, int)>& visit) {
        for (int row = 0; row < kRows; ++row) {
            visit(Upper, row);
            visit(Lower, row);
        }
    }

    Teeth given() const { return teethOf(kStages.at(nowIndex).given); }
    Ref<Animator> trap() const { return BHVFAnims.at(nowIndex); }
    ObjectRef tooth(Lobe lobe, int row) const {
        // The order of the children is the order of the rows, so each lobe needs nine of them.
        return trap()->object()->find(lobe == Upper ? "upperTeeth" : "lowerTeeth")->child(row);
    }

    ObjectRef BHVFAnimParent;
    std::vector<Ref<Animator>> BHVFAnims;
    std::array<std::vector<ObjectRef>, 2> slots;
    ObjectRef OKBtn;
    /// Of an empty place, a tooth that the child has set, and a given one.
    Color notActiveColor = kWhite;
    Color ActiveColor = kWhite;
    Color constColor = kWhite;

    int nowIndex = 0;
    Teeth nowChiData;
};
LUMO_COMPONENT(BHVFPage05);

}  // namespace
}  // namespace lumo
