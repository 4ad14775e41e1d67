/*
 * Moves gas particles in and out of a breathing actor and swaps their gas on the way. A page fills
 * the actor's list and sets its two gas parents; clip calls arriving in onClipCall then run the
 * actions, which redress each particle, kill its tweens and start new ones. All actions work on
 * that one list, and the cleanup methods differ in whether they halt, destroy or merely forget the
 * particles.
 */
#include "picturebook/sp/Breathing.h"

#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "picturebook/AnimatorValue.h"
#include "picturebook/sp/SPPage02.h"

namespace lumo {
namespace {

using enum LifeSPSoundType;

constexpr float kVanishTime = 2;
/// Where the first and the later particles of an actor rest after it has breathed out, from its breathing point.
constexpr Vec2 kFirstRest{0.8f, 0.5f};
constexpr Vec2 kLaterRest{0.5f, -0.3f};

}  // namespace

LUMO_COMPONENT(LifeSPSoundController);
LUMO_COMPONENT(QitiScript);
LUMO_COMPONENT(HuXiScript);
LUMO_COMPONENT(DonWuidleAnim);
LUMO_COMPONENT(SPAnimAction);

void Gas::killTweens(ObjectRef qiti) {
    Tween::killAll(qiti);
}

// The duration is distance over speed: 3 units at speed 2 take 1.5 s. A speed of zero or less
// gives a duration of 0 instead of a division.
void Gas::moveAtSpeed(ObjectRef qiti, Vec2 to, float speed) {
    const float distance = glm::length(to - qiti->position());
    Tween::move(qiti, to, speed > 0 ? distance / speed : 0);
}

namespace {

void scaleAtSpeed(ObjectRef qiti, float to, float speed, Ease ease = Ease::InOutQuad) {
    const float distance = std::abs(to - qiti->localScale.x);
    Tween::scale(qiti, to, speed > 0 ? distance / speed : 0).ease(ease);
}

}  // namespace

void QitiScript::fields(Fields& field) {
    field("o2_sprite", o2_sprite);
    field("co2_sprote", co2_sprote);
}

Ref<Image> QitiScript::renderer() const {
    return object()->child(0)->component<Image>();
}

void QitiScript::SetQiTiType(QiTiType type) {
    const ObjectRef face = object()->child(0);
    renderer()->picture = type == QiTiType::CO2 ? co2_sprote : o2_sprite;
    face->component<Image>()->setNativeSize();
    // The two gases differ in shape too; the name says which for whoever looks at the scene.
    face->name = type == QiTiType::CO2 ? "co2" : "o2";
}

void QitiScript::DestroyQiti() {
    if (const Ref<Animator> vanish = object()->child(0)->component<Animator>())
        vanish->setTrigger(AnimatorValue::isTrigger);
    const ObjectRef self = object();
    // Holds a reference to the object and checks it when the time is up, because a page may
    // destroy the particle within those seconds.
    after(kVanishTime, [self] {
        if (self) self->destroy();
    });
}

void HuXiScript::fields(Fields& field) {
    field("huXiType", huXiType);
    field("makeGas", makeGas);
    field("huxiPos", huxiPos);
    field("birthPoint", birthPoint);
    field("tweenSpeed", tweenSpeed);
}

// Tries the layout, then the named child, then the actor itself, so the actions can use huxiPos
// unchecked.
void HuXiScript::onAwake() {
    if (!huxiPos) huxiPos = object()->findDeep("huxiPoint");
    if (!huxiPos) huxiPos = object();
}

void HuXiScript::dress(ObjectRef qiti, QiTiType type) const {
    qiti->component<QitiScript>()->SetQiTiType(type);
    // The parent doubles as a record of the gas: SPPage03 feeds its actors by listing the children
    // of one parent.
    qiti->setParent(type == QiTiType::O2 ? O2Parent : CO2Parent);
}

void HuXiScript::XiQiAction() {
    for (const ObjectRef& qiti : myQiti) {
        dress(qiti, takesIn());
        Gas::killTweens(qiti);
        Gas::moveAtSpeed(qiti, huxiPos->position(), tweenSpeed);
        scaleAtSpeed(qiti, 0, tweenSpeed * 2, Ease::InCubic);
    }
}

void HuXiScript::HuQiAction() {
    for (size_t i = 0; i < myQiti.size(); ++i) {
        const ObjectRef& qiti = myQiti[i];
        dress(qiti, givesOff());
        Gas::killTweens(qiti);
        Gas::moveAtSpeed(qiti, huxiPos->position() + (i == 0 ? kFirstRest : kLaterRest), tweenSpeed);
        scaleAtSpeed(qiti, 1, tweenSpeed * 5);
    }
}

void HuXiScript::HuXiAction() {
    // The actor is passed as a parameter, which the coroutine keeps in its frame; a capture would
    // live in the temporary lambda and be gone after the wait.
    startRoutine([](HuXiScript* self) -> Routine {
        self->XiQiAction();
        co_await seconds(10);
        self->HuQiAction();
    }(this));
}

void HuXiScript::XiQiTimeAction() {
    startRoutine(oneByOne(true));
}

void HuXiScript::HuQiTimeAction() {
    startRoutine(oneByOne(false));
}

void HuXiScript::XiQiTime04Action() {
    startRoutine(oneByOne(true));
    // Runs beside the inhale and waits as long as the shrinking takes. A move may last up to 0.5 s
    // longer, so destroyAfter kills the tweens before it destroys.
    startRoutine(destroyAfter(tweenSpeed));
}

// Here tweenSpeed is a duration in seconds: at 1, a particle moves for 0.6 to 1.5 s and scales for
// 1 s. Both directions move towards the breathing point; gas, scale and easing differ. Looping by
// index with a copied reference lets the list be cleared or grown during the one-frame waits.
Routine HuXiScript::oneByOne(bool inhale) {
    for (size_t i = 0; i < myQiti.size(); ++i) {
        const ObjectRef qiti = myQiti[i];
        if (!qiti) continue;
        dress(qiti, inhale ? takesIn() : givesOff());
        Gas::killTweens(qiti);
        Tween::move(qiti, huxiPos->position(), tweenSpeed + Random::range(-0.4f, 0.5f));
        Tween::scale(qiti, inhale ? 0.f : 1.f, tweenSpeed).ease(inhale ? Ease::InCubic : Ease::OutCubic);
        co_await nextFrame();
    }
    // Reached when the last particle has been started, not when it arrives, and with an empty list
    // too.
    LifeSPSoundController::ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), inhale ? LifeSP02_xi : LifeSP02_hu);
}

