#pragma once

#include "engine/scene/Object.h"

namespace lumo {

/// The grown-ups' menu that drops from the top of a picture book: the settings and the letters, both behind the gate.
class SeringManager : public Component {
public:
    void fields(Fields& field) override;

private:
    enum class SettingState { Close, Open };

    void onAwake() override;
    void onUpdate() override { TitleCloseEvent(); }
    void TitleOpenBtnDownEvent();
    /// Any touch closes the menu, once it has been open for a moment.
    void TitleCloseEvent();
    void TitleCloseAction();

    ObjectRef title;
    ObjectRef titleOpenBtn;
    ObjectRef setValueOpenBtn;
    ObjectRef PanelOpenBtn;
    SettingState settingState = SettingState::Close;
    float timer = 0;
};

}  // namespace lumo
