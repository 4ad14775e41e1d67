#pragma once

#include "core/app/Singleton.h"

namespace lumo {

/// The engine's scene indices.
enum SCENE_TYPE { SCENE_TYPE_MAIN, SCENE_TYPE_GAME };

/// Switches between the main book's scene and the picture books'.
class GameMgr : public ComponentSingleton<GameMgr> {
public:
    /// The scene is loaded when the frame ends. The main book is shown at the level menu at once.
    void switchScene(SCENE_TYPE scene);
    void setCameraOrthographic(bool orthographic);

private:
    void onStart() override;

    SCENE_TYPE m_sceneType = SCENE_TYPE_MAIN;
};

}  // namespace lumo
