/*
 * Lets a child swing hinged cards open by dragging, plays the scene of an opened card, and ends
 * the page once each has been opened and none stands open. Pointer events arrive with a card
 * index: a drag turns the card, the release decides between open and shut, and SetPaiZiOrder
 * brings state, layer, scene and sounds into line. When a scene ends, its clip calls back through
 * onClipCall and shuts the card the same way. The vectors filled from the scene are parallel, so
 * one index names a card, its button, its icon and its scene.
 */
#include <cmath>
#include <glm/glm.hpp>

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "engine/anim/Tween.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Fields.h"
#include "picturebook/GameBookPage.h"
#include "picturebook/pgc/LifePGCSounds.h"

namespace lumo {
namespace {

using enum LifePGCSoundType;
using enum SoundPlayType;

// Closes is set by a reset, or when dragging another card shuts this one. InputClose follows the
// card's own release or the end of its scene, and only it silences the sounds and can end the
// page. Drag is just a request to SetPaiZiOrder and is never stored.
enum class PCG02PaiZiState { Open, Closes, Drag, InputClose };

constexpr float kTitleTime = 2;
/// A card released between these angles swings open to `kOpenAngle`; anywhere else it falls shut.
constexpr float kLeastOpening = 16;
// Both limits are exclusive: a card let go at exactly 16 or 180 degrees falls shut.
constexpr float kMostOpening = 180;
constexpr float kOpenAngle = 120;
constexpr float kSwingTime = 0.5f;
constexpr float kShutTime = 0.3f;
constexpr int kFrontOrder = 12;
constexpr int kRestOrder = 1;
constexpr float kRadToDeg = 57.29578f;

/// The clips of the leaf scenes: their sounds, and the end of a scene, which shuts its card.
class PGCAnimAction02 : public ClipRelay {
public:
    bool onClipCall(std::string_view name, float argument) override {
        constexpr std::string_view kPrefix = "onPlaySound";
        if (!name.starts_with(kPrefix)) return ClipRelay::onClipCall(name, argument);
        // The clip name carries the sound number: "onPlaySound7" gives 7 and so LifePGC02_sound4 +
        // 3. This relies on sounds 4 to 10 being consecutive enumerators.
        const int number = std::stoi(std::string(name.substr(kPrefix.size())));
        if (number < 4 || number > 10) return false;
        PGCAnimAction::playForCurrentPage(
            static_cast<LifePGCSoundType>(static_cast<int>(LifePGC02_sound4) + number - 4));
        return true;
    }
};
LUMO_COMPONENT(PGCAnimAction02);

/// A row of cards on hinges, each over a leaf. Swung open, a card lets its leaf tell its story; the page is over when
/// every card has been opened and all are shut again.
class PGCPage02 : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("sceneAnims", sceneAnims);
        field("paizis", paizis);
        field("leafIcon", leafIcon);
        field("tishiObj", tishiObj);
        field("paiziBtns", paiziBtns);
        field("animBtns", animBtns);
    }

    bool onClipCall(std::string_view name, float argument) override {
        if (name != "onAnimOver") return GameBookPage::onClipCall(name, argument);
        // The clip passes the index of its card as the float argument.
        closePaizi(static_cast<int>(argument));
        return true;
    }

private:
    void initPageInfo() override {
        curPageTipsEventType = TipsEventType::GameLife_PGC02;
        replayOnSpace = true;
    }
    void PlayTitleSound() override { sayTitle(LifePGC02_TitleVoice, kTitleTime, Only); }
    void setBtnsEnable(bool enable) override { setTriggers(paiziBtns, enable); }

    void PageAwake() override {
        GameBookPage::PageAwake();
        // GameUpdate, called at the end, writes these entries by index, so they must exist first.
        paiZiStates.assign(paizis.size(), PCG02PaiZiState::Closes);
        for (int i = 0; i < std::ssize(paiziBtns); ++i) {
            const Ref<EventTrigger> trigger = BookTools::AddTriggerComp(paiziBtns[i]);
            trigger->add(PointerEventType::BeginDrag, this,
                         [this, i](const PointerEvent& e) { PaiZiBeginDragEvent(i, e.world()); });
            trigger->add(PointerEventType::Drag, this,
                         [this, i](const PointerEvent& e) { PaiZiDragEvent(i, e.world()); });
            trigger->add(PointerEventType::EndDrag, this, [this, i](const PointerEvent&) { PaiZiEndDragEvent(i); });
            trigger->add(PointerEventType::Click, this, [this, i](const PointerEvent&) { PaiZiClickEvent(i); });
            BookTools::TriggerAddAction(animBtns[i], [this, i] { AnimBtnDowEvent(i); });
            // The button over a scene works only while its card is open; SetPaiZiOrder switches
            // it.
            setTrigger(animBtns[i], false);
            tishiObj[i]->setActive(false);
        }
        GameUpdate();
    }

    Routine IEStartBtnOnClick() override {
        co_await introTitle(kTitleTime);
        GameUpdate();
        GameInputControll(0, 0);
    }

