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

#include <emscripten/threading.h>

#include <functional>
#include <stdexcept>

#include "app/Probe.h"
#include "book/BookBindinger.h"
#include "book/BookMgr.h"
#include "core/app/GameGloble.h"
#include "core/app/GameMgr.h"
#include "core/window/AlertWndMgr.h"
#include "engine/base/Ranges.h"
#include "engine/input/Input.h"
#include "engine/platform/BrowserPlatform.h"
#include "engine/scene/Scene.h"
#include "picturebook/GameBookManager.h"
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

/// The app that the page runs, for the walk below.
Running* g_running = nullptr;

/// Runs frames within a call from the page until the condition holds, as the desktop bench does between its frames.
/// The browser's own loop does not run meanwhile, so what the workers hand to this thread (their reads of the pack's
/// file among it) is done between frames.
void runFramesUntil(const std::function<bool()>& condition) {
    constexpr Seconds kPatience{20};
    for (const auto end = std::chrono::steady_clock::now() + kPatience; !condition();) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the page did not open");
        g_running->frame();
        emscripten_main_thread_process_queued_calls();
    }
}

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

}  // namespace
}  // namespace lumo

/// The browser bench's walk (tools/web/bench.mjs), as the desktop bench walks: to `page` of the main book (`level` -1)
/// or of a picture book. With `mayTurn`, the page after the one shown is turned to as a child turns it, and the page
/// waits for it to arrive; while the book waits for a voice line, a clip or a guide before it takes taps again, the
/// call gives 3 and the page asks again. Any other page, or one that a window covers, the short cut opens within the
/// call, unless it is shown already. Gives 0 for a page that the main book does not have, 2 for a turn, -1 for a
/// failure, and 1 for the short cut, or on a picture book's first page the number of its pages that the walk takes in.
extern "C" EMSCRIPTEN_KEEPALIVE int lumo_bench_go(int level, int page, int mayTurn) {
    using namespace lumo;
    try {
        const bool covered = AlertWndMgr::getInstance().isShowingWnd();
        if (level < 0) {
            if (!BookBindinger::getInstance().getPageType(page)) return 0;
            BookMgr& book = BookMgr::getInstance();
            if (mayTurn && !covered && page == book.getCurPageNo() + 1 && Scene::get().index() == SCENE_TYPE_MAIN &&
                !book.isMoving()) {
                if (!Input::enabled()) return 3;
                book.toPageAnim(page);
                return 2;
            }
            if (book.getCurPageNo() != page || Scene::get().index() != SCENE_TYPE_MAIN) {
                Probe::openPage(page, runFramesUntil);
            }
            return 1;
        }
        const Ref<GameBookManager> inBook = GameBookManager::ins;
        if (mayTurn && !covered && inBook && GameGloble::Ins().levelindex == level && inBook->page_nowNum == page - 1 &&
            !inBook->isMoving()) {
            if (!Input::enabled()) return 3;
            inBook->NextPage(1);
            return 2;
        }
        if (!inBook || GameGloble::Ins().levelindex != level || inBook->page_nowNum != page) {
            Probe::openBook(level, page, runFramesUntil);
        }
        // The short cut reaches the first six pages; the last page of a book, whose spread has no right page, it
        // does not.
        constexpr int kPagesReached = 6;
        return page == 0 ? std::min<int>(kPagesReached, std::ssize(GameBookManager::ins->pageArr_UI) - 1) : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "the bench's walk cannot go to %d %d: %s\n", level, page, failure.what());
        return -1;
    }
}

/// Whether the book is turning.
extern "C" EMSCRIPTEN_KEEPALIVE int lumo_bench_turning() {
    using namespace lumo;
    return BookMgr::getInstance().isMoving() || (GameBookManager::ins && GameBookManager::ins->isMoving());
}

namespace lumo {
namespace {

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
        lumo::g_running = app;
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
