#pragma once

#include "engine/ui/Slider.h"

namespace lumo {

enum class MaskSliderState { Close, Open };

/// A slider that draws a cover aside. It starts closed and locked; the page makes it interactable.
class MaskSlider : public Component {
public:
    MaskSliderState maskSliderState = MaskSliderState::Close;
    Ref<Slider> maskSlider;
    /// Reaches from the handle to the right, and narrows to nothing as the slider opens.
    ObjectRef mask;
    ObjectRef line;
    /// The second value is the closed mask's width in world units.
    Vec2 maskMovePos{0, 0};
    /// Where the line starts and how far it travels, in pixels.
    Vec2 lineMovePos{0, 0};

    /// At 0, at 1, and in between.
    Action CloseAction;
    Action OpenAction;
    Action OtherAction;

    void fields(Fields& field) override;

private:
    void onStart() override;
    void place(float value);
    void report(float value);
};

}  // namespace lumo
