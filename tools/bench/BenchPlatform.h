#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Gpu.h"

namespace lumo::bench {

using Wall = std::chrono::steady_clock;

inline double secondsBetween(Wall::time_point from, Wall::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// The real GL backend, timed, so that the time spent in GL can be told from the app's own.
class TimedGpu : public Gpu {
public:
    explicit TimedGpu(Gpu& real) : m_real(real) {}

    /// Uploading a texture is the GL driver's work, as drawing is.
    Texture reserveTexture(glm::ivec2 size) override {
        ++texturesMade;
        const auto start = Wall::now();
        const Texture made = m_real.reserveTexture(size);
        secondsInGl += secondsBetween(start, Wall::now());
        return made;
    }
    void fill(Texture texture, int level, const Pixels& pixels, int first, int count) override {
        const auto start = Wall::now();
        m_real.fill(texture, level, pixels, first, count);
        secondsInGl += secondsBetween(start, Wall::now());
    }
    void destroyTexture(Texture texture) override { m_real.destroyTexture(texture); }
    void drawFrame(glm::ivec2 size, Color background, std::span<const Vertex> vertices,
                   std::span<const Batch> batches) override {
        const auto start = Wall::now();
        m_real.drawFrame(size, background, vertices, batches);
        secondsInGl += secondsBetween(start, Wall::now());
        ++framesDrawn;
        lastVertexCount = vertices.size();
    }
    Pixels readFrame() override { return m_real.readFrame(); }

    double secondsInGl = 0;
    long framesDrawn = 0;
    long texturesMade = 0;
    std::size_t lastVertexCount = 0;

private:
    Gpu& m_real;
};

/// The window's display, with pointer events of the bench's own among the window's, and a minimised state that the
/// bench can set, since no window manager runs here to minimise a window.
class DrivenDisplay : public Display {
public:
    explicit DrivenDisplay(Display& real) : m_real(real) {}

    void inject(InputEvent event) { m_events.push_back(std::move(event)); }

    glm::ivec2 pixelSize() const override { return m_real.pixelSize(); }
    bool minimised() const override { return minimisedByBench || m_real.minimised(); }
    bool drawsEveryFrame() const override { return m_real.drawsEveryFrame(); }
    std::vector<InputEvent> takeEvents() override {
        std::vector<InputEvent> events = m_real.takeEvents();
        for (InputEvent& event : m_events) events.push_back(std::move(event));
        m_events.clear();
        return events;
    }
    void startTextInput(const Rect& field) override { m_real.startTextInput(field); }
    void stopTextInput() override { m_real.stopTextInput(); }

    bool minimisedByBench = false;

private:
    Display& m_real;
    std::vector<InputEvent> m_events;
};

/// Opens no browser, and lets the bench see a quit that the app asks for.
class QuietSystem : public System {
public:
    explicit QuietSystem(System& real) : m_real(real) {}
    std::string deviceModel() const override { return m_real.deviceModel(); }
    std::string osName() const override { return m_real.osName(); }

private:
    bool launchBrowser(const std::string&) override { return false; }

    System& m_real;
};

/// The desktop platform, with the pieces above in place of its own.
class BenchPlatform : public Platform {
public:
    BenchPlatform() : m_gpu(m_desktop.gpu()), m_display(m_desktop.display()), m_system(m_desktop.system()) {}

    void present() { m_desktop.present(); }
    TimedGpu& timedGpu() { return m_gpu; }
    DrivenDisplay& drivenDisplay() { return m_display; }

    std::uint64_t seed() const override { return 1; }
    Clock& clock() override { return m_desktop.clock(); }
    Storage& storage() override { return m_desktop.storage(); }
    HttpTransport& http() override { return m_desktop.http(); }
    AudioDevice& audio() override { return m_desktop.audio(); }
    Display& display() override { return m_display; }
    Gpu& gpu() override { return m_gpu; }
    Host& host() override { return m_desktop.host(); }
    System& system() override { return m_system; }

private:
    DesktopPlatform m_desktop;
    TimedGpu m_gpu;
    DrivenDisplay m_display;
    QuietSystem m_system;
};

}  // namespace lumo::bench
