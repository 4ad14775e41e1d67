/*
 * Turns SDL's event queue and window measurements into the engine's input. `takeEvents` drains the
 * queue through `translate`, which drops what has no counterpart and leaves positions to
 * `pointer`. SDL measures in points from the top left, the engine in drawable pixels from the
 * bottom, so positions are scaled and flipped on the way in, and a text field's rectangle the
 * other way round.
 */
#include "engine/platform/WindowDisplay.h"

#include <algorithm>

namespace lumo {
namespace {

InputEvent::Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return InputEvent::Key::Space;
        case SDLK_BACKSPACE: return InputEvent::Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent::Key::Return;
        default: return InputEvent::Key::None;
    }
}

}  // namespace

WindowDisplay::WindowDisplay(SDL_Window* window, System& system) : m_window(window), m_system(system) {
    SDL_SetWindowMinimumSize(window, 240, 320);
    // SDL may start with text input on, which would bring text events before any field has asked
    // for them.
    SDL_StopTextInput();
}

glm::ivec2 WindowDisplay::pixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

bool WindowDisplay::minimised() const {
    return SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED;
}

std::vector<InputEvent> WindowDisplay::takeEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) m_system.quit();
        if (auto input = translate(event)) events.push_back(std::move(*input));
    }
    return events;
}

void WindowDisplay::startTextInput(const Rect& field) {
    // The upper edge is `max.y`, as y grows upwards here: at 2 pixels per point in a drawable 1000
    // high, a `max.y` of 900 lies 50 points from the top.
    const glm::ivec2 corner = Vec2(field.min.x, pixelSize().y - field.max.y) / pixelsPerPoint();
    const glm::ivec2 size = field.size() / pixelsPerPoint();
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

void WindowDisplay::stopTextInput() {
    SDL_StopTextInput();
}

float WindowDisplay::pixelsPerPoint() const {
    int width = 1;
    SDL_GetWindowSize(m_window, &width, nullptr);
    return static_cast<float>(pixelSize().x) / width;
}

InputEvent WindowDisplay::pointer(InputEvent::Type type, int x, int y) const {
    int fingers = 0;
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        const SDL_TouchID device = SDL_GetTouchDevice(i);
        // Only touch screens count; fingers on a trackpad move the cursor instead.
        if (SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT) fingers += SDL_GetNumTouchFingers(device);
    }
    const Vec2 fromTop = Vec2(x, y) * pixelsPerPoint();
    // A held mouse button counts as one touch. The larger number is taken, not the sum, since the
    // first finger also arrives as a mouse press.
    return {.type = type,
            .position = {fromTop.x, pixelSize().y - fromTop.y},
            .touchCount = std::max<int>(fingers, m_pressed)};
}

std::optional<InputEvent> WindowDisplay::translate(const SDL_Event& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            // Set before `pointer` reads it, so that a mouse press already reports one touch and
            // its release none.
            m_pressed = event.type == SDL_MOUSEBUTTONDOWN;
            return pointer(m_pressed ? Type::PointerDown : Type::PointerUp, event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return pointer(Type::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: {
            InputEvent wheel = pointer(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // Keeps the fractions of a step that smooth wheels and trackpads send.
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const InputEvent::Key key = keyOf(event.key.keysym.sym);
            if (key == InputEvent::Key::None) return std::nullopt;
            // Holding Backspace goes on deleting, while the other keys act once for each press.
            if (event.key.repeat && key != InputEvent::Key::Backspace) return std::nullopt;
            return InputEvent{.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = key};
        }
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .text = event.edit.text};
        default: return std::nullopt;
    }
}

}  // namespace lumo
