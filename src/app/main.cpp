#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/pack/Pack.h"
#include "engine/platform/DesktopPlatform.h"

namespace lumo {
namespace {

using Seconds = std::chrono::duration<float>;

/// Paces the loop where the display does not.
constexpr Seconds kShortestFrame{1.f / 64};
/// After a stall the story goes on from where it was, instead of jumping ahead.
constexpr Seconds kLongestFrame{0.25f};

void run() {
    const Pack pack(programDirectory() / "lumo.pack");
    DesktopPlatform platform;
    Engine engine(platform, pack);
    startApp();

    auto previous = std::chrono::steady_clock::now();
    while (!platform.system().quitRequested()) {
        const auto now = std::chrono::steady_clock::now();
        engine.step(std::min<Seconds>(now - previous, kLongestFrame).count());
        previous = now;
        if (!platform.display().minimised()) {
            engine.draw();
            platform.present();
        }
        std::this_thread::sleep_for(kShortestFrame - (std::chrono::steady_clock::now() - now));
    }
}

}  // namespace
}  // namespace lumo

int main() {
    try {
        lumo::run();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Lumo Life cannot run: %s\n", failure.what());
        return 1;
    }
}
