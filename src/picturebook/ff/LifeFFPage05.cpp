/*
 * Runs a stall game as a chain of timed coroutines, one round for each customer. GameUpdate
 * refills piles, empties the basket and starts the riddle; fruit taps walk the customer, charge a
 * pile and add a sign, sign taps undo the pick, and OK compares the signs with answer lists. A
 * right answer shuts the controls, walks the customer back, raises nowIndex and hands GameUpdate
 * to the book as a callback. The coroutines share nowIndex, the counts and the basket, which may
 * have changed after a wait. A fruit's enum value indexes its button, pile, picture and table
 * entries, so these must keep one order.
 */
#include "picturebook/ff/LifeFFPage05.h"

#include <algorithm>

#include "core/guide/TipsManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/anim/Tween.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Fields.h"
#include "picturebook/ff/LifeFFSounds.h"

namespace lumo {
namespace {

using enum LifeFFSoundType;
using enum LifeFFShuGuoTpye;

constexpr int kFruits = 11;
constexpr float kTitleTime = 3;
constexpr float kArrival = 4.5f;
constexpr float kBeforeRiddle = 2.2f;
constexpr float kSignMove = 0.3f;
constexpr float kSignBack = 0.5f;
constexpr float kSignTaken = 0.1f;
constexpr float kCheer = 2.5f;
constexpr float kRestock = 1;
constexpr float kBatch = 0.1f;
constexpr float kShake = 0.5f;
constexpr float kTurned = 180;

/// How much one pick takes from the stall, by fruit.
constexpr std::array<int, kFruits> kUnitsPerPick{2, 3, 2, 2, 1, 2, 2, 2, 2, 1, 6};
/// How long each customer's riddle is heard with input off.
constexpr std::array kRiddleLocks{3.6f, 6.f, 6.f, 4.8f, 7.f};

/// The answer lists that a customer accepts, from `first` to `last`, and the one that holds every fruit it might
/// want: a sign outside that one is plainly wrong.
struct Wish {
    // Inclusive bounds into rightDataList. The lists from first to last must have the same length,
    // because checkBasket takes the size of the first for the whole range.
    int first;
    int last;
    int marking;
};
// The fourth customer accepts lists 3 to 6 and is marked against list 7. For the first three
// customers a single list plays all three parts.
constexpr std::array<Wish, 5> kWishes{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 6, 7}, {8, 9, 10}}};

/// The first visit's guide walks through the first customer. Each input window names the step that may follow it, and
/// the guide takes only steps forward.
enum GuideStep { HearRiddle, PickTomato, TakeSignOut, PickBlueberry, PressOk };

std::vector<int> fruits(std::initializer_list<LifeFFShuGuoTpye> kinds) {
    std::vector<int> list;
    for (const LifeFFShuGuoTpye kind : kinds) list.push_back(static_cast<int>(kind));
    return list;
}

// A number outside the table gives a lock of 0 seconds, where at() alone would throw.
float riddleLock(int customer) {
    return customer >= 0 && customer < std::ssize(kRiddleLocks) ? kRiddleLocks.at(customer) : 0;
}

}  // namespace

LUMO_COMPONENT(LifeFF05PaiZi);
LUMO_COMPONENT(LifeFFPage05);

void LifeFF05PaiZi::fields(Fields& field) {
    field("shuiGao", shuiGao);
    field("sprites", sprites);
    field("input", input);
}

// Picture and type are set together because fruitOf later reads guoType to refill the pile and to
// check the basket.
void LifeFF05PaiZi::SetShuoGuoType(int type) {
    guoType = type;
    shuiGao->picture = sprites.at(type);
}

void LifeFFPage05::fields(Fields& field) {
    GameBookPage::fields(field);
    field("guosArr", guosArr);
    field("rensArr", rensArr);
    field("wentiDownsArr", wentiDownsArr);
    field("lifeFF05PaiTemplate", lifeFF05PaiTemplate);
    field("paiZiParent", paiZiParent);
    field("pai1Pos", pai1Pos);
    field("pai2Pos", pai2Pos);
    field("guoBtnsArr", guoBtnsArr);
    field("OKBtn", OKBtn);
    field("kuangtishiBtns", kuangtishiBtns);
    field("renPosPointsArr", renPosPointsArr);
}

