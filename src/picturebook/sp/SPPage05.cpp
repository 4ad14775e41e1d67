/*
 * Runs a machine with six levels, in which cards on up to three draggable reels are checked
 * against what the level needs. Each YHuaDongKuai keeps its cards in an endless column and reports
 * through dragAction and upAction, which SPPage05 uses to advance the guide and to show the chosen
 * goods. The OK button compares the window cards with kNeeds: a right answer moves the belts on
 * and raises nowIndex, a wrong one brings the in belt back for another try. GameUpdate sets up the
 * level that nowIndex names, so nowIndex has to be set before it runs.
 */
#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/anim/Tween.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Fields.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/sp/LifeSPSoundType.h"

namespace lumo {
namespace {

using enum LifeSPSoundType;

constexpr int kReels = 3;
/// The belts move by half this for each step: into the machine, and out of it.
constexpr float kBeltStep = -326.8f;
constexpr float kSnapTime = 0.3f;
// 15 steps of 0.02 seconds make 0.3, the same as kSnapTime, so the other cards follow the window
// card for as long as it moves.
constexpr int kSnapSteps = 15;

/// Per level, the ten cards of every reel, and what the level's subject needs.
const std::vector<std::vector<int>> kCards{{17, 4, 16, 5, 23, 1, 9, 14, 18, 11}, {17, 4, 13, 5, 8, 1, 9, 19, 25, 20},
                                           {10, 21, 9, 6, 26, 8, 3, 22, 27, 23}, {17, 4, 16, 5, 24, 1, 9, 14, 15, 7},
                                           {17, 4, 11, 5, 2, 1, 9, 20, 22, 7},   {10, 0, 9, 18, 26, 6, 19, 16, 12, 3}};
// The guide wants entry i on reel i, but the OK check takes any order. Levels 2 and 5 have two
// entries and leave the third reel unused. Each entry must also be in the same row of kCards, or
// the level can't be solved.
const std::vector<std::vector<int>> kNeeds{{17, 9, 1}, {17, 9, 1}, {27, 21}, {17, 1, 9}, {17, 1, 9}, {0, 18}};

}  // namespace

class SPPage05;

/// An endless column of cards behind a window, spun by dragging up or down. When the finger lifts, the card in the
/// window settles in the middle and says what it is.
class YHuaDongKuai : public Component {
public:
    std::vector<ObjectRef> startObjs;
    std::vector<PictureRef> goodSprites;
    // The cards from top to bottom, with the window card at position length / 2. UpdateUpPos
    // rebuilds it on each call.
    std::vector<ObjectRef> paixuObjs;
    int nowIndex = 0;
    // The row of levels that the voice is read from. It has to be the row that data was dealt
    // from, or a card would be announced as another.
    int number = 0;
    /// The card pitch in pixels.
    float height = 282;
    float dragSpeed = 1;
    // Each step of the opening spin is a third of a card, so 12 steps pass 4 cards.
    int startAnimValue = 12;
    Action dragAction;
    Action upAction;
    bool isActive = true;
    std::vector<int> data;
    bool showSound = true;
    int length = 0;
    /// The level table that the cards' voices come from.
    const std::vector<std::vector<int>>* levels = &kCards;

    void fields(Fields& field) override {
        field("startObjs", startObjs);
        field("goodSprites", goodSprites);
        field("height", height);
        field("dragSpeed", dragSpeed);
        field("startAnimValue", startAnimValue);
    }

    // Call this once per reel, since it adds the event handlers. Later levels call
    // AwakeuaDongKuaiPos alone.
    void AwakeuaDongKuai(const std::vector<int>& cards) {
        length = static_cast<int>(startObjs.size());
        const Ref<EventTrigger> trigger = BookTools::AddTriggerComp(object());
        trigger->add(PointerEventType::BeginDrag, this, [this](const PointerEvent& e) { m_last = e.world(); });
        trigger->add(PointerEventType::Drag, this, [this](const PointerEvent& e) { OnMouseDragdragAction(e.world()); });
        trigger->add(PointerEventType::Down, this, [](const PointerEvent&) {});
        trigger->add(PointerEventType::EndDrag, this, [this](const PointerEvent&) { OnMouseUpAvtion(); });
        AwakeuaDongKuaiPos(cards);
    }

