#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace lumo {

/// Stands still until it is advanced. It starts on 2024-06-01 at 10:00 in UTC+8.
class VirtualClock : public Clock {
public:
    std::int64_t utcMilliseconds() const override;
    std::int64_t localSeconds() const override;
    void setUtcMilliseconds(std::int64_t milliseconds);
    void advance(double seconds) { m_elapsed += seconds; }

private:
    std::int64_t m_start = 1'717'207'200'000;
    double m_elapsed = 0;
};

class HeadlessDisplay : public Display {
public:
    void inject(InputEvent event) { m_events.push_back(std::move(event)); }

    glm::ivec2 pixelSize() const override { return size; }
    bool minimised() const override { return isMinimised; }
    bool drawsEveryFrame() const override { return likeAWindow; }
    std::vector<InputEvent> takeEvents() override;
    void startTextInput(const Rect&) override { takesText = true; }
    void stopTextInput() override { takesText = false; }

    glm::ivec2 size{0, 0};
    bool isMinimised = false;
    bool takesText = false;
    /// Says that every frame is drawn, as a window does, so that pictures and layouts are made ready ahead on workers;
    /// a run is then no longer exactly repeatable. For tests of that work.
    bool likeAWindow = false;

private:
    std::vector<InputEvent> m_events;
};

class RecordingHost : public Host {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };
    void call(const std::string& method, const std::vector<std::string>& args = {}) override;

    std::vector<Call> calls;
    /// Switch off to answer in the host's place with `post`.
    bool answers = true;
};

class RecordingSystem : public System {
public:
    std::string deviceModel() const override { return "Headless"; }
    std::string osName() const override { return "Linux"; }

    std::vector<std::string> openedUrls;

private:
    bool launchBrowser(const std::string& url) override;
};

struct HeadlessOptions {
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 1;
    glm::ivec2 size{768, 1024};
    /// Certificates to trust in place of the system's.
    std::string caFile;
};

/// A machine without display or sound card, on which a run is exactly repeatable. GL starts with the first drawing.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options);
    ~HeadlessPlatform() override;

    std::uint64_t seed() const override { return m_seed; }
    VirtualClock& clock() override { return m_clock; }
    Storage& storage() override { return m_storage; }
    HttpTransport& http() override { return *m_http; }
    AudioDevice& audio() override { return m_audio; }
    HeadlessDisplay& display() override { return m_display; }
    Gpu& gpu() override;
    RecordingHost& host() override { return m_host; }
    RecordingSystem& system() override { return m_system; }

private:
    std::uint64_t m_seed;
    VirtualClock m_clock;
    Storage m_storage;
    std::unique_ptr<HttpTransport> m_http;
    AudioDevice m_audio;
    HeadlessDisplay m_display;
    RecordingHost m_host;
    RecordingSystem m_system;
    std::unique_ptr<Gpu> m_gpu;
};

}  // namespace lumo
