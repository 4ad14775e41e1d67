/*
 * Draws batches of textured triangles with OpenGL ES 3, into an SDL window or, off screen, into
 * buffers of its own. The constructor brings up video, window and context in turn, then binds one
 * vertex buffer and one blend function that stay in force. `drawFrame` uploads the vertices and
 * has `apply` set the GL state of each batch before drawing it. Textures are reserved empty and
 * filled by rows; destroyed ones wait in a queue that the next `drawFrame` empties after its last
 * batch.
 */
#include "engine/platform/GlWindow.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <glm/common.hpp>
#include <string>

#include "engine/base/Ranges.h"
#include "engine/platform/Platform.h"

namespace lumo {
namespace {

// `w` is passed on for the GPU to divide by, while depth is fixed at 0. A flat colour is not
// blended across a triangle: GL takes that of its last vertex.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
out vec2 uv;
flat out vec4 color;
void main() {
    gl_Position = vec4(position.xy, 0.0, position.w);
    uv = uvIn;
    color = colorIn;
})";

// The bias keeps a picture at its sharp level until it is shown at nearly half its size.
constexpr const char* kColorShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv, -0.4) * color; })";

// A discarded fragment never reaches the stencil, so only texels of alpha 0.5 or more change it.
// The colour written is of no account, as `apply` masks colour out.
constexpr const char* kMaskShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() {
    if (texture(picture, uv, -0.4).a < 0.5) discard;
    result = vec4(0.0);
})";

/// Once the GL driver is unloaded, the leak check takes all that its globals still held for leaks of ours.
void keepDriverForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    // `RTLD_NOLOAD` loads nothing new, it only finds what is already there, and `RTLD_NODELETE`
    // then keeps that mapped until the process ends.
    const auto keep = [](dl_phdr_info* library, std::size_t, void*) {
        ::dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        // Any other value would end the walk at this library.
        return 0;
    };
    ::dl_iterate_phdr(keep, nullptr);
#endif
}

// Call it right after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void fail(const std::string& what) {
    throw PlatformError(what + ": " + SDL_GetError());
}

// Compile errors are not asked for one by one: a shader that did not compile makes the link fail,
// which is checked.
GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader; it lives on as long as it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw PlatformError("the graphics driver cannot compile OpenGL ES 3 shaders");
    return program;
}

// Leaves the buffer bound for good. `drawFrame` refills it through that binding, and the
// attributes, which refer to the buffer and not to its contents, stay valid.
void bindVertexBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Gpu::Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 4, offsetof(Gpu::Vertex, position));
    attribute(1, 2, offsetof(Gpu::Vertex, uv));
    attribute(2, 4, offsetof(Gpu::Vertex, color));
}

void enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// The largest 3:4 window that leaves room for its frame.
glm::ivec2 openingSize() {
    constexpr float kShareOfScreen = 0.9f;
    // Stands if SDL cannot tell the bounds.
    SDL_Rect usable{0, 0, 768, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Whole units keep the ratio exact: 1920 by 1050 usable gives min(640, 262) = 262, nine tenths
    // of which is 235, so a window of 705 by 940.
    const int unit = static_cast<int>(std::min(usable.w / 3, usable.h / 4) * kShareOfScreen);
    return {unit * 3, unit * 4};
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(Mode mode) {
    if (mode == Mode::OffScreen) {
        // Overrides even a driver named in the environment, whereas the default priority used on
        // screen gives way to one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
#ifndef __EMSCRIPTEN__
        // Without this list SDL falls back to drivers that show nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
#endif
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
}

GlWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Mode mode) : m_mode(mode), m_video(mode) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    // Off screen the window only carries the context; frames go to a framebuffer of their own.
    const glm::ivec2 size = mode == Mode::OnScreen ? openingSize() : glm::ivec2(1);
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas; a resizable window would have SDL size it too.
    constexpr Uint32 kSizing = 0;
#else
    constexpr Uint32 kSizing = SDL_WINDOW_RESIZABLE;
#endif
    m_window.reset(SDL_CreateWindow("Lumo Life", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | kSizing | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) fail("cannot open an OpenGL ES 3 window");
    // This also makes the context current, which the GL calls below rely on.
    m_context.reset(SDL_GL_CreateContext(handle()));
    if (!m_context) fail("cannot start OpenGL ES 3");
    keepDriverForLeakCheck();

    m_colorProgram = linkProgram(kColorShader);
    m_maskProgram = linkProgram(kMaskShader);
    bindVertexBuffer();
    // Premultiplied colours are added as they are: half opaque white, 0.5 in all channels, over
    // black gives 0.5. `GL_SRC_ALPHA` would apply alpha twice and give 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Pixels white(glm::ivec2(1));
    ranges::fill(white.rgba, 255);
    // Must exist before the first draw, as `apply` binds it in place of texture 0.
    m_white = createTexture(TextureImage(std::move(white)));
    drawEachWayOnce();
}

void GlWindow::drawEachWayOnce() {
    // A software driver makes the code for each way of drawing (program, blending, stencil, and the kind of texture:
    // of one level, or of several, each side of which is or is not a power of two) when it first draws that way, which
    // took 40 to 60 ms in the frame that first drew so. Each is drawn here on one pixel, which the first frame clears.
    std::vector<Texture> textures{m_white};
    for (const glm::ivec2 sides : {glm::ivec2(6), glm::ivec2(8), glm::ivec2(8, 6), glm::ivec2(6, 8)}) {
        textures.push_back(createTexture(TextureImage(Pixels(sides))));
    }
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    for (const Texture texture : textures) {
        for (const bool blend : {false, true}) {
            for (const Stencil stencil : {Stencil::Off, Stencil::Test, Stencil::Raise, Stencil::Lower}) {
                for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1)}) {
                    vertices.push_back({Vec4(corner, 0, 1), (corner + 1.f) / 2.f, kWhite});
                }
                // Five textures, two blendings and four stencil uses make 40 batches of one
                // triangle each.
                batches.push_back(
                    {{.texture = texture, .blend = blend, .scissor = {0, 0, 1, 1}, .stencil = stencil}, 3});
            }
        }
    }
    drawFrame(glm::ivec2(1), {0, 0, 0, 1}, vertices, batches);
    // The first texture is `m_white`, which later frames need. The others are only queued here and
    // go with the next frame.
    for (const Texture texture : std::span(textures).subspan(1)) destroyTexture(texture);
}

