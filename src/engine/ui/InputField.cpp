/*
 * Keeps finished text apart from the input method's unfinished composition and shows both, with a
 * blinking caret, in the label. beginEdit() opens typing at the field's box on screen; from then
 * on onInputEvent() passes text changes to setText(), which trims, compares, stores, shows and
 * announces them, in that order. endEdit() and onDisable() both leave through stopTyping().
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(InputField);

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: in "é", bytes C3 A9, the C3 starts a character
// and the A9 does not.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Pops the continuation bytes first, then the byte that started them; an empty string stays empty.
void dropLastCharacter(std::string& utf8) {
    while (!utf8.empty() && !startsCharacter(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

Rect screenBox(const Object& object) {
    return Camera::main().worldToScreen(object.worldBox());
}

}  // namespace

void InputField::fields(Fields& field) {
    field("interactable", interactable);
    field("characterLimit", characterLimit);
    field("label", label);
    field("placeholder", placeholder);
}

void InputField::onAwake() {
    Input::get().onEvent.connect(this, [this](const InputEvent& event) { onInputEvent(event); });
    showText();
}

// Cuts from the end: with a limit of 3, "abcde" becomes "abc". Typing on at the limit leaves the
// text equal to m_text, so nothing is emitted.
void InputField::setText(std::string text) {
    while (characterLimit > 0 && ranges::count_if(text, startsCharacter) > characterLimit) dropLastCharacter(text);
    if (text == m_text) return;
    m_text = std::move(text);
    showText();
    onValueChanged.emit(m_text);
}

void InputField::beginEdit() {
    m_editing = true;
    Engine::get().platform().display().startTextInput(screenBox(*object()));
}

void InputField::endEdit() {
    if (!m_editing) return;
    // Editing is over before the listeners hear of it, so one of them may begin it again.
    stopTyping();
    onEndEdit.emit(m_text);
}

void InputField::stopTyping() {
    m_editing = false;
    m_composition.clear();
    Engine::get().platform().display().stopTextInput();
    showText();
}

void InputField::onDisable() {
    // Being disabled ends the typing without onEndEdit.
    if (m_editing) stopTyping();
}

void InputField::onUpdate() {
    if (m_editing) showText();
}

void InputField::onInputEvent(const InputEvent& event) {
    using enum InputEvent::Type;
    if (!m_editing) return;
    if (event.type == PointerDown && !screenBox(*object()).contains(event.position)) endEdit();
    if (event.type == Composition) m_composition = event.text;
    if (event.type == InputEvent::Type::Text) {
        // Cleared first, as showText() would otherwise append the composition to the text that has
        // just replaced it.
        m_composition.clear();
        setText(m_text + event.text);
    }
    // While it composes, the keys are the input method's.
    if (event.type != KeyDown || !m_composition.empty()) return;
    if (event.key == Key::Return) endEdit();
    if (event.key == Key::Backspace) {
        std::string shorter = m_text;
        dropLastCharacter(shorter);
        setText(shorter);
    }
}

void InputField::showText() {
    const char* caret = std::fmod(Time::now(), 1.0) < 0.5 ? "|" : " ";
    if (label) label->text = m_editing ? m_text + m_composition + caret : m_text;
    if (placeholder) placeholder->setActive(m_text.empty() && !m_editing);
}

}  // namespace lumo
