#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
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

/// Beside the program, as in a build; else in the data folder of the install, found from where the program lies.
std::filesystem::path packFile() {
    const std::filesystem::path beside = programDirectory() / "lumo.pack";
    if (std::filesystem::exists(beside)) return beside;
    return (programDirectory() / LUMO_INSTALLED_PACKS / "lumo.pack").lexically_normal();
}

void run() {
    const Pack pack(packFile());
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