    void guideStep(int tipsIndex) override {
        if (tipsIndex != 0) return;
        setTrigger(paiziBtns[0], true);
        PaiZiDragTiShi(0);
    }

    /// A ghost of the card swings open again and again, and the hand swings with its corner.
    void PaiZiDragTiShi(int index) {
        const ObjectRef ghost = tishiObj[index];
        ghost->setActive(true);
        ghost->rotation = 0;
        // Ends an earlier swing, so that two tweens never turn the same ghost when the hint is
        // asked for twice.
        Tween::killAll(ghost);
        Tween::rotate(ghost, 100, 1.5f).loops(-1).onUpdate(this, [this, ghost] {
            if (guiding()) TipsManager::ins->TipsFollowAction(ghost->child(1)->position());
        });
    }

    void stopHint() {
        for (const ObjectRef& ghost : tishiObj) {
            Tween::killAll(ghost);
            ghost->setActive(false);
        }
    }

    // Resets states, icons and ticks, but neither the cards' angles nor overIndex, which
    // RefreshGame clears itself.
    void GameUpdate() {
        for (int i = 0; i < std::ssize(paizis); ++i) {
            paiZiStates[i] = PCG02PaiZiState::Closes;
            leafIcon[i]->child(0)->color.a = 1;
            leafIcon[i]->child(1)->color.a = 0;
            if (const ObjectRef done = paizis[i]->find("done")) done->color.a = 0;
        }
    }

    // The card's position serves as its hinge, so this is the pointer's direction as seen from
    // there.
    static Vec2 fromHinge(ObjectRef card, Vec2 pointer) { return pointer - card->position(); }

    void PaiZiBeginDragEvent(int index, Vec2 pointer) {
        stopHint();
        finishGuide();
        for (int i = 0; i < std::ssize(paizis); ++i) {
            // The other cards still count as Open until their swing ends. They then become Closes,
            // which neither stops the sounds nor checks for the end of the page, so the card in
            // hand is not disturbed.
            if (i != index && paiZiStates[i] == PCG02PaiZiState::Open) swingShut(i, kShutTime, PCG02PaiZiState::Closes);
        }
        const ObjectRef card = paizis[index];
        // The card may be caught in mid-swing; its tween must stop before the angle is read, or it
        // would go on turning the card against the pointer.
        Tween::killAll(card);
        startDirection = fromHinge(card, pointer);
        startRoteZ = card->rotation;
        SetPaiZiOrder(index, PCG02PaiZiState::Drag, kFrontOrder);
        play(LifePGC02_cardOpen);
    }

    void PaiZiDragEvent(int index, Vec2 pointer) {
        const Vec2 current = fromHinge(paizis[index], pointer);
        // Measured from where the drag began and not summed from event to event, so no error
        // builds up. Grabbed at 120 degrees and swung 90 clockwise, the card stands at 30.
        paizis[index]->rotation = startRoteZ + swingBetween(startDirection, current);
    }