// Fruits 0 and 1 stand at LeftUp (-1), fruit 10 alone at RightDown (3), and a number outside 0 to
// 10 falls back to LeftDown. The value is never 0, so ShuiGuoWeiZhiUpdate can use its magnitude
// minus one as an index.
LifeFF05ShuiGuoWeiZhi LifeFFPage05::placeOf(int fruit) {
    using enum LifeFF05ShuiGuoWeiZhi;
    constexpr std::array<LifeFF05ShuiGuoWeiZhi, kFruits> places{LeftUp,  LeftUp,  Left,  Left,  LeftDown, LeftDown,
                                                                RightUp, RightUp, Right, Right, RightDown};
    return fruit >= 0 && fruit < kFruits ? places.at(fruit) : LeftDown;
}

void LifeFFPage05::initPageInfo() {
    curPageTipsEventType = TipsEventType::GameLife_FF05;
}

// The controls are wired here but stay off during the title; GameUpdate and its routine switch
// them on. Until then the first customer stands alone without a riddle.
void LifeFFPage05::PageAwake() {
    GameBookPage::PageAwake();
    nowIndex = 0;
    for (const ObjectRef customer : rensArr) customer->setActive(false);
    for (const ObjectRef riddle : wentiDownsArr) riddle->setActive(false);
    rensArr.at(0)->setActive(true);
    for (int i = 0; i < std::ssize(guoBtnsArr); ++i) {
        BookTools::TriggerAddAction(guoBtnsArr[i], [this, i] { GuoBtnDownEvent(i); });
        setTrigger(guoBtnsArr[i], false);
    }
    BookTools::ButtonAddScaleAction(OKBtn, [this] { OKBtnDownEvent(); });
    setTrigger(OKBtn, false);
    OKBtn->setActive(false);
    for (int i = 0; i < std::ssize(kuangtishiBtns); ++i) {
        BookTools::TriggerAddAction(kuangtishiBtns[i], [this, i] { TiShiKuangBtnDownEvent(i); });
        setTrigger(kuangtishiBtns[i], false);
    }
    shuoGuoChangeNumList.assign(kUnitsPerPick.begin(), kUnitsPerPick.end());
    // kWishes refers to these lists by position, so inserting or moving one means changing the
    // bounds there. List 7 is the union of 3 to 6 and list 10 that of 8 and 9; those two only
    // decide which signs shake.
    rightDataList = {
        fruits({LanMei}),
        fruits({HaMiGua}),
        fruits({NingMeng}),
        fruits({QiuKui, NingMeng}),
        fruits({QiuKui, XiangJiao}),
        fruits({HuangGua, NingMeng}),
        fruits({HuangGua, XiangJiao}),
        fruits({QiuKui, HuangGua, NingMeng, XiangJiao}),
        fruits({Putao, FanQie}),
        fruits({Putao, CaoMei}),
        fruits({Putao, CaoMei, FanQie}),
    };
}

void LifeFFPage05::PageStart() {
    GameBookPage::PageStart();
    book().TavotAwake(true);
}

Routine LifeFFPage05::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    GameUpdate();
}

void LifeFFPage05::PlayTitleSound() {
    sayTitle(LifeFF05_TitleVoice, kTitleTime, SoundPlayType::Only);
}

