/*
 * Fills the settings from the build's values when the singleton is first used.
 */
#include "core/app/GlobalCfg.h"

namespace lumo {
namespace {

std::string baseUrl(const std::string& host, const std::string& path) {
    return host.empty() ? "" : "https://" + host + path;
}

}  // namespace

GlobalCfg::GlobalCfg()
    : NOR_SERVER_BASE_URL(baseUrl(LUMO_API_HOST, "/api/lumo/")),
      PLT_SERVER_BASE_URL(baseUrl(LUMO_PLATFORM_HOST, "/")),
      ACCESS_KEY(LUMO_ACCESS_KEY),
      APPID(LUMO_STORE_ID),
      CHANNEL(LUMO_CHANNEL),
      WX_APP_ID(LUMO_WECHAT_ID),
      WEB_VIEW_BASE_URL(LUMO_WEB_VIEW_BASE) {}

}  // namespace lumo
