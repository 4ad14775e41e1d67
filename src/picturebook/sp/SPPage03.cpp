/*
 * Runs a game of five stages in which bubbles are popped to free the gas that the current actor
 * breathes in. GameUpdate slides the belt and releases six bubbles; popping one hangs its
 * particles under the parent for their gas, and the OK button compares the popped indices with the
 * stage's answer. A right answer feeds the gas to the actor, clears the rest and moves on; a wrong
 * one clears everything and releases a new batch. A bubble's index ties it all together: it gives
 * the gas, the slot in bubbleLists and the entry in the answer table.
 */
#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "core/window/AlertWndMgr.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ranges.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "picturebook/Bubbles.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/sp/Breathing.h"

namespace lumo {
namespace {

using enum LifeSPSoundType;

/// The machine's bubbles by index: the even ones hold carbon dioxide, the odd ones oxygen.
constexpr int kBubbleNum = 6;
// Must be at least kBubbleNum, or the drawing of distinct places would never end, and
// bubbleRandomPos needs this many entries.
constexpr int kPlaces = 9;
constexpr float kTitleTime = 3.5f;
// Outlasts the release: bubble 5 starts at 5 * 0.8 = 4 s, rises for 0.3 s and flies for 2 s, so it
// rests at about 6.3 s.
constexpr float kStageLock = 7;
constexpr float kRightLock = 14;
// JinQiKongAwake waits 0.8 s and 0.5 s, plus a frame for each bubble and particle, before it asks
// for kStageLock itself.
constexpr float kWrongLock = 1.5f;
constexpr float kStageWidth = 1536;
constexpr float kBubbleRadius = 110;
/// Actors 4 and 5 share the last stage, and breathe on.
constexpr int kLastStage = 4;
constexpr float kLastBreath = 3.5f;

// The bubbles to pop at each stage. The indices must agree with gasOf, and the gas with what
// IEOKBtnDownEvent feeds: carbon dioxide at stages 0 and 1, oxygen at 2 and 3, both at 4.
const std::array<std::vector<int>, 5> kRightBubbles{{{0, 2, 4}, {0, 2, 4}, {1, 3, 5}, {1, 3, 5}, {0, 1, 2, 3, 4, 5}}};

QiTiType gasOf(int bubble) {
    return bubble % 2 == 0 ? QiTiType::CO2 : QiTiType::O2;
}

}  // namespace

/// One bubble of gas from the machine. The particles inside it are freed when it pops.
class SPBubbleScript : public Component {
public:
    Ref<Animator> bubbleAnim;
    // Part of the bubble until it pops; IEBoom then moves them to a gas parent, so that they
    // outlive it.
    std::vector<ObjectRef> Qitis;
    ObjectRef input;
    // Its children mark the particles' places, so it needs at least as many as there are Qitis.
    ObjectRef qitiPos;
    QiTiType my_type = QiTiType::O2;
    ObjectRef O2Parent;
    ObjectRef CO2Parent;

    void fields(Fields& field) override {
        field("bubbleAnim", bubbleAnim);
        field("Qitis", Qitis);
        field("input", input);
        field("qitiPos", qitiPos);
    }

    void SetQiTiType(QiTiType type) {
        // Turned before the children's positions are read, so the arrangement varies from bubble
        // to bubble while the particles themselves stay upright.
        qitiPos->rotation = Random::range(-180.f, 180.f);
        my_type = type;
        for (int i = 0; i < std::ssize(Qitis); ++i) {
            Qitis[i]->component<QitiScript>()->SetQiTiType(type);
            Qitis[i]->setPosition(qitiPos->child(i)->position());
        }
    }

    Routine IEBoom() {
        PublickSoundsController::Ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), PublicSoundType::BubbleBoom);
        // The bubble exists for another 0.3 s, in which a second tap must not pop it again.
        input->component<EventTrigger>()->setEnabled(false);
        bubbleAnim->setTrigger(AnimatorValue::isTrigger);
        co_await seconds(0.1f);
        for (const ObjectRef& qiti : Qitis) {
            // Must come before the bubble is destroyed, or the particles would go with it.
            qiti->setParent(my_type == QiTiType::CO2 ? CO2Parent : O2Parent);
            const Ref<BubbleScript> drift = qiti->child(0)->component<BubbleScript>();
            drift->speed = 0.1f;
            drift->distance = 0.4f;
            const Vec2 away = qiti->position() - object()->position();
            // A particle right at the centre has no direction; normalizing a zero vector would
            // give an invalid position.
            if (glm::length(away) > 1e-5f) {
                Tween::move(qiti, qiti->position() + glm::normalize(away) * Random::range(0.f, 1.5f), 4)
                    .ease(Ease::OutQuad);
            }
        }
        co_await seconds(0.2f);
        object()->destroy();
    }
};
LUMO_COMPONENT(SPBubbleScript);