// Needs nowIndex to name an existing customer. The counts are refilled before ShuiGuoNumUpdate
// draws the piles from them, which is what makes a picked-over stall look full again.
void LifeFFPage05::GameUpdate() {
    const int n = nowIndex;
    shuoGuoNumList.clear();
    for (const ObjectRef customer : rensArr) customer->setActive(false);
    for (const ObjectRef riddle : wentiDownsArr) riddle->setActive(false);
    rensArr.at(n)->setActive(true);
    wentiDownsArr.at(n)->setActive(true);
    customerAnim()->setBool(AnimatorValue::isPlay, true);
    for (int i = 0; i < std::ssize(guoBtnsArr); ++i) {
        setTrigger(guoBtnsArr[i], true);
        shuoGuoNumList.push_back(stock(i));
    }
    setTrigger(OKBtn, true);
    OKBtn->setActive(true);
    m_serving = true;
    clearBasket();
    ShuiGuoNumUpdate();
    GameInputControll(HearRiddle, kArrival);
    startRoutine(IEGameUpdate());
}

Routine LifeFFPage05::IEGameUpdate() {
    // Kept across the waits, so the bubble that is switched off here is the one switched on again
    // after 4.4 seconds. The riddle plays by itself halfway, at 2.2 seconds.
    const int n = nowIndex;
    setTrigger(kuangtishiBtns.at(n), false);
    co_await seconds(kBeforeRiddle);
    TiShiKuangBtnDownEvent(n);
    co_await seconds(kBeforeRiddle);
    setTrigger(kuangtishiBtns.at(n), true);
}

void LifeFFPage05::TiShiKuangBtnDownEvent(int index) {
    play(LifeFF05_QiPaoDown, index, SoundPlayType::Only);
    GameInputControll(PickTomato, riddleLock(index));
}

void LifeFFPage05::guideStep(int tipsIndex) {
    // An equal step passes, so a riddle heard again can point at the tomato again, while a lower
    // one is dropped: after TakeSignOut (2), PickTomato (1) changes nothing.
    if (tipsIndex < m_guideStep) return;
    m_guideStep = tipsIndex;
    const ObjectRef tomato = guoBtnsArr.at(static_cast<int>(FanQie));
    const ObjectRef blueberry = guoBtnsArr.at(static_cast<int>(LanMei));
    const auto signsOff = [this] {
        for (const ObjectRef sign : hasShuoGuoList) setTrigger(sign->component<LifeFF05PaiZi>()->input, false);
    };
    switch (tipsIndex) {
        case HearRiddle:
            // Fruit and OK all go off in this first step; the later steps give back the tomato,
            // the blueberry and OK one at a time.
            setTriggers(guoBtnsArr, false);
            setTrigger(OKBtn, false);
            setTrigger(kuangtishiBtns.at(0), true);
            break;
        case PickTomato:
            pointAt(tomato);
            setTrigger(tomato, true);
            setTrigger(kuangtishiBtns.at(0), false);
            break;
        case TakeSignOut:
            // A new sign is put at pai1Pos, so that is where the tomato's sign lies.
            pointAt(pai1Pos);
            setTrigger(tomato, false);
            break;
        case PickBlueberry:
            pointAt(blueberry);
            setTrigger(blueberry, true);
            signsOff();
            break;
        case PressOk:
            TipsManager::ins->TipsClickAction(OKBtn->position(), curPageTipsEventType);
            signsOff();
            setTrigger(blueberry, false);
            setTrigger(OKBtn, true);
            break;
        default: break;
    }
}

// A walk takes one second a row, and changing sides costs nothing. From LeftDown (-3) to the
// tomato at RightUp (1) it is |1 - 3| = 2 seconds; to the blueberry at RightDown (3) it is 0, and
// the customer only turns. The tween runs on its own, so the caller has to wait out the returned
// time.
float LifeFFPage05::ShuiGuoWeiZhiUpdate(int shuGuoTpye) {
    const int a = static_cast<int>(placeOf(shuGuoTpye));
    const int d = std::abs(std::abs(a) - std::abs(nowShuiGuoWeiZhi));
    const float walk = static_cast<float>(d);
    // The clamp covers the time after the last customer, when nowIndex is one past the end.
    const ObjectRef customer = rensArr.at(std::min<size_t>(static_cast<size_t>(nowIndex), rensArr.size() - 1));
    const float yaw = a < 0 ? 0 : kTurned;
    customer->yaw = yaw;
    if (customer->childCount() > 0 && customer->child(0)->childCount() > 1) customer->child(0)->child(1)->yaw = yaw;
    // Rows count from 1 and the points from 0, so the array needs three entries, top row first.
    const ObjectRef row = renPosPointsArr.at(std::abs(a) - 1);
    // An unfinished walk would go on pulling the customer towards its old row.
    Tween::killAll(customer);
    if (walk > 0) {
        Tween::move(customer, row->position(), walk).ease(Ease::Linear);
    } else {
        customer->setPosition(row->position());
    }
    // Stored as the walk begins, so the next call measures from the target row and not from where
    // the customer is on screen.
    nowShuiGuoWeiZhi = a;
    return walk;
}