Routine HuXiScript::destroyAfter(float wait) {
    co_await seconds(wait);
    for (const ObjectRef& qiti : myQiti) {
        if (!qiti) continue;
        Gas::killTweens(qiti);
        qiti->destroy();
    }
    myQiti.clear();
}

void HuXiScript::ClearSP02MyQiTi() {
    // Comes first, so that no waiting inhale or delayed destruction goes on with the list.
    stopAllRoutines();
    for (const ObjectRef& qiti : myQiti) {
        if (qiti) qiti->destroy();
    }
    myQiti.clear();
}

// Only halts the tweens; the particles and the list stay.
void HuXiScript::DelAllGas() {
    for (size_t i = 0; i < myQiti.size(); ++i) {
        Log::info("qvtest " + std::to_string(i));
        if (myQiti[i]) Gas::killTweens(myQiti[i]);
    }
}

void HuXiScript::QitiXiaohui() {
    // Lets SPPage02::playScene start its animation again, which it does not do in the state Ing.
    if (SPPage02::ins) SPPage02::ins->playBtnState = PlayBtnState::Begin;
    for (const ObjectRef& qiti : myQiti) {
        if (qiti) qiti->component<QitiScript>()->DestroyQiti();
    }
    // The particles stay alive while they vanish; off the list, they are not moved by a later
    // breath.
    myQiti.clear();
}

bool HuXiScript::onClipCall(std::string_view name, float) {
    // Clips must spell these names exactly. XiQiTime04Action and ClearSP02MyQiTi are not in the
    // table, so a clip cannot reach them here.
    static const std::array<std::pair<std::string_view, void (HuXiScript::*)()>, 8> kActions{{
        {"XiQiTimeAction", &HuXiScript::XiQiTimeAction},
        {"HuQiTimeAction", &HuXiScript::HuQiTimeAction},
        {"HuXiAction", &HuXiScript::HuXiAction},
        {"QitiXiaohui", &HuXiScript::QitiXiaohui},
        {"ClearMyQiTi", &HuXiScript::ClearMyQiTi},
        {"DelAllGas", &HuXiScript::DelAllGas},
        {"XiQiAction", &HuXiScript::XiQiAction},
        {"HuQiAction", &HuXiScript::HuQiAction},
    }};
    for (const auto& [known, action] : kActions) {
        if (name != known) continue;
        (this->*action)();
        return true;
    }
    return false;
}

void DonWuidleAnim::onEnable() {
    startRoutine(vary());
}

Routine DonWuidleAnim::vary() {
    while (true) {
        co_await seconds(1);
        const int r = Random::range(0, 100);
        if (const Ref<Animator> animator = object()->component<Animator>()) {
            animator->setFloat(AnimatorValue::Blend, r < 90 ? 0.f : r < 95 ? 0.4f : 1.f);
        }
    }
}

void SPAnimAction::playSound(int sound) {
    // The number is a position in the enum: 12 selects LifeSP04_biaoti, so reordering the enum
    // changes what a clip plays.
    LifeSPSoundController::ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), static_cast<LifeSPSoundType>(sound));
}

bool SPAnimAction::onClipCall(std::string_view name, float argument) {
    if (name != "playSound") return false;
    playSound(static_cast<int>(argument));
    return true;
}

}  // namespace lumo
