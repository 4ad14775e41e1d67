/*
 * Fetches the current version and the notice, and turns each reply into an optional record. The
 * reply is read inside `guarded` and the callback runs after it, so a failed request or an
 * unreadable body still reaches the caller, as an empty optional.
 */
#include "core/net/HttpNor.h"

#include "core/app/GlobalCfg.h"
#include "core/net/SMsg.h"
#include "engine/base/Log.h"

namespace lumo {

void HttpNor::onAwake() {
    ins = this;
    init(GlobalCfg::getInstance().NOR_SERVER_BASE_URL);
}

void HttpNor::getVersion(Owner owner, std::function<void(std::optional<SVersionMsg>)> callback) {
    Get(owner, "version", [callback](const std::optional<std::string>& body) {
        std::optional<SVersionMsg> version;
        guarded([&] {
            if (!body) return Log::info("error: get version error ret=null");
            // Leaves just the inner lambda; the callback below still runs.
            version = {SMsg::text(SMsg::parse(*body).data, "version")};
        });
        callback(version);
    });
}

void HttpNor::getNotice(Owner owner, std::function<void(std::optional<noticeMsg>)> callback) {
    Get(owner, "notice", [callback](const std::optional<std::string>& body) {
        std::optional<noticeMsg> notice;
        guarded([&] {
            if (!body) return Log::info("error: get comment error ret=null");
            // Not copied: a copy recurses once for each level of nesting, which the server chooses.
            const SMsg reply = SMsg::parse(*body);
            const nlohmann::json& record = reply.data.at("notice");
            const std::string version = SMsg::text(record, "version");
            const std::string img = SMsg::text(record, "img");
            // Filled after both texts have been read, so a reply that lacks one does not yield
            // half a notice.
            notice = {version, img};
        });
        callback(notice);
    });
}

}  // namespace lumo