void LifeFFPage05::GuoBtnDownEvent(int index) {
    // Comes before the new sounds are started, since it would silence them too.
    SoundManager::Ins->StopAll();
    startRoutine(IEGuoBtnDownEvent(index));
    play(PublicSoundType::UserOnClick);
    play(LifeFF05_GuoBtnDown, index, SoundPlayType::Overlap);
}

Routine LifeFFPage05::IEGuoBtnDownEvent(int index) {
    const int f = index;
    const float walk = ShuiGuoWeiZhiUpdate(f);
    if (walk > 0) {
        customerAnim()->setFloat(AnimatorValue::Blend, 1);
        play(LifeFF05_zoulu, SoundPlayType::Only);
        GameInputControll(kNoStep, walk);
        co_await seconds(walk);
    }
    customerAnim()->setFloat(AnimatorValue::Blend, 0);
    stop(LifeFF05_zoulu);

    // A pick takes a whole batch: a pile of 6 at 2 a pick goes 6, 4, 2, 0. Pile sizes must be
    // multiples of the batch, because the restock starts at exactly 0.
    if (shuoGuoNumList.at(f) > 0) {
        shuoGuoNumList.at(f) -= shuoGuoChangeNumList.at(f);
        play(LifeFF05_itemDisappear, SoundPlayType::Only);
        ShuiGuoNumUpdate();
    }
    // Picking a fruit whose sign is already held ends here: the pile has been charged, but no
    // second sign appears. checkBasket relies on the signs being different fruits.
    if (basketHas(f)) co_return;

    // The newest sign lies at pai1Pos and the older one at pai2Pos, with the older at the front of
    // the list. The held sign therefore moves over, and the wait lets it clear the spot before the
    // new one is cloned there.
    if (hasShuoGuoList.empty()) {
        // The first customer wants the blueberry, so the guide goes on to OK after it; after
        // another fruit it asks for the sign to be taken out.
        GameInputControll(f == static_cast<int>(LanMei) ? PressOk : TakeSignOut, 0);
    } else if (hasShuoGuoList.size() == 1) {
        Tween::move(hasShuoGuoList.front(), pai2Pos->position(), kSignMove);
        GameInputControll(PickTomato, kSignMove);
        co_await seconds(kSignMove);
    } else {
        // The front sign, at pai2Pos, is dropped, and the one behind it becomes the front and
        // takes over its place.
        hasShuoGuoList.front()->destroy();
        hasShuoGuoList.erase(hasShuoGuoList.begin());
        play(LifeFF05_Paizi, 1);
        Tween::move(hasShuoGuoList.front(), pai2Pos->position(), kSignMove);
        GameInputControll(PickBlueberry, kSignMove);
        co_await seconds(kSignMove);
    }

    const ObjectRef sign = lifeFF05PaiTemplate->clone(paiZiParent);
    sign->name = "sign" + std::to_string(f);
    sign->setActive(true);
    sign->setPosition(pai1Pos->position());
    sign->rotation = 0;
    sign->component<LifeFF05PaiZi>()->SetShuoGuoType(f);
    // Captures the sign itself and not its index, which shifts when an older sign leaves the list.
    BookTools::TriggerAddAction(sign->component<LifeFF05PaiZi>()->input, [this, sign] { PaiZiDownEvent(sign); });
    play(LifeFF05_Paizi, 0);
    hasShuoGuoList.push_back(sign);
}