    /// The signed angle from one direction to another, anticlockwise positive; 0 when either has no length.
    static float swingBetween(Vec2 from, Vec2 to) {
        const float lengths = glm::length(from) * glm::length(to);
        if (lengths < 1e-15f) return 0;
        // Rounding can push the cosine just past 1, where acos yields NaN, hence the clamp. The
        // cross product below restores the sign that acos loses: from (1, 0) to (0, 1) it is 1,
        // giving 90; to (0, -1) it is -1, giving -90.
        const float angle = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)) * kRadToDeg;
        return from.x * to.y - from.y * to.x > 0 ? angle : -angle;
    }

    void PaiZiEndDragEvent(int index) {
        const ObjectRef card = paizis[index];
        Tween::killAll(card);
        // fmod keeps the sign of its input, so negative angles are lifted by a full turn: -10
        // becomes 350.
        float z = std::fmod(card->rotation, 360.f);
        if (z < 0) z += 360;
        GameInputControll(kNoStep, kSwingTime);
        if (z > kLeastOpening && z < kMostOpening) {
            Tween::rotate(card, kOpenAngle, kSwingTime).ease(Ease::InQuart);
            SetPaiZiOrder(index, PCG02PaiZiState::Open, kFrontOrder);
        } else {
            // Past 180 degrees the short way home is through negative angles: 350 becomes -10, so
            // the card turns 10 degrees and not 350.
            card->rotation = z > kMostOpening ? z - 360 : z;
            swingShut(index, kSwingTime, PCG02PaiZiState::InputClose);
        }
    }

    void swingShut(int index, float time, PCG02PaiZiState closed) {
        Tween::killAll(paizis[index]);
        // The state changes only when the swing is over.
        Tween::rotate(paizis[index], 0, time).ease(Ease::InQuart).onComplete(this, [this, index, closed] {
            SetPaiZiOrder(index, closed, kRestOrder);
        });
    }

    /// The end of a leaf's scene.
    void closePaizi(int index) {
        // Ignores an index out of range and a scene that ends after its card has been shut.
        if (index < 0 || index >= std::ssize(paizis) || paiZiStates[index] != PCG02PaiZiState::Open) return;
        swingShut(index, kShutTime, PCG02PaiZiState::InputClose);
    }

    // An Open card stays recorded as Open while it is dragged, so letting it fall shut still
    // counts as closing an opened card and lights its icon. A shut card that was pulled too little
    // becomes InputClose without that reward.
    void SetPaiZiOrder(int index, PCG02PaiZiState wanted, int layer) {
        PCG02PaiZiState& stored = paiZiStates[index];
        if (stored != PCG02PaiZiState::Open) {
            if (wanted != PCG02PaiZiState::Drag) stored = wanted;
        } else if (wanted == PCG02PaiZiState::Closes || wanted == PCG02PaiZiState::InputClose) {
            startRoutine(IEActiveIcon(index));
            stored = wanted;
        }
        paizis[index]->getOrAdd<SortingGroup>()->order = layer;

        const Ref<Animator> scene = sceneAnims[index];
        switch (wanted) {
            case PCG02PaiZiState::InputClose:
                scene->setBool(AnimatorValue::isPlay, false);
                setTrigger(animBtns[index], false);
                stop(LifePGC02_LeafAnim);
                BaseSoundsController::StopAllSounds();
                play(LifePGC02_cardClose);
                // This card was already stored as InputClose above, so it does not block the
                // ending itself.
                if (ranges::find(paiZiStates, PCG02PaiZiState::Open) != paiZiStates.end()) return;
                if (overIndex.size() == paizis.size()) GameOver(1.5f);
                break;
            case PCG02PaiZiState::Closes:
                scene->setBool(AnimatorValue::isPlay, false);
                setTrigger(animBtns[index], false);
                break;
            case PCG02PaiZiState::Open:
                startScene(index);
                setTrigger(animBtns[index], true);
                // Keeps overIndex free of duplicates, so that its size can be compared with the
                // number of cards: reopening a card adds nothing.
                alreadyFinish = ranges::find(overIndex, index) != overIndex.end();
                if (!alreadyFinish) overIndex.push_back(index);
                break;
            case PCG02PaiZiState::Drag: break;
        }
    }

    void startScene(int index) {
        const Ref<Animator> scene = sceneAnims[index];
        scene->object()->setAsLastSibling();
        scene->setBool(AnimatorValue::isPlay, true);
        // Needed for the scene's button, which calls this while isPlay is already true.
        scene->restart();
        play(LifePGC02_LeafAnim, index, Only);
    }

    Routine IEActiveIcon(int index) {
        co_await seconds(0.5f);
        Tween::fade(leafIcon[index]->child(0), 0, 0.5f);
        Tween::fade(leafIcon[index]->child(1), 1, 0.5f);
        // The shut card keeps a tick, so that the child sees which leaves have told their stories.
        if (const ObjectRef done = paizis[index]->find("done")) Tween::fade(done, 1, 0.5f);
        if (!alreadyFinish) play(LifePGC02_cardFinish);
    }

    /// A card that is shut but never swung by the child wiggles, to say that it moves.
    void PaiZiClickEvent(int index) {
        if (paiZiStates[index] != PCG02PaiZiState::Closes) return;
        const ObjectRef card = paizis[index];
        Tween::killAll(card);
        // The angle runs 0, -2.5, 2.5, -2.5, 0. The yoyo pair takes twice 0.5 s, so the wiggle
        // lasts 1.5 s and ends shut.
        Tween::sequence(card)
            .append(Tween::rotate(card, -2.5f, 0.25f))
            .append(Tween::rotate(card, 2.5f, 0.5f).loops(2, LoopType::Yoyo))
            .append(Tween::rotate(card, 0, 0.25f));
    }

    void AnimBtnDowEvent(int index) {
        if (paiZiStates[index] != PCG02PaiZiState::Open) return;
        startScene(index);
    }

    void RefreshGame() override {
        if (state != PageState::Over) return;
        GameBookPage::RefreshGame();
        // Left full, the list would end the new round at the first card shut.
        overIndex.clear();
        GameUpdate();
    }

    std::vector<Ref<Animator>> sceneAnims;
    std::vector<ObjectRef> paizis;
    std::vector<ObjectRef> leafIcon;
    std::vector<ObjectRef> tishiObj;
    std::vector<ObjectRef> paiziBtns;
    std::vector<ObjectRef> animBtns;

    std::vector<PCG02PaiZiState> paiZiStates;
    // Pointer direction and card angle at the start of the drag; the page holds one pair, shared
    // by all cards.
    Vec2 startDirection{0, 0};
    float startRoteZ = 0;
    /// The cards opened at least once, in order.
    std::vector<int> overIndex;
    /// The card opened last had been opened before.
    bool alreadyFinish = false;
};
LUMO_COMPONENT(PGCPage02);

}  // namespace
}  // namespace lumo
