/*
 * Builds the desktop's devices around one SDL window and lends them out by reference for as long
 * as the platform lives. SDL's hints are set before the devices are made, and the devices are gone
 * before SDL is shut down.
 */
#include "engine/platform/DesktopPlatform.h"

#include <sys/utsname.h>

#include <random>

#include "engine/base/Log.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Speaker.h"
#include "engine/platform/WindowDisplay.h"

#ifdef __SANITIZE_ADDRESS__
// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its name and leaves out leaks whose stack passes
    // through a matching library.
    return "leak:libdbus-1";
}
#endif

namespace lumo {
namespace {

class DesktopSystem : public System {
public:
    // Asked once and kept; m_names starts zeroed, so the strings are empty if the call fails. A
    // machine of "x86_64" gives "PC x86_64".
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

std::filesystem::path dataDirectory() {
    // SDL creates the folder if need be and allocates the string, which is copied into the
    // returned path before SDL_free releases it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, "LumoLife"), SDL_free);
    if (!path) throw PlatformError(std::string("cannot make the data directory: ") + SDL_GetError());
    return path.get();
}

}  // namespace

// The order of members matters: the display is built from the window and the system, so it must
// come after both, and is destroyed before them.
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
    // Lets the click that brings the window to the front also reach the app, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    m_devices = std::make_unique<Devices>();
    // Acts on the current GL context, so it has to follow the making of the window; 1 syncs each
    // swap to the screen's refresh.
    SDL_GL_SetSwapInterval(1);
}

DesktopPlatform::~DesktopPlatform() {
    // Left to the member's own destructor, the devices would outlive SDL_Quit.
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
