/*
 * Lets the user set the two volumes, the lengths of play and rest, and whether the rest reminder
 * is on. Opening puts the stored data into the sliders and the switch and hides the game's UI;
 * closing shows that UI again. A slider's handler hands its new value straight to DataManager, and
 * a change of a time or of the switch also resets the time already played and rested. One flag
 * decides how the switch, the mask and the time sliders look.
 */
#include "core/window/SysSettingWnd.h"

#include "core/app/AppHooks.h"
#include "core/data/DataManager.h"
#include "core/net/HttpPlt.h"
#include "core/ui/UITools.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/Slider.h"

namespace lumo {
namespace {

constexpr int kMinute = 60;
constexpr float kSwitchTime = 0.3f;

// Outside the game scene this does nothing, both on opening and on closing.
void setGameUIVisible(bool visible) {
    if (GameGloble::Ins().inGameScene()) AppHooks::getInstance().setGameUIVisible(visible);
}

// Divides whole numbers, so a remainder is dropped: 150 seconds give 2 minutes, not 2.5.
float minutes(int duration) {
    return static_cast<float>(duration / kMinute);
}

}  // namespace

void SysSettingWnd::initSelf() {
    UITools::TriggerAddAction(child("ExitBtn"), [this] { doClose(); });
    UITools::TriggerAddAction(child("btnSwitchRect"), [this] { onSwitchBtnClicked(); });

    const UserData& data = DataManager::Ins().userData;
    bindSlider("bg/imgMusicBg/MusicValueSlider", data.musicVol, [](float v) { DataManager::Ins().SetMusicVol(v); });
    bindSlider("bg/imgMusicBg/SoundValueSlider", data.soundVol, [](float v) { DataManager::Ins().SetSoundVol(v); });
    sliderPlayTime =
        bindTimeSlider("bg/imgPlayBg/PlayValueSlider", GameGloble::MIN_PLAY_TIME_SEC, GameGloble::MAX_PLAY_TIME_SEC,
                       data.playTime, [](int duration) { DataManager::Ins().SetPlayTime(duration); });
    sliderRestTime =
        bindTimeSlider("bg/imgPlayBg/RestValueSlider", GameGloble::MIN_REST_TIME_SEC, GameGloble::MAX_REST_TIME_SEC,
                       data.restTime, [](int duration) { DataManager::Ins().SetRestTime(duration); });
    isOnBtnSwitchRestState = data.playRestTimeUI == 1;
    // Comes after the flag and both time sliders are set, since it reads the one and dereferences
    // the others.
    showSwitch(isOnBtnSwitchRestState ? "switch_btn_idle_on" : "switch_btn_idle_off");

    setGameUIVisible(false);
    HttpPlt::ins->viewPage(getName(), "系统设置页");
}

void SysSettingWnd::close() {
    setGameUIVisible(true);
}

Ref<Slider> SysSettingWnd::bindSlider(const std::string& path, float value, std::function<void(float)> onChange) {
    const Ref<Slider> slider = child(path + "/Slider")->component<Slider>();
    // Set without notifying and before the handler is connected, so that showing a stored value
    // does not store it again.
    slider->setValueWithoutNotify(value);
    slider->onValueChanged.connect(this, std::move(onChange));
    return slider;
}

Ref<Slider> SysSettingWnd::bindTimeSlider(const std::string& path, int min, int max, int stored, TimeSetter store) {
    const Ref<Text> label = child(path + "/Slider/Handle Slide Area/Handle/labValue")->component<Text>();
    // The 0 only stands in until the range is set below. A handle moved to 3 stores 180 seconds.
    const Ref<Slider> slider = bindSlider(path, 0, [label, store](float value) {
        const auto oneSave = DataManager::Ins().oneSave();
        store(static_cast<int>(value) * kMinute);
        DataManager::Ins().resetAlreadyPlayAndRestTime();
        label->text = std::to_string(static_cast<int>(value));
    });
    slider->wholeNumbers = true;
    slider->setRange(minutes(min), minutes(max));
    slider->setValueWithoutNotify(minutes(stored));
    // Read back from the slider rather than from `stored`, so that the label agrees with the
    // handle.
    label->text = std::to_string(static_cast<int>(slider->value()));
    return slider;
}

void SysSettingWnd::onSwitchBtnClicked() {
    isOnBtnSwitchRestState = !isOnBtnSwitchRestState;
    showSwitch(isOnBtnSwitchRestState ? "switch_btn_off_to_on" : "switch_btn_on_to_off");
    {
        // Lives to the end of the block, so that both changes below fall within it.
        const auto oneSave = DataManager::Ins().oneSave();
        DataManager::Ins().setPlayAndRestState(isOnBtnSwitchRestState);
        DataManager::Ins().resetAlreadyPlayAndRestTime();
    }

    const ObjectRef touchArea = child("btnSwitchRect");
    // Keeps a second tap from flipping the state again within the next 0.3 seconds.
    UITools::enableInput(touchArea, false);
    after(kSwitchTime, [touchArea] { UITools::enableInput(touchArea, true); });
}

void SysSettingWnd::showSwitch(std::string_view animatorState) {
    child("imgSwitchBtnBg")->component<Animator>()->play(animatorState);
    child("bg/imgPlayBg/mask")->setActive(!isOnBtnSwitchRestState);
    for (const Ref<Slider>& slider : {sliderPlayTime, sliderRestTime}) {
        slider->interactable = isOnBtnSwitchRestState;
        slider->handle->find("imgUnenabled")->setActive(!isOnBtnSwitchRestState);
    }
}

}  // namespace lumo
