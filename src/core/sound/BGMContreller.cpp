#include "core/sound/BGMContreller.h"

#include <array>

#include "core/app/GameGloble.h"
#include "engine/Services.h"

namespace lumo {

/// By `BGMType`.
constexpr std::array kMusicPaths{"event:/BGM/mainBGM", "event:/BGM/LifeBGM", "event:/BGM/stoneBGM"};

void BGMContreller::onUpdate() {
    const GameGloble& globals = GameGloble::Ins();
    if (!globals.isStartBGM) return;
    if (globals.bgmName != BGMType::None) {
        const char* path = kMusicPaths.at(static_cast<size_t>(globals.bgmName));
        // Music whose part of the pack is still on its way (in a browser) starts once it has come.
        if ((!BGMEvent || BGMEvent->path() != path) && Engine::get().services().audio.arrived(path)) {
            BGMEvent.emplace(Engine::get().services().audio, path);
            BGMEvent->setVolume(BGMVolume);
            BGMEvent->start();
        }
    }
    if (BGMEvent && BGMEvent->volume() != BGMVolume) BGMEvent->setVolume(BGMVolume);
}

}  // namespace lumo