// Comes first in each `Gpu` method here that calls GL, in case another context was made current in
// between. `destroyTexture` does without, as it only queues.
void GlWindow::makeCurrent() {
    SDL_GL_MakeCurrent(handle(), m_context.get());
}

Gpu::Texture GlWindow::reserveTexture(glm::ivec2 size) {
    makeCurrent();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // By default GL expects levels all the way down to one pixel, and a texture that lacks some
    // counts as incomplete and samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, TextureImage::kSmallerLevels);
    // Takes the single nearest level. With the shaders' bias of -0.4 the first smaller one comes
    // in at a computed level of 0.9, that is at about 0.54 of full size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (int level = 0; level <= TextureImage::kSmallerLevels; ++level) {
        // A side never falls to 0: 5 by 3 becomes 2 by 1, then 1 by 1.
        const glm::ivec2 sides = glm::max(size >> level, 1);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, sides.x, sides.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    return texture;
}

void GlWindow::fill(Texture texture, int level, const Pixels& pixels, int first, int count) {
    makeCurrent();
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // `pixels` holds the whole level, so the source starts at row `first` too. Other rows keep
    // their contents, which lets a picture be filled in several calls.
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, pixels.size.x, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.at(0, first));
}

// If deleted at once, the name could be given to a new texture while waiting batches still mean
// the old one.
void GlWindow::destroyTexture(Texture texture) {
    m_retired.push_back(texture);
}

void GlWindow::resizeOffScreenTarget() {
    // Runs once. The framebuffer's name is not kept, as it stays bound for all later drawing and
    // reading.
    if (!m_colorBuffer) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &m_colorBuffer);
        glGenRenderbuffers(1, &m_stencilBuffer);
    }
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, m_frameSize.x, m_frameSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_stencilBuffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

// Sets all the state in which batches differ, so that none depends on the one before it.
void GlWindow::apply(const State& state) {
    const bool raises = state.stencil == Stencil::Raise;
    const bool shapesMask = raises || state.stencil == Stencil::Lower;
    glUseProgram(shapesMask ? m_maskProgram : m_colorProgram);
    glColorMask(!shapesMask, !shapesMask, !shapesMask, !shapesMask);
    glBindTexture(GL_TEXTURE_2D, state.texture ? state.texture : m_white);
    enable(GL_BLEND, state.blend);
    // GL wants a corner and a size: edges 10, 20, 110, 70 become 100 by 50 at (10, 20).
    glScissor(state.scissor.x, state.scissor.y, state.scissor.z - state.scissor.x, state.scissor.w - state.scissor.y);
    enable(GL_STENCIL_TEST, state.stencil != Stencil::Off);
    // Masks nest by level: `Raise` at level 0 makes 1 of 0, and at level 1 makes 2 of 1, only
    // inside the first mask. `Lower` at level 2 takes the inner one back.
    glStencilFunc(GL_EQUAL, state.level, 0xff);
    const GLenum change = raises ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, shapesMask ? change : GL_KEEP);
}

void GlWindow::drawFrame(glm::ivec2 size, Color background, std::span<const Vertex> vertices,
                         std::span<const Batch> batches) {
    makeCurrent();
    const bool resized = size != m_frameSize;
    m_frameSize = size;
    if (resized && m_mode == Mode::OffScreen) resizeOffScreenTarget();

    const bool masked = ranges::any_of(batches, [](const Batch& batch) { return batch.state.stencil != Stencil::Off; });
    glViewport(0, 0, size.x, size.y);
    // `glClear` obeys the scissor and the colour mask, and the last batch drawn may have left both
    // narrowed.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(background.r, background.g, background.b, 1);
    // Without a masked batch nothing reads the stencil, so old values in it do no harm.
    glClear(GL_COLOR_BUFFER_BIT | (masked ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
    glEnable(GL_SCISSOR_TEST);

    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    // Batches carry no start of their own: they use up the vertices in order, so their counts must
    // not add up to more than there are. After counts of 6 and 3 the next starts at 9.
    int first = 0;
    for (const Batch& batch : batches) {
        apply(batch.state);
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        first += batch.vertexCount;
    }
    glDeleteTextures(static_cast<GLsizei>(m_retired.size()), m_retired.data());
    m_retired.clear();
}

Pixels GlWindow::readFrame() {
    makeCurrent();
    Pixels frame(m_frameSize);
    const auto [width, height] = std::pair(m_frameSize.x, m_frameSize.y);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    // GL's first row is the bottom one, that of `Pixels` the top. With five rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(frame.at(0, y), frame.at(0, y + 1), frame.at(0, height - 1 - y));
    return frame;
}

}  // namespace lumo
