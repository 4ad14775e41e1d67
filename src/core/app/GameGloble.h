#pragma once

#include "engine/Engine.h"

namespace lumo {

enum class ScenceName { main, game };
enum class BGMType { None = -1, FrontPage, GamePage, StonePage };

/// What many parts share while the app runs. None of it is saved.
struct GameGloble {
    static GameGloble& Ins() { return Engine::get().state<GameGloble>(); }

    static constexpr int MAX_PLAY_TIME_SEC = 3600;
    static constexpr int MIN_PLAY_TIME_SEC = 900;
    static constexpr int MAX_REST_TIME_SEC = 1800;
    static constexpr int MIN_REST_TIME_SEC = 300;

    bool inGameScene() const { return nowsceneName == ScenceName::game; }

    ScenceName nowsceneName = ScenceName::main;
    /// The `LevelName` of the picture book or topic being played.
    int levelindex = 0;
    /// The picture book is to open at its choice page instead of its title.
    bool isGoToLastPage = false;
    /// The music that should play, once `isStartBGM` is set.
    BGMType bgmName = BGMType::None;
    bool isStartBGM = false;
    /// The volume of audio events.
    float soundValue = 1;
    /// The new-version window has not been shown yet.
    bool showNoticeWnd = true;
};

}  // namespace lumo