    // Deals a row and puts card 0 in the window. There must be at least one object and a card for
    // each, with card numbers inside goodSprites, as at() throws otherwise. Only object 0 is
    // placed here; UpdateUpPos places the rest from it.
    void AwakeuaDongKuaiPos(const std::vector<int>& cards) {
        data = cards;
        nowIndex = 0;
        startObjs[0]->localPosition = {0, 0};
        for (int i = 0; i < length; ++i) {
            const Ref<Image> face = startObjs[i]->child(0)->component<Image>();
            face->picture = goodSprites.at(data.at(i));
            face->setNativeSize();
        }
        UpdateUpPos();
    }

    void UpdateUpPos() {
        const int half = length / 2;
        paixuObjs.clear();
        // The offset makes position half the window card for odd and even lengths. With 10 cards
        // and nowIndex 0, position 5 is card (5 + 0 + 5) % 10 = 0, position 4 above it is card 9,
        // and position 6 below it is card 1.
        for (int i = 0; i < length; ++i) paixuObjs.push_back(startObjs[(i + nowIndex + (length + 1) / 2) % length]);
        const Vec2 p0 = paixuObjs[half]->localPosition;
        for (int i = 0; i < length; ++i)
            paixuObjs[i]->localPosition = {p0.x, p0.y - height * static_cast<float>(i - half)};
        // Past half a pitch the neighbour is nearer the middle and takes over. With a height of
        // 282, a card at 150 is beyond 141, so the next card, at 150 - 282 = -132, becomes the
        // window card. A call shifts by one card at most.
        if (startObjs[nowIndex]->localPosition.y > height * 0.5f) {
            nowIndex = (nowIndex + 1) % length;
            tick();
        }
        if (startObjs[nowIndex]->localPosition.y < -height * 0.5f) {
            nowIndex = nowIndex == 0 ? length - 1 : nowIndex - 1;
            tick();
        }
    }

    void OnMouseDragdragAction(Vec2 pointer) {
        const float movement = (pointer.y - m_last.y) * 100;
        // Kept up to date on an inactive reel too, so the card doesn't jump when the reel becomes
        // active during a drag.
        m_last = pointer;
        if (!isActive) return;
        const ObjectRef card = startObjs[nowIndex];
        // A snap still running would pull the card back to the middle against the finger.
        Tween::killAll(card);
        card->localPosition.y += movement * dragSpeed;
        if (dragAction) dragAction();
        UpdateUpPos();
    }

    // Only the window card is tweened; the routine lays the others out around it. The earlier
    // routine is stopped so that two don't run at once. The page also calls this when the guide
    // accepts a card.
    void OnMouseUpAvtion() {
        if (!isActive) return;
        Tween::moveLocal(startObjs[nowIndex], {0, 0}, kSnapTime);
        m_snap.stop();
        m_snap = startRoutine(IEOnMouseUpAvtion());
    }

    void StartAnim() { startRoutine(IEStartAnim()); }

    int windowItem() const { return data.at(nowIndex); }
    ObjectRef windowCard() const { return startObjs[nowIndex]; }

private:
    void tick();
    Routine IEOnMouseUpAvtion();

    // Dragging is off because it moves the same card as the spin. The row is dealt again at the
    // end, which brings back card 0 whatever the number of steps.
    Routine IEStartAnim() {
        const Ref<EventTrigger> trigger = BookTools::AddTriggerComp(object());
        trigger->setEnabled(false);
        for (int i = 0; i < startAnimValue; ++i) {
            startObjs[nowIndex]->localPosition.y -= height / 3;
            UpdateUpPos();
            co_await seconds(0.02f);
        }
        trigger->setEnabled(true);
        AwakeuaDongKuaiPos(data);
    }

    Vec2 m_last{0, 0};
    RoutineRef m_snap;
};
LUMO_COMPONENT(YHuaDongKuai);

void YHuaDongKuai::tick() {
    if (showSound)
        LifeSPSoundController::ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), LifeSP05_xuanzhuan,
                                                  SoundPlayType::Only);
}

Routine YHuaDongKuai::IEOnMouseUpAvtion() {
    const int item = levels->at(number).at(nowIndex);
    if (item >= 0 && showSound) {
        LifeSPSoundController::ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), LifeSP05_kapian, item);
    }
    for (int step = 0; step < kSnapSteps; ++step) {
        UpdateUpPos();
        co_await seconds(0.02f);
    }
    if (upAction) upAction();
}

