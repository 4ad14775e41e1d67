#pragma once

#include <string>

#include "engine/input/PointerHandler.h"

namespace lumo {

class Text;
struct InputEvent;

/// One line of text to type into, through the input method if there is one. A press begins the editing; Return or a
/// press elsewhere ends it.
class InputField : public PointerHandler {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string text);

    bool editing() const { return m_editing; }
    void beginEdit();
    void endEdit();

    bool interactable = true;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    Ref<Text> label;
    /// Shown while there is nothing else to show.
    ObjectRef placeholder;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    bool takesPresses() const override { return interactable; }
    void onPointerDown(const PointerEvent&) override { beginEdit(); }
    void fields(Fields& field) override;

private:
    void onAwake() override;
    void onDisable() override;
    void onUpdate() override;
    void onInputEvent(const InputEvent& event);
    void stopTyping();
    void showText();

    std::string m_text;
    /// What the input method has not finished yet.
    std::string m_composition;
    bool m_editing = false;
};

}  // namespace lumo
