#pragma once

#include <SDL.h>

#include "engine/platform/Platform.h"

namespace lumo {

/// The input and size of an SDL window. SDL reports the first finger as the mouse too, so fingers themselves need
/// only be counted.
class WindowDisplay : public Display {
public:
    WindowDisplay(SDL_Window* window, System& system);

    glm::ivec2 pixelSize() const override;
    bool minimised() const override;
    bool drawsEveryFrame() const override { return true; }
    std::vector<InputEvent> takeEvents() override;
    void startTextInput(const Rect& field) override;
    void stopTextInput() override;

protected:
    float pixelsPerPoint() const;

private:
    InputEvent pointer(InputEvent::Type type, int x, int y) const;
    std::optional<InputEvent> translate(const SDL_Event& event);

    SDL_Window* m_window;
    System& m_system;
    bool m_pressed = false;
};

}  // namespace lumo
