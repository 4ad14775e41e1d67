#include "engine/platform/DesktopPlatform.h"

#include <sys/utsname.h>

#include <chrono>
#include <ctime>
#include <random>

#include "engine/base/Log.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Speaker.h"

#ifdef __SANITIZE_ADDRESS__
// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

namespace lumo {
namespace {

class WallClock : public Clock {
public:
    std::int64_t utcMilliseconds() const override {
        using namespace std::chrono;
        return round<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    std::int64_t localSeconds() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        return now + local.tm_gmtoff;
    }
};

class DesktopSystem : public System {
public:
    DesktopSystem() { ::uname(&m_names); }
    std::string deviceModel() const override { return std::string("PC ") + m_names.machine; }
    std::string osName() const override { return std::string(m_names.sysname) + " " + m_names.release; }

private:
    // SDL hands the address to the desktop's opener as one argument, with no shell in between.
    bool launchBrowser(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::warning("cannot open " + url + ": " + SDL_GetError());
        return false;
    }

    utsname m_names{};
};

InputEvent::Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return InputEvent::Key::Space;
        case SDLK_BACKSPACE: return InputEvent::Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent::Key::Return;
        default: return InputEvent::Key::None;
    }
}

/// SDL reports the first finger as the mouse too, so fingers themselves need only be counted.
class WindowDisplay : public Display {
public:
    WindowDisplay(SDL_Window* window, System& system) : m_window(window), m_system(system) {
        SDL_SetWindowMinimumSize(window, 240, 320);
        SDL_StopTextInput();
    }

    glm::ivec2 pixelSize() const override {
        glm::ivec2 size{};
        SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
        return size;
    }

    bool minimised() const override { return SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED; }
    bool drawsEveryFrame() const override { return true; }

    std::vector<InputEvent> takeEvents() override {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) m_system.quit();
            if (auto input = translate(event)) events.push_back(std::move(*input));
        }
        return events;
    }

    void startTextInput(const Rect& field) override {
        const glm::ivec2 corner = Vec2(field.min.x, pixelSize().y - field.max.y) / pixelsPerPoint();
        const glm::ivec2 size = field.size() / pixelsPerPoint();
        const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&rect);
    }

    void stopTextInput() override { SDL_StopTextInput(); }

private:
    using Type = InputEvent::Type;

    float pixelsPerPoint() const {
        int width = 1;
        SDL_GetWindowSize(m_window, &width, nullptr);
        return static_cast<float>(pixelSize().x) / width;
    }

    InputEvent pointer(Type type, int x, int y) const {
        int fingers = 0;
        for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
            const SDL_TouchID device = SDL_GetTouchDevice(i);
            if (SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT) fingers += SDL_GetNumTouchFingers(device);
        }
        const Vec2 fromTop = Vec2(x, y) * pixelsPerPoint();
        return {.type = type,
                .position = {fromTop.x, pixelSize().y - fromTop.y},
                .touchCount = std::max<int>(fingers, m_pressed)};
    }

    std::optional<InputEvent> translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                m_pressed = event.type == SDL_MOUSEBUTTONDOWN;
                return pointer(m_pressed ? Type::PointerDown : Type::PointerUp, event.button.x, event.button.y);
            case SDL_MOUSEMOTION: return pointer(Type::PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = pointer(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
                wheel.wheel = event.wheel.preciseY;
                return wheel;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const InputEvent::Key key = keyOf(event.key.keysym.sym);
                if (key == InputEvent::Key::None) return std::nullopt;
                if (event.key.repeat && key != InputEvent::Key::Backspace) return std::nullopt;
                return InputEvent{.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = key};
            }
            case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
            case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .text = event.edit.text};
            default: return std::nullopt;
        }
    }

    SDL_Window* m_window;
    System& m_system;
    bool m_pressed = false;
};

std::filesystem::path dataDirectory() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, "LumoLife"), SDL_free);
    if (!path) throw PlatformError(std::string("cannot make the data directory: ") + SDL_GetError());
    return path.get();
}

}  // namespace

struct DesktopPlatform::Devices {
    GlWindow window{GlWindow::Mode::OnScreen};
    DesktopSystem system;
    WindowDisplay display{window.handle(), system};
    WallClock clock;
    Storage storage{dataDirectory(), Storage::Writes::InBackground};
    Host host;
    std::unique_ptr<HttpTransport> http = makeNetworkTransport();
    std::unique_ptr<AudioDevice> audio = openSpeaker();
    std::uint64_t seed = std::random_device()();
};

DesktopPlatform::DesktopPlatform() {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    m_devices = std::make_unique<Devices>();
    SDL_GL_SetSwapInterval(1);
}

DesktopPlatform::~DesktopPlatform() {
    m_devices.reset();
    SDL_Quit();
}

void DesktopPlatform::present() {
    SDL_GL_SwapWindow(m_devices->window.handle());
}
std::uint64_t DesktopPlatform::seed() const {
    return m_devices->seed;
}
Clock& DesktopPlatform::clock() {
    return m_devices->clock;
}
Storage& DesktopPlatform::storage() {
    return m_devices->storage;
}
HttpTransport& DesktopPlatform::http() {
    return *m_devices->http;
}
AudioDevice& DesktopPlatform::audio() {
    return *m_devices->audio;
}
Display& DesktopPlatform::display() {
    return m_devices->display;
}
Gpu& DesktopPlatform::gpu() {
    return m_devices->window;
}
Host& DesktopPlatform::host() {
    return m_devices->host;
}
System& DesktopPlatform::system() {
    return m_devices->system;
}

}  // namespace lumo
