/*
 * Ties the `Gpu` interface to an SDL window and the GL context it owns; `drawFrame` does the
 * drawing, on screen or off, and `readFrame` copies back a frame of the size drawn last.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/Gpu.h"

namespace lumo {

/// An SDL window with its OpenGL ES 3 context.
class GlWindow : public Gpu {
public:
    enum class Mode { OnScreen, OffScreen };

    /// Throws `PlatformError`.
    explicit GlWindow(Mode mode);

    SDL_Window* handle() const { return m_window.get(); }

    Texture reserveTexture(glm::ivec2 size) override;
    void fill(Texture texture, int level, const Pixels& pixels, int first, int count) override;
    void destroyTexture(Texture texture) override;
    void drawFrame(glm::ivec2 size, Color background, std::span<const Vertex>, std::span<const Batch>) override;
    Pixels readFrame() override;

private:
    struct VideoSystem {
        explicit VideoSystem(Mode mode);
        ~VideoSystem();
    };

    void makeCurrent();
    void drawEachWayOnce();
    void resizeOffScreenTarget();
    void apply(const State& state);

    Mode m_mode;
    // Declared before window and context, as members are destroyed in reverse: the context must go
    // first, then the window, and SDL's video last.
    VideoSystem m_video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_context{nullptr, SDL_GL_DeleteContext};
    unsigned m_colorProgram = 0;
    unsigned m_maskProgram = 0;
    Texture m_white = 0;
    std::vector<Texture> m_retired;
    // 0 until the first frame off screen; on screen it stays 0.
    unsigned m_colorBuffer = 0;
    unsigned m_stencilBuffer = 0;
    glm::ivec2 m_frameSize{0, 0};
};

}  // namespace lumo
