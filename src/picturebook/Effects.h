#pragma once

#include "engine/draw/ParticleSystem.h"
#include "engine/physics/Physics.h"

// Small touches that layouts put on their objects.
namespace lumo {

/// On a `ParticleSystem` of rain: drops end at random inside `ground`, and some leave a splash.
class RainShuiHua : public Component {
public:
    /// The splash that is copied; keep it switched off.
    ObjectRef shuiHua;
    Ref<Collider> ground;
    /// Chances in a thousand: that a drop inside ends in a frame, and that it then splashes.
    int jilvDistroy = 10;
    int jilvNum = 10;
    /// The smallest and the largest scale of a splash.
    Vec2 scale{1, 1};

    void fields(Fields& field) override;

private:
    void onUpdate() override;
    void splashAt(Vec2 position);
};

/// Keeps its object's `SpriteMask` in the shape of whatever its `Image` shows.
class SpriteMaskAnim : public Component {
    void onUpdate() override;
};

/// Bounces its object when the `Button` on it is clicked.
class ButtouClickBig : public Component {
public:
    void Big();

private:
    void onStart() override;
};

/// Hides its object a while after its clip calls `OverEvent`.
class HandAnimEvent : public Component {
public:
    bool onClipCall(std::string_view name, float argument) override;
};

/// Shows the open book's stone in its object's `Image`.
class GetStone : public Component {
public:
    /// By level.
    std::vector<PictureRef> stoneSprites;

    void fields(Fields& field) override;

private:
    void onEnable() override;
};

}  // namespace lumo
