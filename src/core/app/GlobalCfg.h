#pragma once

#include <string>

#include "core/app/Singleton.h"

namespace lumo {

/// The build's settings (cmake/Settings.cmake), and what the servers have answered.
struct GlobalCfg : Singleton<GlobalCfg> {
    GlobalCfg();

    static constexpr int OLD_GAME_NUM = 7;
    static constexpr int GAME_NUM = 14;
    static constexpr char VERSION[] = "5";
    static constexpr char PROJECT_NAME[] = "lumo-life";

    /// Both start empty in a build without servers.
    std::string NOR_SERVER_BASE_URL;
    std::string PLT_SERVER_BASE_URL;
    std::string ACCESS_KEY;
    std::string APPID;
    std::string CHANNEL;
    std::string WX_APP_ID;
    std::string WEB_VIEW_BASE_URL;

    std::string serverVerison;
    std::string serverNoticeVersion;
    std::string serverNoticeImgPath;
};

}  // namespace lumo