/// The growing machine: a plant or an animal goes in, and the child spins the reels to what it needs to grow.
class SPPage05 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("jiqi", jiqi);
        field("jinChuanSongdai", jinChuanSongdai);
        field("chuChuanSongdai", chuChuanSongdai);
        field("dengAnim", dengAnim);
        field("banziAnim", banziAnim);
        field("pingMuAnims", pingMuAnims);
        field("huanjingAnim", huanjingAnim);
        field("pingGoods", pingGoods);
        field("pingBG", pingBG);
        field("yHuaDongKuais", yHuaDongKuais);
        field("OKBtn", OKBtn);
        field("elemBtn", elemBtn);
    }

private:
    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_SP05; }
    void PlayTitleSound() override { sayTitle(LifeSP05_TitleVoice, 2, SoundPlayType::Only); }

    // Throws once nowIndex has passed the last level, so code that can run then tests nowIndex
    // first.
    int needed() const { return static_cast<int>(kNeeds.at(nowIndex).size()); }

    void PageAwake() override {
        GameBookPage::PageAwake();
        nowIndex = 0;
        for (int i = 0; i < std::ssize(yHuaDongKuais); ++i) {
            const Ref<YHuaDongKuai> reel = yHuaDongKuais[i];
            reel->AwakeuaDongKuai(kCards[0]);
            reel->dragAction = [this, i] { HuadongKuangAction(i); };
            reel->upAction = [this] { HuadongKuangUpAction(); };
            reel->object()->setActive(false);
        }
        for (const ObjectRef& good : pingGoods) good->setActive(false);
        for (const Ref<Animator>& screen : pingMuAnims) screen->object()->setActive(false);
        BookTools::ButtonAddScaleAction(OKBtn, [this] { OKBtnDownEvent(); });
        OKBtn->setActive(false);
        BookTools::TriggerAddAction(elemBtn, [this] { ElemBtnDownEvent(); });
        pingBG->setActive(false);
        pingBG->child(0)->setActive(false);
    }

    Routine IEStartBtnOnClick() override {
        co_await seconds(2);
        PlayTitleSound();
        co_await seconds(2);
        PanZiAnimAction();
        play(LifeSP05_awake);
        co_await seconds(0.5f);
        for (const Ref<YHuaDongKuai>& reel : yHuaDongKuais) {
            reel->object()->setActive(true);
            // Keeps the spin from ticking at each card it passes. The sound returns two seconds
            // later, when the spin of 12 * 0.02 = 0.24 seconds is long over.
            reel->showSound = false;
            reel->StartAnim();
        }
        GameInputControll(0, 5);
        co_await seconds(2);
        pingBG->setActive(true);
        for (const Ref<YHuaDongKuai>& reel : yHuaDongKuais) reel->showSound = true;
        OKBtn->setActive(true);
        GameUpdate();
        play(LifeSP05_deng);
    }

    void setBtnsEnable(bool enable) override {
        for (const Ref<YHuaDongKuai>& reel : yHuaDongKuais) setTrigger(reel->object(), enable);
        setTrigger(OKBtn, enable);
    }

    void PanZiAnimAction() {
        for (int i = 0; i < std::ssize(banziAnim); ++i) {
            const bool open = i < needed();
            banziAnim[i]->setBool(AnimatorValue::isOpen, open);
            setTrigger(yHuaDongKuais[i]->object(), open);
        }
    }

    // After the last right answer nowIndex is 6, one past the tables, so number is capped at 5 and
    // the third reel is left as it is.
    void updateHuaDongKuais() {
        for (const Ref<YHuaDongKuai>& reel : yHuaDongKuais)
            reel->number = std::min<int>(nowIndex, std::ssize(kNeeds) - 1);
        if (nowIndex < std::ssize(kNeeds)) yHuaDongKuais[2]->isActive = needed() == kReels;
    }

    void GameUpdate() {
        const int n = nowIndex;
        PanZiAnimAction();
        huanjingAnim->object()->setActive(false);
        pingBG->child(0)->setActive(n == 5);
        for (const Ref<YHuaDongKuai>& reel : yHuaDongKuais) reel->AwakeuaDongKuaiPos(kCards[n]);
        // Has to follow the deal above, because it shows the goods for the cards now in the
        // windows.
        HuadongKuangUpAction();
        // During a level the in belt rests at an odd multiple of the step and the out belt at an
        // even one: -326.8 and 0 on level 0, -980.4 and -653.6 on level 1. A right answer moves
        // each by one step, and the next level by another.
        Tween::moveLocalY(jinChuanSongdai, static_cast<float>(2 * n + 1) * kBeltStep, 1);
        Tween::moveLocalY(chuChuanSongdai, static_cast<float>(2 * n) * kBeltStep, 1);
        play(LifeSP05_chuansongdai, 0);
        dengAnim->setBool(AnimatorValue::isPlay, true);
        GameInputControll(kNoStep, 4.5f);
        after(1.5f, [this, n] { play(LifeSP05_guanka, n); });
    }

    void guideStep(int tipsIndex) override {
        if (tipsIndex >= 0 && tipsIndex < kReels) {
            const ObjectRef reel = yHuaDongKuais[tipsIndex]->object();
            TipsManager::ins->TipsSlideAction(reel->position() + Vec2{0, 0.5f}, reel->position() - Vec2{0, 0.5f});
            // Everything goes off first, then the one reel on; the other way round would switch
            // that reel off too.
            setBtnsEnable(false);
            setTrigger(reel, true);
        } else if (tipsIndex == kReels) {
            TipsManager::ins->TipsClickAction(OKBtn->position(), curPageTipsEventType);
            for (const Ref<YHuaDongKuai>& reel : yHuaDongKuais) setTrigger(reel->object(), false);
            setTrigger(OKBtn, true);
        }
    }

    void freeStep(int) override {
        if (gameClosed()) return;
        for (int i = 0; i < std::ssize(yHuaDongKuais); ++i) {
            setTrigger(yHuaDongKuais[i]->object(), nowIndex < std::ssize(kNeeds) && i < needed());
        }
        setTrigger(OKBtn, true);
    }

    // Moves the guide on when reel i shows entry i: on level 0 that is 17, then 9, then 1. The
    // last needed reel leads to the OK step, so on level 2 reel 1 is followed by step 3 and not 2.
    void HuadongKuangAction(int i) {
        if (!guiding() || nowIndex >= std::ssize(kNeeds) || i >= needed()) return;
        const Ref<YHuaDongKuai> reel = yHuaDongKuais[i];
        if (reel->windowItem() != kNeeds[nowIndex][i]) return;
        GameInputControll(i + 1 < needed() ? i + 1 : kReels, 0);
        reel->OnMouseUpAvtion();
    }

    // Card numbers index pingGoods as well as goodSprites, so both must reach 27, the highest
    // number in kCards.
    void HuadongKuangUpAction() {
        for (const ObjectRef& good : pingGoods) good->setActive(false);
        if (nowIndex >= std::ssize(kNeeds)) return;
        for (int i = 0; i < needed(); ++i) pingGoods.at(yHuaDongKuais[i]->windowItem())->setActive(true);
    }

    void OKBtnDownEvent() {
        if (nowIndex >= std::ssize(kNeeds)) return;
        finishGuide();
        play(LifeSP05_choose);
        for (const Ref<Animator>& screen : pingMuAnims) screen->object()->setActive(false);
        pingMuAnims[nowIndex]->object()->setActive(true);
        nowUserData.clear();
        for (int i = 0; i < needed(); ++i) nowUserData.push_back(yHuaDongKuais[i]->windowItem());
        // On level 0 the cards 9, 1, 17 are right, while 17, 17, 9 are wrong because 1 is missing.
        const bool right = ranges::all_of(
            kNeeds[nowIndex], [&](int item) { return ranges::find(nowUserData, item) != nowUserData.end(); });
        if (right) {
            if (nowIndex + 1 == std::ssize(kNeeds)) closeGame();
            startRoutine(IERightAction());
            // Covers the 1 + 3 + 2 = 6 seconds of waits in IERightAction, after which GameUpdate
            // sets a lock of its own.
            GameInputControll(0, 13);
        } else {
            startRoutine(IEErrorAction());
            GameInputControll(0, 3);
        }
    }

    // The verdict is 1 for right and 0 for wrong. Both routines set dengAnim back to -1
    // afterwards.
    void showVerdict(int verdict) {
        jiqi->getOrAdd<ObjZhenDong>()->ObjShake(0.5f);
        dengAnim->setTrigger(AnimatorValue::isTrigger);
        dengAnim->setInteger(AnimatorValue::isRightInt, verdict);
        const Ref<Animator> screen = pingMuAnims[nowIndex];
        screen->setInteger(AnimatorValue::isRightInt, verdict);
        screen->setBool(AnimatorValue::isPlay, true);
    }

    Routine IERightAction() {
        const int n = nowIndex;
        Tween::moveLocalY(jinChuanSongdai, static_cast<float>(2 * n + 2) * kBeltStep, 1);
        co_await seconds(1);
        showVerdict(1);
        for (const ObjectRef& good : pingGoods) good->setActive(false);
        // Passes for levels 0, 1, 3 and 4, the ones with three needs.
        if (n <= 4 && n != 2) {
            huanjingAnim->object()->setActive(true);
            huanjingAnim->setBool(AnimatorValue::isPlay, true);
        }
        co_await seconds(3);
        for (const Ref<Animator>& screen : pingMuAnims) screen->object()->setActive(false);
        dengAnim->setInteger(AnimatorValue::isRightInt, -1);
        Tween::moveLocalY(chuChuanSongdai, static_cast<float>(2 * n + 1) * kBeltStep, 1);
        play(LifeSP05_chuansongdai, 1);
        play(LifeSP05_TimuOver, n);
        nowIndex = n + 1;
        updateHuaDongKuais();
        co_await seconds(2);
        // The number of screens decides the end, so there must be one per level. With six,
        // nowIndex 6 ends the game and GameUpdate doesn't look for a seventh row.
        if (nowIndex == std::ssize(pingMuAnims)) {
            GameOver(0.5f);
        } else {
            GameUpdate();
        }
    }

    Routine IEErrorAction() {
        const int n = nowIndex;
        Tween::moveLocalY(jinChuanSongdai, static_cast<float>(2 * n + 2) * kBeltStep, 1);
        co_await seconds(1);
        showVerdict(0);
        for (int i = 0; i < needed(); ++i) {
            const std::vector<int>& needs = kNeeds[n];
            // A card shakes if the level doesn't need it at all; a needed card stays still on
            // whichever reel it is.
            if (ranges::find(needs, yHuaDongKuais[i]->windowItem()) == needs.end()) {
                yHuaDongKuais[i]->windowCard()->getOrAdd<ObjZhenDong>()->ObjShake(0.5f);
            }
        }
        co_await seconds(2);
        Tween::moveLocalY(jinChuanSongdai, static_cast<float>(2 * n + 1) * kBeltStep, 1);
        dengAnim->setInteger(AnimatorValue::isRightInt, -1);
        for (const Ref<Animator>& screen : pingMuAnims) screen->object()->setActive(false);
        pingMuAnims[n]->setInteger(AnimatorValue::isRightInt, -1);
        pingMuAnims[n]->setBool(AnimatorValue::isPlay, false);
    }

    void ElemBtnDownEvent() {
        // The cap repeats the last level's line when nowIndex is already 6.
        play(LifeSP05_guanka, std::min<int>(nowIndex, std::ssize(kNeeds) - 1), SoundPlayType::Only);
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        nowIndex = 0;
        for (const Ref<YHuaDongKuai>& reel : yHuaDongKuais) reel->AwakeuaDongKuaiPos(kCards[0]);
        updateHuaDongKuais();
        // A running tween would overwrite the positions set below. The belts jump straight to
        // their places for level 0, so the tweens in GameUpdate have no distance left to cover.
        Tween::killAll(jinChuanSongdai);
        Tween::killAll(chuChuanSongdai);
        jinChuanSongdai->localPosition.y = kBeltStep;
        chuChuanSongdai->localPosition.y = 0;
        GameUpdate();
    }

    ObjectRef jiqi;
    ObjectRef jinChuanSongdai;
    ObjectRef chuChuanSongdai;
    Ref<Animator> dengAnim;
    std::vector<Ref<Animator>> banziAnim;
    std::vector<Ref<Animator>> pingMuAnims;
    Ref<Animator> huanjingAnim;
    std::vector<ObjectRef> pingGoods;
    ObjectRef pingBG;
    std::vector<Ref<YHuaDongKuai>> yHuaDongKuais;
    ObjectRef OKBtn;
    ObjectRef elemBtn;

    int nowIndex = 0;
    std::vector<int> nowUserData;
};
LUMO_COMPONENT(SPPage05);

}  // namespace lumo
