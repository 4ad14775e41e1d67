#pragma once

#include "engine/anim/Animator.h"
#include "engine/draw/Graphics.h"
#include "picturebook/sp/LifeSPSoundType.h"

// Plants and animals that breathe, and the little gas particles that they take in and give off.
namespace lumo {

enum class HuXiType { zhiwu, dongwu };
enum class QiTiType { O2, CO2 };
/// Whether the breathing page's play button may start a scene.
enum class PlayBtnState { Null, Begin, Ing, Over };

/// One particle of oxygen or carbon dioxide. Its first child shows which, and plays its vanishing.
class QitiScript : public Component {
public:
    PictureRef o2_sprite;
    PictureRef co2_sprote;

    void SetQiTiType(QiTiType type);
    /// Fades away, and is gone two seconds later.
    void DestroyQiti();

    void fields(Fields& field) override;

private:
    Ref<Image> renderer() const;
};

/// A plant or an animal that breathes: a plant takes in carbon dioxide and gives off oxygen, an animal the other way
/// round. Its clips call the actions by name; tweens are in world units, and `tweenSpeed` is their pace.
class HuXiScript : public Component {
public:
    HuXiType huXiType = HuXiType::zhiwu;
    bool makeGas = true;
    /// Where gas goes in and comes out: the child "huxiPoint" unless the layout says otherwise.
    ObjectRef huxiPos;
    std::vector<ObjectRef> birthPoint;
    ObjectRef O2Parent;
    ObjectRef CO2Parent;
    std::vector<ObjectRef> myQiti;
    /// The ring in which the gas drifts about the breathing point: inner radius and width.
    Vec2 qitiFanWei{0, 0};
    float tweenSpeed = 10;

    QiTiType takesIn() const { return huXiType == HuXiType::zhiwu ? QiTiType::CO2 : QiTiType::O2; }
    QiTiType givesOff() const { return huXiType == HuXiType::zhiwu ? QiTiType::O2 : QiTiType::CO2; }

    void XiQiAction();
    void XiQiTimeAction();
    /// Draws the gas in, and a while later destroys it: the plant has used it to grow.
    void XiQiTime04Action();
    void HuQiAction();
    void HuQiTimeAction();
    void HuXiAction();
    void AddQiti(ObjectRef qiti) { myQiti.push_back(qiti); }
    void ClearMyQiTi() { myQiti.clear(); }
    void ClearSP02MyQiTi();
    void DelAllGas();
    void QitiXiaohui();

    /// Turns a particle into `type` and hangs it under the parent for that gas.
    void dress(ObjectRef qiti, QiTiType type) const;

    void fields(Fields& field) override;
    bool onClipCall(std::string_view name, float argument) override;

private:
    void onAwake() override;
    Routine oneByOne(bool inhale);
    Routine destroyAfter(float seconds);
};

/// Now and then lets its animator's idle look about: "Blend" 0 mostly, sometimes .4 or 1.
class DonWuidleAnim : public Component {
private:
    void onEnable() override;
    Routine vary();
};

/// Lets the clips of its object play the book's sounds: `call: playSound 12`.
class SPAnimAction : public Component {
public:
    void playSound(int sound);
    bool onClipCall(std::string_view name, float argument) override;
};

/// The way a particle tweens: world units, and seconds or units a second.
namespace Gas {
void killTweens(ObjectRef qiti);
/// Moves at `speed` units a second, however far it is.
void moveAtSpeed(ObjectRef qiti, Vec2 to, float speed);
}  // namespace Gas

}  // namespace lumo
