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
        if (!BGMEvent || BGMEvent->path() != path) {
            BGMEvent.emplace(Engine::get().services().audio, path);
            BGMEvent->setVolume(BGMVolume);
            BGMEvent->start();
        }
    }
    if (BGMEvent && BGMEvent->volume() != BGMVolume) BGMEvent->setVolume(BGMVolume);
}

}  // namespace lumo
