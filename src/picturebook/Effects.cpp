/*
 * Adds small effects that run on their own once laid on an object. Each component answers one
 * trigger, such as a frame, a click, a clip call or being enabled, and acts through the other
 * components on its object. They share no state with one another.
 */
#include "picturebook/Effects.h"

#include "core/app/GameGloble.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Fields.h"

namespace lumo {
namespace {

constexpr float kSplashTime = 1;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceTime = 0.3f;
constexpr float kHandLinger = 2;

bool chancePerThousand(int chance) {
    return Random::range(0, 1000) < chance;
}

}  // namespace

LUMO_COMPONENT(RainShuiHua);
LUMO_COMPONENT(SpriteMaskAnim);
LUMO_COMPONENT(ButtouClickBig);
LUMO_COMPONENT(HandAnimEvent);
LUMO_COMPONENT(GetStone);

void RainShuiHua::fields(Fields& field) {
    field("shuiHua", shuiHua);
    field("ground", ground);
    field("jilvDistroy", jilvDistroy);
    field("jilvNum", jilvNum);
    field("scale", scale);
}

void RainShuiHua::onUpdate() {
    const Collider::Shape volume = ground->shape();
    for (ParticleSystem::Particle& drop : object()->component<ParticleSystem>()->particles) {
        // The chances multiply: with 10 and 10, a drop inside ends in 1 frame of 100, and 1 ending
        // in 100 splashes. Drops are kept in the system's own space, hence toWorld for the test.
        if (!volume.contains(object()->toWorld(drop.position)) || !chancePerThousand(jilvDistroy)) continue;
        if (chancePerThousand(jilvNum)) splashAt(drop.position);
        // Ends the drop without removing it here, so the list being looped over stays valid.
        drop.life = 0;
    }
}

void RainShuiHua::splashAt(Vec2 position) {
    const ObjectRef splash = shuiHua->clone(object());
    splash->localPosition = position;
    splash->setScale(Random::range(scale.x, scale.y));
    splash->setActive(true);
    Tween::wait(splash, kSplashTime).onComplete(splash, [splash] { splash->destroy(); });
}

void SpriteMaskAnim::onUpdate() {
    object()->component<SpriteMask>()->picture = object()->component<Image>()->picture;
}

void ButtouClickBig::onStart() {
    object()->getOrAdd<Button>()->onClick.connect(this, [this] { Big(); });
}

void ButtouClickBig::Big() {
    // Ends at scale 1 after 0.6 seconds, whatever scale the object had before.
    Tween::sequence(object())
        .append(Tween::scale(object(), kBounceScale, kBounceTime))
        .append(Tween::scale(object(), 1.f, kBounceTime));
}

bool HandAnimEvent::onClipCall(std::string_view name, float) {
    if (name != "OverEvent") return false;
    after(kHandLinger, [this] { object()->setActive(false); });
    return true;
}

void GetStone::fields(Fields& field) {
    field("stoneSprites", stoneSprites);
}

void GetStone::onEnable() {
    const int level = GameGloble::Ins().levelindex;
    // A level past the end of the list leaves the picture as it was.
    if (level < std::ssize(stoneSprites)) object()->component<Image>()->picture = stoneSprites.at(level);
}

}  // namespace lumo
