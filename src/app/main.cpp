#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/pack/Pack.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/Probe.h"
#include "engine/base/Ranges.h"
#include "engine/input/Input.h"
#include "engine/platform/BrowserPlatform.h"
#else
#include "engine/platform/DesktopPlatform.h"
#endif

namespace lumo {
namespace {

#ifdef __EMSCRIPTEN__
using AppPlatform = BrowserPlatform;
#else
using AppPlatform = DesktopPlatform;
#endif

using Seconds = std::chrono::duration<float>;

/// Paces the loop where the display does not.
constexpr Seconds kShortestFrame{1.f / 64};
/// After a stall the story goes on from where it was, instead of jumping ahead.
constexpr Seconds kLongestFrame{0.25f};

/// The app, run a frame at a time by whoever keeps time: the desktop's loop or the browser's animation frames.
class Running {
public:
    explicit Running(Pack pack) : m_pack(std::move(pack)), m_engine(m_platform, m_pack) { startApp(); }

    /// False once the app has quit.
    bool frame() {
        const auto now = std::chrono::steady_clock::now();
        m_engine.step(std::min<Seconds>(now - m_previous, kLongestFrame).count());
        m_previous = now;
        if (!m_platform.display().minimised()) {
            m_engine.draw();
            m_platform.present();
        }
        return !m_platform.system().quitRequested();
    }

    AppPlatform& platform() { return m_platform; }

private:
    const Pack m_pack;
    AppPlatform m_platform;
    Engine m_engine;
    std::chrono::steady_clock::time_point m_previous = std::chrono::steady_clock::now();
};

void cannotRun(const std::exception& failure) {
    std::fprintf(stderr, "Lumo Life cannot run: %s\n", failure.what());
}

#ifdef __EMSCRIPTEN__

/// The page puts the list of the pack's parts here before the app starts.
constexpr const char* kPartsFile = "/lumo.parts.json";

/// The app's time, whether it takes touches, its page, whether the guide hand shows and whether the wait picture
/// does, which the page shows to whoever drives it (tests/web).
EM_JS(void, showState, (double seconds, int takesTouches, int page, int handShows, int waiting), {
    Object.assign(
        Module.lumo,
        {appTime : seconds, takesTouches : !!takesTouches, page : page, handShows : !!handShows, waiting : !!waiting});
});

void browserFrame(void* running) {
    auto& app = *static_cast<Running*>(running);
    try {
        const bool goesOn = app.frame();
        const Probe::State state = Probe::state();
        showState(Time::now(), Input::enabled(), state.page, state.hand.has_value(),
                  ranges::find(state.windows, "WaitWnd") != state.windows.end());
        if (goesOn) return;
        emscripten_cancel_main_loop();
        app.platform().leave();
    } catch (const std::exception& failure) {
        emscripten_cancel_main_loop();
        cannotRun(failure);
    }
}

#else

/// Beside the program, as in a build; else in the data folder of the install, found from where the program lies.
std::filesystem::path packFile() {
    const std::filesystem::path beside = programDirectory() / "lumo.pack";
    if (std::filesystem::exists(beside)) return beside;
    return (programDirectory() / LUMO_INSTALLED_PACKS / "lumo.pack").lexically_normal();
}

void run() {
    Running app(Pack{packFile()});
    for (bool running = true; running;) {
        const auto start = std::chrono::steady_clock::now();
        running = app.frame();
        std::this_thread::sleep_for(kShortestFrame - (std::chrono::steady_clock::now() - start));
    }
}

#endif

}  // namespace
}  // namespace lumo

int main() {
    try {
#ifdef __EMSCRIPTEN__
        // The app lives as long as the page: the browser ends a page without unwinding it.
        auto* app = new lumo::Running(lumo::arrivingPack(lumo::kPartsFile));
        emscripten_set_main_loop_arg(lumo::browserFrame, app, 0, false);
#else
        lumo::run();
#endif
        return 0;
    } catch (const std::exception& failure) {
        lumo::cannotRun(failure);
        return 1;
    }
}
