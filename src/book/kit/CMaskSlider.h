#pragma once

#include "core/ui/BaseUI.h"

namespace lumo {

class Slider;

/// Lets a slider draw a picture aside like a curtain. `mask` has a `RectMask` and narrows towards one edge; `front`,
/// the picture inside it, is moved against it so that it stays where it is.
class CMaskSlider : public UIWidget {
public:
    /// With `flip` the mask keeps its left edge, else its right. `action` follows every visible change.
    void init(ObjectRef maskSlider, ObjectRef mask, ObjectRef front, Action action, bool flip = true);
    void enableInput(bool enabled);
    /// From 0, all covered, to 1. It snaps to the ends.
    float getSliderValue() const;
    void setSliderValue(float value);

private:
    void onMaskSliderAction(float value);

    Ref<Slider> m_slider;
    Action m_action;
    ObjectRef m_mask;
    ObjectRef m_front;
    float m_maskMaxWidth = 0;
    float m_maskOrgX = 0;
    float m_frontOrgX = 0;
    float m_oldSliderValue = 0;
    bool m_flip = true;
};

}  // namespace lumo