void LifeFFPage05::PaiZiDownEvent(ObjectRef paizi) {
    play(LifeFF05_Paizi, 1);
    startRoutine(IEPaiZiDownEvent(paizi));
    GameInputControll(PickBlueberry, kSignBack);
}

Routine LifeFFPage05::IEPaiZiDownEvent(ObjectRef paizi) {
    co_await seconds(kSignTaken);
    const auto held = ranges::find(hasShuoGuoList, paizi);
    // A new customer may have emptied the basket meanwhile.
    if (held == hasShuoGuoList.end()) co_return;
    const int f = fruitOf(paizi);
    // A pile restocked since the pick is full already, and adding to it would pass its stock. With
    // 6 units at 6 a pick, the pick leaves 0, the restock sets 6, and the returned sign adds
    // nothing; at 2 a pick, 4 goes back to 6.
    if (shuoGuoNumList.at(f) < stock(f)) {
        shuoGuoNumList.at(f) += shuoGuoChangeNumList.at(f);
        ShuiGuoNumUpdate();
    }
    hasShuoGuoList.erase(held);
    paizi->destroy();
    // The remaining sign goes to pai1Pos wherever it was, the place from which the next pick moves
    // it over.
    if (!hasShuoGuoList.empty()) {
        Tween::move(hasShuoGuoList.front(), pai1Pos->position(), kSignBack);
        co_await seconds(kSignBack);
    }
}

// Piles empty from their first child: with 6 children and 4 units left, children 0 and 1 are
// hidden and 2 to 5 shown.
void LifeFFPage05::ShuiGuoNumUpdate() {
    for (int i = 0; i < std::ssize(shuoGuoNumList); ++i) {
        const int units = shuoGuoNumList[i];
        if (units < 0) continue;
        const ObjectRef pile = guosArr.at(i);
        for (int c = 0; c < pile->childCount(); ++c) pile->child(c)->setActive(c >= stock(i) - units);
        if (units == 0) startRoutine(IEShuiGuoNumUpdate(i));
    }
}

Routine LifeFFPage05::IEShuiGuoNumUpdate(int index) {
    // The count is full before the pile looks full. If it stayed 0 during the wait, a pick of
    // another fruit would start a second restock of this pile.
    shuoGuoNumList.at(index) = stock(index);
    setTrigger(guoBtnsArr.at(index), false);
    co_await seconds(kRestock);
    const int p = shuoGuoChangeNumList.at(index);
    const int k = p == 0 ? 0 : stock(index) / p;
    const ObjectRef pile = guosArr.at(index);
    for (int j = 0; j < k; ++j) {
        // Batches return from the last child to the first, the reverse of picking. With 6 children
        // and batches of 2, the order is 5 and 4, then 3 and 2, then 1 and 0.
        for (int c = p * (k - j) - 1; c >= p * (k - j - 1); --c) pile->child(c)->setActive(true);
        play(PublicSoundType::BubbleShow);
        co_await seconds(kBatch);
    }
    // Not while the page waits for the next customer.
    if (m_serving) setTrigger(guoBtnsArr.at(index), true);
}

void LifeFFPage05::OKBtnDownEvent() {
    if (nowIndex >= std::ssize(rensArr)) return;
    if (!checkBasket()) {
        play(PublicSoundType::AnswerError);
        customerAnim()->setTrigger(AnimatorValue::isTrigger_1);
        return;
    }
    finishGuide();
    // Cleared before the walk and the cheer, so a restock that ends meanwhile leaves its fruit
    // button off.
    m_serving = false;
    setAnswersEnable(false);
    setTurnEnable(false);
    // nowIndex is raised later, in IEOKBtn, so the last of five customers is still 4 here.
    if (nowIndex == std::ssize(rensArr) - 1) closeGame();
    // Putao stands at LeftDown, the value nowShuiGuoWeiZhi starts with, so the next customer's
    // first walk is measured from the same row as the first customer's.
    const float walk = ShuiGuoWeiZhiUpdate(static_cast<int>(Putao));
    startRoutine(IEOKBtn(walk));
    // Outlasts the walk and the cheer: after a 2 second walk the window is 7 seconds, while
    // nowIndex moves on at 4.5.
    GameInputControll(HearRiddle, walk + 5);
}