/// The breathing machine: it blows out bubbles of both gases, and the child pops those that the plant or animal on
/// the belt breathes in.
class SPPage03 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("chusongdai", chusongdai);
        field("chuqikong", chuqikong);
        field("jinqikong", jinqikong);
        field("huxiObjAnim", huxiObjAnim);
        field("OKBtn", OKBtn);
        field("bubbleTemplate", bubbleTemplate);
        field("bubblesParent", bubblesParent);
        field("O2Parent", O2Parent);
        field("CO2Parent", CO2Parent);
        field("bubbleRandomPos", bubbleRandomPos);
        field("yuYinBtn", yuYinBtn);
    }

private:
    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_SP03; }

    void PageAwake() override {
        GameBookPage::PageAwake();
        nowIndex = 0;
        BookTools::ButtonAddScaleAction(OKBtn, [this] { OKBtnDownEvent(); });
        // Hidden until the introduction is over, when IEStartBtnOnClick shows it and starts the
        // first stage.
        OKBtn->setActive(false);
        for (const Ref<Animator>& animator : huxiObjAnim) {
            const Ref<HuXiScript> actor = actorAt(animator);
            actor->O2Parent = O2Parent;
            actor->CO2Parent = CO2Parent;
        }
        for (int i = 0; i < std::ssize(yuYinBtn); ++i) {
            BookTools::ButtonAddScaleAction(yuYinBtn[i], [this] { YuYinDownEvent(); });
        }
    }

    void PageStart() override {
        GameBookPage::PageStart();
        book().TavotAwake(true);
        // Page turning stays off until BubbleBronAction has released its last bubble.
        setTurnEnable(false);
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(kTitleTime);
        OKBtn->setActive(true);
        GameUpdate();
    }

    void PlayTitleSound() override { sayTitle(LifeSP03_TitleVoice, kTitleTime, SoundPlayType::Only); }

    void setBtnsEnable(bool enable) override {
        setTrigger(OKBtn, enable);
        setTriggers(yuYinBtn, enable);
        for (const ObjectRef& bubble : bubbleLists) {
            if (bubble) setTrigger(inputOf(bubble), enable);
        }
    }

    void freeStep(int) override {
        setTrigger(OKBtn, true);
        for (const ObjectRef& bubble : bubbleLists) {
            if (bubble) setTrigger(inputOf(bubble), true);
        }
    }

    // Steps 0, 1 and 2 point at bubbles 0, 2 and 4, the answer to the first stage, and step 3 at
    // the OK button. Everything else is switched off first, so only the target takes a tap.
    void guideStep(int tipsIndex) override {
        if (tipsIndex < 0 || tipsIndex > 3) return;
        setBtnsEnable(false);
        if (tipsIndex == 3) {
            TipsManager::ins->TipsClickAction(OKBtn->position(), curPageTipsEventType);
            setTrigger(OKBtn, true);
            return;
        }
        // The list may be short or the slot empty, when bubbles are not out yet or this one has
        // popped; the step then points at nothing.
        const ObjectRef bubble = bubbleLists.size() > size_t(tipsIndex * 2) ? bubbleLists[tipsIndex * 2] : ObjectRef{};
        if (!bubble) return;
        pointAt(bubble);
        setTrigger(OKBtn, false);
        setTrigger(inputOf(bubble), true);
    }

    void onUpdate() override {
        const bool modal = AlertWndMgr::getInstance().isShowingWnd();
        for (const ObjectRef& bubble : bubbleLists) {
            if (!bubble) continue;
            // JinQiKongAwake removes the collider before the bubble, so a bubble may be found
            // without one.
            if (const Ref<CircleCollider> body = bubble->find("body")->component<CircleCollider>())
                body->setEnabled(!modal);
        }
    }

    void GameUpdate() {
        play(LifeSP03_chuansong_chu, SoundPlayType::Only);
        // Each stage lies one width further along: stage 2 puts the belt at -3072. The question is
        // spoken once the belt has stopped.
        Tween::moveLocalX(chusongdai, -kStageWidth * static_cast<float>(nowIndex), 1).onComplete(this, [this] {
            play(LifeSP03_ProblemVoice, nowIndex, SoundPlayType::Only);
        });
        // Forgets the bubbles without destroying them, which is the work of JinQiKongAwake.
        bubbleLists.clear();
        userDownBubbleList.clear();
        startRoutine(BubbleBronAction());
        GameInputControll(0, kStageLock);
    }

    void RandomPosBubbleAction() {
        std::vector<int> chosen;
        while (std::ssize(chosen) < kBubbleNum) {
            const int k = Random::range(0, kPlaces);
            if (ranges::find(chosen, k) == chosen.end()) chosen.push_back(k);
        }
        // Sorting sends low bubble numbers to low places: from 7, 2, 5, 0, 8, 3, bubble 0 goes to
        // place 0 and bubble 2 to place 3.
        ranges::sort(chosen);
        randomPosList.clear();
        for (const int k : chosen) {
            randomPosList.push_back(bubbleRandomPos[k]->position() +
                                    Vec2{Random::range(-0.1f, 0.1f), Random::range(-0.1f, 0.1f)});
        }
    }

    // Makes all bubbles first, at scale 0, so that every index has its slot before the first one
    // comes out. They then leave the machine one by one, 0.8 s apart.
    Routine BubbleBronAction() {
        userDownBubbleList.clear();
        RandomPosBubbleAction();
        for (int i = 0; i < kBubbleNum; ++i) {
            const ObjectRef bubble = bubbleTemplate->clone(bubblesParent);
            bubble->name = "bubble" + std::to_string(i);
            bubble->setActive(true);
            bubble->setPosition(chuqikong->object()->position());
            bubble->find("body")->getOrAdd<CircleCollider>()->radius = kBubbleRadius;
            bubble->setScale(0);
            const Ref<SPBubbleScript> script = bubble->component<SPBubbleScript>();
            script->O2Parent = O2Parent;
            script->CO2Parent = CO2Parent;
            script->SetQiTiType(gasOf(i));
            BookTools::TriggerAddAction(script->input, [this, i] { BubbleDownEvent(i); });
            script->input->setSiblingIndex(0);
            // During the guide they start switched off, and guideStep opens the one it points at.
            setTrigger(script->input, !guiding());
            // The slot has to equal i, which the tap callback passes on; that is why the list must
            // be empty at the start.
            bubbleLists.push_back(bubble);
        }
        play(LifeSP03_jiqi_tupaopao);
        for (int i = 0; i < kBubbleNum; ++i) {
            const ObjectRef bubble = bubbleLists[i];
            // A bubble popped before its turn leaves an empty slot; its 0.5 s pause is still kept.
            if (bubble) {
                chuqikong->setTrigger(AnimatorValue::isTrigger);
                play(LifeSP03_mkPaoPoa);
                Tween::scale(bubble, 1, 0.5f).ease(Ease::OutSine);
                Tween::move(bubble, chuqikong->object()->position() + Vec2{0, -1}, 0.3f);
                co_await seconds(0.3f);
                // Checked again, since the bubble may have been popped and destroyed during the
                // wait.
                if (bubble) Tween::move(bubble, randomPosList[i], 2).ease(Ease::OutSine);
            }
            co_await seconds(0.5f);
        }
        setTurnEnable(true);
    }

    void BubbleDownEvent(int index) {
        const ObjectRef bubble = bubbleLists.at(index);
        if (!bubble || gameClosed()) return;
        // Runs on the bubble's own script, so that stopping the page's routines does not leave it
        // half popped.
        bubble->component<SPBubbleScript>()->startRoutine(bubble->component<SPBubbleScript>()->IEBoom());
        play(PublicSoundType::BubbleBoom);
        userDownBubbleList.push_back(index);
        // Emptied rather than erased, so the other bubbles keep their indices.
        bubbleLists[index] = {};
        // Restarts the count with each pop, so page turning returns 4 s after the last one.
        switchUIBtnC.stop();
        setTurnEnable(false);
        switchUIBtnC = after(4, [this] { setTurnEnable(true); });
        if (index == 0) GameInputControll(1, 0);
        if (index == 2) GameInputControll(2, 0);
        if (index == 4) GameInputControll(3, 0);
    }

    void OKBtnDownEvent() {
        finishGuide();
        if (nowIndex >= std::ssize(kRightBubbles)) return;
        const std::vector<int>& right = kRightBubbles[nowIndex];
        const auto isRight = [&](int b) { return ranges::find(right, b) != right.end(); };
        const auto popped = [&](int b) { return ranges::find(userDownBubbleList, b) != userDownBubbleList.end(); };
        // True for an empty list as well, so pressing OK without popping anything counts as too
        // few, not as wrong.
        const bool noneWrong = ranges::all_of(userDownBubbleList, isRight);
        // At stage 2 the answer is 1, 3, 5: popping 1 and 3 makes 5 shake, while 1 and 2 is wrong.
        // A bubble pops only once, so with none wrong an equal count means a full answer.
        if (noneWrong && userDownBubbleList.size() < right.size()) {
            for (const int b : right) {
                if (!popped(b) && bubbleLists[b]) bubbleLists[b]->getOrAdd<ObjZhenDong>()->ObjShake(0.5f);
            }
            play(LifeSP03_error);
        } else if (noneWrong && userDownBubbleList.size() == right.size()) {
            if (nowIndex == kLastStage) closeGame();
            GameInputControll(0, kRightLock);
            setTurnEnable(false);
            startRoutine(IEOKBtnDownEvent());
        } else {
            play(LifeSP03_error);
            // The actor shakes its head at the gas that it does not take in.
            huxiObjAnim[std::min(nowIndex, kLastStage)]->setTrigger(AnimatorValue::isTrigger_1);
            // Until the new bubbles are out, what the child pops would be lost with the old ones.
            GameInputControll(kNoStep, kWrongLock);
            startRoutine(JinQiKongAwake(true));
        }
    }

    /// Gives the particles of one gas to an actor, which breathes them in.
    void feed(int actor, ObjectRef parent) {
        const Ref<HuXiScript> to = actorAt(huxiObjAnim[actor]);
        for (const ObjectRef& qiti : parent->children()) {
            // A particle belongs to one actor at a time, so that each breath moves it once.
            for (const Ref<Animator>& other : huxiObjAnim) std::erase(actorAt(other)->myQiti, qiti);
            to->AddQiti(qiti);
        }
        // Set after the list is filled, because the clip it starts works on that list.
        huxiObjAnim[actor]->setTrigger(AnimatorValue::isTrigger);
    }

    Routine IEOKBtnDownEvent() {
        for (const ObjectRef& parent : {CO2Parent, O2Parent}) {
            for (const ObjectRef& qiti : parent->children()) {
                // The drift must stop before the breath, or it would move the particles along with
                // the tweens.
                if (const Ref<BubbleScript> drift = qiti->child(0)->component<BubbleScript>()) drift->setEnabled(false);
            }
        }
        if (nowIndex < 2) feed(nowIndex, CO2Parent);
        if (nowIndex == 2 || nowIndex == 3) feed(nowIndex, O2Parent);
        if (nowIndex == kLastStage) {
            feed(4, O2Parent);
            feed(5, CO2Parent);
            co_await seconds(kLastBreath);
            // Feeds by parent again: gas that has been breathed out hangs under the other parent
            // by then, so each of the two actors takes in what the other gave off.
            feed(4, O2Parent);
            feed(5, CO2Parent);
            startRoutine(IESkeeoLastHuXi());
        }
        co_await seconds(nowIndex == kLastStage ? 1.f : 4.f);
        // Reaches 5 after the last stage, one past the answers, which is why OKBtnDownEvent checks
        // it and YuYinDownEvent caps it.
        ++nowIndex;
        if (nowIndex == kLastStage + 1) {
            setTurnEnable(true);
        } else {
            // Clears without a new batch, since GameUpdate releases the bubbles of the next stage.
            startRoutine(JinQiKongAwake(false));
        }
        book().TavoShow([this] { GameUpdate(); }, nowIndex);
        co_await seconds(1);
    }

    // Sucks all bubbles and loose gas into the machine and destroys them; with isBron it then
    // releases a new batch for the same stage. It is suspended inside its loops, so nothing may
    // add to or clear bubbleLists meanwhile.
    Routine JinQiKongAwake(bool isBron) {
        userDownBubbleList.clear();
        jinqikong->setTrigger(AnimatorValue::isTrigger);
        play(LifeSP03_jiqi_xipaopao);
        const Vec2 target = jinqikong->object()->position() + Vec2{0, 0.1f};
        for (const ObjectRef& bubble : bubbleLists) {
            if (!bubble) continue;
            if (const Ref<CircleCollider> body = bubble->find("body")->component<CircleCollider>()) body->destroy();
            setTrigger(inputOf(bubble), false);
            // Ends a flight still under way, which would pull against the move to the intake.
            Tween::killAll(bubble);
            Tween::move(bubble, target, 0.5f).ease(Ease::OutSine);
            Tween::scale(bubble, 0.2f, 0.5f);
            co_await nextFrame();
        }
        for (const ObjectRef& parent : {O2Parent, CO2Parent}) {
            for (const ObjectRef& qiti : parent->children()) {
                Tween::killAll(qiti);
                Tween::sequence(qiti)
                    .append(Tween::move(qiti, target, 0.5f).ease(Ease::OutSine))
                    .append(Tween::move(qiti, target + Vec2{0, 2}, 0.2f));
                Tween::scale(qiti, 0.2f, 0.5f).ease(Ease::OutSine);
                co_await nextFrame();
            }
        }
        // Covers the longest tween, the particles' 0.5 s in and 0.2 s up.
        co_await seconds(0.8f);
        for (const ObjectRef& bubble : bubbleLists) {
            if (bubble) bubble->destroy();
        }
        // Done before the particles are destroyed, so that no actor keeps hold of them.
        for (const Ref<Animator>& actor : huxiObjAnim) actorAt(actor)->myQiti.clear();
        O2Parent->destroyChildren();
        CO2Parent->destroyChildren();
        co_await seconds(0.5f);
        bubbleLists.clear();
        if (isBron) {
            GameInputControll(kNoStep, kStageLock);
            startRoutine(BubbleBronAction());
        }
    }

    // Keeps the last two actors exchanging gas for 10 * 2 breaths of 3.5 s, which is 70 s, unless
    // RefreshGame stops it sooner.
    Routine IESkeeoLastHuXi() {
        for (int pass = 0; pass < 10; ++pass) {
            for (int twice = 0; twice < 2; ++twice) {
                feed(4, O2Parent);
                feed(5, CO2Parent);
                co_await seconds(kLastBreath);
            }
        }
    }

    void YuYinDownEvent() {
        Log::info("播放语音");
        play(LifeSP03_ProblemVoice, std::min(nowIndex, kLastStage), SoundPlayType::Only);
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        book().TavotAwake(true);
        // Ends the breathing of the last stage, which may still be running when the game starts
        // again.
        stopAllRoutines();
        for (const ObjectRef& parent : {O2Parent, CO2Parent}) {
            // Only hidden here; they stay under their parents until JinQiKongAwake destroys the
            // children.
            for (const ObjectRef& qiti : parent->children()) qiti->setActive(false);
        }
        nowIndex = 0;
        // A belt tween still running would overwrite the position set next.
        Tween::killAll(chusongdai);
        chusongdai->localPosition.x = 0;
        setInputEnable(false);
        GameUpdate();
    }

    static Ref<HuXiScript> actorAt(const Ref<Animator>& animator) {
        return animator->object()->component<HuXiScript>();
    }
    static ObjectRef inputOf(ObjectRef bubble) { return bubble->component<SPBubbleScript>()->input; }

    ObjectRef chusongdai;
    Ref<Animator> chuqikong;
    Ref<Animator> jinqikong;
    std::vector<Ref<Animator>> huxiObjAnim;
    ObjectRef OKBtn;
    ObjectRef bubbleTemplate;
    ObjectRef bubblesParent;
    ObjectRef O2Parent;
    ObjectRef CO2Parent;
    std::vector<ObjectRef> bubbleRandomPos;
    std::vector<ObjectRef> yuYinBtn;

    int nowIndex = 0;
    // Slot i holds bubble i and is empty once that bubble has popped, so each use checks it first.
    std::vector<ObjectRef> bubbleLists;
    // Slot i is the place that bubble i flies to, drawn anew for each batch.
    std::vector<Vec2> randomPosList;
    // Indices of the bubbles popped in this batch, in order and without repeats.
    std::vector<int> userDownBubbleList;
    // The pending return of page turning, kept so that the next pop can cancel it.
    RoutineRef switchUIBtnC;
};
LUMO_COMPONENT(SPPage03);

}  // namespace lumo
