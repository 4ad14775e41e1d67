/*
 * Lets a build without server addresses run the ordinary client code by answering its requests
 * inside the process. It must be switched on before the clients awake, since they copy their base
 * address then. The same placeholder address later tells which privacy text applies.
 */
#include "core/net/BundledReplies.h"

#include <nlohmann/json.hpp>

#include "core/app/GlobalCfg.h"
#include "core/net/HttpServ.h"
#include "engine/Services.h"

namespace lumo {
namespace {

constexpr int kNotImplemented = 501;
// A request must have a web address, even one that never leaves the process.
constexpr char kInProcess[] = "https://bundled.invalid/";

HttpResponse answer(const HttpRequest& request) {
    // The part after the last slash decides, so "user/account/projPrivacy" becomes "projPrivacy".
    // An endpoint not named below gets a success with empty data.
    const std::string endpoint = request.url.substr(request.url.rfind('/') + 1);
    nlohmann::json reply{{"code", RetStateDef::HTTP_STATE_CODE_OK}, {"msg", ""}, {"data", nlohmann::json::object()}};
    if (endpoint == "version") reply["data"]["version"] = GlobalCfg::VERSION;
    if (endpoint == "notice") reply["data"]["notice"] = {{"version", ""}, {"img", ""}};
    if (endpoint == "projPrivacy") reply["data"]["html"] = bundledPrivacyText();
    // The refusal is in the body's code while the HTTP status stays 200, so Post still hands it to
    // the login callback.
    if (endpoint == "openLogin") reply = {{"code", kNotImplemented}, {"msg", "这个版本不连接服务器"}};
    return {.status = 200, .body = reply.dump()};
}

}  // namespace

std::string bundledPrivacyText() {
    const bool withServers = GlobalCfg::getInstance().PLT_SERVER_BASE_URL != kInProcess;
    const Pack& pack = Engine::get().pack();
    const std::vector<std::uint8_t> bytes =
        pack.copy(pack.blob(AssetKind::File, withServers ? "text/privacy-online" : "text/privacy"));
    return {bytes.begin(), bytes.end()};
}

void useBundledRepliesWithoutHosts() {
    GlobalCfg& cfg = GlobalCfg::getInstance();
    if (!cfg.PLT_SERVER_BASE_URL.empty()) return;
    cfg.NOR_SERVER_BASE_URL = cfg.PLT_SERVER_BASE_URL = kInProcess;
    Engine::get().services().http.setResponder(answer);
}

}  // namespace lumo
