#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/HttpTransport.h"
#include "engine/platform/Storage.h"

namespace lumo {

class Gpu;

/// The machine lacks something that the app cannot do without.
struct PlatformError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Since 1970-01-01 00:00 UTC.
    virtual std::int64_t utcMilliseconds() const = 0;
    /// Since 1970-01-01 00:00 on the user's wall clock.
    virtual std::int64_t localSeconds() const = 0;
};

/// The machine's own clock.
class WallClock : public Clock {
public:
    std::int64_t utcMilliseconds() const override;
    std::int64_t localSeconds() const override;
};

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };
    enum class Key { None, Space, Backspace, Return };

    Type type;
    /// Pointer and wheel events: pixels from the bottom left. Only the mouse or the first finger is reported.
    Vec2 position{0, 0};
    /// Pointer events: fingers down after this event; a pressed mouse button counts as one.
    int touchCount = 0;
    /// Notches, positive away from the user.
    float wheel = 0;
    Key key = Key::None;
    /// UTF-8: typed text, or all of the input method's unfinished text.
    std::string text;
};

class Display {
public:
    virtual ~Display() = default;
    virtual glm::ivec2 pixelSize() const = 0;
    virtual bool minimised() const = 0;
    /// Whether every frame is drawn, so that decoding pictures ahead pays, and what is seen little can wait for a
    /// later frame.
    virtual bool drawsEveryFrame() const = 0;
    /// The events since the last call.
    virtual std::vector<InputEvent> takeEvents() = 0;
    /// `field` is in pixels from the bottom left; the input method shows its candidates beside it.
    virtual void startTextInput(const Rect& field) = 0;
    virtual void stopTextInput() = 0;
};

/// Makes sounds heard and nothing more: the engine keeps all timing, so the base class is a silent device.
class AudioDevice {
public:
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;
    /// The device keeps the bytes while it streams them.
    virtual Voice start(std::vector<std::uint8_t> /*oggOpus*/, float /*volume*/, bool /*loop*/) { return 0; }
    virtual void adjust(Voice, float /*volume*/, bool /*loop*/, bool /*paused*/) {}
    /// With `playOut`, what the device's latency has left unheard of the sound's end is still played.
    virtual void stop(Voice, bool /*playOut*/) {}
    /// Lets go of all bytes.
    virtual void stopAll() {}
};

/// The bridge to the program that hosts the app. This one shows toasts and declines the WeChat login.
class Host {
public:
    virtual ~Host() = default;
    virtual void call(const std::string& method, const std::vector<std::string>& args = {});
    /// Queues a message from the host to the app.
    void post(std::string message);
    std::vector<std::string> takeMessages();
    /// Toasts that the engine is to draw.
    std::vector<std::string> takeToasts();

private:
    std::vector<std::string> m_messages;
    std::vector<std::string> m_toasts;
};

class System {
public:
    virtual ~System() = default;
    /// Opens an http or https address in the browser. Anything else is logged and refused.
    bool openUrl(const std::string& url);
    void quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    virtual std::string deviceModel() const = 0;
    virtual std::string osName() const = 0;

private:
    virtual bool launchBrowser(const std::string& url) = 0;

    bool m_quitRequested = false;
};

/// All that the engine takes from the machine: see `DesktopPlatform` and `HeadlessPlatform`.
class Platform {
public:
    virtual ~Platform() = default;
    virtual std::uint64_t seed() const = 0;
    virtual Clock& clock() = 0;
    virtual Storage& storage() = 0;
    virtual HttpTransport& http() = 0;
    virtual AudioDevice& audio() = 0;
    virtual Display& display() = 0;
    /// Throws `PlatformError` if there is no GL context to be had.
    virtual Gpu& gpu() = 0;
    virtual Host& host() = 0;
    virtual System& system() = 0;
};

/// The folder of the running program, where the packs lie.
std::filesystem::path programDirectory();

}  // namespace lumo
