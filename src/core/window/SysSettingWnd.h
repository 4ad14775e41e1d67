#pragma once

#include "core/window/BaseAlertWnd.h"

namespace lumo {

class Slider;

/// The volumes and the rest reminder. Every change is stored at once; opening the window changes nothing.
class SysSettingWnd : public BaseAlertWnd {
private:
    using TimeSetter = void (*)(int duration);

    void initSelf() override;
    void close() override;
    Ref<Slider> bindSlider(const std::string& path, float value, std::function<void(float)> onChange);
    /// The slider counts whole minutes; the other arguments are seconds.
    Ref<Slider> bindTimeSlider(const std::string& path, int min, int max, int stored, TimeSetter store);
    void onSwitchBtnClicked();
    void showSwitch(std::string_view animatorState);

    Ref<Slider> sliderPlayTime;
    Ref<Slider> sliderRestTime;
    bool isOnBtnSwitchRestState = false;
};

}  // namespace lumo
