#pragma once

#include "engine/audio/Audio.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Renderer.h"
#include "engine/net/Http.h"

namespace lumo {

/// What the engine builds on the platform and the pack, both of which outlive it.
struct Services {
    Services(Platform& platform, const Pack& pack)
        : pictures(platform, pack), renderer(platform), audio(platform.audio(), pack), http(platform.http()) {}

    void update(float dt) {
        audio.update(dt);
        http.update();
    }

    Pictures pictures;
    Renderer renderer;
    Audio audio;
    Http http;
};

}  // namespace lumo
