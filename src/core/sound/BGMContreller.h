#pragma once

#include <optional>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace lumo {

/// Plays the music that `GameGloble::bgmName` asks for. Windows and page turns do not interrupt it.
class BGMContreller : public Component {
public:
    static inline Ref<BGMContreller> intance;

    void setVolume(float value) { BGMVolume = value; }

    float BGMVolume = 1;

private:
    void onAwake() override { intance = this; }
    void onUpdate() override;

    std::optional<AudioEvent> BGMEvent;
};

}  // namespace lumo
