#pragma once

#include <vector>

#include "engine/ui/Toggle.h"

namespace lumo {

/// A ring of icons with an arrow on either side. An arrow reacts only while its toggle is on.
class SwitchBtn : public Component {
public:
    Ref<Toggle> leftBtn;
    Ref<Toggle> rightBtn;
    std::vector<ObjectRef> iconBtns;
    int nowIndex = 0;
    int length = 2;
    /// Pixels from the middle to where an icon slides in from.
    float iconDistance = 400;

    /// After every switch.
    Action switchBtnAction;
    std::function<void(int)> iconBtnAction;

    /// The hint glow of the left (0) or right (1) arrow.
    void SetTiShiAnim(bool isTiShi, int index);
    /// Pulses the icon shown once.
    void IconAnimTiShi();
    /// Both arrows and all icons.
    void setEventEnable(bool enable);

    void fields(Fields& field) override;

private:
    void onStart() override;
    void LeftDownEvent();
    void RightDownEvent();
    void switchBy(int step);
    void MoveIcon(int step);
    void setArrowsEnable(bool enable);
    int wrapped(int index) const { return (index + length) % length; }
};

}  // namespace lumo