bool LifeFFPage05::checkBasket() {
    const auto in = [](const std::vector<int>& list, int fruit) { return ranges::find(list, fruit) != list.end(); };
    const auto fits = [&](const std::vector<int>& list) {
        return ranges::all_of(hasShuoGuoList, [&](ObjectRef sign) { return in(list, fruitOf(sign)); });
    };
    const auto shakeOutside = [&](const std::vector<int>& list) {
        bool shook = false;
        for (const ObjectRef sign : hasShuoGuoList) {
            if (in(list, fruitOf(sign))) continue;
            shake(sign);
            shook = true;
        }
        return shook;
    };
    const Wish& wish = kWishes.at(nowIndex);
    // Comes first because all_of is true for an empty basket, which would otherwise pass as a
    // right answer.
    if (hasShuoGuoList.size() < rightDataList.at(wish.first).size()) {
        for (const ObjectRef sign : hasShuoGuoList) shake(sign);
        return false;
    }
    // With enough signs, all different and all on one list, the basket equals that list in either
    // order. An extra sign fails: blueberry and tomato together do not suit the first customer.
    for (int k = wish.first; k <= wish.last; ++k) {
        if (fits(rightDataList.at(k))) return true;
    }
    // For the fourth customer, QiuKui with CaoMei shakes only CaoMei, which is outside list 7.
    // QiuKui with HuangGua are both in it but never together in lists 3 to 6, so no single sign is
    // to blame and both shake.
    if (!shakeOutside(rightDataList.at(wish.marking))) {
        for (const ObjectRef sign : hasShuoGuoList) shake(sign);
    }
    return false;
}

void LifeFFPage05::shake(ObjectRef sign) const {
    sign->component<ObjZhenDong>()->ObjShake(kShake);
}

Routine LifeFFPage05::IEOKBtn(float moveTime) {
    customerAnim()->setFloat(AnimatorValue::Blend, 1);
    co_await seconds(moveTime);
    play(LifeFF05_Zhengque, SoundPlayType::Only);
    customerAnim()->setFloat(AnimatorValue::Blend, 0);
    customerAnim()->setTrigger(AnimatorValue::isTrigger);
    co_await seconds(kCheer);
    // Raised only after the cheer, because customerAnim finds the cheering customer through
    // nowIndex.
    ++nowIndex;
    book().TavoShow([this] { GameUpdate(); }, nowIndex);
}

void LifeFFPage05::setAnswersEnable(bool enable) {
    setTriggers(guoBtnsArr, enable);
    setTrigger(OKBtn, enable);
    setTriggers(kuangtishiBtns, enable);
    for (const ObjectRef sign : hasShuoGuoList) setTrigger(sign->component<LifeFF05PaiZi>()->input, enable);
}

void LifeFFPage05::clearBasket() {
    for (const ObjectRef sign : hasShuoGuoList) sign->destroy();
    hasShuoGuoList.clear();
}

bool LifeFFPage05::basketHas(int fruit) const {
    return ranges::any_of(hasShuoGuoList, [&](ObjectRef sign) { return fruitOf(sign) == fruit; });
}

Ref<Animator> LifeFFPage05::customerAnim() const {
    const size_t n = std::min<size_t>(static_cast<size_t>(nowIndex), rensArr.size() - 1);
    return rensArr.at(n)->child(0)->component<Animator>();
}

// Does nothing until the game is over. The guide step is not reset, so a replay keeps the progress
// made there.
void LifeFFPage05::RefreshGame() {
    if (state != PageState::Over) return;
    GameBookPage::RefreshGame();
    book().TavotAwake(true);
    nowIndex = 0;
    GameUpdate();
}

}  // namespace lumo
