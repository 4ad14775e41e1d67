#pragma once

#include <array>
#include <optional>

#include "core/guide/TipsEventType.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"

namespace lumo {

/// The guide hand, which taps or slides above the page. Positions are world positions. Every hint replaces the one
/// before; one with a `type` shows nothing once that guide has been played. A `loop` of -1 is forever.
class TipsManager : public Component {
public:
    static inline Ref<TipsManager> ins;

    /// Fresh, hidden hands that move and die with `parent`.
    void initTips(ObjectRef parent);

    void TipsClickAction(Vec2 position);
    void TipsClickAction(Vec2 position, TipsEventType type);
    /// Moves the tap hand without showing or hiding anything.
    void UpdateTips(Vec2 position);
    /// The slide hand, held still. Called every frame, it follows a moving point.
    void TipsFollowAction(Vec2 position);
    /// Two seconds a run.
    void TipsSlideAction(Vec2 start, Vec2 end, int loop = -1);
    void TipsSlideAction(Vec2 start, Vec2 end, TipsEventType type, int loop = -1);
    void TipsSliderActionNew(Vec2 start, Vec2 end) { TipsSlideAction(start, end); }
    /// The slide, with a half-transparent copy of `obj` under the hand.
    void TipsSlideActionEx(Vec2 start, Vec2 end, ObjectRef obj, int loop = -1);
    /// Ends the hint, and hides both hands or shows them where they last were.
    void TipsSetActive(bool active);

    static void SaveTipsType(TipsEventType type);
    static bool IsPlayed(TipsEventType type);

    /// Where the hint on screen points, if there is one.
    std::optional<Vec2> pointsAt() const;

    /// The tap hand and the slide hand.
    std::array<ObjectRef, 2> tips;
    bool isTipsing = false;

private:
    void onAwake() override { ins = this; }
    void onDestroy() override;
    ObjectRef showHand(size_t hand, Vec2 position);

    ObjectRef m_holder;
    ObjectRef tipTempObj;
    Tween tween;
};

}  // namespace lumo
